/*
 * Reads font descriptions from XML into glyph metrics, with a table of 256 slots for lookup by
 * character code. The table points into the font's own `chars`, so Create fills that vector
 * completely before it builds the table, and the vector must not change afterwards. Fonts are held
 * by unique_ptr, so the pointer from Add stays valid as the list grows, until InitOnce clears it.
 */
#include "render/text/bitmap_font.h"

#include "frame/xml_helper.h"
#include "platform/core/numbers.h"

namespace quendral {
namespace {

int ReadInt(const XmlNode& element, const char* name) {
    return XmlHelper::GetAttrInt(element.Attribute(name));
}

}  // namespace

void BitmapFontChar::FromXML(const XmlNode& element) {
    id = ReadInt(element, "id");
    sourceX = ReadInt(element, "x");
    sourceY = ReadInt(element, "y");
    sourceW = ReadInt(element, "width");
    sourceH = ReadInt(element, "height");
    offsetX = ReadInt(element, "xoffset");
    offsetY = ReadInt(element, "yoffset");
    advanceX = ReadInt(element, "xadvance");
    channel = ReadInt(element, "chnl");
}

void BitmapFont::Create(const XmlNode& file, std::shared_ptr<Clip> clip, std::string_view name) {
    origClip = std::move(clip);
    fontName = name;
    const XmlNode common = file.Child("common");
    lineHeight = ReadInt(common, "lineHeight");
    base = ReadInt(common, "base");
    pageW = ReadInt(common, "scaleW");
    pageH = ReadInt(common, "scaleH");

    chars.clear();
    for (const XmlNode& element : file.Child("chars").Children("char")) chars.emplace_back().FromXML(element);
    map = {};
    for (const BitmapFontChar& glyph : chars) {
        // A glyph with an id outside the table stays in `chars` but cannot be looked up. Of
        // several glyphs with one id, the first wins.
        if (HasIndex(map, glyph.id) && map[glyph.id] == nullptr) map[glyph.id] = &glyph;
    }
}

const BitmapFontChar* BitmapFont::GetCharById(int code) const {
    return HasIndex(map, code) ? map[code] : nullptr;
}

void BitmapFonts::InitOnce() {
    fontList.clear();
}

BitmapFont* BitmapFonts::Add(const XmlNode& file, std::shared_ptr<Clip> clip, std::string_view name) {
    BitmapFont* font = fontList.emplace_back(std::make_unique<BitmapFont>()).get();
    font->Create(file, std::move(clip), name);
    return font;
}

}  // namespace quendral
