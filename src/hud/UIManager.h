/// Owns the notices and pop-ups that travel from scene to scene, and knows the battle's widgets that game logic feeds.
#pragma once

#include "core/Common.h"
#include "core/defines/GeneralDefine.h"

namespace Quoril {

class BaseSkillButton;
class BossHealthBar;
class GameComboView;
class RushButton;

class UIManager {
public:
    // clang-format off
    enum class CommonUI {
        NONE = -1, GameStateNoticeT, GameStateNoticeB, ServerLoading, PopUpSmallOk, PopUpSmallSel, PopUpSmallSelEX,
        PopUpSmallSelEX2, ChatUI, MissionCompleteUI, GameStateNoticeT2, GameStateNoticeB2, GameStateNoticeC,
        ButtonInviteUI, DisConnectUI, PopUpPurchaseUI, Max
    };
    // clang-format on

    /// Makes one hidden copy of each common object, once in a process.
    static void Init();
    /// Puts the common objects under a scene's interface, hidden. Each has a canvas of its own, so it also shows in a
    /// scene that does not attach it.
    static void AttachCommonUIAll(Node* parent);
    /// Takes them out of the scene that is about to go.
    static void ClearRoot();
    /// Null before Init, and for one whose template is missing.
    static Node* GetCommonUI(CommonUI type);

    static void InitGameScene(GameComboView* comboView, BossHealthBar* bossHealthBar);
    /// Null while no rush button has been seen in this scene.
    static RushButton* RushBtn();

    static bool IsActiveAutoPlay();
    static void SetAutoPlayEnable(bool enable);

    /// While it is set, the action buttons refuse presses.
    static inline bool m_bBtnBlock = false;
    /// Those of the running battle; null anywhere else.
    static inline Ref<GameComboView> m_ComboView;
    static inline Ref<BossHealthBar> m_BossHealthBar;
    /// The buttons that auto play may press, by skill slot.
    static inline std::array<Ref<BaseSkillButton>, GeneralDefine::m_SkillSlotMax> m_SkillBtnScript;

private:
    /// A live copy, with what its template gave it.
    struct CommonObject {
        Ref<Node> node;
        Vec3 position, scale;
        int layer;
    };

    static inline std::array<CommonObject, Index(CommonUI::Max)> m_AttachCommonUIs;
    static inline bool m_bInit = false;
    static inline Ref<RushButton> m_RushBtn;
};

} // namespace Quoril
