/*
 * Keeps a list of bosses and chooses anew in each late update which one the bar shows. SetTarget
 * both enters a boss in the list and shows it at once; OnLateUpdate then removes the fallen and
 * either moves to the nearest boss or drops the bar. Until SetHero is called no choice is made,
 * and the last target stays.
 */
#include "hud/bars/OpenWorldBossHealthBar.h"

#include "actors/characters/BaseMonster.h"
#include "engine/scene/Type.h"

namespace Quoril {

void OpenWorldBossHealthBar::Describe(Engine::Type<OpenWorldBossHealthBar>& type) {
    type.Field("_minimalDistance", &OpenWorldBossHealthBar::_minimalDistance);
    type.Field("_viewDetails", &OpenWorldBossHealthBar::_viewDetails);
    type.Method("SetHero", &OpenWorldBossHealthBar::SetHero);
}

void OpenWorldBossHealthBar::SetHero(BaseCharacter& hero) { _hero = &hero; }

void OpenWorldBossHealthBar::SetTarget(BaseCharacter& character) {
    auto* boss = dynamic_cast<BaseMonster*>(&character);
    if (!boss)
        return;
    ShowDetails(true);
    // Binding the same boss again would restart its trailing fill.
    if (Character == boss)
        return;
    // OnLateUpdate passes bosses that are already listed, so they must not be entered twice.
    if (std::ranges::count(_spawnedBosses, boss, &Ref<BaseMonster>::Get) == 0)
        _spawnedBosses.push_back(boss);
    BossHealthBar::SetTarget(*boss);
}

void OpenWorldBossHealthBar::RemoveTarget(BaseCharacter& target) {
    // StatChanged passes *Character, and Drop sets Character to null. The reference still names
    // the boss itself, so the removal below finds it.
    if (Character == &target)
        Drop();
    std::erase_if(_spawnedBosses, [&target](const BaseMonster* boss) { return boss == &target; });
}

void OpenWorldBossHealthBar::StatChanged(float newValue) {
    if (newValue <= 0)
        RemoveTarget(*Character);
}

void OpenWorldBossHealthBar::OnLateUpdate(float) {
    // A boss may also fall while the bar shows another.
    std::erase_if(_spawnedBosses,
                  [](const BaseMonster* boss) { return !boss || boss->IsKilled() || !boss->IsRunning(); });
    if (!_hero)
        return;
    const auto distance = [this](const BaseMonster* boss) {
        return glm::distance(boss->Position(), _hero->Position());
    };
    const auto nearest = std::ranges::min_element(_spawnedBosses, {}, distance);
    // With the default range of 12, bosses at 15 and 9 give the one at 9. A boss at exactly 12
    // still counts as in range.
    if (nearest == _spawnedBosses.end() || distance(*nearest) > _minimalDistance)
        Drop();
    else if (Character != nearest->Get())
        SetTarget(**nearest);
}

void OpenWorldBossHealthBar::ShowDetails(bool shown) {
    for (Node* detail : _viewDetails)
        detail->SetActive(shown);
}

// Runs in every frame in which no boss is near, so it must also work with nothing bound.
void OpenWorldBossHealthBar::Drop() {
    ShowDetails(false);
    ClearTarget();
}

} // namespace Quoril
