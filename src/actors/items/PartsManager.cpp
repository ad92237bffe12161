/*
 * Sizes the table of model places once and checks that a node has the parts of an animated hero.
 */
#include "actors/items/PartsManager.h"

#include "actors/characters/BaseHero.h"
#include "core/logging/DebugLog.h"
#include "data/FileManager.h"
#include "engine/animation/Animator.h"

namespace Quoril {

void PartsManager::Init() {
    // Without this test a second call would append the jobs again.
    if (m_PartsSources.empty())
        for (const JobType job : PlayableJobs)
            m_PartsSources.emplace_back(FileManager::GetNumPartsJobSrcFromId(job));
}

bool PartsManager::RefreshPartsVisual(Node& hero) {
    if (!hero.Get<BaseHero>())
        DebugLog::LogError("Not Found BaseHero Script");
    else if (!hero.GetBelow<Engine::Animator>())
        DebugLog::LogError("Not Found Animator in Hero ");
    else
        return true;
    return false;
}

} // namespace Quoril
