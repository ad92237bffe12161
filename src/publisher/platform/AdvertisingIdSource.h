/// Where the device's advertising identifier comes from.
#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace Plenvo {

class AdvertisingIdSource : public Engine::Component {
public:
    /// The answer may come later, and is empty when the device has no identifier.
    virtual void Request(std::function<void(const std::string& id)> answer) = 0;
};

/// A desktop has no such identifier, so this one answers with the setting "publisher.advertisingId".
class LocalAdvertisingId : public AdvertisingIdSource {
public:
    void Request(std::function<void(const std::string& id)> answer) override;
};

} // namespace Plenvo
