/*
 * Checks the buttons and widgets that UI builds on clips, by sending pointer events to the stage
 * and reading what the clips then show. The ClipButtons tests share one clip that has the children
 * of the different button kinds, and count callbacks in fired. The ClipWidgets tests open a
 * dialog, help pages, a movie or coloured lines instead. Where a test needs the game itself, it
 * starts a RunningGame first.
 */
#include <gmock/gmock.h>

#include "flow/game.h"
#include "frame/main.h"
#include "frame/sound/audio.h"
#include "platform/core/log.h"
#include "platform/display/art.h"
#include "platform/display/text_field.h"
#include "support/fixtures.h"
#include "support/running_game.h"
#include "support/stage_input.h"
#include "ui/core/ui.h"

namespace quendral {
namespace {

using Input = InputEvent::Type;

// The clip's bounds are 50 by 20, so the first point lies on it and the second is far past its
// right edge.
constexpr Point inside{5, 5};
constexpr Point outside{300, 5};

// One clip with the frames and children of every kind of button.
class ClipButtons : public testing::Test {
protected:
    ClipButtons() { Stage::Get().AddChild(clip); }

    ClipCallback Counter() {
        return [this](DisplayEvent&) { ++fired; };
    }
    // The child is used unchecked, so its name has to be in the drawing below.
    bool Shows(std::string_view child) const { return clip->GetChildByName(child)->visible; }

    int fired = 0;
    // The first group is marked for every frame. The three empty groups after it give the frames 1
    // to 3 that the three-frame test reads.
    ClipPtr clip = Art::FromSvg(R"(<svg xmlns="http://www.w3.org/2000/svg" data-bounds="0 0 50 20">
        <g data-every-frame="">
            <g data-name="buttonAnimation" data-frames=""><g/><g data-label="clicked"/></g>
            <g data-name="tick"/><g data-name="highlight"/><g data-name="toggleIcon"/>
            <g data-name="popup"><text data-name="infoText" data-bounds="0 0 1 1"/></g>
            <text data-name="buttonName" data-bounds="0 0 50 20"/>
        </g><g/><g/><g/></svg>)");
};

TEST_F(ClipButtons, AnAnimatedOneFiresOnThePressEvenWhenItCannotChange) {
    UI::AddAnimatedMCTickButton(clip, Counter(), "Caption");
    EXPECT_FALSE(Shows("tick"));
    SendPointer(Input::MouseDown, inside);
    EXPECT_TRUE(Shows("tick"));
    EXPECT_EQ(clip->ChildClip("buttonAnimation")->CurrentFrameLabel(), "clicked");

    // The press above counted one. This click counts the second but leaves the tick as it was, and
    // the click after the removal counts nothing, hence 2.
    UI::AnimatedMCTickButtonSetCanPress(clip, false);
    ClickAt(inside);
    EXPECT_TRUE(UI::GetAnimatedMCTickState(clip));
    UI::RemoveAnimatedMCButton(clip);
    ClickAt(inside);
    EXPECT_EQ(fired, 2);

    // The cycle starts at index 2, the last caption, so one click wraps round to "a".
    UI::AddAnimatedMCCycleButton(clip, {}, {}, false, {}, {"a", "b", "c"}, 2);
    ClickAt(inside);
    EXPECT_EQ(clip->ChildText("buttonName")->Text(), "a");
}

TEST_F(ClipButtons, AThreeFrameOneFiresOnAnyReleaseOverIt) {
    UI::AddMCButton(clip, Counter());
    // Frame 1 is the idle look, 2 the hovered one and 3 the pressed one. A press that is released
    // outside does not fire, while a press begun outside and released inside does.
    const struct {
        Input type;
        Point at;
        int frame;
        int fired;
    } steps[] = {
        {Input::MouseMove, inside, 2, 0}, {Input::MouseDown, inside, 3, 0},  {Input::MouseMove, outside, 1, 0},
        {Input::MouseUp, outside, 1, 0},  {Input::MouseDown, outside, 1, 0}, {Input::MouseUp, inside, 1, 1},
    };
    for (const auto& step : steps) {
        SendPointer(step.type, step.at);
        EXPECT_EQ(clip->CurrentFrame(), step.frame);
        EXPECT_EQ(fired, step.fired);
    }
    UI::DisableMCButton(clip);
    ClickAt(inside);
    EXPECT_EQ(fired, 1);
}

TEST_F(ClipButtons, HoveringShowsHighlightAndInfoUntilTheListIsDropped) {
    UI::StartAddButtons();
    UI::AddBarebonesMCButton(clip, Counter());
    UI::AddInfoButton(clip, "no such key");
    EXPECT_FALSE(Shows("highlight") || Shows("popup"));
    // ClickAt moves the pointer before it presses, so this both starts the hover and counts the
    // one callback expected at the end.
    ClickAt(inside);
    EXPECT_TRUE(Shows("highlight") && Shows("popup"));
    SendPointer(Input::MouseMove, outside);
    EXPECT_FALSE(Shows("highlight") || Shows("popup"));

    UI::RemoveAllButtons();
    ClickAt(inside);
    EXPECT_EQ(fired, 1);
}

TEST_F(ClipButtons, AMissingClipIsLoggedAndSkipped) {
    UI::AddAnimatedMCTickButton(nullptr, {});
    UI::AddMCButton(nullptr, {});
    UI::AddBarebonesMCButton(nullptr, {});
    // The size covers the whole log, so an error from anything else would fail this too.
    EXPECT_THAT(Log::RecentErrors(),
                testing::AllOf(testing::SizeIs(3), testing::Each(testing::HasSubstr("add MCbutton button = null"))));
}

TEST_F(ClipButtons, AMuteButtonFollowsItsOwnSound) {
    const RunningGame game;
    // The fixture added the clip before the game started, so it is added again to the stage as the
    // game has left it.
    Stage::Get().AddChild(clip);
    UI::InitMusicMuteButton(clip);
    EXPECT_FALSE(Shows("toggleIcon"));
    ClickAt(inside);
    EXPECT_TRUE(Audio::IsMuteMusic() && Shows("toggleIcon"));
    EXPECT_FALSE(Audio::IsMuteSFX());
    UI::KeypressMusicMuteButton(clip);
    EXPECT_FALSE(Audio::IsMuteMusic() || Shows("toggleIcon"));
}

TEST(ClipWidgets, TheDialogClosesBeforeItAnswers) {
    const ClipPtr root = Stage::Get().SharedClip();
    for (const bool yes : {true, false}) {
        // Empty at the start of each round, so that a callback that never comes is not taken for
        // the answer false.
        std::optional<bool> answer;
        UI::AddAreYouSureDialog(root, "Really?", [&](bool given) {
            EXPECT_EQ(root->NumChildren(), 0);
            answer = given;
        });
        ClickOn(static_cast<Clip&>(*root->GetChildAt(0)).ChildClip(yes ? "btn_yes" : "btn_no"));
        EXPECT_EQ(answer, yes);
    }
}

TEST(ClipWidgets, HelpPagesStopAtBothEnds) {
    UI::InitHelp(Stage::Get().SharedClip());
    const auto help = std::static_pointer_cast<Clip>(Stage::Get().GetChildAt(0));
    EXPECT_FALSE(help->ChildClip("buttonPrevious")->visible);
    // Clicks beyond the last page must do nothing. Five are enough for up to six pages.
    for (int i = 0; i < 5; ++i) ClickOn(help->ChildClip("buttonNext"));
    EXPECT_EQ(help->CurrentFrame(), help->TotalFrames());
    EXPECT_FALSE(help->ChildClip("buttonNext")->visible);

    // Set by hand, so that the check below shows that closing the help clears it.
    Game::pause = true;
    ClickOn(help->ChildClip("buttonCancel"));
    EXPECT_FALSE(help->IsOnStage() || Game::pause);
}

TEST(ClipWidgets, AMovieRepeatsUntilItIsSkipped) {
    RunningGame game;
    const ClipPtr movie = Art::Create("Intro_Corvessa");
    int done = 0;
    UI::PlayMovie(
        movie, [&] { ++done; }, true);
    // Five frames past the end, where a movie that did not repeat would have stopped.
    game.Run(movie->TotalFrames() + 5);
    EXPECT_TRUE(movie->IsOnStage() && movie->IsPlaying());
    ClickAt({20, 20});
    // The click and this call together must report the end just once.
    UI::StopMovie();
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(movie->IsOnStage());
}

TEST(ClipWidgets, LinesAlternateColoursAndLeaveTheBreaksAlone) {
    TextField field;
    UI::StartColorLines();
    UI::AddLine("äb");
    UI::AddLine("cd", false);
    UI::SetColorLines(field);
    EXPECT_EQ(field.Text(), "äb\ncd");
    // Positions count characters, not bytes: "äb" is 0 to 2, the break sits at 2 without a colour,
    // and "cd" is 3 to 5. The end of a range is exclusive.
    EXPECT_THAT(field.ColorRanges(),
                testing::ElementsAre(testing::FieldsAre(0, 2, 0xc0c0c0), testing::FieldsAre(3, 5, 0xe0e0e0)));
}

}  // namespace
}  // namespace quendral
