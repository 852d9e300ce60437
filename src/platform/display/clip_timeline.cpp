/*
 * Moves clips through the frames of their timelines and keeps their children in step. Jumps by
 * number, by label or by a tick end in Goto, which finds the keyframe, lets PlaceKeyframe exchange
 * the children if it is a new one, and then poses the tweened ones. PlaceKeyframe reuses objects
 * whose placements match and makes or detaches the rest. The list of placed objects points at
 * placements inside the timeline, so the timeline has to outlive those entries. A clip without a
 * timeline has one frame and ignores jumps.
 */
#include <utility>

#include "platform/core/numbers.h"
#include "platform/display/clip.h"
#include "platform/display/detail/art_piece.h"
#include "platform/display/detail/timeline.h"

namespace quendral {
namespace {

constexpr int buttonUpFrame = 1;
constexpr int buttonOverFrame = 2;
constexpr int buttonDownFrame = 3;

bool IsSameChild(const Placement& a, const Placement& b) {
    // Unnamed children must share the very same content and start frame. Named ones need only the
    // same name and kind of content, so their content may differ between keyframes.
    if (a.name.empty()) return b.name.empty() && a.content == b.content && a.startFrame == b.startFrame;
    return a.name == b.name && a.content.index() == b.content.index();
}

// Eases in and out between poses.
Pose PoseAt(const std::vector<Pose>& poses, double frame) {
    // Relies on poses in ascending order of frame, and on there being at least one. Before the
    // first pose and after the last, that pose holds.
    const auto next = std::ranges::find_if(poses, [frame](const Pose& pose) { return pose.frame > frame; });
    if (next == poses.begin()) return poses.front();
    if (next == poses.end()) return poses.back();
    const Pose& previous = *(next - 1);
    // The previous pose is at or before the frame and the next one after it, so the divisor is
    // above zero.
    const double t = (frame - previous.frame) / (next->frame - previous.frame);
    Pose pose;
    for (const auto field : {&Pose::x, &Pose::y, &Pose::scale, &Pose::rotation, &Pose::alpha}) {
        // With poses at frames 1 and 5, frame 2 gives t = 0.25, eased to 0.15625, so an x going
        // from 0 to 100 stands at 15.625.
        pose.*field = std::lerp(previous.*field, (*next).*field, t * t * (3 - 2 * t));
    }
    return pose;
}

void Position(DisplayObject& object, const Placement& placement, const Pose& pose = {}) {
    // Starting from the placement's matrix each time keeps poses from piling up from frame to
    // frame.
    object.SetTransform(placement.matrix);
    object.x += pose.x;
    object.y += pose.y;
    object.scaleX *= pose.scale;
    object.scaleY *= pose.scale;
    object.rotation += pose.rotation;
    object.alpha = placement.alpha * pose.alpha;
}

std::shared_ptr<DisplayObject> MakeObject(const std::shared_ptr<const ArtPiece>& piece) {
    return std::make_shared<ArtShape>(piece);
}

std::shared_ptr<DisplayObject> MakeObject(const std::shared_ptr<const Timeline>& timeline) {
    // The constructor goes to frame 1 and so makes that frame's children in turn: one call builds
    // the whole tree below.
    return std::make_shared<Clip>(timeline);
}

std::shared_ptr<DisplayObject> MakeObject(const std::shared_ptr<const TextDefinition>& definition) {
    auto field = std::make_shared<TextField>();
    field->SetText(definition->text);
    field->format = definition->format;
    field->boxWidth = definition->box.width;
    field->boxHeight = definition->box.height;
    field->editable = definition->editable;
    field->wordWrap = definition->wordWrap;
    return field;
}

std::shared_ptr<DisplayObject> Instantiate(const Placement& placement) {
    auto object = std::visit([](const auto& content) { return MakeObject(content); }, placement.content);
    object->name = placement.name;
    object->visible = placement.visible;
    // Only a changing scale counts. The canvas passes the flag down to the art, which then draws
    // its pictures at stepped scales instead of anew for each frame.
    object->animated = std::ranges::any_of(placement.tween, [](const Pose& pose) { return pose.scale != 1; });
    Position(*object, placement);
    if (auto* clip = dynamic_cast<Clip*>(object.get()); clip != nullptr && placement.startFrame != 1) {
        // Another start frame also leaves the clip stopped, while frame 1 keeps the play state
        // that the constructor took from the timeline.
        clip->GotoAndStop(placement.startFrame);
    }
    return object;
}

}  // namespace

Clip::Clip(std::shared_ptr<const Timeline> source) : timeline(std::move(source)) {
    // The timeline must not be null and needs a keyframe. As no keyframe is current yet, this is
    // sure to place the first.
    Goto(1, timeline->plays);
    if (timeline->isButton) FollowPointer();
}

void Clip::FollowPointer() {
    using Type = DisplayEvent::Type;
    // Static, so the entry addresses handed to AddListener stay valid after the call.
    static constexpr std::pair<Type, int> frames[] = {{Type::RollOver, buttonOverFrame},
                                                      {Type::RollOut, buttonUpFrame},
                                                      {Type::MouseDown, buttonDownFrame},
                                                      {Type::MouseUp, buttonOverFrame}};
    mouseChildren = false;
    useHandCursor = true;
    for (const auto& entry : frames) {
        AddListener(entry.first, &entry, [this, frame = entry.second](DisplayEvent&) { GotoAndStop(frame); });
    }
}

bool Clip::IsButton() const {
    return timeline && timeline->isButton;
}

int Clip::TotalFrames() const {
    return timeline ? timeline->keyframes.back().LastFrame() : 1;
}

std::string_view Clip::CurrentFrameLabel() const {
    if (!timeline) return {};
    const Keyframe& current = timeline->keyframes[keyframe];
    // The label belongs to the first frame only: in a keyframe over frames 5 to 9, frame 6 gives
    // "".
    return current.firstFrame == currentFrame ? std::string_view(current.label) : std::string_view();
}

const Rect* Clip::DeclaredBounds() const {
    if (!timeline || !timeline->keyframes[keyframe].bounds) return nullptr;
    return &*timeline->keyframes[keyframe].bounds;
}

void Clip::GotoAndStop(int frame) {
    Goto(frame, false);
}

void Clip::GotoAndPlay(int frame) {
    Goto(frame, true);
}

void Clip::GotoAndStop(std::string_view label) {
    GotoLabel(label, false);
}

void Clip::GotoAndPlay(std::string_view label) {
    GotoLabel(label, true);
}

void Clip::GotoLabel(std::string_view label, bool play) {
    if (!timeline) return;
    const auto found = std::ranges::find(timeline->keyframes, label, &Keyframe::label);
    if (found != timeline->keyframes.end()) Goto(found->firstFrame, play);
}

void Clip::Goto(int frame, bool play) {
    if (!timeline) return;
    currentFrame = std::clamp(frame, 1, TotalFrames());
    // Finds the first keyframe that ends at or after the frame. If keyframes cover 1 to 4 and 5 to
    // 9, frame 4 gives the first and frame 5 the second. The clamp above ensures that there is
    // one.
    const auto current = std::ranges::lower_bound(timeline->keyframes, currentFrame, {}, &Keyframe::LastFrame);
    // A stopping keyframe still plays through to its last frame.
    playing = play && !(current->stops && currentFrame == current->LastFrame());

    const int index = static_cast<int>(current - timeline->keyframes.begin());
    if (index != keyframe) PlaceKeyframe(index);
    for (const auto& [placement, object] : placed) {
        if (placement->tween.empty()) continue;
        // Tween frames count from 1 within the keyframe: frame 7 of one that starts at 5 is its
        // frame 3.
        Position(*object, *placement, PoseAt(placement->tween, currentFrame - current->firstFrame + 1));
    }
}

void Clip::PlaceKeyframe(int index) {
    keyframe = index;
    std::vector<Placed> former = std::exchange(placed, {});
    std::vector<std::shared_ptr<DisplayObject>> ordered;
    for (const Placement& placement : timeline->keyframes[index].placements) {
        const auto same =
            std::ranges::find_if(former, [&](const Placed& old) { return IsSameChild(*old.placement, placement); });
        const auto object = same != former.end() ? same->object : Instantiate(placement);
        if (same == former.end()) {
            // Set directly rather than through AddChild, so no event is sent.
            object->parent = this;
        } else {
            CarryOver(*same, placement);
            // Each former object is matched once, so two equal placements get an object each.
            former.erase(same);
        }
        // Remembered even if code has moved the object elsewhere. Later keyframes then match it
        // instead of making another, and the check below keeps it from being pulled back.
        placed.push_back({&placement, object});
        if (object->parent == this) ordered.push_back(object);
    }
    for (const Placed& gone : former) {
        // Must come before the next loop, which would take these for children added by code. The
        // former list still holds the reference that Detach needs.
        if (gone.object->parent == this) Detach(gone.object.get());
    }
    // What code has added stays in front.
    for (const auto& child : children) {
        if (std::ranges::find(ordered, child) == ordered.end()) ordered.push_back(child);
    }
    children = std::move(ordered);
}

// A child that lasts into the next keyframe keeps its listeners and what code has set, but takes that frame's look.
void Clip::CarryOver(const Placed& child, const Placement& next) {
    const Placement& before = *child.placement;
    // With the same matrix and alpha, a position set by code survives. After a tween the object
    // stands in some pose, so it is put back in any case.
    if (before.matrix != next.matrix || before.alpha != next.alpha || !before.tween.empty())
        Position(*child.object, next);
    if (before.content == next.content) return;

    if (const auto* text = std::get_if<std::shared_ptr<const TextDefinition>>(&next.content)) {
        static_cast<TextField&>(*child.object).format = (*text)->format;
    } else if (const auto* nextTimeline = std::get_if<std::shared_ptr<const Timeline>>(&next.content)) {
        auto& clip = static_cast<Clip&>(*child.object);
        // The clip's placed entries still point into the old timeline, and Goto compares them with
        // the new placements, so the old one must live until the end of this block.
        const auto keepAlive = std::exchange(clip.timeline, *nextTimeline);
        // Forces the children to be placed anew even if the keyframe's index is the same.
        clip.keyframe = -1;
        clip.Goto(clip.currentFrame, clip.playing);
    }
}

// No listener runs in here, so the tree holds still.
void Clip::AdvanceTimelines() {
    // Children go first, so a clip brought in by this clip's own step is not advanced in the same
    // tick.
    for (const auto& child : children) {
        if (auto* clip = dynamic_cast<Clip*>(child.get())) clip->AdvanceTimelines();
    }
    // With 10 frames, 3 leads to 4, and 10 to 10 % 10 + 1 = 1. Goto may switch playing off again.
    if (playing) Goto(currentFrame % TotalFrames() + 1, true);
}

}  // namespace quendral
