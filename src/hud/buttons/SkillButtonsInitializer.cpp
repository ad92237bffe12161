/*
 * Pairs the active hero's skill slots with the buttons by index, when InitializeButtons is called
 * and again at each level gained. A usable slot binds its button and enters it in UIManager under
 * the same index.
 */
#include "hud/buttons/SkillButtonsInitializer.h"

#include "core/profile/PlayerDataManager.h"
#include "data/FileManager.h"
#include "engine/scene/Type.h"
#include "hud/UIManager.h"
#include "hud/buttons/BaseSkillButton.h"
#include "scenes/BattleManager.h"

namespace Quoril {

void SkillButtonsInitializer::Describe(Engine::Type<SkillButtonsInitializer>& type) {
    type.Field("_skillButtons", &SkillButtonsInitializer::_skillButtons);
    type.Method("InitializeButtons", &SkillButtonsInitializer::InitializeButtons);
}

// For its whole life, since a level can be gained while the controls are hidden.
void SkillButtonsInitializer::OnCreate() {
    BattleManager::LeveledUp.Subscribe(this, &SkillButtonsInitializer::InitializeButtons);
}

void SkillButtonsInitializer::InitializeButtons() {
    const JobType job = PlayerDataManager::m_ActiveJobT;
    const auto& slots = PlayerDataManager::ActiveHero().m_SkillSlotInfo;
    // The shorter list sets the end, so 4 buttons and 3 slots fill indices 0 to 2.
    for (std::size_t i = 0; i < std::min(_skillButtons.size(), slots.size()); ++i) {
        const auto [id, level] = slots[i];
        // An empty slot, or a skill that the tables lack, leaves its button untouched;
        // SetSkillInfo would unlock it. The slots after it keep their own indices.
        if (id <= 0 || !FileManager::FindSkillBaseDataFromId(FileManager::GetSkillBaseID(job, id, level)))
            continue;
        _skillButtons[i]->SetSkillInfo(job, id, level);
        UIManager::m_SkillBtnScript[i] = _skillButtons[i];
    }
}

} // namespace Quoril
