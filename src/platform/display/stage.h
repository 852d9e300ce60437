#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/listeners.h"
#include "platform/display/bitmap_data.h"
#include "platform/display/clip.h"
#include "platform/input/input_event.h"

namespace quendral {

// The root of the display tree, which is drawn over the GPU picture, and the funnel for all input.
class Stage : public Clip {
public:
    Stage(int width, int height);

    static Stage& Get();
    // Makes a fresh stage for a device screen of this size, with no children and no listeners.
    static void Reset(int width, int height);

    // Root listeners. They hear an event after the objects of the tree, unless one of those has stopped it; a release
    // always reaches them if its press did.
    Listeners<const InputEvent&> keyDown, keyUp;
    Listeners<const InputEvent&> mouseMove, mouseDown, mouseUp, rightMouseDown, rightMouseUp, mouseWheel;
    Listeners<const InputEvent&> touchBegin, touchMove, touchEnd;

    int StageWidth() const { return stageWidth; }
    int StageHeight() const { return stageHeight; }

    // Shows an area of this size in place of the device screen, drawn with `scale` pixels to the unit. Pointer
    // positions are then in the same units.
    void SetView(double width, double height, double scale);
    void ResetView() { SetView(stageWidth, stageHeight, 1); }
    Point ViewSize() const { return viewSize; }

    Point MousePosition() const { return mousePosition; }
    bool WantsHandCursor() const;

    // Null when the keys go to the stage itself.
    DisplayObject* Focus() const;
    void SetFocus(DisplayObject* object);

    void HandleInput(const InputEvent& event);

    // Moves the playing timelines on, then runs every frame listener in the order of their adding.
    void DispatchFrame();

    // True when the picture has changed since the last call.
    bool RedrawOverlay();
    // The picture of the view, or null while nothing shows.
    const BitmapData* Overlay() const { return overlay.get(); }

private:
    friend class DisplayObject;

    void HandleKey(const InputEvent& input, DisplayEvent::Type type, Listeners<const InputEvent&>& root);
    void HandleMove(const InputEvent& input);
    void HandlePress(const InputEvent& input);
    void HandleRelease(const InputEvent& input);
    std::shared_ptr<DisplayObject> TrackPointer(const InputEvent& input);
    void Hover(const std::shared_ptr<DisplayObject>& target, const InputEvent& input);
    bool Send(DisplayObject& target, DisplayEvent::Type type, const InputEvent& input = {}) const;

    int stageWidth;
    int stageHeight;
    Point viewSize;
    double viewScale = 1;
    std::shared_ptr<Listeners<>> allFrameListeners = std::make_shared<Listeners<>>();

    Point mousePosition;
    bool buttonDown = false;
    bool rootSawPress = false;
    std::weak_ptr<DisplayObject> focus;
    std::weak_ptr<DisplayObject> pressed;
    std::vector<std::weak_ptr<DisplayObject>> hovered;  // the object under the pointer, then its parents

    std::unique_ptr<BitmapData> overlay;
    uint64_t overlayFingerprint = 0;
};

}  // namespace quendral
