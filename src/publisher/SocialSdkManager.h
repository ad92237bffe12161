/// Starts the social service, if the game has an id there, and freezes the game while that covers it.
#pragma once

#include "publisher/BaseManager.h"

namespace Plenvo {

class SocialService;

class SocialSdkManager : public BaseManager {
public:
    static void Describe(Engine::Type<SocialSdkManager>& type);

    void OnCreate() override;

private:
    Ref<SocialService> m_Service;
};

} // namespace Plenvo
