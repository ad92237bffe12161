/// The fixture for tests of the game. Its managers are static, so each test needs a process of its own, as CTest gives.
#pragma once

#include "actors/items/PartsManager.h"
#include "app/ComponentTypes.h"
#include "core/GameGlobal.h"
#include "core/SPlayerPrefs.h"
#include "core/defines/SkillDefine.h"
#include "core/profile/PlayerDataManager.h"
#include "core/profile/ServerData.h"
#include "data/FileManager.h"
#include "support/EngineTest.h"

/// An empty scene with the game's component types, the shipped tables and a new player's profile. A fixture that has
/// something to put between these steps overrides SetUp and takes them itself.
class GameTest : public EngineTest {
protected:
    void SetUp() override {
        StartEngine();
        LoadTables();
        LoadProfile();
    }

    void StartEngine() {
        Restart();
        Quoril::RegisterComponentTypes();
        Quoril::SPlayerPrefs::InitKeys();
    }

    static void LoadTables() {
        Quoril::FileManager::init();
        Quoril::SkillDefine::Init();
        Quoril::FileManager::InitBundle();
        Quoril::PartsManager::Init();
    }

    /// Builds the profile from what the preferences hold.
    static void LoadProfile() {
        const Quoril::SavesQB& saves = Quoril::ServerData::SavesData();
        Quoril::GameGlobal::islogin = !saves.BoughtJobs.empty();
        Quoril::PlayerDataManager::Init();
        Quoril::GameGlobal::HeroName = Engine::EnumName(saves.ActiveJob);
    }

    /// Makes the job a bought and active one, at the start of the level.
    static Quoril::HeroInfo& PlayAs(Quoril::JobType job, int level = 1) {
        using Profile = Quoril::PlayerDataManager;
        Quoril::ServerData::SavesData().BoughtJobs[job] = true;
        Quoril::GameGlobal::islogin = true;
        Quoril::GameGlobal::HeroName = Engine::EnumName(job);
        Profile::SetActiveJobT(job);
        Profile::RegistHeroInfo(job, level, Quoril::FileManager::FindChExpFromId(level)->AcumExp);
        Profile::UnlockSkill();
        return Profile::ActiveHero();
    }
};
