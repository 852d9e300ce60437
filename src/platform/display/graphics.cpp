/*
 * Records drawing calls as a list of figures and replays them through cairo to paint or to test a
 * point. Lines and circles go through Add, which appends them to the open fill figure, the open
 * line figure or both, depending on the styles set. The two open indices point into the list, and
 * resetting one makes the next step start a new figure at the pen. A figure keeps its own copy of
 * its style, so a change of style has to reset the index first.
 */
#include "platform/display/graphics.h"

#include "platform/core/numbers.h"
#include "platform/display/detail/canvas.h"
#include "platform/display/detail/fingerprint.h"

namespace quendral {
namespace {

// Takes the unit triangle (0, 0), (1, 0), (0, 1) to the given one.
Matrix TriangleBasis(Point a, Point b, Point c) {
    return {b.x - a.x, b.y - a.y, c.x - a.x, c.y - a.y, a.x, a.y};
}

// Strokes are never thinner than a pixel, and those of an odd width are moved onto whole pixels, to stay crisp.
void PrepareStroke(Canvas& canvas, double thickness) {
    const Matrix transform = canvas.Transform();
    const double scale = std::hypot(transform.a, transform.b);
    const double pixels = std::max(1.0, thickness * scale);
    cairo_t* context = canvas.Context();
    if (ToInt(Round(pixels)) % 2 == 1) {
        Point nudge{0.5, 0.5};
        // The nudge is half a pixel on the device, taken back into the canvas's units. At scale 2,
        // a thickness of 0.25 is raised to one pixel, moved by 0.25 units if unrotated, and given
        // a width of 0.5.
        cairo_device_to_user_distance(context, &nudge.x, &nudge.y);
        cairo_translate(context, nudge.x, nudge.y);
    }
    cairo_set_line_width(context, pixels / scale);

    // On a thin stroke nobody sees round ends or fine shading, and they cost several times the rest.
    const bool thin = pixels <= 2;
    cairo_set_line_cap(context, thin ? CAIRO_LINE_CAP_SQUARE : CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(context, thin ? CAIRO_LINE_JOIN_BEVEL : CAIRO_LINE_JOIN_ROUND);
    // Smoothing is only ever lowered here: a canvas that draws without it stays that way.
    if (thin && cairo_get_antialias(context) != CAIRO_ANTIALIAS_NONE)
        cairo_set_antialias(context, CAIRO_ANTIALIAS_FAST);
}

}  // namespace

void Graphics::Clear() {
    *this = {};
}

void Graphics::LineStyle(double thickness, uint32_t color, double alpha) {
    if (std::isnan(thickness)) return NoLine();
    // The new style has no bitmap, so a line that had one counts as changed even when its
    // thickness and colour are the same.
    const Line style{thickness, color, alpha};
    // A run of lines in one style is stroked at once.
    if (line != style) openLine.reset();
    line = style;
}

void Graphics::LineBitmapStyle(std::shared_ptr<const BitmapData> bitmap, const Matrix& matrix) {
    if (!line) return;
    openLine.reset();
    line->bitmap = std::move(bitmap);
    line->matrix = matrix;
}

void Graphics::NoLine() {
    line.reset();
    openLine.reset();
}

void Graphics::BeginFill(uint32_t color, double alpha) {
    EndFill();
    fill = Fill{.color = color, .alpha = alpha};
}

void Graphics::BeginBitmapFill(std::shared_ptr<const BitmapData> bitmap, const Matrix& matrix, bool repeat,
                               bool smooth) {
    EndFill();
    if (bitmap) fill = Fill{.bitmap = std::move(bitmap), .matrix = matrix, .repeat = repeat, .smooth = smooth};
}

void Graphics::EndFill() {
    // Closes the outline while the fill and the line are still set, so the closing edge is stroked
    // too. After (0, 0), (10, 0), (10, 10) it adds a line back to (0, 0).
    if (openFill && pen != outlineStart) LineTo(outlineStart.x, outlineStart.y);
    fill.reset();
    openFill.reset();
    openLine.reset();
    outlineStart = pen;
}

void Graphics::MoveTo(double x, double y) {
    if (!std::isfinite(x + y)) return;
    pen = outlineStart = {x, y};
    // An open figure takes the move as the start of another outline, which is how one fill can
    // hold several and leave holes where they overlap.
    for (const auto& open : {openFill, openLine}) {
        if (open) figures[*open].steps.push_back({Step::Kind::Move, pen});
    }
}

void Graphics::LineTo(double x, double y) {
    Add({Step::Kind::Line, {x, y}});
}

void Graphics::DrawRect(double x, double y, double width, double height) {
    MoveTo(x, y);
    LineTo(x + width, y);
    LineTo(x + width, y + height);
    LineTo(x, y + height);
    LineTo(x, y);
}

void Graphics::DrawCircle(double x, double y, double radius) {
    // Starts where cairo begins its arc, at angle 0, or a stray line would join the pen to the
    // rim. Add leaves the pen at the centre, so it is put back on the rim: for centre (50, 50) and
    // radius 10, at (60, 50). There it equals the outline's start, and EndFill adds no closing
    // line.
    MoveTo(x + std::abs(radius), y);
    const Point rim = pen;
    Add({Step::Kind::Circle, {x, y}, std::abs(radius)});
    pen = rim;
}

void Graphics::DrawTriangles(std::span<const Point> vertices, std::span<const int> indices,
                             std::span<const Point> uvs) {
    const std::optional<Fill> chosenFill = fill;
    // With a UV for each vertex, an index that is valid for the vertices is valid for the UVs as
    // well.
    const bool textured = fill && fill->bitmap && uvs.size() >= vertices.size();
    for (; indices.size() >= 3; indices = indices.subspan(3)) {
        const int a = indices[0], b = indices[1], c = indices[2];
        if (!HasIndex(vertices, a) || !HasIndex(vertices, b) || !HasIndex(vertices, c)) continue;
        // Each triangle becomes a figure of its own, since its fill matrix differs and overlapping
        // triangles in one figure would cancel out under the even-odd rule.
        openFill.reset();
        openLine.reset();
        if (textured) {
            // Goes from bitmap pixels to fractions, to the unit triangle, to the vertices. With a
            // bitmap 64 wide, UVs (0, 0), (1, 0), (0, 1) and vertices (10, 10), (30, 10), (10,
            // 30), pixel (32, 0) becomes (0.5, 0) and lands on (20, 10).
            fill->matrix = Matrix()
                               .Scale(1.0 / fill->bitmap->Width(), 1.0 / fill->bitmap->Height())
                               .Concat(TriangleBasis(uvs[a], uvs[b], uvs[c]).Inverted())
                               .Concat(TriangleBasis(vertices[a], vertices[b], vertices[c]));
        }
        MoveTo(vertices[a].x, vertices[a].y);
        for (const int corner : {b, c, a}) LineTo(vertices[corner].x, vertices[corner].y);
    }
    openFill.reset();
    fill = chosenFill;
}

void Graphics::Add(const Step& step) {
    if (!std::isfinite(step.to.x + step.to.y + step.radius)) return;
    // The fill goes first, so that when both figures are new the stroke is painted over the fill.
    // The pen moves last, as Extend still needs the old position.
    if (fill) Extend(openFill, {.fill = fill}, step);
    if (line) Extend(openLine, {.line = line}, step);
    pen = step.to;
    revision = NewRevision();
}

void Graphics::Extend(std::optional<size_t>& open, const Figure& fresh, const Step& step) {
    if (!open) {
        open = figures.size();
        figures.push_back(fresh);
        figures.back().steps.push_back({Step::Kind::Move, pen});
    }
    figures[*open].steps.push_back(step);
}

Rect Graphics::Bounds() const {
    Point low{infinity, infinity};
    Point high{-infinity, -infinity};
    const auto include = [&](Point point, double reach) {
        low = {std::min(low.x, point.x - reach), std::min(low.y, point.y - reach)};
        high = {std::max(high.x, point.x + reach), std::max(high.y, point.y + reach)};
    };
    for (const Figure& figure : figures) {
        // Uses the same least width as Contains, in the canvas's own units. A line of thickness 4
        // from (0, 0) to (10, 0) gives x -2, y -2, width 14 and height 4.
        const double halfStroke = figure.line ? std::max(figure.line->thickness, 1.0) / 2 : 0;
        Point from;
        for (const Step& step : figure.steps) {
            // Moves are not counted by themselves, so the start of a line is taken in here. Extend
            // puts a drawn step into each new figure, which keeps the result finite whenever there
            // are figures.
            if (step.kind == Step::Kind::Line) include(from, halfStroke);
            if (step.kind != Step::Kind::Move) include(step.to, halfStroke + step.radius);
            from = step.to;
        }
    }
    return figures.empty() ? Rect{} : Rect{low.x, low.y, high.x - low.x, high.y - low.y};
}

bool Graphics::Contains(Point point) const {
    if (!Bounds().Contains(point)) return false;
    BitmapData scratch(1, 1);
    Canvas canvas(scratch);
    cairo_t* context = canvas.Context();
    // Only geometry counts, not paint: a fill with alpha 0 still contains its points. Cairo
    // ignores the size of the surface in these tests, so one pixel is enough.
    return std::ranges::any_of(figures, [&](const Figure& figure) {
        Trace(canvas, figure);
        if (figure.fill) return cairo_in_fill(context, point.x, point.y) != 0;
        cairo_set_line_width(context, std::max(figure.line->thickness, 1.0));
        return cairo_in_stroke(context, point.x, point.y) != 0;
    });
}

void Graphics::Trace(Canvas& canvas, const Figure& figure) {
    cairo_t* context = canvas.Context();
    cairo_new_path(context);
    cairo_set_fill_rule(context, CAIRO_FILL_RULE_EVEN_ODD);
    for (const Step& step : figure.steps) {
        switch (step.kind) {
            case Step::Kind::Move:
                cairo_move_to(context, step.to.x, step.to.y);
                break;
            case Step::Kind::Line:
                cairo_line_to(context, step.to.x, step.to.y);
                break;
            case Step::Kind::Circle:
                cairo_arc(context, step.to.x, step.to.y, step.radius, 0, twoPi);
                break;
        }
    }
}

void Graphics::PaintFill(Canvas& canvas, const Fill& style) {
    if (style.bitmap) {
        // Without repeat, the bitmap's edge pixels are stretched outward over the rest of the
        // figure.
        canvas.SetBitmap(*style.bitmap, style.matrix, style.repeat ? CAIRO_EXTEND_REPEAT : CAIRO_EXTEND_PAD,
                         style.smooth);
    } else {
        canvas.SetColor(style.color, style.alpha);
    }
    cairo_fill(canvas.Context());
}

void Graphics::Paint(Canvas& canvas) const {
    for (const Figure& figure : figures) {
        const Canvas::Saved saved(canvas);
        // Must come before Trace, because cairo places points by the transform in force when they
        // are added.
        if (figure.line) PrepareStroke(canvas, figure.line->thickness);
        Trace(canvas, figure);
        if (figure.line) {
            canvas.SetColor(figure.line->color, figure.line->alpha);
            if (const auto& bitmap = figure.line->bitmap) {
                canvas.SetBitmap(*bitmap, figure.line->matrix, CAIRO_EXTEND_REPEAT, false);
            }
            cairo_stroke(canvas.Context());
        } else {
            PaintFill(canvas, *figure.fill);
        }
    }
}

void Graphics::AddTo(Fingerprint& fingerprint) const {
    fingerprint.Add(revision);
    // A bitmap is shared and its pixels may change after it was chosen, which the drawing's own
    // revision does not show.
    for (const Figure& figure : figures) {
        if (figure.line && figure.line->bitmap) fingerprint.Add(figure.line->bitmap->Revision());
        if (figure.fill && figure.fill->bitmap) fingerprint.Add(figure.fill->bitmap->Revision());
    }
}

}  // namespace quendral
