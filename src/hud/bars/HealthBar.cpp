/*
 * Binds a bar to one character and turns its stat and maximum into a fill, an optional text and an
 * optional trailing fill. SetTarget undoes the former binding through ClearTarget, subscribes to
 * the new character and draws it once. From then on changes arrive in OnHpChanged, which redraws
 * the bar and hands the shown stat to StatChanged for subclasses.
 */
#include "hud/bars/HealthBar.h"

#include "actors/characters/BaseMonster.h"
#include "core/util/Numbers.h"
#include "engine/scene/Type.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"

namespace Quoril {
namespace {

constexpr float LagDelay = 0.3f;
constexpr float LagTime = 0.2f;

} // namespace

void HealthBar::Describe(Engine::Type<HealthBar>& type) {
    type.Field("HpStat", &HealthBar::HpStat);
    type.Field("_slider", &HealthBar::_slider);
    type.Field("_textValue", &HealthBar::_textValue);
    type.Field("_lag", &HealthBar::_lag);
    type.Method("SetTarget", &HealthBar::SetTarget);
}

void HealthBar::SetTarget(BaseCharacter& character) {
    ClearTarget();
    Character = &character;
    character.StatusChanged.Subscribe(this, &HealthBar::OnHpChanged);
    if (auto* monster = dynamic_cast<BaseMonster*>(&character))
        monster->Removed.Subscribe(this, [this] { StatChanged(0); });
    if (_lag) {
        Engine::Tweens::Kill(_lag->GetNode());
        // From 0 the lag can only jump up in the Refresh below, so a reused bar does not trail
        // down from the former character's value.
        _lag->SetFill(0);
    }
    Refresh();
}

void HealthBar::ClearTarget() {
    if (Character)
        Character->StatusChanged.Unsubscribe(this);
    if (auto* monster = dynamic_cast<BaseMonster*>(Character.Get()))
        monster->Removed.Unsubscribe(this);
    Character = nullptr;
}

void HealthBar::OnHpChanged(BaseCharacter& character, BaseStatT stat) {
    if (stat == HpStat || stat == BaseStatT::MHP)
        Refresh();
    // Last, because a subclass may clear the target in StatChanged, and Refresh needs Character. A
    // change of the maximum alone redraws the bar without coming here.
    if (stat == HpStat)
        StatChanged(character.GetStatusBase(stat));
}

void HealthBar::Refresh() {
    const float value = std::max(Character->GetStatusBase(HpStat), 0.0f);
    const float maximum = Character->GetStatusBase(BaseStatT::MHP);
    _slider->SetFill(value / maximum);
    if (_lag)
        Trail(_slider->Fill());
    if (_textValue)
        _textValue->Format("{}/{}", Grouped(std::llround(value)), Grouped(std::llround(maximum)));
}

void HealthBar::Trail(float fill) {
    Engine::Tweens::Kill(_lag->GetNode());
    // A drop from 1 to 0.8 leaves the lag at 1 for 0.3 seconds, then shrinks it to 0.8 within 0.2.
    // A further hit restarts the delay from wherever the lag stands.
    if (fill < _lag->Fill())
        Engine::Tweens::Fill(_lag->GetNode(), fill, LagTime).SetDelay(LagDelay);
    else
        _lag->SetFill(fill);
}

} // namespace Quoril
