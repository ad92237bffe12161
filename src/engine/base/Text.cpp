#include "engine/base/Text.h"

namespace Engine {

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    for (char& letter : lowered)
        if (letter >= 'A' && letter <= 'Z')
            letter += 'a' - 'A';
    return lowered;
}

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view Space = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(Space);
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(Space) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    while (text.find(separator) != text.npos)
        pieces.push_back(TakeUntil(text, separator));
    pieces.push_back(text);
    return pieces;
}

std::string_view TakeUntil(std::string_view& text, char separator) {
    const std::string_view piece = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(piece.size() + 1, text.size()));
    return piece;
}

void FillParameter(std::string& text, std::string_view name, std::string_view value) {
    std::string mark = "{[";
    mark.append(name).append("]}");
    for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
        text.replace(at, mark.size(), value);
}

} // namespace Engine
