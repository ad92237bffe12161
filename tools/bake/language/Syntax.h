/// A parsed recipe: statements and their expressions.
#pragma once

#include "bake/language/Value.h"

namespace Bake {

struct Expression {
    enum class Kind {
        Constant,
        Variable,
        List,
        Function, ///< Operators are functions too, named by their sign.
        Choice,   ///< operands[0] ? operands[1] : operands[2]
        Mapping,  ///< [operands[0] for name in operands[1]]
    };

    Kind kind = Kind::Constant;
    std::string name;
    std::vector<Expression> operands;
    Value constant;
};

struct NamedExpression {
    std::string name;
    Expression value;
};

struct Statement {
    std::string file;
    int line = 0;
    std::string command; ///< Empty for a line of assignments.
    std::vector<Expression> arguments;
    std::vector<NamedExpression> options;
    std::vector<std::string> names; ///< The variables of a `for`.
    bool hasBlock = false;
    std::vector<Statement> block;
    std::vector<Statement> otherwise;
};

using Block = std::vector<Statement>;

/// Throws a RecipeError at the first mistake.
Block Parse(std::string_view source, const std::string& file);

} // namespace Bake
