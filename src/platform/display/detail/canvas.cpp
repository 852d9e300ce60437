/*
 * Draws display objects into a bitmap through a cairo context. Painting goes down the tree by
 * PaintChild, which applies the child's transform and lets it paint either straight onto this
 * canvas or, if it has effects, through PaintWithEffects. That gives it a layer with a canvas of
 * its own, alters the finished pixels and lays them over the target. Surfaces borrow the pixels of
 * their bitmap, so a bitmap has to outlive the drawing that uses it. Low display quality gives up
 * antialiasing and smooth bitmaps.
 */
#include "platform/display/detail/canvas.h"

#include <utility>

#include "platform/core/numbers.h"
#include "platform/display/detail/pixel_effects.h"
#include "platform/display/display_quality.h"

namespace quendral {
namespace {

constexpr int bytesPerPixel = 4;

// Art may paint a little outside its declared bounds.
constexpr double effectMarginPixels = 8;

cairo_matrix_t ToCairo(const Matrix& m) {
    return {m.a, m.b, m.c, m.d, m.tx, m.ty};
}

bool IsUsable(const Matrix& m) {
    const double determinant = m.a * m.d - m.b * m.c;
    // A matrix that cannot be inverted would put the cairo context into an error state, after
    // which it draws nothing more. One NaN or infinity spoils the whole sum, so a single test
    // finds it. A scale of 1e-7 both ways has the determinant 1e-14 and is refused.
    return std::isfinite(determinant + m.tx + m.ty) && std::abs(determinant) > 1e-12;
}

cairo_operator_t OperatorFor(BlendMode mode) {
    switch (mode) {
        case BlendMode::Add:
            return CAIRO_OPERATOR_ADD;
        case BlendMode::Multiply:
            return CAIRO_OPERATOR_MULTIPLY;
        case BlendMode::Overlay:
            return CAIRO_OPERATOR_OVERLAY;
        default:
            return CAIRO_OPERATOR_OVER;
    }
}

bool ChangesNothing(const Effects& effects) {
    // Blend modes are compared by their operator, so one that falls back to OVER needs no layer.
    return effects.alpha >= 1 && effects.colorTransform == ColorTransform{} && !effects.colorMatrix &&
           effects.bevelDistance <= 0 && OperatorFor(effects.blendMode) == CAIRO_OPERATOR_OVER;
}

}  // namespace

SurfaceHandle SurfaceOf(const BitmapData& bitmap) {
    // The surface uses the bitmap's own memory without a copy. Cairo takes only a pointer to
    // mutable bytes, hence the cast.
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(bitmap.Pixels().data()));
    return SurfaceHandle(cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, bitmap.Width(),
                                                             bitmap.Height(), bitmap.Width() * bytesPerPixel));
}

Rect TransformRect(const Matrix& matrix, const Rect& rect) {
    const Point corner = matrix.TransformPoint({rect.x, rect.y});
    const Point across{rect.width * matrix.a, rect.width * matrix.b};
    const Point down{rect.height * matrix.c, rect.height * matrix.d};
    // The box around the turned rectangle. A quarter turn (a 0, b 1, c -1, d 0) of a 10 by 4
    // rectangle at the origin gives across (0, 10) and down (-4, 0), so the box starts at (-4, 0)
    // and is 4 by 10.
    return {corner.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            corner.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

Rect RoundOutward(const Rect& rect) {
    const double left = std::floor(rect.x);
    const double top = std::floor(rect.y);
    // The far edges are rounded, not the size: x 1.5 with width 2 runs from 1 to 4, where a
    // rounded width would end at 3.
    return {left, top, std::ceil(rect.Right()) - left, std::ceil(rect.Bottom()) - top};
}

Canvas::Canvas(BitmapData& target) {
    target.EditPixels();
    // The context keeps its own reference to the surface, so the handle may go at once.
    context.reset(cairo_create(SurfaceOf(target).get()));
    if (DisplayQuality::low) cairo_set_antialias(Context(), CAIRO_ANTIALIAS_NONE);
}

Matrix Canvas::Transform() const {
    cairo_matrix_t m;
    cairo_get_matrix(Context(), &m);
    return {m.xx, m.yx, m.xy, m.yy, m.x0, m.y0};
}

bool Canvas::Concat(const Matrix& matrix) {
    const Matrix whole = Matrix(matrix).Concat(Transform());
    // The transform stays as it was, and callers take false to mean that there is nothing to
    // paint.
    if (!IsUsable(whole)) return false;
    const cairo_matrix_t converted = ToCairo(whole);
    cairo_set_matrix(Context(), &converted);
    return true;
}

void Canvas::ClipTo(const Rect& rect) {
    // An empty rectangle leaves the path empty, and clipping to that shuts out all further
    // drawing.
    if (!rect.IsEmpty()) cairo_rectangle(Context(), rect.x, rect.y, rect.width, rect.height);
    cairo_clip(Context());
}

void Canvas::SetColor(uint32_t color, double alpha) {
    const auto channel = [color](int shift) { return ((color >> shift) & 0xff) / 255.0; };
    cairo_set_source_rgba(Context(), channel(16), channel(8), channel(0), alpha);
}

void Canvas::SetBitmap(const BitmapData& bitmap, const Matrix& matrix, cairo_extend_t extend, bool smooth) {
    // A transparent source, so that what is drawn next leaves no mark under OVER.
    if (!IsUsable(matrix)) return SetColor(0, 0);
    const Handle<cairo_pattern_t, cairo_pattern_destroy> pattern(
        cairo_pattern_create_for_surface(SurfaceOf(bitmap).get()));
    // Cairo's pattern matrix leads from the canvas to the bitmap, the opposite of the one given.
    const cairo_matrix_t inverse = ToCairo(matrix.Inverted());
    cairo_pattern_set_matrix(pattern.get(), &inverse);
    cairo_pattern_set_extend(pattern.get(), extend);

    // Bilinear is much the faster, but skips pixels below half size.
    const Matrix whole = Matrix(matrix).Concat(Transform());
    // At a scale of 0.4 a pixel spans 2.5 of the bitmap's, more than the two each way that
    // bilinear reads.
    const cairo_filter_t smoothFilter = std::hypot(whole.a, whole.b) < 0.5 ? CAIRO_FILTER_GOOD : CAIRO_FILTER_BILINEAR;
    cairo_pattern_set_filter(pattern.get(), smooth && !DisplayQuality::low ? smoothFilter : CAIRO_FILTER_NEAREST);
    cairo_set_source(Context(), pattern.get());
}

void Canvas::FillRect(const Rect& rect) {
    cairo_rectangle(Context(), rect.x, rect.y, rect.width, rect.height);
    cairo_fill(Context());
}

void Canvas::PaintBitmap(const BitmapData& bitmap, bool smooth) {
    const Saved saved(*this);
    // Painting reaches the whole clip, with transparency around the bitmap. That changes nothing
    // under OVER, so other operators take the bounded fill below.
    if ((!smooth || Transform().b != 0) && cairo_get_operator(Context()) == CAIRO_OPERATOR_OVER) {
        // One pass, where filling a turned outline would take one for each row. Only its outermost pixels differ.
        SetBitmap(bitmap, {}, CAIRO_EXTEND_NONE, smooth);
        return cairo_paint(Context());
    }
    // Repeating the edge pixels keeps smoothing from blending the border with transparency; the
    // fill ends at the bitmap's bounds.
    SetBitmap(bitmap, {}, CAIRO_EXTEND_PAD, smooth);
    if (!smooth) cairo_set_antialias(Context(), CAIRO_ANTIALIAS_NONE);
    FillRect(bitmap.Bounds());
}

void Canvas::PaintChild(const DisplayObject& child) {
    if (!child.visible || !(child.alpha > 0)) return;
    const Saved saved(*this);
    if (!Concat(child.Transform())) return;

    // Descendants inherit the flag. It is a field of the canvas, so it is put back by hand below.
    const bool wasAnimated = std::exchange(animated, animated || child.animated);
    const Effects effects{child.alpha, child.colorTransform, child.colorMatrix, child.bevelDistance};
    if (ChangesNothing(effects)) {
        child.Paint(*this);
    } else {
        // The child is painted whole before it is faded. Otherwise its overlapping parts would
        // show through one another at half alpha.
        PaintWithEffects(child.Bounds(), effects, [&child](Canvas& layer) { child.Paint(layer); });
    }
    animated = wasAnimated;
}

Rect Canvas::VisiblePixels() const {
    double left = 0, top = 0, right = 0, bottom = 0;
    cairo_clip_extents(Context(), &left, &top, &right, &bottom);
    // Cairo gives the clip in the current coordinates. Under a turned transform the result is a
    // box around a box, so it may be larger than the clip but not smaller.
    return TransformRect(Transform(), {left, top, right - left, bottom - top});
}

void Canvas::PaintWithEffects(const Rect& bounds, const Effects& effects, const std::function<void(Canvas&)>& paint) {
    if (ChangesNothing(effects)) return paint(*this);

    const Matrix transform = Transform();
    const Rect wanted = TransformRect(transform, bounds).Inflated(effectMarginPixels, effectMarginPixels);
    const Rect visible = VisiblePixels();
    if (!wanted.Intersects(visible)) return;
    // The layer covers only what can be seen, however large the child is.
    const double left = std::max(wanted.x, visible.x);
    const double top = std::max(wanted.y, visible.y);
    const Rect area = RoundOutward({left, top, std::min(wanted.Right(), visible.Right()) - left,
                                    std::min(wanted.Bottom(), visible.Bottom()) - top});

    BitmapData layer(ToInt(area.width), ToInt(area.height));
    {
        // This canvas ends with the block, before the effects below work on the same pixels
        // directly.
        Canvas layerCanvas(layer);
        layerCanvas.animated = animated;
        // Shifts the area's corner to the layer's origin: with area.x at 100, what would land on
        // pixel 130 lands on 30.
        if (layerCanvas.Concat(Matrix(transform).Translate(-area.x, -area.y))) paint(layerCanvas);
    }
    // The distance is in the child's units and follows its scale: 2 at a scale of 1.5 makes 3
    // pixels.
    if (effects.bevelDistance > 0) ApplyBevel(layer, effects.bevelDistance * std::hypot(transform.a, transform.b));
    if (effects.colorMatrix) ApplyColorMatrix(layer, *effects.colorMatrix);
    if (effects.colorTransform != ColorTransform{}) ApplyColorMatrix(layer, ToColorMatrix(effects.colorTransform));

    const Saved saved(*this);
    // The area is already in pixels of the target, so the transform must not be applied twice.
    cairo_identity_matrix(Context());
    ClipTo(area);
    cairo_set_operator(Context(), OperatorFor(effects.blendMode));
    // The offset is in whole pixels, so the layer is copied pixel for pixel and needs no
    // smoothing.
    SetBitmap(layer, Matrix().Translate(area.x, area.y), CAIRO_EXTEND_NONE, false);
    cairo_paint_with_alpha(Context(), effects.alpha);
}

}  // namespace quendral
