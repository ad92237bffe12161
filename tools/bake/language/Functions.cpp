/*
 * Looks up an operator or function by name, checks the number of arguments and computes the
 * result. Functions of plain numbers sit in one table and go through Apply, which spreads them
 * over lists; those that need whole lists, texts or random numbers sit in a second table and
 * receive their arguments untouched. Mistakes are thrown as std::invalid_argument. The caller's
 * Random is the only state that a call changes.
 */
#include "bake/language/Functions.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

namespace Bake {
namespace {
using List = Value::List;

constexpr std::size_t Any = 64;
constexpr float LongestRange = 100'000;

/// A function of numbers, which lists go through item by item.
struct Arithmetic {
    // At most 3, because the arguments travel in a glm::vec3; components past the arity are 0.
    std::size_t arity;
    float (*apply)(glm::vec3);
};

// Equal edges would divide by zero, so they become a hard step: 0 below the edge, 1 from it on.
// The edges may also run downwards: from 10 to 0, an x of 2.5 is a share of 0.75 and gives about
// 0.84.
float Smooth(float from, float to, float x) {
    return from == to ? glm::step(from, x) : glm::smoothstep(0.0f, 1.0f, (x - from) / (to - from));
}

// Comparisons and logic give 1 or 0. Both sides of "and" and "or" are worked out before the call,
// so neither skips its second operand. Angles are in degrees. Entries need no guard against a zero
// divisor or a negative root, since Apply rejects results that are not finite.
const std::unordered_map<std::string, Arithmetic> Arithmetics = {
    {"+", {2, [](glm::vec3 a) { return a.x + a.y; }}},
    {"-", {2, [](glm::vec3 a) { return a.x - a.y; }}},
    {"*", {2, [](glm::vec3 a) { return a.x * a.y; }}},
    {"/", {2, [](glm::vec3 a) { return a.x / a.y; }}},
    {"%", {2, [](glm::vec3 a) { return glm::mod(a.x, a.y); }}},
    {"^", {2, [](glm::vec3 a) { return std::pow(a.x, a.y); }}},
    {"<", {2, [](glm::vec3 a) -> float { return a.x < a.y; }}},
    {">", {2, [](glm::vec3 a) -> float { return a.x > a.y; }}},
    {"<=", {2, [](glm::vec3 a) -> float { return a.x <= a.y; }}},
    {">=", {2, [](glm::vec3 a) -> float { return a.x >= a.y; }}},
    {"and", {2, [](glm::vec3 a) -> float { return a.x != 0 && a.y != 0; }}},
    {"or", {2, [](glm::vec3 a) -> float { return a.x != 0 || a.y != 0; }}},
    {"abs", {1, [](glm::vec3 a) { return std::abs(a.x); }}},
    {"floor", {1, [](glm::vec3 a) { return std::floor(a.x); }}},
    {"sqrt", {1, [](glm::vec3 a) { return std::sqrt(a.x); }}},
    {"exp", {1, [](glm::vec3 a) { return std::exp(a.x); }}},
    {"sin", {1, [](glm::vec3 a) { return std::sin(glm::radians(a.x)); }}},
    {"cos", {1, [](glm::vec3 a) { return std::cos(glm::radians(a.x)); }}},
    {"atan", {2, [](glm::vec3 a) { return glm::degrees(std::atan2(a.x, a.y)); }}},
    {"min", {2, [](glm::vec3 a) { return std::min(a.x, a.y); }}},
    {"max", {2, [](glm::vec3 a) { return std::max(a.x, a.y); }}},
    {"clamp", {3, [](glm::vec3 a) { return glm::clamp(a.x, a.y, a.z); }}},
    {"mix", {3, [](glm::vec3 a) { return glm::mix(a.x, a.y, a.z); }}},
    {"smooth", {3, [](glm::vec3 a) { return Smooth(a.x, a.y, a.z); }}},
};

// Calls itself once per item until no argument is a list, so nested lists work too. Adding 10 to
// the list 1, 2 makes the calls 1 + 10 and 2 + 10 and returns the list 11, 12. An empty list gives
// an empty list.
Value Apply(const Arithmetic& function, const List& arguments) {
    // The first list sets the length that every other list must match; plain numbers are repeated
    // for each item.
    const auto list = std::ranges::find_if(arguments, &Value::IsList);
    if (list == arguments.end()) {
        glm::vec3 numbers(0);
        for (int index = 0; index < std::ssize(arguments); ++index)
            numbers[index] = arguments[index].Number();
        const float result = function.apply(numbers);
        if (!std::isfinite(result))
            throw std::invalid_argument("the result is not a finite number");
        return result;
    }
    List results;
    for (std::size_t index = 0; index < list->Items().size(); ++index) {
        List items;
        for (const Value& argument : arguments) {
            if (argument.IsList() && argument.Items().size() != list->Items().size())
                throw std::invalid_argument(
                    fmt::format("{} and {} differ in length", list->ToString(), argument.ToString()));
            items.push_back(argument.IsList() ? argument.Items()[index] : argument);
        }
        results.push_back(Apply(function, items));
    }
    return results;
}

// Indices count from 0, and negative ones are refused rather than counted from the end.
Value Item(const List& items, int index) {
    if (index < 0 || index >= std::ssize(items))
        throw std::invalid_argument(fmt::format("a list of {} has no item {}", items.size(), index));
    return items[index];
}

Value Range(const List& arguments, Random&) {
    const float first = arguments.size() > 1 ? arguments[0].Number() : 0;
    // The comparison serves as an index: a single argument is the end, while with two or more the
    // end comes second.
    const float end = arguments[arguments.size() > 1].Number();
    const float step = arguments.size() > 2 ? arguments[2].Number() : 1;
    // The end is left out: from 1 to 7 by 2 gives a count of 3 and the numbers 1, 3, 5. The small
    // subtraction absorbs rounding, so a quotient of 3.00001 still counts as 3 and not 4.
    const float count = std::ceil((end - first) / step - 1e-4f);
    // Written as a negation so that NaN fails too. A step of 0 gives infinity or NaN and ends
    // here. A negative count passes and yields an empty list.
    if (!(std::abs(count) <= LongestRange))
        throw std::invalid_argument("the range is too long");
    List numbers;
    // Multiplying by the index keeps rounding errors from adding up over a long range, as repeated
    // addition would.
    for (float index = 0; index < count; ++index)
        numbers.emplace_back(first + index * step);
    return numbers;
}

// A list as the first argument gets a separate draw for each of its items. If only the second is a
// list, one draw serves all: between 0 and the list 10, 20, a share of 0.5 gives 5 and 10.
Value RandomBetween(const List& arguments, Random& random) {
    const auto draw = [&](const Value&) { return Value(random.Between(0, 1)); };
    List shares;
    if (arguments[0].IsList())
        std::ranges::transform(arguments[0].Items(), std::back_inserter(shares), draw);
    return Apply(Arithmetics.at("mix"), {arguments[0], arguments[1], shares.empty() ? draw({}) : Value(shares)});
}

Value Pick(const List& arguments, Random& random) {
    const List& items = arguments[0].Items();
    // An empty list skips the draw and lets Item throw its usual error.
    return Item(items, items.empty() ? 0 : static_cast<int>(random.Below(items.size())));
}

// Axes that were not given stay 0, so lengths and noise work in one, two or three dimensions. The
// table's limit of 3 arguments keeps the index inside the vector.
glm::vec3 PointOf(const List& arguments) {
    glm::vec3 point(0);
    for (int axis = 0; axis < std::ssize(arguments); ++axis)
        point[axis] = arguments[axis].Number();
    return point;
}

Value JoinTexts(const List& arguments, Random&) {
    std::string text;
    for (const Value& piece : arguments)
        text += piece.ToString();
    return text;
}

Value JoinLists(const List& arguments, Random&) {
    List items;
    for (const Value& list : arguments)
        std::ranges::copy(list.Items(), std::back_inserter(items));
    return items;
}

// CallFunction checks both bounds before the call, which is why the entries index their arguments
// without looking at the size.
struct Function {
    std::size_t fewest, most;
    Value (*call)(const List&, Random&);
};

const std::unordered_map<std::string, Function> Functions = {
    {"==", {2, 2, [](const List& a, Random&) { return Value(a[0] == a[1]); }}},
    {"!=", {2, 2, [](const List& a, Random&) { return Value(a[0] != a[1]); }}},
    {"item", {2, 2, [](const List& a, Random&) { return Item(a[0].Items(), Item(a[1].Items(), 0).As<int>()); }}},
    {"count", {1, 1, [](const List& a, Random&) { return Value(static_cast<float>(a[0].Items().size())); }}},
    {"length", {1, 3, [](const List& a, Random&) { return Value(glm::length(PointOf(a))); }}},
    {"noise", {1, 3, [](const List& a, Random&) { return Value(Noise(PointOf(a))); }}},
    {"range", {1, 3, Range}},
    {"random", {2, 2, RandomBetween}},
    {"pick", {1, 1, Pick}},
    {"text", {1, Any, JoinTexts}},
    {"join", {1, Any, JoinLists}},
};

} // namespace

Value CallFunction(const std::string& name, const List& arguments, Random& random) {
    const auto require = [&](std::size_t fewest, std::size_t most) {
        if (arguments.size() < fewest || arguments.size() > most)
            throw std::invalid_argument(fmt::format("{} cannot take {} arguments", name, arguments.size()));
    };
    if (const auto found = Arithmetics.find(name); found != Arithmetics.end()) {
        // Arithmetic takes an exact number of arguments, so the arity is both bounds.
        require(found->second.arity, found->second.arity);
        return Apply(found->second, arguments);
    }
    const auto found = Functions.find(name);
    if (found == Functions.end())
        throw std::invalid_argument("there is no function " + name);
    require(found->second.fewest, found->second.most);
    return found->second.call(arguments, random);
}

} // namespace Bake
