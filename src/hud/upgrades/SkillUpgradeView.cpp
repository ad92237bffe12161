/*
 * Lights one mark per upgrade of a skill and offers the add button while another upgrade is
 * possible. Upgrade spends the try at once, and the flight of the button afterwards is only for
 * show. While it lasts, _isUpgrading blocks further presses and leaves the button's visibility to
 * the animation.
 */
#include "hud/upgrades/SkillUpgradeView.h"

#include "engine/scene/Type.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/widgets/Button.h"
#include "lobby/skills/SkillUpgrader.h"

namespace Quoril {

using Engine::Tweens;

void SkillUpgradeView::Describe(Engine::Type<SkillUpgradeView>& type) {
    type.Field("_levelParts", &SkillUpgradeView::_levelParts);
    type.Field("_addButton", &SkillUpgradeView::_addButton);
    type.Field("_addButtonMovingObject", &SkillUpgradeView::_addButtonMovingObject);
    type.Field("_punchObject", &SkillUpgradeView::_punchObject);
    type.Field("_moveDuration", &SkillUpgradeView::_moveDuration);
    type.Field("_punchDuration", &SkillUpgradeView::_punchDuration);
    type.Field("_punchScale", &SkillUpgradeView::_punchScale);
    type.Event("Upgraded", &SkillUpgradeView::Upgraded);
    type.Method("Upgrade", &SkillUpgradeView::Upgrade);
}

void SkillUpgradeView::Init(int skillId) {
    _skillId = skillId;
    Refresh();
}

void SkillUpgradeView::Refresh() {
    const int count = _skillId != 0 ? SkillUpgrader::GetUpgradeCount(_skillId) : 0;
    // With a count of 2, parts 0 and 1 are shown and the rest hidden. An id of 0 shows none.
    for (int i = 0; i < std::ssize(_levelParts); ++i)
        _levelParts[i]->SetActive(i < count);
    if (!_isUpgrading)
        _addButtonMovingObject->SetActive(SkillUpgrader::CanUpgrade(_skillId));
}

void SkillUpgradeView::Upgrade() {
    if (_isUpgrading || !SkillUpgrader::CanUpgrade(_skillId))
        return;
    SkillUpgrader::Upgrade(_skillId);
    // Before the event, so that a listener that calls Refresh finds _isUpgrading set and does not
    // hide the button in flight.
    FlyAddButton();
    Upgraded.Raise();
}

void SkillUpgradeView::FlyAddButton() {
    constexpr int Vibrato = 5;
    _isUpgrading = true;
    _addButton->SetInteractable(false);
    Node& flier = *_addButtonMovingObject;
    Tweens::StartSequence(*this)
        .Append(Tweens::Move(flier, _punchObject->Position(), _moveDuration))
        .AppendCallback([&flier] { flier.SetActive(false); })
        .Append(Tweens::PunchScale(*_punchObject, _punchScale, _punchDuration, Vibrato))
        .OnComplete([this, home = flier.LocalPosition()] {
            _addButton->SetInteractable(true);
            _addButtonMovingObject->SetLocalPosition(home);
            // Cleared before Refresh, which would otherwise skip the button and leave it hidden.
            _isUpgrading = false;
            Refresh();
        });
}

} // namespace Quoril
