#include "engine/content/JsonText.h"

#include "engine/base/Failure.h"
#include "engine/base/Text.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Engine {

template <>
Json ParseJson(std::string_view text) {
    // The depth is that of the objects and lists around the one that opens.
    const auto limitDepth = [](int depth, Json::parse_event_t event, const Json&) {
        const bool opens = event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
        if (opens && depth >= DeepestJson)
            throw Failure(fmt::format("it is nested more than {} levels deep", DeepestJson));
        return true;
    };
    try {
        return Json::parse(text, limitDepth);
    } catch (const Json::exception& error) {
        // The library's own text starts with an identifier in brackets that tells a reader nothing.
        const std::string_view reason = error.what();
        throw Failure(std::string(Trimmed(reason.substr(reason.find(']') + 1))));
    }
}

} // namespace Engine
