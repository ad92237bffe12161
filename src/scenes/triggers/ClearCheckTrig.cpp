/*
 * Holds the steps that end a won stage, for the triggers that derive from it. Celebrate belongs in
 * the enter handler of the clear state, and EndStageAfter in its update, since it counts on the
 * state timer.
 */
#include "scenes/triggers/ClearCheckTrig.h"

#include "actors/characters/BaseMonster.h"
#include "actors/pools/ObjectManager.h"
#include "actors/rules/PlayerHelper.h"
#include "actors/sound/SoundManager.h"
#include "combatants/heroes/HeroAICtrl.h"
#include "core/defines/SoundDefine.h"

namespace Quoril {

// NOLINTNEXTLINE(performance-unnecessary-value-param): a copy, since dying may change the list.
void ClearCheckTrig::KillFollowers(std::vector<Ref<BaseMonster>> monsters) {
    for (BaseMonster* monster : monsters)
        if (monster && monster->GetGrade() != MonGrade::BOSS)
            monster->ForceDead();
}

void ClearCheckTrig::Celebrate() {
    if (HeroAICtrl* ai = PlayerHelper::GetMyHeroAiCtrl())
        ai->OnStageClear();
    SoundManager::StopBGM();
    SoundManager::PlayBGM(SoundDefine::m_WinBgMId);
    // Object monsters are kept in a list of their own, so both lists have to be swept.
    KillFollowers(ObjectManager::m_Monsters);
    KillFollowers(ObjectManager::m_ObjMonsters);
}

void ClearCheckTrig::EndStageAfter(float seconds, float delta) {
    if (!TickStateTimer(delta, seconds))
        return;
    PlayerHelper::StageClear();
    // The timer stays past its limit, so without this the next update would report the clear
    // again.
    GetNode().SetActive(false);
}

} // namespace Quoril
