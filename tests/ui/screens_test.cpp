// The main screens and the switches between them, in the running game with the shipped layout.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "flow/achievements/achievements.h"
#include "flow/game.h"
#include "flow/game_vars.h"
#include "flow/missions.h"
#include "flow/save/save_data.h"
#include "frame/sound/audio.h"
#include "platform/app/app.h"
#include "platform/core/log.h"
#include "platform/storage/files.h"
#include "render/display_obj.h"
#include "support/fixtures.h"
#include "support/running_game.h"
#include "ui/core/ui.h"
#include "ui/pages/uix.h"
#include "ui/screens/confirmation_screens.h"
#include "world/level/levels.h"

namespace quendral {
namespace {

// Looks the dotted path up afresh on the current screen's page, so the same name can find another
// node after a switch. A missing node throws with its name and fails the test there. It needs a
// current screen: after a transition to no target, UI::currentScreen is null.
UIX_Instance& Node(std::string_view name) {
    UIX_Instance* node = UI::currentScreen->pageInst->Child(name);
    if (node == nullptr) throw std::runtime_error("The page has no node " + std::string(name));
    return *node;
}

// The index counts from zero while the icons count from one, so Progress(4) belongs to icon5. The
// reference is to the live progress, so a test sets the stage by writing through it, before it
// opens the screen that shows it.
MissionLevelData& Progress(int levelIndex) {
    return Missions::GetMission(0)->missionLevels[levelIndex].levelDifficultyData[0];
}

class Screens : public testing::Test {
protected:
    // Opens the screen and lets its entry animations finish.
    void Open(const std::string& name) { ASSERT_TRUE(game.Play("screen " + name + "\nrun 90")); }

    // Gives the screen that the node leads to.
    std::string Tap(const std::string& node) {
        // EXPECT and not ASSERT, because ASSERT leaves by a plain return, which a function with a
        // result cannot do. The 90 frames let the fade end, so that the name read afterwards is
        // that of the screen reached.
        EXPECT_TRUE(game.Play("tap " + node + "\nrun 90"));
        return UI::currentScreenName;
    }

    // Built anew for each test, since gtest makes a fresh fixture every time.
    RunningGame game{{"--data", "tests/fixtures/proving_ground"}};
};

TEST_F(Screens, EveryButtonLeadsToItsScreen) {
    // Drops what start-up logged, so that the count at the end covers this walk alone.
    Log::Reset();
    // The continue button shows only when the level after the current one is open. Tapping icon1
    // makes level index 0 current, so index 1 has to be open for the btn_continue row to work.
    Progress(1).available = true;
    const struct {
        const char *from, *button, *to;
    } cases[] = {
        {"title", "buttonPlay", "levelselect"},
        {"title", "buttonCredits", "credits"},
        {"title", "buttonControls", "controls"},
        {"title", "buttonClearSave", "areyousure_cleardata"},
        {"credits", "btn_back", "title"},
        {"controls", "btn_back", "title"},
        {"controls", "layout3", "title"},
        {"areyousure_cleardata", "buttonNo", "title"},
        {"levelselect", "btn_back", "title"},
        {"levelselect", "icon1", "gamescreen"},
        {"levelcomplete", "btn_tryagain", "gamescreen"},
        {"levelcomplete", "btn_levels", "levelselect"},
        {"levelcomplete", "btn_continue", "levelselect"},
        {"levelcomplete", "buttonAwards", "achievements"},
        {"achievements", "btn_back", "levelcomplete"},
        {"areyousure", "buttonNo", "title"},
        {"areyousure", "buttonYes", "levelselect"},
    };
    // The rows run in order in one game, and state carries over from row to row: the levelcomplete
    // rows rely on the level that the icon1 row started.
    for (const auto& [from, button, to] : cases) {
        Open(from);
        EXPECT_EQ(Tap(button), to) << button << " on " << from;
    }
    // Traces left by the walk: layout3 is index 2 counted from zero, and the last row answered yes
    // after the row before it had answered no.
    EXPECT_EQ(GameVars::CurrentControlLayoutIndex, 2);
    EXPECT_TRUE(UI_AreYouSure::global_result);
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(Screens, LayoutNamesOnlyComponentsAndFramesThatExist) {
    const auto check = [](const UIX_InstanceList& nodes) {
        for (const auto& node : nodes) EXPECT_NE(node->component, nullptr) << node->componentName;
    };
    for (const auto& page : UIX::pageDefs) check(page->instances);
    for (const auto& component : UIX::components) check(component->instances);
    // Component frames count from one and display object frames from zero, so a component with
    // frame 1 asks whether frame 0 exists.
    for (const auto& component : UIX::GetPreparingList()) {
        EXPECT_TRUE(component->dobj != nullptr && component->dobj->DoesFrameExist(component->frame - 1))
            << component->name;
    }
}

TEST_F(Screens, LatestRequestRestartsTheFadeAndWins) {
    UI::StartTransition("credits");
    game.Run(5);
    // Replaces the pending credits request. The third argument is where the No button will lead,
    // in place of the title that the button table expects.
    UI::StartTransition("areyousure", {}, "controls");
    // An unknown name is logged and must leave the pending request as it is.
    UI::StartTransition("nowhere");
    EXPECT_TRUE(ErrorLogged("nowhere"));
    // The switch comes on the 11th frame after the latest valid request. Had the fade gone on from
    // the first request, 5 frames earlier, the screen would have changed within these 10.
    game.Run(10);
    EXPECT_EQ(UI::currentScreenName, "title");
    game.Run(1);
    EXPECT_EQ(UI::currentScreenName, "areyousure");
    // The new page is in place, but its own fade is still running.
    EXPECT_TRUE(UI::currentScreen->pageInst->transitionFlag);
    game.Run(60);
    EXPECT_EQ(Tap("buttonNo"), "controls");
}

TEST_F(Screens, ImmediateSwitchCancelsAFadeAndNoTargetCallsBack) {
    UI::StartTransition("credits");
    game.Run(5);
    UI::StartTransitionImmediate("controls");
    EXPECT_FALSE(UI::currentScreen->pageInst->transitionFlag);
    // Long enough for the cancelled fade to credits to have finished, had it still been pending.
    game.Run(30);
    EXPECT_EQ(UI::currentScreenName, "controls");

    int calls = 0;
    // Without a target the fade ends in the callback and leaves no current screen, so Node must
    // not be used from here on.
    UI::StartTransition(std::nullopt, [&] { ++calls; });
    game.Run(30);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(UI::currentScreen, nullptr);
    // A request without a callback must not run the one left from the request before.
    UI::StartTransition(std::nullopt);
    EXPECT_EQ(calls, 1);
}

TEST_F(Screens, PreparingAgainOnlyLeadsToTheTitle) {
    Log::Reset();
    ASSERT_TRUE(game.Play("screen preparingscreen\nrun 2\nexpect screen == title\nexpect errors == 0"));
    EXPECT_NE(Node("buttonPlay").component->dobj, nullptr);
}

TEST_F(Screens, LevelSelectShowsProgressAndStartsOnlyLevelsThatExist) {
    // A passed level loses its "new" mark and shows its best score, while icon1, open but not
    // passed, keeps the mark.
    Progress(4) = {.passed = true, .available = true, .bestScore = 870};
    // Opens an icon whose level the data does not have, so that the tap gets as far as looking the
    // level up. It must then log the number counted from one and stay on the page.
    Progress(17).available = true;
    Open("levelselect");
    EXPECT_TRUE(Node("icon1.newicon").visible);
    EXPECT_TRUE(Node("icon2.lock").visible);
    EXPECT_FALSE(Node("icon2.levelText").visible);
    EXPECT_FALSE(Node("icon2").button_canPress);
    EXPECT_FALSE(Node("icon5.newicon").visible);
    EXPECT_EQ(Node("icon5.levelText").GetText(), "Best: 870");
    EXPECT_EQ(Node("generic.scoreText").GetText(), "Score: 870");

    EXPECT_EQ(Tap("icon18"), "levelselect");
    EXPECT_TRUE(ErrorLogged("no level 18"));
    EXPECT_EQ(Tap("icon5"), "gamescreen");
    EXPECT_EQ(Levels::currentIndex, 4);
    EXPECT_EQ(Missions::currentMissionLevelIndex, 4);
}

TEST_F(Screens, ResultShowsTheOutcomeAndContinuesOnlyToAnOpenLevel) {
    // The timer counts frames at 60 a second: 3725 frames are 62 seconds and 5 frames, and 5/60 is
    // 0.08, hence "1.02:08".
    GameVars::raceTimer = 3725;
    GameVars::levelScore = 640;
    Game::levelFailReasonText = "Time out";
    Progress(1).available = true;
    // Whether the player may continue depends on the next level being open and not on the outcome:
    // a loss on index 0 still continues to index 1, opened above, while a loss on index 1 does
    // not, as index 2 is closed.
    const struct {
        int level;
        bool won;
        const char* lines;
        bool continues;
    } cases[] = {{0, true, "Your Time: 1.02:08||Level Score: 640", true},
                 {17, true, "Your Time: 1.02:08||Level Score: 640", false},
                 {0, false, "Time out|Please Try Again|", true},
                 {1, false, "Time out|Please Try Again|", false}};
    for (const auto& [level, won, lines, continues] : cases) {
        Missions::currentMissionLevelIndex = level;
        Game::levelSuccessFlag = won;
        Open("levelcomplete");
        EXPECT_EQ(Node("result").frame, won ? 0 : 1);
        // Joined with bars so that an empty text still shows: a win leaves text3 empty, which
        // gives the double bar, and a loss leaves text4 empty, which gives the bar at the end.
        EXPECT_EQ(Node("infoPanel.text2").GetText() + "|" + Node("infoPanel.text3").GetText() + "|" +
                      Node("infoPanel.text4").GetText(),
                  lines);
        EXPECT_EQ(Node("btn_continue").visible, continues) << level;
    }
}

TEST_F(Screens, ClearingDataReplacesTheStoredProgress) {
    Progress(3).available = true;
    // Puts the open level into storage first. Loading again after the clearing then proves that
    // the stored copy was replaced, and not just the progress in memory.
    SaveData::Save();
    Open("areyousure_cleardata");
    EXPECT_EQ(Tap("buttonYes"), "title");
    SaveData::Load();
    EXPECT_TRUE(Progress(0).available);
    EXPECT_FALSE(Progress(3).available);
}

TEST_F(Screens, AchievementsPageRoundAndHideEmptyRows) {
    // With ten rows to a page, 25 entries make pages of 10, 10 and 5. Going back from the first
    // page wraps to the last, where row 4 is entry 24 and rows 5 to 9 are empty.
    Achievements::list.resize(25);
    Open("achievements");
    Tap("prev");
    EXPECT_EQ(Node("achtext0").GetText(), "Timer C :");
    EXPECT_EQ(Node("achtick4").frame, 1);
    for (const char* name : {"ach5", "achtext5", "achdesc5", "achtick5"}) EXPECT_FALSE(Node(name).visible) << name;
    Achievements::list[24].complete = true;
    // The tick is brought up to date as the page runs, so one frame is needed before the change
    // shows.
    game.Run(1);
    EXPECT_EQ(Node("achtick4").frame, 0);

    Tap("buttonStats");
    EXPECT_FALSE(Node("ach0").visible);
    EXPECT_FALSE(Node("next").button_canPress);
    Tap("buttonAwards");
    Tap("next");
    // This page is full again, so the rows hidden on the short page must have come back.
    EXPECT_EQ(Node("achtext9").GetText(), "Score A :");
    EXPECT_TRUE(Node("ach9").visible);
}

TEST_F(Screens, HudTakesNoReleasesBehindThePausePage) {
    ASSERT_TRUE(game.Play("level 1\nrun 100\npress p\nrun 60"));
    const UIX_Instance& retry = *UIX::pageInst->Child("buttonRetry");
    // The click lands where the retry button lies under the pause page. The level ran 100 frames
    // before the pause and gets 30 after it, so a timer above 110 means that both stretches
    // counted and nothing restarted the level.
    ASSERT_TRUE(
        game.Play(fmt::format("click {} {}\ntap buttonContinue\nrun 30\nexpect raceTimer > 110", retry.x, retry.y)));
}

TEST_F(Screens, EffectsMuteFlipsTheMusicOnItsOwn) {
    // Muted before the level starts, so the icon has to take its first state from the audio
    // settings and not from a tap.
    Audio::ToggleMuteSFX();
    ASSERT_TRUE(game.Play("level 1\nrun 5"));
    const UIX_Instance& icon = *UIX::pageInst->Child("buttonMuteSFX.toggleIcon");
    EXPECT_TRUE(icon.visible);
    ASSERT_TRUE(game.Play("tap buttonMuteSFX"));
    // One tap turns the effects on and the music off: each flag is flipped from its own state, and
    // the icon follows the effects.
    EXPECT_FALSE(Audio::IsMuteSFX());
    EXPECT_TRUE(Audio::IsMuteMusic());
    EXPECT_FALSE(icon.visible);
}

TEST(Credits, LogosOpenTheAddressesThatAreSet) {
    // Declared before the game, so the folder is removed only after the game that reads it has
    // gone.
    const TempDir data;
    ASSERT_FALSE(WriteFile(data.Path() / "Deployment.xml",
                           R"(<data><setting name="mirthwell_site" value="https://mirthwell.invalid"/></data>)"));
    RunningGame game({"--data", data.Path().string()});
    ASSERT_TRUE(game.Play("screen credits\nrun 90\ntap buttonMirthwell\ntap buttonTollgrave"));
    // Only one address is set. The second button's link is built on that same address, with its
    // own page added.
    EXPECT_EQ(App::OpenedUrls(),
              (std::vector<std::string>{"https://mirthwell.invalid", "https://mirthwell.invalid/Tollgrave.php"}));
    // A logo with no address set cannot be pressed.
    EXPECT_FALSE(Node("buttonCaskadel").button_canPress);
}

}  // namespace
}  // namespace quendral
