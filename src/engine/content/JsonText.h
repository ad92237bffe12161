/// The one way in which the game and the engine turn JSON text into values: saves, preferences, settings, content and
/// the servers' answers alike.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string_view>

namespace Engine {

/// Keeps the order of an object's members, as a designer wrote them.
using Json = nlohmann::ordered_json;

/// How deep a JSON text may nest, four times as deep as any file that the game ships or writes. Copying, comparing and
/// printing a value recurse, so the text must not choose how deep they go.
constexpr int DeepestJson = 64;

/// A syntax error, or nesting deeper than DeepestJson, is a Failure whose text says what is wrong and where. A template
/// only so that a template can call it without including the library: Json is its one type.
template <class Value = Json>
Value ParseJson(std::string_view text);

template <>
Json ParseJson(std::string_view text);

/// How deep the objects and lists of the text nest, found without reading their values: the same depth that ParseJson
/// finds in a sound text, and in the sound beginning of any other.
int JsonNesting(std::string_view text);

} // namespace Engine
