/*
 * Cuts, fills and repairs text byte by byte. Trimming and splitting return views into the caller's
 * characters, which must outlive the results, while lowering and repairing build new strings.
 * Split is a loop over TakeUntil, and RepairUtf8 walks the text by the signed lengths that
 * LengthOfCharacter reports.
 */
#include "engine/base/Text.h"

#include <algorithm>
#include <cstdlib>

namespace Engine {
namespace {

/// How many bytes of well-formed UTF-8 the text starts with, or, as a negative count, how many bytes of it make the
/// stretch that is not: the lead byte and those after it that were fit to follow it.
int LengthOfCharacter(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    if (lead < 0x80)
        return 1;
    // The range of the second byte rules out long forms of shorter sequences, surrogates and codes past U+10FFFF.
    struct Form {
        unsigned char firstLead, lastLead, secondLow, secondHigh;
        int length;
    };
    static constexpr Form Forms[]{{0xc2, 0xdf, 0x80, 0xbf, 2}, {0xe0, 0xe0, 0xa0, 0xbf, 3}, {0xe1, 0xec, 0x80, 0xbf, 3},
                                  {0xed, 0xed, 0x80, 0x9f, 3}, {0xee, 0xef, 0x80, 0xbf, 3}, {0xf0, 0xf0, 0x90, 0xbf, 4},
                                  {0xf1, 0xf3, 0x80, 0xbf, 4}, {0xf4, 0xf4, 0x80, 0x8f, 4}};
    const auto form = std::ranges::find_if(
        Forms, [lead](const Form& candidate) { return lead >= candidate.firstLead && lead <= candidate.lastLead; });
    // A stray continuation byte, or a lead such as 0xc0 that no valid sequence uses.
    if (form == std::end(Forms))
        return -1;
    for (int i = 1; i < form->length; ++i) {
        // Only the second byte has a range that depends on the lead. For e2 82 41 the third byte
        // is out of range, so the result is -2 and 41 is read afresh as a letter.
        const unsigned char low = i == 1 ? form->secondLow : 0x80;
        const unsigned char high = i == 1 ? form->secondHigh : 0xbf;
        if (i >= std::ssize(text) || static_cast<unsigned char>(text[i]) < low ||
            static_cast<unsigned char>(text[i]) > high)
            return -i;
    }
    return form->length;
}

} // namespace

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
    // "a,,b" gives "a", "" and "b"; an empty text gives one empty piece.
    while (text.find(separator) != text.npos)
        pieces.push_back(TakeUntil(text, separator));
    pieces.push_back(text);
    return pieces;
}

std::string_view TakeUntil(std::string_view& text, char separator) {
    const std::string_view piece = text.substr(0, text.find(separator));
    // Drops the separator too. Without one, the minimum keeps the count within the text, which
    // ends up empty.
    text.remove_prefix(std::min(piece.size() + 1, text.size()));
    return piece;
}

void FillParameter(std::string& text, std::string_view name, std::string_view value) {
    std::string mark = "{[";
    mark.append(name).append("]}");
    // The search resumes behind the inserted value; otherwise a value that contains the mark would
    // be filled again without end.
    for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
        text.replace(at, mark.size(), value);
}

bool RepairUtf8(std::string& text) {
    constexpr std::string_view Replacement = "\xEF\xBF\xBD";
    std::string repaired;
    bool changed = false;
    for (std::string_view rest = text; !rest.empty();) {
        const int length = LengthOfCharacter(rest);
        if (length > 0)
            repaired += rest.substr(0, length);
        else
            repaired += Replacement;
        changed |= length < 0;
        // The length is never 0, so each round shortens the rest.
        rest.remove_prefix(std::abs(length));
    }
    if (changed)
        text = std::move(repaired);
    return changed;
}

} // namespace Engine
