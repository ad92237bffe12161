/// Runs statements: variables, loops, conditions and parts. Each kind of output adds its own commands.
#pragma once

#include "bake/language/Environment.h"
#include "bake/language/Random.h"

#include <functional>

namespace Bake {

class Interpreter {
public:
    /// Reports a mistake by throwing std::invalid_argument, which gets the statement's file and line.
    using Command = std::function<void(Call&)>;
    using Action = std::function<void()>;

    Interpreter();
    /// Stands where the output was declared, with random numbers seeded by its name.
    explicit Interpreter(const Output& output);
    Interpreter(const Interpreter&) = delete;

    /// `arguments` names the options that may be given without a name, in order.
    void Add(const std::string& name, std::vector<std::string> arguments, Command command);
    /// Lets the options that a part does not declare place or colour it. The wrapper runs the body once.
    void WrapParts(std::function<void(Call&, const Action& body)> wrapper) { m_WrapPart = std::move(wrapper); }

    /// Hands the output's own statement to a command, which reads its options and runs its block.
    void RunOutput(const Output& output, const Command& command);
    /// Runs the block in the current scope.
    void Run(const Block& block);
    /// The variables set during the action end with it.
    void InScope(const Action& action);
    void Set(const std::string& name, Value value);

    Environment& Visible() { return m_Environment; }
    Random& Dice() { return m_Random; }

private:
    struct Entry {
        std::vector<std::string> arguments;
        Command command;
    };

    void Execute(const Statement& statement);
    void Assign(const Statement& statement);
    void Define(const Statement& statement);
    void Loop(Call& call);
    void RunPart(const std::string& name, Call& call, bool placed);
    Call Prepare(const Statement& statement);
    Value Evaluate(const Expression& expression);
    Value::List EvaluateAll(const std::vector<Expression>& expressions);
    const Value& Lookup(const std::string& name) const;

    Environment m_Environment;
    Random m_Random{0};
    std::map<std::string, Entry> m_Commands;
    std::function<void(Call&, const Action&)> m_WrapPart;
    std::size_t m_ScopeStart = 0;
    int m_PartDepth = 0;
};

} // namespace Bake
