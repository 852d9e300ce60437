/*
 * Packs frames onto one texture, composes it, and can cut a frame's picture back out. AddDOF finds
 * each frame a place in a tree of rectangles, and Create then draws them all, hands out the
 * texture and drops the tree, so every frame must be added before it. CreateFromInclude is the
 * other way to a texture, from a finished page file. CutOut works on a page made either way.
 */
#include "render/pages/texture_page.h"

#include <fmt/format.h>

#include <utility>

#include "platform/core/log.h"
#include "platform/display/bitmap_data.h"
#include "render/display_obj_frame.h"

namespace quendral {
namespace {

// Filtering at a picture's edge reads one texel beyond it, and the page wraps. With copies of the edges in those
// texels, a picture that has the page to itself is solid up to its border.
void RepeatEdges(BitmapData& page, const Rect& picture) {
    // A page's first frame lands in the top left corner, so the picture's right and bottom edges
    // are at its width and height.
    const Rect whole = page.Bounds();
    const auto copy = [&page](const Rect& from, Point to) {
        BitmapData strip(ToInt(from.width), ToInt(from.height));
        strip.CopyPixels(page, from, {});
        page.CopyPixels(strip, strip.Bounds(), to);
    };
    // Two free columns are needed, one beside the picture and the page's last one for the wrap.
    // With 100 texels on a page of 128, column 99 is copied to 100 and column 0 to 127.
    if (picture.width + 2 <= whole.width) {
        copy({picture.width - 1, 0, 1, whole.height}, {picture.width, 0});
        copy({0, 0, 1, whole.height}, {whole.width - 1, 0});
    }
    // The rows are copied at full page width and after the columns, so the corners are filled as
    // well.
    if (picture.height + 2 <= whole.height) {
        copy({0, picture.height - 1, whole.width, 1}, {0, picture.height});
        copy({0, 0, whole.width, 1}, {0, whole.height - 1});
    }
}

}  // namespace

TexturePageNode* TexturePageNode::Insert(DisplayObjFrame* frame) {
    // A split node holds no frame itself; it only passes the frame on to its halves.
    if (child[0]) {
        TexturePageNode* holder = child[0]->Insert(frame);
        return holder != nullptr ? holder : child[1]->Insert(frame);
    }
    const double w = frame->sourceRect.width;
    const double h = frame->sourceRect.height;
    const double spareWidth = rect.width - w;
    const double spareHeight = rect.height - h;
    if (theDof != nullptr || spareWidth < 0 || spareHeight < 0) return nullptr;
    if (spareWidth == 0 && spareHeight == 0) {
        theDof = frame;
        return this;
    }

    for (auto& half : child) half = std::make_unique<TexturePageNode>();
    // The cut goes across the side with more to spare. A 100 x 50 frame in 256 x 256 first gets a
    // strip of 256 x 50, with 256 x 206 left below, and the strip is then cut into 100 x 50 and
    // 156 x 50.
    if (spareWidth > spareHeight) {
        child[0]->rect = {rect.x, rect.y, w, rect.height};
        child[1]->rect = {rect.x + w, rect.y, spareWidth, rect.height};
    } else {
        child[0]->rect = {rect.x, rect.y, rect.width, h};
        child[1]->rect = {rect.x, rect.y + h, rect.width, spareHeight};
    }
    // The first half is never too small, and after at most one more cut it fits exactly.
    return child[0]->Insert(frame);
}

bool TexturePage::AddDOF(DisplayObjFrame* frame) {
    if (!firstNode) firstNode = std::make_unique<TexturePageNode>(Rect(0, 0, width, height));
    const TexturePageNode* holder = frame->bitmapData ? firstNode->Insert(frame) : nullptr;
    if (holder == nullptr) return false;
    // The size stays the same; what is new is the position on the page.
    frame->sourceRect = holder->rect;
    frame->assignedToTexturePage = true;
    items.push_back(frame);
    return true;
}

void TexturePage::Create(bool useFullTexture) {
    if (items.empty()) return;
    BitmapData picture(width, height);
    for (const DisplayObjFrame* frame : items) {
        picture.CopyPixels(*frame->bitmapData, frame->bitmapData->Bounds(), {frame->sourceRect.x, frame->sourceRect.y});
    }
    // Only for a lone picture, since on a shared page the copies could land on a neighbour.
    if (items.size() == 1) RepeatEdges(picture, items.front()->bitmapData->Bounds());
    s3dTexture = std::make_shared<s3dTex>(PageFile::Pack(Texels::FromBitmap(picture)), index);

    for (DisplayObjFrame* frame : std::exchange(items, {})) {
        // Coordinates are fractions of the page: a frame 256 wide at x 512 on a page of 2048 runs
        // from 0.25 to 0.375. With useFullTexture they span 0 to 1 instead.
        const Rect area = useFullTexture ? picture.Bounds() : frame->sourceRect;
        frame->MapTo(area.x / width, area.y / height, area.Right() / width, area.Bottom() / height);
        frame->s3dTexture = s3dTexture;
        frame->s3dTexPageIndex = index;
        frame->bitmapData.reset();
    }
    firstNode.reset();
}

void TexturePage::CreateFromInclude(std::string_view bytes) {
    const std::optional<PageFile> file = PageFile::View(bytes);
    // On a bad file the page keeps the size it was built with.
    if (!file) return Log::Error(fmt::format("Texture page {} is too short, too large or of an unknown format", index));
    width = file->Width();
    height = file->Height();
    s3dTexture = std::make_shared<s3dTex>(*file, index);
}

std::shared_ptr<BitmapData> TexturePage::CutOut(const DisplayObjFrame& frame) {
    if (!unpacked && s3dTexture) unpacked = s3dTexture->byteArray.Unpack();
    if (!unpacked) return nullptr;

    const auto texels = [](double fraction, int side) { return ToInt(Round(std::clamp(fraction, 0.0, 1.0) * side)); };
    const auto shown = unpacked->ToBitmap(texels(frame.u0, width), texels(frame.v0, height),
                                          texels(frame.u1 - frame.u0, width), texels(frame.v1 - frame.v0, height));
    // A frame over half the page both ways leaves no room for another like it, so the unpacked
    // texels are let go. A later call unpacks them again.
    const bool fillsPage = 2 * shown->Width() > width && 2 * shown->Height() > height;
    if (fillsPage) unpacked.reset();

    const Rect& size = frame.sourceRect;
    // The sizes differ when the frame was mapped to the whole page but is smaller than it; the
    // picture is then scaled back.
    if (shown->Width() == size.width && shown->Height() == size.height) return shown;
    auto unstretched = std::make_shared<BitmapData>(ToInt(size.width), ToInt(size.height));
    unstretched->Draw(*shown, {.matrix = Matrix().Scale(size.width / shown->Width(), size.height / shown->Height()),
                               .smoothing = true});
    return unstretched;
}

}  // namespace quendral
