#include "net/http/NetMessageCoder.h"

#include "engine/base/Failure.h"

#include <nlohmann/json.hpp>

namespace Quoril::NetMessageCoder {

using Engine::Json;

namespace {

constexpr int RequestStatus = 100;

void RaiseEscapes(std::string& text) {
    for (std::size_t at = text.find('\\'); at != text.npos; at = text.find('\\', at + 2))
        if (text[at + 1] == 'u')
            for (char& digit : std::span(text).subspan(at + 2, 4))
                if (digit >= 'a')
                    digit += 'A' - 'a';
}

bool IsInt(const Json& object, const char* key) {
    return object.contains(key) && object[key].is_number_integer() && object[key] == object[key].get<int>();
}

} // namespace

std::string SerializeToObject(int command, const Json& record) {
    const Json jdt{{"cmd", command}, {"data", record}, {"status", RequestStatus}};
    std::string text = jdt.dump(-1, ' ', true, Json::error_handler_t::replace);
    RaiseEscapes(text);
    return text;
}

std::optional<PPJDT> ParseFromString(std::string_view jsonStr) {
    Json root;
    try {
        root = Engine::ParseJson(jsonStr);
    } catch (const Engine::Failure& failure) {
        throw Engine::Failure(fmt::format("the answer cannot be read: {}", failure.what()));
    }
    if (!IsInt(root, "status") || !IsInt(root, "cmd") || !root.contains("data"))
        return std::nullopt;
    return PPJDT{root["cmd"], Engine::Document::FromValue("the server's answer", root["data"]), root["status"]};
}

} // namespace Quoril::NetMessageCoder
