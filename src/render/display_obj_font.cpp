// The glyph frames of a bitmap font.
#include <algorithm>
#include <vector>

#include "frame/utils.h"
#include "platform/display/bitmap_data.h"
#include "platform/display/clip.h"
#include "render/display_obj.h"
#include "render/gpu/s3d_tex.h"
#include "render/pages/texture_pages.h"
#include "render/text/bitmap_font.h"

namespace quendral {
namespace {

// A glyph's bitmap is larger than the glyph, to hold the shadow.
constexpr int margins = 8;
constexpr Point glyphPlace{3, 3};
constexpr double glyphOffset = -4;

constexpr int shadowDrop = 2;
constexpr int shadowBlurPasses = 3;
constexpr int shadowStrength = 3;

// A box two values wide, centred on each value. Neighbours are `step` apart.
void Blur(std::vector<int>& values, int step) {
    const std::vector<int> before = values;
    const int* in = before.data();
    const int count = Count(values);
    for (int i = 0; i < count; ++i) {
        values[i] = ((i >= step ? in[i - step] : 0) + 2 * in[i] + (i + step < count ? in[i + step] : 0) + 2) / 4;
    }
}

// Lays a black shadow at half opacity under the picture, whose margins must be clear.
void AddDropShadow(BitmapData& bitmap) {
    const std::span<uint32_t> pixels = bitmap.EditPixels();
    const size_t drop = static_cast<size_t>(shadowDrop) * bitmap.Width();
    std::vector<int> shadow(pixels.size());
    for (size_t i = drop; i < pixels.size(); ++i) shadow[i] = static_cast<int>(pixels[i - drop] >> 24);
    for (int pass = 0; pass < shadowBlurPasses; ++pass) {
        Blur(shadow, 1);
        Blur(shadow, bitmap.Width());
    }
    for (size_t i = 0; i < pixels.size(); ++i) {
        const uint32_t shadowAlpha = std::min(shadow[i] * shadowStrength, 255) / 2;
        pixels[i] += shadowAlpha * (255 - (pixels[i] >> 24)) / 255 << 24;
    }
}

void CutGlyph(DisplayObjFrame& frame, const BitmapData& sheet, const BitmapFontChar& glyph) {
    const auto bitmap = std::make_shared<BitmapData>(glyph.sourceW + margins, glyph.sourceH + margins);
    bitmap->CopyPixels(sheet, Rect(glyph.sourceX, glyph.sourceY, glyph.sourceW, glyph.sourceH), glyphPlace);
    AddDropShadow(*bitmap);
    frame.CreateStandalone(bitmap);
    frame.xoffset = frame.yoffset = glyphOffset;
}

// Lets the glyph be drawn before it is packed. The id is below zero, where no page has one.
void GiveOwnTexture(DisplayObjFrame& frame, int code) {
    const BitmapData& bitmap = *frame.bitmapData;
    BitmapData padded(Utils::NearestSuperiorPow2(bitmap.Width()), Utils::NearestSuperiorPow2(bitmap.Height()));
    padded.CopyPixels(bitmap, bitmap.Bounds(), {});
    frame.s3dTexture = std::make_shared<s3dTex>(PageFile::Pack(Texels::FromBitmap(padded)), -1 - code);
    frame.MapTo(0, 0, frame.sourceRect.width / padded.Width(), frame.sourceRect.height / padded.Height());
}

}  // namespace

void DisplayObj::CreateBitmapFont(const BitmapFont& font, const PreparingModifier& how) {
    modifier = &how;
    BitmapData sheet(font.pageW, font.pageH);
    if (font.origClip) sheet.Draw(*font.origClip, {.smoothing = true});

    for (int code = 0; code < BitmapFont::numCodes; ++code) {
        DisplayObjFrame& added = *frames.emplace_back(std::make_unique<DisplayObjFrame>());
        const BitmapFontChar* glyph = font.GetCharById(code);
        if (glyph == nullptr) continue;
        CutGlyph(added, sheet, *glyph);
        GiveOwnTexture(added, code);
        added.modifier = modifier;
        added.parentDobj = this;
        TexturePages::AddDobjFrame(&added);
    }
}

}  // namespace quendral
