/// A new player's defaults, the arithmetic of experience, and fitting the picture to a narrow screen.
#pragma once

#include <cstdint>
#include <string>

namespace Engine {
class Camera;
} // namespace Engine

namespace Quoril::CommonHelper {

/// The profile of a player who has not bought a job yet.
void SetNewPlay();
void StageAllOpenClose(bool bOpen);

/// Raises `curLv` by one if the experience has earned it.
bool HeroLevelUpCheck(int& curLv, std::uint64_t acumExp);
bool IsTopLevel(int level);
/// The level that so much experience has earned, as the level-ups of battles count it.
int LevelOfExperience(std::uint64_t exp);
/// The filled fraction of the level bar; 1 at the top level.
float GetValueForLvUpHero(int curLv, std::uint64_t acumExp);
/// The experience gained inside the level; 0 at the top level.
std::uint64_t GetDeltaExp(int curLvl, std::uint64_t exp);
/// The experience that it takes to reach `lvl` from the level below; 0 for a level that does not exist.
int GetLevelXP(int lvl);
/// What stands on the level bar: "75/150", or the words for the top level.
std::string GetExpText(int curLv, std::uint64_t acumExp);

/// Either camera may be null.
void SetScreenAdjust(Engine::Camera* uiCam, Engine::Camera* worldCam);
std::string GetVersionStr();
void PlayTutorialMission();

} // namespace Quoril::CommonHelper
