/*
 * Loops a punch of the node's scale from enabling to disabling, then puts the resting scale back.
 */
#include "hud/upgrades/AddSkillLevelButtonView.h"

#include "engine/scene/Type.h"
#include "engine/tween/Tweens.h"

namespace Quoril {

void AddSkillLevelButtonView::Describe(Engine::Type<AddSkillLevelButtonView>& type) {
    type.Field("_cycleDuration", &AddSkillLevelButtonView::_cycleDuration);
    type.Field("_punchScale", &AddSkillLevelButtonView::_punchScale);
    type.Field("_punchVibrato", &AddSkillLevelButtonView::_punchVibrato);
}

void AddSkillLevelButtonView::OnEnable() {
    m_RestScale = GetNode().LocalScale();
    _currentAnimation = Engine::Tweens::PunchScale(GetNode(), _punchScale, _cycleDuration, _punchVibrato)
                            .SetLoops(Engine::Tween::Forever);
}

// The tween must die before the scale is restored. Otherwise OnEnable could take a scale from the
// middle of a throb as the new resting scale.
void AddSkillLevelButtonView::OnDisable() {
    _currentAnimation.Kill();
    GetNode().SetLocalScale(m_RestScale);
}

} // namespace Quoril
