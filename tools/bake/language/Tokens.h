/// Splits a recipe into words, numbers, colours, texts and signs.
#pragma once

#include "bake/language/Value.h"

namespace Bake {

struct Token {
    enum class Kind { Word, Constant, Text, Sign, End };

    Kind kind = Kind::End;
    std::string text;
    Value constant;
    int line = 0;
    int column = 0;
    bool afterSpace = false;
    bool startsLine = false;
};

/// The last token is an End.
std::vector<Token> Tokenize(std::string_view source, const std::string& file);

} // namespace Bake
