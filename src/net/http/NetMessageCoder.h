/// The JSON envelope in which the account server's requests and answers travel.
#pragma once

#include "engine/content/Document.h"

namespace Quoril {

struct PPJDT {
    int cmd = 0;
    Engine::Document data;
    /// 100 in a request; the server's result in an answer.
    int status = 0;
};

namespace NetMessageCoder {

/// The text of a request: compact, and with all beyond printable ASCII escaped in upper-case digits.
std::string SerializeToObject(int command, const Engine::Json& record);

/// None for JSON that is no envelope. A text that is no JSON throws an Engine::Failure.
std::optional<PPJDT> ParseFromString(std::string_view jsonStr);

} // namespace NetMessageCoder
} // namespace Quoril
