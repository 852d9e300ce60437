// The kit's widgets: mute and info buttons, the movie player, the yes/no dialog, the help overlay and striped text.

#include <utility>

#include "flow/game.h"
#include "frame/main.h"
#include "frame/sound/audio.h"
#include "frame/utils.h"
#include "platform/core/text.h"
#include "platform/display/art.h"
#include "platform/display/text_field.h"
#include "render/text/text_strings.h"
#include "ui/clip_kit/clip_kit.h"

namespace quendral {
namespace {

using Type = DisplayEvent::Type;

constexpr uint32_t lineColors[] = {0xc0c0c0, 0xe0e0e0};

// Pairs the query of one kind of sound with its toggle, so that the same button code serves
// effects and music. It keeps no muted flag of its own: ShowOn asks Audio each time.
struct MuteSwitch {
    void ShowOn(const Clip& clip) const { SetChildVisible(clip, "toggleIcon", isMuted()); }

    void Toggle(const Clip& clip) const {
        toggle();
        ShowOn(clip);
    }

    void Press(Clip& clip) const {
        clip.GotoAndStop(buttonFrameDown);
        Toggle(clip);
    }

    bool (*isMuted)();
    void (*toggle)();
};

// Callbacks hold references to these two, and listeners are added with their addresses, so they
// have to be objects that live as long as the program.
constexpr MuteSwitch effects{Audio::IsMuteSFX, Audio::ToggleMuteSFX};
constexpr MuteSwitch music{Audio::IsMuteMusic, Audio::ToggleMuteMusic};

void AnimatedMuteEvent(DisplayEvent& event) {
    Clip& clip = ClipButton::ClipOf(event);
    // Rolling over or out just plays its label. A click plays its own label and goes on to the
    // callback, which does the toggling.
    if (event.type != Type::Click) return PlayButtonAnimation(clip, event.type == Type::RollOver ? "over" : "out");
    PlayButtonAnimation(clip, "clicked");
    RunCallback(ClipButton::Of(clip).clickCallback, event);
}

// One table serves both kinds of sound, which is why the two Remove methods for animated mute
// buttons do the same.
constexpr ClipHandler animatedMuteHandlers[] = {
    {Type::RollOver, AnimatedMuteEvent}, {Type::RollOut, AnimatedMuteEvent}, {Type::Click, AnimatedMuteEvent}};

bool PrepareMuteButton(const ClipPtr& clip, const MuteSwitch& sound) {
    // False tells the caller to stop, and the missing clip has been logged by then.
    if (!IsPresent(clip)) return false;
    clip->GotoAndStop(buttonFrameUp);
    clip->useHandCursor = true;
    sound.ShowOn(*clip);
    return true;
}

void AddAnimatedMuteButton(const ClipPtr& clip, const MuteSwitch& sound, ButtonText helpText) {
    if (!PrepareMuteButton(clip, sound)) return;
    clip->userData =
        ClipButton{.clickCallback = [&sound](DisplayEvent& event) { sound.Toggle(ClipButton::ClipOf(event)); },
                   .helpText = std::move(helpText)};
    AddHandlers(*clip, animatedMuteHandlers);
}

void InitThreeFrameMuteButton(const ClipPtr& clip, const MuteSwitch& sound) {
    if (!PrepareMuteButton(clip, sound)) return;
    // A plain pointer, because a shared one in the clip's own listeners would keep the clip alive
    // for good.
    Clip* button = clip.get();
    clip->AddListener(Type::MouseOver, &sound, [button](DisplayEvent&) { button->GotoAndStop(buttonFrameOver); });
    clip->AddListener(Type::MouseOut, &sound, [button](DisplayEvent&) { button->GotoAndStop(buttonFrameUp); });
    clip->AddListener(Type::MouseDown, &sound, [button, &sound](DisplayEvent&) { sound.Press(*button); });
    // Comes after the press listener, which has to run before the event is stopped.
    ClipKit::SetNonPropagateMouse(clip);
}

void ShowInfoUnderPointer(DisplayEvent& event) {
    SetChildVisible(ClipButton::ClipOf(event), "popup", event.type == Type::RollOver);
}

void SkipMovie(DisplayEvent&) {
    ClipKit::StopMovie();
}

// Null, with a line in the log, where the art is missing.
ClipPtr OpenOn(const ClipPtr& parent, std::string_view artName) {
    ClipPtr clip = Art::Create(artName);
    // If both are missing, the parent alone is logged, because the test ends there. Art without a
    // parent is released on return.
    if (!IsPresent(parent) || !IsPresent(clip)) return nullptr;
    parent->AddChild(clip);
    return clip;
}

// One page to a frame.
void ShowHelpPage(Clip& overlay, int frame) {
    overlay.GotoAndStop(frame);
    // The frame is read back after the jump, so the arrows fit the page that is really shown. Of
    // three pages, the first has just the next arrow, the second both and the third just the
    // previous one.
    SetChildVisible(overlay, "buttonPrevious", overlay.CurrentFrame() > 1);
    SetChildVisible(overlay, "buttonNext", overlay.CurrentFrame() < overlay.TotalFrames());
}

// For a button that is a child of the widget that it acts on.
ClipCallback OnWidget(std::function<void(Clip&)> action) {
    return [action = std::move(action)](DisplayEvent& event) {
        // The widget is looked up at the press and not captured, since it owns the button that
        // holds this callback. A button that has been taken off its parent does nothing.
        if (Clip* widget = event.currentTarget->Parent()) action(*widget);
    };
}

}  // namespace

void ClipKit::AddAnimatedSFXMuteButton(const ClipPtr& clip, ButtonText helpText) {
    AddAnimatedMuteButton(clip, effects, std::move(helpText));
}

void ClipKit::AddAnimatedMusicMuteButton(const ClipPtr& clip, ButtonText helpText) {
    AddAnimatedMuteButton(clip, music, std::move(helpText));
}

void ClipKit::RemoveAnimatedSFXMuteButton(const ClipPtr& clip) {
    RemoveHandlers(clip, animatedMuteHandlers);
}

void ClipKit::RemoveAnimatedMusicMuteButton(const ClipPtr& clip) {
    RemoveHandlers(clip, animatedMuteHandlers);
}

void ClipKit::InitSFXMuteButton(const ClipPtr& clip) {
    InitThreeFrameMuteButton(clip, effects);
}

void ClipKit::InitMusicMuteButton(const ClipPtr& clip) {
    InitThreeFrameMuteButton(clip, music);
}

void ClipKit::KeypressSFXMuteButton(const ClipPtr& clip) {
    if (clip) effects.Press(*clip);
}

void ClipKit::KeypressMusicMuteButton(const ClipPtr& clip) {
    if (clip) music.Press(*clip);
}

void ClipKit::AddInfoButton(const ClipPtr& clip, std::string_view key) {
    if (!IsPresent(clip)) return;
    if (const auto popup = clip->ChildClip("popup")) {
        popup->visible = false;
        // The text is looked up here once, and rolling over merely shows or hides the popup.
        SetChildText(*popup, "infoText", TextStrings::GetLocalisedText(key));
    }
    clip->AddListener(Type::RollOver, ShowInfoUnderPointer);
    clip->AddListener(Type::RollOut, ShowInfoUnderPointer);
}

void ClipKit::PlayMovie(std::string_view artName, std::function<void()> onDone, bool skipOnClick) {
    // Missing art arrives as a null clip, which the other overload logs and treats as a movie that
    // is already done.
    PlayMovie(Art::Create(artName), std::move(onDone), skipOnClick);
}

void ClipKit::PlayMovie(const ClipPtr& clip, std::function<void()> onDone, bool skipOnClick) {
    if (!IsPresent(clip)) {
        // The caller's next step still runs when there is nothing to play, so the flow doesn't get
        // stuck on missing art.
        if (onDone) onDone();
        return;
    }
    // Held weakly, since the display list owns the clip once it is added to Game::main.
    movie = clip;
    onMovieDone = std::move(onDone);
    if (skipOnClick) clip->AddListener(Type::Click, SkipMovie);
    Game::main->AddChild(clip);
    clip->GotoAndPlay(1);
}

void ClipKit::StopMovie() {
    // Emptied before anything else, so a second call finds no movie and returns. The local pointer
    // keeps the clip alive after it has left its parent.
    const ClipPtr clip = std::exchange(movie, {}).lock();
    if (!clip) return;
    clip->Stop();
    clip->RemoveListener(Type::Click, SkipMovie);
    clip->RemoveFromParent();
    // Taken out before it is called, because it may start the next movie, and clearing it
    // afterwards would lose that movie's callback.
    if (const auto done = std::exchange(onMovieDone, nullptr)) done();
}

void ClipKit::AddAreYouSureDialog(const ClipPtr& parent, std::string_view question,
                                  std::function<void(bool)> onAnswer) {
    // An open dialog is closed first, so there is one at a time. If the new one can't be opened,
    // onAnswer isn't called.
    RemoveAreYouSureDialog();
    const ClipPtr dialog = OpenOn(parent, "Kit_AreYouSure");
    if (!dialog) return;
    areYouSureDialog = dialog;
    SetChildText(*dialog, "textQuestion", question);
    for (const bool yes : {true, false}) {
        AddAnimatedMCButton(dialog->ChildClip(yes ? "btn_yes" : "btn_no"), [onAnswer, yes](DisplayEvent&) {
            // The dialog goes before the answer is given, so onAnswer can open another without
            // losing it. The captured values outlast the dialog, because RunCallback works on its
            // own copy of the callback.
            RemoveAreYouSureDialog();
            if (onAnswer) onAnswer(yes);
        });
    }
}

void ClipKit::RemoveAreYouSureDialog() {
    if (const ClipPtr dialog = std::exchange(areYouSureDialog, {}).lock()) dialog->RemoveFromParent();
}

void ClipKit::AddHelpButton(const ClipPtr& parent, const ClipPtr& button) {
    // Weak, so that a button inside the parent doesn't keep it alive. If the parent is gone,
    // InitHelp gets null and opens nothing.
    AddAnimatedMCButton(button, [weak = std::weak_ptr(parent)](DisplayEvent&) { InitHelp(weak.lock()); });
}

void ClipKit::InitHelp(const ClipPtr& parent) {
    const ClipPtr overlay = OpenOn(parent, "Kit_Help");
    if (!overlay) return;
    for (const int step : {-1, 1}) {
        AddAnimatedMCButton(overlay->ChildClip(step < 0 ? "buttonPrevious" : "buttonNext"),
                            OnWidget([step](Clip& help) { ShowHelpPage(help, help.CurrentFrame() + step); }));
    }
    AddAnimatedMCButton(overlay->ChildClip("buttonCancel"), OnWidget([](Clip& help) {
                            help.RemoveFromParent();
                            Game::pause = false;
                        }));
    // The empty callback is skipped on a click, which leaves the box with the click sound and its
    // highlight.
    AddBarebonesMCButton(overlay->ChildClip("hintsBox"), {});
    // Sets the arrows for the first page, where the previous one is hidden.
    ShowHelpPage(*overlay, 1);
}

void ClipKit::StartColorLines() {
    // The lines are shared and SetColorLines doesn't clear them, so a new list has to start here
    // or it follows the old one.
    colorLines.clear();
}

void ClipKit::AddLine(std::string_view text, bool newline) {
    colorLines.push_back({std::string(text), newline});
}

void ClipKit::SetColorLines(TextField& field) {
    std::string text;
    for (const ColorLine& line : colorLines) text += line.newline ? line.text + "\n" : line.text;
    field.SetText(text);

    int begin = 0;
    for (size_t i = 0; i < colorLines.size(); ++i) {
        // Positions count characters and not bytes, so an accented letter of two bytes moves the
        // end by one. "abc" with a newline covers 0 to 3, and "de" after it covers 4 to 6.
        const int end = begin + Count(DecodeUtf8(colorLines[i].text));
        // The grey goes by entry and not by line on the screen, so an entry without a newline
        // differs in colour from the one that follows it on the same line.
        field.SetTextColor(lineColors[i % std::size(lineColors)], begin, end);
        begin = colorLines[i].newline ? end + 1 : end;
    }
}

}  // namespace quendral
