/*
 * Sends the game's HTTP requests to a loopback server and checks both the encrypted form that goes
 * out and what the answer does to the profile, the save and the title scene's next step. Most
 * tests go through Exchange, which sets m_Answer, sends, runs frames until the handler stops
 * waiting, and decrypts the latest request. The server reads m_Answer when a request comes in, so
 * one answer serves whatever is sent until the next is set.
 */
#include "core/profile/SavesCheck.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Type.h"
#include "engine/storage/Preferences.h"
#include "game_support/GameTest.h"
#include "hud/UIManager.h"
#include "net/NetworkHelper.h"
#include "net/http/Crypto.h"
#include "net/http/HttpHandler.h"
#include "net/http/HttpSendHelper.h"
#include "scenes/road/AssetBundleManager.h"
#include "scenes/road/TitleScene.h"
#include "support/LoopbackServer.h"
#include "support/Mutation.h"

using namespace Quoril;
using namespace Quoril::HttpSendHelper;
using testing::ElementsAre;
using Chain = TitleScene::eProcess;

namespace {

constexpr std::string_view LoginData =
    R"({"remainday":3,"acctinfo":{"job":1,"nm":"Robin","coin":700,"ruby":8,"torch":2,"plist":"1001;0;1002;"},)"
    R"("charlist":[{"job":1,"lvl":12,"exp":4500,"skills":"101;102;-1;-1;"}]})";

/// Stands in for the title scene, and counts the logins that reach it.
struct TitleStandIn : Engine::Component {
    // Registers Tell under the name that the login code calls, so told grows by one for a login
    // that gets through.
    static void Describe(Engine::Type<TitleStandIn>& type) {
        type.Method("RequestPlatformFriendInfoList", &TitleStandIn::Tell);
    }

    void Tell() { ++told; }

    int told = 0;
};

struct Account : GameTest {
    void SetUp() override {
        GameTest::SetUp();
        NetworkHelper::Init();
        NetworkHelper::httpIP = m_Server.Url();
        Crypto::InitKey();
        UIManager::Init();
        // A login needs a stored account id: once the key is gone, as after a refusal, LogIn does
        // not even bring up the wait window.
        SPlayerPrefs::SetInt("acctid", 42);
    }

    // The data goes in as raw JSON, so "{}" gives {"cmd":1,"data":{},"status":200} before
    // encryption. The cmd stays 1 whatever request is being answered.
    static std::string Envelope(std::string_view data, int status = 200) {
        return Crypto::EncryptData(fmt::format(R"({{"cmd":1,"data":{},"status":{}}})", data, status));
    }

    static bool IsWaitWindowShown() {
        return UIManager::GetCommonUI(UIManager::CommonUI::ServerLoading)->IsActiveSelf();
    }

    // Call it right after sending, while the wait window is still up. ASSERT_TRUE needs a function
    // that returns void, so this wait cannot sit inside Exchange.
    void Settle() {
        EXPECT_TRUE(IsWaitWindowShown());
        ASSERT_TRUE(Eventually([] { return !HttpHandler::Instance().IsWaiting(); }, [this] { Step(); }));
    }

    /// Sends, lets the server answer, and returns the JSON of the latest request.
    std::string Exchange(const std::function<void()>& send, std::string answer) {
        m_Answer = std::move(answer);
        send();
        Settle();
        std::string form = m_Server.Requests().back().body;
        // Base64 may hold +, / and =, which have to arrive as percent codes in a form.
        EXPECT_THAT(form, testing::MatchesRegex("data=[A-Za-z0-9%]+"));
        // Turns each code back into its character, such as %2B into +. The search starts over from
        // the front each time, which ends because Base64 has no percent sign of its own. The five
        // characters cut off afterwards are "data=".
        for (std::size_t at; (at = form.find('%')) != form.npos;)
            form.replace(at, 3, 1, static_cast<char>(std::stoi(form.substr(at + 1, 2), nullptr, 16)));
        return Crypto::DecryptData(form.substr(5));
    }

    static void LogIn() { SendMsg_Login("", "secret"); }

    Engine::Log::Capture m_Log;
    std::string m_Answer;
    // Declared after m_Answer, which the handler reads: members are destroyed in reverse order, so
    // the server goes first.
    HttpServer m_Server{[this](const HttpServer::Request&) { return m_Answer; }};
};

// The expected texts are those of `openssl enc -aes-256-cbc -base64` with the shipped key and vector.
TEST_F(Account, CipherAgreesWithOpenSsl) {
    EXPECT_EQ(Crypto::EncryptData(R"({"cmd":106,"data":null,"status":100})"),
              "3t5qhuZufzka3/gusowMuKArPI/hDYRkGnOT4jppC+QkO4cO3Xyd504Q99siQ6S+");
    // A text that fills its block exactly still gets a whole block of padding, so 16 bytes become
    // 32, or 44 Base64 characters.
    EXPECT_EQ(Crypto::EncryptData("exactly 16 bytes"), "RBucwpgnAH/bEayW19Iw8LBkcC17PvRxRIIoahHvvGE=");
    EXPECT_EQ(Crypto::DecryptData("bVNiuyPmyob8\r\nX2kh4RMcJw=="), "é");
    EXPECT_EQ(Crypto::DecryptData("1zcylXxmwUt01CqOaNs39A=="), "é") << "UTF-16 with a byte-order mark";
    // Text that is already JSON comes back unchanged.
    EXPECT_EQ(Crypto::DecryptData(R"({"a":10})"), R"({"a":10})");
    // Four characters decode to three bytes, which is no whole cipher block.
    EXPECT_THROW(Crypto::DecryptData("AAAA"), std::runtime_error);
    EXPECT_THROW(Crypto::EncryptData(""), std::invalid_argument);
}

TEST_F(Account, ProfileThatNoLoginFilledComesBackWhenTheGameStartsOver) {
    PlayerDataManager::SetActiveJobT(JobType::WIZARD);
    PlayerDataManager::SetGold(4321);
    Exchange([] { SendMsg_Version(3, 7); }, Envelope("{}"));
    ASSERT_EQ(PlayerDataManager::m_ActiveJobT, JobType::NONE);

    // The version exchange has cleared the active job in memory. Init must bring the saved values
    // back before Save writes, or the cleared profile would replace the wizard and his 4321 gold.
    PlayerDataManager::Init();
    PlayerDataManager::Save();
    const SavesQB& saves = ServerData::SavesData();
    EXPECT_EQ(std::pair(saves.ActiveJob, saves.Gold), std::pair(JobType::WIZARD, 4321));
    EXPECT_GT(PlayerDataManager::m_PlayKey, 0);
}

TEST_F(Account, ChainOfRequestsGoesOutAndEachAnswerMovesItOn) {
    EXPECT_EQ(Exchange([] { SendMsg_NetworkStatus(1, 0); }, Envelope(R"({"result":1})")),
              R"({"cmd":109,"data":{"maintenance":1,"serveron":0},"status":100})");
    EXPECT_TRUE(NetworkHelper::bNetworkOnOff);
    EXPECT_EQ(TitleScene::GetReservedProcess(), Chain::VersionCheck);

    // The version answer sets off a second request, 106, and Exchange returns that later one. The
    // version request itself is at index 1, after the status check at 0. The arguments (3, 7) mean
    // platform 3 and version 7.
    EXPECT_EQ(Exchange([] { SendMsg_Version(3, 7); }, Envelope(R"({"result":6})")),
              R"({"cmd":106,"data":null,"status":100})");
    EXPECT_EQ(m_Server.Requests()[1].body,
              "data=" + Engine::PercentEncode(
                            Crypto::EncryptData(R"({"cmd":110,"data":{"version":7,"platform":3},"status":100})")));
    EXPECT_EQ(std::pair(TitleScene::GetPromotionValue(), TitleScene::GetReservedProcess()), std::pair(6, Chain::Patch));

    // The accented letter goes out as an escape, the typed backslash is doubled so that what
    // follows stays plain text, and the line feed is escaped too. The answer's acctId 77 replaces
    // 42 in the requests that follow.
    EXPECT_EQ(
        Exchange([] { SendMsg_CreateAccount("é\\u00e9\n"); }, Envelope(R"({"result":0,"acctId":77,"nickName":"Al"})")),
        R"({"cmd":120,"data":{"kakaoid":"\u00E9\\u00e9\n"},"status":100})");
    EXPECT_EQ(SPlayerPrefs::GetString("nickname"), "Al");
    EXPECT_EQ(TitleScene::GetReservedProcess(), Chain::Announce);

    EXPECT_EQ(
        Exchange([] { SendMsg_CountCharacter(PlatformT::Android, MarketT::Itunes, "k"); }, Envelope(R"({"count":1})")),
        R"({"cmd":132,"data":{"acctid":77,"platform":0,"market":1,"pushkey":"k"},"status":100})");
    EXPECT_EQ(TitleScene::GetReservedProcess(), Chain::Login);

    EXPECT_EQ(Exchange(LogIn, Envelope(LoginData)),
              R"({"cmd":125,"data":{"acctid":77,"picspath":"","cookie":"secret"},"status":100})");
    // Contains compares whole lines, so one message must be exactly this text, with nothing after
    // the colon.
    EXPECT_THAT(m_Log.Lines(Engine::Log::Level::Message), testing::Contains("SendMsg_Login:"));
    const HeroInfo& hero = PlayerDataManager::ActiveHero();
    EXPECT_EQ(std::tuple(hero.m_JobT, hero.m_Lv, hero.m_SkillSlotInfo[1].m_Id), std::tuple(JobType::ARCHER, 12, 102));
    // The 0 between the two ids in plist is left out.
    EXPECT_THAT(PlayerDataManager::m_FirstPayList, ElementsAre("1001", "1002"));
    EXPECT_EQ(ServerData::SavesData().Gold, 700);

    // The start answer identifies the friend only by acctid 9, so the nickname has to come from
    // this entry.
    GameFriendInfo& known = PlayerDataManager::m_GameFriendInfoList.emplace_back();
    known.m_Id = 9;
    known.m_Name = "Kit";
    EXPECT_EQ(
        Exchange([] { SendMsg_GameStart(JobType::ARCHER, 4, "1;2;", {}, 9); },
                 Envelope(R"({"coin":650,"dummy":{"acctid":9,"slists":"7;9;","skill":[{"scd":9,"lvl":3}]}})")),
        R"({"cmd":600,"data":{"acctid":77,"charjobcd":1,"charlv":12,"stagecd":4,"skilllists":"1;2;","bufflists":[],)"
        R"("dummyid":9},"status":100})");
    EXPECT_EQ(PlayerDataManager::m_FriendSpawnInfo->m_NickName, "Kit");
    // The slots come from slists and the levels from skill: 9 is listed with level 3, while 7 has
    // no entry and gets level 1.
    EXPECT_THAT(PlayerDataManager::m_FriendSpawnInfo->m_EquipSkillInfo, ElementsAre(SkillInfo{7, 1}, SkillInfo{9, 3}));
    EXPECT_FALSE(IsWaitWindowShown());
    EXPECT_EQ(Engine::Log::ErrorCount(), 0);
}

TEST_F(Account, RefusedLoginDropsTheAccountAndKeepsTheSave) {
    const std::string save = Engine::Preferences::GetString("SavesData");
    // The answer is readable but carries status 500. That removes the account id and starts
    // loading a scene, yet the text stored in the preferences stays the same.
    Exchange(LogIn, Envelope("null", 500));
    EXPECT_FALSE(SPlayerPrefs::HasKey("acctid"));
    EXPECT_EQ(Engine::Preferences::GetString("SavesData"), save);
    EXPECT_TRUE(Engine::Scenes::IsLoading());
    LogIn();
    EXPECT_FALSE(IsWaitWindowShown());
}

TEST_F(Account, UnreadableAnswersChangeNothingAndHideTheWaitWindow) {
    // A copy and not a reference, so that a change to the save would show up in the comparison.
    const SavesQB save = ServerData::SavesData();
    const int keys = PlayerDataManager::m_PlayKey;
    const auto startGame = [] { SendMsg_GameStart(JobType::WARRIOR, 4, "", {}, 0); };
    struct Answer {
        std::function<void()> send;
        std::string body, shown;
    };
    std::vector<Answer> answers;
    // In turn: nothing, text that is not Base64, too few bytes for a block, JSON without data,
    // brackets nested 100,000 deep, which could exhaust the stack of a parser that recurses
    // without limit, and 5 MiB of one letter. Failure messages show only the first 40 characters.
    for (const std::string& body :
         {std::string(), std::string("<html>"), std::string("AAAA"), std::string(R"({"cmd":1,"status":200})"),
          std::string(100'000, '['), std::string(5 << 20, 'A')})
        answers.push_back({LogIn, body, body.substr(0, 40)});
    const auto add = [&answers](const std::function<void()>& send, const std::string& data) {
        answers.push_back({send, Envelope(data), data});
    };
    // The coin is fine but the skills hold an x, so the coin must not be applied either.
    add(LogIn, R"({"acctinfo":{"coin":1},"charlist":[{"lvl":1,"skills":"1;x;"}]})");
    // A count must at least be a whole number.
    add(LogIn, R"({"acctinfo":{"coin":1.5}})");
    add(LogIn, R"({"acctinfo":{"torch":"2"}})");
    add(startGame, R"({"coin":1.5})");
    add(startGame, R"({"torchamt":"2"})");

    for (const auto& [send, body, shown] : answers) {
        // Each answer must log exactly one error. Unlike a refusal, an unreadable answer keeps the
        // account id, so the next login in the list still goes out.
        const int errors = Engine::Log::ErrorCount();
        Exchange(send, body);
        EXPECT_EQ(Engine::Log::ErrorCount(), errors + 1) << shown;
        EXPECT_FALSE(IsWaitWindowShown()) << shown;
        EXPECT_EQ(ServerData::SavesData(), save) << shown;
        EXPECT_EQ(PlayerDataManager::m_PlayKey, keys) << shown;
    }
}

// The server sends the same record at every login, so a login refused for one member would lock the account out for
// good. A hero is taken as a start takes a saved one, a count out of range is brought into it, and the rest applies.
TEST_F(Account, LoginTakesWhatIsOutOfRangeAsItCanAndAppliesTheRest) {
    TitleStandIn& title = Node::Create("TitleScene").Add<TitleStandIn>();
    const auto archer = [](std::string_view members) {
        return fmt::format(R"({{"job":1,{},"skills":"101;"}})", members);
    };
    const std::string account = R"("job":1,"coin":700,"torchtm":30)", archer4500 = archer(R"("lvl":12,"exp":4500)");
    // What a login sends and what must come of it. Experience past the level decides: 5000 with
    // level 12 or 99 gives 13, as it lies beyond 4852. Experience below the level's start is
    // raised to it, so 0 and -3 become 4070. Negative seconds and coins become 0. An active job
    // without a hero, a second hero with job 3, and five skills leave the archer at level 12.
    struct Row {
        std::string account, heroes;
        int gold;
        // As a float, 2147483647 rounds to 2147483648, the nearest value the type can hold.
        float keySeconds;
        int level;
        std::uint64_t experience;
    };
    // Level 12 starts at 4070 experience and level 13 at 4852.
    const Row rows[]{
        {account, archer(R"("lvl":12,"exp":5000)"), 700, 30, 13, 5000},
        {account, archer(R"("lvl":12,"exp":0)"), 700, 30, 12, 4070},
        {account, archer(R"("lvl":99,"exp":5000)"), 700, 30, 13, 5000},
        {account, archer(R"("lvl":12,"exp":-3)"), 700, 30, 12, 4070},
        {R"("job":1,"coin":700,"torchtm":-1)", archer4500, 700, 0, 12, 4500},
        {R"("job":1,"coin":700,"torchtm":3000000000)", archer4500, 700, 2147483647.f, 12, 4500},
        {R"("job":1,"coin":-5,"torchtm":30)", archer4500, 0, 30, 12, 4500},
        {R"("job":3,"coin":700,"torchtm":30)", archer4500, 700, 30, 12, 4500},
        {account, archer4500 + R"(,{"job":3,"lvl":40})", 700, 30, 12, 4500},
        {account, R"({"job":1,"lvl":12,"exp":4500,"skills":"101;102;103;104;105;"})", 700, 30, 12, 4500},
    };
    for (const auto& [acctinfo, heroes, gold, keySeconds, level, experience] : rows) {
        const std::string data = fmt::format(R"({{"acctinfo":{{{}}},"charlist":[{}]}})", acctinfo, heroes);
        // The title node and the log live on through the table, so each row is measured against
        // the counts before it: one more login told, no new error, at least one new warning.
        const int errors = Engine::Log::ErrorCount(), told = title.told;
        const std::size_t warnings = m_Log.Lines(Engine::Log::Level::Warning).size();
        Exchange(LogIn, Envelope(data));
        const HeroInfo& hero = PlayerDataManager::ActiveHero();
        EXPECT_EQ(std::tuple(hero.m_JobT, hero.m_Lv, hero.m_Exp, hero.m_SkillSlotInfo[0].m_Id),
                  std::tuple(JobType::ARCHER, level, experience, 101))
            << data;
        EXPECT_EQ(std::pair(ServerData::SavesData().Gold, PlayerDataManager::m_RemainPlayKeySec),
                  std::pair(gold, keySeconds))
            << data;
        EXPECT_EQ(title.told, told + 1) << data;
        EXPECT_EQ(Engine::Log::ErrorCount(), errors) << data;
        EXPECT_GT(m_Log.Lines(Engine::Log::Level::Warning).size(), warnings) << data;
        EXPECT_THAT(FindSavesFaults(ServerData::SavesData()), testing::IsEmpty()) << data;
    }
    // The answer to a start is treated alike: the ruby is taken and the negative seconds become 0.
    Exchange([] { SendMsg_GameStart(JobType::ARCHER, 4, "", {}, 0); }, Envelope(R"({"ruby":3,"torchtm":-1})"));
    EXPECT_EQ(std::pair(ServerData::SavesData().Ruby, PlayerDataManager::m_RemainPlayKeySec), std::pair(3, 0.f));
}

TEST_F(Account, RefusalSilenceAndOtherProtocolsEndTheRequest) {
    const LoopbackServer silent([](const LoopbackServer::Peer& peer) { peer.KeepSilent(); });
    NetworkHelper::timeout = std::chrono::milliseconds(200);
    // Four ways to get no answer: no address, a server that stays silent until the 200 ms run out,
    // a port nobody listens on, and a file URL, which must not count as a reply.
    for (const std::string& url :
         {std::string(), silent.Url(), fmt::format("http://127.0.0.1:{}/", LoopbackServer::ClosedPort()),
          std::string("file:///etc/hostname")}) {
        NetworkHelper::httpIP = url;
        SendMsg_NetworkStatus(0, 0);
        Settle();
        EXPECT_FALSE(IsWaitWindowShown() || NetworkHelper::bNetworkOnOff) << url;
    }
    // The status check fails without a word; a login says why.
    EXPECT_EQ(m_Log.Count("network error"), 0);
    // httpIP still holds the file URL, so this login fails too. Settle is called on its own, as no
    // request reaches m_Server for Exchange to read back.
    LogIn();
    Settle();
    EXPECT_EQ(m_Log.Count("network error:Login"), 1);
}

TEST_F(Account, MutatedAnswersLeaveAUsableProfile) {
    Engine::RandomStream random(2);
    for (int round = 0; round < 150; ++round) {
        // Only the data is mutated and then properly encrypted, so the damage reaches the JSON
        // reader instead of failing in the cipher.
        const std::string data = Mutated(LoginData, random);
        // A refused login drops the account.
        SPlayerPrefs::SetInt("acctid", 42);
        Exchange(LogIn, Envelope(data));
        // The active hero's level must still have an entry in the experience table, whether the
        // record was applied or refused.
        ASSERT_TRUE(FileManager::FindChExpFromId(PlayerDataManager::ActiveHero().m_Lv)) << data;
    }
}

TEST_F(Account, BundleIsAwaitedCachedInsideTheDataDirectoryAndFetchedOnce) {
    m_Answer = "contents";
    // The dots would lead out of the bundle folder if the URL were used as a path.
    const std::string url = m_Server.Url() + "../../escape";
    const auto download = [this](const std::string& from) {
        const auto routine = HttpHandler::Instance().Run(AssetBundleManager::downLoadAssetBundle(from, 3));
        EXPECT_TRUE(Eventually([&routine] { return !routine.IsRunning(); }, [this] { Step(); }));
        return AssetBundleManager::IsLoadSuccess();
    };
    // This attempt never reaches m_Server, so the request count at the end is still 1.
    EXPECT_FALSE(download(fmt::format("http://127.0.0.1:{}/", LoopbackServer::ClosedPort())));
    ASSERT_TRUE(download(url));
    const std::filesystem::path file = AssetBundleManager::GetAssetBundle(url, 3)->file;
    EXPECT_EQ(file.parent_path(), m_Options.dataDirectory / "bundles");
    EXPECT_EQ(Engine::ReadFile(file), "contents");
    // The version is part of what identifies a bundle: 3 is there, 4 is not. Asking for 3 again is
    // done at once, without a fetch.
    EXPECT_FALSE(AssetBundleManager::GetAssetBundle(url, 4));
    EXPECT_TRUE(Engine::BundleRequest(url, 3).IsDone());
    EXPECT_EQ(m_Server.Requests().size(), 1u);
}

} // namespace
