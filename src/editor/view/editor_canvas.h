#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "platform/display/bitmap_data.h"
#include "platform/display/shape.h"

namespace quendral {

// The view's bitmap, and the vector overlay that is drawn into it. The primitives take view pixels, ignore a colour's
// top byte, and draw into the overlay. What is left there when a mode's Render returns is flushed for it.
class EditorCanvas {
public:
    static constexpr std::uint32_t backdropColour = 0xff445566;

    static Graphics& Overlay() { return linesScreen->graphics; }
    static void ClearOverlay() { Overlay().Clear(); }
    // Draws the overlay into the view and empties it.
    static void FlushOverlay();

    // Blackens the first design screen, where a page lies.
    static void RenderBackground(BitmapData& target);
    static void Editor_RenderGrid(BitmapData& target);
    static void Editor_RenderScreenGrid(BitmapData& target);

    static void RenderLine(double x0, double y0, double x1, double y1, std::uint32_t colour, double thickness = 1,
                           double alpha = 1, bool normalTick = false, bool arrow = false);
    static void RenderLine(Point from, Point to, std::uint32_t colour, double thickness = 1, double alpha = 1,
                           bool normalTick = false, bool arrow = false) {
        RenderLine(from.x, from.y, to.x, to.y, colour, thickness, alpha, normalTick, arrow);
    }
    static void RenderCircle(double x, double y, double radius, std::uint32_t colour, double thickness = 1,
                             double alpha = 1);
    static void FillCircle(double x, double y, double radius, std::uint32_t colour, double alpha = 1);
    static void RenderRectangle(const Rect& rect, std::uint32_t colour, double thickness = 1, double alpha = 1);
    static void FillRectangle(const Rect& rect, std::uint32_t colour, double alpha = 1);

    // Fewer than three points fill nothing. A texture repeats, and stays fixed to the world.
    static void FillPoly(std::span<const Point> points, std::uint32_t colour, double alpha);
    static void FillPolyBitmap(std::shared_ptr<const BitmapData> texture, std::span<const Point> points);
    static void FillPolyBitmapRotScale(std::shared_ptr<const BitmapData> texture, std::span<const Point> points,
                                       double radians, double scale);

    // Both are null while the editor is closed.
    static inline std::shared_ptr<BitmapData> screenBD;
    static inline std::shared_ptr<Shape> linesScreen;

    static inline bool screenGridMode_active = true;
    static inline bool renderLines = true;  // when off, level lines show only their fills
};

}  // namespace quendral
