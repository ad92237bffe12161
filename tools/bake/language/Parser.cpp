/*
 * Turns the tokens of a recipe into a tree of statements by recursive descent. The whole source is
 * tokenized first; the methods then share one position in the token list, which only moves
 * forward. Statements read arguments and blocks, arguments read expressions, and expressions go
 * down from choices through binary and unary operators to single values. Operators, calls,
 * indexing and quoted texts become Function expressions, as nothing is evaluated here. The first
 * mistake throws a RecipeError, so no partial tree is returned.
 */
#include "bake/driver/RecipeError.h"
#include "bake/language/Syntax.h"
#include "bake/language/Tokens.h"

#include <fmt/format.h>

#include <map>

namespace Bake {
namespace {
using Kind = Expression::Kind;

// Sits between * and ^, so that -2^2 is -(2^2), while -a * b is (-a) * b.
constexpr int UnaryPrecedence = 6;

// Gives 0 for a token that is no binary operator, which stops ParseBinary, as its lowest level is
// 1. A quoted text is never an operator, even if it reads "and".
int PrecedenceOf(const Token& token) {
    static const std::map<std::string, int> table = {{"or", 1}, {"and", 2}, {"==", 3}, {"!=", 3}, {"<", 3},
                                                     {">", 3},  {"<=", 3},  {">=", 3}, {"+", 4},  {"-", 4},
                                                     {"*", 5},  {"/", 5},   {"%", 5},  {"^", 7}};
    const auto found = table.find(token.text);
    return token.kind == Token::Kind::Text || found == table.end() ? 0 : found->second;
}

Expression Constant(Value value) { return {Kind::Constant, "", {}, std::move(value)}; }

class Parser {
public:
    Parser(std::string_view source, const std::string& file) : m_Tokens(Tokenize(source, file)), m_File(file) {}

    Block ParseFile() {
        Block block = ParseStatements();
        if (Peek().kind != Token::Kind::End)
            Fail("this } closes nothing");
        return block;
    }

private:
    // Looking past the end gives the End token again, so a lookahead needs no check of its own.
    const Token& Peek(std::size_t ahead = 0) const { return m_Tokens[std::min(m_Next + ahead, m_Tokens.size() - 1)]; }
    // A quoted text never matches, so a "}" in quotes closes no block.
    bool Sees(std::string_view text, std::size_t ahead = 0) const {
        return Peek(ahead).kind != Token::Kind::Text && Peek(ahead).text == text;
    }
    bool Accept(std::string_view text) { return Sees(text) && ++m_Next; }

    [[noreturn]] void Fail(const std::string& message) const { throw RecipeError(m_File, Peek().line, message); }
    [[noreturn]] void FailExpecting(std::string_view wanted) const {
        Fail(fmt::format("expected {}, found {}", wanted,
                         Peek().kind == Token::Kind::End ? "the end of the file" : Peek().text));
    }

    void Expect(std::string_view text) {
        if (!Accept(text))
            FailExpecting(text);
    }

    std::string ExpectWord() {
        if (Peek().kind != Token::Kind::Word)
            FailExpecting("a word");
        return m_Tokens[m_Next++].text;
    }

    /// A statement goes on over the following lines that are indented deeper than it.
    bool AtStatementEnd() const {
        return Peek().kind == Token::Kind::End || Sees(";") || Sees("{") || Sees("}") ||
               (Peek().startsLine && Peek().column <= m_Indent);
    }

    Block ParseStatements() {
        Block block;
        // A closing } is left to the caller: ParseBlock takes it, while ParseFile reports it.
        while (Peek().kind != Token::Kind::End && !Sees("}"))
            if (!Accept(";"))
                block.push_back(ParseStatement());
        return block;
    }

    Block ParseBlock() {
        // Kept for the error, which would otherwise name the end of the file instead of the brace.
        const int opened = Peek().line;
        Expect("{");
        Block block = ParseStatements();
        if (!Accept("}"))
            throw RecipeError(m_File, opened, "this { is never closed");
        return block;
    }

    Statement ParseStatement() {
        Statement statement{m_File, Peek().line};
        // Nested statements overwrite this, but by then the arguments of the outer statement have
        // been read and it does not look at its indent again.
        m_Indent = Peek().column;
        // In a line such as x = 1 y = 2 the command stays empty and the pairs go to the options.
        // The sign == is one token, so it is not mistaken for an assignment.
        if (Sees("=", 1))
            ParseArgument(statement);
        else
            statement.command = ExpectWord();
        if (statement.command == "for") {
            do
                statement.names.push_back(ExpectWord());
            while (Accept(","));
            Expect("in");
        }
        while (!AtStatementEnd())
            ParseArgument(statement);
        // Tells an empty block from no block at all.
        statement.hasBlock = Sees("{");
        if (statement.hasBlock)
            statement.block = ParseBlock();
        if (statement.command == "if" && Accept("else"))
            statement.otherwise = Sees("if") ? Block{ParseStatement()} : ParseBlock();
        return statement;
    }

    void ParseArgument(Statement& statement) {
        if (Sees("=", 1)) {
            std::string name = ExpectWord();
            Expect("=");
            statement.options.push_back({std::move(name), ParseExpression()});
        } else {
            statement.arguments.push_back(ParseExpression());
        }
    }

    Expression ParseExpression() {
        Expression condition = ParseBinary(1);
        if (!Accept("?"))
            return condition;
        // Both branches are whole expressions, so a ? b : c ? d : e reads as a ? b : (c ? d : e).
        Expression chosen = ParseExpression();
        Expect(":");
        return {Kind::Choice, "", {std::move(condition), std::move(chosen), ParseExpression()}};
    }

    /// Outside brackets, `a -b` is two arguments, while `a - b` and `a-b` are one.
    bool AtNextArgument() const {
        // In brackets commas part the values, so there neither a line break nor the spacing around
        // a minus ends one.
        return m_Brackets == 0 && (AtStatementEnd() || (Sees("-") && Peek().afterSpace && !Peek(1).afterSpace));
    }

    Expression ParseBinary(int lowest) {
        Expression left = ParseUnary();
        while (PrecedenceOf(Peek()) >= lowest && !AtNextArgument()) {
            const Token& sign = m_Tokens[m_Next++];
            // The right side takes only signs that bind tighter, so equal ones group to the left:
            // 8 - 3 - 2 is (8 - 3) - 2, and 2 ^ 3 ^ 2 is (2 ^ 3) ^ 2.
            left = {Kind::Function, sign.text, {std::move(left), ParseBinary(PrecedenceOf(sign) + 1)}};
        }
        return left;
    }

    Expression ParseUnary() {
        // Signs before a value become functions of two operands: -x is 0 - x, and not x is 0 == x.
        // As not binds tighter than a comparison, not a == b means (not a) == b.
        if (Accept("-"))
            return {Kind::Function, "-", {Constant(0.0f), ParseBinary(UnaryPrecedence)}};
        if (Accept("not"))
            return {Kind::Function, "==", {Constant(0.0f), ParseBinary(UnaryPrecedence)}};
        Expression value = ParsePrimary();
        // The bracket must touch the value: a[1] takes an item, while a [1] is two arguments. The
        // index is passed as a list, and a[1][2] nests one item call in another.
        while (!Peek().afterSpace && Accept("[")) {
            value = {Kind::Function, "item", {std::move(value)}};
            value.operands.push_back(ParseList("]"));
        }
        return value;
    }

    Expression ParsePrimary() {
        if (Accept("["))
            return ParseList("]");
        if (Accept("(")) {
            Expression list = ParseList(")");
            // Round brackets around one value only group it, so (3) is 3, while (1, 2) and () are
            // lists. In square brackets, [3] stays a list of one.
            return list.kind == Kind::List && list.operands.size() == 1 ? list.operands[0] : list;
        }
        const Token& token = Peek();
        if (token.kind == Token::Kind::Sign || token.kind == Token::Kind::End)
            FailExpecting("a value");
        ++m_Next;
        if (token.kind == Token::Kind::Constant)
            return Constant(token.constant);
        if (token.kind == Token::Kind::Text)
            return ParseText(token);
        // A word with a capital stands for itself as a text and needs no quotes. As this comes
        // before the look for a bracket, the name of a function cannot start with a capital.
        if (std::isupper(static_cast<unsigned char>(token.text[0])))
            return Constant(token.text);
        // f(x) is a call, but f (x) is the variable f and then another argument.
        if (!Peek().afterSpace && Accept("("))
            return {Kind::Function, token.text, ParseList(")").operands};
        return {Kind::Variable, token.text};
    }

    Expression ParseList(std::string_view closer) {
        ++m_Brackets;
        Expression list{Kind::List};
        while (!Sees(closer)) {
            list.operands.push_back(ParseExpression());
            // [x * 2 for x in sizes] keeps x * 2 and sizes as its operands and x as its name. Only
            // the closer may follow.
            if (list.operands.size() == 1 && Accept("for")) {
                list.kind = Kind::Mapping;
                list.name = ExpectWord();
                Expect("in");
                list.operands.push_back(ParseExpression());
                break;
            }
            // A comma right before the closer is allowed, as the loop then sees the closer and
            // stops.
            if (!Accept(","))
                break;
        }
        Expect(closer);
        --m_Brackets;
        return list;
    }

    /// "Pig_{chapter}" joins its pieces with the values of the variables in braces.
    Expression ParseText(const Token& token) const {
        Expression joined{Kind::Function, "text"};
        std::string_view rest = token.text;
        // "a{b}c" becomes the text a, the variable b and the text c. Braces hold a plain name,
        // which is not parsed as an expression.
        for (auto open = rest.find('{'); open != rest.npos; open = rest.find('{')) {
            const auto close = rest.find('}', open);
            if (close == rest.npos)
                throw RecipeError(m_File, token.line, "a { in a text needs its }");
            joined.operands.push_back(Constant(std::string(rest.substr(0, open))));
            joined.operands.push_back({Kind::Variable, std::string(rest.substr(open + 1, close - open - 1))});
            rest.remove_prefix(close + 1);
        }
        joined.operands.push_back(Constant(std::string(rest)));
        return joined;
    }

    std::vector<Token> m_Tokens;
    // Refers to the caller's string, which must outlive the parser. Statements get their own copy.
    const std::string& m_File;
    std::size_t m_Next = 0;
    int m_Indent = 0;
    int m_Brackets = 0;
};

} // namespace

Block Parse(std::string_view source, const std::string& file) { return Parser(source, file).ParseFile(); }

} // namespace Bake
