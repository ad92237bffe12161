/// Reads typed values out of a JSON file; whatever does not fit fails with the file's name and the place in it.
#pragma once

#include "engine/base/EnumName.h"
#include "engine/content/JsonText.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"

#include <array>
#include <initializer_list>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Document;
class Node;

/// How a T is read: `static void Read(const Reader&, T&)`. A class can have `static T Read(const Reader&)` instead.
template <class T>
struct Codec;

/// A view of one value of a Document, which must outlive it.
class Reader {
public:
    /// Where the node paths in a value start: at the node being read, or at the top of its file.
    struct Scope {
        Node* node;
        Node* top;
    };

    Reader(const Document& document, const Json& value, Scope scope = {})
        : m_Document(&document), m_Value(&value), m_Scope(scope) {}

    bool IsNull() const;
    bool IsBool() const;
    bool IsInteger() const;
    bool IsNumber() const;
    bool IsText() const;
    bool IsList() const;
    bool IsObject() const;

    template <class T>
    T As() const {
        T value{};
        Into(value);
        return value;
    }

    template <class T>
    void Into(T& value) const {
        Codec<T>::Read(*this, value);
    }

    /// The member `key`, or `fallback` when it is absent.
    template <class T>
    T Get(std::string_view key, T fallback) const {
        if (const std::optional<Reader> member = Find(key))
            member->Into(fallback);
        return fallback;
    }

    bool Bool() const;
    long long Integer(long long min, long long max) const;
    double Number() const;
    const std::string& Text() const;
    /// A list of exactly `numbers.size()` numbers.
    void Numbers(std::span<float> numbers) const;

    std::vector<Reader> Items() const;
    std::vector<std::pair<std::string_view, Reader>> Members() const;
    std::optional<Reader> Find(std::string_view key) const;
    /// A member that must be there.
    Reader operator[](std::string_view key) const;
    /// Fails on any member that is not among `keys`.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    /// Throws a Failure that names the file and this place.
    [[noreturn]] void Fail(std::string_view problem) const;

    const Json& Value() const { return *m_Value; }
    Scope GetScope() const { return m_Scope; }
    Reader InScope(Scope scope) const { return {*m_Document, *m_Value, scope}; }

private:
    void Expect(bool holds, std::string_view kind) const;

    const Document* m_Document;
    const Json* m_Value;
    Scope m_Scope;
};

void ReadPlain(const Reader& reader, bool& value);
void ReadPlain(const Reader& reader, int& value);
void ReadPlain(const Reader& reader, unsigned& value);
void ReadPlain(const Reader& reader, float& value);
void ReadPlain(const Reader& reader, double& value);
void ReadPlain(const Reader& reader, std::string& value);
/// A list of numbers, or one number for all components.
void ReadPlain(const Reader& reader, Vec2& value);
void ReadPlain(const Reader& reader, Vec3& value);
void ReadPlain(const Reader& reader, Vec4& value);
/// Euler angles in degrees.
void ReadPlain(const Reader& reader, Quat& value);
/// "#rrggbb", "#rrggbbaa" or a name from Colors.data.json, each with an optional "@0.5" for alpha; or [r, g, b, a].
void ReadPlain(const Reader& reader, Color& value);

template <class T>
struct Codec {
    static void Read(const Reader& reader, T& value) {
        if constexpr (requires { ReadPlain(reader, value); })
            ReadPlain(reader, value);
        else
            value = T::Read(reader);
    }
};

/// A member's name, or its number.
template <class E>
requires std::is_enum_v<E>
struct Codec<E> {
    static void Read(const Reader& reader, E& value) {
        if (reader.IsInteger())
            value = static_cast<E>(reader.As<int>());
        else if (const std::optional<E> member = EnumFromName<E>(reader.Text()))
            value = *member;
        else
            reader.Fail("\"" + reader.Text() + "\" is not one of this field's choices");
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(const Reader& reader, std::optional<T>& value) {
        value.reset();
        if (!reader.IsNull())
            value = reader.As<T>();
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(const Reader& reader, std::vector<T>& list) {
        list.clear();
        for (const Reader& item : reader.Items())
            list.push_back(item.As<T>());
    }
};

/// A list that may be shorter than the array; the rest keeps its values.
template <class T, std::size_t Size>
struct Codec<std::array<T, Size>> {
    static void Read(const Reader& reader, std::array<T, Size>& array) {
        const std::vector<Reader> items = reader.Items();
        if (items.size() > Size)
            reader.Fail("the list holds at most " + std::to_string(Size) + " items");
        for (std::size_t i = 0; i < items.size(); ++i)
            items[i].Into(array[i]);
    }
};

template <class T, class Less>
struct Codec<std::map<std::string, T, Less>> {
    static void Read(const Reader& reader, std::map<std::string, T, Less>& map) {
        for (const auto& [key, member] : reader.Members())
            member.Into(map[std::string(key)]);
    }
};

} // namespace Engine
