/*
 * Cuts a recipe's source into tokens, taking them from the front of the unread rest. Each round
 * skips spaces and comments, notes where the token starts and lets its first character choose how
 * it is read. Characters are consumed in Take alone, which keeps the column right, and lines are
 * counted in SkipSpace alone. The parser's layout rules rest on the line, column and spacing
 * recorded here.
 */
#include "bake/language/Tokens.h"

#include "bake/driver/RecipeError.h"

#include <algorithm>
#include <charconv>

namespace Bake {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }

class Tokenizer {
public:
    Tokenizer(std::string_view source, const std::string& file) : m_Rest(source), m_File(file) {}

    std::vector<Token> Run() {
        std::vector<Token> tokens;
        do {
            Token token;
            // Must come before the position is noted, as it moves on to where the token starts.
            token.afterSpace = SkipSpace();
            token.line = m_Line;
            token.column = m_Column;
            token.startsLine = tokens.empty() || tokens.back().line != m_Line;
            // With nothing left, the token keeps its default kind, End, which also stops the loop.
            if (!m_Rest.empty())
                Read(token);
            tokens.push_back(std::move(token));
        } while (tokens.back().kind != Token::Kind::End);
        return tokens;
    }

private:
    // A count beyond the end is cut to what is left, so callers may pass npos.
    std::string Take(std::size_t count) {
        std::string taken(m_Rest.substr(0, count));
        m_Rest.remove_prefix(taken.size());
        m_Column += static_cast<int>(taken.size());
        return taken;
    }

    std::string TakeWhile(bool (*belongs)(char)) {
        return Take(std::ranges::find_if_not(m_Rest, belongs) - m_Rest.begin());
    }

    bool SkipSpace() {
        const std::size_t before = m_Rest.size();
        while (!m_Rest.empty()) {
            if (m_Rest.starts_with("//")) {
                // Leaves the line break for the next round, which counts the line. A comment on
                // the last line has none and takes all the rest.
                Take(m_Rest.find('\n'));
            } else if (!std::isspace(static_cast<unsigned char>(m_Rest[0]))) {
                break;
            } else if (Take(1) == "\n") {
                ++m_Line;
                m_Column = 0;
            }
        }
        return m_Rest.size() != before;
    }

    void Read(Token& token) {
        const char first = m_Rest[0];
        if (IsLetter(first)) {
            token.kind = Token::Kind::Word;
            token.text = TakeWhile([](char c) { return IsLetter(c) || IsDigit(c) || c == '.'; });
        } else if (IsDigit(first) || first == '.') {
            ReadNumber(token);
        } else if (first == '#') {
            ReadColor(token);
        } else if (first == '"') {
            ReadText(token);
        } else {
            token.kind = Token::Kind::Sign;
            // Joins <=, >=, == and !=. For other characters find gives npos, which is not below 4,
            // so they stay single.
            token.text =
                Take(m_Rest.size() > 1 && m_Rest[1] == '=' && std::string_view("<>=!").find(first) < 4 ? 2 : 1);
        }
    }

    void ReadNumber(Token& token) {
        // Takes letters too, so that 3px is reported as a whole instead of becoming a number and a
        // word. 1e5 is a number, but 1e-5 is not, since the minus ends the token.
        token.text = TakeWhile([](char c) { return IsLetter(c) || IsDigit(c) || c == '.'; });
        float number = 0;
        const char* end = token.text.data() + token.text.size();
        if (std::from_chars(token.text.data(), end, number).ptr != end)
            throw RecipeError(m_File, m_Line, token.text + " is not a number");
        token.kind = Token::Kind::Constant;
        token.constant = number;
    }

    void ReadColor(Token& token) {
        Take(1);
        token.text = TakeWhile([](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
        if (token.text.size() != 6 && token.text.size() != 8)
            throw RecipeError(m_File, m_Line, "a colour is written #rrggbb or #rrggbbaa");
        Value::List channels;
        // Two digits make a channel from 0 to 1: #ff8000 gives 1, about 0.502 and 0.
        for (std::size_t at = 0; at < token.text.size(); at += 2)
            channels.emplace_back(std::stoi(token.text.substr(at, 2), nullptr, 16) / 255.0f);
        token.kind = Token::Kind::Constant;
        token.constant = channels;
    }

    void ReadText(Token& token) {
        Take(1);
        token.kind = Token::Kind::Text;
        token.text = TakeWhile([](char c) { return c != '"' && c != '\n'; });
        // At a line break or the end of the source this takes something other than a quote. A text
        // therefore stays on one line, and there is no escape for a quote inside it.
        if (Take(1) != "\"")
            throw RecipeError(m_File, m_Line, "the text has no closing quote");
    }

    std::string_view m_Rest;
    const std::string& m_File;
    int m_Line = 1;
    int m_Column = 0;
};

} // namespace

std::vector<Token> Tokenize(std::string_view source, const std::string& file) { return Tokenizer(source, file).Run(); }

} // namespace Bake
