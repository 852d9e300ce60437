/*
 * Bakes small vector drawings into frames, packs them onto texture pages and checks the frames,
 * the files written and the error log. Most tests call Bake first and TexturePages::Create after
 * it, since Create is the step that gives the baked frames their pages. Tests of the reading side
 * put or mount files under "baked" in the package and then load them in place of baking. The game
 * settings and the registries are shared by the whole program, so each fixture test starts from
 * the values that its SetUp restores.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "flow/game_settings.h"
#include "platform/app/app.h"
#include "platform/storage/files.h"
#include "platform/storage/package.h"
#include "platform/storage/xml.h"
#include "render/pages/preparing.h"
#include "render/pages/texture_pages.h"
#include "render/pages/tool_files.h"
#include "render/text/text_renderer.h"
#include "render_fixture.h"
#include "support/fixtures.h"
#include "ui/pages/uix.h"

namespace quendral {
namespace {

using Data = PreparingData;

// The fixture has already run InitOnce with loading switched off, so it is run again here once the
// flag is on. Create then takes the pages from the package, and the graphic objects come last
// because their frames refer to those pages by index.
void LoadPackagedPages() {
    GameSettings::loadTextureFiles = true;
    TexturePages::InitOnce();
    TexturePages::Create();
    TexturePages::LoadGraphicObjectsForPreparing();
}

// A shared page gives each frame a border of 2 pixels: 21.4 wide is cut to 21 and becomes 21 + 4 =
// 25, and the offset -10.7 is cut to -10 and becomes -12. mod_ui also enlarges by 1.5, so 100
// becomes 150 + 4 = 154. Separate frames have no border and lie on a page whose sides are powers
// of two, 300 x 200 on 512 x 256. Art narrower than one pixel still gets a frame of 1 x 1, on a
// page of 2 x 2.
TEST_F(Baking, TheModifierDecidesAFramesRectangleAndPage) {
    const struct {
        const PreparingModifier& modifier;
        Rect art, offsetsAndSize;
        int pageWidth, pageHeight;
        double uvWidth;
    } cases[] = {
        {Data::mod_default, {-10.7, 3.5, 21.4, 10}, {-12, 1, 25, 14}, 2048, 2048, 25.0 / 2048},
        {Data::mod_back, {0, 0, 10, 10}, {-2, -2, 14, 14}, 2048, 2048, 14.0 / 2048},
        {Data::mod_ui, {0, 0, 100, 10}, {-2, -2, 154, 19}, 2048, 2048, 154.0 / 2048},
        {Data::mod_separate, {-10.7, 0, 300.9, 200}, {-10, 0, 300, 200}, 512, 256, 300.0 / 512},
        {Data::mod_separate, {0, 0, 0.5, 20}, {0, 0, 1, 1}, 2, 2, 0.5},
        {Data::mod_separate_surface, {5, 5, 10, 10}, {0, 0, 512, 64}, 512, 64, 1},
        {Data::mod_separate_2048_scale_up, {0, 0, 700, 300}, {0, 0, 700, 300}, 2048, 2048, 1},
    };
    std::vector<DisplayObjFrame*> frames;
    // The art is baked in full before the pages are made, so that one call of Create packs every
    // case.
    for (const auto& test : cases) frames.push_back(Bake("art", Box(test.art, red), test.modifier)->GetFrame(0));
    TexturePages::Create();

    // Frames hand out their pixels in debug mode; the test that loads files back gets null without
    // it.
    GameSettings::usedebug = true;
    for (int i = 0; i < Count(cases); ++i) {
        SCOPED_TRACE(i);
        DisplayObjFrame& frame = *frames[i];
        EXPECT_EQ((Rect{frame.xoffset, frame.yoffset, frame.sourceRect.width, frame.sourceRect.height}),
                  cases[i].offsetsAndSize);
        ASSERT_TRUE(frame.IsDrawable());
        EXPECT_EQ(frame.s3dTexture->width, cases[i].pageWidth);
        EXPECT_EQ(frame.s3dTexture->height, cases[i].pageHeight);
        EXPECT_EQ(frame.u1 - frame.u0, cases[i].uvWidth);
        EXPECT_EQ(frame.GetBitmapData()->Width(), frame.sourceRect.width);
    }
    // The last case is 700 x 300 art on a page of 2048 x 2048. The pixel lies 5 short of the art's
    // far corner, and it would be clear if the art had not been stretched with the page.
    EXPECT_EQ(frames.back()->GetBitmapData()->GetPixel32(695, 295), 0xffff0000) << "stretched art must fill its page";
}

TEST_F(Baking, LabelsFollowTheBakedFrames) {
    const Rect box{0, 0, 4, 4};
    // The middle group is empty, so it has neither size nor label.
    const std::string frames = Box(box, red, "data-label='off'") + "<g/>" + Box(box, red, "data-label='on'");
    const DisplayObj* all = Bake("all", frames);
    EXPECT_EQ(all->GetFrameIndexLabel("on"), 2);
    EXPECT_EQ(all->GetLabelAtThisFrame(1), "");
    // An empty frame keeps its place as a frame 1 pixel wide, so the frames after it keep their
    // indices and "on" stays at 2.
    EXPECT_EQ(all->GetWidth(1), 1);
    EXPECT_TRUE(ErrorLogged("mc frame 0 height or width"));

    const DisplayObj* two = Bake("two", frames, Data::mod_parkingbays);
    // This modifier bakes just the first two frames. The label "on" belongs to index 2, which no
    // longer exists, so it must go too.
    EXPECT_EQ(two->GetNumFrames(), 2);
    EXPECT_FALSE(two->DoesFrameIndexLabelExist("on"));

    EXPECT_EQ(Bake("dummy", frames, Data::mod_skipbitmapcreate)->GetLabelAtThisFrame(2), "on");
    // The first object adds 3 frames and the second 2. The third adds none, although it still has
    // its labels.
    EXPECT_EQ(TexturePages::dobjFrames.size(), 5u);
}

// The first 32 x 32 square leaves a strip of 64 x 32 below it and a square of 32 x 32 to its
// right. The frame 33 wide therefore fits only below, where it leaves 31 x 32 at (33, 32). A
// height of 33 fits nowhere, and the next two frames fill both gaps exactly, so that not even a
// single pixel can be added.
TEST(Packer, CutsAcrossTheLargerLeftover) {
    TexturePage page(0, 64, 64);
    const struct {
        int width, height;
        std::optional<Point> place;
    } cases[] = {{32, 32, Point{0, 0}},  {33, 32, Point{0, 32}},  {32, 33, {}},
                 {32, 32, Point{32, 0}}, {31, 32, Point{33, 32}}, {1, 1, {}}};
    std::vector<DisplayObjFrame> frames(std::size(cases));
    for (int i = 0; i < Count(cases); ++i) {
        frames[i].CreateStandalone(std::make_shared<BitmapData>(cases[i].width, cases[i].height));
        EXPECT_EQ(page.AddDOF(&frames[i]), cases[i].place.has_value()) << i;
        // A frame that was refused keeps its source rectangle at the origin.
        EXPECT_EQ((Point{frames[i].sourceRect.x, frames[i].sourceRect.y}), cases[i].place.value_or(Point{})) << i;
    }
}

TEST_F(Baking, AnAuthoringRunsFilesLoadBackUnchanged) {
    const TempDir folder;
    App::SetExportFolder(folder.Path());
    GameSettings::saveTextureFiles = true;
    // The name holds characters that XML must escape, so it tests both the writing and the reading
    // of the layout.
    Bake("a&\"b<", Box({-1, -2, 12, 4}, blue, "data-label='lit'"), Data::mod_separate);
    EXPECT_EQ(GraphicObjects::Add("nothing"), nullptr);
    EXPECT_TRUE(ErrorLogged("Graphic Objects - can't find obj: nothing"));
    // An object built by hand, with no name and an untouched frame, shows how unset values are
    // written: "null" for the name and "NaN" for the numbers.
    auto font = std::make_unique<DisplayObj>();
    font->origName = "font";
    font->frames.push_back(std::make_unique<DisplayObjFrame>());
    GraphicObjects::Register(std::move(font));
    TexturePages::Create();

    // The blue box is 12 x 4 on a page of 16 x 4, hence u1 = 12 / 16 = 0.75 and v1 = 1. The
    // graphic that could not be found leaves no entry.
    const std::string layout =
        "<data>\n<graphicobjects>\n"
        R"(<object  flags="0" name="a&amp;&quot;b&lt;" origName="a&amp;&quot;b&lt;">)"
        "\n"
        R"(<frame  xoffset="-1" xoffsetxf="NaN" yoffset="-2" sourceRectX="0" sourceRectY="0" sourceRectW="12" )"
        R"(sourceRectH="4" modifierScale="1" s3dTexPageIndex="2" u0="0" v0="0" u1="0.75" v1="1"/>)"
        "\n"
        R"(<label name="lit" frame="0"/>)"
        "\n</object>\n"
        R"(<object  flags="0" name="null" origName="font">)"
        "\n"
        R"(<frame  xoffset="NaN" xoffsetxf="NaN" yoffset="NaN" sourceRectX="0" sourceRectY="0" sourceRectW="1" )"
        R"(sourceRectH="1" modifierScale="1" s3dTexPageIndex="0" u0="NaN" v0="NaN" u1="NaN" v1="NaN"/>)"
        "\n</object>\n"
        "</graphicobjects>\n</data>\n";
    EXPECT_EQ(ReadFile(folder.Path() / "GraphicObjectsLayout.xml"), layout);
    EXPECT_THAT(ReadFile(folder.Path() / "ConvertTextures_IOS.bat").value(),
                testing::EndsWith("bake convert p -i TexturePage_2.png -o TexturePage_2_iOS.page -n 0,0\r\n"));
    EXPECT_TRUE(exists(folder.Path() / "TexturePage_2.png"));
    EXPECT_FALSE(exists(folder.Path() / "TexturePage_0.png"));

    // The export folder now serves as the package's "baked" folder, so the loader reads the very
    // files that were just written.
    Package::Mount("baked", folder.Path());
    LoadPackagedPages();
    // LayoutText builds its text from the registered objects, so equal text means that each value
    // survived the round trip.
    EXPECT_EQ(GraphicObjects::LayoutText(), layout);
    EXPECT_FALSE(ErrorLogged("Texture page"));
    const DisplayObj* loaded = GraphicObjects::GetDisplayObjByName("a&\"b<");
    EXPECT_EQ(loaded->GetBitmapData(0), nullptr);
    EXPECT_TRUE(loaded->DoesFrameIndexLabelExist("lit"));
    GameSettings::usedebug = true;
    // The last pixel of the 12 x 4 art, read back from the page in debug mode.
    EXPECT_EQ(loaded->GetBitmapData(0)->GetPixel32(11, 3), 0xff0000ff);
}

TEST_F(Baking, WhatIsLostIsNamedAndFailsTheRun) {
    const TempDir folder;
    // A plain file stands where the export folder should be, so nothing can be written below it.
    ASSERT_FALSE(WriteFile(folder.Path() / "file", ""));
    App::Start({.width = 800, .height = 512, .simulated = true, .drawing = false});
    App::SetExportFolder(folder.Path() / "file");
    GameSettings::saveTextureFiles = true;
    // The second frame needs 2045 + 4 = 2049 pixels with its border, one more than a page has. The
    // first needs 8 and must keep its texture in spite of its neighbour.
    const DisplayObj* wide = Bake("wide", Box({0, 0, 4, 4}, red) + Box({0, 0, 2045, 4}, red));
    Bake("vast", Box({0, 0, 90000, 90000}, red), Data::mod_separate);
    TexturePages::Create();

    EXPECT_NE(wide->GetTexture(0), nullptr);
    // The log counts frames from 1, so this is the frame at index 1.
    EXPECT_TRUE(ErrorLogged("Graphic wide: frame 2"));
    EXPECT_TRUE(ErrorLogged("Graphic vast: frame 1"));
    EXPECT_TRUE(ErrorLogged("file/GraphicObjectsLayout.xml"));
    EXPECT_EQ(App::ExitStatus(), 1);
}

TEST_F(Baking, BadPagesAndPageIndicesLeaveFramesWithoutTexture) {
    // The five pages are a file cut off after 14 bytes, three with one header byte changed, and a
    // good one that comes last. Being last, it also shows that bad pages do not shift the indices
    // of those after them.
    const std::string good(PageFile::Pack({2, 4, std::vector<uint32_t>(8)}).Bytes());
    const auto with = [&](int index, char value) { return std::string(good).replace(index, 1, 1, value); };
    const std::string pages[] = {good.substr(0, 14), with(12, 6), with(13, 13), with(14, -1), good};
    std::string sizes;
    for (int i = 0; i < Count(pages); ++i) {
        Package::Put(fmt::format("baked/TexturePage_{}.page", i), pages[i]);
        sizes += "<size width='64' height='64'/>";
    }
    Package::Put("baked/textureInclude", "<textureInclude><sizes_gpu>" + sizes + "</sizes_gpu></textureInclude>");
    // Two objects share one name and only the second has frames. Index 5 is one past the last
    // page, and 4.9 is cut down to 4.
    Package::Put("baked/GraphicObjectsLayout.xml",
                 R"(<data><graphicobjects><object origName="lost"/><object origName="lost">
        <frame s3dTexPageIndex="5"/><frame s3dTexPageIndex="4.9"/></object></graphicobjects></data>)");
    LoadPackagedPages();

    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(TexturePages::GetTexture(i), nullptr);
        EXPECT_TRUE(ErrorLogged(fmt::format("Texture page {} ", i)));
    }
    const DisplayObj* lost = GraphicObjects::GetDisplayObjByName("lost");
    EXPECT_EQ(lost->GetTexture(0), nullptr);
    EXPECT_TRUE(ErrorLogged("Graphic lost: frame 1"));
    ASSERT_NE(lost->GetTexture(1), nullptr);
    EXPECT_EQ(lost->GetTexture(1)->id, 4);
    // The list of sizes says 64, but the height comes from the page file itself.
    EXPECT_EQ(TexturePages::pages[4]->height, 4);
    // With the last byte gone the header can still be viewed, so it is Unpack that has to notice
    // the loss.
    EXPECT_FALSE(PageFile::View(std::string_view(good).substr(0, good.size() - 1))->Unpack());
}

TEST_F(Baking, TheUisGraphicsJoinTheListOnceEach) {
    // Dial is named by two components, so the four components add three graphics.
    UIX::LoadLayout(
        XmlDocument::Parse(R"(<data><component name="a" mc="Dial" uipage="1"/><component name="b" mc="Dial"/>
        <component name="c" mc="Knob"/><component name="d" mc="Component_Hud_Controls"/></data>)")
            .Root());
    Preparing::Modify();
    // A second run must not append the same graphics again.
    Preparing::Modify();
    // Skips the entry at the front and the fixed names, which leaves what the layout added.
    const auto tail = std::span(Preparing::GetPreparingList()).subspan(1 + Data::GraphicNames().size());
    ASSERT_EQ(tail.size(), 3u);
    EXPECT_EQ(tail[0].modifier, &Data::mod_hud);
    EXPECT_EQ(tail[1].modifier, &Data::mod_ui);
    EXPECT_EQ(tail[2].modifier, &Data::mod_skip);
}

// Walks the whole tree, since a clip may be named at any depth. An element without the attribute
// passes.
void ExpectGraphicsBaked(const XmlNode& element) {
    const std::string_view name = element.Attribute("clip").value_or("");
    EXPECT_TRUE(name.empty() || GraphicObjects::GetDisplayObjByName(name) != nullptr) << name << " is not baked";
    for (const XmlNode& child : element.Children()) ExpectGraphicsBaked(child);
}

// Nothing is baked here: pages and layout come from the package as they are, and both data files
// are checked against them.
TEST_F(Baking, TheShippedPagesHoldEveryGraphicThatTheDataNamesAndTheirLayoutReadsBackUnchanged) {
    LoadPackagedPages();
    EXPECT_EQ(GraphicObjects::LayoutText(), Package::Find("baked/GraphicObjectsLayout.xml"));
    for (const char* file : {"data/Objects_Data.xml", "data/PolyMaterials_Data.xml"}) {
        ExpectGraphicsBaked(XmlDocument::FromPackage(file).Root());
    }
}

// There is no font and no screen, so text must measure 0 and drawing it must do no harm.
TEST_F(Baking, AMissingFontIsLoggedAndDrawsNothing) {
    Preparing::DoPreparingObject({"font", "absent", &Data::mod_hud});
    EXPECT_TRUE(ErrorLogged("absent.xml"));
    TextRenderer::RenderAt(0, nullptr, 0, 0, "text");
    EXPECT_EQ(TextRenderer::GetStringWidth(0, "text"), 0);
}

}  // namespace
}  // namespace quendral
