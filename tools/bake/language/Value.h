/// What a recipe's expression gives: a number, a text or a list. Points and colours are lists of numbers.
#pragma once

#include <glm/glm.hpp>

#include <string>
#include <variant>
#include <vector>

namespace Bake {

/// Reading a value as something that it is not throws std::invalid_argument.
class Value {
public:
    using List = std::vector<Value>;

    Value(float number = 0) : m_Data(number) {}
    Value(std::string text) : m_Data(std::move(text)) {}
    Value(List items) : m_Data(std::move(items)) {}

    bool IsNumber() const { return std::holds_alternative<float>(m_Data); }
    bool IsText() const { return std::holds_alternative<std::string>(m_Data); }
    bool IsList() const { return std::holds_alternative<List>(m_Data); }

    float Number() const;
    const std::string& Text() const;
    const List& Items() const;

    /// As float, int, bool, std::string or a glm vector. A number fills a whole vector; a vec4 is a colour, opaque
    /// unless it has a fourth number.
    template <class T>
    T As() const;

    /// As a list of T; a lone T counts as a list of one.
    template <class T>
    std::vector<T> AsSeveral() const {
        const bool isPoint = requires(T point) { point.x; };
        if (!IsList() || (isPoint && !Items().empty() && !Items().front().IsList()))
            return {As<T>()};
        std::vector<T> several;
        for (const Value& item : Items())
            several.push_back(item.As<T>());
        return several;
    }

    std::string ToString() const;
    bool operator==(const Value&) const = default;

private:
    std::variant<float, std::string, List> m_Data;
};

template <>
float Value::As() const;
template <>
int Value::As() const;
template <>
bool Value::As() const;
template <>
std::string Value::As() const;
template <>
glm::vec2 Value::As() const;
template <>
glm::vec3 Value::As() const;
template <>
glm::vec4 Value::As() const;

} // namespace Bake
