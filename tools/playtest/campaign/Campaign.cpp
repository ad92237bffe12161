/*
 * Has the bot clear the stages in order until the wanted number is reached, with errands in town
 * between battles. Play chooses the stage from the cleared count and the run of defeats; Fight
 * enters it, lets the bot play, returns to town and prints a row. Progress is read from the
 * profile each time and not counted here, so the loop moves on only once the game itself has
 * recorded a win.
 */
#include "playtest/campaign/Campaign.h"

#include "actors/characters/BaseHero.h"
#include "actors/pools/ObjectManager.h"
#include "actors/rules/PlayerHelper.h"
#include "core/profile/PlayerDataManager.h"
#include "engine/base/Failure.h"
#include "engine/storage/Preferences.h"
#include "playtest/Staging.h"
#include "playtest/bot/Bot.h"
#include "playtest/campaign/Errands.h"
#include "scenes/BattleManager.h"
#include "scenes/StageManager.h"

#include <csignal>
#include <cstdlib>
#include <iostream>

namespace Playtest {

using namespace Quoril;
using Engine::Failure;

namespace {

/// A battle that lasts longer is stuck.
constexpr float LongestBattle = 600;
// Added to the number of stages wanted: a run for 10 stages may start 50 battles, won ones
// included.
constexpr int SpareAttempts = 40;
constexpr int StagesBetweenForgings = 3;
/// After so many defeats in a row the stage before is played again, for its experience and gold.
constexpr int DefeatsBeforeReplay = 2;

class Campaign {
public:
    Campaign(Player& player, JobType job, std::optional<float> killAfterFall)
        : m_Player(player), m_Job(job), m_KillAfterFall(killAfterFall) {}

    // The number is a total, not an addition: with 3 stages cleared in the save, asking for 5
    // plays until 5 are cleared.
    void Play(std::optional<int> stages) {
        Errands::EnterTown(m_Player, m_Job);
        const int all = static_cast<int>(PlayerDataManager::GetStageClearInfoList(m_Job).size());
        const int wanted = std::min(stages.value_or(all), all);
        std::cout << fmt::format("The saved game has {} stages cleared, at level {}.\n", Cleared(), Hero().m_Lv);
        std::cout << "| Stage | Level | Weapon | Seconds | Hit points left | Rank |\n|---|---|---|---|---|---|\n";
        for (int defeats = 0; Cleared() < wanted;) {
            if (m_Attempts >= wanted + SpareAttempts)
                throw Failure(fmt::format("stage {} is too hard", Cleared()));
            // Stage ids start at 0, so the cleared count is also the id of the next stage. With 4
            // cleared and two defeats at id 4, the next battle is id 3; whatever its result,
            // defeats returns to 0 and id 4 gets two more tries.
            const bool replay = defeats >= DefeatsBeforeReplay && Cleared() > 0;
            const bool won = Fight(Cleared() - replay);
            defeats = won || replay ? 0 : defeats + 1;
            // The forge is visited after a defeat, and after a win that leaves the count at a
            // multiple of 3.
            if (!won || Cleared() % StagesBetweenForgings == 0)
                Errands::ImproveWeapon(m_Player);
        }
    }

    void Summarise(Report& report) const {
        // Without a built profile there is no hero to read, so 0 stands in.
        report.Set("stages_cleared", PlayerDataManager::m_bInit ? Cleared() : 0);
        report.Set("attempts", m_Attempts);
        report.Set("level", PlayerDataManager::m_bInit ? Hero().m_Lv : 0);
    }

private:
    // The profile keeps the id of the last stage cleared: id 2 means 3 stages.
    int Cleared() const { return PlayerDataManager::GetClearStageID(m_Job) + 1; }
    const HeroInfo& Hero() const { return *PlayerDataManager::GetHeroInfo(m_Job); }

    bool Fight(int stageId) {
        ++m_Attempts;
        const int level = Hero().m_Lv;
        Errands::EnterStage(m_Player, stageId);
        const double start = m_Player.Seconds();
        Bot bot(m_Player);
        // The first spell stops at the boss's fall, so that the win can be saved before the
        // victory plays out.
        Bot::Outcome outcome = bot.Fight(LongestBattle, Bot::Landmark::Fall);
        // Fighting is also the outcome when the time runs out, so the fall is checked again.
        if (outcome == Bot::Outcome::Fighting && PlayerHelper::IsStageClear()) {
            // The win is to be on the disk from here on, which the drills check by killing the game after this line.
            const bool saved = Engine::Preferences::Flush();
            std::cout << fmt::format("The boss of stage {} has fallen{}.", stageId + 1, saved ? "" : ", unsaved")
                      << std::endl;
            if (m_KillAfterFall)
                DieAfter(bot, *m_KillAfterFall);
            // Both spells share one limit: a boss that falls after 400 seconds leaves 200 for the
            // rest.
            outcome = bot.Fight(static_cast<float>(LongestBattle - (m_Player.Seconds() - start)));
        }
        if (outcome == Bot::Outcome::Left)
            throw Failure(fmt::format("stage {} did not begin", stageId));
        // A missing hero counts as Left, so past that check the pointer is set.
        const BaseHero& hero = *ObjectManager::m_MyHeroScript;
        if (outcome == Bot::Outcome::Fighting)
            throw Failure(fmt::format("stuck in zone {} of stage {} at {:.1f}, {:.1f}", StageManager::GetCurZoneIdx(),
                                      stageId, hero.Position().x, hero.Position().z));
        const bool won = outcome == Bot::Outcome::Won;
        const double seconds = m_Player.Seconds() - start;
        // Taken before the return to town, since the hero belongs to the battle.
        const float health = hero.GetStatusBase(BaseStatT::HP) / hero.GetStatusBase(BaseStatT::MHP);
        Errands::ReturnToTown(m_Player);
        // A row tells what the disk holds, so that a run cut short shows what it had kept.
        const bool saved = Engine::Preferences::Flush();
        // The level is the one the battle began with, while the weapon's bonus is read afterwards.
        std::cout << fmt::format("| {} | {} | +{:.0f} | {:.0f} | {:.0f}% | {}{} |", stageId + 1, level,
                                 Hero().m_WeaponAdditionalDamage, seconds, health * 100,
                                 won ? Engine::EnumName(BattleManager::GetRank()) : "lost", saved ? "" : " unsaved")
                  << std::endl;
        return won;
    }

    /// Plays on, through the victory and the result, and is killed without a chance to save.
    [[noreturn]] void DieAfter(Bot& bot, float seconds) {
        const double end = m_Player.Seconds() + seconds;
        bot.Fight(seconds);
        // The fight may end early, so the remaining time is stepped through to kill at the set
        // moment.
        while (m_Player.Seconds() < end)
            m_Player.Step();
        // SIGKILL cannot be caught and runs no destructors or exit handlers, so nothing gets
        // written on the way out.
        std::raise(SIGKILL);
        std::abort();
    }

    Player& m_Player;
    JobType m_Job;
    std::optional<float> m_KillAfterFall;
    int m_Attempts = 0;
};

} // namespace

void RunCampaign(Player& player, const CampaignOptions& options, Report& report) {
    Campaign campaign(player, ParseJob(options.job), options.killAfterFall);
    Attempt([&] { campaign.Play(options.stages); });
    campaign.Summarise(report);
}

} // namespace Playtest
