/*
 * Checks what a start makes of saves that are out of range, of the wrong kind, missing, cut or at
 * odds with themselves. The tests write the preference file, its backup or single keys by hand,
 * start the game in a forked child and compare gold, experience and the reported damage, which
 * tell the sources of the record apart. A start can take the latest save, the last good copy
 * beside it or the backup file. All children of a test share one data folder, so a test empties
 * the store or the folder wherever a case must not see what the case before it left.
 */
#include "core/Profile.h"

#include "app/ComponentTypes.h"
#include "core/profile/SavesCheck.h"
#include "engine/storage/Files.h"

#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>

using namespace Quoril;
using Engine::Preferences;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

/// The text with one member's value replaced, the first of that name; an empty value removes the member.
std::string WithMember(std::string text, std::string_view member, std::string_view value) {
    // The member has to be in the text, and its value must hold no comma or bracket inside a
    // string, since the scan below does not know quotes.
    const std::size_t start = text.find(fmt::format("\"{}\":", member));
    // The 3 covers the two quotes and the colon: for Gold the value begins 7 characters after the
    // start.
    std::size_t end = start + member.size() + 3;
    // A value in brackets ends with its closing bracket, any other at the next comma or brace.
    for (int open = 0; end < text.size() && (open > 0 || !std::strchr(",}", text[end])); ++end)
        open += text[end] == '{' || text[end] == '[' ? 1 : text[end] == '}' || text[end] == ']' ? -1 : 0;
    // One character more goes with the member, the comma behind it. So only a member that another
    // one follows can be removed.
    if (value.empty())
        return text.erase(start, end - start + 1);
    return text.replace(start, end - start, fmt::format("\"{}\":{}", member, value));
}

// Starts from the sound save. The result can be passed to the longer form to change a second
// member.
std::string WithMember(std::string_view member, std::string_view value) {
    return WithMember(std::string(HandWrittenSave), member, value);
}

// Takes the place in the list for the stage id, so the hero needs at least this many records, in
// the order of their stages.
std::vector<bool> NormalClears(const HeroInfo& hero, int stages) {
    std::vector<bool> cleared;
    for (int id = 0; id < stages; ++id)
        cleared.push_back(hero.m_StageClearInfoList[id].m_bNClear);
    return cleared;
}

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
    // A number beyond its range becomes the nearest end of it, and each such change counts as one
    // repair. A fraction of zero is no change, so 926.0 needs no repair, but 7.9 is cut to 7 and
    // counts. In the last row -5 and 7.9 make the 2 repairs, while the plain 0 is fine.
    for (const auto& [numbers, gold, exp, bonus, repairs] : {
             Case{R"("Gold":926.0,"m_Exp":5.0,"m_WeaponAdditionalDamage":3.4028235e+38)", 926, 5, MostFloat, 0},
             {R"("Gold":2147483647,"m_Exp":18446744073709551615,"m_WeaponAdditionalDamage":0.5)", MostGold, MostExp,
              0.5f, 0},
             {R"("Gold":1e99,"m_Exp":1e99,"m_WeaponAdditionalDamage":1e39)", MostGold, MostExp, MostFloat, 3},
             {R"("Gold":99999999999,"m_Exp":-1,"m_WeaponAdditionalDamage":-1e39)", MostGold, 0, -MostFloat, 3},
             {R"("Gold":-5,"m_Exp":7.9,"m_WeaponAdditionalDamage":0)", 0, 7, 0, 2},
         }) {
        // The same numbers go into the hero and the record around it, so each level also holds
        // members that belong to the other. Those are passed over without a note, or the first two
        // rows could not expect 0 repairs.
        const std::string text = fmt::format(R"({{"HeroesInfo":[{{{}}}],{}}})", numbers, numbers);
        std::vector<std::string> noted;
        const std::optional<SavesQB> saves = SavesQB::FromJson(text, &noted);
        ASSERT_TRUE(saves) << text;
        const HeroInfo& hero = saves->HeroesInfo->front();
        EXPECT_EQ(std::tuple(saves->Gold, hero.m_Exp, hero.m_WeaponAdditionalDamage), std::tuple(gold, exp, bonus))
            << text;
        EXPECT_EQ(noted.size(), repairs) << text << '\n' << fmt::format("{}", fmt::join(noted, "\n"));
    }

    // The greatest values must also survive being written: if the text of a float were rounded up,
    // it would read back as out of range and be noted as a repair.
    SavesQB extremes;
    extremes.HeroesInfo.emplace(1).front().m_WeaponAdditionalDamage = MostFloat;
    extremes.HeroesInfo->front().m_Exp = MostExp;
    extremes.HeroesInfo->front().m_StageClearInfoList.push_back({.m_NClearTime = -MostFloat});
    std::vector<std::string> noted;
    EXPECT_EQ(SavesQB::FromJson(extremes.ToJson(), &noted), extremes);
    EXPECT_THAT(noted, IsEmpty());
}

TEST_F(Profile, ASaveThatIsNoTextOrIsMissingGivesWayToTheLastGoodCopy) {
    // Gold as a word could be mended by itself, but with a last good copy at hand the whole record
    // gives way to that copy, and the misfit text is kept aside.
    const std::string misfit = WithMember("Gold", R"("seventy")");
    const std::tuple<const char*, std::function<void()>, std::string> cases[]{
        {"a whole number", [] { Preferences::SetInt("SavesData", 5); }, "5"},
        {"a fraction", [] { Preferences::SetFloat("SavesData", 2.5f); }, "2.5"},
        {"missing", [] { Preferences::Delete("SavesData"); }, ""},
        {"empty", [] { Preferences::SetString("SavesData", ""); }, ""},
        {"a member that does not fit", [&] { Preferences::SetString("SavesData", misfit); }, misfit},
    };
    for (const auto& [what, store, aside] : cases) {
        InAnotherProcess([&, &what = what, &store = store, &aside = aside] {
            // The children share one store. Without this a case would find the copies kept aside
            // by the case before it, and its own text would not be the first.
            Preferences::DeleteAll();
            Preferences::SetString("SavesData.lastGood", HandWrittenSave);
            store();
            // StartOn would not do here, since it writes SavesData itself and would cover what the
            // case has just stored.
            Start();
            EXPECT_EQ(PlayerDataManager::m_Gold, 70) << what;
            EXPECT_EQ(PlayerDataManager::GetHeroInfo(JobType::WARRIOR)->m_Exp, 150u) << what;
            EXPECT_EQ(ServerData::GetDamage(), ServerData::Damage::EarlierSaveUsed) << what;
            EXPECT_EQ(Preferences::GetString("SavesData.damaged-1"), aside) << what;
        });
    }
}

TEST_F(Profile, AFileWithoutAUsableRecordGivesWayToTheBackupsProgress) {
    const std::string nan = WithMember("Gold", "NaN");
    const std::string newGame = SavesQB{}.ToJson();
    // Builds the text of a whole preference file. Both saves are strings inside it, so a broken
    // record still lies in a file that can be read.
    const auto preferences = [](std::string_view latest, std::string_view lastGood) {
        return nlohmann::json{{"SavesData", latest}, {"SavesData.lastGood", lastGood}}.dump();
    };
    // The last member lists the texts that must be kept aside, in the order of their numbers. A
    // new game can be read and is not kept aside, yet it gives way as well, because the backup
    // holds progress and it holds none.
    const std::tuple<const char*, std::string, std::vector<std::string>> cases[]{
        {"NaN in both copies", preferences(nan, nan), {nan, nan}},
        {"NaN in one copy, the other missing", nlohmann::json{{"SavesData", nan}}.dump(), {nan}},
        {"a new game in both copies", preferences(newGame, newGame), {}},
        {"no record", R"({"Music": 0.5})", {}},
    };
    const std::filesystem::path folder = m_Options.dataDirectory;
    for (const auto& [what, file, aside] : cases) {
        // The old runtime has to be gone before the folder is emptied, so that it cannot write
        // into the files laid out for this case.
        m_Runtime.reset();
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "preferences.json") << file;
        std::ofstream(folder / "preferences.json.bak") << preferences(HandWrittenSave, HandWrittenSave);
        InAnotherProcess([&, &what = what, &aside = aside] {
            Start();
            EXPECT_EQ(PlayerDataManager::m_Gold, 70) << what;
            EXPECT_EQ(PlayerDataManager::GetHeroInfo(JobType::WARRIOR)->m_Exp, 150u) << what;
            EXPECT_TRUE(GameGlobal::islogin) << what;
            EXPECT_EQ(ServerData::GetDamage(), ServerData::Damage::EarlierSaveUsed) << what;
            for (std::size_t i = 0; i < aside.size(); ++i)
                EXPECT_EQ(Preferences::GetString(fmt::format("SavesData.damaged-{}", i + 1)), aside[i]) << what;
            // Once two writes have reached the disk, the file has become the backup.
            EXPECT_TRUE(Preferences::Flush()) << what;
            // The first flush wrote the recovered record with 70, the second writes 71 and moves
            // the first into the backup. So 70 in the backup shows that the recovered record had
            // reached the disk before the old backup was given up.
            PlayerDataManager::SetGold(71);
            EXPECT_TRUE(Preferences::Flush()) << what;
            const auto backup = nlohmann::json::parse(Engine::ReadFile(folder / "preferences.json.bak").value_or("{}"));
            const std::optional<SavesQB> kept = SavesQB::FromJson(backup.value("SavesData", ""));
            // A backup without a readable record gives -1 here, which fails the comparison instead
            // of reading an empty optional.
            EXPECT_EQ(kept ? kept->Gold : -1, 70) << what;
        });
    }
}

TEST_F(Profile, AStartThatPlaysAnotherRecordSparesTheBackupUntilThatRecordIsOnTheDisk) {
    const std::string nan = WithMember("Gold", "NaN");
    const std::string older = WithMember("Gold", "50");
    const auto preferences = [](std::string_view latest, std::string_view lastGood) {
        return nlohmann::json{{"SavesData", latest}, {"SavesData.lastGood", lastGood}}.dump();
    };
    // Every row must end with 70 gold. In the last one the good copy beside the broken save holds
    // 70 and the backup holds 50, so taking the backup too early would show.
    const std::tuple<const char*, std::string, std::string> cases[]{
        {"NaN in both copies", preferences(nan, nan), preferences(HandWrittenSave, HandWrittenSave)},
        {"a new game in both copies", preferences(SavesQB{}.ToJson(), SavesQB{}.ToJson()),
         preferences(HandWrittenSave, HandWrittenSave)},
        {"NaN in the latest copy", preferences(nan, HandWrittenSave), preferences(older, older)},
    };
    // The first step below writes to the disk before Start has looked at the save. The save
    // therefore has to be dealt with as soon as the preferences are opened, which is what this
    // hook is for.
    m_Options.preferencesOpened = ServerData::Open;
    const std::filesystem::path folder = m_Options.dataDirectory;
    for (const auto& [what, file, backup] : cases) {
        // The start is killed once this many of its writes have reached the disk.
        for (const int writes : {0, 1, 2, 3}) {
            const std::string row = fmt::format("{}, killed after {} writes", what, writes);
            m_Runtime.reset();
            std::filesystem::remove_all(folder);
            std::filesystem::create_directories(folder);
            std::ofstream(folder / "preferences.json") << file;
            std::ofstream(folder / "preferences.json.bak") << backup;
            InAnotherProcess([&, writes = writes] {
                // What changes at every start, before the profile is built and after.
                const std::function<void()> steps[] = {[] { Preferences::SetInt("launches", 1); }, [] { Start(); },
                                                       [] { Preferences::SetInt("launches", 2); }};
                // Each flush puts one write on the disk, so the number of rounds sets how far the
                // start gets. With 0 the child only opens the store and ends.
                for (int write = 0; write < writes; ++write) {
                    steps[write]();
                    EXPECT_TRUE(Preferences::Flush()) << row;
                }
                // The quick exit below drops what is still buffered, so failure messages are
                // pushed out first.
                std::fflush(stdout);
                // Ends the child without running destructors, as a kill would: the runtime is not
                // shut down, and changes that were not flushed are lost. The status tells the
                // parent whether a check failed.
                _exit(HasFailure() ? 1 : 0);
            });
            // The second child sees only what the killed one left on the disk. It must find the
            // same progress after any number of writes.
            InAnotherProcess([&] {
                Start();
                EXPECT_EQ(PlayerDataManager::m_Gold, 70) << row;
                EXPECT_EQ(PlayerDataManager::GetHeroInfo(JobType::WARRIOR)->m_Exp, 150u) << row;
            });
        }
    }
}

TEST_F(Profile, WhatAStartMustTellOfTheSaveIsToldByTheNextUntilThePlayerHasReadIt) {
    const std::string nan = WithMember("Gold", "NaN");
    const auto preferences = [](std::string_view latest, std::string_view lastGood) {
        return nlohmann::json{{"SavesData", latest}, {"SavesData.lastGood", lastGood}}.dump();
    };
    // The cut file below is the first half of this text, so neither of its two records can be
    // reached and only the backup is left.
    const std::string whole = preferences(HandWrittenSave, HandWrittenSave);
    using enum ServerData::Damage;
    // An empty file stands for none.
    const std::tuple<const char*, std::string, std::string, ServerData::Damage> cases[]{
        {"NaN in the latest copy", preferences(nan, HandWrittenSave), whole, EarlierSaveUsed},
        {"NaN in both copies", preferences(nan, nan), whole, EarlierSaveUsed},
        {"a new game in both copies", preferences(SavesQB{}.ToJson(), SavesQB{}.ToJson()), whole, EarlierSaveUsed},
        {"a cut file", whole.substr(0, whole.size() / 2), whole, EarlierSaveUsed},
        {"NaN in both copies and no backup", preferences(nan, nan), "", StartedAnew},
        {"a missing file", "", whole, LatestSaveMissing},
    };
    m_Options.preferencesOpened = ServerData::Open;
    const std::filesystem::path folder = m_Options.dataDirectory;
    for (const auto& [what, file, backup, damage] : cases) {
        // The start is killed once this many of its writes have reached the disk; the last row has the player read
        // the pop-up first.
        for (const int writes : {0, 1, 2, 3, 4}) {
            // The value 4 does not mean four writes: it stands for the same three, followed by the
            // player reading the message.
            const bool read = writes == 4;
            const std::string row = fmt::format("{}, killed after {} writes", what,
                                                read ? "the pop-up was read and 3" : std::to_string(writes));
            m_Runtime.reset();
            std::filesystem::remove_all(folder);
            std::filesystem::create_directories(folder);
            // No file is made for an empty text, because a missing file is reported differently
            // from one that is there and cannot be read.
            if (!file.empty())
                std::ofstream(folder / "preferences.json") << file;
            if (!backup.empty())
                std::ofstream(folder / "preferences.json.bak") << backup;
            InAnotherProcess([&, writes = writes, read] {
                const std::function<void()> steps[] = {[] { Preferences::SetInt("launches", 1); }, [] { Start(); },
                                                       [] { Preferences::SetInt("launches", 2); }};
                // There are three steps, so the row with 4 has to stop at the third.
                for (int write = 0; write < std::min(writes, 3); ++write) {
                    steps[write]();
                    EXPECT_TRUE(Preferences::Flush()) << row;
                }
                // This also holds after no step at all, when Start has not run: opening the store
                // is enough to know the damage.
                EXPECT_EQ(ServerData::GetDamage(), damage) << row;
                if (read) {
                    // That the message was read is itself something to store. Without the flush
                    // the exit would lose it, and the next start would tell it again.
                    ServerData::Told();
                    EXPECT_TRUE(Preferences::Flush()) << row;
                }
                std::fflush(stdout);
                _exit(HasFailure() ? 1 : 0);
            });
            InAnotherProcess([&, read = read] {
                Start();
                // By now the first start may have put a sound record in place of the broken one.
                // The damage still has to be reported, so it cannot be worked out from the record
                // alone.
                EXPECT_EQ(ServerData::GetDamage(), read ? None : damage) << row;
            });
        }
    }
}

TEST_F(Profile, AnUnreadablePreferenceCostsOnlyItselfAndTheRecordStands) {
    // The backup's record differs in two members, so a mix of both records would show: 70 goes
    // with 2.1 and 50 with 0.5.
    const std::string older = WithMember(WithMember("Gold", "50"), "m_WeaponAdditionalDamage", "0.5");
    const std::string backup =
        nlohmann::json{{"SavesData", older}, {"SavesData.lastGood", older}, {"TIMESTAMP1", 5}}.dump();
    struct Case {
        std::vector<const char*> keys;
        const char* odd;
        int gold;
        ServerData::Damage damage;
    };
    using enum ServerData::Damage;
    // A bad timestamp leaves the record alone. A bad SavesData gives way to the good copy in the
    // same file, and only when both are bad does the backup's 50 come in. An object with 90 gold
    // in place of the text is not taken for a record.
    const Case cases[]{
        {{"TIMESTAMP1"}, "null", 70, None},
        {{"TIMESTAMP1"}, "[1, 2]", 70, None},
        {{"TIMESTAMP1"}, R"({"at": 1})", 70, None},
        {{"SavesData"}, "null", 70, EarlierSaveUsed},
        {{"SavesData"}, "[1, 2]", 70, EarlierSaveUsed},
        {{"SavesData"}, R"({"Gold": 90})", 70, EarlierSaveUsed},
        {{"SavesData", "SavesData.lastGood"}, "null", 50, EarlierSaveUsed},
    };
    const std::filesystem::path folder = m_Options.dataDirectory;
    for (const auto& [keys, odd, gold, damage] : cases) {
        const std::string row = fmt::format("{} holding {}", fmt::join(keys, " and "), odd);
        m_Runtime.reset();
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        nlohmann::json file{{"SavesData", HandWrittenSave}, {"SavesData.lastGood", HandWrittenSave}, {"TIMESTAMP1", 7}};
        // The odd value is parsed first, so it goes into the file as null, a list or an object and
        // not as a string spelling one.
        for (const char* key : keys)
            file[key] = nlohmann::json::parse(odd);
        std::ofstream(folder / "preferences.json") << file.dump();
        std::ofstream(folder / "preferences.json.bak") << backup;
        InAnotherProcess([&, &gold = gold, &damage = damage, &keys = keys] {
            Start();
            EXPECT_EQ(PlayerDataManager::m_Gold, gold) << row;
            EXPECT_EQ(PlayerDataManager::GetHeroInfo(JobType::WARRIOR)->m_WeaponAdditionalDamage,
                      gold == 70 ? 2.1f : 0.5f)
                << row;
            EXPECT_EQ(ServerData::GetDamage(), damage) << row;
            // A bad timestamp is replaced by the backup's 5, while a sound one keeps its 7 even
            // when the record beside it is replaced. Comparing with a string_view compares the
            // characters and not the pointers.
            EXPECT_EQ(Preferences::GetInt("TIMESTAMP1"), keys.front() == std::string_view("TIMESTAMP1") ? 5 : 7) << row;
        });
    }
}

TEST_F(Profile, AnUnreadableRecordKeptAsideLeavesTheRecordInPlaySavable) {
    // A large record beside an edited one that cannot be read: kept twice, the large record fills a quarter of what the
    // store reads back, and the edited one most of the rest.
    SavesQB large = *SavesQB::FromJson(HandWrittenSave);
    // Each round adds 100 names of 1000 digits, about 100 kB. The loop therefore ends less than 1
    // MiB below an eighth of the largest file, without passing it. The size is taken once a round,
    // as each look writes the whole record.
    for (int tip = 0; large.ToJson().size() <= Engine::LargestFile / 8 - (1 << 20); tip += 100)
        for (int more = tip; more < tip + 100; ++more)
            large.ShowedTips[fmt::format("{:0>1000}", more)] = true;
    // In sixteenths of the largest file, the edited text takes 13 and the large record 2 for each
    // copy. The file laid out here has 15 and can be read, but the edited text with two copies
    // would make 17. So it must be kept in a file of its own.
    const std::string edited = WithMember(WithMember("Gold", "NaN"), "language",
                                          fmt::format("\"{}\"", std::string(Engine::LargestFile / 16 * 13, 'x')));
    const std::filesystem::path folder = m_Options.dataDirectory;
    const std::filesystem::path aside = folder / "SavesData.damaged-1";
    // A start that ended before its first save leaves the store as it was, and the text kept aside already.
    for (const bool keptBefore : {false, true}) {
        m_Runtime.reset();
        std::ofstream(folder / "preferences.json")
            << nlohmann::json{{"SavesData", edited}, {"SavesData.lastGood", large.ToJson()}}.dump();
        // The folder is not emptied between the rounds, so the round without an earlier copy has
        // to come first.
        if (keptBefore) {
            ASSERT_FALSE(Engine::ReplaceFile(aside, edited));
        }
        InAnotherProcess([&] {
            Start();
            EXPECT_EQ(PlayerDataManager::m_Gold, 70) << keptBefore;
            EXPECT_TRUE(Preferences::Flush()) << Preferences::WriteFailure().message();
            // Compared inside EXPECT_TRUE, so that a failure does not print two enormous texts.
            EXPECT_TRUE(Engine::ReadFile(aside) == edited) << keptBefore;
            // A start that finds the same text already kept must not keep it again, or every
            // interrupted start would add another huge file.
            EXPECT_FALSE(std::filesystem::exists(folder / "SavesData.damaged-2")) << keptBefore;
            PlayerDataManager::SetGold(60);
            EXPECT_TRUE(Preferences::Flush()) << Preferences::WriteFailure().message();
        });
    }
    InAnotherProcess([&] {
        Start();
        EXPECT_EQ(PlayerDataManager::m_Gold, 60);
        EXPECT_EQ(ServerData::SavesData().ShowedTips.size(), large.ShowedTips.size());
    });
}

TEST_F(Profile, HeroesWithProgressKeepThePlayerWhoseBoughtJobsAreLost) {
    for (const char* bought :
         {"", "null", "[]", "{}", "[1,2]", "-1", R"("WARRIORWARRIORWARRIORWARRIOR")", R"({"WARRIOR":false})"}) {
        // The first value is empty and removes the member; the others are of the wrong kind,
        // empty, or deny the job. In each case level 2 and 150 experience show that the warrior
        // was played, so the job counts as bought and the player stays logged in.
        InAnotherProcess([bought] {
            const Engine::Log::Capture log;
            Preferences::DeleteAll();
            StartOn(WithMember("BoughtJobs", bought));
            EXPECT_TRUE(GameGlobal::islogin) << bought;
            const HeroInfo& warrior = *PlayerDataManager::GetHeroInfo(JobType::WARRIOR);
            EXPECT_EQ(std::tuple(warrior.m_Lv, warrior.m_Exp, warrior.m_ClearStageID), std::tuple(2, 150u, 0))
                << bought;
            EXPECT_TRUE(ServerData::SavesData().BoughtJobs.contains(JobType::WARRIOR)) << bought;
        });
    }
    // Without progress the player has not bought anything yet.
    Restart();
    // The children left a record with progress in this store, and a start could turn to its last
    // good copy in place of the text given here.
    Preferences::DeleteAll();
    StartOn(R"({"HeroesInfo":[{"m_JobT":0,"m_bEnable":true}],"BoughtJobs":null})");
    EXPECT_FALSE(GameGlobal::islogin);
    EXPECT_THAT(ServerData::SavesData().BoughtJobs, IsEmpty());
}

TEST_F(Profile, ClearsWithoutTheirIdOrWithARepeatedOneKeepTheirStages) {
    struct Case {
        const char* clears;
        std::vector<bool> cleared;
        int stage;
        StageRankT rank;
    };
    // Without ids the place in the list is the stage, so the third record, of rank 4, is stage 2
    // with an A. In the second row the repeated id 1 lies at place 2 and becomes stage 2 in the
    // same way. The fourth stage is listed to show that no clear is made up.
    const Case cases[]{
        {R"([{"m_bNClear":true,"m_NRankT":5},{"m_bNClear":true,"m_NRankT":3},{"m_bNClear":true,"m_NRankT":4}])",
         {true, true, true, false},
         2,
         StageRankT::A},
        {R"([{"m_ID":0,"m_bNClear":true,"m_NRankT":5},{"m_ID":1,"m_bNClear":true,"m_NRankT":3},)"
         R"({"m_ID":1,"m_bNClear":true,"m_NRankT":4}])",
         {true, true, true, false},
         2,
         StageRankT::A},
        // Both name stage 1, which is also the place of the second: the better clear stands.
        {R"([{"m_ID":1,"m_bNClear":true,"m_NRankT":2},{"m_ID":1,"m_bNClear":true,"m_NRankT":4}])",
         {false, true, false, false},
         1,
         StageRankT::A},
    };
    for (const auto& [clears, cleared, stage, rank] : cases) {
        InAnotherProcess([&, &clears = clears, &cleared = cleared, &stage = stage, &rank = rank] {
            Preferences::DeleteAll();
            StartOn(WithMember("m_StageClearInfoList", clears));
            const HeroInfo& warrior = *PlayerDataManager::GetHeroInfo(JobType::WARRIOR);
            EXPECT_EQ(NormalClears(warrior, 4), cleared) << clears;
            EXPECT_EQ(warrior.m_StageClearInfoList[stage].m_NRankT, rank) << clears;
        });
    }
}

TEST_F(Profile, AStartLeavesARecordThatAgreesWithItself) {
    const Engine::Log::Capture log;
    StartOn(R"({"BoughtJobs":{"WARRIOR":true,"ASSASSIN":true},"HeroesInfo":[
        {"m_JobT":0,"m_Lv":3,"m_Exp":197,"m_ClearStageID":5,"m_StageClearInfoList":[{"m_ID":0,"m_bNClear":true}]},
        {"m_JobT":1,"m_Lv":1,"m_Exp":250,"m_ClearStageID":-1,"m_StageClearInfoList":[{"m_ID":0,"m_bNClear":true},
            {"m_ID":1,"m_bTClear":true}]},
        {"m_JobT":2,"m_Lv":60,"m_Exp":18446744073709551615}]})");
    std::vector<std::pair<int, int>> heroes;
    for (const JobType job : PlayableJobs)
        heroes.emplace_back(PlayerDataManager::GetHeroInfo(job)->m_Lv, PlayerDataManager::GetClearStageID(job));
    // The archer's 250 experience lifts it from level 1 to 3, and its time-attack clear of stage 1
    // counts although its own number says -1. The wizard names no clear and comes out at stage 0.
    // The greatest possible experience must not carry it past level 60.
    EXPECT_THAT(heroes, ElementsAre(std::pair(3, 5), std::pair(3, 1), std::pair(60, 0)));
    // The assassin is bought in the text but has no hero, so that entry is dropped.
    EXPECT_THAT(ServerData::SavesData().BoughtJobs, ElementsAre(std::pair(JobType::WARRIOR, true)));
    EXPECT_THAT(FindSavesFaults(ServerData::SavesData()), IsEmpty());
}

// Level-ups and clears are saved apart from what goes with them, by this game's earlier builds as by the rules of a
// battle, so one part of a hero's record may run ahead of another. A start keeps the further and brings the other up to
// it, taking back nothing that the player has seen.
TEST_F(Profile, AStartKeepsTheFurthestProgressThatAHeroRecordShows) {
    // Gives a clear record for every stage from 0 to the last one, that one included.
    const auto clearsUpTo = [](int last) {
        std::vector<std::string> stages;
        for (int id = 0; id <= last; ++id)
            stages.push_back(fmt::format(R"({{"m_ID":{},"m_bNClear":true}})", id));
        return fmt::format(R"("m_StageClearInfoList":[{}])", fmt::join(stages, ","));
    };
    struct Row {
        std::string hero;
        int level;
        std::uint64_t exp;
        int clearedUpTo;
    };
    // Level 2 starts at 100 experience, level 3 at 242, level 5 at 668 and level 13 at 4852.
    const Row rows[]{
        {R"("m_Lv":5,"m_Exp":250)", 5, 668, 0},
        {R"("m_Lv":2,"m_Exp":0)", 2, 100, 0},
        {R"("m_Lv":3,"m_Exp":5000)", 13, 5000, 0},
        {R"("m_Lv":0,"m_Exp":250)", 3, 250, 0},
        {R"("m_ClearStageID":5,)" + clearsUpTo(2), 1, 0, 5},
        {R"("m_ClearStageID":1,)" + clearsUpTo(4), 1, 0, 4},
        {R"("m_ClearStageID":900,)" + clearsUpTo(1), 1, 0, 1},
    };
    // The levels show both directions: level 5 with 250 experience is raised to 668, while 5000 at
    // level 3 lifts the level to 13. For the stages the greater of the number and the clears wins,
    // so 5 beats clears up to 2, but 900 is no stage and the clears up to 1 stand.
    for (const Row& row : rows) {
        InAnotherProcess([&row] {
            const Engine::Log::Capture log;
            StartOn(fmt::format(R"({{"BoughtJobs":{{"WARRIOR":true}},"HeroesInfo":[{{"m_JobT":0,{}}}]}})", row.hero));
            const HeroInfo& hero = *PlayerDataManager::GetHeroInfo(JobType::WARRIOR);
            EXPECT_EQ(std::tuple(hero.m_Lv, hero.m_Exp, hero.m_ClearStageID),
                      std::tuple(row.level, row.exp, row.clearedUpTo))
                << row.hero;
            // Every stage up to the furthest must be marked, even those without a record in the
            // text, and the one after it must not be. For stage 5 that makes six true values and
            // one false.
            std::vector<bool> cleared(row.clearedUpTo + 1, true);
            cleared.push_back(false);
            EXPECT_EQ(NormalClears(hero, row.clearedUpTo + 2), cleared) << row.hero;
            EXPECT_TRUE(CheckStoredSaves()) << row.hero;
        });
    }
}

TEST_F(Profile, TheSaveCheckNamesEachBrokenRule) {
    RegisterComponentTypes();
    Spawn(R"({"template": "Lobby/PossibleItems"})");
    StartOn(HandWrittenSave);
    const SavesQB sound = ServerData::SavesData();
    // The record has to be without faults first, so that a fault found below comes from the one
    // change made to it.
    ASSERT_THAT(FindSavesFaults(sound), IsEmpty());
    const auto warrior = [](SavesQB& saves) -> HeroInfo& { return saves.HeroesInfo->front(); };
    // Each change is named by a part of the message it must cause. Level 3 is refused because 150
    // experience falls short of the 242 where that level starts.
    const std::pair<const char*, std::function<void(SavesQB&)>> breaks[]{
        {"Gold is -1", [](SavesQB& saves) { saves.Gold = -1; }},
        {"SpinsCount is -2", [](SavesQB& saves) { saves.SpinsCount = -2; }},
        {"WARRIOR is at level 3, though its experience of 150", [&](SavesQB& saves) { warrior(saves).m_Lv = 3; }},
        {"ARCHER has 0 hero records",
         [](SavesQB& saves) {
             // Records are taken from the end, so the warrior's, which is the first, stays and the
             // archer's is gone.
             saves.HeroesInfo->pop_back();
             saves.HeroesInfo->pop_back();
         }},
        {"ASSASSIN is bought but has no hero", [](SavesQB& saves) { saves.BoughtJobs[JobType::ASSASSIN] = true; }},
        {"holds item 99", [](SavesQB& saves) { saves.SavedInventorySlots->front().ItemDataIndex = 99; }},
        {"The count of item 3 is -9", [](SavesQB& saves) { saves.SavedInventorySlots->front().Count = -9; }},
        {"cleared up to stage 0, but its clears end at stage 4",
         [&](SavesQB& saves) { warrior(saves).m_StageClearInfoList[4].m_bTClear = true; }},
        {"clear record 1 of WARRIOR is that of stage 7",
         [&](SavesQB& saves) { warrior(saves).m_StageClearInfoList[1].m_ID = 7; }},
        {"WARRIOR has 5 clear records", [&](SavesQB& saves) { warrior(saves).m_StageClearInfoList.resize(5); }},
    };
    for (const auto& [fault, breaking] : breaks) {
        // Every change works on a fresh copy, or the faults of earlier rows would add up.
        SavesQB broken = sound;
        breaking(broken);
        // One change may break more than one rule, so other faults may stand beside the expected
        // one.
        EXPECT_THAT(FindSavesFaults(broken), Contains(HasSubstr(fault))) << fault;
    }
}

TEST_F(Profile, ARecordTooLargeToBeKeptTwiceIsKeptOnceAndReadBack) {
    SavesQB saves = *SavesQB::FromJson(HandWrittenSave);
    // Long names, so that few entries fill more than half of the largest file that the store reads.
    for (int tip = 0; saves.ToJson().size() <= Engine::LargestFile / 2; tip += 1000)
        for (int more = tip; more < tip + 1000; ++more)
            saves.ShowedTips[fmt::format("{:0>1000}", more)] = true;
    // Two copies of a record of more than half the largest file would make a file that the store
    // no longer reads. The record therefore has to be stored once, without its last good copy.
    Preferences::SetString("SavesData", saves.ToJson());
    ASSERT_TRUE(Preferences::Flush());
    InAnotherProcess([] {
        Start();
        // Saves twice, so that the second save is made over a file that already holds the large
        // record.
        for (const int gold : {60, 50}) {
            PlayerDataManager::m_Gold = gold;
            PlayerDataManager::Save();
            ASSERT_TRUE(Preferences::Flush());
        }
    });
    InAnotherProcess([&] {
        Start();
        // A file that had grown too large would count as damaged here. The 50 shows that the
        // second save was the one read back.
        EXPECT_FALSE(Preferences::WasDamaged());
        EXPECT_EQ(PlayerDataManager::m_Gold, 50);
        EXPECT_EQ(ServerData::SavesData().ShowedTips.size(), saves.ShowedTips.size());
    });
}

} // namespace
