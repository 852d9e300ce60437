#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/display/bitmap_data.h"
#include "platform/display/detail/fingerprint.h"
#include "platform/display/display_object.h"

namespace quendral {

// What the pieces of one SVG file share.
struct SvgPreamble {
    std::string namespaces;  // attributes of the root element
    std::string definitions;
};

// A run of SVG elements that always move together. It keeps its latest pictures, as drawing SVG is slow.
class ArtPiece {
public:
    // With `declaredBounds`, only their surroundings are searched for paint.
    ArtPiece(std::shared_ptr<const SvgPreamble> preamble, std::string markup, std::optional<Rect> declaredBounds);
    ~ArtPiece();

    // Lets every piece forget its pictures at other scales than 1, which are drawn again when next needed. For when
    // nothing shows them any more.
    static void ForgetPictures();

    // Of what is painted, shadows included, in whole units.
    Rect Bounds() const { return Measured().area; }
    bool Covers(Point point) const;
    void Paint(Canvas& canvas) const;

    const uint64_t id = NewRevision();

private:
    struct Raster {
        Point scale{1, 1};
        Rect area;  // in pixels, from the origin of the art
        std::shared_ptr<const BitmapData> picture;
    };

    std::string Document(Point scale, const Rect& area) const;
    Rect GuessBounds() const;
    Raster Render(Point scale, const Rect& area) const;
    const Raster& Measured() const;
    Rect Extent() const;
    Raster AtScale(Point scale) const;

    std::shared_ptr<const SvgPreamble> preamble;
    std::string markup;
    std::optional<Rect> declaredBounds;

    mutable std::once_flag measuredOnce;
    mutable Raster measured;
    mutable std::mutex recentMutex;
    mutable std::vector<Raster> recent;
};

class ArtShape : public DisplayObject {
public:
    explicit ArtShape(std::shared_ptr<const ArtPiece> piece) : piece(std::move(piece)) {}

    Rect Bounds() const override { return piece->Bounds(); }
    void Paint(Canvas& canvas) const override { piece->Paint(canvas); }
    void AddContentTo(Fingerprint& fingerprint) const override { fingerprint.Add(piece->id); }
    bool Covers(Point point) const override { return piece->Covers(point); }

private:
    std::shared_ptr<const ArtPiece> piece;
};

}  // namespace quendral
