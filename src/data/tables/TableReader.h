/// Reads a comma-separated table: a header line, then one row a line. There is no quoting, so no cell holds a comma.
#pragma once

#include "core/logging/Looper.h"
#include "core/util/Numbers.h"
#include "engine/base/Failure.h"
#include "engine/content/TextFile.h"

namespace Quoril {

/// Hands out the cells of a row in turn. A cell that is missing or does not convert throws an Engine::Failure.
class RowCells {
public:
    explicit RowCells(std::string_view line) : m_Cells(Engine::Split(line, ',')) {}

    template <class T>
    void Read(T& field) {
        if constexpr (std::is_same_v<T, std::string>) {
            field = Next();
        } else if constexpr (std::is_scalar_v<T>) {
            const std::string_view text = Next();
            const auto number = ParseNumber<std::conditional_t<std::is_enum_v<T>, int, T>>(text);
            if (!number)
                throw Engine::Failure(fmt::format("cell {} holds \"{}\" in place of a number", m_Next, text));
            field = static_cast<T>(*number);
        } else if constexpr (requires { field.Columns(); }) {
            std::apply([&](auto&... columns) { (Read(columns), ...); }, field.Columns());
        } else {
            for (auto& element : field)
                Read(element);
        }
    }

private:
    std::string_view Next();

    std::vector<std::string_view> m_Cells;
    std::size_t m_Next = 0;
};

/// The row parser of every record.
template <class T>
struct BaseTraits {
    static T setData(std::string_view line) {
        T record;
        RowCells(line).Read(record);
        if constexpr (requires { record.Finish(); })
            record.Finish();
        return record;
    }
};

/// Calls `row` with each line after the header. A failure ends the table there, with a message in the log.
void ForEachRow(std::string_view file, const std::function<void(std::string_view)>& row);

template <class T>
void ParserFromTxtFile(std::vector<T>& list, std::string_view file) {
    ForEachRow(file, [&list](std::string_view line) { list.push_back(BaseTraits<T>::setData(line)); });
}

} // namespace Quoril
