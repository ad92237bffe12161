/*
 * Checks that a profile survives saving, damage and repair, and that the rules built on it give
 * the right numbers. The save tests put a text in the store under SavesData, run the start-up
 * steps and compare the static profile state with what the text held. That state is built once in
 * a process, so a test that needs two starts runs one in a forked child and passes results on
 * through the store or a file; the mutation test clears m_bInit instead. The later tests take
 * stars, play keys, experience, guarded preferences and items one by one.
 */
#include "core/Profile.h"

#include "core/CommonHelper.h"
#include "support/Mutation.h"

#include <fstream>

using namespace Quoril;
using Engine::Preferences;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

TEST_F(Profile, NewProfileIsReadBackEqualByASecondProcess) {
    // The child can hand nothing back through memory, so it writes its record to this file. The
    // parent then builds its own profile from the store alone and compares the two texts.
    const std::filesystem::path expected = m_Folder.Path() / "expected";
    InAnotherProcess([&] {
        Start();
        EXPECT_EQ(PlayerDataManager::m_Gold, 1000);
        EXPECT_EQ(PlayerDataManager::GetClearStageID(JobType::WIZARD), -1);
        EXPECT_THAT(Slots(JobType::WIZARD), ElementsAre(30001, 0, 0, 0));
        EXPECT_THAT(PlayerDataManager::GetHeroInfo(JobType::WIZARD)->m_Equip,
                    ElementsAre(10, 11, 0, 12, 13, 14, 0, 0, 0));
        ServerData::SavesData().BoughtJobs[JobType::ARCHER] = true;
        PlayerDataManager::SetActiveJobT(JobType::ARCHER);
        PlayerDataManager::ActiveHero().m_WeaponAdditionalDamage = 0.1f;
        PlayerDataManager::UnlockSkill();
        EXPECT_TRUE(PlayerDataManager::SetStageClear(JobType::ARCHER, 0, StageClearT::Normal, StageRankT::A, 73.3f));
        EXPECT_FALSE(PlayerDataManager::SetStageClear(JobType::ARCHER, 0, StageClearT::TIMEATTACK, StageRankT::D, 9));
        PlayerDataManager::SetClearStageID(JobType::ARCHER, 0);
        std::ofstream(expected) << ServerData::SavesData().ToJson();
    });
    Restart();
    Start();
    EXPECT_EQ(PlayerDataManager::GetStageClearInfo(JobType::ARCHER, 0)->m_NClearTime, 73.3f);
    EXPECT_EQ(PlayerDataManager::m_NickName, "ARCHER");
    EXPECT_EQ(ServerData::SavesData().ToJson(), Engine::ReadFile(expected));
}

TEST_F(Profile, SaveTextKeepsItsExactFormAndGrowsWithTheTables) {
    // Reading and writing back must give the same text to the character, including the order of
    // the members and the form of numbers such as 61.5.
    EXPECT_EQ(SavesQB::FromJson(HandWrittenSave)->ToJson(), HandWrittenSave);
    const Engine::Log::Capture log;
    StartOn(HandWrittenSave);
    EXPECT_THAT(log.Lines(Engine::Log::Level::Warning), testing::IsEmpty());
    EXPECT_EQ(PlayerDataManager::m_Gold, 70);
    // The save fills one slot and holds one clear record, of stage 0. The start adds skill 10101
    // to the second slot, a clear record with id 15, and a wizard whose stage 0 counts as cleared.
    EXPECT_THAT(Slots(JobType::WARRIOR), ElementsAre(10001, 10101, 0, 0));
    EXPECT_EQ(PlayerDataManager::GetStageClearInfo(JobType::WARRIOR, 0)->m_NRankT, StageRankT::S);
    EXPECT_EQ(PlayerDataManager::GetStageClearInfo(JobType::WARRIOR, 0, 2)->m_ID, 15);
    EXPECT_TRUE(PlayerDataManager::GetStageClearInfo(JobType::WIZARD, 0)->m_bNClear);
}

TEST_F(Profile, SaveThatDoesNotFitIsRepairedKeepingWhatIsSound) {
    const Engine::Log::Capture log;
    StartOn(R"({"Gold":500,"Ruby":"many","ActiveJob":3,"BoughtJobs":{"1":true},"OpenedBoxes":null,
        "RewardStreak":-2,"HeroesInfo":[
        null,{"m_JobT":1,"m_Lv":900,"m_Exp":77,"m_Equip":[7],"m_SkillSlotInfo":null,"m_StageClearInfoList":null}]})");
    // This store has no last good copy to turn to, so the record is mended member by member and no
    // damage is reported. ActiveJob 3 gives way to the bought job 1, level 900 becomes 1, and the
    // experience of 77 and the single equipped item stay as they are.
    EXPECT_EQ(PlayerDataManager::m_Gold, 500);
    EXPECT_EQ(ServerData::SavesData().RewardStreak, 0);
    EXPECT_EQ(PlayerDataManager::m_ActiveJobT, JobType::ARCHER);
    const HeroInfo& hero = PlayerDataManager::ActiveHero();
    EXPECT_EQ(std::tuple(hero.m_Lv, hero.m_Exp, hero.m_Equip[0]), std::tuple(1, 77u, 7));
    EXPECT_EQ(std::ssize(hero.m_StageClearInfoList), FileManager::GetNumStageData());
    EXPECT_THAT(Slots(JobType::WARRIOR), ElementsAre(10001, 0, 0, 0));
    EXPECT_GT(log.Count("repaired"), 0);
    EXPECT_EQ(ServerData::GetDamage(), ServerData::Damage::None);
}

TEST_F(Profile, ProgressStaysWithItsJobWhereverTheRecordLies) {
    const Engine::Log::Capture log;
    // The three numbers are the experience expected for jobs 0, 1 and 2. A record goes to the job
    // it names, wherever it lies. One with an unplayable job, none, or one already taken goes to
    // the job of its place: in the last row the second record of job 0 lies at place 1, so its 20
    // goes to job 1.
    const std::pair<const char*, std::array<std::uint64_t, 3>> cases[]{
        {R"([{"m_JobT":2,"m_Exp":30},{"m_JobT":0,"m_Exp":10}])", {10, 0, 30}},
        {R"([{"m_JobT":0,"m_Exp":10},{"m_JobT":3,"m_Exp":20},{"m_Exp":30}])", {10, 20, 30}},
        {R"([{"m_JobT":0,"m_Exp":10},{"m_JobT":0,"m_Exp":20}])", {10, 20, 0}},
    };
    for (const auto& [heroes, exps] : cases) {
        InAnotherProcess([&, &heroes = heroes, &exps = exps] {
            StartOn(fmt::format(R"({{"BoughtJobs":{{"WARRIOR":true}},"HeroesInfo":{}}})", heroes));
            for (const JobType job : PlayableJobs)
                EXPECT_EQ(PlayerDataManager::GetHeroInfo(job)->m_Exp, exps[Index(job)]) << heroes;
        });
    }
}

TEST_F(Profile, DamagedPreferenceFileCountsAsADamagedSave) {
    const Engine::Log::Capture log;
    // The runtime is ended before the file is cut by hand, so that the next one has to read the
    // cut text.
    m_Runtime.reset();
    std::ofstream(m_Options.dataDirectory / "preferences.json") << "{\"SavesDa";
    Restart();
    EXPECT_EQ(ServerData::GetDamage(), ServerData::Damage::StartedAnew);
}

TEST_F(Profile, UnreadableSaveIsKeptAsideAndTheLastGoodOneUsed) {
    const Engine::Log::Capture log;
    InAnotherProcess([] {
        StartOn("{\"Gold\":");
        EXPECT_EQ(ServerData::GetDamage(), ServerData::Damage::StartedAnew);
        ServerData::SavesData().BoughtJobs[JobType::WARRIOR] = true;
        // SetGold also saves, which leaves a good copy of 4321 behind for the second start to
        // find. The text "[]" is whole JSON but no record, so that start uses the good copy. Each
        // rejected text gets a number of its own, so the second does not replace the first.
        PlayerDataManager::SetGold(4321);
    });
    Restart();
    StartOn("[]");
    EXPECT_EQ(ServerData::GetDamage(), ServerData::Damage::EarlierSaveUsed);
    EXPECT_EQ(PlayerDataManager::m_Gold, 4321);
    EXPECT_EQ(Preferences::GetString("SavesData.damaged-1"), "{\"Gold\":");
    EXPECT_EQ(Preferences::GetString("SavesData.damaged-2"), "[]");
}

TEST_F(Profile, MutatedSavesAlwaysGiveAUsableProfile) {
    const Engine::Log::Capture log;
    Start();
    // The seed is fixed, so a failing round comes back on the next run. Each round changes the
    // sound text afresh instead of piling change upon change.
    Engine::RandomStream random(7);
    for (int round = 0; round < 300; ++round) {
        const std::string text = Mutated(HandWrittenSave, random);
        Preferences::SetString("SavesData", text);
        ServerData::SavesData() = ServerData::LoadSavedData();
        // Init builds the profile again only because this flag is cleared. The saved data must be
        // replaced before that, or Init would work on the record of the round before.
        PlayerDataManager::m_bInit = false;
        GameGlobal::islogin = true;
        PlayerDataManager::Init();
        const HeroInfo& hero = PlayerDataManager::ActiveHero();
        ASSERT_TRUE(FileManager::FindChExpFromId(hero.m_Lv)) << text;
        ASSERT_EQ(std::ssize(hero.m_StageClearInfoList), FileManager::GetNumStageData()) << text;
        // What Init leaves in the store has to match what it left in memory, or the next start
        // would play another record.
        ASSERT_EQ(SavesQB::FromJson(Preferences::GetString("SavesData")), ServerData::SavesData()) << text;
    }
}

TEST_F(Profile, BetterRanksNeverShowFewerStars) {
    std::vector<int> stars;
    // The nine values run from -1 to 7, which is Max. Both ends lie outside the ranks and give 0
    // stars, while S, which is 5, gives 3.
    for (int rank = -1; rank <= Index(StageRankT::Max); ++rank)
        stars.push_back(PlayerDataManager::GetStarsCount(static_cast<StageRankT>(rank)));
    EXPECT_THAT(stars, ElementsAre(0, 0, 1, 1, 2, 2, 3, 3, 0));
}

TEST_F(Profile, LongPauseYieldsSeveralPlayKeysUpToTheCap) {
    using P = PlayerDataManager;
    for (const auto& [pause, keys, left] : {std::tuple{50.f, 3, 50.f}, {250.f, 4, 450.f}, {1300.f, 5, 600.f}}) {
        // A key takes 600 seconds, the cap is 5, and each row begins with 3 keys and 100 seconds
        // to go. After 250 seconds the first 100 yield key 4 and the other 150 leave 450. After
        // 1300 the cap is met at key 5, so the rest is dropped and the wait stands at a full 600.
        std::tie(P::m_PlayKeySecMax, P::m_MaxTorchNum, P::m_PlayKey, P::m_RemainPlayKeySec) =
            std::tuple(600, 5, 3, 100);
        P::UpdateRemainPlayKeySecNew(pause);
        EXPECT_EQ(std::pair(P::m_PlayKey, P::m_RemainPlayKeySec), std::pair(keys, left)) << pause;
    }
}

TEST_F(Profile, ExperienceCountsWithinALevelAndIsFullAtTheTop) {
    Ch_expStructDataSet::Instance().Load(R"(<Object><Property ID="1" LV="1"/>
        <Property ID="2" LV="2" NeedExp="100" AcumExp="100"/><Property ID="3" LV="3" NeedExp="150" AcumExp="250"/></Object>)");
    int level = 1;
    // One call raises the level by one at most: 9999 is enough for level 3, yet the level is 2
    // afterwards. At 249 it is still one short of the 250 that level 3 asks for.
    EXPECT_TRUE(CommonHelper::HeroLevelUpCheck(level, 9999));
    EXPECT_FALSE(CommonHelper::HeroLevelUpCheck(level, 249));
    EXPECT_EQ(level, 2);
    // Level 2 starts at 100 and level 3 needs 150 more, so 175 is 75 of 150, or half. Totals
    // outside the level, 10 below and 251 above, show as 0. The top level has no next one to count
    // towards and reads as full.
    EXPECT_EQ(CommonHelper::GetValueForLvUpHero(2, 175), 0.5f);
    EXPECT_EQ(CommonHelper::GetExpText(2, 175), "75/150");
    EXPECT_EQ(CommonHelper::GetExpText(2, 10), "0/150");
    EXPECT_EQ(CommonHelper::GetExpText(2, 251), "0/150");
    EXPECT_EQ(CommonHelper::GetValueForLvUpHero(3, 9999), 1);
    EXPECT_THAT(CommonHelper::GetExpText(3, 9999), HasSubstr("Max level"));
}

TEST_F(Profile, GuardedPreferenceReadsAsDefaultOnceEdited) {
    WriteSettings(R"({"preferences": {"privateKey": "key", "salts": ["salt"]}})");
    Restart();
    SPlayerPrefs::InitKeys();
    const std::function<void()> edits[] = {
        [] { Preferences::SetInt("AutoPlay", 4); },
        [] { Preferences::Delete("AutoPlay_encryption_check"); },
        [] { Preferences::SetInt("AutoPlay_used_key", 1); },
        [] { Preferences::SetInt("AutoPlay_used_key", -1); },
    };
    for (const auto& edit : edits) {
        // Every round stores the value anew, so one edit cannot carry over into the next. The
        // default of 9 differs from both the stored -3 and the edited 4, so neither can pass for
        // it.
        SPlayerPrefs::SetInt("AutoPlay", -3);
        EXPECT_EQ(SPlayerPrefs::GetInt("AutoPlay", 9), -3);
        // printf int_key_salt_-3 | md5sum
        EXPECT_EQ(Preferences::GetString("AutoPlay_encryption_check"), "0bc6a72c130138dfc9a36dae608cd7f0");
        edit();
        EXPECT_EQ(SPlayerPrefs::GetInt("AutoPlay", 9), 9);
    }
    SPlayerPrefs::SetFloat("speed", 1.2345f);
    // The check on a float is coarser than the float itself: a change of 0.0004 still passes and
    // the edited value is returned, while one of 0.001 is caught and reads as 0.
    Preferences::SetFloat("speed", 1.2349f);
    EXPECT_EQ(SPlayerPrefs::GetFloat("speed"), 1.2349f);
    Preferences::SetFloat("speed", 1.2355f);
    EXPECT_EQ(SPlayerPrefs::GetFloat("speed"), 0);
}

TEST_F(Profile, ItemTakesItsQualityFromItsOptionsAndSkipsMalformedPairs) {
    Start();
    BaseItem item;
    // The text mixes sound pairs with a bare word, an option without a value and a number that is
    // none. Reading has to go on past them: ref:7 comes after the malformed ug:x and is still
    // taken.
    item.SetItemInfo(5, 30, "abc,pt:1,opt:4:30,opt:10,opt:28:2.5,ug:x,ref:7");
    EXPECT_EQ(std::tuple(item.m_PartsT, item.m_Quality, item.m_RefID), std::tuple(PartsT::HM, QualityT::Rare, 7));
    EXPECT_EQ(item.m_OptList.back().m_Value, 2.5f);
}

} // namespace
