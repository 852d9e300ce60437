#include "platform/display/detail/art_piece.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/core/numbers.h"
#include "platform/display/detail/canvas.h"

namespace quendral {
namespace {

// How far shadows and glows may reach beyond the shapes that cast them.
constexpr double filterReachUnits = 40;
constexpr double renderMarginPixels = 2;
constexpr double maxSidePixels = 6000;
constexpr double backdropSideUnits = 500;
constexpr size_t keptRasters = 3;

GObjectHandle<RsvgHandle> Load(const std::string& document) {
    const auto* bytes = reinterpret_cast<const guint8*>(document.data());
    return GObjectHandle<RsvgHandle>(rsvg_handle_new_from_data(bytes, document.size(), nullptr));
}

Rect PaintedPixels(const BitmapData& bitmap) {
    Rect painted;
    const auto isPaint = [](uint32_t pixel) { return pixel != 0; };
    for (int y = 0; y < bitmap.Height(); ++y) {
        const auto row = bitmap.Pixels().subspan(static_cast<size_t>(y) * bitmap.Width(), bitmap.Width());
        const auto first = std::find_if(row.begin(), row.end(), isPaint);
        if (first == row.end()) continue;
        const auto end = std::find_if(row.rbegin(), row.rend(), isPaint).base();
        painted = painted.Union(
            {static_cast<double>(first - row.begin()), static_cast<double>(y), static_cast<double>(end - first), 1});
    }
    return painted;
}

// The scale at which to draw the SVG itself; the picture is resampled for the rest.
double RasterScale(double wanted, double extent, bool animated) {
    // Steps of a half octave keep a zooming picture sharp without drawing it anew on every frame.
    constexpr double slack = 1.0 / (1 << 20);
    const double scale = animated ? std::exp2(std::ceil(2 * std::log2(std::max(wanted, 1.0)) - slack) / 2) : wanted;
    return std::min(Round(scale / slack) * slack, maxSidePixels / extent);
}

// The pieces that keep pictures at other scales than 1. A piece's own mutex may be taken while this one is held, never
// the other way round.
struct KeepingPictures {
    std::mutex mutex;
    std::vector<const ArtPiece*> pieces;
};

// Never destroyed: the art's cache, a static too, destroys pieces at the exit.
KeepingPictures& Keeping() {
    static KeepingPictures& keeping = *new KeepingPictures;
    return keeping;
}

}  // namespace

ArtPiece::ArtPiece(std::shared_ptr<const SvgPreamble> preamble, std::string markup, std::optional<Rect> declaredBounds)
    : preamble(std::move(preamble)), markup(std::move(markup)), declaredBounds(declaredBounds) {}

ArtPiece::~ArtPiece() {
    const std::scoped_lock lock(Keeping().mutex);
    std::erase(Keeping().pieces, this);
}

void ArtPiece::ForgetPictures() {
    const std::scoped_lock lock(Keeping().mutex);
    for (const ArtPiece* piece : std::exchange(Keeping().pieces, {})) {
        const std::scoped_lock pieceLock(piece->recentMutex);
        piece->recent.clear();
    }
}

// Librsvg crops filters and groups to the viewport, so each picture gets a document of exactly its own size.
std::string ArtPiece::Document(Point scale, const Rect& area) const {
    return fmt::format(
        R"svg(<svg{} width="{}" height="{}"><defs>{}</defs><g id="quendral-piece" transform="matrix({} 0 0 {} {} {})">{}</g></svg>)svg",
        preamble->namespaces, area.width, area.height, preamble->definitions, scale.x, scale.y, -area.x, -area.y,
        markup);
}

Rect ArtPiece::GuessBounds() const {
    if (declaredBounds) return *declaredBounds;
    const RsvgRectangle viewport{0, 0, 1, 1};
    RsvgRectangle ink{};
    if (const auto handle = Load(Document({1, 1}, {0, 0, 1, 1}))) {
        rsvg_handle_get_geometry_for_layer(handle.get(), "#quendral-piece", &viewport, &ink, nullptr, nullptr);
    }
    return {ink.x, ink.y, std::min(ink.width, maxSidePixels), std::min(ink.height, maxSidePixels)};
}

ArtPiece::Raster ArtPiece::Render(Point scale, const Rect& area) const {
    auto picture = std::make_shared<BitmapData>(ToInt(area.width), ToInt(area.height));
    if (const auto handle = Load(Document(scale, area))) {
        const Canvas canvas(*picture);
        const RsvgRectangle viewport{0, 0, area.width, area.height};
        rsvg_handle_render_document(handle.get(), canvas.Context(), &viewport, nullptr);
    }
    return {scale, area, std::move(picture)};
}

// Geometry knows nothing of filters, so the bounds are read off a picture, which then serves for scale 1.
const ArtPiece::Raster& ArtPiece::Measured() const {
    std::call_once(measuredOnce, [this] {
        const Raster wide = Render({1, 1}, RoundOutward(GuessBounds().Inflated(filterReachUnits, filterReachUnits)));
        const Rect painted = PaintedPixels(*wide.picture);
        if (painted.IsEmpty()) return;
        auto cropped = std::make_shared<BitmapData>(ToInt(painted.width), ToInt(painted.height));
        cropped->CopyPixels(*wide.picture, painted, {});
        measured.area = {wide.area.x + painted.x, wide.area.y + painted.y, painted.width, painted.height};
        measured.picture = std::move(cropped);
    });
    return measured;
}

// Measuring a backdrop would take as long as drawing it, so there the declared bounds are trusted.
Rect ArtPiece::Extent() const {
    const bool isBackdrop =
        declaredBounds && std::min(declaredBounds->width, declaredBounds->height) >= backdropSideUnits;
    return isBackdrop ? declaredBounds->Inflated(filterReachUnits, filterReachUnits) : Bounds();
}

ArtPiece::Raster ArtPiece::AtScale(Point scale) const {
    if (scale == Point{1, 1}) return Measured();
    Raster drawn;
    {
        const std::scoped_lock lock(recentMutex);
        if (const auto found = std::ranges::find(recent, scale, &Raster::scale); found != recent.end()) return *found;
        if (recent.size() == keptRasters) recent.erase(recent.begin());
        const Rect area = TransformRect(Matrix().Scale(scale.x, scale.y), Extent());
        drawn = recent.emplace_back(Render(scale, RoundOutward(area.Inflated(renderMarginPixels, renderMarginPixels))));
    }
    // Only now, as ForgetPictures takes the piece's mutex inside this one.
    const std::scoped_lock lock(Keeping().mutex);
    if (std::ranges::find(Keeping().pieces, this) == Keeping().pieces.end()) Keeping().pieces.push_back(this);
    return drawn;
}

bool ArtPiece::Covers(Point point) const {
    const Rect bounds = Bounds();
    return bounds.Contains(point) &&
           measured.picture->GetPixel32(ToInt(point.x - bounds.x), ToInt(point.y - bounds.y)) != 0;
}

void ArtPiece::Paint(Canvas& canvas) const {
    const Rect bounds = Extent();
    if (bounds.IsEmpty()) return;
    const Matrix view = canvas.Transform();
    const Point scale{RasterScale(std::hypot(view.a, view.b), bounds.width, canvas.animated),
                      RasterScale(std::hypot(view.c, view.d), bounds.height, canvas.animated)};
    if (!(scale.x > 0 && scale.y > 0)) return;
    const Raster raster = AtScale(scale);
    if (!raster.picture) return;

    Matrix toPixels = Matrix().Translate(raster.area.x, raster.area.y).Scale(1 / scale.x, 1 / scale.y).Concat(view);
    constexpr double tolerance = 1e-5;
    const bool pixelForPixel = std::abs(toPixels.a - 1) < tolerance && std::abs(toPixels.d - 1) < tolerance &&
                               std::abs(toPixels.b) < tolerance;
    if (pixelForPixel) toPixels = Matrix().Translate(Round(toPixels.tx), Round(toPixels.ty));

    const Canvas::Saved saved(canvas);
    cairo_identity_matrix(canvas.Context());
    if (canvas.Concat(toPixels)) canvas.PaintBitmap(*raster.picture, !pixelForPixel);
}

}  // namespace quendral
