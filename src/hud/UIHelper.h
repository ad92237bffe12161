/// How game logic reaches the interface without knowing its objects.
#pragma once

#include "core/EnumDefine.h"
#include "hud/common/GameStateNoticeUI.h"

#include <functional>

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Quoril {

class BaseMonster;

class UIHelper {
public:
    using NoticeT = GameStateNoticeUI::NoticeT;

    // Notices and pop-ups. Each does nothing when its common object is missing.

    /// A notice from the text table always stays for the default time.
    static void GameStateNotice(NoticeT noticeT, int textId, float dspTime = 0);
    /// `dspTime` is 0 for the default time, and -1 for "until the next notice".
    static void GameStateNotice(NoticeT noticeT, std::string_view content, float dspTime = 0);
    static void ZoneClearNotice(bool bShow);
    static void PopupUI_SmallOk(int textID, std::function<void()> funcOk = {});
    static void PopupUI_SmallOk(std::string_view title, std::string_view desc, std::function<void()> funcOk = {});
    static void ShowWaitWnd(bool bshow);

    // Labels. A null label is skipped, and a text id without a row leaves the label as it is.

    /// Shows the row's description, or else its name.
    static void SetContent(Engine::Text* label, int textID, bool bApplyDesc);
    static void SetContent(Engine::Text* label, std::string_view content);
    static void SetLabelContent(Node& obj, std::string_view objPath, int textId, bool bApplyDesc);
    static void SetLabelContent(Node& obj, std::string_view objPath, std::string_view content);
    /// The text with each backslash-n turned into a line break.
    static std::string WithLineBreaks(std::string_view text);

    // Lookups. Each logs what it cannot find, and yields null.

    static Engine::Text* FindLabel(Node& obj, std::string_view objPath);
    static Engine::Image* FindSprite(Node& obj, std::string_view objPath);
    static Node* FindSceneObject(std::string_view objPath);
    static Node* FindSceneObject(Node& obj, std::string_view objPath);

    // The battle screen

    static Color GetJobTColor(JobType jobT);
    /// Shows or hides the joystick, the skill buttons and the attack button.
    static void SetActiveControlPad(bool bActive);
    /// Ends the cool-downs of the older skill buttons.
    static void ResetCoolTime();
    /// Aims the boss bar at a boss. Other monsters get nothing.
    static void AddMonStatusUI(BaseMonster& baseMon);
    /// Decides, by the game mode, whether the death panel shows.
    static void ShowDeadUI();

    /// The tower's banner for a cleared zone.
    static inline Ref<Node> m_ZoneClearUI;
};

} // namespace Quoril
