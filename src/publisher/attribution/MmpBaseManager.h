/// One back end of the attribution hub.
#pragma once

#include "publisher/BaseManager.h"

namespace Plenvo {

class MmpBaseManager : public BaseManager {
public:
    virtual void Init() = 0;
    virtual void SendEvent(std::string_view eventName) = 0;
    virtual void SetConsent(bool consent) = 0;
};

} // namespace Plenvo
