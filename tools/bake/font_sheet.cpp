#include "font_sheet.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/numbers.h"
#include "platform/display/font_outlines.h"

namespace quendral {
namespace {

// In texels. Text is drawn 30 above the given y and glyphs 1 further, so this baseline centres capitals on that y.
constexpr double emSize = 48;
constexpr int lineHeight = 64;
constexpr int baseline = 47;
constexpr double outlineWidth = 3;
constexpr int sheetWidth = 1024;
constexpr int gap = 2;

// Keeps one letter's outline and shadow off the face of the letter before it.
constexpr double tracking = 2;

struct Cell {
    int left;  // of the cell, from the pen
    int top;   // from the baseline
    int width;
    int height;
};

// The text renderer ignores `xoffset`, so the left bearing has to be part of the cell.
Cell CellOf(const GlyphOutline& glyph) {
    const Rect ink = glyph.bounds.Inflated(outlineWidth, outlineWidth);
    const int left = ToInt(std::floor(std::min(ink.x, -outlineWidth)));
    const int top = ToInt(std::floor(ink.y));
    return {left, top, ToInt(std::ceil(ink.Right())) - left, ToInt(std::ceil(ink.Bottom())) - top};
}

}  // namespace

FontSheet FontSheet::FromFont(const std::filesystem::path& fontFile) {
    std::string paths;
    std::string chars;
    int x = 0;
    int y = 0;
    int rowHeight = 0;
    const std::vector<GlyphOutline> glyphs = ReadGlyphOutlines(fontFile, emSize, 32, 255);
    for (const GlyphOutline& glyph : glyphs) {
        const Cell cell = CellOf(glyph);
        if (x + cell.width > sheetWidth) {
            x = 0;
            y += std::exchange(rowHeight, 0) + gap;
        }
        // A letter that overhangs to the left is pushed right by its cell, and so must the next one be.
        const double overhang = -cell.left - outlineWidth;
        paths +=
            fmt::format("<path transform='translate({} {})' d='{}'/>\n", x - cell.left, y - cell.top, glyph.svgPath);
        chars += fmt::format(
            R"(<char id="{}" x="{}" y="{}" width="{}" height="{}" xoffset="0" yoffset="{}" xadvance="{}" page="0" chnl="15"/>)"
            "\n",
            glyph.code, x, y, cell.width, cell.height, baseline + cell.top, Round(glyph.advance + overhang + tracking));
        x += cell.width + gap;
        rowHeight = std::max(rowHeight, cell.height);
    }

    const int sheetHeight = y + rowHeight;
    return {
        fmt::format("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 {0} {1}' data-bounds='0 0 {0} {1}'>\n"
                    "<g fill='#fff' stroke='#1d2317' stroke-width='{2}' stroke-linejoin='round' paint-order='stroke'>\n"
                    "{3}</g>\n</svg>\n",
                    sheetWidth, sheetHeight, 2 * outlineWidth, paths),
        fmt::format("<font>\n<common lineHeight=\"{}\" base=\"{}\" scaleW=\"{}\" scaleH=\"{}\" pages=\"1\"/>\n"
                    "<chars count=\"{}\">\n{}</chars>\n</font>\n",
                    lineHeight, baseline, sheetWidth, sheetHeight, glyphs.size(), chars)};
}

}  // namespace quendral
