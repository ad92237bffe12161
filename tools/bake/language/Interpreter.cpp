/*
 * Executes parsed statements one after another against an environment of variables, parts and
 * outputs. Execute sorts them into assignments, definitions, parts and registered commands; for
 * the last two, Prepare evaluates all arguments first, and leftovers are checked afterwards.
 * Variables share one flat vector in which m_ScopeStart marks where the current scope begins. All
 * expressions draw from the same m_Random, so the order of evaluation affects the values they get.
 */
#include "bake/language/Interpreter.h"

#include "bake/driver/RecipeError.h"
#include "bake/language/Functions.h"

#include <fmt/format.h>

namespace Bake {
namespace {

constexpr int DeepestPart = 32;

bool IsCapitalised(const std::string& word) { return std::isupper(static_cast<unsigned char>(word[0])); }

// Only std::invalid_argument is given a place in the recipe; other exception types pass through as
// they are.
void Locating(const Statement& statement, const Interpreter::Action& action) {
    try {
        action();
    } catch (const std::invalid_argument& error) {
        throw RecipeError(statement.file, statement.line, error.what());
    }
}

} // namespace

Interpreter::Interpreter() {
    Set("true", 1.0f);
    Set("false", 0.0f);
    Add("for", {"list"}, [this](Call& call) { Loop(call); });
    Add("if", {"condition"}, [this](Call& call) {
        // Taken before the condition is read, so the block counts as used even when the other
        // branch runs.
        const Block& block = call.TakeBlock();
        Run(call.Get<bool>("condition") ? block : call.Source().otherwise);
    });
    // Runs the part in the caller's scope, so what it sets remains afterwards. No wrapper is
    // involved, and options the part does not declare are errors.
    Add("use", {"part"}, [this](Call& call) { RunPart(call.Get<std::string>("part"), call, false); });
    Add("seed", {"number"}, [this](Call& call) { m_Random = Random(call.Get<int>("number")); });
}

Interpreter::Interpreter(const Output& output) : Interpreter() {
    // Replaces the whole environment, including the true and false just set; the copy brings its
    // own.
    m_Environment = output.environment;
    m_Random = Random(Fingerprint().Add(output.name).Value());
}

void Interpreter::Add(const std::string& name, std::vector<std::string> arguments, Command command) {
    m_Commands[name] = {std::move(arguments), std::move(command)};
}

void Interpreter::RunOutput(const Output& output, const Command& command) {
    // Works on a copy, so the stored call keeps its marks and the output can be run again.
    Call call = output.call;
    Locating(call.Source(), [&] {
        command(call);
        call.RequireAllRead();
    });
}

void Interpreter::Run(const Block& block) {
    for (const Statement& statement : block)
        Locating(statement, [&] { Execute(statement); });
}

void Interpreter::InScope(const Action& action) {
    // With 5 variables present the new scope starts at 5. If the action adds 2, the resize below
    // cuts the 7 back to 5 and the exchange restores the outer start, which lets scopes nest.
    const std::size_t outer = std::exchange(m_ScopeStart, m_Environment.variables.size());
    action();
    m_Environment.variables.resize(std::exchange(m_ScopeStart, outer));
}

void Interpreter::Set(const std::string& name, Value value) {
    auto& variables = m_Environment.variables;
    // Only the current scope is searched, so an inner assignment shadows an outer variable instead
    // of changing it. With total=0 outside a loop, total=total+1 inside gives 1 in every round and
    // leaves the outer 0.
    for (std::size_t index = m_ScopeStart; index < variables.size(); ++index)
        if (variables[index].first == name) {
            variables[index].second = std::move(value);
            return;
        }
    variables.emplace_back(name, std::move(value));
}

const Value& Interpreter::Lookup(const std::string& name) const {
    // Backwards, so that the innermost variable of a name wins.
    for (auto entry = m_Environment.variables.rbegin(); entry != m_Environment.variables.rend(); ++entry)
        if (entry->first == name)
            return entry->second;
    throw std::invalid_argument("there is no variable " + name);
}

void Interpreter::Execute(const Statement& statement) {
    if (statement.command.empty())
        return Assign(statement);
    if (statement.command == "define")
        return Define(statement);

    Call call = Prepare(statement);
    // Capitalised names are looked up among the parts alone, so a command registered under one
    // would not be reached. Each such part gets its own scope.
    if (IsCapitalised(statement.command)) {
        InScope([&] { RunPart(statement.command, call, true); });
    } else if (const auto found = m_Commands.find(statement.command); found != m_Commands.end()) {
        call.NameArguments(found->second.arguments);
        found->second.command(call);
    } else {
        throw std::invalid_argument(fmt::format("there is no command {} here", statement.command));
    }
    call.RequireAllRead();
}

void Interpreter::Assign(const Statement& statement) {
    if (!statement.arguments.empty() || statement.hasBlock)
        throw std::invalid_argument("a line that sets variables holds only name=value");
    for (const auto& [name, expression] : statement.options) {
        if (IsCapitalised(name))
            throw std::invalid_argument(name +
                                        ": variables start with a small letter; is the line indented too little?");
        // Set at once, so the next expression on the line can already use it.
        Set(name, Evaluate(expression));
    }
}

void Interpreter::Define(const Statement& statement) {
    if (statement.arguments.size() != 1 || !statement.arguments[0].constant.IsText() || !statement.hasBlock)
        throw std::invalid_argument("write: define Name parameter=default ... { }");
    // Keeps a pointer, so the parsed statement must outlive every environment that holds the part.
    // A later definition of the same name replaces it.
    m_Environment.parts[statement.arguments[0].constant.Text()] = &statement;
}

void Interpreter::Loop(Call& call) {
    const std::vector<std::string>& names = call.Source().names;
    const Block& block = call.TakeBlock();
    for (const Value& item : call.Need("list").Items())
        InScope([&] {
            if (names.size() > 1 && item.Items().size() != names.size())
                throw std::invalid_argument(fmt::format("{} does not hold {} values", item.ToString(), names.size()));
            // A single name receives the item whole, even if that is a list. With two names, the
            // item 3, 4 is split into one value for each.
            for (std::size_t index = 0; index < names.size(); ++index)
                Set(names[index], names.size() > 1 ? item.Items()[index] : item);
            Run(block);
        });
}

void Interpreter::RunPart(const std::string& name, Call& call, bool placed) {
    const auto found = m_Environment.parts.find(name);
    if (found == m_Environment.parts.end())
        throw std::invalid_argument("there is no part " + name);
    // Counts parts that are running inside one another, so 32 levels work and the next one throws.
    if (++m_PartDepth > DeepestPart)
        throw std::invalid_argument(name + " calls itself without end");

    const Statement& part = *found->second;
    // Parameters are filled in order, each taking the next unnamed argument. A default is
    // evaluated after the earlier parameters are set: for w=2 and h=w*2, passing 5 gives w 5 and h
    // 10.
    for (const auto& [parameter, fallback] : part.options) {
        call.NameArguments({&parameter, 1});
        const Value* given = call.Find(parameter);
        Set(parameter, given ? *given : Evaluate(fallback));
    }
    const Action body = [&] { Run(part.block); };
    // The wrapper receives the call with the undeclared options still unread. Without it they stay
    // unread, and RequireAllRead rejects them.
    placed&& m_WrapPart ? m_WrapPart(call, body) : body();
    --m_PartDepth;
}

Call Interpreter::Prepare(const Statement& statement) {
    Value::List arguments = EvaluateAll(statement.arguments);
    std::vector<Call::Option> options;
    for (const auto& [name, expression] : statement.options)
        options.push_back({name, Evaluate(expression)});
    return {statement, std::move(arguments), std::move(options)};
}

Value::List Interpreter::EvaluateAll(const std::vector<Expression>& expressions) {
    Value::List values;
    values.reserve(expressions.size());
    for (const Expression& expression : expressions)
        values.push_back(Evaluate(expression));
    return values;
}

Value Interpreter::Evaluate(const Expression& expression) {
    using enum Expression::Kind;
    const std::vector<Expression>& operands = expression.operands;
    switch (expression.kind) {
    case Constant: return expression.constant;
    case Variable: return Lookup(expression.name);
    case List: return EvaluateAll(operands);
    case Function: return CallFunction(expression.name, EvaluateAll(operands), m_Random);
    // Only the chosen branch is evaluated, so the other can neither throw nor use up random
    // numbers.
    case Choice: return Evaluate(operands[Evaluate(operands[0]).As<bool>() ? 1 : 2]);
    case Mapping: break;
    }
    // The list is evaluated outside the scope and cannot see the mapping's variable. Each item is
    // then overwritten by its result.
    Value::List items = Evaluate(operands[1]).Items();
    for (Value& item : items)
        InScope([&] {
            Set(expression.name, item);
            item = Evaluate(operands[0]);
        });
    return items;
}

} // namespace Bake
