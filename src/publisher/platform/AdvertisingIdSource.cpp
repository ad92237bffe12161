/*
 * Answers from the settings before Request returns, so the callback runs inside the call.
 */
#include "publisher/platform/AdvertisingIdSource.h"

#include "engine/storage/Settings.h"

namespace Plenvo {

void LocalAdvertisingId::Request(std::function<void(const std::string&)> answer) {
    answer(Engine::Settings::Get<std::string>("publisher.advertisingId"));
}

} // namespace Plenvo
