// Object definitions in the editor: their pictures, body outlines and markers.
#include "editor/items/definition_reach.h"
#include "frame/utils.h"
#include "platform/display/bitmap_data.h"
#include "platform/display/graphics.h"
#include "render/display_obj.h"
#include "render/graphic_objects.h"
#include "world/definitions/phys_obj.h"

namespace quendral {
namespace {

constexpr std::uint32_t white = 0xffffff;
constexpr std::uint32_t frameOutlineColour = 0xff6080;
constexpr double outlineWidth = 2;
constexpr double markerAlpha = 0.35;  // a car has so many markers that solid ones would hide it

// Below this so many objects are in view that smoothing costs more than a frame can spare.
constexpr double leastSmoothScale = 0.7;

DisplayObjFrame* FrameOf(const PhysObj_Graphic& graphic, int frameOffset = 0) {
    const DisplayObj* art = GraphicObjects::GetDisplayObjByName(graphic.graphicName);
    return art != nullptr ? art->GetFrame(graphic.frame + frameOffset) : nullptr;
}

// In design units.
Point SizeOf(const DisplayObjFrame& frame) {
    return Point{frame.sourceRect.width, frame.sourceRect.height} * frame.modifierOneOverScale;
}

double ScaleToFill(const DisplayObjFrame& frame, const Rect& box) {
    const Point size = SizeOf(frame);
    return std::min(box.width / size.x, box.height / size.y);
}

double ScaleToFit(const DisplayObjFrame& frame, const Rect& box) {
    return std::min(ScaleToFill(frame, box), 1.0);
}

// Where the registration point lies when the picture is fitted round `centre`.
Point FittedOrigin(const DisplayObjFrame& frame, const Rect& box, Point centre) {
    const Point corner = Point{frame.xoffset, frame.yoffset} * frame.modifierOneOverScale;
    return centre - (corner + SizeOf(frame) * 0.5) * ScaleToFit(frame, box);
}

// How far the picture reaches from its registration point, however it is turned.
double ReachOf(const DisplayObjFrame& frame) {
    const Point far{std::max(-frame.xoffset, frame.xoffset + frame.sourceRect.width),
                    std::max(-frame.yoffset, frame.yoffset + frame.sourceRect.height)};
    return far.Length() * frame.modifierOneOverScale;
}

// A picture is drawn reaching at most this far from its registration point, in pixels of the view: far beyond any
// view, but short of where the rasteriser's fixed-point numbers run out. A larger scale, from a level file or an
// extreme zoom, would otherwise take it seconds or for ever to draw one picture.
constexpr double farthestDrawnReach = 1 << 14;

// The scale, with its sign, at which every picture of the definition reaches no farther than the bound.
double BoundedScale(const std::vector<PhysObj_Graphic>& graphics, double scale, int frameOffset) {
    double largest = std::abs(scale);
    for (const PhysObj_Graphic& graphic : graphics) {
        if (const DisplayObjFrame* frame = FrameOf(graphic, frameOffset)) {
            largest = std::min(largest, farthestDrawnReach / std::max(ReachOf(*frame), 1.0));
        }
    }
    return std::copysign(largest, scale);
}

void DrawInCorner(DisplayObjFrame& frame, BitmapData& target, Point corner, double scale,
                  const PreviewOptions& options) {
    const BitmapData* bitmap = frame.GetBitmapData();
    if (bitmap == nullptr) return;
    Matrix matrix;
    if (options.xflip) matrix.Scale(-1, 1).Translate(bitmap->Width(), 0);
    scale *= frame.modifierOneOverScale;
    matrix.Scale(scale, scale).Translate(corner.x, corner.y);
    const ColorTransform tint = options.colorTransform != nullptr ? *options.colorTransform : ColorTransform{};
    target.Draw(*bitmap, {.matrix = matrix, .colorTransform = tint, .smoothing = true});
}

// False when the picture lies outside the target.
bool DrawPlaced(DisplayObjFrame& frame, BitmapData& target, Point position, double radians, double scale,
                const PreviewOptions& options) {
    const double reach = ReachOf(frame) * std::abs(scale);
    if (!target.Bounds().Inflated(reach, reach).Contains(position)) return false;
    const bool smooth = scale >= leastSmoothScale;
    scale *= frame.modifierOneOverScale;
    const auto draw = options.xflip ? &DisplayObjFrame::RenderAtRotScaled_Xflip : &DisplayObjFrame::RenderAtRotScaled;
    (frame.*draw)(&target, position.x, position.y, scale, radians, options.colorTransform, smooth);
    return true;
}

void OutlineShape(Graphics& canvas, const PhysObj_Shape& shape, const Matrix& placement) {
    if (shape.type == PhysObj_Shape::Type_Circle) {
        const Point centre = placement.TransformPoint(shape.circle_pos);
        canvas.LineStyle(outlineWidth, white);
        canvas.DrawCircle(centre.x, centre.y, shape.circle_radius * std::hypot(placement.a, placement.b));
    } else if (!shape.poly_points.empty()) {
        canvas.LineStyle(outlineWidth, white, 0.5);
        const Point last = placement.TransformPoint(shape.poly_points.back());
        canvas.MoveTo(last.x, last.y);
        for (const Point point : shape.poly_points) {
            const Point corner = placement.TransformPoint(point);
            canvas.LineTo(corner.x, corner.y);
        }
    }
}

}  // namespace

void PhysObj::RenderAt(double x, double y, double rotation, double scale, BitmapData& target,
                       const PreviewOptions& options) const {
    const Point position{x, y};
    const double radians = Utils::DegToRad(rotation);
    scale = BoundedScale(graphics, scale, options.frameOffset);
    Point origin = position;
    double fit = 1;
    bool shown = false;
    for (const PhysObj_Graphic& graphic : graphics) {
        DisplayObjFrame* frame = FrameOf(graphic, options.frameOffset);
        if (frame == nullptr) continue;
        if (options.destination) {
            DrawInCorner(*frame, target, {}, ScaleToFill(*frame, *options.destination), options);
        } else if (options.fitBox) {
            fit = ScaleToFit(*frame, *options.fitBox);
            origin = FittedOrigin(*frame, *options.fitBox, position);
            DrawInCorner(*frame, target, position - SizeOf(*frame) * (fit / 2), fit, options);
            shown = true;
        } else {
            shown |= DrawPlaced(*frame, target, position + Rotated(graphic.offset, radians) * scale,
                                radians + Utils::DegToRad(graphic.rot), scale, options);
        }
    }
    if (!shown || options.canvas == nullptr) return;

    Matrix placement;
    placement.Rotate(radians).Scale(scale * fit * (options.xflip ? -1 : 1), scale * fit).Translate(origin.x, origin.y);
    for (const PhysObj_Body& body : bodies) {
        const Matrix ofBody = Matrix().Translate(body.pos.x, body.pos.y).Concat(placement);
        for (const PhysObj_Shape& shape : body.shapes) OutlineShape(*options.canvas, shape, ofBody);
    }
}

std::optional<double> EditorReachOf(const PhysObj& definition) {
    if (definition.HasEditorRenderFunction()) return std::nullopt;
    // As DrawPlaced has it: each picture is drawn only where it may reach into the target from its own place.
    double reach = 0;
    for (const PhysObj_Graphic& graphic : definition.graphics) {
        if (const DisplayObjFrame* frame = FrameOf(graphic))
            reach = std::max(reach, graphic.offset.Length() + ReachOf(*frame));
    }
    return reach;
}

void PhysObj::RenderMarkerAt(double x, double y, double rotation, Graphics& canvas, const std::optional<Rect>& fitBox,
                             int markerIndex) const {
    const EdObjMarker* marker = markers.Get(markerIndex);
    if (marker == nullptr) return;
    for (const PhysObj_Graphic& graphic : graphics) {
        const DisplayObjFrame* frame = FrameOf(graphic);
        if (frame == nullptr) continue;
        const double fit = fitBox ? ScaleToFit(*frame, *fitBox) : 1;
        const Point origin = fitBox ? FittedOrigin(*frame, *fitBox, {x, y})
                                    : Point{x, y} + Rotated(graphic.offset, Utils::DegToRad(rotation));
        canvas.NoLine();
        canvas.BeginFill(white, markerAlpha);
        canvas.DrawCircle(origin.x + marker->xpos * fit, origin.y + marker->ypos * fit, marker->radius * fit);
        canvas.EndFill();
    }
}

void PhysObj::RenderOutline(double x, double y, Graphics& canvas) const {
    for (const PhysObj_Graphic& graphic : graphics) {
        const DisplayObjFrame* frame = FrameOf(graphic);
        if (frame == nullptr) continue;
        const Point size = SizeOf(*frame);
        canvas.LineStyle(outlineWidth, frameOutlineColour);
        canvas.DrawRect(x + graphic.offset.x, y + graphic.offset.y, size.x, size.y);
    }
}

}  // namespace quendral
