#pragma once

#include <any>
#include <array>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/geometry.h"
#include "platform/core/listeners.h"
#include "platform/display/display_event.h"

namespace quendral {

class Canvas;
class Clip;
class Fingerprint;

// Four rows (red, green, blue, alpha) of five: the weights of the four channels, and an offset from 0 to 255.
using ColorMatrix = std::array<double, 20>;

// A node of the display tree. Always held by shared_ptr. Set the public fields freely: the stage sees what changed.
class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject() = default;
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;
    virtual ~DisplayObject();

    std::string name;
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0;  // degrees, clockwise
    double alpha = 1;
    bool visible = true;

    ColorTransform colorTransform;
    std::optional<ColorMatrix> colorMatrix;
    double bevelDistance = 0;  // above 0, the edges are lit from the top left

    bool mouseEnabled = true;  // when off, the pointer reaches what lies behind; children decide for themselves
    bool useHandCursor = false;
    bool animated = false;  // its scale keeps changing, so its art is resampled instead of drawn anew
    std::any userData;

    Clip* Parent() const { return parent; }
    bool IsOnStage() const;
    void RemoveFromParent();

    Matrix Transform() const;
    // A shear is lost.
    void SetTransform(const Matrix& matrix);
    Point LocalToGlobal(Point point) const { return StageTransform().TransformPoint(point); }
    Point GlobalToLocal(Point point) const { return StageTransform().Inverted().TransformPoint(point); }

    // In the object's own coordinates, with strokes and with children, hidden ones too.
    virtual Rect Bounds() const = 0;
    Rect BoundsInParent() const;
    double Width() const { return BoundsInParent().width; }
    double Height() const { return BoundsInParent().height; }

    // Keys work as in Listeners, for each kind of event apart. A listener dies with its object.
    void AddListener(DisplayEvent::Type type, const void* key, std::function<DisplayListener> listener);
    void AddListener(DisplayEvent::Type type, DisplayListener* listener);
    void RemoveListener(DisplayEvent::Type type, const void* key);
    void RemoveListener(DisplayEvent::Type type, DisplayListener* listener);

    // Runs this object's listeners, then its parents' if the kind bubbles.
    void Dispatch(DisplayEvent& event);

    // Runs once a tick for as long as the object lives, on the stage or off it.
    void AddFrameListener(const void* key, std::function<void()> listener);
    void AddFrameListener(void (*listener)()) { AddFrameListener(reinterpret_cast<const void*>(listener), listener); }
    void RemoveFrameListener(const void* key);
    void RemoveFrameListener(void (*listener)()) { RemoveFrameListener(reinterpret_cast<const void*>(listener)); }
    bool HasFrameListener(const void* key) const;

    // What each kind of object provides to the tree, in its own coordinates.
    virtual void Paint(Canvas& canvas) const = 0;
    virtual void AddContentTo(Fingerprint& fingerprint) const = 0;
    virtual bool Covers(Point point) const { return Bounds().Contains(point); }
    // Pictures and shapes take no pointer events of their own: they are part of their clip.
    virtual bool IsInteractive() const { return false; }

private:
    friend class Clip;

    Matrix StageTransform() const;
    void Notify(DisplayEvent& event);

    Clip* parent = nullptr;
    std::map<DisplayEvent::Type, Listeners<DisplayEvent&>> listeners;
    // The address of each element is its key in the stage's list.
    std::list<const void*> frameListenerKeys;
    std::weak_ptr<Listeners<>> frameListeners;
};

}  // namespace quendral
