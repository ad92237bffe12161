/// A battle in an empty scene. Its templates and numbers are its own, so that no change of balance moves a test.
#pragma once

#include "actors/characters/BaseHero.h"
#include "actors/characters/BaseMonster.h"
#include "actors/messages/SendObjMsgHelper.h"
#include "game_support/GameTest.h"

class ArenaTest : public GameTest {
protected:
    /// At this level a hero has 1000 HP, 200 MP, 100 ATT and 40 DEF, and a normal monster 200 HP, 10 ATT and 5 DEF.
    static constexpr int Level = 900;
    /// Two kinds on one model: a melee one with move speed 6, and a ranged one.
    static constexpr int Brute = 9001, Slinger = 9002;
    /// The one passive entry of the Warrior's tree raises ATTR by 10 a level; its active entry is Shock Wave.
    static constexpr int PassiveEntry = 1, ActiveEntry = 2;

    ArenaTest();
    void SetUp() override;

    /// Issues a hero with an awake controller. The first is the player's; any other is a friend.
    static Quoril::BaseHero& AddHero(Quoril::JobType job = Quoril::JobType::WARRIOR, Quoril::Vec3 pos = {});
    /// A monster that has just begun to appear.
    static Quoril::BaseMonster& SpawnMonster(Quoril::Vec3 pos = {0, 0, 3},
                                             Quoril::MonGrade grade = Quoril::MonGrade::NORMAL, int id = Brute);
    /// One that already stands idle.
    static Quoril::BaseMonster& AddMonster(Quoril::Vec3 pos = {0, 0, 3},
                                           Quoril::MonGrade grade = Quoril::MonGrade::NORMAL, int id = Brute);

    /// Sends a ready outcome; the place is the target's own.
    static void Strike(Quoril::BaseCharacter& target, Quoril::MsgFields::Attacked outcome);
    static float Hp(const Quoril::BaseCharacter& character) { return character.GetStatusBase(Quoril::BaseStatT::HP); }

    /// The values that number effects of this id have shown, oldest first.
    static std::vector<int> Numbers(int effId);
    /// The public effects of this id that are in play.
    static std::vector<Quoril::Node*> Playing(int effId);
    /// The seconds until the actor leaves its present state.
    float TimeInState(const Quoril::BaseActor& actor);
};
