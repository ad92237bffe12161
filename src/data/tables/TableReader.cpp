/*
 * Cuts a table file into lines as views into its text and hands each one after the header to a
 * callback, turning a failure into a log message.
 */
#include "data/tables/TableReader.h"

namespace Quoril {
namespace {

/// Lines end with a line feed, a carriage return or both.
std::string_view TakeLine(std::string_view& text) {
    const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
    text.remove_prefix(line.size());
    text.remove_prefix(text.starts_with("\r\n") ? 2 : std::min<std::size_t>(text.size(), 1));
    return line;
}

} // namespace

std::string_view RowCells::Next() {
    if (m_Next == m_Cells.size())
        throw Engine::Failure(fmt::format("the row has only {} cells", m_Cells.size()));
    return m_Cells[m_Next++];
}

void ForEachRow(std::string_view file, const std::function<void(std::string_view)>& row) {
    int line = 1;
    try {
        const auto table = Engine::Resources::Require<Engine::TextFile>(file);
        std::string_view text = table->text;
        for (TakeLine(text); !text.empty(); row(TakeLine(text)))
            ++line;
    } catch (const Engine::Failure& failure) {
        const std::string message = fmt::format("file:{},msg:line {}: {}", file, line, failure.what());
        Engine::Log::Message("{}", message);
        Looper::LogError(message);
    }
}

} // namespace Quoril
