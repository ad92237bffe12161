/// The dialogue panel: it pages through a quest's lines, each beside a model of its speaker.
#pragma once

#include "core/Common.h"

namespace Engine {
class Text;
} // namespace Engine

namespace Quoril {

struct QuestDialogStruct;

class ChangeQuestDialogUI : public Engine::Component {
public:
    static void Describe(Engine::Type<ChangeQuestDialogUI>& type);

    /// Starts a dialogue; the battle's controls are hidden until it ends.
    void SetDialogData(int questId);
    /// Turns the page.
    void PushDialogButton();
    /// Has the battle's first picture draw the hero's portrait where nothing shows. The first portrait is the first
    /// model that a battle draws in a panel's light, and the rasteriser made its programs then, in 6 to 9 ms, as the
    /// dialogue opened. The portrait stays hidden until the first page replaces it.
    void RehearsePortrait();

private:
    /// Past the last page it closes the panel.
    void ShowPage(std::size_t index);
    void ShowTalker(std::string_view talker);

    Ref<Engine::Text> m_QuestLabel;

    std::vector<const QuestDialogStruct*> quests;
    std::size_t m_questIndex = 0;
    Ref<Node> m_talker;
};

} // namespace Quoril
