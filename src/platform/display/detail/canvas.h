#pragma once

#include <cairo.h>

#include <functional>

#include "platform/display/bitmap_data.h"
#include "platform/display/detail/handles.h"
#include "platform/display/display_object.h"

namespace quendral {

using SurfaceHandle = Handle<cairo_surface_t, cairo_surface_destroy>;

// A view of the bitmap's pixels, for reading only.
SurfaceHandle SurfaceOf(const BitmapData& bitmap);

// The smallest upright rectangle around the transformed one.
Rect TransformRect(const Matrix& matrix, const Rect& rect);
Rect RoundOutward(const Rect& rect);

// What is done to a finished picture before it is laid over the background.
struct Effects {
    double alpha = 1;
    ColorTransform colorTransform{};
    std::optional<ColorMatrix> colorMatrix{};
    double bevelDistance = 0;
    BlendMode blendMode = BlendMode::Normal;
};

// Draws into one bitmap.
class Canvas {
public:
    explicit Canvas(BitmapData& target);

    // Restores the transform, the clip and the source at the end of its scope.
    class Saved {
    public:
        explicit Saved(Canvas& canvas) : context(canvas.Context()) { cairo_save(context); }
        Saved(const Saved&) = delete;
        ~Saved() { cairo_restore(context); }

    private:
        cairo_t* context;
    };

    cairo_t* Context() const { return context.get(); }

    // From the present coordinates to pixels.
    Matrix Transform() const;
    // False, with nothing changed, for a matrix that is flat or not finite: nothing would show under it.
    [[nodiscard]] bool Concat(const Matrix& matrix);
    void ClipTo(const Rect& rect);

    void SetColor(uint32_t color, double alpha = 1);
    // The matrix places the bitmap in the present coordinates.
    void SetBitmap(const BitmapData& bitmap, const Matrix& matrix, cairo_extend_t extend, bool smooth);

    void FillRect(const Rect& rect);
    void PaintBitmap(const BitmapData& bitmap, bool smooth);
    // With its own transform and effects.
    void PaintChild(const DisplayObject& child);
    void PaintWithEffects(const Rect& bounds, const Effects& effects, const std::function<void(Canvas&)>& paint);

    // Set while an object whose scale keeps changing is being painted.
    bool animated = false;

private:
    Rect VisiblePixels() const;

    Handle<cairo_t, cairo_destroy> context;
};

}  // namespace quendral
