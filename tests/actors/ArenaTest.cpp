/*
 * Builds the small world in which the battle tests run, and gives them helpers to fill it and read
 * it back. The constructor registers plain types and writes templates and tables as content;
 * SetUp, which the test framework runs afterwards, adds rows to the data sets, picks the stage and
 * starts the pools. Tests then take heroes and monsters from those pools, send them messages by
 * name and compare their state. The values of number effects gather in one list shared by the
 * whole file, because the registered effect notes them there.
 */
#include "actors/ArenaTest.h"

#include "actors/controllers/BaseCtrl.h"
#include "actors/effects/BaseEff.h"
#include "actors/pools/CtrlManager.h"
#include "actors/pools/ObjectManager.h"
#include "actors/sound/SoundManager.h"
#include "combatants/heroes/HeroCtrl.h"
#include "combatants/monsters/MobCtrl.h"
#include "core/defines/EffDefine.h"
#include "core/defines/HeroDefine.h"
#include "core/defines/MonsterDefine.h"
#include "core/profile/PlayerDataManager.h"
#include "data/FileManager.h"
#include "data/sets/MonsterSets.h"
#include "data/sets/TuningSets.h"
#include "engine/scene/Type.h"

using namespace Quoril;

namespace {

constexpr int Stage = 9000;
constexpr int PlayerAccount = 77;

/// Each effect id with the value that it showed.
std::vector<std::pair<int, int>> s_Numbers;

/// A hero of any job without that job's skills.
class PlainHero : public BaseHero {
public:
    static void Describe(Engine::Type<PlainHero>& type) { type.Field("job", &PlainHero::m_JobT); }

    // Puts the hero in Idle at once, so that a test can command it as soon as AddHero returns.
    void Enable(Vec3 pos) override {
        BaseHero::Enable(pos);
        ChangeState(eState::Idle);
    }
};

class PlainHeroCtrl : public HeroCtrl {};
class PlainMobCtrl : public MobCtrl {};

// Every path in EffDefine leads to a template with this component, so a value given to an effect
// is noted under that effect's id.
class NotedEff : public BaseEff {
public:
    static void Describe(Engine::Type<NotedEff>& type) { type.Method("SetValue", &NotedEff::SetValue); }

    void SetValue(int value) { s_Numbers.emplace_back(m_Id, value); }
};

// The job parameter is 0 unless a template that builds on this one passes another. The two empty
// effect sources keep the later ones at their places in the list.
constexpr std::string_view HeroBody = R"({
    "params": { "job": 0 }, "layer": "Hero",
    "components": {
        "PlainHero": { "job": "$job", "m_FBX": "Model" },
        "RigidBody": { "drag": 8 }, "CapsuleCollider": { "center": [0, 1, 0] },
        "EffectManager": { "m_EffSources": [
            { "m_effObj": "Test/Effect" },
            { "m_effObj": "Test/Effect", "m_effParent": "Hand", "m_bFollowing": true, "m_bLookDirection": true },
            {}, {}, { "m_effObj": "Test/Effect" }, { "m_effObj": "Test/Effect" } ] } },
    "children": [
        { "name": "Model", "components": { "Animator": {}, "MeshRenderer": { "shader": "Diffuse" } } },
        { "name": "Hand", "position": [0, 1, 0] }] })";

// The monster component finds its model and its middle point by child name, so those names must
// match the children below.
constexpr std::string_view MonsterBody = R"({
    "layer": "Monster",
    "components": {
        "BaseMonster": { "m_FBX": "Model", "m_MPoint": "DummyNode" },
        "RigidBody": { "drag": 8 }, "CapsuleCollider": { "center": [0, 1, 0] } },
    "children": [
        { "name": "Model" }, { "name": "DummyNode", "position": [0, 1, 0] },
        { "name": "Bar", "position": [0, 2, 0], "components": { "MonHpBar": {} } }] })";

// At speed 10 over a distance of 5 a bullet flies for half a second. The bullet test counts on it
// being gone after one.
constexpr std::string_view BulletBody = R"({
    "layer": "HeroWeapon",
    "components": {
        "BaseBullet": { "m_MoveSpeed": 10, "m_Distance": 5 },
        "RigidBody": { "gravity": false }, "SphereCollider": { "trigger": true } } })";

// Takes the row type from what GetKey points to, so that a caller names only the set. The call
// inside decltype is never evaluated, so nothing is looked up for an id that is still absent.
template <class Set, class Fill>
void AddRow(int id, Fill fill) {
    std::remove_cvref_t<decltype(*Set::Instance().GetKey(id))> row;
    row.ID = id;
    fill(row);
    Set::Instance().Put(id, row);
}

// A kind needs a row in both tables under one id; RefTbl ties the second to the first. Both kinds
// share name, model and speed, and differ only in the attack type.
void AddMonsterKind(int id, std::string_view attackType) {
    AddRow<Mob_ref_tblstructDataSet>(id, [](auto& row) {
        row.Name = "Dummy";
        row.Modeling = "Test/Monster";
    });
    AddRow<Mob_lis_tblstructDataSet>(id, [=](auto& row) {
        row.RefTbl = id;
        row.ATT_Type = attackType;
        row.ATT_CRT = row.DEF_CRT = 1;
        row.HP_CRT = 10;
        row.MS = 6;
    });
}

// The three hero columns of each stat hold the same number, so a test gets the same stats
// whichever of them a job reads.
void AddLevel(int level) {
    AddRow<Ch_basicstat_tblStructDataSet>(level, [](auto& row) {
        row.WR_HP = row.AC_HP = row.WZ_HP = 1000;
        row.WR_MP = row.AC_MP = row.WZ_MP = 200;
        row.WR_ATT = row.AC_ATT = row.WZ_ATT = 100;
        row.WR_DEF = row.AC_DEF = row.WZ_DEF = 40;
    });
    // Each column has a value of its own where a test must tell them apart: a normal Brute attacks
    // with 10, a normal Slinger with 12, an elite Brute with 20 and a boss Slinger with 50.
    AddRow<Mob_basicstat_tblstructDataSet>(level, [](auto& row) {
        std::tie(row.NMB_ATT, row.NMB_DEF, row.NMB_MP) = std::tuple(10, 5, 3);
        std::tie(row.FMB_ATT, row.FMB_DEF) = std::tuple(12, 2);
        std::tie(row.E_NMB_ATT, row.E_NMB_DEF) = std::tuple(20, 10);
        std::tie(row.B_FMB_ATT, row.B_FMB_DEF) = std::tuple(50, 25);
    });
}

} // namespace

ArenaTest::ArenaTest() {
    Engine::Register<PlainHero>("PlainHero");
    Engine::Register<PlainHeroCtrl>("PlainHeroCtrl");
    Engine::Register<PlainMobCtrl>("PlainMobCtrl");
    Engine::Register<NotedEff>("NotedEff");

    const auto write = [this](std::string_view path, std::string_view json) {
        WriteContent(fmt::format("{}.json", path), json);
    };
    const auto writeAll = [&write](const auto& paths, std::string_view json) {
        for (const std::string_view path : paths)
            write(path, json);
    };
    write("Test/Hero", HeroBody);
    write("Test/Monster", MonsterBody);
    write("Test/Effect", R"({ "components": { "NotedEff": {} } })");
    // Each job's path gets a thin template over the common body. The doubled braces are escapes of
    // the format string: job 2 becomes a template with "job": 2.
    for (int job = 0; job < Index(JobType::MAX); ++job)
        write(HeroDefine::m_HeroSrcPaths[job],
              fmt::format(R"({{ "template": "Test/Hero", "with": {{ "job": {} }} }})", job));
    writeAll(EffDefine::m_EffSrcPaths, R"({ "template": "Test/Effect" })");
    writeAll(BulletDefine::m_BulletSrcPaths, BulletBody);
    writeAll(BulletDefine::m_BulletCtrlSrcPaths, R"({ "components": { "BulletCtrl": {} } })");
    writeAll(HeroDefine::m_HeroCtrlSrcPaths, R"({ "components": { "PlainHeroCtrl": {} } })");
    writeAll(MonsterDefine::m_MonCtrlSrcPaths, R"({ "components": { "PlainMobCtrl": {} } })");

    // No hit is critical by itself, and none is spread.
    WriteContent("Data/global_ref_tbl.csv", "ID,Name,Dot,Min,Max\n1,CDP,0,0,0\n2,CABV,0,0,50\n3,DMGR,0,0,0\n");
    WriteContent("Data/skilltree_wr_tbl.csv",
                 "head\n2,1,1,3,3,3,3,3,3,3,3,3,3,3,3,Wave,-\n1,0,2,1,2,2,2,2,2,2,2,2,2,2,2,Might,-\n");
    WriteContent("Data/skillbase_tbl.csv", "head\n1,1,0,0,-,-,100,4,10\n2,1,0,0,-,-,100,4,20\n3,1,0,0,-,-,1,4,5\n");
}

void ArenaTest::SetUp() {
    GameTest::SetUp();
    // Ahead of time, so that noting a number does not count as an allocation of the game.
    s_Numbers.reserve(2000);
    Global_refStructDataSet::Instance().Put("MHUR", {.Min = 2, .Max = 5});
    Global_refStructDataSet::Instance().Put("MRT", {.Max = 2});
    AddLevel(Level);
    AddMonsterKind(Brute, "0");
    AddMonsterKind(Slinger, "1");
    // All rates are neutral but the hit points of bosses, which are doubled, so the boss case also
    // shows that the stage row is applied.
    AddRow<LevelsStructDataSet>(Stage, [](auto& row) {
        row.NMonHPRate = row.EMonHPRate = row.MonAttCRT = row.MonDefCRT = 1;
        row.BMonHPRate = 2;
    });

    // The stage, the mode and the tables are in place before the pools start, and a monster source
    // is loaded only once ObjectManager is initialised.
    PlayerDataManager::SetStageID(Stage);
    PlayerDataManager::m_GameModeT = GameModeType::MIN;
    PlayerDataManager::m_SuperPeerId = PlayerAccount;
    SoundManager::Init();
    ObjectManager::Init(JobType::WARRIOR);
    CtrlManager::Init();
    ObjectManager::LoadMonSource(Brute, 1);
}

// The account number is 77 plus the number of heroes already in the pool, taken before the new one
// is issued. The first hero therefore gets 77 and becomes the player's; the second gets 78 and is
// marked as a spawned team member. The account also serves as the name to which messages are sent.
BaseHero& ArenaTest::AddHero(JobType job, Vec3 pos) {
    const int account = PlayerAccount + ObjectManager::m_Heros.size();
    BaseHero& hero = *ObjectManager::IssueHero(job, std::to_string(account));
    hero.SetAccountId(account);
    hero.Enable(pos);
    hero.SetLevel(Level);
    BaseCtrl& ctrl = *CtrlManager::IssueHeroCtrl(hero);
    ctrl.SetAwake(true);
    ctrl.SetSpawedTeamObj(account != PlayerAccount);
    if (account == PlayerAccount) {
        ObjectManager::m_MyHero = &hero.GetNode();
        ObjectManager::m_MyHeroScript = &hero;
    }
    return hero;
}

// A monster of grade OBJECT is issued as an object and is kept in a list apart from the others.
// The facing of -Z turns a monster at the default place towards a hero at the origin.
BaseMonster& ArenaTest::SpawnMonster(Vec3 pos, MonGrade grade, int id) {
    BaseMonster& monster = *ObjectManager::IssueMon(id, ObjectManager::NextMonName(), grade == MonGrade::OBJECT);
    monster.Spawn(grade, Level, pos, {0, 0, -1});
    return monster;
}

// Cuts the appearing short, during which the monster is hidden and its collider is off.
BaseMonster& ArenaTest::AddMonster(Vec3 pos, MonGrade grade, int id) {
    BaseMonster& monster = SpawnMonster(pos, grade, id);
    monster.ChangeState(BaseMonster::eState::Idle);
    return monster;
}

// Skips the damage formula: the hit points in the outcome are the result, whatever the target had
// before. "Trap" is only a sender's name, with no actor behind it.
void ArenaTest::Strike(BaseCharacter& target, MsgFields::Attacked outcome) {
    outcome.pos = target.Position();
    SendObjMsgHelper::SendMsg_Attacked(target.GetName(), "Trap", outcome);
}

std::vector<int> ArenaTest::Numbers(int effId) {
    std::vector<int> values;
    for (const auto& [id, value] : s_Numbers)
        if (id == effId)
            values.push_back(value);
    return values;
}

// The kind is tested as well as the id, since effects of another kind can carry the same id.
std::vector<Node*> ArenaTest::Playing(int effId) {
    std::vector<Node*> nodes;
    for (const BaseEff* effect : Node::FindAll<BaseEff>())
        if (effect->GetId() == effId && effect->GetEffT() == EffT::PublicEffect)
            nodes.push_back(&effect->GetNode());
    return nodes;
}

// Runs the game until the state differs from the one at the time of the call, and measures in game
// time. Call it right after the change that starts the state, or the part already spent is
// missing. The result is exact only to a step, hence the tolerances in the tests.
float ArenaTest::TimeInState(const BaseActor& actor) {
    const int state = actor.GetCurState();
    const double start = Engine::Time::Now();
    // An EXPECT rather than an ASSERT, because an ASSERT can only be used in a function that
    // returns void. If the state never changes, the test fails but the time is still returned.
    EXPECT_TRUE(RunUntil([&] { return actor.GetCurState() != state; }));
    return Engine::Time::Now() - start;
}
