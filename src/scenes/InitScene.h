/// The first scene: it starts the services that last for the whole run, and shows the logo meanwhile.
#pragma once

#include "core/Common.h"

namespace Quoril {

class InitScene : public Engine::Component {
public:
    static void Describe(Engine::Type<InitScene>& type);

    /// Starts the services, once in a run.
    static void InitSystem();
    static bool IsInit() { return m_bInit; }
    /// Sends a run that began in a later scene back to the first. False in that case: the caller must not go on.
    static bool CheckSystemInit();

    /// The device's identifier, for creating an account.
    static inline std::string m_UUID;

    void RecvGCMRegistID(std::string_view registID);
    void OnGetData() { m_bDataReady = true; }

    void OnStart() override;
    void OnUpdate(float delta) override;

private:
    static inline bool m_bInit = false;

    float m_PassTime = 0;
    bool m_bDataReady = true;
};

} // namespace Quoril
