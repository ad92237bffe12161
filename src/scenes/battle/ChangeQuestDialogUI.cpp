/*
 * Plays a quest's dialogue page by page, with a portrait of each speaker. SetDialogData collects
 * the quest's lines and shows the first, and each button press moves on by one. ShowPage is the
 * single path for both: it removes the old portrait, then shows the next line or closes the
 * dialogue. The control pad is off from the start until that close.
 */
#include "scenes/battle/ChangeQuestDialogUI.h"

#include "core/Layer.h"
#include "core/defines/HeroDefine.h"
#include "core/profile/PlayerDataManager.h"
#include "data/sets/StageSets.h"
#include "engine/base/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/assets/Material.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Template.h"
#include "engine/scene/Type.h"
#include "engine/text/Localization.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/widgets/Text.h"
#include "hud/UIHelper.h"

namespace Quoril {
namespace {

constexpr std::string_view HeroTalker = "Heros";
/// The hero stands on the left, mirrored.
constexpr Vec3 TalkerPlace{418, -244, -50};
constexpr float TalkerScale = 200;
/// How far a speaker's weapon reaches out from its middle, so that a narrow screen moves the speaker in.
constexpr float TalkerReach = 205;

Vec3 TalkerPlaceOn(bool left) {
    // With the screen's right edge at 640 the limit is 435, so the speaker keeps its 418. With the
    // edge at 512 the limit is 307, and the speaker moves in to 307, or -307 on the left.
    const float side = std::min(TalkerPlace.x, Engine::Canvas::ScreenArea().max.x - TalkerReach);
    return {left ? -side : side, TalkerPlace.y, TalkerPlace.z};
}

/// Leaves of a fighter only what is seen and animated.
void StripToPortrait(Node& talker) {
    talker.ForEachComponent([](Engine::Component& component) { component.Destroy(); });
    for (auto* collider : talker.GetAllBelow<Engine::Collider>(Engine::Search::All))
        collider->Destroy();
    for (auto* particles : talker.GetAllBelow<Engine::ParticleSystem>(Engine::Search::All))
        particles->SetEnabled(false);
    for (auto* skin : talker.GetAllBelow<Engine::SkinnedMeshRenderer>(Engine::Search::All))
        if (const auto material = skin->OwnMaterial())
            material->SetShader("Diffuse");
    if (Node* bar = talker.FindChild("HpBar"))
        bar->SetActive(false);
    talker.SetTag("");
    talker.ForEachBelow([](Node& node) { node.SetLayer(Layer::UI); }, Engine::Search::All);
}

} // namespace

void ChangeQuestDialogUI::Describe(Engine::Type<ChangeQuestDialogUI>& type) {
    type.Field("m_QuestLabel", &ChangeQuestDialogUI::m_QuestLabel);
    type.Method("SetDialogData", &ChangeQuestDialogUI::SetDialogData);
    type.Method("PushDialogButton", &ChangeQuestDialogUI::PushDialogButton);
}

void ChangeQuestDialogUI::SetDialogData(int questId) {
    UIHelper::SetActiveControlPad(false);
    // The list holds pointers into the data set, not copies, so the set's rows must stay in place
    // while the dialogue is open.
    quests.clear();
    for (const QuestDialogStruct& line : QuestDialogStructDataSet::Instance().Values())
        if (line.QuestID == questId)
            quests.push_back(&line);
    // A quest without lines closes the dialogue at once, which also gives the control pad back.
    ShowPage(0);
}

void ChangeQuestDialogUI::PushDialogButton() { ShowPage(m_questIndex + 1); }

void ChangeQuestDialogUI::RehearsePortrait() {
    // A portrait that is already there is left alone. The one made here stays until the next
    // ShowPage destroys it.
    if (m_talker)
        return;
    ShowTalker(HeroTalker);
    if (m_talker)
        for (Engine::Renderer* renderer : m_talker->GetAllBelow<Engine::Renderer>(Engine::Search::All))
            renderer->Rehearse();
}

void ChangeQuestDialogUI::ShowPage(std::size_t index) {
    if (m_talker)
        m_talker->Destroy();
    m_questIndex = index;
    // With three lines, indexes 0 to 2 show a page and index 3 closes the dialogue.
    if (index < quests.size()) {
        m_QuestLabel->SetText(Engine::Localization::Translate(quests[index]->QuestContent));
        return ShowTalker(quests[index]->Talker);
    }
    quests.clear();
    GetNode().SetActive(false);
    UIHelper::SetActiveControlPad(true);
    // Closing sets normal speed, whatever the time scale was before.
    Engine::Time::SetScale(1);
}

void ChangeQuestDialogUI::ShowTalker(std::string_view talker) {
    const bool isHero = talker == HeroTalker;
    // The hero's name is only a placeholder, replaced by the template path of the active job. Any
    // other speaker's name is itself the path.
    const std::string_view path =
        isHero ? HeroDefine::m_HeroSrcPaths.at(Index(PlayerDataManager::m_ActiveJobT)) : talker;
    const auto source = Engine::Resources::Load<Engine::Template>(path);
    // The text is already set by then, so the page goes on without a portrait.
    if (!source)
        return Log::Error("A dialogue names the speaker {}, who does not exist", path);

    // The copy stays inactive until it is stripped and placed, so the fighter's own components are
    // gone before it is switched on.
    m_talker = &source->InstantiateInactive(&GetNode());
    StripToPortrait(*m_talker);
    m_talker->SetLocalPosition(TalkerPlaceOn(isHero));
    m_talker->SetLocalRotation(Engine::AngleAxis(180, Engine::Axis::Up));
    m_talker->SetLocalScale(Vec3(TalkerScale));
    m_talker->SetActive(true);
}

} // namespace Quoril
