/*
 * Plays the game by taps from a new save through battles, trading, forging, rewards and the hiring
 * of a second hero, then checks that the next process finds all of it. The first part runs in an
 * earlier process, where a bot earns the gold that the later steps spend, so their order matters.
 * That process hands over its save as text and its clock through two files in the data directory.
 * The test's own process then starts from that clock and compares its loaded save with the text.
 */
#include "core/GameGlobal.h"
#include "engine/base/Time.h"
#include "lobby/MetaGameTest.h"
#include "playtest/Script.h"
#include "playtest/bot/Bot.h"
#include "playtest/campaign/Errands.h"

#include <fstream>
#include <sstream>

using namespace Quoril;
namespace Errands = Playtest::Errands;

namespace {

class Journey : public MetaGameTest {
protected:
    /// Enough for a certain upgrade and the second hero.
    static constexpr int Savings = 3800;
    // Bounds the earning loop, so that battles which pay too little end in a failure and not in an
    // endless run.
    static constexpr int MostBattles = 30;

    void Play(const std::string& script) {
        std::istringstream lines(script);
        Playtest::PlayScript(*m_Player, lines, "journey");
    }

    // An ASSERT that fails in here leaves only this method, so the caller has to look for the
    // failure itself.
    void EarnSavings() {
        for (int battle = 0; Profile::m_Gold < Savings; ++battle) {
            ASSERT_LT(battle, MostBattles);
            Errands::EnterStage(*m_Player, 0);
            ASSERT_EQ(Playtest::Bot(*m_Player).Fight(300), Playtest::Bot::Outcome::Won);
            Errands::ReturnToTown(*m_Player);
        }
    }

    void TradeAndForge() {
        // A tap on the middle of the slider chooses about fifty.
        Play(R"(tap TraderTitle
                until 08_Trader
                tap Tip/Popup/Close
                tap Crystals/Card1/Buy
                tap Slider
                tap More
                tap Confirm
                tap Crystals/Card1/Buy
                tap Slider
                tap More
                tap Confirm
                tap ReceiptsTab
                tap Receipts/Card1/Buy
                tap Confirm
                tap SellTab
                tap Crystals/Cell1
                tap Counter/Sell)");
        // The script stops before the last Confirm, so that the gold can be read between choosing
        // the sale and making it.
        const int gold = Profile::m_Gold;
        Tap({"Confirm"});
        EXPECT_GT(Profile::m_Gold, gold);
        Play(R"(tap BackToTown
                until 03_LobbyScene
                tap ForgeTitle
                until 06_ForgeScene
                tap Tip/Popup/Close
                tap Crystals/Cell1
                tap Receipts/Cell1
                tap Upgrade
                expect Success!
                tap BackToTown
                until 03_LobbyScene)");
    }

    void CollectRewards() {
        Play(R"(tap CastleUI/Spin
                wait 0.6
                tap Side/Spin
                wait 3
                expect Your reward
                tap Roulette/Window/Frame/Close
                tap CastleUI/Gift
                wait 0.6
                tap Claim
                expect Come back in
                tap DailyReward/Window/Frame/Close)");
    }

    // Ends with the Warrior active and the Archer owned, which the next process reads from
    // HeroName and BoughtJobs.
    void HireAndSwapBack() {
        Play(R"(tap TavernTitle
                until 07_Guild
                tap Tip/Popup/Close
                tap AddLeft
                until 02_Rolechoice
                tap ARCHER_Btn
                tap Hire
                until 03_LobbyScene
                expect Archer
                tap TavernTitle
                until 07_Guild
                tap Places/Left
                wait 2
                tap Go
                until 03_LobbyScene
                expect Warrior)");
    }

    std::filesystem::path LastRecord() const { return m_Options.dataDirectory / "last-record.txt"; }
    /// The playtest's clock runs ahead of the real one, and the next process must not find it set back.
    std::filesystem::path LastTime() const { return m_Options.dataDirectory / "last-time.txt"; }
};

TEST_F(Journey, TapsAloneLeadFromANewSaveThroughEverythingAndTheNextProcessFindsIt) {
    // What this lambda changes in memory ends with its process; the save and the two files are
    // what the next one can see.
    InEarlierProcess([this] {
        m_Player.emplace(m_Options);
        Errands::EnterTown(*m_Player, JobType::WARRIOR);
        ASSERT_NO_FATAL_FAILURE(EarnSavings());
        TradeAndForge();
        CollectRewards();
        HireAndSwapBack();
        // Taken before the game closes, so a change to the save that closing made would show up as
        // a difference below.
        std::ofstream(LastRecord()) << Saves().ToJson();
        std::ofstream(LastTime()) << Engine::Time::Calendar().time_since_epoch().count();
    });
    // A failed earlier process leaves only InEarlierProcess; this check keeps the test from going
    // on with files that may not have been written.
    ASSERT_FALSE(HasFailure());

    Engine::Time::Date::rep lastTime = 0;
    std::ifstream(LastTime()) >> lastTime;
    // Has to be set before the player is made from m_Options. With the earlier process's time, the
    // reward claimed there is not due again, as the script below expects.
    m_Options.calendar = [lastTime] { return Engine::Time::Date(Engine::Time::Date::duration(lastTime)); };
    m_Player.emplace(m_Options);
    m_Player->WaitForScene(Keys::LobbyScene);
    std::ostringstream lastRecord;
    lastRecord << std::ifstream(LastRecord()).rdbuf();
    // Compared before the taps below can change the save.
    EXPECT_EQ(Saves().ToJson(), lastRecord.str());
    EXPECT_EQ(GameGlobal::HeroName, "WARRIOR");
    EXPECT_TRUE(Saves().BoughtJobs[JobType::ARCHER]);
    EXPECT_GT(Profile::ActiveHero().m_WeaponAdditionalDamage, 0);
    EXPECT_GT(Held("CrystalBlue"), 0);
    EXPECT_EQ(Saves().RewardStreak, 1);
    Play(R"(tap CastleUI/Gift
            wait 0.6
            expect Come back in
            tap DailyReward/Window/Frame/Close
            tap CastleUI/Battle
            until 04_PushMap
            tap Chapter_1
            tap Stage2
            expect Greenwood 2)");
}

} // namespace
