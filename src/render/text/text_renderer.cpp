/*
 * Lays out a line of text by walking a pen over it, one code point at a time, and draws each glyph
 * through the font's graphic object. Drawing and measuring share TakeGlyph and Advance, so
 * justified text lines up with what is drawn; a change to spacing belongs in Advance.
 */
#include "render/text/text_renderer.h"

#include <fmt/format.h>

#include "flow/game_settings.h"
#include "frame/utils.h"
#include "platform/core/text.h"
#include "render/graphic_objects.h"
#include "render/text/bitmap_font.h"
#include "render/text/text_strings.h"

namespace quendral {
namespace {

// In font texels. The spacing is scaled once here and again with the whole advance; every layout is tuned to that.
constexpr double space_space = 20;
constexpr double global_yoffset = -30;
constexpr double xspacing_offset = -2;
constexpr double measuredHeight = 20;

const BitmapFont* FindFont(int index) {
    return HasIndex(BitmapFonts::fontList, index) ? BitmapFonts::fontList[index].get() : nullptr;
}

std::string_view Localised(std::string_view text) {
    return GameSettings::use_localisation ? TextStrings::GetLocalisedText(text) : text;
}

// Takes one character off the text. Null for a space, and for what the font lacks.
const BitmapFontChar* TakeGlyph(const BitmapFont& font, std::string_view& text) {
    const int code = static_cast<int>(TakeCodePoint(text));
    // Only codes beyond the table are reported; a smaller code without a glyph passes silently.
    if (code >= BitmapFont::numCodes && GameSettings::debugPrint)
        Utils::print(fmt::format("missing char code {}", code));
    return code == ' ' ? nullptr : font.GetCharById(code);
}

// Unscaled, since the callers apply the scale to the result. For a glyph with advance 20 at scale
// 0.5 this gives 20 - 2 * 0.5 = 19, which the pen then turns into 9.5. A space gives 20 at any
// scale.
double Advance(const BitmapFontChar* glyph, double scale) {
    return glyph != nullptr ? glyph->advanceX + xspacing_offset * scale : space_space;
}

double Measure(const BitmapFont& font, std::string_view text, double scale) {
    double width = 0;
    while (!text.empty()) width += Advance(TakeGlyph(font, text), scale);
    return width;
}

}  // namespace

void TextRenderer::RenderAt(int font, BitmapData* target, double x, double y, std::string_view text, double rotation,
                            double scale, int justify, const ColorTransform* colour, int firstChar, int lastChar) {
    const BitmapFont* metrics = FindFont(font);
    const DisplayObj* graphic = metrics != nullptr ? GraphicObjects::GetDisplayObjByName(metrics->fontName) : nullptr;
    if (graphic == nullptr) return;
    text = Localised(text);

    const Point along = Point{std::cos(rotation), std::sin(rotation)} * scale;
    Point pen{x, y + global_yoffset * scale};
    // Moves back along the text's own direction, so that justification also holds for rotated
    // text. The whole text is measured here, before the loop below eats it from the front.
    if (justify == JUSTIFY_CENTRE) pen -= along * (Measure(*metrics, text, scale) / 2);
    if (justify == JUSTIFY_RIGHT) pen -= along * Measure(*metrics, text, scale);

    // `i` counts code points, not bytes. Characters before `firstChar` are not drawn but still
    // move the pen.
    for (int i = 0; !text.empty() && (lastChar == -1 || i <= lastChar); ++i) {
        const BitmapFontChar* glyph = TakeGlyph(*metrics, text);
        if (glyph != nullptr && i >= firstChar) {
            graphic->RenderAtRotScaled(glyph->id, target, pen.x, pen.y + glyph->offsetY * scale, scale, rotation,
                                       colour, true);
        }
        pen += along * Advance(glyph, scale);
    }
    // If `lastChar` ended the loop, this is the position after that character, not the end of the
    // text. The early return above leaves the old values.
    stringCharX = pen.x;
    stringCharY = pen.y;
}

Rect TextRenderer::GetStringDimensions(int font, std::string_view text, double rotation, double scale, int justify) {
    return {0, 0, GetStringWidth(font, text, rotation, scale, justify), measuredHeight};
}

// The scale still matters to the unscaled width, through the spacing in Advance. Rotation and
// justification do not.
double TextRenderer::GetStringWidth(int font, std::string_view text, double, double scale, int) {
    const BitmapFont* metrics = FindFont(font);
    return metrics != nullptr ? Measure(*metrics, Localised(text), scale) : 0;
}

double TextRenderer::GetStringHeight(int, std::string_view) {
    return measuredHeight;
}

}  // namespace quendral
