#pragma once

#include <memory>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "world/level/editable_object_base.h"
#include "world/level/line_geometry.h"

namespace quendral {

// A level line: ground, a wall, a strip or a path, as its line material says. Polygons run clockwise on the screen.
class EdLine : public EditableObjectBase, public LineGeometry {
public:
    // Texture coordinates are world positions times this, so neighbouring polygons meet without a seam.
    static constexpr double textureScale = 0.006;

    // Carries the parameters of PolyDefs.
    EdLine();

    // A new line with the id, the parameters and what CopiedFields lists.
    std::shared_ptr<EdLine> Clone() const;
    std::shared_ptr<EditableObjectBase> Duplicate() const override;

    // What a copy keeps besides the id and the parameters: Clone copies these, and undo compares them.
    template <typename Self>
    static auto CopiedFields(Self& line) {
        return std::tuple_cat(GeometryFields(line), std::tie(line.boundingRectangle));
    }

    void SetPoint(int i, double x, double y) { GetPoint(i) = {x, y}; }
    void SetPointX(int i, double x) { GetPoint(i).x = x; }
    void SetPointY(int i, double y) { GetPoint(i).y = y; }

    Point CalculateCentre() const;
    double DistBetweenPoints(int i0, int i1) const;

    // The closed curve, four samples a point; empty for fewer than four points. Rounding can add one last sample, which
    // all but repeats the first.
    static std::vector<Point> GetCatmullRomPointsList(std::span<const Point> list);

    // What fills and bodies are made from: the points, or a spline's samples without that repeat.
    std::vector<Point> GetContour() const;

    // The fill, and a strip round the outside. With too few points the lists are empty. False when the contour could
    // not be cut, which is logged only if `reportFailure`.
    bool DoTriangulation(double scale = textureScale, bool reportFailure = true);
    void MakeLineTriangleList(double width);

    void Reverse();
    void XFlip(double mirrorSum) override;
    void MoveBy(double dx, double dy) override;
    Point GetCentreHandle() const override { return CalculateCentre(); }
    std::string GetEditorHoverName() const override { return "LINE: " + id; }
    std::string GetParameterListForExport() const;

    // Defined in editor/items.
    void RenderInner();
    void RenderHighlighted(int highlight) override;
    void RenderHighlightSelectedPoint(int i, std::uint32_t colour, int radius) const;
    void RenderEditor_Surface(BitmapData& target, const PolyMaterial& material, std::span<const Point> viewPoints);
    bool HitTestRectangle(const Rect& area) const override;

    // Three points a triangle, and one texture coordinate a point.
    std::vector<Point> triangleList;
    std::vector<Point> uvList;
    std::vector<Point> lineTriangleList;
    std::vector<Point> lineUvList;
};

// NaN for no points.
Point MeanOf(std::span<const Point> points);

// The most corners of a contour that is cut into triangles, a polygon of a level or of a definition. The time that
// cutting takes grows with the square of the corners or faster, so a larger contour is refused; the shipped data has
// contours of at most 366.
constexpr size_t mostCutCorners = 4096;

// Three points a triangle. Logs a contour that cannot be cut, or has more corners than the above.
std::optional<std::vector<Point>> CutIntoTriangles(std::span<const Point> contour);
bool CutIntoTriangles(std::span<const Point> contour, std::vector<Point>& triangles);

}  // namespace quendral
