#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/core/geometry.h"

namespace quendral {

class BitmapData;
class Canvas;
class Fingerprint;

// A vector canvas that remembers what is drawn on it. Colours are 0xRRGGBB and alphas run from 0 to 1. The line style
// holds until it is changed; a fill takes in the outlines drawn up to its end, by the even-odd rule.
class Graphics {
public:
    // Also forgets the line style and the fill.
    void Clear();

    // A thickness of 0 is a hairline.
    void LineStyle(double thickness, uint32_t color = 0, double alpha = 1);
    // Paints the current line with a repeating bitmap in place of its colour.
    void LineBitmapStyle(std::shared_ptr<const BitmapData> bitmap, const Matrix& matrix = {});
    void NoLine();

    void BeginFill(uint32_t color, double alpha = 1);
    // The matrix places the bitmap on the canvas.
    void BeginBitmapFill(std::shared_ptr<const BitmapData> bitmap, const Matrix& matrix = {}, bool repeat = true,
                         bool smooth = false);
    void EndFill();

    void MoveTo(double x, double y);
    void LineTo(double x, double y);
    void DrawRect(double x, double y, double width, double height);
    void DrawCircle(double x, double y, double radius);

    // Three indices make a triangle. With `uvs`, fractions of the fill's bitmap, each triangle is textured by them.
    void DrawTriangles(std::span<const Point> vertices, std::span<const int> indices, std::span<const Point> uvs = {});

    bool IsEmpty() const { return figures.empty(); }
    Rect Bounds() const;
    bool Contains(Point point) const;

    void Paint(Canvas& canvas) const;
    void AddTo(Fingerprint& fingerprint) const;

private:
    struct Line {
        double thickness;
        uint32_t color;
        double alpha;

        std::shared_ptr<const BitmapData> bitmap{};
        Matrix matrix{};
        bool operator==(const Line&) const = default;
    };
    struct Fill {
        uint32_t color = 0;
        double alpha = 1;
        std::shared_ptr<const BitmapData> bitmap{};
        Matrix matrix{};
        bool repeat = true;
        bool smooth = false;
    };
    struct Step {
        enum class Kind { Move, Line, Circle } kind;
        Point to;
        double radius = 0;
    };
    // One path, either filled or stroked.
    struct Figure {
        std::optional<Fill> fill;
        std::optional<Line> line;
        std::vector<Step> steps;
    };

    void Add(const Step& step);
    void Extend(std::optional<size_t>& open, const Figure& fresh, const Step& step);
    static void Trace(Canvas& canvas, const Figure& figure);
    static void PaintFill(Canvas& canvas, const Fill& fill);

    std::vector<Figure> figures;
    std::optional<Line> line;
    std::optional<Fill> fill;
    std::optional<size_t> openLine;
    std::optional<size_t> openFill;
    Point pen;
    Point outlineStart;
    uint64_t revision = 0;
};

}  // namespace quendral
