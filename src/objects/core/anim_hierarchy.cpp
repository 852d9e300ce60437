/*
 * Turns a tree of nested clips into a table of limb poses per frame, then draws, edits or splits
 * the character from that table alone. Init steps the outer clip through its frames and flattens
 * each dotted path into one offset, angle and scale. Drawing goes through the parts in table
 * order, so later parts cover earlier ones. The setters find limbs by path, either in all frames
 * through SetEverywhere or in one through FindPart, and the next draw shows the change. Drawing
 * from a prebuilt list also needs vertexBufferIndex and the range of the frame to have been set
 * beforehand.
 */
#include "objects/core/anim_hierarchy.h"

#include <fmt/format.h>

#include <utility>

#include "frame/utils.h"
#include "objects/core/game_objects.h"
#include "platform/core/text.h"
#include "platform/display/clip.h"
#include "render/display_obj.h"
#include "render/gpu/s3d.h"
#include "render/graphic_objects.h"

namespace quendral {
namespace {

// Turns an offset inside a parent into one outside it: {10, 0} with a scale of 2 and a quarter
// turn becomes {0, 20}. As the scale is the same on both axes, its order with the rotation makes
// no difference.
Point Placed(double x, double y, double scale, double radians) {
    return Matrix().Scale(scale, scale).Rotate(radians).TransformPoint({x, y});
}

// A limb that is missing stays at the last of its ancestors that was found.
AnimHierarchyFramePart SampleLimb(Clip& root, const std::string& path, std::string_view limb_preface) {
    AnimHierarchyFramePart part{.partName = path};
    Clip* clip = &root;
    for (const std::string& name : Split(path, '.')) {
        clip = clip->ChildClip(name).get();
        if (clip == nullptr) {
            Utils::traceerror(fmt::format("Hierachy: missing part {}   {}", name, limb_preface));
            break;
        }
        // Each nested clip is held at its first frame, so the movement in the table comes from the
        // outer clip's timeline only.
        clip->GotoAndStop(1);
        // A child's position is given in its parent's space, so it is placed with the scale and
        // angle gathered so far, before its own are added. For example, a body at {10, 0} turned
        // by 90 degrees with an arm at {5, 0} puts the arm at {10, 5}.
        const Point offset = Placed(clip->x, clip->y, part.scale, Utils::DegToRad(part.r_degrees));
        part.x += offset.x;
        part.y += offset.y;
        part.r_degrees += clip->rotation;
        // Only the horizontal scale is carried down, so a limb stretched unevenly is stored as if
        // scaled evenly.
        part.scale *= clip->scaleX;
    }
    // Kept apart from the working angle so that Frame_SetPartOriginalRot can bring the sampled
    // pose back after an edit.
    part.r_degrees_original = part.r_degrees;
    return part;
}

const ColorTransform* Tint(const AnimHierarchyFramePart& part) {
    return part.colorTransform ? &*part.colorTransform : nullptr;
}

}  // namespace

void AnimHierarchy::Init(DisplayObj* graphic, Clip& clip, std::string_view limb_preface,
                         std::span<const std::string> parts, std::span<const std::string> clips) {
    // In hierarchy data a limb's graphic name holds three capital X's where the limb's prefix goes: with the prefix
    // "2", "passenger" followed by the three names "passenger2".
    const std::string limbPrefixMark(3, 'X');
    dobj = graphic;
    // Replaces any earlier table, which also ends the life of pointers and spans into it.
    frames.assign(clip.TotalFrames(), {});
    for (int frame = 0; frame < Count(frames); ++frame) {
        // Clip frames count from 1 and table frames from 0.
        clip.GotoAndStop(frame + 1);
        for (size_t k = 0; k < parts.size(); ++k) {
            Part& part = frames[frame].parts.emplace_back(SampleLimb(clip, parts[k], limb_preface));
            // Limbs beyond the end of the graphics list are still sampled and can be found by
            // name, but keep a null graphic and so are skipped when drawing.
            if (k >= clips.size()) continue;
            part.dobjName = ReplaceFirst(clips[k], limbPrefixMark, limb_preface);
            part.dobj = GraphicObjects::GetDisplayObjByName(part.dobjName);
        }
    }
}

AnimHierarchy AnimHierarchy::Clone() const {
    AnimHierarchy copy = *this;
    // The limbs are copied by value, so edits to the copy leave the original alone, though both
    // point to the same graphics. The ranges are cleared because they describe the original's
    // vertices. Until new ones are set, the copy draws no triangles from the list.
    for (AnimHierarchyFrame& frame : copy.frames) frame.vertexBufferStartIndex = frame.vertexBufferLength = 0;
    return copy;
}

// An empty span for a bad frame lets callers loop or search without a test of their own. The span
// looks into the table, so it must not be kept across a call to Init.
std::span<AnimHierarchyFramePart> AnimHierarchy::PartsOf(int frame) {
    return HasIndex(frames, frame) ? std::span(frames[frame].parts) : std::span<Part>();
}

void AnimHierarchy::RenderAt(BitmapData* target, double x, double y, double frame, double scale, double rotation,
                             bool xflip, bool vector) {
    for (Part& part : PartsOf(ToInt(frame))) {
        if (!part.visible || part.dobj == nullptr) continue;
        const Point offset = Placed(part.x, part.y, scale, rotation);
        // The stored offset is the one before mirroring. With xflip, a limb with an offset of 12
        // is drawn at x - 12 but still records 12.
        part.transformedX = offset.x;
        part.transformedY = offset.y;
        const Point at{xflip ? x - offset.x : x + offset.x, y + offset.y};
        const double angle = rotation + Utils::DegToRad(part.r_degrees);
        if (vector) {
            part.dobj->RenderAtRotScaled_Vector(part.frame, target, at.x, at.y, scale * part.scale, angle, Tint(part),
                                                true, xflip);
        } else if (xflip) {
            part.dobj->RenderAtRot_Xflip(part.frame, target, at.x, at.y, angle, Tint(part));
        } else {
            part.dobj->RenderAtRot(part.frame, target, at.x, at.y, angle, Tint(part));
        }
    }
}

void AnimHierarchy::RenderFrameToVertexBuffer(int frame) {
    if (!HasIndex(frames, frame)) return;
    frames[frame].vertexBufferStartIndex = frames[frame].vertexBufferLength = 0;
    for (Part& part : frames[frame].parts) {
        if (!part.visible || part.dobj == nullptr) continue;
        // The frame is built around the origin with no outer scale or rotation, as
        // RenderVertexBufferAt supplies only a position later.
        part.transformedX = part.x;
        part.transformedY = part.y;
        part.dobj->AppendToVertexBufferRotScaled(part.frame, nullptr, part.x, part.y, part.scale,
                                                 Utils::DegToRad(part.r_degrees), Tint(part));
    }
}

void AnimHierarchy::RenderVertexBufferAt(BitmapData*, double x, double y, double frame) {
    if (dobj == nullptr || !HasIndex(frames, ToInt(frame))) return;
    const AnimHierarchyFrame& shown = frames[ToInt(frame)];
    // The index starts at -1, which marks a frame that has no prebuilt list yet.
    if (shown.vertexBufferIndex < 0) return;
    // A triangle takes three entries of the range, so a length of 12 asks for 4 triangles.
    s3d::RenderPreUploadedTriangleList1_WithRange(x, y, {}, dobj->GetTexture(0), shown.vertexBufferIndex,
                                                  shown.vertexBufferStartIndex, shown.vertexBufferLength / 3);
}

// Hidden limbs and those without a graphic are left out, so a place in the result need not match
// the place in the parts list. The hierarchy keeps no pointer to the new objects and goes on
// drawing its own limbs unless they are hidden.
std::vector<GameObj*> AnimHierarchy::CreateSeparates(double x, double y, double frame, double scale, double rotation) {
    std::vector<GameObj*> limbs;
    for (const Part& part : PartsOf(ToInt(frame))) {
        if (!part.visible || part.dobj == nullptr) continue;
        const Point offset = Placed(part.x, part.y, scale, rotation);
        GameObj* limb = limbs.emplace_back(GameObjects::AddObj(x + offset.x, y + offset.y, 0));
        limb->dobj = part.dobj;
        limb->frame = part.frame;
        limb->scale = scale;
        limb->dir = rotation + Utils::DegToRad(part.r_degrees);
    }
    return limbs;
}

// Compares the whole dotted path, so naming a parent does not touch its children. A name that
// matches nothing changes nothing and gives no error.
template <typename Value>
void AnimHierarchy::SetEverywhere(std::string_view name, Value Part::*field, const Value& value) {
    for (AnimHierarchyFrame& frame : frames) {
        for (Part& part : frame.parts) {
            if (part.partName == name) part.*field = value;
        }
    }
}

// Leaves r_degrees_original as sampled, so the old angle can still be restored frame by frame.
void AnimHierarchy::SetPartRot(std::string_view name, double degrees) {
    SetEverywhere(name, &Part::r_degrees, degrees);
}

void AnimHierarchy::SetPartColourTransform(std::string_view name, const std::optional<ColorTransform>& transform) {
    SetEverywhere(name, &Part::colorTransform, transform);
}

void AnimHierarchy::SetPartFrame(std::string_view name, int frame) {
    SetEverywhere(name, &Part::frame, frame);
}

void AnimHierarchy::SetPartsListFrame(std::string_view commaSeparatedNames, int frame) {
    for (const std::string& name : Split(commaSeparatedNames, ',')) SetPartFrame(name, frame);
}

void AnimHierarchy::SetPartScale(std::string_view name, double scale) {
    SetEverywhere(name, &Part::scale, scale);
}

void AnimHierarchy::SetPartVisible(std::string_view name, bool visible) {
    SetEverywhere(name, &Part::visible, visible);
}

void AnimHierarchy::SetPartInterpolate(std::string_view name, bool interpolate) {
    SetEverywhere(name, &Part::interpolate, interpolate);
}

void AnimHierarchy::SetPartDobjName(std::string_view name, const std::string& graphicName) {
    SetEverywhere(name, &Part::dobjName, graphicName);
    // The name and the pointer are set together, since drawing uses only the pointer. The lookup
    // is done once and its result shared by all the frames.
    SetEverywhere(name, &Part::dobj, GraphicObjects::GetDisplayObjByName(graphicName));
}

// Gives the first match, or null for an unknown name or a frame outside the table. The pointer
// goes into the table itself, so writing through it changes the pose.
AnimHierarchyFramePart* AnimHierarchy::FindPart(std::string_view name, int frame) {
    const std::span<Part> parts = PartsOf(frame);
    const auto found = std::ranges::find(parts, name, &Part::partName);
    return found == parts.end() ? nullptr : &*found;
}

double AnimHierarchy::Frame_SetPartRot(std::string_view name, int frame, double degrees) {
    Part* part = FindPart(name, frame);
    // For a limb sampled at 30 degrees, setting 45 gives back 30, and Frame_SetPartOriginalRot
    // then gives back 45 and restores 30. A result of 0 can also mean that the limb was at 0.
    return part != nullptr ? std::exchange(part->r_degrees, degrees) : 0;
}

double AnimHierarchy::Frame_SetPartOriginalRot(std::string_view name, int frame) {
    Part* part = FindPart(name, frame);
    return part != nullptr ? std::exchange(part->r_degrees, part->r_degrees_original) : 0;
}

}  // namespace quendral
