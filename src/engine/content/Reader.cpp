/*
 * Gives checked, typed access to the values of a parsed document. The accessors test the kind of
 * value through Expect, and the ReadPlain overloads build on them to fill plain numbers, texts,
 * vectors, rotations and colours. A mismatch ends in Fail, which throws a Failure with the file
 * name, the place in the document and the problem. That place is worked out only then, by
 * searching the tree from its root for the value at hand.
 */
#include "engine/content/Reader.h"

#include "engine/base/Failure.h"
#include "engine/base/Text.h"
#include "engine/content/Document.h"

#include <glm/gtc/type_ptr.hpp>
#include <nlohmann/json.hpp>

#include <charconv>
#include <limits>

namespace Engine {
namespace {

/// The way from `from` down to `target`. It is searched only when reading has failed, so that a Reader carries no path.
std::optional<std::string> PlaceOf(const Json& target, const Json& from) {
    // Compares addresses, not contents, so an equal value elsewhere in the document is not
    // mistaken for the target.
    if (&from == &target)
        return "";
    if (!from.is_structured())
        return std::nullopt;
    for (const auto& [key, value] : from.items()) {
        if (std::optional<std::string> rest = PlaceOf(target, value)) {
            // List items go by their "name" where they have one, otherwise by index, and the
            // "children" and "components" steps are left out. A bad "size" in the first component
            // of a child named Lamp is reported at "/Lamp/0/size".
            const bool named = from.is_array() && value.contains("name") && value["name"].is_string();
            if (key == "children" || key == "components")
                return rest;
            return "/" + (named ? value["name"].get<std::string>() : key) + *rest;
        }
    }
    return std::nullopt;
}

template <class V>
void ReadVector(const Reader& reader, V& value) {
    // A single number fills all the components, so 2 reads as (2, 2, 2) for a Vec3; otherwise the
    // list must have exactly as many numbers as the vector.
    if (reader.IsNumber())
        value = V(reader.As<float>());
    else
        reader.Numbers({glm::value_ptr(value), V::length()});
}

// Hex notation is tried first, then the palette. A palette entry must itself be hex: it cannot
// name another entry.
Color NamedColor(const Reader& reader, std::string_view name) {
    if (const std::optional<Color> color = Color::FromHex(name))
        return *color;
    if (const Asset<Document> palette = Resources::Load<Document>("Colors"))
        if (const std::optional<Reader> entry = palette->Root().Find(name))
            if (const std::optional<Color> color = Color::FromHex(entry->Text()))
                return *color;
    reader.Fail(fmt::format("\"{}\" is neither #rrggbb nor a colour of Colors.data.json", name));
}

} // namespace

bool Reader::IsNull() const { return m_Value->is_null(); }
bool Reader::IsBool() const { return m_Value->is_boolean(); }
// True by how the number is written: 3 counts, but 3.0 is parsed as a floating-point value and
// does not.
bool Reader::IsInteger() const { return m_Value->is_number_integer(); }
bool Reader::IsNumber() const { return m_Value->is_number(); }
bool Reader::IsText() const { return m_Value->is_string(); }
bool Reader::IsList() const { return m_Value->is_array(); }
bool Reader::IsObject() const { return m_Value->is_object(); }

bool Reader::Bool() const {
    Expect(IsBool(), "true or false");
    return m_Value->get<bool>();
}

long long Reader::Integer(long long min, long long max) const {
    Expect(IsInteger(), "a whole number");
    // Compared before the conversion, so for the limits of an int a huge unsigned value is refused
    // instead of wrapping round.
    if (Number() < static_cast<double>(min) || Number() > static_cast<double>(max))
        Fail(fmt::format("expected a number from {} to {}", min, max));
    return m_Value->get<long long>();
}

double Reader::Number() const {
    Expect(IsNumber(), "a number");
    return m_Value->get<double>();
}

const std::string& Reader::Text() const {
    Expect(IsText(), "a text");
    return m_Value->get_ref<const std::string&>();
}

void Reader::Numbers(std::span<float> numbers) const {
    if (!IsList() || m_Value->size() != numbers.size())
        Fail(fmt::format("expected a list of {} numbers", numbers.size()));
    // Each item gets a Reader of its own, so that a failure can point at the item instead of the
    // whole list. Items before a bad one have already been written to the span.
    for (std::size_t i = 0; i < numbers.size(); ++i)
        numbers[i] = Reader(*m_Document, (*m_Value)[i]).As<float>();
}

std::vector<Reader> Reader::Items() const {
    Expect(IsList(), "a list");
    std::vector<Reader> items;
    items.reserve(m_Value->size());
    for (const Json& item : *m_Value)
        items.emplace_back(*m_Document, item, m_Scope);
    return items;
}

// The keys are views of the strings inside the document, so they must not outlive it.
std::vector<std::pair<std::string_view, Reader>> Reader::Members() const {
    Expect(IsObject(), "an object");
    std::vector<std::pair<std::string_view, Reader>> members;
    members.reserve(m_Value->size());
    for (const auto& [key, value] : m_Value->get_ref<const Json::object_t&>())
        members.emplace_back(key, Reader(*m_Document, value, m_Scope));
    return members;
}

// A missing key gives nullopt, but asking a value that is no object is a failure. The search is
// linear, in the order of the members.
std::optional<Reader> Reader::Find(std::string_view key) const {
    Expect(IsObject(), "an object");
    for (const auto& [name, value] : m_Value->get_ref<const Json::object_t&>())
        if (name == key)
            return Reader(*m_Document, value, m_Scope);
    return std::nullopt;
}

Reader Reader::operator[](std::string_view key) const {
    const std::optional<Reader> member = Find(key);
    if (!member)
        Fail(fmt::format("\"{}\" is missing", key));
    // Fail throws, so the member is present here.
    return *member;
}

void Reader::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const auto& [key, member] : Members())
        if (std::ranges::find(keys, key) == keys.end())
            member.Fail(fmt::format("unknown key; expected one of: {}", fmt::join(keys, ", ")));
}

void Reader::Fail(std::string_view problem) const {
    // The place is empty for the root itself, and also for a value that is not found in the
    // document; the message then goes straight from the file name to the problem.
    const std::string place = PlaceOf(*m_Value, m_Document->Root().Value()).value_or("");
    throw Failure(fmt::format("{}: {}{}{}", m_Document->FileName(), place, place.empty() ? "" : ": ", problem));
}

void Reader::Expect(bool holds, std::string_view kind) const {
    if (!holds)
        Fail(fmt::format("expected {}, found {}", kind,
                         m_Value->is_structured() ? m_Value->type_name() : m_Value->dump()));
}

void ReadPlain(const Reader& reader, bool& value) { value = reader.Bool(); }

void ReadPlain(const Reader& reader, int& value) {
    value = static_cast<int>(reader.Integer(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void ReadPlain(const Reader& reader, unsigned& value) {
    // The long long in between holds the whole unsigned range, so -1 is refused instead of turning
    // into a large number.
    value = static_cast<unsigned>(reader.Integer(0, std::numeric_limits<unsigned>::max()));
}

void ReadPlain(const Reader& reader, float& value) { value = static_cast<float>(reader.Number()); }
void ReadPlain(const Reader& reader, double& value) { value = reader.Number(); }
void ReadPlain(const Reader& reader, std::string& value) { value = reader.Text(); }
void ReadPlain(const Reader& reader, Vec2& value) { ReadVector(reader, value); }
void ReadPlain(const Reader& reader, Vec3& value) { ReadVector(reader, value); }
void ReadPlain(const Reader& reader, Vec4& value) { ReadVector(reader, value); }
void ReadPlain(const Reader& reader, Quat& value) { value = FromEuler(reader.As<Vec3>()); }

void ReadPlain(const Reader& reader, Color& value) {
    if (reader.IsList()) {
        // Three channels get an alpha of 1. Any other count is read as a Vec4, which refuses lists
        // that do not hold four.
        const Vec4 channels = reader.Value().size() == 3 ? Vec4(reader.As<Vec3>(), 1) : reader.As<Vec4>();
        value = {channels.r, channels.g, channels.b, channels.a};
        return;
    }
    std::string_view text = reader.Text();
    value = NamedColor(reader, TakeUntil(text, '@'));
    const char* end = text.data() + text.size();
    // from_chars stops at the first character that does not belong to the number, so "0.5x" fails
    // here. With nothing after the @, the alpha of the colour stands.
    if (!text.empty() && std::from_chars(text.data(), end, value.a).ptr != end)
        reader.Fail("expected a number after the @");
}

} // namespace Engine
