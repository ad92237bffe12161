/*
 * Scales the attack and defence shown outside battle by the current scene, and stores the sound
 * switch.
 */
#include "core/defines/GeneralDefine.h"

#include "core/Keys.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"

namespace Quoril::GeneralDefine {
namespace {

constexpr std::string_view SndOffKey = "Effects";

bool IsInLobby() {
    const std::string& scene = Engine::Scenes::Current();
    return scene == Keys::LobbyScene || scene == "07_PvPMatchScene";
}

} // namespace

// An attack of 20 reads 100 in the lobby and 20 in battle.
float ShownAtt(float attack) { return IsInLobby() ? attack * m_MultiplyAttInLobby : attack; }

float ShownDef(float defence) { return IsInLobby() ? defence * m_MultiplyDefInLobby : defence; }

// The key says "Effects", but 1 means silent.
bool IsSndOff() { return Engine::Preferences::GetInt(SndOffKey) != 0; }

void SetSndOff(bool off) { Engine::Preferences::SetInt(SndOffKey, off ? 1 : 0); }

} // namespace Quoril::GeneralDefine
