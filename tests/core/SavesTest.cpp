#include "core/Profile.h"

using namespace Quoril;
using Engine::Preferences;
using testing::IsEmpty;

namespace {

TEST_F(Profile, SavedNumbersAreReadWholeAndHeldWithinTheirRange) {
    constexpr int MostGold = std::numeric_limits<int>::max();
    constexpr std::uint64_t MostExp = std::numeric_limits<std::uint64_t>::max();
    constexpr float MostFloat = std::numeric_limits<float>::max();
    struct Case {
        const char* numbers;
        int gold;
        std::uint64_t exp;
        float bonus;
        std::size_t repairs;
    };
    for (const auto& [numbers, gold, exp, bonus, repairs] : {
             Case{R"("Gold":926.0,"m_Exp":5.0,"m_WeaponAdditionalDamage":3.4028235e+38)", 926, 5, MostFloat, 0},
             {R"("Gold":2147483647,"m_Exp":18446744073709551615,"m_WeaponAdditionalDamage":0.5)", MostGold, MostExp,
              0.5f, 0},
             {R"("Gold":1e99,"m_Exp":1e99,"m_WeaponAdditionalDamage":1e39)", MostGold, MostExp, MostFloat, 3},
             {R"("Gold":99999999999,"m_Exp":-1,"m_WeaponAdditionalDamage":-1e39)", MostGold, 0, -MostFloat, 3},
             {R"("Gold":-5,"m_Exp":7.9,"m_WeaponAdditionalDamage":0)", 0, 7, 0, 2},
         }) {
        const std::string text = fmt::format(R"({{"HeroesInfo":[{{{}}}],{}}})", numbers, numbers);
        std::vector<std::string> noted;
        const std::optional<SavesQB> saves = SavesQB::FromJson(text, &noted);
        ASSERT_TRUE(saves) << text;
        const HeroInfo& hero = saves->HeroesInfo->front();
        EXPECT_EQ(std::tuple(saves->Gold, hero.m_Exp, hero.m_WeaponAdditionalDamage), std::tuple(gold, exp, bonus))
            << text;
        EXPECT_EQ(noted.size(), repairs) << text << '\n' << fmt::format("{}", fmt::join(noted, "\n"));
    }

    SavesQB extremes;
    extremes.HeroesInfo.emplace(1).front().m_WeaponAdditionalDamage = MostFloat;
    extremes.HeroesInfo->front().m_Exp = MostExp;
    extremes.HeroesInfo->front().m_StageClearInfoList.push_back({.m_NClearTime = -MostFloat});
    std::vector<std::string> noted;
    EXPECT_EQ(SavesQB::FromJson(extremes.ToJson(), &noted), extremes);
    EXPECT_THAT(noted, IsEmpty());
}

} // namespace
