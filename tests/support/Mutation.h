/// Damages a text in the ways that a bad disk or a careless editor would.
#pragma once

#include "engine/base/Random.h"

#include <array>
#include <string>

inline std::string Mutated(std::string_view original, Engine::RandomStream& random) {
    constexpr std::array Values{"null", "-1", "99999999999999999999", "2147483648", "1e99", "\"x\"", "[]", "{}", ""};
    constexpr std::string_view Digits = "0123456789";
    std::string text(original);
    for (int edits = random.Range(1, 4); edits > 0 && !text.empty(); --edits) {
        const auto at = static_cast<std::size_t>(random.Range(0, static_cast<int>(text.size())));
        const std::size_t number = text.find_first_of(Digits, at);
        switch (random.Range(0, 8)) {
        case 0: text.resize(at); break;
        case 1: text[at] = static_cast<char>(random.Bits()); break;
        case 2: text.erase(at, random.Range(1, 40)); break;
        default:
            // Mostly another value in a number's place, which gets past the parser to the code behind it.
            if (number != text.npos)
                text.replace(number, text.find_first_not_of(Digits, number) - number,
                             Values[random.Bits() % Values.size()]);
        }
    }
    return text;
}
