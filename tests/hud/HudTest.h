/// The fixture for tests of the battle screen: a real battle on open ground, with waves that a test fires by name.
#pragma once

#include "data/FileManager.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "hud/UIManager.h"
#include "scenes/BattleTest.h"

namespace Quoril {

class HudTest : public BattleTest {
protected:
    static constexpr int StoneBoss = 3;

    void SetUp() override {
        WriteZones({Wave("Pack", Goblin, 12) + "," + Wave("Boss", Troll, 1, "BOSS") + "," +
                    Wave("Stone", StoneBoss, 1, "BOSS")});
    }

    /// The monsters of a wave, which stand still.
    static std::vector<BaseMonster*> Call(std::string_view wave) {
        Fire(wave);
        PlayerHelper::SetAwakeMonsters(false);
        return Living();
    }

    /// The node at a path that starts from the first node of its name below "UI Root", shown or not.
    static Node& At(std::string_view path) {
        const std::size_t slash = path.find('/');
        Ref<Node> node = Node::Find("UI Root")->FindBelow(path.substr(0, slash));
        if (slash != path.npos)
            node = node->FindChild(path.substr(slash + 1));
        return *node;
    }

    static std::string TextAt(std::string_view path) { return At(path).Get<Engine::Text>()->GetText(); }
    static float FillAt(std::string_view path) { return At(path).Get<Engine::Image>()->Fill(); }
    static bool Sees(std::string_view text) { return Playtest::Player::Sees(text); }
    static float Mana() { return Hero().GetStatusBase(BaseStatT::MP); }

    static void SetHpShare(BaseCharacter& character, float share) {
        character.SetStatusBase(BaseStatT::HP, character.GetStatusBase(BaseStatT::MHP) * share);
    }

    static void ReachLevel(int level) {
        for (int next = BattleManager::GetHeroLvInBattle() + 1; next <= level; ++next)
            BattleManager::CheckLevelUp(FileManager::FindChExpFromId(next)->AcumExp);
    }
};

} // namespace Quoril
