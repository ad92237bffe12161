#include "engine/content/JsonText.h"

#include "engine/base/Failure.h"
#include "engine/base/Text.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <unordered_map>
#include <vector>

namespace Engine {
namespace {

/// The library quotes all that it read of the token it failed on, which for a string cut short is the rest of the file:
/// only its end is kept, as that is where the text broke off.
std::string Shortened(std::string_view reason) {
    constexpr std::string_view Quote = "last read: '";
    constexpr std::size_t Kept = 40;
    const std::size_t start = reason.find(Quote);
    if (start == std::string_view::npos || reason.size() - start - Quote.size() <= Kept + 1)
        return std::string(reason);
    const std::string_view token = reason.substr(start + Quote.size());
    return fmt::format("{}...{}", reason.substr(0, start + Quote.size()), token.substr(token.size() - Kept - 1));
}

/// An object with more members than this finds a repeated key through an index instead of by looking at each.
constexpr std::size_t FewMembers = 32;

/// Builds the value as the parser reads it. The library's own builder looks for a repeated key among all the members
/// before it adds one, which takes the square of their number: a file of a million keys would take hours.
class Builder {
public:
    Json root;

    bool null() { return Add(nullptr); }
    bool boolean(bool value) { return Add(value); }
    bool number_integer(Json::number_integer_t value) { return Add(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return Add(value); }
    bool number_float(Json::number_float_t value, const std::string&) { return Add(value); }
    bool string(std::string& value) { return Add(std::move(value)); }
    bool binary(Json::binary_t& value) { return Add(Json::binary(std::move(value))); }
    bool start_object(std::size_t) { return Open(Json::object()); }
    bool start_array(std::size_t) { return Open(Json::array()); }
    bool key(std::string& key) {
        m_Key = std::move(key);
        return true;
    }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    template <class Exception>
    bool parse_error(std::size_t, const std::string&, const Exception& error) {
        // The library's own text starts with an identifier in brackets that tells a reader nothing.
        const std::string_view reason = error.what();
        throw Failure(Shortened(Trimmed(reason.substr(reason.find(']') + 1))));
    }

private:
    using Members = Json::object_t::Container;

    /// An object or a list that is being read, and for a large object where each key stands.
    struct Open {
        Json* value;
        std::unordered_map<std::string, std::size_t> places;
    };

    bool Add(Json value) {
        Place(std::move(value));
        return true;
    }

    bool Open(Json container) {
        // The objects and lists around it, and itself.
        if (m_Open.size() >= DeepestJson)
            throw Failure(fmt::format("it is nested more than {} levels deep", DeepestJson));
        m_Open.push_back({&Place(std::move(container)), {}});
        return true;
    }

    bool Close() {
        m_Open.pop_back();
        return true;
    }

    /// Where the value went. It stays there while it is open, since nothing is added beside it meanwhile.
    Json& Place(Json value) {
        if (m_Open.empty())
            return root = std::move(value);
        Json& parent = *m_Open.back().value;
        if (parent.is_array()) {
            parent.push_back(std::move(value));
            return parent.back();
        }
        // A repeated key keeps its place and takes the later value, as the library has it.
        // In the order of the text; the map's own operations would search it.
        Members& members = parent.get_ref<Json::object_t&>();
        if (const std::optional<std::size_t> place = Find(members, m_Open.back().places)) {
            members[*place].second = std::move(value);
            return members[*place].second;
        }
        if (!m_Open.back().places.empty() || members.size() == FewMembers)
            for (std::size_t place = m_Open.back().places.size(); place <= members.size(); ++place)
                m_Open.back().places.emplace(place < members.size() ? members[place].first : m_Key, place);
        members.emplace_back(std::move(m_Key), std::move(value));
        return members.back().second;
    }

    std::optional<std::size_t> Find(const Members& members,
                                    const std::unordered_map<std::string, std::size_t>& places) const {
        if (!places.empty()) {
            const auto found = places.find(m_Key);
            return found == places.end() ? std::nullopt : std::optional(found->second);
        }
        for (std::size_t place = 0; place < members.size(); ++place)
            if (members[place].first == m_Key)
                return place;
        return std::nullopt;
    }

    std::vector<struct Open> m_Open;
    std::string m_Key;
};

} // namespace

int JsonNesting(std::string_view text) {
    int depth = 0, deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

template <>
Json ParseJson(std::string_view text) {
    Builder builder;
    Json::sax_parse(text, &builder);
    return std::move(builder.root);
}

} // namespace Engine
