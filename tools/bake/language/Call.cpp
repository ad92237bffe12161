/*
 * Lets a command take what it understands out of a call and marks each thing on the way.
 * NameArguments moves leading unnamed values in among the options, Find and the getters built on
 * it mark options as read, and TakeBlock notes that the block was asked for. RequireAllRead has to
 * come last, since it throws for whatever is still unmarked.
 */
#include "bake/language/Call.h"

#include <fmt/format.h>

#include <algorithm>

namespace Bake {

void Call::NameArguments(std::span<const std::string> names) {
    const auto count = std::min(std::ssize(names), std::ssize(m_Arguments));
    // New options go behind those already there. With size=2 written out and an unnamed 3 also
    // named size, Find returns the 2, and the 3 stays unread for RequireAllRead to report.
    for (int index = 0; index < count; ++index)
        m_Options.push_back({names[index], std::move(m_Arguments[index])});
    m_Arguments.erase(m_Arguments.begin(), m_Arguments.begin() + count);
}

std::vector<Call::Option> Call::TakeOptions() {
    std::vector<Option> unread;
    for (Option& option : m_Options)
        if (!std::exchange(option.read, true))
            unread.push_back(option);
    return unread;
}

const Block& Call::TakeBlock() {
    if (!m_Statement->hasBlock)
        throw std::invalid_argument(m_Statement->command + " needs a { block }");
    m_BlockTaken = true;
    return m_Statement->block;
}

const Value* Call::Find(std::string_view name) {
    const auto found = std::ranges::find(m_Options, name, &Option::name);
    if (found == m_Options.end())
        return nullptr;
    // Asking is enough to count as read. The returned pointer leads into m_Options, so it must be
    // used before NameArguments adds to that vector.
    found->read = true;
    return &found->value;
}

const Value& Call::Need(std::string_view name) {
    if (const Value* value = Find(name))
        return *value;
    throw std::invalid_argument(fmt::format("{} needs {}", m_Statement->command, name));
}

float Call::GetWithin(std::string_view name, float fallback, float lowest, float highest) {
    const float number = Get(name, fallback);
    // The fallback is tested as well, so it must lie within the range itself.
    if (number < lowest || number > highest)
        throw std::invalid_argument(fmt::format("{} must be from {} to {}", name, lowest, highest));
    return number;
}

int Call::GetCount(std::string_view name, int fallback, int lowest, int highest) {
    return Value(GetWithin(name, fallback, lowest, highest)).As<int>();
}

void Call::RequireCount(std::string_view name, std::size_t count, std::size_t fewest) {
    if (count < fewest)
        throw std::invalid_argument(fmt::format("{} needs at least {} items", name, fewest));
}

void Call::RequireAllRead() const {
    const std::string& command = m_Statement->command;
    if (!m_Arguments.empty())
        throw std::invalid_argument(fmt::format("{} has no use for {}", command, m_Arguments[0].ToString()));
    for (const Option& option : m_Options)
        if (!option.read)
            throw std::invalid_argument(fmt::format("{} has no option {}, or has it twice", command, option.name));
    if (m_Statement->hasBlock && !m_BlockTaken)
        throw std::invalid_argument(command + " takes no block");
}

} // namespace Bake
