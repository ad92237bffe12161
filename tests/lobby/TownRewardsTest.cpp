/*
 * Plays the daily reward and the wheel of fortune, with their countdowns, payments and saves. The
 * reward tests write a streak and a claim time straight into the save and read the day cells and
 * the button of the open window. The wheel tests fix the winning sector in advance and then follow
 * one spin to its end, through a change of scene, or through the closing or killing of the
 * process. Each time they compare the gold or the save, so that a prize is paid once and not lost.
 */
#include "core/util/DateText.h"
#include "engine/base/Time.h"
#include "lobby/MetaGameTest.h"
#include "lobby/rewards/Roulette.h"

#include <fstream>
#include <thread>

using namespace Quoril;
using namespace std::chrono_literals;

namespace {

class TownRewards : public MetaGameTest {
protected:
    /// Opens a window over a scene that has none of its own, with these changes to its template.
    void Open(const std::string& window, const std::string& fields = "") {
        // Each call visits the scene afresh, so a test can open window after window under the same
        // node name.
        Visit(Keys::ForgeScene);
        // `fields` lands between the braces of "components"; left empty, it changes nothing in the
        // template.
        Spawn(fmt::format(R"({{ "name": "Reward", "template": "UIs/{}", "components": {{ {} }} }})", window, fields))
            .Call("OpenWindow");
        m_Player->Wait(0.6f);
    }

    /// The wheel can only stop at this sector.
    void OpenWheel(int sector) {
        // For sector 4 the list becomes [4], which leaves the draw a single choice.
        Open("Roulette", fmt::format(R"("Roulette": {{ "_rewardsWeights": [{}] }})", sector));
    }

    // Sets the save as if the last claim had been made `ago`, then waits a little over a second
    // for the open window to take it up.
    void LastClaim(int streak, std::chrono::seconds ago) {
        Saves().RewardStreak = streak;
        Saves().RewardLastClaimTime = DateText(Engine::Time::Calendar() - ago);
        m_Player->Wait(1.1f);
    }

    /// A letter for each day: claimed, today or waiting.
    static std::string Days() {
        std::string days;
        for (int day = 1; day <= 8; ++day) {
            const Node& cell = NodeAt(fmt::format("Day{}", day));
            // Claimed is judged by whether its node is active, Today by whether the cell has such
            // a child at all. Claimed comes first, so a cell with both counts as claimed. After
            // one claim the result is "cT------".
            days += cell.FindChild("Claimed")->IsActive() ? 'c' : cell.FindChild("Today") ? 'T' : '-';
        }
        return days;
    }

    // Reads what is on the disk, past the game's own loading. A file that is not there gives an
    // empty text.
    std::string SavedText() const {
        std::ifstream file(m_Options.dataDirectory / "preferences.json");
        return {std::istreambuf_iterator<char>(file), {}};
    }

    static constexpr int JackpotSector = 4, Jackpot = 1500;
};

TEST_F(TownRewards, AClaimPaysOnceAndStartsTheCountdown) {
    Start();
    Open("DailyReward");
    const int gold = Profile::m_Gold;
    m_Player->Expect("Claim your reward");
    Tap({"Claim"});
    // The last digit is left open, since the seconds run on: 23:59:50 to 23:59:59 all match.
    m_Player->Expect("Come back in 23:59:5");
    EXPECT_EQ(Profile::m_Gold, gold + 200);
    EXPECT_EQ(ServerData::LoadSavedData().RewardStreak, 1);
    EXPECT_EQ(Days(), "cT------");
    EXPECT_FALSE(m_Player->CanTap("Claim"));

    // A day and an hour is late enough for the next claim and too early for the streak to lapse,
    // so the second day's crystals are paid.
    LastClaim(1, 25h);
    Tap({"Claim"});
    EXPECT_EQ(Held("CrystalBlue"), 25);
}

TEST_F(TownRewards, TheStreakWaitsADayLapsesAfterTwoAndWraps) {
    Start();
    Open("DailyReward");
    struct Case {
        int streak;
        std::chrono::seconds ago;
        bool due;
        std::string_view days;
    };
    // The five seconds of slack outlast the 1.1 seconds that LastClaim waits, so 24h - 5s is still
    // too early and 48h - 5s still keeps the streak. A second past 48 hours starts again at the
    // first day. So do a full round of 8 and a streak of -1.
    for (const Case& c :
         {Case{3, 24h - 5s, false, "cccT----"}, Case{3, 24h, true, "cccT----"}, Case{3, 48h - 5s, true, "cccT----"},
          Case{3, 48h + 1s, true, "T-------"}, Case{8, 1h, false, "T-------"}, Case{-1, 30h, true, "T-------"},
          Case{7, 30h, true, "cccccccT"}}) {
        LastClaim(c.streak, c.ago);
        EXPECT_EQ(m_Player->CanTap("Claim"), c.due) << c.streak << " after " << c.ago.count();
        EXPECT_EQ(Days(), c.days) << c.streak << " after " << c.ago.count();
    }
    // The last case left seven days claimed and the eighth due, so this claim fills the round and
    // the page starts over.
    Tap({"Claim"});
    EXPECT_EQ(Days(), "T-------");
}

// A clock that was ahead and then set right, or a damaged time, waits one day from now and no longer.
TEST_F(TownRewards, AClaimTimeAheadOrUnreadableCountsAsAClaimMadeNow) {
    Start();
    Open("DailyReward");
    const auto ahead = [](std::chrono::hours hours) { return DateText(Engine::Time::Calendar() + hours); };
    for (const std::string& stored : {ahead(72h), ahead(25h), std::string("last Tuesday"), std::string("13/1/2026")}) {
        Saves().RewardStreak = 3;
        Saves().RewardLastClaimTime = stored;
        m_Player->Wait(1.1f);
        m_Player->Expect("Come back in 23:59:5");
        EXPECT_FALSE(m_Player->CanTap("Claim")) << stored;
        // The saved claim time is replaced by the present one while the streak of 3 stays, so the
        // player waits a day but loses no progress.
        const SavesQB saved = ServerData::LoadSavedData();
        EXPECT_EQ(saved.RewardStreak, 3) << stored;
        const auto claim = ParseDate(saved.RewardLastClaimTime.value_or(""));
        ASSERT_TRUE(claim) << stored;
        EXPECT_LE(Engine::Time::Calendar() - *claim, 3s) << stored;
    }
    // Shows that the replaced time does not hold the window back: with an ordinary time a day ago
    // the claim is open again.
    LastClaim(3, 24h);
    EXPECT_TRUE(m_Player->CanTap("Claim"));
}

TEST_F(TownRewards, AClaimOnTheClocksLastYearsHoldsForADay) {
    // A signed 64-bit count of nanoseconds since 1970 ends in April 2262, a little over three
    // months after this date.
    m_Options.calendar = [] { return std::chrono::sys_days(std::chrono::year(2262) / 1 / 1); };
    Start();
    Open("DailyReward");
    Tap({"Claim"});
    m_Player->Wait(1.1f);
    m_Player->Expect("Come back in 23:59:5");
    EXPECT_FALSE(m_Player->CanTap("Claim"));
    // Midnight is written as 12:00 in the twelve-hour form; the seconds are left open.
    EXPECT_THAT(ServerData::LoadSavedData().RewardLastClaimTime.value_or(""), testing::StartsWith("1/1/2262 12:00:"));
    LastClaim(1, 25h);
    EXPECT_TRUE(m_Player->CanTap("Claim"));
}

TEST_F(TownRewards, TheWheelPaysTheSectorUnderItsPointer) {
    Start();
    // Enough for one spin on every sector.
    Saves().SpinsCount = 100;
    for (int sector = 0; sector < Roulette::SectorCount; ++sector) {
        OpenWheel(sector);
        const SavesQB before = Saves();
        // The second tap falls while the wheel turns and must not cost another spin.
        Tap({"Spin", "Spin"});
        EXPECT_EQ(Saves().SpinsCount, before.SpinsCount - 1) << "a turning wheel takes no second spin";
        const SavesQB turning = Saves();
        m_Player->Wait(7.1f);
        // Sectors count from 0, their nodes from 1. The winner's up direction matches the world's
        // when it stands at the top, under the pointer.
        const Node& winner = NodeAt(fmt::format("Sector{}", sector + 1));
        EXPECT_THAT(winner.Up(), IsNear(Vec3(0, 1, 0), 0.01f)) << sector;
        EXPECT_EQ(TextAt("Reward/Notice/Text"), "x " + TextAt(winner.Name() + "/Count").substr(1));
        // The save on disk has to differ from the one kept while the wheel was turning, so the
        // prize is written without waiting for the game to close.
        EXPECT_NE(ServerData::LoadSavedData(), turning) << sector;
    }
}

TEST_F(TownRewards, WithoutSpinsTheWheelStandsStill) {
    Start();
    Saves().SpinsCount = 0;
    OpenWheel(0);
    Tap({"NoSpins/Frame/Close", "Spin"});
    // CanSpinNow tells that the wheel is at rest, not that a spin is left: it is true here with a
    // count of 0.
    EXPECT_TRUE(Node::FindFirst<Roulette>()->CanSpinNow());
    EXPECT_EQ(Saves().SpinsCount, 0);

    m_Player->Wait(0.5f);
    // Stands in for an advertisement watched to its end, which grants one spin.
    NodeAt("Reward").Call("OnRewardWatched");
    EXPECT_EQ(TextAt("Attempts"), "(1)");
    Tap({"Spin"});
    EXPECT_FALSE(Node::FindFirst<Roulette>()->CanSpinNow());
}

TEST_F(TownRewards, LeavingWhileTheWheelTurnsPaysOnce) {
    Start();
    Profile::SetGold(0);
    OpenWheel(JackpotSector);
    Tap({"Spin"});
    // Nothing is paid while the wheel turns; leaving the scene settles the prize at once.
    EXPECT_EQ(Profile::m_Gold, 0);
    Visit(Keys::Trader);
    EXPECT_EQ(Profile::m_Gold, Jackpot);
    OpenWheel(JackpotSector);
    // Longer than a whole turn, so a second payment would have come by now.
    m_Player->Wait(8);
    EXPECT_EQ(Profile::m_Gold, Jackpot);
}

TEST_F(TownRewards, ClosingOrKillingTheGameWhileTheWheelTurnsPaysOnce) {
    InEarlierProcess([this] {
        Start();
        Profile::SetGold(0);
        OpenWheel(JackpotSector);
        // The lambda ends with the wheel still turning, and InEarlierProcess then closes the game
        // properly.
        Tap({"Spin"});
    });
    InEarlierProcess([this] {
        Start();
        EXPECT_EQ(Profile::m_Gold, Jackpot);
        OpenWheel(JackpotSector);
        Tap({"Spin"});
        // Waits until the debt is on the disk, since a kill before that would leave nothing to pay
        // from. The loop takes no game steps, so the writing has to go on beside it.
        while (SavedText().find("OwedWheelSector") == std::string::npos)
            std::this_thread::sleep_for(10ms);
        // Ends the process at once, without closing the game. The exit code carries any failed
        // expectation to the caller.
        std::_Exit(HasFailure());
    });
    Start();
    OpenWheel(JackpotSector);
    // Opened twice, to show that the debt is gone after its payment: 1500 from the closed game and
    // 1500 from the killed one make 3000.
    OpenWheel(JackpotSector);
    EXPECT_EQ(Profile::m_Gold, 2 * Jackpot);
    EXPECT_EQ(Saves().SpinsCount, 1);
}

} // namespace
