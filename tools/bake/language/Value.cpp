/*
 * Reads a recipe's value as the type that a caller wants. The conversions go through Number, Text
 * and Items, which check what is held before they take it out, so a mismatch becomes an error that
 * quotes the value found.
 */
#include "bake/language/Value.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Bake {
namespace {

[[noreturn]] void Mismatch(std::string_view wanted, const Value& found) {
    throw std::invalid_argument(fmt::format("expected {}, found {}", wanted, found.ToString()));
}

template <int Size>
glm::vec<Size, float> ToVector(const Value& value) {
    if (value.IsNumber())
        return glm::vec<Size, float>(value.Number());
    // Tests the kind first, so that the error asks for the right count of numbers and not just for
    // a list. An item that is no number is reported by Number.
    if (!value.IsList() || value.Items().size() != Size)
        Mismatch(fmt::format("{} numbers", Size), value);
    glm::vec<Size, float> vector;
    for (int axis = 0; axis < Size; ++axis)
        vector[axis] = value.Items()[axis].Number();
    return vector;
}

} // namespace

float Value::Number() const {
    if (!IsNumber())
        Mismatch("a number", *this);
    return std::get<float>(m_Data);
}

const std::string& Value::Text() const {
    if (!IsText())
        Mismatch("a name", *this);
    return std::get<std::string>(m_Data);
}

const Value::List& Value::Items() const {
    if (!IsList())
        Mismatch("a list", *this);
    return std::get<List>(m_Data);
}

template <>
float Value::As() const {
    return Number();
}
template <>
int Value::As() const {
    // Rounds to the nearest, with halves away from zero: 2.5 gives 3 and -2.5 gives -3.
    return static_cast<int>(std::lround(Number()));
}
template <>
bool Value::As() const {
    return Number() != 0;
}
template <>
std::string Value::As() const {
    return Text();
}
template <>
glm::vec2 Value::As() const {
    return ToVector<2>(*this);
}
template <>
glm::vec3 Value::As() const {
    return ToVector<3>(*this);
}
template <>
glm::vec4 Value::As() const {
    // A list of four is taken as it is. Otherwise alpha is 1, so a lone 0.5 gives (0.5, 0.5, 0.5,
    // 1).
    return IsList() && Items().size() == 4 ? ToVector<4>(*this) : glm::vec4(ToVector<3>(*this), 1);
}

std::string Value::ToString() const {
    if (IsNumber())
        return fmt::format("{:g}", Number());
    if (IsText())
        return Text();
    std::string text;
    // Lists nest, as in (1, (2, 3)).
    for (const Value& item : Items())
        text += (text.empty() ? "" : ", ") + item.ToString();
    return "(" + text + ")";
}

} // namespace Bake
