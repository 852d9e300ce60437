#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/display_object.h"
#include "platform/display/graphics.h"

namespace quendral {

class TextField;
struct Placement;
struct Timeline;

// A container, with a canvas under its children. One made by Art also has a timeline, whose frames bring children of
// their own; a named child stays the same object through all the frames that have it.
class Clip : public DisplayObject {
public:
    Clip() = default;
    explicit Clip(std::shared_ptr<const Timeline> timeline);
    ~Clip() override;

    Graphics graphics;
    bool mouseChildren = true;  // when off, the clip itself is the target of its children's pointer events

    // The child leaves its former parent. Adding a child again brings it to the front.
    void AddChild(std::shared_ptr<DisplayObject> child);
    void AddChildAt(std::shared_ptr<DisplayObject> child, int index);
    // Does nothing for what is not a child.
    void RemoveChild(const DisplayObject* child);
    void RemoveChild(const std::shared_ptr<DisplayObject>& child) { RemoveChild(child.get()); }
    void RemoveChildAt(int index) { RemoveChild(GetChildAt(index)); }
    void RemoveAllChildren();

    int NumChildren() const { return static_cast<int>(children.size()); }
    // From back to front.
    const std::vector<std::shared_ptr<DisplayObject>>& Children() const { return children; }
    // True for the clip itself and for descendants at any depth.
    bool Contains(const DisplayObject* object) const;

    // These give null where there is no such child, or it is of another kind.
    std::shared_ptr<DisplayObject> GetChildAt(int index) const;
    std::shared_ptr<DisplayObject> GetChildByName(std::string_view childName) const;
    std::shared_ptr<Clip> ChildClip(std::string_view childName) const;
    std::shared_ptr<TextField> ChildText(std::string_view childName) const;

    // Frames count from 1. A number out of range goes to the nearest frame; an unknown label changes nothing.
    int TotalFrames() const;
    int CurrentFrame() const { return currentFrame; }
    // The label on the current frame itself, or "".
    std::string_view CurrentFrameLabel() const;
    void GotoAndStop(int frame);
    void GotoAndStop(std::string_view label);
    void GotoAndPlay(int frame);
    void GotoAndPlay(std::string_view label);
    void NextFrame() { GotoAndStop(currentFrame + 1); }

    // A playing clip moves on by a frame each tick while it is on the stage, and starts again after the last.
    void Play() { playing = true; }
    void Stop() { playing = false; }
    bool IsPlaying() const { return playing; }

    // Art whose first three frames follow the pointer by themselves: up, over and down.
    bool IsButton() const;

    std::shared_ptr<Clip> SharedClip() { return std::static_pointer_cast<Clip>(shared_from_this()); }

    Rect Bounds() const override;
    void Paint(Canvas& canvas) const override;
    void AddContentTo(Fingerprint& fingerprint) const override;
    bool Covers(Point point) const override;
    bool IsInteractive() const override { return true; }

protected:
    void AdvanceTimelines();
    // The object that takes the pointer at a point of this clip, or null.
    DisplayObject* FindTarget(Point point);

private:
    struct Placed {
        const Placement* placement;
        std::shared_ptr<DisplayObject> object;
    };

    static void Announce(const std::shared_ptr<DisplayObject>& object, DisplayEvent::Type type);
    void Detach(const DisplayObject* child);
    void Goto(int frame, bool play);
    void GotoLabel(std::string_view label, bool play);
    void PlaceKeyframe(int index);
    static void CarryOver(const Placed& child, const Placement& next);
    void FollowPointer();
    const Rect* DeclaredBounds() const;

    std::vector<std::shared_ptr<DisplayObject>> children;
    std::shared_ptr<const Timeline> timeline;
    std::vector<Placed> placed;
    int keyframe = -1;
    int currentFrame = 1;
    bool playing = false;
};

}  // namespace quendral
