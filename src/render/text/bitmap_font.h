#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quendral {

class Clip;
class XmlNode;

// One glyph: its place on the font's sheet and its metrics, in texels.
struct BitmapFontChar {
    void FromXML(const XmlNode& element);

    int id = 0;
    int sourceX = 0;
    int sourceY = 0;
    int sourceW = 0;
    int sourceH = 0;
    int offsetX = 0;
    int offsetY = 0;
    int advanceX = 0;
    int channel = 0;
};

class BitmapFont {
public:
    static constexpr int numCodes = 256;

    // `file` is the root of a font file in the common bitmap-font XML form. The clip shows the sheet; only a bake needs
    // it.
    void Create(const XmlNode& file, std::shared_ptr<Clip> clip, std::string_view name);

    // Null when the font has no such glyph.
    const BitmapFontChar* GetCharById(int code) const;

    int lineHeight = 0;
    int base = 0;
    int pageW = 0;
    int pageH = 0;
    std::vector<BitmapFontChar> chars;
    std::shared_ptr<Clip> origClip;
    std::string fontName;  // also the name of the graphic that holds the glyphs

private:
    std::array<const BitmapFontChar*, numCodes> map{};
};

class BitmapFonts {
public:
    static void InitOnce();
    static BitmapFont* Add(const XmlNode& file, std::shared_ptr<Clip> clip, std::string_view name);

    static inline std::vector<std::unique_ptr<BitmapFont>> fontList;
};

}  // namespace quendral
