/*
 * Checks how text is measured, placed and drawn with a bitmap font, and how strings are looked up
 * for a language and fitted into text fields. The drawing tests mostly use a tiny font with two
 * glyphs of known size, so each expected rectangle can be worked out by hand, while one test loads
 * the font that ships. The string tests need no renderer: they load a small table and switch the
 * current language, which is a global that each of them sets before looking anything up.
 */
#include "flow/game_settings.h"
#include "platform/display/art.h"
#include "platform/display/text_field.h"
#include "platform/storage/xml.h"
#include "render/pages/preparing.h"
#include "render/pages/texture_pages.h"
#include "render/text/bitmap_font.h"
#include "render/text/text_renderer.h"
#include "render/text/text_strings.h"
#include "render_fixture.h"

namespace quendral {
namespace {

// "A" and "é" are white blocks of 10 x 20 that advance by 14 and 32.
class Text : public Drawing {
protected:
    void SetUp() override {
        Drawing::SetUp();
        // The second entry for 65 and the one for 8364 are traps with an advance of 99. The first
        // entry of a glyph counts, and a code beyond Latin-1 is treated as lacking.
        const auto file = XmlDocument::Parse(R"(<font><common scaleW="16" scaleH="32"/><chars>
            <char id="65" width="10" height="20" xoffset="9" yoffset="5" xadvance="14"/><char id="65" xadvance="99"/>
            <char id="233" width="10" height="20" yoffset="5" xadvance="32"/><char id="8364" xadvance="99"/></chars></font>)");
        // The sheet is white throughout, so wherever a glyph is cut from it the block is solid.
        const auto sheet =
            Art::FromSvg("<svg xmlns='http://www.w3.org/2000/svg'>" + Box({0, 0, 16, 32}, white) + "</svg>");
        GraphicObjects::AddBitmapFont(*BitmapFonts::Add(file.Root(), sheet, "font"), "font", PreparingData::mod_hud);
    }
};

TEST_F(Text, WhatTheFontLacksMeasuresAsASpace) {
    // At scale 1 "A" takes 14 - 2 = 12, "é" 32 - 2 = 30 and a space 20, so "A é" is 12 + 20 + 30 =
    // 62, and a lacking character adds 20 as well. The scale changes just the 2 that is taken off:
    // at 0.5 each "A" takes 13, so "AA" is 26. The height stays 20, even for an empty text.
    const struct {
        const char* text;
        double scale, width;
    } cases[] = {{"", 1, 0}, {"A é", 1, 62}, {"AA", 0.5, 26}, {"A€", 1, 32}, {"BA", 1, 32}};
    for (const auto& [text, scale, width] : cases) {
        EXPECT_EQ(TextRenderer::GetStringDimensions(0, text, 0, scale), (Rect{0, 0, width, 20})) << text;
    }
}

TEST_F(Text, StandsWhereItsAlignmentAndRangePutIt) {
    TexturePages::Create();
    // "AéA" is 54 wide, so centred it starts at 200 - 27 = 173, and a block stands 1 to the left
    // of its start, at 172. Drawing only the character at index 1 leaves it where it stands in the
    // whole text: 172 + 12 = 184. A last index of -1 or one past the end means up to the end. The
    // turned text swaps its 52 x 20 for 20 x 52.
    const struct {
        const char* text;
        int justify, first, last;
        double rotation;
        Rect expected;
    } cases[] = {
        {"AéA", TextRenderer::JUSTIFY_LEFT, 0, -1, 0, {199, 74, 52, 20}},
        {"AéA", TextRenderer::JUSTIFY_CENTRE, 0, 9, 0, {172, 74, 52, 20}},
        {"AéA", TextRenderer::JUSTIFY_RIGHT, 0, -1, 0, {145, 74, 52, 20}},
        {"AéA", TextRenderer::JUSTIFY_CENTRE, 1, 1, 0, {184, 74, 10, 20}},
        {"BA", TextRenderer::JUSTIFY_LEFT, 0, -1, 0, {219, 74, 10, 20}},
        {"AéA", TextRenderer::JUSTIFY_CENTRE, 0, -1, halfPi, {181, 47, 20, 52}},
    };
    for (const auto& test : cases) {
        Open();
        TextRenderer::RenderAt(0, nullptr, 200, 100, test.text, test.rotation, 1, test.justify, nullptr, test.first,
                               test.last);
        Close();
        EXPECT_EQ(Painted(), test.expected) << &test - cases;
    }
}

TEST_F(Text, GlyphsHaveAShadowBelowAndATextureBeforePacking) {
    // Frames of a font are indexed by character code.
    const DisplayObjFrame& glyph = *GraphicObjects::GetDisplayObjByName("font")->GetFrame('A');
    // The block of 10 x 20 has 4 pixels added on each side, which leaves room for the shadow.
    EXPECT_EQ(glyph.sourceRect, (Rect{0, 0, 18, 28}));
    EXPECT_EQ(glyph.bitmapData->GetPixel32(8, 24), 0x7f000000u);
    EXPECT_EQ(glyph.bitmapData->GetPixel32(8, 1), 0u);
    // TexturePages::Create has not run, so the glyph has to be drawn from a texture of its own.
    Open();
    TextRenderer::RenderAt(0, nullptr, 200, 100, "A");
    Close();
    // The default alignment is centred: 200 - 12 / 2 - 1 = 193. The black shadow is too dark to
    // count as painted.
    EXPECT_EQ(Painted(), (Rect{193, 74, 10, 20}));
}

TEST_F(Drawing, TheShippedFontCentresCapitalsAndCoversLatin1) {
    GameSettings::loadTextureFiles = true;
    Preparing::Modify();
    // The font is the first entry of the preparing list and so becomes the object at index 0,
    // which the loop below relies on.
    Preparing::DoPreparingObject(Preparing::GetPreparingList().front());
    TexturePages::Create();
    TexturePages::LoadGraphicObjectsForPreparing();
    for (int code = '!'; code <= 0xff; ++code) {
        // Leaves out the control codes from 0x7f, the no-break space at 0xa0 and the soft hyphen
        // at 0xad, none of which needs a visible glyph.
        const bool printable = code <= '~' || (code >= 0xa1 && code != 0xad);
        EXPECT_TRUE(!printable || GraphicObjects::GetDisplayObjByIndex(0)->GetFrame(code)->IsDrawable()) << code;
    }
    Open();
    TextRenderer::RenderAt(0, nullptr, 400, 100, "HELM");
    Close();
    EXPECT_NEAR(Painted().Centre().x, 400, 2);
    EXPECT_NEAR(Painted().Centre().y, 100, 1);
    EXPECT_NEAR(Painted().height, 32, 1);
}

class Strings : public testing::Test {
protected:
    void SetUp() override {
        // "play" and "Play" differ only in case and count as one row, of which the later one wins.
        TextStrings::Load(XmlDocument::Parse(R"(<data><textstring name="Credits" en="" fr="" de="große Grüße"/>
            <textstring name="play" en="Old"/><textstring name="Play" en="Play!" de="Ein sehr langes Spiel"/>
            <textstring name="bare"/></data>)")
                              .Root());
    }
};

TEST_F(Strings, RowsFallBackOnlyWhereAColumnIsMissing) {
    // An empty English text gives way to the row's name, but an empty French one is a translation
    // and stays empty. A missing French column falls back to English, a row without columns to its
    // name, and an unknown key to itself. In the German text just the first "ß" becomes "ss".
    const struct {
        int language;
        const char *key, *text;
    } cases[] = {
        {TextStrings::LANGUAGE_EN, "CREDITS", "Credits"},
        {TextStrings::LANGUAGE_FR, "credits", ""},
        {TextStrings::LANGUAGE_DE, "credits", "grosse Grüße"},
        {TextStrings::LANGUAGE_FR, "play", "Play!"},
        {TextStrings::LANGUAGE_FR, "BARE", "bare"},
        {TextStrings::LANGUAGE_FR, "No Row", "No Row"},
    };
    for (const auto& [language, key, text] : cases) {
        TextStrings::currentLanguage = language;
        EXPECT_EQ(TextStrings::GetLocalisedText(key), text);
    }
    // GetLocalisedText finds the row whatever the case of the key, but GetTextString does not find
    // it under this spelling.
    EXPECT_EQ(TextStrings::GetTextString("Credits"), nullptr);
}

TEST_F(Strings, FieldsAreLookedUpByTheirTextAndShrunkToOneLine) {
    TextStrings::currentLanguage = TextStrings::LANGUAGE_DE;
    const auto field = std::make_shared<TextField>();
    field->wordWrap = true;
    field->format.size = 20;
    // The field's own text is the key, and neither its case nor the line break at its end may
    // spoil the lookup.
    field->SetText("PLAY\r\n");
    TextStrings::ReplaceTextFieldText(field.get());
    EXPECT_EQ(field->Text(), "Ein sehr langes Spiel");
    EXPECT_EQ(field->NumLines(), 1);
    // The long text has to fit on one line even though the field wraps, and it does so before the
    // size falls to the lower limit of 7.
    EXPECT_GT(field->format.size, 7);

    // With no such row the key itself is shown. One line break is removed and the other stays, so
    // the text cannot fit on one line and the size stops at 7.
    TextStrings::ReplaceTextFieldText(field.get(), "No\nsuch\nrow");
    EXPECT_EQ(field->Text(), "Nosuch\nrow");
    EXPECT_EQ(field->format.size, 7);

    const auto button = std::make_shared<Clip>();
    // The button has no child yet, and the call must put up with that. The text goes to the child
    // named "buttonName" once there is one.
    TextStrings::SetAnimatedButtonText(button.get(), "credits");
    field->name = "buttonName";
    button->AddChild(field);
    TextStrings::SetAnimatedButtonText(button.get(), "credits");
    EXPECT_EQ(field->Text(), "grosse Grüße");
}

}  // namespace
}  // namespace quendral
