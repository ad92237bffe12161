/// One statement with its arguments worked out, as a command sees it.
#pragma once

#include "bake/language/Syntax.h"

#include <optional>
#include <span>
#include <stdexcept>
#include <utility>

namespace Bake {

/// Remembers which options were read, so that a misspelt one is an error and not silence.
class Call {
public:
    struct Option {
        std::string name;
        Value value;
        bool read = false;
    };

    Call(const Statement& statement, Value::List arguments, std::vector<Option> options)
        : m_Statement(&statement), m_Arguments(std::move(arguments)), m_Options(std::move(options)) {}

    const Statement& Source() const { return *m_Statement; }

    /// Turns the leading unnamed arguments into options of these names.
    void NameArguments(std::span<const std::string> names);
    /// The unnamed arguments that are left.
    Value::List TakeArguments() { return std::exchange(m_Arguments, {}); }
    /// The options that nobody has read yet.
    std::vector<Option> TakeOptions();
    const Block& TakeBlock();

    const Value* Find(std::string_view name);
    const Value& Need(std::string_view name);

    template <class T>
    T Get(std::string_view name) {
        return Convert(name, Need(name), &Value::As<T>);
    }
    template <class T>
    T Get(std::string_view name, T fallback) {
        return Find(name) ? Get<T>(name) : fallback;
    }
    template <class T>
    std::optional<T> GetIfGiven(std::string_view name) {
        return Find(name) ? std::optional(Get<T>(name)) : std::nullopt;
    }
    /// A list of at least `fewest` items; one item may stand without brackets.
    template <class T>
    std::vector<T> GetSeveral(std::string_view name, std::size_t fewest = 1) {
        std::vector<T> several = Convert(name, Need(name), &Value::AsSeveral<T>);
        RequireCount(name, several.size(), fewest);
        return several;
    }
    /// A number that must lie in a range, such as a count of sides.
    float GetWithin(std::string_view name, float fallback, float lowest, float highest);
    int GetCount(std::string_view name, int fallback, int lowest, int highest);

    /// Throws if an argument, an option or the block was ignored.
    void RequireAllRead() const;

private:
    template <class T>
    static T Convert(std::string_view name, const Value& value, T (Value::*convert)() const) {
        try {
            return (value.*convert)();
        } catch (const std::invalid_argument& error) {
            throw std::invalid_argument(std::string(name) + ": " + error.what());
        }
    }
    static void RequireCount(std::string_view name, std::size_t count, std::size_t fewest);

    const Statement* m_Statement;
    Value::List m_Arguments;
    std::vector<Option> m_Options;
    bool m_BlockTaken = false;
};

} // namespace Bake
