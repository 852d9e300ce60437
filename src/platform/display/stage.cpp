/*
 * Routes input to the objects of the display tree and to the root listeners, and redraws the tree
 * into one bitmap when its fingerprint changes. Mouse moves, presses and releases first go through
 * TrackPointer, which stores the position, finds the target and reports changes of hover; Send
 * then delivers the event and tells whether the root may hear it. Right button, wheel and touch
 * events go straight to the root listeners. The focus, the pressed object and the hovered chain
 * are weak references, because listeners can remove objects at any point, so they are locked again
 * at each use.
 */
#include "platform/display/stage.h"

#include <ranges>

#include <utility>

#include "platform/core/memory.h"
#include "platform/core/numbers.h"
#include "platform/display/detail/art_piece.h"
#include "platform/display/detail/fingerprint.h"
#include "platform/display/text_field.h"

namespace quendral {
namespace {

using Type = DisplayEvent::Type;

constexpr int defaultWidth = 800;
constexpr int defaultHeight = 512;

// Shared rather than unique, so that a stage whose listener calls Reset can live on until the
// running call returns.
constinit std::shared_ptr<Stage> currentStage;

TextField* AsEditable(DisplayObject* object) {
    auto* field = dynamic_cast<TextField*>(object);
    return field != nullptr && field->editable ? field : nullptr;
}

}  // namespace

Stage::Stage(int width, int height) : stageWidth(width), stageHeight(height) {
    ResetView();
}

Stage& Stage::Get() {
    // The first use without a Reset makes a stage of 800 by 512. The reference returned here
    // doesn't keep the stage alive through a later Reset.
    if (!currentStage) Reset(defaultWidth, defaultHeight);
    return *currentStage;
}

void Stage::Reset(int width, int height) {
    currentStage = std::make_shared<Stage>(width, height);
}

void Stage::SetView(double width, double height, double scale) {
    viewSize = {width, height};
    viewScale = scale;
}

bool Stage::WantsHandCursor() const {
    // The chain holds the parents too, so a parent with a hand cursor gives it to its children.
    // The test for the stage leaves out objects removed since the pointer last moved.
    return std::ranges::any_of(hovered, [](const auto& weak) {
        const auto object = weak.lock();
        return object && object->useHandCursor && object->IsOnStage();
    });
}

// An object taken off the stage stays in the weak reference but reads as no focus; put back before
// the focus is set anew, it has the focus again.
DisplayObject* Stage::Focus() const {
    const auto object = focus.lock();
    return object && object->IsOnStage() ? object.get() : nullptr;
}

void Stage::SetFocus(DisplayObject* object) {
    // Focus on the stage itself is kept as null, which HandleKey turns back into the stage.
    if (object == this) object = nullptr;
    DisplayObject* former = Focus();
    const auto next = object != nullptr ? object->shared_from_this() : nullptr;
    // Stored before the events go out, so a FocusOut listener already sees the new focus and may
    // choose another. That is why the focus is compared again before FocusIn, which also withholds
    // the event from an object that is not on the stage.
    focus = next;
    if (former == object) return;
    if (former != nullptr) Send(*former, Type::FocusOut);
    if (next && Focus() == object) Send(*next, Type::FocusIn);
}

void Stage::HandleInput(const InputEvent& event) {
    // A listener may call Reset, which drops the owner in currentStage; without this second one
    // the stage would be destroyed while its handler still runs.
    const auto keepAlive = shared_from_this();
    switch (event.type) {
        case InputEvent::Type::KeyDown:
            return HandleKey(event, Type::KeyDown, keyDown);
        case InputEvent::Type::KeyUp:
            return HandleKey(event, Type::KeyUp, keyUp);
        case InputEvent::Type::Text:
            // Typed text goes straight to the focused editable field, with no event to listeners.
            if (TextField* field = AsEditable(Focus())) field->Edit(event);
            return;
        case InputEvent::Type::MouseMove:
            return HandleMove(event);
        case InputEvent::Type::MouseDown:
            return HandlePress(event);
        case InputEvent::Type::MouseUp:
            return HandleRelease(event);
        case InputEvent::Type::RightMouseDown:
            return rightMouseDown.Dispatch(event);
        case InputEvent::Type::RightMouseUp:
            return rightMouseUp.Dispatch(event);
        case InputEvent::Type::MouseWheel:
            return mouseWheel.Dispatch(event);
        case InputEvent::Type::TouchBegin:
            return touchBegin.Dispatch(event);
        case InputEvent::Type::TouchMove:
            return touchMove.Dispatch(event);
        case InputEvent::Type::TouchEnd:
            return touchEnd.Dispatch(event);
    }
}

// True when no listener has stopped the event.
bool Stage::Send(DisplayObject& target, Type type, const InputEvent& input) const {
    DisplayEvent event{.type = type,
                       .stageX = mousePosition.x,
                       .stageY = mousePosition.y,
                       .buttonDown = buttonDown,
                       .keyCode = input.keyCode,
                       .shiftKey = input.shiftKey,
                       .ctrlKey = input.ctrlKey};
    target.Dispatch(event);
    return !event.stopped;
}

void Stage::HandleKey(const InputEvent& input, Type type, Listeners<const InputEvent&>& root) {
    // The target is held from before the listeners run. The field edits only if it is still that
    // target, so a key whose listener moves the focus is not also typed into the newly focused
    // field. Stopping the event does not prevent the edit.
    const auto target = (Focus() != nullptr ? Focus() : this)->shared_from_this();
    if (Send(*target, type, input)) root.Dispatch(input);
    if (TextField* field = AsEditable(Focus()); field == target.get()) field->Edit(input);
}

void Stage::HandleMove(const InputEvent& input) {
    const auto target = TrackPointer(input);
    // A drag that began in the focused field extends its selection, even when the pointer has left
    // the field.
    if (TextField* field = AsEditable(Focus()); field != nullptr && pressed.lock().get() == field) {
        field->PlaceCaret(field->GlobalToLocal(mousePosition), true);
    }
    if (Send(*target, Type::MouseMove, input)) mouseMove.Dispatch(input);
}

void Stage::HandlePress(const InputEvent& input) {
    // A press on anything but an editable field clears the focus.
    SetFocus(AsEditable(TrackPointer(input).get()));
    // Losing the focus may have rebuilt what lies under the pointer.
    const auto target = TrackPointer(input);
    buttonDown = true;
    pressed = target;
    if (TextField* field = AsEditable(target.get())) {
        // Sends no events if the first look already focused this field; it matters when the second
        // look finds a different one.
        SetFocus(field);
        field->PlaceCaret(field->GlobalToLocal(mousePosition), input.shiftKey);
    }
    rootSawPress = Send(*target, Type::MouseDown, input);
    if (rootSawPress) mouseDown.Dispatch(input);
}

void Stage::HandleRelease(const InputEvent& input) {
    const auto target = TrackPointer(input);
    buttonDown = false;
    // The press is cleared before listeners run. A pressed object that has since been destroyed
    // locks to null and cannot equal the target, so no click follows.
    const bool clicked = std::exchange(pressed, {}).lock() == target;
    const bool owedToRoot = std::exchange(rootSawPress, false);
    // Send stands first so that the object hears the release even when the root is owed it. If the
    // press reached the root and the release is stopped, owedToRoot still lets it through.
    if (Send(*target, Type::MouseUp, input) || owedToRoot) mouseUp.Dispatch(input);
    if (clicked) Send(*target, Type::Click, input);
}

std::shared_ptr<DisplayObject> Stage::TrackPointer(const InputEvent& input) {
    mousePosition = {input.x, input.y};
    DisplayObject* found = FindTarget(mousePosition);
    auto target = (found != nullptr ? found : this)->shared_from_this();
    // Comparing the front is enough to notice a new target. A destroyed one locks to null, which
    // differs from the target and so starts a new hover.
    if (hovered.empty() || hovered.front().lock() != target) Hover(target, input);
    return target;
}

void Stage::Hover(const std::shared_ptr<DisplayObject>& target, const InputEvent& input) {
    std::vector<std::shared_ptr<DisplayObject>> before;
    // Destroyed objects stay as null entries, so the front remains the place of the former target;
    // the loops below must skip them.
    for (const auto& weak : hovered) before.push_back(weak.lock());
    std::vector<std::shared_ptr<DisplayObject>> after;
    for (DisplayObject* object = target.get(); object != nullptr; object = object->Parent()) {
        after.push_back(object->shared_from_this());
    }
    // Replaced before any event goes out, so listeners see the new chain. Going from A to B, both
    // children of P on the stage, the chains are A, P, stage and B, P, stage: A gets MouseOut and
    // RollOut, B gets RollOver and MouseOver, and P is sent neither roll event.
    hovered.assign(after.begin(), after.end());

    if (!before.empty() && before.front()) Send(*before.front(), Type::MouseOut, input);
    for (const auto& object : before) {
        if (object && std::ranges::count(after, object) == 0) Send(*object, Type::RollOut, input);
    }
    // Reversed so that parents are entered before their children.
    for (const auto& object : after | std::views::reverse) {
        if (std::ranges::count(before, object) == 0) Send(*object, Type::RollOver, input);
    }
    Send(*target, Type::MouseOver, input);
}

void Stage::DispatchFrame() {
    const auto keepAlive = shared_from_this();
    AdvanceTimelines();
    allFrameListeners->Dispatch();
}

bool Stage::RedrawOverlay() {
    Fingerprint fingerprint;
    AddContentTo(fingerprint);
    // Equal to an unused fingerprint means that the tree added nothing to show. The view must be
    // added after this test, or an empty tree would no longer look empty.
    if (fingerprint.Value() == Fingerprint().Value()) {
        if (!overlay) return false;
        // What the tree showed is gone, and with it the need for its pictures at the scale of the window.
        overlay.reset();
        ArtPiece::ForgetPictures();
        ReturnFreeMemory();
        return true;
    }

    fingerprint.Add(viewSize.x, viewSize.y, viewScale);
    // The overlay is tested too, because the stored fingerprint outlives it: the same content
    // coming back after an empty tree must be drawn again.
    if (overlay && fingerprint.Value() == overlayFingerprint) return false;
    overlayFingerprint = fingerprint.Value();

    // A view of 800 by 512 at scale 1.5 needs 1200 by 768 pixels.
    const int width = ToInt(Round(viewSize.x * viewScale));
    const int height = ToInt(Round(viewSize.y * viewScale));
    if (overlay && overlay->Width() == width && overlay->Height() == height) {
        // A bitmap of the right size is reused, so the old picture must be wiped first.
        overlay->FillRect(overlay->Bounds(), 0);
    } else {
        overlay = std::make_unique<BitmapData>(width, height);
    }
    overlay->Draw(*this, {.matrix = Matrix().Scale(viewScale, viewScale)});
    return true;
}

}  // namespace quendral
