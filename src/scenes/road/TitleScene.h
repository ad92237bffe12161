/// The title of the online game, with the steps of its account chain. The offline game never opens it.
#pragma once

#include "core/Common.h"

namespace Engine {
class Camera;
class Text;
} // namespace Engine

namespace Quoril {

class TitleScene : public Engine::Component {
public:
    // clang-format off
    enum class eProcess {
        None = -1, MaintenanceLoad, MaintenanceCheck, NetWorkCheck, VersionCheck, Patch, PlatformCheck, Popup_Sitpulation,
        PlatformLogin, Tos, Account, NickName, Announce, PushReady, CheckChnum, EnterTutorial, Login, CharSel, CharSelEnd
    };
    // clang-format on

    struct MaintenceAns {
        std::string link;
        bool maintenance;
        std::string message;
        bool server_on;
    };

    static void Describe(Engine::Type<TitleScene>& type);

    /// The step that the answers and the steps ask for next.
    static void ReserveProcess(eProcess process) { m_ReserveProcess = process; }
    static eProcess GetReservedProcess() { return m_ReserveProcess; }
    static void SetPromotionValue(int value) { m_PromotionValue = value; }
    static int GetPromotionValue() { return m_PromotionValue; }
    static MaintenceAns& GetMaintenceInfo() { return m_MaintenceAns; }

    void SetProcess(eProcess process);
    void GoLobbyScene();
    void RequestStageList();
    void RecvLoginInfoEnd();
    void OpenMaintencePopUp();

    // The steps of the chain, for whoever drives it

    void SendMaintenanceLoad();
    void SendMaintenanceCheck();
    void SendVersionCheck();
    void SendPatch();
    void PlatformCheck();
    void CheckTOS();
    Engine::Routine CheckAnnounce();
    Engine::Routine PushReady_Delay();
    void CheckChNum();
    void SendLogin();
    Engine::Routine EnterTutorial();

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate(float delta) override;

private:
    void ShowStatus(int textId, bool description = false);
    void CheckTouch();

    static inline eProcess m_ReserveProcess = eProcess::EnterTutorial;
    static inline MaintenceAns m_MaintenceAns{};
    static inline int m_PromotionValue = 0;

    eProcess m_CurProcess = eProcess::EnterTutorial;
    bool m_bPushReadyDelayEnd = false;
    bool m_bPushStart = false;

    Ref<Node> m_ScreenBG, m_StatusBoxUI, m_MainLogo, m_TouchToStart;
    Ref<Engine::Text> m_LabelStatus, m_LabelVersion;
    Ref<Engine::Camera> m_UICam, m_WorldCam;
};

} // namespace Quoril
