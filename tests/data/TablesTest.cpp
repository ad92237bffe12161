/*
 * Loads the game's tables, both as shipped and with deliberate damage, and checks which rows
 * survive and what is reported. A test that changes shipped files writes them first, then calls
 * Restart, then loads through FileManager; other tests feed text straight to a data set or to a
 * row parser. Bad cells are reported and loading goes on, whereas a broken XML file or missing
 * required rows end in a failure whose text FailureOf returns. The data sets are shared instances,
 * so tests that load one repeatedly unload it in between.
 */
#include "core/defines/SkillDefine.h"
#include "data/FileManager.h"
#include "data/TableCheck.h"
#include "data/sets/Columns.h"
#include "data/tables/OlderRecords.h"
#include "data/tables/TableReader.h"
#include "support/EngineTest.h"
#include "support/Mutation.h"

using namespace Quoril;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Gathers what Looper reports during a test, in order, so that a test can demand exact reports or
// none.
struct Tables : EngineTest {
    Tables() {
        Looper::Reported.Subscribe(&m_Listener, [this](std::string_view report) { m_Reports.emplace_back(report); });
    }

    // Returns a copy of the text, which a test may edit without touching the loaded resource.
    static std::string Shipped(std::string_view path) {
        return Engine::Resources::Require<Engine::TextFile>(path)->text;
    }

    Engine::Object m_Listener;
    std::vector<std::string> m_Reports;
};

TEST_F(Tables, ShippedOnesLoadWithoutARejectedCell) {
    FileManager::init();
    FileManager::InitBundle();
    EXPECT_THAT(m_Reports, testing::IsEmpty());
    EXPECT_EQ(FailureOf(RequireRows), "");
}

TEST_F(Tables, RowsThatTheCodeLooksUpByNameAreNamedAtTheStartWhenMissing) {
    // KCS and CABV are present, CDP is left out, and "dmgr" does not count as DMGR because names
    // are compared with their case.
    WriteContent("Data/global_ref_tbl.csv", "ID,Name,Dot,Min,Max\n1,KCS,0,600,600\n3,CABV,0,0,60\n4,dmgr,0,-10,10\n");
    std::string tuning = Shipped("Data/Global_ref");
    // The 8 is the length of ID="MRT" with its quotes. If the shipped file lost that row, find
    // would return npos and replace would throw.
    tuning.replace(tuning.find(R"(ID="MRT")"), 8, R"(ID="MRX")");
    WriteContent("Data/Global_ref.xml", tuning);
    std::string texts = Shipped("data/text_script_tbl");
    // The leading line break ties the match to the first cell of a row, so a 97 inside another
    // cell is not hit.
    texts.replace(texts.find("\n97,"), 4, "\n98,");
    WriteContent("Data/text_script_tbl.csv", texts);
    Restart();
    FileManager::init();
    FileManager::InitBundle();
    EXPECT_THAT(MissingRows(),
                ElementsAre("Data/Global_ref, row MRT: it is missing", "Data/global_ref_tbl, row CDP: it is missing",
                            "Data/global_ref_tbl, row DMGR: it is missing",
                            "Data/text_script_tbl, row 97: it is missing"));
    // One failure names the missing rows together instead of stopping at the first.
    EXPECT_THAT(FailureOf(RequireRows), AllOf(HasSubstr("row MRT"), HasSubstr("row CDP"), HasSubstr("row DMGR")));
}

TEST_F(Tables, CellsThatDoNotReadBecomeZeroOrEmptyAndAreReported) {
    auto& set = Mob_lis_tblstructDataSet::Instance();
    // "+05" reads as 5 and "2." as 2, but 1.5 is no int and becomes 0. A list with a gap, "1,,2",
    // is dropped whole. The nested Property with ID 8 and the element called Other make no rows,
    // and the second row with ID 5 is reported while the first one stays.
    set.Load(R"(<Object><Property ID="+05" HP_CRT="1.5" MS="2." LOOT_CHANCE="0.5, 1e-1"><Property ID="8"/></Property>
        <Property ID="2" MS="1e3" LOOT_CHANCE="1,,2" ATT_Type=" 1"/><Property ID="5" LOOT_CHANCE="1"/><Other ID="9"/></Object>)");
    EXPECT_THAT(set.Keys(), ElementsAre(5, 2));
    EXPECT_EQ(std::pair(set.GetKey(5)->HP_CRT, set.GetKey(5)->MS), std::pair(0, 2.f));
    EXPECT_THAT(set.GetKey(5)->LOOT_CHANCE, ElementsAre(0.5f, 0.1f));
    // Get counts rows from 0 and GetKey goes by ID, so Get(1) is the row with ID 2. Its text cell
    // keeps the leading space.
    EXPECT_EQ(std::tuple(set.Get(1)->MS, set.Get(1)->LOOT_CHANCE.size(), set.Get(1)->ATT_Type),
              std::tuple(0, 0u, " 1"));
    EXPECT_FALSE(set.Get(2) || set.Get(-1) || set.GetKey(8));
    EXPECT_THAT(m_Reports, ElementsAre("Invalid int value:1.5 id=HP_CRT name=血量基数", HasSubstr("value: 1e3 id=MS:"),
                                       HasSubstr("1,,2"), "ID: 5重复!!!!!"));
}

TEST_F(Tables, WrittenSetReadsBackTheSame) {
    auto& set = LevelsStructDataSet::Instance();
    set.Load(Shipped("Data/Levels"));
    const std::string written = set.GetXML();
    // Copied by value, because the row in the set is gone after Unload.
    const LevelsStruct last = set.Values().back();
    set.Unload();
    set.Load(written);
    EXPECT_EQ(set.GetXML(), written);
    EXPECT_EQ(set.GetKey(last.ID)->BossLootIds, last.BossLootIds);
    EXPECT_THAT(written, AllOf(HasSubstr(R"(standalone="yes")"), HasSubstr(R"(Vit="0")"), Not(HasSubstr("InfoTID"))));
}

TEST_F(Tables, WrittenNumbersReadBackWhateverTheirSize) {
    constexpr float Most = std::numeric_limits<float>::max();
    constexpr float Least = std::numeric_limits<float>::denorm_min();
    auto& set = Global_refStructDataSet::Instance();
    // These sizes tempt a writer to use exponents or to round. Dividing by 3 adds values without a
    // short decimal form, and the smallest one divided by 3 becomes 0.
    for (const float number : {0.00001f, 1.3000391e19f, Most, -Most, Least, -0.1f, 123456.79f, 0.f}) {
        set.Unload();
        set.Put("DOT", {.ID = "DOT", .Dot = number, .Min = -number, .Max = number / 3});
        const std::string written = set.GetXML();
        set.Unload();
        set.Load(written);
        ASSERT_TRUE(set.GetKey("DOT")) << written;
        const Global_refStruct& row = *set.GetKey("DOT");
        // The comparison is exact, without tolerance: the written digits must lead back to the
        // same float.
        EXPECT_EQ(std::tuple(row.Dot, row.Min, row.Max), std::tuple(number, -number, number / 3)) << written;
    }
    EXPECT_THAT(m_Reports, testing::IsEmpty());
}

TEST_F(Tables, DamagedSetStopsTheLoadingAndIsNamed) {
    WriteContent("Data/Mobs.xml", "<Object>\n<Property ID=");
    Restart();
    EXPECT_THAT(FailureOf(FileManager::init), AllOf(HasSubstr("Data/Mobs.xml"), HasSubstr("line 2")));
    // Loading stops at the damaged file, so one set already has its rows while another is still
    // empty.
    EXPECT_GT(Mob_lis_tblstructDataSet::Instance().Count(), 0);
    EXPECT_EQ(Ch_expStructDataSet::Instance().Count(), 0);
}

TEST_F(Tables, BadRowEndsItsTableAndNoOther) {
    // The rows end in different ways: "\r\n", a lone "\r" and "\n". Spaces around the key and the
    // surplus cell do no harm, and a backtick stands for a comma inside a cell. The row without a
    // key ends the table, so row 4 is never reached and two rows remain.
    WriteContent("Data/guideinload_tbl.csv", "header\r\n 1 ,one` two,,extra\r2,two,\n,three,\n4,four,\n");
    Restart();
    const Engine::Log::Capture log;
    FileManager::InitBundle();
    ASSERT_EQ(FileManager::GetGuideInLoadDataList().size(), 2u);
    EXPECT_EQ(FileManager::GetGuideInLoadDataList()[0].Tip, "one, two");
    EXPECT_EQ(log.Count("file:data/guideinload_tbl,msg:"), 1);
    // The bad row costs only the rest of its own table; InitBundle still fills the others.
    EXPECT_FALSE(FileManager::GetUIData().empty());
}

TEST_F(Tables, RowsFillNestedAndRepeatedColumns) {
    // Each cell holds its own index, so a field's value tells which column filled it: nmb[3].HP
    // comes from cell 1, nmb[1].HP from cell 9 and fmb[2].DEF from the last, cell 24.
    const auto stats =
        BaseTraits<MobBasicStatData>::setData("0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24");
    EXPECT_EQ(std::tuple(stats.nmb[1].HP, stats.fmb[2].DEF, stats.nmb[3].HP), std::tuple(9, 24, 1));
    EXPECT_THAT(FailureOf([] { BaseTraits<ChExpData>::setData("1,-5,0"); }), HasSubstr("-5"));
    EXPECT_THAT(FailureOf([] { BaseTraits<MobListData>::setData("1,2,0,1,1,1,1,0"); }), HasSubstr("only 8 cells"));
}

TEST_F(Tables, CheckFindsBrokenReferences) {
    // The single row points to a text, a template and a Control that do not exist. It also
    // replaces the shipped rows, so references from elsewhere to those rows break too.
    WriteContent("Data/Mob_ref_tbl.xml",
                 R"(<Object><Property ID="0" Name="Nobody" Modeling="Nowhere" Control="9"/></Object>)");
    Restart();
    FileManager::init();
    FileManager::InitBundle();
    SkillDefine::Init();
    const std::vector<std::string> problems = CheckTables();
    for (const char* expected : {"no text \"Nobody\"", "no template Nowhere", "no such Control", "Mob_ref_tbl lacks"})
        EXPECT_THAT(problems, Contains(HasSubstr(expected)));
}

TEST_F(Tables, MutatedTextsLoadOrFailClearly) {
    const std::string levels = Shipped("Data/Levels");
    const std::string skills = Shipped("data/skilltree_wr_tbl");
    // The fixed seed gives the same mutations on every run, so a failure can be repeated.
    Engine::RandomStream random(3);
    int failures = 0;
    for (int round = 0; round < 300; ++round) {
        LevelsStructDataSet::Instance().Unload();
        failures += !FailureOf([&] { LevelsStructDataSet::Instance().Load(Mutated(levels, random)); }).empty();
        const std::string table = Mutated(skills, random);
        // The result is ignored: a damaged row may parse or fail, as long as it fails in a way
        // that FailureOf can catch.
        for (const std::string_view line : Engine::Split(table, '\n'))
            FailureOf([line] { BaseTraits<SkillTreeJobData>::setData(line); });
    }
    // Both outcomes must occur. With 0 failures the mutations would be too mild to test anything,
    // and with 300 no damaged text would ever have loaded.
    EXPECT_THAT(failures, AllOf(testing::Gt(0), testing::Lt(300)));
}

} // namespace
