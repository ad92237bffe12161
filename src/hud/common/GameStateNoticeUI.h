/// A line of text that pops up, stays for a while and closes itself. It goes at once while the game stands still.
#pragma once

#include "core/Common.h"

namespace Quoril {

class GameStateNoticeUI : public Engine::Component {
public:
    /// The places on the screen; each has a notice of its own.
    enum class NoticeT { None = -1, Top, Top2, Bottom, Bottom2, Center, Max, Min = Top };

    /// As a display time: until the next PopUp.
    static constexpr float Forever = -1;

    static void Describe(Engine::Type<GameStateNoticeUI>& type);

    void PopUp(int textId);
    void PopUp(std::string_view content);
    /// The time counts from the end of the opening.
    void SetRemainTime(float seconds) { m_RemainTime = seconds; }

    void OnCreate() override;
    void OnUpdate(float delta) override;

private:
    void Open();
    void PlayTween(bool opening);
    void TweenCallbackOpenEnd() { m_CheckRemain = true; }
    void TweenCallbackCloseEnd() { GetNode().SetActive(false); }

    Ref<Node> m_UIObj;
    bool m_CheckRemain = false;
    float m_RemainTime = 0;
};

} // namespace Quoril
