/*
 * Resets the challenge's books and notes the use of an active skill while a challenge runs and its
 * event is on.
 */
#include "scenes/battle/ChallengeModeManager.h"

#include "core/profile/PlayerDataManager.h"

namespace Quoril {

void ChallengeModeManager::ResetInfo() {
    m_CurChallengeId = m_CurCount = m_CurTypeValue = m_CurSubTypeValue = 0;
    m_bSuccess = m_bUseActiveSkill = false;
    m_CurType = ChallengeModeT::None;
    m_CurSubType = ChallengeModeSubT::None;
}

void ChallengeModeManager::OnUseActiveSkill() {
    // Both 0, which ResetInfo leaves behind, and -1 count as no challenge.
    const bool running = m_CurChallengeId != 0 && m_CurChallengeId != -1;
    if (running && PlayerDataManager::IsOnSeasonEvent(SeasonEventT::Event_ChallengeMode_01))
        m_bUseActiveSkill = true;
}

} // namespace Quoril
