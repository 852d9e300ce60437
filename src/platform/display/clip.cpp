// A clip as a container. Its timeline is in clip_timeline.cpp.

#include "platform/display/clip.h"

#include <ranges>

#include "platform/core/numbers.h"
#include "platform/display/detail/canvas.h"
#include "platform/display/detail/fingerprint.h"
#include "platform/display/detail/timeline.h"
#include "platform/display/text_field.h"

namespace quendral {
namespace {

// Covers how a child is tinted, faded and bevelled; its place and scale are added by AddContentTo.
// A new property that changes how a child is painted belongs in one of the two, or a change of it
// alone would leave the fingerprint as it was.
void AddEffectsTo(Fingerprint& fingerprint, const DisplayObject& object) {
    const ColorTransform& color = object.colorTransform;
    fingerprint.Add(object.alpha, object.bevelDistance, color.redMultiplier, color.greenMultiplier,
                    color.blueMultiplier, color.alphaMultiplier, color.redOffset, color.greenOffset, color.blueOffset,
                    color.alphaOffset);
    if (!object.colorMatrix) return;
    for (const double weight : *object.colorMatrix) fingerprint.Add(weight);
}

Point ToChild(const DisplayObject& child, Point point) {
    return child.Transform().Inverted().TransformPoint(point);
}

}  // namespace

Clip::~Clip() {
    // Children are shared and may outlive the clip, while their parent pointer is a plain one that
    // would be left dangling.
    for (const auto& child : children) child->parent = nullptr;
}

void Clip::AddChild(std::shared_ptr<DisplayObject> child) {
    AddChildAt(std::move(child), NumChildren());
}

void Clip::AddChildAt(std::shared_ptr<DisplayObject> child, int index) {
    const auto* childClip = dynamic_cast<const Clip*>(child.get());
    // Refuses null, the clip itself and any clip that has this one inside it, as that would close
    // the tree into a loop.
    if (!child || (childClip != nullptr && childClip->Contains(this))) return;

    const bool newcomer = child->parent != this;
    if (newcomer) child->RemoveFromParent();
    // A child that was already here is taken out of its old place without an event. The parameter
    // holds the reference that Detach asks for.
    if (child->parent != nullptr) child->parent->Detach(child.get());
    child->parent = this;
    // The index is clamped after the child has left its old place. With three children, AddChild
    // passes 3 for one of them; two remain by now, so 3 becomes 2, which is the front.
    children.insert(children.begin() + std::clamp(index, 0, NumChildren()), child);
    if (newcomer && IsOnStage()) Announce(child, DisplayEvent::Type::AddedToStage);
}

void Clip::RemoveChild(const DisplayObject* child) {
    const auto found = std::ranges::find(children, child, &std::shared_ptr<DisplayObject>::get);
    if (found == children.end()) return;
    // Detach drops the clip's own reference, so this copy keeps the child alive until its event
    // has been sent.
    const auto leaving = *found;
    const bool onStage = IsOnStage();
    Detach(child);
    if (onStage) Announce(leaving, DisplayEvent::Type::RemovedFromStage);
}

void Clip::RemoveAllChildren() {
    // RemoveChild shrinks the list and its listeners may change it too, so the loop runs over a
    // copy. A child that a listener has already taken out is passed over by RemoveChild.
    const auto leaving = children;
    for (const auto& child : leaving | std::views::reverse) RemoveChild(child);
}

// The caller holds a reference to the child.
void Clip::Detach(const DisplayObject* child) {
    // The child must be in the list. No event is sent, which lets AddChildAt and PlaceKeyframe
    // move children quietly.
    const auto found = std::ranges::find(children, child, &std::shared_ptr<DisplayObject>::get);
    (*found)->parent = nullptr;
    children.erase(found);
}

void Clip::Announce(const std::shared_ptr<DisplayObject>& object, DisplayEvent::Type type) {
    const auto* clip = dynamic_cast<const Clip*>(object.get());
    // Copied before the dispatch, as a listener may add or remove children. The object hears the
    // event first, then those who were its children beforehand.
    const auto descendants = clip != nullptr ? clip->children : decltype(children){};
    DisplayEvent event{type};
    object->Dispatch(event);
    for (const auto& child : descendants) Announce(child, type);
}

bool Clip::Contains(const DisplayObject* object) const {
    while (object != nullptr && object != this) object = object->parent;
    return object != nullptr;
}

std::shared_ptr<DisplayObject> Clip::GetChildAt(int index) const {
    return HasIndex(children, index) ? children[index] : nullptr;
}

std::shared_ptr<DisplayObject> Clip::GetChildByName(std::string_view childName) const {
    const auto found = std::ranges::find(children, childName, &DisplayObject::name);
    return found != children.end() ? *found : nullptr;
}

std::shared_ptr<Clip> Clip::ChildClip(std::string_view childName) const {
    return std::dynamic_pointer_cast<Clip>(GetChildByName(childName));
}

std::shared_ptr<TextField> Clip::ChildText(std::string_view childName) const {
    return std::dynamic_pointer_cast<TextField>(GetChildByName(childName));
}

Rect Clip::Bounds() const {
    // Declared bounds replace the measured ones, even where children reach beyond them.
    if (const Rect* declared = DeclaredBounds()) return *declared;
    Rect bounds = graphics.Bounds();
    for (const auto& child : children) bounds = bounds.Union(child->BoundsInParent());
    return bounds;
}

void Clip::Paint(Canvas& canvas) const {
    const Canvas::Saved saved(canvas);
    if (const Rect* declared = DeclaredBounds(); declared != nullptr && timeline->crops) canvas.ClipTo(*declared);
    graphics.Paint(canvas);
    for (const auto& child : children) canvas.PaintChild(*child);
}

// A clip with nothing to show adds nothing, which is how the stage knows that it is blank.
void Clip::AddContentTo(Fingerprint& fingerprint) const {
    if (!graphics.IsEmpty()) graphics.AddTo(fingerprint);
    for (const auto& child : children) {
        if (!child->visible || !(child->alpha > 0)) continue;
        Fingerprint content;
        child->AddContentTo(content);
        // A child without content adds not even its position, so moving a blank child leaves the
        // fingerprint alone.
        if (content.Value() == Fingerprint().Value()) continue;
        fingerprint.Add(content.Value(), child->x, child->y, child->scaleX, child->scaleY, child->rotation);
        AddEffectsTo(fingerprint, *child);
    }
}

bool Clip::Covers(Point point) const {
    const Rect* declared = DeclaredBounds();
    // The whole declared area counts, painted or not. Children count while visible, whatever their
    // alpha.
    return (declared != nullptr && declared->Contains(point)) || graphics.Contains(point) ||
           std::ranges::any_of(children, [point](const auto& child) {
               return child->visible && child->Covers(ToChild(*child, point));
           });
}

DisplayObject* Clip::FindTarget(Point point) {
    if (mouseChildren) {
        for (const auto& child : children | std::views::reverse) {
            if (!child->visible) continue;
            const Point local = ToChild(*child, point);
            if (auto* clip = dynamic_cast<Clip*>(child.get())) {
                // A child clip that finds no target does not end the search; what lies behind it
                // gets its turn.
                if (DisplayObject* target = clip->FindTarget(local)) return target;
            } else if (child->Covers(local)) {
                if (child->IsInteractive() && child->mouseEnabled) return child.get();
                // The child takes no pointer events itself, so it stands for this clip. If this
                // clip takes none either, the search goes on behind it.
                if (mouseEnabled) return this;
            }
        }
    }
    // Reached when no child gave a target. With mouseChildren off, Covers still looks at the
    // children, so their area belongs to the clip.
    return mouseEnabled && Covers(point) ? this : nullptr;
}

}  // namespace quendral
