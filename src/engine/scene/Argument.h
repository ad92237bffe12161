/// The one value, or none, that travels with a call by name.
#pragma once

#include "engine/base/Object.h"

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <variant>

namespace Engine {

/// Borrows its value for the length of the call. Enums travel as ints, nodes and components as objects.
class Argument {
public:
    /// How well an argument suits a method; the best of a name's overloads is called.
    enum class Fit { None, Ignored, Converted, Exact };

    Argument() = default;

    template <class T>
    Argument(const Ref<T>& object) : Argument(object.Get()) {}

    template <class T>
    Argument(const T& value) {
        if constexpr (std::is_same_v<T, bool>)
            m_Value = value;
        else if constexpr (IsWhole<T>)
            m_Value = static_cast<int>(value);
        else if constexpr (std::is_floating_point_v<T>)
            m_Value = static_cast<float>(value);
        else if constexpr (std::is_convertible_v<T, const Object*>)
            m_Value = const_cast<Object*>(static_cast<const Object*>(value));
        else if constexpr (std::is_convertible_v<const T&, std::string_view>)
            m_Value = std::string_view(value);
        else if constexpr (std::is_base_of_v<Object, T>)
            m_Value = const_cast<Object*>(static_cast<const Object*>(&value));
        else
            m_Value = Other{&value, &typeid(T)};
    }

    /// How well the value suits a parameter declared as P.
    template <class P>
    Fit FitFor() const {
        using T = std::remove_cvref_t<P>;
        if constexpr (std::is_floating_point_v<T>)
            return Holds<float>() ? Fit::Exact : Holds<int>() ? Fit::Converted : Fit::None;
        else
            return Suits<T>() ? Fit::Exact : Fit::None;
    }

    /// The value for a parameter that it fits.
    template <class P>
    decltype(auto) As() const {
        using T = std::remove_cvref_t<P>;
        if constexpr (std::is_same_v<T, bool>)
            return T(std::get<bool>(m_Value));
        else if constexpr (IsWhole<T>)
            return static_cast<T>(std::get<int>(m_Value));
        else if constexpr (std::is_floating_point_v<T>)
            return Holds<int>() ? static_cast<T>(std::get<int>(m_Value)) : static_cast<T>(std::get<float>(m_Value));
        else if constexpr (IsText<T>)
            return T(std::get<std::string_view>(m_Value));
        else if constexpr (std::is_convertible_v<T, const Object*>)
            return dynamic_cast<T>(std::get<Object*>(m_Value));
        else if constexpr (std::is_base_of_v<Object, T>)
            return dynamic_cast<T&>(*std::get<Object*>(m_Value));
        else
            return *static_cast<const T*>(std::get<Other>(m_Value).value);
    }

private:
    struct Other {
        const void* value;
        const std::type_info* type;
    };

    template <class T>
    static constexpr bool IsWhole = std::is_integral_v<T> || std::is_enum_v<T>;
    template <class T>
    static constexpr bool IsText = std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view>;

    template <class T>
    bool Holds() const {
        return std::holds_alternative<T>(m_Value);
    }

    template <class T>
    bool Suits() const {
        if constexpr (std::is_same_v<T, bool>)
            return Holds<bool>();
        else if constexpr (IsWhole<T>)
            return Holds<int>();
        else if constexpr (IsText<T>)
            return Holds<std::string_view>();
        else if constexpr (std::is_convertible_v<T, const Object*>)
            return Holds<Object*>() && (!std::get<Object*>(m_Value) || As<T>());
        else if constexpr (std::is_base_of_v<Object, T>)
            return Holds<Object*>() && As<T*>();
        else
            return Holds<Other>() && *std::get<Other>(m_Value).type == typeid(T);
    }

    std::variant<std::monostate, bool, int, float, std::string_view, Object*, Other> m_Value;
};

class Reader;

/// An argument written in content, such as that of a wired event or of a clip event.
class Constant {
public:
    /// True or false, a whole number, a decimal number or a text; null for no argument.
    static Constant Read(const Reader& reader);

    Constant() = default;
    explicit Constant(std::variant<bool, int, float, std::string> value) : m_Value(std::move(value)) {}

    bool IsSet() const { return m_Value.has_value(); }
    Argument ToArgument() const;

private:
    std::optional<std::variant<bool, int, float, std::string>> m_Value;
};

} // namespace Engine
