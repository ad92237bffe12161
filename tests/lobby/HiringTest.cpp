/*
 * Follows the player from choosing and buying a hero to swapping heroes in the tavern, and checks
 * the save along with what the scenes show. Tests begin either with a new player, who lands in the
 * selection, or in the tavern with chosen heroes already owned. The active hero, the bought heroes
 * and the gold live in the save, which the scenes share, so a test can set them directly before it
 * visits the next scene.
 */
#include "MetaGameTest.h"
#include "core/GameGlobal.h"
#include "data/sets/HeroSets.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/audio/Audio.h"
#include "engine/base/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Inspection.h"

using namespace Quoril;
using Engine::Scenes;

namespace {

class Hiring : public MetaGameTest {
protected:
    // No hero is prepared here, which is why the game opens on the selection and not in the town.
    void StartAnew() {
        m_Player.emplace(m_Options);
        m_Player->WaitForScene(Keys::Rolechoice);
    }

    void StartInTavern(std::initializer_list<JobType> others) {
        Start();
        GameGlobal::islogin = true;
        // Marks the tips as seen. An open tip stops time and lies over the scene until it is
        // closed, which would block the taps that follow.
        Saves().ShowedTips = {{"02_Rolechoice", true}, {"03_LobbyScene", true}, {"07_Guild", true}};
        for (const JobType job : others)
            Saves().BoughtJobs[job] = true;
        Visit(Keys::Guild);
    }

    // Only for a place with a guest, as front needs at least one child.
    static Engine::Node& GuestAt(const std::string& place) { return *NodeAt("Places/" + place).Children().front(); }
};

TEST_F(Hiring, ANewPlayerIsLedFromTheFirstHeroToTheMap) {
    // The first half runs in a process of its own, so what the second half finds can only come
    // from the saved data.
    InEarlierProcess([this] {
        StartAnew();
        m_Player->Expect("Welcome to Quoril");
        EXPECT_EQ(Engine::Time::Scale(), 0);
        Tap({"Tip/Popup/Close", "ARCHER_Btn"});
        // There is no hero to go back with yet, so the way back is closed until one is hired.
        EXPECT_FALSE(m_Player->CanTap("Back"));
        const auto& level1 = *Ch_basicstat_tblStructDataSet::Instance().GetKey(1);
        EXPECT_EQ(TextAt("Canvas/Stats/Health/Value"), std::to_string(level1.AC_HP));
        Tap({"Hire"});
        m_Player->WaitForScene(Keys::LobbyScene);
        EXPECT_EQ(GameGlobal::HeroName, "ARCHER");

        Tap({"Tip/Popup/Close"});
        m_Player->Wait(0.5f);
        EXPECT_TRUE(NodeAt("Overlay/CastleUI/PortalTitle/Arrow").IsActive());
        // While the arrow points to the portal, the other ways out of the town are shut.
        EXPECT_FALSE(m_Player->CanTap("ForgeTitle") || m_Player->CanTap("Walk"));
        Tap({"PortalTitle"});
        m_Player->WaitForScene(Keys::PushMap);
    });

    m_Player.emplace(m_Options);
    m_Player->WaitForScene(Keys::LobbyScene);
    m_Player->Expect("Archer");
    EXPECT_EQ(Profile::m_Gold, 500);
    EXPECT_EQ(Engine::Time::Scale(), 1) << "a tip is shown once";
    EXPECT_FALSE(NodeAt("Overlay/CastleUI/PortalTitle/Arrow").IsActive());
    EXPECT_TRUE(m_Player->CanTap("ForgeTitle") && m_Player->CanTap("Walk"));
}

TEST_F(Hiring, NothingIsChargedWithoutAChoiceForAnOwnedHeroOrBeyondThePurse) {
    StartInTavern({});
    // An entry that is present but false must still count as not owned.
    Saves().BoughtJobs[JobType::WIZARD] = false;
    Profile::SetGold(3000);
    Tap({"AddLeft"});
    m_Player->WaitForScene(Keys::Rolechoice);
    // Calls the handler directly, so the refusal is tested even where the button is not offered.
    // Nothing in the save may differ afterwards and the scene must stay.
    const auto refused = [this] {
        const SavesQB before = Saves();
        NodeAt("SelectHero").Call("OnBuyButton");
        m_Player->Wait(0.2f);
        return Saves() == before && Scenes::Current() == Keys::Rolechoice;
    };

    EXPECT_TRUE(refused()) << "no choice";
    // Tapping the hero already chosen does not play the voice again.
    Tap({"WARRIOR_Btn", "WARRIOR_Btn"});
    EXPECT_EQ(Engine::Audio::CountPlays("VOC_Select_Warrior_005"), 1);
    EXPECT_TRUE(refused()) << "owned";
    EXPECT_TRUE(m_Player->CanTap("Owned"));

    Profile::SetGold(2999);
    Tap({"ARCHER_Btn"});
    EXPECT_EQ(TextAt("Canvas/Deal/Price"), "3,000");
    EXPECT_TRUE(refused()) << "one coin short";

    // Exactly the price is enough and leaves the purse at 0.
    Profile::SetGold(3000);
    Tap({"WIZARD_Btn", "Hire"});
    m_Player->WaitForScene(Keys::LobbyScene);
    EXPECT_EQ(Saves().Gold, 0);
    EXPECT_EQ(Saves().ActiveJob, JobType::WIZARD);
    EXPECT_TRUE(Saves().BoughtJobs[JobType::WIZARD]);
}

TEST_F(Hiring, AnEmptyPlaceInTheTavernLeadsToTheSelectionAndBack) {
    // The one other hero takes the left place, so only the right one still offers to add somebody.
    StartInTavern({JobType::WIZARD});
    EXPECT_EQ(GuestAt("Left").Name(), "GuestWizard");
    EXPECT_FALSE(m_Player->CanTap("AddLeft"));
    Tap({"AddRight"});
    m_Player->WaitForScene(Keys::Rolechoice);
    Tap({"Back"});
    m_Player->WaitForScene(Keys::Guild);
    Tap({"Back"});
    m_Player->WaitForScene(Keys::LobbyScene);
}

TEST_F(Hiring, BothEmptyPlacesCanBeTappedInATallWindow) {
    // The size is set before the game starts, as the player is made from these options.
    m_Options.screenSize = {640, 900};
    StartInTavern({});
    EXPECT_TRUE(m_Player->CanTap("AddLeft") && m_Player->CanTap("AddRight"));
    EXPECT_THAT(Engine::Inspection::CrowdedTappables(), testing::IsEmpty());
}

TEST_F(Hiring, ATapSwapsHeroesAndATapDuringTheSwapIsIgnored) {
    StartInTavern({JobType::ARCHER, JobType::WIZARD});
    // The hero in the middle is the active one already, so this tap changes nothing.
    Tap({"Places/Centre"});
    EXPECT_EQ(Saves().ActiveJob, JobType::WARRIOR);

    Tap({"Places/Left"});
    // The save changes with the tap, while the figures trade places later: the warrior still
    // stands in the middle and jumps.
    EXPECT_EQ(Saves().ActiveJob, JobType::ARCHER);
    EXPECT_EQ(GuestAt("Centre").Name(), "GuestWarrior");
    EXPECT_TRUE(GuestAt("Centre").Get<Engine::ClipPlayer>()->IsPlaying("jump"));
    // This comes during the swap and must be dropped. Half a second later the archer is in the
    // middle and the warrior at the left, and the wizard has not become active.
    Tap({"Places/Right"});
    m_Player->Wait(0.5f);
    EXPECT_EQ(GameGlobal::HeroName, "ARCHER");
    EXPECT_EQ(TextAt("Canvas/Active/Name"), "Archer");
    EXPECT_EQ(GuestAt("Centre").Name(), "GuestArcher");
    EXPECT_EQ(GuestAt("Left").Name(), "GuestWarrior");

    Tap({"Places/Left"});
    EXPECT_EQ(Saves().ActiveJob, JobType::WARRIOR);
}

TEST_F(Hiring, ADragTurnsOnlyTheHeroInTheMiddle) {
    StartInTavern({JobType::ARCHER});
    // One pixel for each step, from 640 down to 600: a drag of 40 pixels turns the hero by 40
    // degrees.
    for (float x = 640; x >= 600; --x) {
        m_Player->Place(Playtest::Finger::Tapping, Vec2(x, 500));
        m_Player->Step();
    }
    EXPECT_NEAR(Engine::ToEuler(GuestAt("Centre").LocalRotation()).y, 40, 0.1f);
    EXPECT_EQ(GuestAt("Left").LocalRotation(), Quat());
    const auto& clips = *GuestAt("Centre").Get<Engine::ClipPlayer>();
    // The drag may set off either of two attacks, so both are accepted.
    EXPECT_TRUE(clips.IsPlaying("Attack01") || clips.IsPlaying("Attack04"));
    m_Player->LiftAll();
    m_Player->Wait(2);
    EXPECT_TRUE(clips.IsPlaying("Idle"));
}

TEST_F(Hiring, TheOlderEntryScreenLeadsWhereTheSaveSays) {
    StartAnew();
    Visit("LoginScene");
    Tap({"Change", "frost"});
    EXPECT_EQ(TextAt("UI Root/entergame/AreaLabel"), "Frostmere");
    Tap({"Enter"});
    m_Player->WaitForScene(Keys::Rolechoice);

    // The entry alone makes the difference: although it is false, the entry screen now leads to
    // the town and not to the selection.
    Saves().BoughtJobs[JobType::ARCHER] = false;
    Visit("LoginScene");
    Tap({"Enter"});
    m_Player->WaitForScene(Keys::LobbyScene);
}

} // namespace
