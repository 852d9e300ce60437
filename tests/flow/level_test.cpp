// A level from its start to its result, in the running game.

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "flow/achievements/achievements.h"
#include "flow/extras/hint_popups.h"
#include "flow/game.h"
#include "flow/game_vars.h"
#include "flow/hud_controller.h"
#include "flow/missions.h"
#include "flow/pause_menu.h"
#include "flow/stats.h"
#include "frame/main.h"
#include "frame/vars.h"
#include "objects/core/camera.h"
#include "objects/core/game_objects.h"
#include "platform/core/log.h"
#include "platform/display/stage.h"
#include "platform/display/text_field.h"
#include "platform/storage/files.h"
#include "platform/storage/xml.h"
#include "support/fixtures.h"
#include "support/running_game.h"
#include "ui/core/ui.h"
#include "ui/pages/uix.h"
#include "world/definitions/phys_objs.h"
#include "world/level/levels.h"

namespace quendral {
namespace {

using testing::ElementsAre;

// The fixture levels make the scores, limits and names expected below fixed values, and a storage
// folder chosen by the caller keeps a test's saves apart from those of other tests.
std::vector<std::string> Options(const std::filesystem::path& storage) {
    return {"--data", "tests/fixtures/flow", "--storage", storage.string()};
}

// Indexes count from 0 while level numbers count from 1, so Record(0) belongs to level 1. The
// reference reads the live table, so each call sees what the last update wrote.
const MissionLevelData& Record(int levelIndex) {
    return Missions::list[0].missionLevels[levelIndex].levelDifficultyData[0];
}

// Takes a dotted path to reach a node inside another, as in "timer.time1". It throws on a missing
// node, so a test stops there with the node's name instead of going on with a null pointer. It
// needs a HUD page, so a level must have been started.
UIX_Instance& Hud(std::string_view name) {
    UIX_Instance* node = Game::hudController.pageInst->Child(name);
    if (!node) throw std::runtime_error("the HUD has no " + std::string(name));
    return *node;
}

std::string HudClock() {
    return Hud("timer.time1").GetText() + ":" + Hud("timer.time2").GetText() + ":" + Hud("timer.time3").GetText();
}

// The next update delivers the last flag, and leaves this time on the clock.
void Win(RunningGame& game, int finishTime) {
    // One less than wanted, because the update run below counts one more before it judges the
    // result: Win(game, 1200) is judged at 1200.
    GameVars::raceTimer = finishTime - 1;
    // The win comes from the count alone, so no car has to be driven and no flag object has to be
    // touched.
    GameVars::numFlagsCaptured = GameVars::totalFlags;
    game.Run(1);
}

// Each test gets a fresh folder and a fresh game, so no progress carries over from one test to the
// next.
class Playing : public testing::Test {
protected:
    void Start(int level) { ASSERT_TRUE(game.Play("level " + std::to_string(level))); }

    // Declared before the game because the game is built from its path. Members are destroyed in
    // reverse, so the folder also outlives the game that saves into it.
    TempDir storage;
    RunningGame game{Options(storage.Path())};
};

TEST_F(Playing, AWinKeepsTheBestResultsAndOpensTheNextLevel) {
    EXPECT_FALSE(Record(1).available);
    Start(1);
    Win(game, 630);
    EXPECT_EQ(Game::levelScore, 500);
    EXPECT_EQ(Game::lastRating, 2);
    EXPECT_TRUE(Record(0).passed && !Record(0).newlyAvailable);
    EXPECT_TRUE(Record(1).available && Record(1).newlyAvailable);
    EXPECT_FALSE(Record(2).available);

    Start(2);
    Win(game, 1);
    Start(1);
    // 1200 is the last time that still wins on this level, at a score of 0; the next test loses
    // with 1201.
    Win(game, 1200);
    EXPECT_TRUE(Game::levelSuccessFlag);
    // The score is that of the latest win, while the best score and the result stay those of the
    // win at 630.
    EXPECT_THAT((std::array{Record(0).score, Record(0).bestScore, Record(0).result}), ElementsAre(0, 500, 2));
    // Level 2 has been started since it opened, and winning level 1 again must not mark it as new
    // a second time.
    EXPECT_FALSE(Record(1).newlyAvailable);
    // The total adds up the best scores, 500 for level 1 and 1000 for level 2, so the poorer
    // replay takes nothing away.
    EXPECT_EQ(GameVars::currentScore, 1500);
}

TEST_F(Playing, RunningOutOfTimeBeatsAWinInTheSameUpdateAndSavesNothing) {
    Start(1);
    // Removed after the start, so that a folder found at the end can only come from the losing
    // update.
    std::filesystem::remove_all(storage.Path() / "store");
    // One past the limit of 1200, with all flags in: both end conditions hold in the same update,
    // and the time must be judged first.
    Win(game, 1201);
    EXPECT_FALSE(Game::levelSuccessFlag);
    EXPECT_EQ(Game::levelFailReasonText, "Time out");
    EXPECT_FALSE(Record(0).passed || Record(1).available);
    EXPECT_FALSE(std::filesystem::exists(storage.Path() / "store"));
}

// The runner's state is of the level in play: neither the next level nor the same one again has won or lost anything
// before it is played, even before its first frame.
TEST_F(Playing, AStartForgetsTheLastLevelsResult) {
    for (const int next : {2, 1}) {
        SCOPED_TRACE(fmt::format("level {} after level 1", next));
        Start(1);
        Win(game, 630);
        // Proves that the first level left values behind; without it the checks after the next
        // start could pass with nothing to forget.
        ASSERT_TRUE(game.Play("expect success == true\nexpect secondsLost > 5"));
        Start(next);
        // This script has no run line, so it reads the state as the start itself left it.
        EXPECT_TRUE(game.Play("expect success == false\nexpect secondsLost == 0"));
        // The script has to fail here: after 60 updates without driving, success must still be
        // false.
        EXPECT_FALSE(game.Play("run 60\nexpect success == true"));
    }
}

// So a script of the modes that wins a level and starts the next one, which it never drives, fails its check.
TEST(ModesPlayed, ALevelNeverDrivenFailsItsSuccessCheckAfterAWin) {
    RunningGame game({"--data", "examples/modes"});
    // Unlike Win, this drives the car to the goal, so the success left behind is one that a script
    // can really reach.
    ASSERT_TRUE(game.Play("level 1\ndrive 0 -345\nreverse 0 300\nexpect success == true"));
    // It is the check that fails, and no earlier line.
    EXPECT_EQ(game.Play("level 2\nrun 60\nexpect success == true").message(),
              std::string("script:3: expect success == true: it is false"));
}

TEST_F(Playing, TheLastLevelOpensNothingAndACursorPastItRecordsNothing) {
    Start(1);
    // Results are recorded at this cursor and not by the level loaded, so level 1 can stand in for
    // the eighteenth and last record. The total of 1000 below shows that the record took the win.
    Missions::currentMissionLevelIndex = 17;
    Win(game, 1);
    EXPECT_EQ(GameVars::currentScore, 1000);
    // One past the last record: the success must neither write there nor change the total.
    Missions::currentMissionLevelIndex = 18;
    Game::RestartLevel();
    GameVars::SetLevelSuccess();
    EXPECT_EQ(GameVars::currentScore, 1000);
}

TEST(Progress, AWinIsThereInTheNextProcess) {
    const TempDir storage;
    // Game state is static, so a second game in this process could show progress that was never
    // saved. The win therefore happens in a child process, and _exit skips destructors, which
    // means that the save must be on disk by the end of the winning update.
    EXPECT_EXIT(
        {
            RunningGame first(Options(storage.Path()));
            if (first.Play("level 1")) Win(first, 630);
            _exit(0);
        },
        testing::ExitedWithCode(0), "");

    // This process has won nothing itself, so whatever it finds was read from the folder.
    const RunningGame second(Options(storage.Path()));
    EXPECT_EQ(GameVars::currentScore, 500);
    EXPECT_TRUE(Record(1).available);
    EXPECT_TRUE(Levels::list[0]->beenPlayed);
    EXPECT_EQ(Stats::statList[0].value, 1);
    EXPECT_EQ(Log::ErrorCount(), 0);
}

// The text that the menu shows across its top when this game's progress won't be kept.
std::string StorageNotice() {
    // A missing notice and a hidden one both give an empty string, so callers need not tell them
    // apart.
    const auto notice = Stage::Get().ChildText("storageNotice");
    return notice && notice->visible ? notice->Text() : "";
}

TEST(Progress, ASecondGameOnTheSameFolderSaysSoOnScreenAndSavesNothing) {
    const TempDir storage;
    const auto entry = storage.Path() / "store/quendral/quendral_9998.xml";
    std::array<int, 2> ends{};
    ASSERT_EQ(pipe(ends.data()), 0);
    // Forked before this process has a game, so the child starts one of its own and holds the
    // folder as a separate process.
    const pid_t first = fork();
    if (first == 0) {
        const RunningGame game(Options(storage.Path()));
        // The byte tells the parent that the game is up. The child then sleeps until it is killed,
        // keeping its hold on the folder.
        if (write(ends[1], "!", 1) == 1) pause();
        _exit(1);
    }
    char started = 0;
    // Blocks until the first game has started, so the second cannot reach the folder before it.
    ASSERT_EQ(read(ends[0], &started, 1), 1);
    // Failed expectations in the child would not be reported here, so its findings are folded into
    // the exit code. The score of 500 shows that the second game still counts its progress in
    // memory, though no save file appears.
    EXPECT_EXIT(
        {
            RunningGame second(Options(storage.Path()));
            const bool shown = StorageNotice().find("progress won't be kept") != std::string::npos;
            if (second.Play("level 1")) Win(second, 630);
            const bool goneInPlay = StorageNotice().empty();
            const bool toldAndSavedNothing = shown && goneInPlay && Log::ErrorCount() == 1 &&
                                             ErrorLogged("another game is running on " + storage.Path().string()) &&
                                             GameVars::currentScore == 500 && !std::filesystem::exists(entry);
            _exit(toldAndSavedNothing ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
    // A killed process runs no destructors, so the hold has to end with the process itself.
    // Waiting for it makes sure that it is gone before the third game starts.
    kill(first, SIGKILL);
    waitpid(first, nullptr, 0);
    close(ends[0]);
    close(ends[1]);

    // The folder is free again once the first has ended, and once this process's game has ended too.
    {
        RunningGame third(Options(storage.Path()));
        EXPECT_EQ(StorageNotice(), "");
        ASSERT_TRUE(third.Play("level 1"));
        Win(third, 630);
        EXPECT_TRUE(std::filesystem::exists(entry));
        EXPECT_EQ(Log::ErrorCount(), 0);
    }
    // Hold gives a false value when it gets the folder, hence exit code 0. The block above has
    // ended the third game by now, which is what frees the folder for this child.
    EXPECT_EXIT(_exit(Storage::Hold() ? 1 : 0), testing::ExitedWithCode(0), "");
}

TEST(Progress, ADamagedSaveAndAFolderThatTakesNoneEachCostOneLine) {
    const TempDir storage;
    // Written before the game starts, so that loading meets it. WriteFile gives a false value on
    // success.
    ASSERT_FALSE(WriteFile(storage.Path() / "store/quendral/quendral_9998.xml", "<data str=\"78DA\"/>"));
    RunningGame game(Options(storage.Path()));
    EXPECT_EQ(Log::ErrorCount(), 1);

    // Permissions would not stop a test that runs as root, but a file in the folder's place does.
    ASSERT_TRUE(game.Play("level 1"));
    std::filesystem::remove_all(storage.Path() / "store");
    ASSERT_FALSE(WriteFile(storage.Path() / "store", ""));
    // The save fails, but the win itself must stand: the level completes and the next one opens in
    // memory.
    Win(game, 1);
    EXPECT_TRUE(ErrorLogged("could not save"));
    EXPECT_TRUE(game.Play("run 60\nexpect screen == levelcomplete\nexpect errors == 2"));
    EXPECT_TRUE(Record(1).available);
}

TEST_F(Playing, ObjectsComeAndGoWithTheirObjectives) {
    const auto present = [] {
        std::vector<std::string> ids;
        for (const char* id : {"always", "first", "firstStays", "firstPoint", "second", "secondBehind"}) {
            if (GameObjects::GetGameObjById(id)) ids.emplace_back(id);
        }
        return ids;
    };
    // Changed before the start, which sets up the level from these. The first objective needs one
    // flag; the -1 of the second shows on the HUD as all four of the level's flags.
    std::vector<MissionObjective>& objectives = Missions::list[0].missionLevels[3].objectives;
    objectives = {{"One", "capturetheflag", 1}, {"Two", "capturetheflag", -1}};
    Start(4);
    EXPECT_THAT(present(), ElementsAre("always", "first", "firstStays", "firstPoint"));
    EXPECT_EQ(Hud("mission.textInfo").GetText(), "One");
    EXPECT_TRUE(Hud("mission2").visible && !Hud("mission3").visible);
    EXPECT_EQ(GameVars::Voskel_GetNearestDropOffPointGO(GameVars::playerGO)->id, "firstPoint");

    // Meets the first objective without ending the level, since one flag of four is in.
    GameVars::numFlagsCaptured = 1;
    game.Run(2);
    // Objects of the first objective leave unless they are marked to stay, and those of the second
    // come in.
    EXPECT_THAT(present(), ElementsAre("always", "firstStays", "second", "secondBehind"));
    EXPECT_EQ(Hud("mission.textInfo").GetText(), "Two");
    EXPECT_EQ(Hud("mission1.textInfo").GetText(), "1/1");
    // The count is not reset between objectives: the flag that completed the first also counts
    // towards the second.
    EXPECT_EQ(Hud("mission2.textInfo").GetText(), "1/4");
    EXPECT_TRUE(Hud("mission1.tick").visible && !Hud("mission2.tick").visible);

    // New objects take over the freed slots, and none of them becomes a drop-off point by that.
    for (int i = 0; i < 10; ++i) GameObjects::AddObj(0, 0, 0);
    EXPECT_EQ(GameVars::Voskel_GetNearestDropOffPointGO(GameVars::playerGO)->id, "always");

    EXPECT_EQ(Game::levelState, Game::levelState_Play);
    Win(game, 10);
    EXPECT_EQ(Game::levelState, Game::levelState_Complete);
}

TEST_F(Playing, ADefinitionThatIsMissingOrHasNoGraphicMakesNothing) {
    Start(1);
    const int before = GameObjects::CountActive();
    // Empties the loaded definition itself, so it can still be found by name but has nothing to
    // show.
    Game::objectDefs.FindByName("FlagPickup")->graphics.clear();
    EXPECT_EQ(Game::AddGameObjectAt("FlagPickup", 0, 0, 0, 1), nullptr);
    EXPECT_EQ(Game::AddGameObjectAt("no_such_definition", 0, 0, 0, 1), nullptr);
    EXPECT_EQ(GameObjects::CountActive(), before);
    // A flag that was never made must not add to the total that a win needs.
    EXPECT_EQ(GameVars::totalFlags, 1);
}

TEST_F(Playing, AnObjectWhoseDefinitionIsGoneIsLoggedOnceAndLeftOut) {
    // Two copies, placed before the start, so that one log line shows the message is given per
    // definition and not per object.
    for (int copy = 0; copy < 2; ++copy) {
        auto placed = std::make_shared<EdObj>();
        placed->typeName = "retired";
        Levels::GetLevel(0)->instances.push_back(placed);
    }
    const int errors = Log::ErrorCount();
    Start(1);
    EXPECT_TRUE(ErrorLogged("A level places \"retired\", which has no definition"));
    // Restarting meets the same two objects again and must not log them anew.
    ASSERT_TRUE(game.Play("press r\nrun 10"));
    EXPECT_EQ(Log::ErrorCount() - errors, 1);
    // The object is skipped in play but stays in the level's own data.
    EXPECT_EQ(Levels::GetLevel(0)->instances.back()->typeName, "retired");
    EXPECT_TRUE(game.Play("expect levelState == 1"));
}

TEST_F(Playing, QueriesFindLinesSwitchPartnersAndMapCells) {
    Start(4);
    EXPECT_EQ(Game::GetLineIndexByName("near"), 2);
    EXPECT_EQ(Game::GetLineIndexByName("nowhere"), -1);
    EXPECT_EQ(Game::GetNearestPathLine(0, 300), 2);
    EXPECT_EQ(Game::GetLineIndexByTypeIndex(1, 1), 2);
    // The level has three lines, so 3 is the first index past the end and gives null.
    EXPECT_EQ(Game::GetLineByIndex(3), nullptr);
    EXPECT_EQ(Game::GetSwitchJointName("gate"), "pad");
    EXPECT_EQ(Game::GetSwitchJointName("pad"), "gate");
    EXPECT_EQ(Game::GetSwitchJointName("always"), "");

    // The map's bounds promise six cells, and it holds five.
    EXPECT_THAT((std::array{Game::GetMapData(-10, 0), Game::GetMapData(-9, 9), Game::GetMapData(0, 10),
                            Game::GetMapData(10, 10), Game::GetMapData(20, 0)}),
                ElementsAre(1, 2, 5, 0, 0));
    // A width of 0 cannot be divided by, so the lookup must answer 0 before it tries.
    Levels::GetCurrent()->mapCellW = 0;
    EXPECT_EQ(Game::GetMapData(0, 0), 0);
}

TEST_F(Playing, SwitchesAndClicksReachTheRightObjects) {
    Start(1);
    GameObj* source = GameObjects::AddObj(0, 0, 0);
    source->id = "pad";
    std::array<GameObj*, 3> targets;
    // All three stand on the same spot, 300 in from the camera both ways, so the hit test below
    // has to choose between them. Taking the pointer by reference fills the array.
    for (GameObj*& target : targets) {
        target = GameObjects::AddObj(Game::camera.x + 300, Game::camera.y + 300, 0);
        // Hiding is as good a reaction as any.
        target->switchFunction = target->onClickedFunction = &GameObj::GameObj_InitInvisible;
    }
    const auto reacted = [&] { return std::array{!targets[0]->visible, !targets[1]->visible, !targets[2]->visible}; };
    // The two ways to tie a target to a switch: a direct link, and the switch's id by name.
    // DoSwitch follows the link, and DoGameObjSwitch reaches the named one as well. The third
    // target has neither and must never react.
    targets[0]->logicLink0 = source;
    targets[1]->switchName = "pad";
    Game::DoSwitch(source);
    EXPECT_THAT(reacted(), ElementsAre(true, false, false));
    Game::DoGameObjSwitch(source);
    EXPECT_THAT(reacted(), ElementsAre(true, true, false));

    // Takes the first target out of the running, so the hit goes to the second. The point at x 200
    // lies 100 left of the objects and hits; x 400 lies 100 right and misses.
    targets[0]->clickTestType = 1;
    EXPECT_EQ(Game::HitTestPhysObjGraphics(200, 399), targets[1]);
    EXPECT_EQ(Game::HitTestPhysObjGraphics(400, 300), nullptr);
}

TEST_F(Playing, TheCameraTightensWithSpeedAndSurvivesBadTuning) {
    Start(4);
    Camera& camera = Game::camera;
    EXPECT_EQ((Point{camera.x, camera.y}), (Point{-500, -206}));
    const auto tune = [](std::string_view variables) {
        Vars::InitFromXml(XmlDocument::Parse("<data>" + std::string(variables) + "</data>").Root());
    };
    tune(R"(<variable name="camera_pos_damping" value="0.1"/> <variable name="camera_zoom_damping" value="0.5"/>
            <variable name="camera_zoom_min" value="-8"/> <variable name="camera_zoom_max" value="-60"/>)");

    // Both speed limits are missing, so they read as 0 and are equal.
    const int errors = Log::ErrorCount();
    // The camera starts 100 short of its goal at -500 each time, so the step is the share covered
    // in percent: 10 at rest from the damping of 0.1, 55 at speed 150, and the whole way at 400.
    // The zoom covers half the way from 0 to -8 at each speed, as equal limits leave no range to
    // scale over.
    for (const auto& [speed, step] : {std::pair{0, 10}, {150, 55}, {400, 100}}) {
        camera.x = -600;
        camera.z = 0;
        GameVars::playerGO->SetBodyLinearVelocity(0, speed, 0);
        Game::UpdateScroll();
        EXPECT_NEAR(camera.x, -600 + step, 1e-3);
        EXPECT_EQ(camera.z, -4);
    }
    // One error for each missing limit, not one for each of the three updates.
    EXPECT_EQ(Log::ErrorCount() - errors, 2);

    // The speed of 400 still holds, so one update is enough to reach the place that the new bounds
    // allow.
    Game::boundingRectangle = {0, 0, 700, 2000};
    Game::UpdateScroll();
    EXPECT_EQ((Point{camera.x, camera.y}), (Point{-100, 0}));
}

TEST_F(Playing, AShakeDiesAwayOverFiftyUpdates) {
    Start(1);
    Game::StartShake(1);
    // After the first update 49 are left and the shake is at most 9.8; with one left it is at most
    // 0.2. The fiftieth update, after the loop, must bring exactly 0.
    for (int left = 49; left > 0; --left) {
        game.Run(1);
        ASSERT_NE(Game::shakeX, 0);
        ASSERT_LE(std::abs(Game::shakeX), 0.2 * left);
    }
    game.Run(1);
    EXPECT_EQ(Game::shakeX, 0);
}

TEST_F(Playing, TheHudShowsTheTimeLeftAndNeverLessThanNone) {
    Start(4);
    const struct {
        int used;
        const char *clock, *score;
    } cases[] = {{3600, "1:00:00", "Score: 1000"}, {3601, "0:59:98", "Score: 999"}, {7500, "0:00:00", "Score: 0"}};
    // At 60 updates a second, 3601 used leaves 3599: 59 seconds and 59 sixtieths, shown as 98
    // hundredths. 7500 is past the limit, so it goes last and must show zeros, not negative
    // numbers.
    for (const auto& c : cases) {
        GameVars::raceTimer = c.used;
        game.Run(1);
        EXPECT_EQ(HudClock(), c.clock);
        EXPECT_EQ(Hud("score").GetText(), c.score);
    }
}

TEST_F(Playing, TheHudOffersOnlyTheLevelsOwnCars) {
    const auto shown = [] {
        return std::array{Hud("car1").visible, Hud("car2").visible, Hud("car3").visible, Hud("carNext").visible};
    };
    Start(1);
    EXPECT_THAT(shown(), ElementsAre(false, false, false, false));
    Start(4);
    EXPECT_THAT(shown(), ElementsAre(false, false, false, true));
    Start(2);
    EXPECT_THAT(shown(), ElementsAre(true, false, true, true));
    // The tap selects by the button's own number, so car3 gives index 2 although car2 is not
    // offered. Next then wraps round to 0.
    EXPECT_TRUE(game.Play("run 1\ntap car3\nexpect currentCar == 2\ntap carNext\nexpect currentCar == 0"));
}

TEST_F(Playing, ATouchNearAControlDrivesAndLightsIt) {
    Start(1);
    UIX_Instance& left = Hud("buttonLeft");
    EXPECT_EQ(GameVars::touchRect_Left, (Rect{left.x - 60, left.y - 60, 120, 120}));
    // The touch area reaches 60 out from the button's middle on each side, so 59 above is just
    // inside it.
    ASSERT_TRUE(game.Play(fmt::format("touch 1 {} {}\nrun 2", left.x, left.y - 59)));
    EXPECT_EQ(left.colorMultiply.r, 1.3);
    EXPECT_EQ(Hud("buttonRight").colorMultiply.r, 1);
}

TEST_F(Playing, PagesWithoutTheirNodesDoNoHarm) {
    // Both pages exist but are empty, so whatever looks up a node in them finds none. Hud would
    // throw here, which is why this test reads the game's state directly.
    UIX::LoadLayout(
        XmlDocument::Parse(R"(<data><page name="page_hud_mobile"/><page name="page_pause"/></data>)").Root());
    ASSERT_TRUE(game.Play("level 1\nrun 5\npress p\nrun 5"));
    EXPECT_TRUE(PauseMenu::IsPaused());
    PauseMenu::Unpause();
    Win(game, 10);
    EXPECT_TRUE(Game::levelSuccessFlag);
}

TEST_F(Playing, PausingFreezesTheEndPhaseUnlessItIsJustRunningOut) {
    Start(1);
    Win(game, 1);
    // The end phase lasts 60 updates, so 100 would have finished it if the pause did not stop it.
    ASSERT_TRUE(game.Play("press p\nrun 100\nexpect screen == gamescreen"));
    EXPECT_EQ(Stats::statList[0].value, 2);
    PauseMenu::Unpause();

    // Runs to the brink of the phase's end, so that the update taking the key press is also the
    // one that finishes the phase. The results page must win over the pause.
    game.Run(60 - Game::levelStateTimer);
    ASSERT_TRUE(game.Play("expect screen == gamescreen\npress p\nexpect screen == levelcomplete"));
    EXPECT_FALSE(PauseMenu::IsPaused());
}

TEST_F(Playing, TheHudTakesNoTapsThroughThePausePage) {
    Start(1);
    const UIX_Instance& retry = Hud("buttonRetry");
    ASSERT_TRUE(game.Play(fmt::format("run 50\npress p\nclick {} {}", retry.x, retry.y)));
    PauseMenu::Unpause();
    // 50 updates, one for the press of p and 20 after the pause make 71. Had Retry taken the
    // click, the level would have begun again and the timer would be far lower.
    EXPECT_TRUE(game.Play("run 20\nexpect raceTimer == 71"));
}

TEST_F(Playing, KeysStepThroughTheTexturePagesWithoutTheDeveloperSetting) {
    // The two presses of each key cancel out, stepping to both sides of page 0 and back. The 9
    // changes level for developers alone, so level 1 stays.
    ASSERT_TRUE(game.Play("level 1\npress y\npress t\npress t\npress y\npress 9\nexpect level == 1"));
    EXPECT_EQ(Game::currentDisplayTexture, 0);
}

TEST_F(Playing, DeveloperKeysChangeLevelAndPassObjectives) {
    Game::usedebug = true;
    EXPECT_TRUE(
        game.Play("level 1\npress 9\nexpect raceTimerMax == 60\npress 8\nexpect raceTimerMax == 1200\n"
                  "press m\nexpect success == true"));
}

// With the developer setting, V lists every tuning value whether or not the debug log is on; without it, V is no key.
TEST_F(Playing, VListsEveryTuningValueForADeveloper) {
    const auto printedByV = [this] {
        testing::internal::CaptureStderr();
        EXPECT_TRUE(game.Play("level 1\npress v"));
        return testing::internal::GetCapturedStderr();
    };
    EXPECT_THAT(printedByV(), testing::Not(testing::HasSubstr(" = ")));
    Game::usedebug = true;
    const std::string printed = printedByV();
    const XmlDocument file = XmlDocument::FromPackage("data/VarsData.xml");
    int count = 0;
    for (const XmlNode& element : file.Root().Children("variable")) {
        // Read through the same type that the game uses, so the expected text has the same form as
        // the printed one.
        const Var var(element);
        EXPECT_THAT(printed, testing::HasSubstr(var.name + " = " + var.valueString + "\n"));
        ++count;
    }
    // Guards the loop above, which would pass without checking anything if the file gave no
    // variables.
    EXPECT_GT(count, 100);
}

TEST_F(Playing, FastForwardRunsFourUpdatesAFrameUntilTheNextLevel) {
    Start(1);
    GameVars::doingFastForward = true;
    // Ten frames of four updates give 40. Starting the level again drops the setting, so the next
    // ten frames give 10.
    EXPECT_TRUE(game.Play("run 10\nexpect raceTimer == 40\nlevel 1\nrun 10\nexpect raceTimer == 10"));
}

TEST_F(Playing, AnAchievementSlidesOntoTheHudThatHasANodeForIt) {
    // Loaded before the start, because the HUD page is built from the layout when the level
    // begins.
    UIX::LoadLayout(XmlDocument::Parse(R"(<data>
        <page name="page_hud_mobile"><instance component="box" params="uix_instancename=award" pos="400,60,0"/></page>
        <component name="box"><instance params="uix_instancename=text1"/></component></data>)")
                        .Root());
    Start(1);
    Game::hudController.achievement_inst = &Hud("award");
    // Time is counted in updates, so this adds 300 seconds, enough to earn the award whose text is
    // checked at the end.
    Stats::Add("Total Time Played", 300 * 60);
    Achievements::TestAll(false);
    // After the first 170 updates the box rests at the layout's own y of 60; after the next 170 it
    // has gone 200 further up.
    for (const double y : {60, -140}) {
        for (int update = 0; update < 170; ++update) {
            Achievements::UpdateDisplayQueue();
            game.Run(1);
        }
        EXPECT_EQ(Hud("award").y, y);
    }
    EXPECT_EQ(Hud("award.text1").GetText(), "TIMER A");
}

TEST_F(Playing, HintsShowInTurnUntilTheyAreSwitchedOff) {
    Start(1);
    // Counts the updates until the queue says that it is empty; the call that says so is not
    // counted.
    const auto runQueue = [] {
        int updates = 0;
        while (HintPopups::UpdateDisplayQueue()) ++updates;
        return updates;
    };
    const int childrenBefore = Game::main->NumChildren();
    HintPopups::ShowNext();
    EXPECT_EQ(runQueue(), 312);

    for (int i = 0; i < 3; ++i) HintPopups::ShowNext();
    // One update gives the front hint its box, which the lines below look into.
    HintPopups::UpdateDisplayQueue();
    const std::shared_ptr<Clip> inner = HintPopups::displayQueue.front().box->ChildClip("inner");
    EXPECT_EQ(inner->ChildText("hint_text")->Text(), "Collect NITRO pickups to fill your nitro bar.");
    const Point button = inner->ChildClip("buttonNoMore")->LocalToGlobal({});
    ASSERT_TRUE(game.Play(fmt::format("click {} {}\nrun 30", button.x, button.y)));
    // Switched off, the hint on show takes 12 more updates to leave and the two waiting behind it
    // 13 each, far less than the 312 of a hint that runs its course.
    EXPECT_EQ(runQueue(), 12 + 2 * 13);
    EXPECT_EQ(Game::main->NumChildren(), childrenBefore);

    HintPopups::ShowNext();
    EXPECT_FALSE(HintPopups::IsDisplayQueueActive());
    const HintPopups::StoreObject stored = HintPopups::ToStoreObject();
    // Without the reset, the values checked below could be those still in memory and not the
    // restored ones.
    HintPopups::ResetEverything();
    HintPopups::FromStoreObject(stored);
    // One hint and then three were shown, so indexes 0 to 3 are marked. The request made after
    // switching off must not have used up the fifth.
    EXPECT_TRUE(!HintPopups::active && HintPopups::list[3].shown && !HintPopups::list[4].shown);
}

}  // namespace
}  // namespace quendral
