/*
 * Each hit restarts a countdown and raises the count; OnUpdate runs the countdown down, fades both
 * texts with it and drops the count at zero.
 */
#include "hud/counters/GameComboView.h"

#include "core/defines/GeneralDefine.h"
#include "engine/scene/Type.h"
#include "engine/ui/widgets/Text.h"

namespace Quoril {

void GameComboView::Describe(Engine::Type<GameComboView>& type) {
    type.Field("_comboCount", &GameComboView::_comboCount);
    type.Field("_comboTitle", &GameComboView::_comboTitle);
    type.Event("Counted", &GameComboView::Counted);
}

void GameComboView::OnEnemyHit() {
    _comboTimer = GeneralDefine::m_ComboCheckDelay;
    // The first hit only opens the window.
    if (++_currentHitCount == 1)
        return;
    // One less than the hits counted: the third hit in a row shows 2.
    _comboCount->SetNumber(_currentHitCount - 1);
    SetAlpha(1);
    Counted.Raise();
}

void GameComboView::OnUpdate(float delta) {
    _comboTimer = std::max(_comboTimer - delta, 0.0f);
    if (_comboTimer == 0)
        _currentHitCount = 0;
    // Alpha is the share of the delay still left, 0.5 at its half. A lone hit stays hidden.
    SetAlpha(_currentHitCount > 1 ? _comboTimer / GeneralDefine::m_ComboCheckDelay : 0);
}

void GameComboView::SetAlpha(float alpha) {
    _comboCount->SetAlpha(alpha);
    _comboTitle->SetAlpha(alpha);
}

} // namespace Quoril
