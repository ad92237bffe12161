/*
 * Looks up a child by name and logs a miss, while a null parent gives null without a log.
 */
#include "core/util/EngineUtils.h"

namespace Quoril {

Node* EngineUtils::GetChild(std::string_view name, Node* obj) {
    Node* child = obj ? obj->FindChild(name) : nullptr;
    if (obj && !child)
        Log::Error("{}is not find child of:{}", obj->Name(), name);
    return child;
}

} // namespace Quoril
