/*
 * Checks walkthrough recordings as data and in a running game: samples are read from XML and
 * written out again, then recorded from scripted input, played back frame by frame, and opened
 * from the list of levels. The tests reach the code through static members such as
 * WalkthroughRecordings::list and the switches in Game. Scripts given to game.Play drive the game,
 * and the expectations read the statics between them.
 */
#include "sideview/walkthrough/walkthrough.h"

#include "frame/external_data.h"
#include "frame/input/mouse_control.h"
#include "objects/core/camera.h"
#include "platform/display/clip.h"
#include "platform/display/text_field.h"
#include "sideview/flat_course.h"
#include "sideview/walkthrough/walkthrough_recording.h"
#include "sideview/walkthrough/walkthrough_screens.h"
#include "ui/core/ui.h"

namespace quendral {
namespace {

using testing::ElementsAre;
using testing::StartsWith;
using Sample = WalkthroughRecordingPoint;
using Walkthroughs = FlatCourse;

TEST(WalkthroughFile, TakesWholeSamplesAndWritesThemBack) {
    WalkthroughRecordings::list.clear();
    // Values go in threes, and a leftover is dropped: 1.9,-2.5,2 gives x 1, y -2 and button up, as
    // fractions are cut towards zero and 2 does not count as down; x,4,1 gives x 0, y 4 and button
    // down; the last 30 has no partners.
    const auto file = XmlDocument::Parse(R"(<data><recording level="a&amp;&quot;" poss="1.9,-2.5,2,x,4,1,30"/>
                                            <recording level="a&amp;&quot;"/></data>)");
    WalkthroughRecordings::LoadXML(file.Root());
    const auto first = WalkthroughRecordings::GetByLevelName("a&\"");
    EXPECT_THAT(first->list, ElementsAre(Sample{1, -2, false, 0}, Sample{0, 4, true, 1}));
    EXPECT_EQ(first->ToXML(), "<recording level=\"a&amp;&quot;\" poss=\"1,-2,0,0,4,1\" />\n");

    // Both recordings carry the same level name and the lookup gave the first, so the one without
    // samples is fetched by index.
    WalkthroughRecording& empty = *WalkthroughRecordings::list.at(1);
    EXPECT_EQ(empty.GetNextPoint(), Sample());
    EXPECT_TRUE(empty.HasFinished());
}

TEST_F(Walkthroughs, WhatIsRecordedPlaysBack) {
    Game::recordWalkthrough = ExternalData::copyOutputToClipboard = true;
    ASSERT_TRUE(game.Play("level 1\nmove 100 200\nrun 3\nclick 300 150\nride 3100"));
    const std::string exported = App::Clipboard();
    EXPECT_THAT(exported, StartsWith(R"(<recording level="Flat &amp; long" poss="100,200,0,)"));
    ASSERT_TRUE(game.Play("run 70\nexpect screen == levelcomplete"));
    const auto recording = WalkthroughRecordings::GetByLevelName("Flat & long");
    // A copy, since recording stays switched on during the playback below and the list is compared
    // with it afterwards to show that nothing was added.
    const std::vector<Sample> samples = recording->list;
    EXPECT_GT(recording->ToXML().size(), exported.size());
    EXPECT_EQ(std::ranges::count(samples, true, &Sample::mouseButton), 1);

    Game::playbackWalkthrough = true;
    ASSERT_TRUE(game.Play("level 1"));
    // One frame per sample but the last: with 5 samples 4 frames run, and after the fourth the
    // list screen is already back.
    for (int i = 0; i < Count(samples) - 1; ++i) {
        ASSERT_EQ(UI::currentScreenName, "gamescreen");
        game.Run(1);
        ASSERT_EQ(Game::currentWalkthroughRecordingPoint, samples[i]);
        ASSERT_EQ(Game::walkthroughCursorGO->xpos, samples[i].x);
    }
    EXPECT_EQ(UI::currentScreenName, "walkthrough");
    EXPECT_EQ(recording->list, samples);

    // No screens were made at the start, as the walkthrough mode is off.
    ASSERT_TRUE(game.Play("click 145 90\nrun 3\nexpect screen == walkthrough_screen"));
}

TEST_F(Walkthroughs, ALevelWithoutARecordingSwitchesPlaybackOff) {
    Game::recordWalkthrough = Game::playbackWalkthrough = true;
    ASSERT_TRUE(game.Play("level 1\nride 3100\nexpect success == true"));
    EXPECT_FALSE(Game::playbackWalkthrough);
    EXPECT_EQ(WalkthroughRecordings::list.size(), 1u);
}

TEST(WalkthroughMode, TheListOpensAViewThatStopsWhenItIsLeft) {
    RunningGame game({"--data", "tests/fixtures/sideview", "--set", "doWalkthrough=true"});
    const auto isShown = [](std::string_view child) {
        return UI::currentScreen->titleMC->GetChildByName(child)->visible;
    };
    const auto iconsShown = [] {
        // The cast to a reference throws on another kind of screen, so a wrong screen fails here
        // instead of giving a count.
        return std::ranges::count(dynamic_cast<UI_Walkthrough&>(*UI::currentScreen).icons, true, &Clip::visible);
    };
    EXPECT_EQ(iconsShown(), 2);
    EXPECT_FALSE(isShown("prevPage"));
    ASSERT_TRUE(game.Play("click 756 220\nclick 756 220\nclick 756 220"));
    EXPECT_EQ(iconsShown(), 0);
    EXPECT_FALSE(isShown("nextPage"));

    ASSERT_TRUE(game.Play("click 44 220\nclick 44 220\nclick 44 220\nclick 145 90\nmove 650 256\nrun 1"));
    EXPECT_EQ(UI::currentScreen->titleMC->ChildText("textLevelName")->Text(), "Flat & long");
    const double cameraX = Game::camera.x;
    game.Run(10);
    // Ten frames with the cursor at 650 256 move the camera by 100.
    EXPECT_NEAR(Game::camera.x - cameraX, 10 * 250 * 0.04, 1e-6);
    EXPECT_EQ(GameVars::raceTimer, 0);

    ASSERT_TRUE(game.Play("click 36 34\nrun 5\nexpect screen == walkthrough\nexpect errors == 0"));
    EXPECT_EQ(Game::gameState, Game::gameState_UI);

    // A recording steers the view, and leads back when it has run out.
    Game::playbackWalkthrough = true;
    ASSERT_TRUE(game.Play("click 295 90\nrun 5\nexpect level == 2\nexpect screen == walkthrough"));
    EXPECT_EQ(Game::currentWalkthroughRecordingPoint.x, 30);
}

}  // namespace
}  // namespace quendral
