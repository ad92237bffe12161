#include "playtest/Bench.h"

#include "actors/characters/BaseHero.h"
#include "actors/characters/BaseMonster.h"
#include "actors/pools/ObjectManager.h"
#include "engine/base/Failure.h"
#include "engine/base/Random.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/FrameClock.h"
#include "playtest/Staging.h"
#include "playtest/allocations/Allocations.h"
#include "playtest/bot/Bot.h"
#include "playtest/bot/Pathfinder.h"

#include <sys/resource.h>
#include <unistd.h>

#include <ctime>
#include <fstream>
#include <sstream>

namespace Playtest {

using namespace Quoril;

namespace {

constexpr int Stage = 1;
constexpr int Level = 10;
/// A frame that takes longer shows as a hitch, even at 30 frames a second.
constexpr double LateFrameMs = 25;
/// Two strikers for each shooter and charger.
constexpr std::array MonsterMix{1, 7, 2, 0};
constexpr float SpawnRadius = 6;

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration duration) { return std::chrono::duration<double, std::milli>(duration).count(); }

double MillisecondsSince(Clock::time_point start) { return Milliseconds(Clock::now() - start); }

class Samples {
public:
    void Add(double value) { m_Values.push_back(value); }

    double Percentile(std::size_t percent) {
        std::ranges::sort(m_Values);
        return Rounded(m_Values[(m_Values.size() - 1) * percent / 100]);
    }

    double Max() const { return Rounded(std::ranges::max(m_Values)); }
    long long CountAbove(double limit) const {
        return std::ranges::count_if(m_Values, [limit](double value) { return value > limit; });
    }

private:
    static double Rounded(double value) { return std::round(value * 1000) / 1000; }

    std::vector<double> m_Values;
};

/// How long the program has run, as the system counts it: to a hundredth of a second.
double MillisecondsSinceLaunch() {
    std::ifstream file("/proc/self/stat");
    const std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The start is the twentieth field after the program's name, which is in brackets and may hold spaces.
    std::istringstream fields(stat.substr(stat.rfind(')') + 1));
    std::string field;
    for (int index = 0; index < 20; ++index)
        fields >> field;
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double started = std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
    return (static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9 - started) * 1000;
}

/// The processor time that the whole process, all its threads, has taken so far.
double ProcessorMilliseconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto milliseconds = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) * 1000 + static_cast<double>(time.tv_usec) / 1000;
    };
    return milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime);
}

/// Keeps the hero on his feet and able to cast, and replaces the monsters that fall.
void Sustain(int monsters, Engine::RandomStream& random) {
    BaseHero& hero = *ObjectManager::m_MyHeroScript;
    for (const auto& [stat, maximum] : {std::pair(BaseStatT::HP, BaseStatT::MHP), {BaseStatT::MP, BaseStatT::MMP}})
        hero.SetStatusBase(stat, hero.GetStatusBase(maximum));
    const Vec3 centre = hero.GetNode().Position();
    while (std::ssize(ObjectManager::m_Monsters) < monsters) {
        const Vec2 offset = random.InsideUnitCircle() * SpawnRadius;
        const Vec3 place = centre + Vec3(offset.x, 0, offset.y);
        if (!Pathfinder::IsInSight(centre, place))
            continue;
        BaseMonster* monster =
            ObjectManager::IssueMon(MonsterMix[random.Bits() % MonsterMix.size()], ObjectManager::NextMonName(), false);
        if (!monster)
            throw Engine::Failure("the benchmark's monsters cannot be made");
        monster->SetKillRewards(1, 0);
        monster->Spawn(MonGrade::NORMAL, Level, place, centre - place);
    }
}

} // namespace

void RunBench(Player& player, const BenchOptions& options, Report& report) {
    Engine::Window* window = options.noDraw ? nullptr : &player.Window();
    Engine::FrameStats stats;
    // While it measures, the fight is paced as the game paces it: each picture is finished, then shown a period after
    // its frame began. The frame's work ends when its picture is finished; the wait to show it is pacing.
    Engine::FrameClock clock;
    bool paced = false;
    double drawTime = 0, showTime = 0;
    Clock::time_point shownAt;
    std::function<void()> draw;
    if (window) {
        draw = [&] {
            const Clock::time_point start = Clock::now();
            stats = window->Draw();
            window->Finish();
            const Clock::time_point drawn = Clock::now();
            window->Present(paced ? std::optional(clock.ShowTime()) : std::nullopt);
            shownAt = Clock::now();
            drawTime = Milliseconds(drawn - start);
            showTime = Milliseconds(shownAt - drawn);
        };
    }

    if (window) {
        // As the game does: the first picture, then every frame drawn while it starts.
        player.Step(draw);
        report.Set("first_picture_ms", std::llround(MillisecondsSinceLaunch()));
    }
    Boot(player, draw);
    const Clock::time_point loadStart = Clock::now();
    if (options.town)
        StartTown(player, JobType::WARRIOR, Level);
    else
        StartBattle(player, JobType::WARRIOR, Stage, Level);
    player.Step(draw);
    const double loadTime = MillisecondsSince(loadStart);
    std::optional<Bot> bot;
    if (!options.town) {
        for (const int id : MonsterMix)
            ObjectManager::LoadMonSource(id, options.monsters);
        bot.emplace(player);
    }

    Engine::RandomStream random(1);
    Samples simulation, frames, pacing, allocations, drawCalls;
    double processorAtStart = 0;
    paced = window != nullptr;
    std::optional<Clock::time_point> lastShown;
    for (int frame = -options.frames / 10; frame < options.frames; ++frame) {
        if (frame == 0)
            processorAtStart = ProcessorMilliseconds();
        if (paced)
            clock.WaitForFrame(Engine::Application::FrameRate());
        if (bot) {
            if (Bot::CurrentOutcome() != Bot::Outcome::Fighting)
                throw Engine::Failure("the fight ended before the measuring did");
            Sustain(options.monsters, random);
            bot->Act();
        }
        const Clock::time_point start = Clock::now();
        const std::size_t allocated = AllocationsOf([&] { player.Step(draw); });
        const double frameTime = MillisecondsSince(start) - showTime;
        if (frame < 0) {
            lastShown = shownAt;
            continue;
        }
        simulation.Add(frameTime - drawTime);
        frames.Add(frameTime);
        if (paced)
            pacing.Add(Milliseconds(shownAt - *std::exchange(lastShown, shownAt)));
        allocations.Add(static_cast<double>(allocated));
        drawCalls.Add(stats.drawCalls);
    }

    const double processorPerFrame = (ProcessorMilliseconds() - processorAtStart) / options.frames;
    report.Set("sim_ms_p50", simulation.Percentile(50));
    report.Set("sim_ms_p99", simulation.Percentile(99));
    report.Set("frame_ms_p50", frames.Percentile(50));
    report.Set("frame_ms_p99", frames.Percentile(99));
    report.Set("frame_ms_max", frames.Max());
    report.Set("frames_over_25ms", frames.CountAbove(LateFrameMs));
    if (paced) {
        report.Set("pacing_ms_p50", pacing.Percentile(50));
        report.Set("pacing_ms_p99", pacing.Percentile(99));
        report.Set("pacing_ms_max", pacing.Max());
    }
    report.Set("frame_cpu_ms", std::round(processorPerFrame * 10) / 10);
    report.Set("allocations_p50", std::llround(allocations.Percentile(50)));
    report.Set("draw_calls", std::llround(drawCalls.Percentile(99)));
    report.Set("stage_load_ms", std::llround(loadTime));
}

} // namespace Playtest
