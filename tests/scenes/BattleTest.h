/// The fixture for tests that boot the whole game and play a battle in it.
#pragma once

#include "actors/characters/BaseHero.h"
#include "actors/characters/BaseMonster.h"
#include "actors/messages/SendObjMsgHelper.h"
#include "actors/pools/ObjectManager.h"
#include "actors/rules/PlayerHelper.h"
#include "core/Keys.h"
#include "core/profile/PlayerDataManager.h"
#include "core/profile/ServerData.h"
#include "engine/scene/Scenes.h"
#include "playtest/Staging.h"
#include "scenes/BattleManager.h"
#include "scenes/GameScene.h"
#include "scenes/GameSceneManager.h"
#include "scenes/StageManager.h"
#include "scenes/triggers/BaseTrigger.h"
#include "support/EngineTest.h"

namespace Quoril {

class BattleTest : public EngineTest {
protected:
    static constexpr int Goblin = 7, Knight = 6, Troll = 12;

    /// The player's game is the engine here, and a test starts it once its content is written.
    void SetUp() override {}

    Playtest::Player& Play() {
        if (!m_Player)
            m_Player.emplace(m_Options);
        return *m_Player;
    }

    /// Replaces the zones of a stage with open ground that holds the given children; further zones are empty.
    void WriteZones(std::vector<std::string> zones, std::string_view stage = "1_0") const {
        constexpr std::size_t MostZones = 6;
        WriteContent("Maps/Open.json", R"({ "children": [{ "name": "MapRoot" }] })");
        zones.resize(MostZones);
        for (std::size_t i = 0; i < zones.size(); ++i)
            WriteContent(fmt::format("Zones/PF_Zone_{}_{}.json", stage, i),
                         R"({ "template": "Triggers/Zone", "with": { "map": "Maps/Open" }, "children": [)" + zones[i] +
                             "] }");
    }

    /// A wave far from the hero, with the Enter trigger that makes it count toward the stage's rewards.
    static std::string Wave(std::string_view name, int monster, int count, std::string_view grade = "NORMAL") {
        return fmt::format(R"({{ "name": "{0}", "template": "Triggers/Wave", "position": [0, 0, 200],
                                 "with": {{ "monster": {1}, "count": {2}, "grade": "{3}" }} }},
                              {{ "name": "{0}Cue", "template": "Triggers/Enter", "position": [0, 0, -200], "with": {{ "fires": ["#{0}"] }} }})",
                           name, monster, count, grade);
    }

    void Start(int stageId = 0, std::optional<int> level = {}) {
        Playtest::StartBattle(Play(), JobType::WARRIOR, stageId, level);
        Play().Step();
    }

    static void Fire(std::string_view name) {
        for (BaseTrigger* trigger : Node::FindAll<BaseTrigger>())
            if (trigger->GetNode().Name() == name)
                return trigger->OnAction();
        ADD_FAILURE() << "there is no trigger " << name;
    }

    static BaseHero& Hero() { return *ObjectManager::m_MyHeroScript; }
    static GameScene& Scene() { return *PlayerHelper::GetGameScene(); }
    static bool IsAtResult() { return GameSceneManager::GetCurProcess() == GameSceneManager::Process::RESULT; }

    static std::vector<BaseMonster*> Living() {
        std::vector<BaseMonster*> living;
        for (BaseMonster* monster : ObjectManager::m_Monsters)
            if (!monster->IsKilled())
                living.push_back(monster);
        return living;
    }

    static void KillAll() {
        for (BaseMonster* monster : Living())
            monster->ForceDead();
    }

    static void KillHero() {
        Hero().SetStatusBase(BaseStatT::HP, 0);
        Hero().ChangeState(BaseHero::eState::Die);
    }

    /// Ends the game, and reads the save from the disk as the next start would.
    SavesQB SaveOnDisk() {
        m_Player.reset();
        Restart();
        return ServerData::LoadSavedData();
    }

    std::optional<Playtest::Player> m_Player;
};

} // namespace Quoril
