/*
 * Compares small helpers with fixed answers: number, date and duration texts, singletons, skill
 * and effect lookup, and layer names. The skill lookup works on tables that Init has to build
 * first. The layer check runs on the EngineTest fixture and asks the engine for each named layer
 * of the code's enum.
 */
#include "core/Layer.h"
#include "core/Singleton.h"
#include "core/defines/EffDefine.h"
#include "core/util/DateText.h"
#include "core/util/Numbers.h"
#include "core/util/StringUtils.h"
#include "engine/scene/Layers.h"
#include "game_support/GameTest.h"

namespace Quoril {
namespace {

using namespace std::chrono;

TEST(Numbers, ThousandsAreGrouped) {
    // The sign does not count as a digit: -100 has three digits and must not become "-,100".
    for (auto [number, text] : {std::pair{999, "999"}, {1000, "1,000"}, {-100, "-100"}, {-1234567, "-1,234,567"}})
        EXPECT_EQ(Grouped(number), text);
}

TEST(Dates, AreWrittenAndReadOnTheTwelveHourClock) {
    const sys_days day = 2026y / 12 / 8;
    const std::pair<seconds, const char*> cases[]{
        {5s, "12/8/2026 12:00:05 AM"}, {12h, "12/8/2026 12:00:00 PM"}, {15h + 10min + 37s, "12/8/2026 3:10:37 PM"}};
    for (const auto& [time, text] : cases) {
        // The text holds whole seconds, so the added 900ms are cut off and not rounded up; parsing
        // therefore gives day + time back exactly.
        EXPECT_EQ(DateText(day + time + 900ms), text);
        EXPECT_EQ(ParseDate(text), day + time);
    }
    // Refused are empty text, a day that February lacks, hour 13 beside PM, a missing AM or PM,
    // and dates beyond the clock's range. A 64-bit clock of nanoseconds ends at 11:47:16 PM on
    // 4/11/2262, so the last case is one second too late.
    for (const char* text : {"", "2/30/2026 1:00:00 AM", "1/1/2026 13:00:00 PM", "1/1/2026 1:00:00",
                             "1/1/9999 1:00:00 AM", "4/11/2262 11:47:17 PM"})
        EXPECT_EQ(ParseDate(text), std::nullopt) << text;
    // Every date that the clock can hold comes back.
    for (const system_clock::time_point date :
         {system_clock::time_point(sys_days(2255y / 1 / 1) + 1h), system_clock::time_point::max()})
        EXPECT_EQ(ParseDate(DateText(date)), floor<seconds>(date)) << DateText(date);
}

TEST(Durations, ShowTheirTwoLargestUnits) {
    // 3601 is 1 hour, 0 minutes and 1 second: the zero minutes are left out and the second is too
    // small a unit to show.
    for (auto [second, text] : {std::pair{0, ""}, {59, "59秒"}, {65, "1分05秒"}, {3601, "1时"}, {90000, "1天01时"}})
        EXPECT_EQ(StringUtils::GetTimeString(second), text);
}

TEST(Singletons, TheHookRunsOnceAndASecondInstanceIsReported) {
    struct Counter : Singleton<Counter> {
        // The hook calls Instance() itself, so the instance must already be reachable while the
        // hook runs, without starting the hook again.
        void OnCreate() override { ++Instance().created; }
        int created = 0;
    };
    const Engine::Log::Capture log;
    Counter::Instance();
    const Counter second;
    EXPECT_EQ(Counter::Instance().created, 1);
    EXPECT_THAT(log.Lines(Engine::Log::Level::Error),
                testing::ElementsAre("Counter is Singleton type, Can't malloc another!"));
}

TEST(Skills, AreFoundByIdAndLevelOnceTheTablesAreBuilt) {
    using namespace SkillDefine;
    Init();
    const auto* wave = FindActiveSkillInfo<ShockWaveInfo>(SkillID::Shock_Wave, 5);
    ASSERT_TRUE(wave);
    EXPECT_EQ(std::tuple(wave->lv, wave->mpCost, wave->coolTime, wave->damageRate, wave->damageAddRate),
              std::tuple(5, 28, 9, 10, 500));
    Init();
    // A repeated Init must leave pointers from earlier lookups valid, hence the comparison of
    // addresses and not of values.
    EXPECT_EQ(FindActiveSkillInfo(SkillID::Shock_Wave, 5), wave);
    EXPECT_FALSE(FindActiveSkillInfo(SkillID::Shock_Wave, 0));
    EXPECT_FALSE(FindActiveSkillInfo(SkillID::Shock_Wave, 13));
    EXPECT_FALSE(FindActiveSkillInfo(SkillID::Blink_Stab, 1));
    // Asking for a skill's row as another skill's type gives null, not a wrongly typed pointer.
    EXPECT_FALSE(FindActiveSkillInfo<ShadowDanceInfo>(SkillID::Shock_Wave, 1));
}

TEST(SharedEffects, AreFoundByNameOnlyInTheirOwnFolder) {
    EXPECT_EQ(EffDefine::FindEffId("PF_Eff_CoinDrop"), 3);
    EXPECT_EQ(EffDefine::FindEffId("effect_die"), Effect::None);
}

using LayerNames = EngineTest;

TEST_F(LayerNames, AgreeBetweenCodeAndContent) {
    // Ids without a name in the enum are skipped. The check goes one way: a layer that exists only
    // in the content is not noticed.
    for (int layer = 0; layer < Engine::Layers::Count; ++layer)
        if (const std::string_view name = Engine::EnumName(static_cast<Layer::Id>(layer)); !name.empty()) {
            EXPECT_EQ(Engine::Layers::Find(name), layer) << name;
        }
}

} // namespace
} // namespace Quoril
