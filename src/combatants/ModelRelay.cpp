/*
 * Builds the named methods that clip events call on a model and hands those calls to the fighter
 * above it. The event tables are run through AddEvent, and each handler made there ends in
 * Forward, which calls the same or a renamed method on the parent node. SetParent must come first,
 * since it supplies both the target and the uid that MonsterFBX compares on a death event.
 */
#include "combatants/ModelRelay.h"

#include "actors/objects/BaseObject.h"
#include "core/defines/HeroDefine.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Type.h"

namespace Quoril {
namespace {

// clang-format off
constexpr std::string_view HeroEvents[]{
    "OnWakeEnd", "OnRunLeft", "OnRunRight", "OnJump", "OnDown", "OnBlurOn", "HeroQteTrigger",
    "OnAttackStart", "OnAttackMoveStart", "OnAttackMoveEnd", "OnAttackOn", "OnAttackEnd",
    "OnDashAttackOn", "OnDashAttackEnd",
    "OnSkillMoveStart", "OnSkillMoveEnd", "OnSkillSlowStart", "OnSkillSlowEnd", "OnSkillOn", "OnSkillEnd",
    "OnSkillPlayEff", "OnTimeScaleChange", "OnTimeScaleChangeEnd"};

constexpr std::string_view MonsterEvents[]{
    "OnSkillOn", "OnSkillOff", "OnSkillEnd", "OnSkillMoveStart", "OnSkillMoveEnd",
    "OnAttackedEnd", "OnAttackedHit", "OnDieEnd", "MonQteTrigger", "QteHeroMove",
    "QteEffMonsTriggerA", "QteEffMonsTriggerB", "QteEffMonsTriggerC", "QteEffMonsTriggerD",
    "QteEffMonsTriggerE", "QteEffMonsTriggerF", "QteEffMonsTriggerG", "QteEffMonsTriggerH"};
// clang-format on

template <class Relay>
void AddEvent(Engine::Type<Relay>& type, std::string_view event, std::string_view method) {
    // The handler keeps a view of the method's name, not a copy, so the text must outlive the
    // registration. String literals, as used here, do.
    type.Method(event, [method](Relay& relay, const Engine::Argument& value) { relay.Forward(method, value); });
}

} // namespace

void ModelRelay::Describe(Engine::Type<ModelRelay>& type) { type.Method("SetParent", &ModelRelay::SetParent); }

void ModelRelay::SetParent(Node& parent) {
    m_Parent = &parent;
    // For a parent without a BaseObject the uid stays as it was, 0 at first.
    if (const auto* fighter = parent.Get<BaseObject>())
        m_ParentUid = fighter->GetUid();
}

void ModelRelay::Forward(std::string_view method, const Engine::Argument& value) const {
    // A value that has no fit as a float is replaced by 0 as well; any other goes on unchanged.
    if (m_Parent)
        m_Parent->Call(method, value.FitFor<float>() == Engine::Argument::Fit::None ? Engine::Argument(0) : value);
}

void HeroFBX::Describe(Engine::Type<HeroFBX>& type) {
    for (const std::string_view event : HeroEvents)
        AddEvent(type, event, event);
    // Renamed on the way: the clip's OnBlurEnd reaches the fighter as OnBlurOff.
    AddEvent(type, "OnBlurEnd", "OnBlurOff");
    // A clip may carry it, but it means nothing to a hero.
    type.Method("OnAttackedHit", [](HeroFBX&, const Engine::Argument&) {});
}

void HeroFBX::OnCreate() {
    if (auto* player = GetNode().Get<Engine::ClipPlayer>())
        player->SetClipLooping(HeroDefine::m_IdleAniName, true);
}

void MonsterFBX::Describe(Engine::Type<MonsterFBX>& type) {
    for (const std::string_view event : MonsterEvents)
        AddEvent(type, event, event);
    // Kept out of the table because it takes a uid and is filtered before it is passed on.
    type.Method("OnDieEvt", &MonsterFBX::OnDieEvt);
}

void MonsterFBX::OnDieEvt(int uid) {
    // With a parent uid of 7, a call with 7 goes up and one with 8 is dropped. The uid itself is
    // not passed on.
    if (uid == m_ParentUid)
        Forward("OnDieEvt");
}

} // namespace Quoril
