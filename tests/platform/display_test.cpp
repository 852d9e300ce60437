/*
 * Checks the display layer by drawing into small bitmaps and comparing single pixels or bounds.
 * Art tests build SVG text and read it directly, or put files into the package and create them by
 * name. Stage tests share the one object behind Stage::Get(), so they call Stage::Reset before
 * adding anything, then drive it with DispatchFrame, RedrawOverlay and made-up input. The last
 * cases cover text editing, text layout and saving through the file dialog.
 */
#include <gmock/gmock.h>

#include <thread>

#include "platform/app/app.h"
#include "platform/app/file_dialog.h"
#include "platform/core/log.h"
#include "platform/display/art.h"
#include "platform/display/bitmap.h"
#include "platform/display/shape.h"
#include "platform/display/text_field.h"
#include "platform/input/key_codes.h"
#include "platform/storage/files.h"
#include "platform/storage/package.h"
#include "support/fixtures.h"
#include "support/stage_input.h"

namespace quendral {
namespace {

using testing::ElementsAre;
using Input = InputEvent::Type;
using Type = DisplayEvent::Type;

// Pixels read back as ARGB with the alpha in the top byte, while fills and line styles take plain
// RGB: an opaque fill of 0xff0000 reads as 0xffff0000.
constexpr uint32_t red = 0xffff0000;
constexpr uint32_t blue = 0xff0000ff;

// The view box of one unit is far smaller than the art put inside it, so a reader that clipped or
// scaled to it would fail the bounds and pixel checks.
std::string Svg(const std::string& content) {
    return R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1 1">)" + content + "</svg>";
}

// The bitmap starts transparent, so a pixel that nothing paints reads 0. Paint outside 0 to 63 is
// lost, which is why art that lies far off has to be moved back with the matrix.
BitmapData Picture(const DisplayObject& object, const Matrix& matrix = {}) {
    BitmapData bitmap(64, 64);
    bitmap.Draw(object, {.matrix = matrix});
    return bitmap;
}

// The parent keeps the box alive, so a caller may drop the returned pointer and go on with a raw
// one for as long as the box stays a child.
std::shared_ptr<Clip> AddBox(Clip& parent, const Rect& area) {
    auto box = std::make_shared<Clip>();
    box->graphics.BeginFill(0xff0000);
    box->graphics.DrawRect(area.x, area.y, area.width, area.height);
    parent.AddChild(box);
    return box;
}

TEST(BitmapData, CopiesAndDrawsWithEachOption) {
    const BitmapData source(4, 4, true, 0xff804020);
    // Worked out for the pixel at (2, 2) on a ground of 0x101010: the shift by 3 leaves it
    // uncovered, a scale of 0 draws nothing, and the clip ends at 1. The colour transform halves
    // red 0x80 to 0x40 and stops blue 0x20 + 255 at 0xff. Add sums by channel: 0x80 + 0x10 = 0x90,
    // 0x40 + 0x10 = 0x50, 0x20 + 0x10 = 0x30.
    const struct {
        DrawOptions options;
        uint32_t expected;
    } cases[] = {
        {{}, 0xff804020},
        {{.matrix = Matrix().Translate(3, 0)}, 0xff101010},
        {{.matrix = Matrix().Scale(0, 0)}, 0xff101010},
        {{.colorTransform = {.redMultiplier = 0.5, .blueOffset = 255}}, 0xff4040ff},
        {{.blendMode = BlendMode::Add}, 0xff905030},
        {{.clipRect = Rect{0, 0, 1, 1}}, 0xff101010},
    };
    for (const auto& [options, expected] : cases) {
        BitmapData target(8, 8, false, 0x101010);
        target.Draw(source, options);
        EXPECT_EQ(target.GetPixel32(2, 2), expected);
    }

    BitmapData target(8, 8, true, blue);
    // The source rectangle is cut to the 4 by 4 source, which leaves columns 1 to 3 and rows 1 to
    // 2, and the column that lands left of the target is cut too. Columns 0 and 1 of rows 5 and 6
    // are cleared, because a copy replaces the alpha instead of blending.
    target.CopyPixels(BitmapData(4, 4), {1, 1, 100, 2}, {-1, 5});
    EXPECT_EQ(target.GetPixel32(1, 6), 0U);
    EXPECT_EQ(target.GetPixel32(2, 6), blue);
    EXPECT_EQ(target.GetPixel32(1, 7), blue);
    // An opaque 2 by 2 at (0, 5) lies wholly within the cleared hole; one column further right it
    // meets the blue of column 2.
    EXPECT_FALSE(target.HitTest(BitmapData(2, 2, false), {0, 5}));
    EXPECT_TRUE(target.HitTest(BitmapData(2, 2, false), {1, 5}));
}

TEST(BitmapData, DecodesOnlyWholePicturesOfModestSize) {
    const std::string png = BitmapData(3, 2, true, 0x80ff0000).EncodePng();
    const auto decoded = BitmapData::Decode(png);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->Bounds(), (Rect{0, 0, 3, 2}));
    EXPECT_EQ(decoded->GetPixel32(2, 1), 0x80ff0000);

    // Refused in turn: no data, a PNG cut short, a vector picture, the opening bytes of a JPEG
    // with nothing useful after them, and a sound PNG that is too wide.
    for (const std::string& bad : {std::string(), png.substr(0, 20), Svg("<g/>"), std::string("\xff\xd8\xff junk"),
                                   BitmapData(5000, 1).EncodePng()}) {
        EXPECT_FALSE(BitmapData::Decode(bad));
    }
}

TEST(Graphics, StrokesCrisplyOverFillsAndTexturesTriangles) {
    Shape shape;
    shape.graphics.LineStyle(1, 0x0000ff);
    shape.graphics.BeginFill(0xff0000);
    shape.graphics.DrawRect(2, 2, 10, 10);
    shape.graphics.EndFill();
    EXPECT_EQ(shape.Bounds(), (Rect{1.5, 1.5, 11, 11}));
    EXPECT_EQ(Picture(shape).GetPixel32(2, 6), blue);
    EXPECT_EQ(Picture(shape).GetPixel32(3, 6), red);

    const auto texture = std::make_shared<BitmapData>(2, 1, false, red);
    texture->SetPixel32(1, 0, blue);
    shape.graphics.Clear();
    shape.graphics.BeginBitmapFill(texture);
    // The texture coordinates go from 0 to 1 over 40 units, so u is x / 40. Column 15 gives about
    // 0.39, in the first texel, which is red; column 25 gives about 0.64, in the second, which is
    // blue.
    shape.graphics.DrawTriangles(std::vector<Point>{{0, 0}, {40, 0}, {0, 40}}, std::vector{0, 1, 2},
                                 std::vector<Point>{{0, 0}, {1, 0}, {0, 1}});
    EXPECT_EQ(Picture(shape).GetPixel32(15, 2), red);
    EXPECT_EQ(Picture(shape).GetPixel32(25, 2), blue);
    // The point is inside the bounding box but beyond the slanted side, where x + y is 40.
    EXPECT_FALSE(shape.Covers({30, 30}));
}

TEST(Art, FramesHaveTheBoundsOfTheirPaintAndIgnoreTheViewBox) {
    const auto clip = Art::FromSvg(Svg(R"svg(
        <defs><filter id="blur" x="-1" y="-1" width="3" height="3"><feGaussianBlur stdDeviation="2"/></filter></defs>
        <g><rect id="body" x="-10" y="-5" width="20" height="10" fill="red"/></g>
        <g data-label="moved" style="display:none" opacity="0.5"><use href="#body" x="100"/></g>
        <g><use href="#body" filter="url(#blur)"/></g>
        <g data-bounds="0 0 256 256"/>
        <g/>)svg"));
    ASSERT_EQ(clip->TotalFrames(), 5);
    EXPECT_EQ(clip->Bounds(), (Rect{-10, -5, 20, 10}));
    // The scale comes first and the shift second: the left edge lands at -10 * 1.5 + 20 = 5 and
    // the top at -5 * 2 + 20 = 10. Column 5 is therefore the first painted one and column 4 is
    // still empty.
    const BitmapData enlarged = Picture(*clip, Matrix().Scale(1.5, 2).Translate(20, 20));
    EXPECT_EQ(enlarged.GetPixel32(5, 10), red);
    EXPECT_EQ(enlarged.GetPixel32(4, 10), 0U);

    clip->GotoAndStop("moved");
    EXPECT_EQ(clip->CurrentFrameLabel(), "moved");
    // The frame shows although its group says display:none, and the x of 100 on the reused
    // rectangle moves its left edge from -10 to 90.
    EXPECT_EQ(clip->Bounds(), (Rect{90, -5, 20, 10}));
    // An opacity of 0.5 gives an alpha of about 128; one step either way is left for rounding.
    EXPECT_NEAR(Picture(*clip, Matrix().Translate(-100, 0)).GetPixel32(0, 0) >> 24, 128, 1);
    clip->NextFrame();
    // The blur spreads paint past the left edge at -10, and the bounds have to take that in.
    EXPECT_LT(clip->Bounds().x, -12);
    clip->NextFrame();
    // Nothing is painted in the fourth frame, so the width can come only from data-bounds.
    EXPECT_EQ(clip->Width(), 256);
    // A number past the end must leave the 256 wide fourth frame and show nothing, as the empty
    // fifth frame does.
    clip->GotoAndStop(99);
    EXPECT_TRUE(clip->Bounds().IsEmpty());
}

TEST(Art, NamedChildrenLastThroughFramesAndTweensPlayOnTheStage) {
    Stage::Reset(800, 512);
    const auto clip = Art::FromSvg(Svg(R"svg(
        <g><g data-name="dot" transform="translate(5 6) scale(2)"><rect width="4" height="4" fill="red"/></g></g>
        <g data-duration="3" data-stop="">
            <g data-name="dot" data-tween="1: x=0; 3: x=20"><rect width="4" height="4" fill="blue"/></g></g>
        <g data-every-frame="" fill="#123456"><text data-name="title" data-bounds="30 40 20 10">Hi</text></g>)svg"));
    const auto dot = clip->ChildClip("dot");
    // The group's own transform places the child: 4 units scaled by 2 make 8, set at (5, 6).
    EXPECT_EQ(dot->BoundsInParent(), (Rect{5, 6, 8, 8}));
    EXPECT_EQ(clip->ChildText("title")->BoundsInParent(), (Rect{30, 40, 20, 10}));
    // The colour is inherited from the fill of the group around the text.
    EXPECT_EQ(clip->ChildText("title")->format.color, 0x123456U);
    clip->ChildText("title")->SetText("Kept");

    Stage::Get().AddChild(clip);
    clip->Play();
    std::vector<double> places;
    // The first tick enters the second group, where the tween starts at 0, is halfway at 10 and
    // ends at 20. The fourth tick still gives 20, so the clip neither runs on nor returns to the 5
    // of the first frame.
    for (int tick = 0; tick < 4; ++tick) {
        Stage::Get().DispatchFrame();
        places.push_back(dot->x);
    }
    EXPECT_THAT(places, ElementsAre(0, 10, 20, 20));
    // Both groups name a child "dot", and the same object has to serve both, or pointers that
    // callers hold would go stale. Text set by code likewise outlasts the frame change.
    EXPECT_EQ(clip->ChildClip("dot"), dot);
    EXPECT_EQ(clip->ChildText("title")->Text(), "Kept");
    EXPECT_EQ(Picture(*clip).GetPixel32(21, 1), blue);
}

TEST(Art, PlacesOtherAssetsAndReportsBrokenOnes) {
    Package::Put("art/test/Inner.svg", Svg(R"(<g/><g><rect width="8" height="8" fill="red"/></g>)"));
    Package::Put("art/test/Outer.svg", Svg(R"(<g><g data-asset="Inner" data-frame="2"/></g>)"));
    Package::Put("art/test/Loop.svg", Svg(R"(<g><g data-asset="Loop"/></g>)"));
    Package::Put("art/test/Torn.svg", "<svg><g>");

    std::array<uint32_t, 4> seen{};
    {
        // Four threads create the same asset at once. The threads join at the end of this block,
        // so the array is read only after every pixel has been written.
        std::vector<std::jthread> threads;
        for (uint32_t& pixel : seen)
            threads.emplace_back([&pixel] { pixel = Picture(*Art::Create("Outer")).GetPixel32(7, 7); });
    }
    EXPECT_THAT(seen, testing::Each(red));

    // Names are case sensitive, an asset may not contain itself, and a file whose tags are never
    // closed gives no clip.
    for (const char* name : {"outer", "Loop", "Torn"}) EXPECT_FALSE(Art::Create(name));

    // A root may name its asset, whatever its file is called.
    Package::Put("art/test/any.svg", R"(<svg xmlns="http://www.w3.org/2000/svg"
        data-asset-name='Chip_part1'><g><rect width="8" height="8" fill="red"/></g></svg>)");
    EXPECT_EQ(Art::PathOf("Chip_part1"), "art/test/any.svg");
    // Once the root names the asset, the file name no longer finds it.
    EXPECT_FALSE(Art::Exists("any"));
    EXPECT_THAT(Art::Names("test"), ElementsAre("Chip_part1", "Inner", "Loop", "Outer", "Torn"));
    EXPECT_EQ(Picture(*Art::Create("Chip_part1")).GetPixel32(7, 7), red);
    // Any white space may come before the attribute, and a longer attribute that ends the same is not it.
    Package::Put("art/test/tabbed.svg", "<svg\tdata-asset-name=\"Chip_part2\"><g/></svg>");
    Package::Put("art/test/other.svg", "<svg my-data-asset-name=\"Chip_part3\"><g/></svg>");
    EXPECT_EQ(Art::PathOf("Chip_part2"), "art/test/tabbed.svg");
    EXPECT_FALSE(Art::Exists("Chip_part3"));
    EXPECT_TRUE(ErrorLogged("Loop.svg"));
    EXPECT_TRUE(ErrorLogged("Torn.svg"));
    // Takes the made-up art out again, because the next test creates every asset that Art::Names()
    // lists.
    Package::Reset();
}

TEST(Art, EveryShippedAssetCanBeRead) {
    // Without this check an empty package would pass, since the loop would have nothing to try.
    ASSERT_FALSE(Art::Names().empty());
    for (const std::string& name : Art::Names()) EXPECT_TRUE(Art::Create(name)) << name;
}

TEST(Stage, RedrawsOnlyWhatHasChangedAndHoldsNoPictureWhileBlank) {
    Stage::Reset(800, 512);
    Stage& stage = Stage::Get();
    const auto holder = std::make_shared<Clip>();
    stage.AddChild(holder);
    EXPECT_FALSE(stage.RedrawOverlay());
    EXPECT_EQ(stage.Overlay(), nullptr);

    const auto pixels = std::make_shared<BitmapData>(4, 4, false, red);
    holder->AddChild(std::make_shared<Bitmap>(pixels));
    // The changes build on one another, so their order matters. The fill reaches past the 4 by 4
    // bitmap and is cut. The matrix takes red from the blue channel, which turns blue to red. At x
    // = -2 the bitmap ends at 2, so pixel 2 is bare; a view scale of 2 stretches that end to 4 and
    // covers the pixel again.
    const std::pair<std::function<void()>, uint32_t> changes[] = {
        {[] {}, red},
        {[&] {
             pixels->FillRect({0, 0, 9, 9}, blue);
         },
         blue},
        {[&] { holder->colorMatrix = ColorMatrix{0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0}; }, red},
        {[&] { holder->x = -2; }, 0},
        {[&] { stage.SetView(100, 50, 2); }, red},
    };
    for (const auto& [change, expected] : changes) {
        change();
        ASSERT_TRUE(stage.RedrawOverlay());
        EXPECT_EQ(stage.Overlay()->GetPixel32(2, 2), expected);
        // A second call with nothing changed must report that it drew nothing.
        EXPECT_FALSE(stage.RedrawOverlay());
    }
    EXPECT_EQ(stage.Overlay()->Width(), 200);

    holder->visible = false;
    // Going blank counts as a change, although it leaves no picture behind.
    EXPECT_TRUE(stage.RedrawOverlay());
    EXPECT_EQ(stage.Overlay(), nullptr);
}

// A blank tree lets the art forget its pictures at the window's scale; the next picture must not differ.
TEST(Stage, ArtShowsTheSameAfterTheTreeWasBlank) {
    Stage::Reset(800, 512);
    Stage& stage = Stage::Get();
    stage.SetView(100, 50, 2);
    const auto art = Art::FromSvg(Svg(R"svg(<g><circle cx="20" cy="10" r="9" fill="red" opacity="0.7"/></g>)svg"));
    stage.AddChild(art);
    ASSERT_TRUE(stage.RedrawOverlay());
    // The pixels are copied because the overlay they come from is gone while the tree is blank.
    const auto pixels = [&stage] {
        const auto all = stage.Overlay()->Pixels();
        return std::vector<uint32_t>(all.begin(), all.end());
    };
    const std::vector<uint32_t> before = pixels();
    // At a scale of 2 the centre (20, 10) falls on column 40 of row 20 in a picture 200 wide. An
    // opacity of 0.7 gives an alpha of about 178.
    EXPECT_NEAR(before[static_cast<size_t>(20) * 200 + 40] >> 24, 178, 2);

    art->visible = false;
    ASSERT_TRUE(stage.RedrawOverlay());
    EXPECT_EQ(stage.Overlay(), nullptr);
    art->visible = true;
    ASSERT_TRUE(stage.RedrawOverlay());
    EXPECT_EQ(pixels(), before);
}

TEST(Stage, BevelLightsTheTopAndShadesTheBottom) {
    Stage::Reset(800, 512);
    AddBox(Stage::Get(), {10, 10, 40, 40})->bevelDistance = 8;
    const BitmapData picture = Picture(Stage::Get());
    // Whole ARGB values are compared. Alpha and red are already full, so lighter paint can only
    // raise green or blue and the number with them, while shade lowers red. Row 30 is further than
    // 8 from every edge and keeps its colour.
    EXPECT_GT(picture.GetPixel32(30, 10), red);
    EXPECT_EQ(picture.GetPixel32(30, 30), red);
    EXPECT_LT(picture.GetPixel32(30, 49), red);
}

TEST(Stage, PointerEventsBubbleUntilStoppedAndRollsIgnoreChildren) {
    Stage::Reset(800, 512);
    const auto panel = AddBox(Stage::Get(), {0, 0, 100, 100});
    const auto button = AddBox(*panel, {10, 10, 20, 20});
    std::vector<std::string> heard;
    const std::pair<Type, const char*> kinds[] = {
        {Type::RollOver, "enter"}, {Type::RollOut, "leave"}, {Type::MouseOver, "over"}, {Type::Click, "click"}};
    for (const auto& kind : kinds)
        panel->AddListener(kind.first, this, [&](DisplayEvent&) { heard.emplace_back(kind.second); });
    Stage::Get().mouseDown.Add(this, [&](const InputEvent&) { heard.emplace_back("root down"); });
    Stage::Get().mouseUp.Add(this, [&](const InputEvent&) { heard.emplace_back("root up"); });
    // The button stops presses and releases but not the click, so the panel still hears the click
    // while the root hears neither of the other two.
    for (const Type type : {Type::MouseDown, Type::MouseUp}) {
        button->AddListener(type, this, [](DisplayEvent& event) { event.StopPropagation(); });
    }

    ClickAt({15, 15});
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("enter", "over", "click"));

    // Press and release fall on different objects, so there is no click. The root heard this press
    // and so hears its release too, even over the button. Moving from panel to button brings a new
    // "over" but no "leave", since the button is inside the panel.
    SendPointer(Input::MouseDown, {50, 50});
    SendPointer(Input::MouseUp, {15, 15});
    SendPointer(Input::MouseMove, {200, 15});
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("over", "root down", "over", "root up", "leave"));

    // A disabled button lets the pointer through to the panel, which stops nothing, so the root
    // hears both halves before the click.
    button->mouseEnabled = false;
    ClickAt({15, 15});
    EXPECT_THAT(heard, ElementsAre("enter", "over", "root down", "root up", "click"));
}

TEST(Stage, ObjectsMayDropThemselvesFromTheirOwnListeners) {
    Stage::Reset(800, 512);
    std::string order;
    // Just the stage owns the boxes here, so removing one from its own listener gives up the
    // stage's hold on it while that listener is still running.
    Clip* first = AddBox(Stage::Get(), {0, 0, 10, 10}).get();
    Clip* second = AddBox(Stage::Get(), {20, 0, 10, 10}).get();
    second->AddFrameListener(this, [&] { order += 'b'; });
    first->AddFrameListener(this, [&] {
        first->RemoveFromParent();
        order += first->IsOnStage() ? '?' : 'a';
    });
    second->AddListener(Type::MouseDown, this, [&](DisplayEvent&) { second->RemoveFromParent(); });

    Stage::Get().DispatchFrame();
    Stage::Get().DispatchFrame();
    ClickAt({25, 5});
    Stage::Get().DispatchFrame();
    // Listeners run in the order they were added, not in child order, so the first tick gives
    // "ba". The second gives "b", as the first box has gone, and the third gives nothing after the
    // click.
    EXPECT_EQ(order, "bab");
    EXPECT_EQ(Stage::Get().NumChildren(), 0);
}

TEST(TextField, EditsByCharacterWhileItHasTheFocus) {
    Stage::Reset(800, 512);
    const auto field = std::make_shared<TextField>();
    field->editable = true;
    field->SetText("Zoë");
    Stage::Get().AddChild(field);
    int focusLosses = 0;
    field->AddListener(Type::FocusOut, this, [&](DisplayEvent&) { ++focusLosses; });
    const auto type = [](const char* text) { Stage::Get().HandleInput({.type = Input::Text, .text = text}); };
    const auto press = [](int key, bool shift = false, bool control = false) {
        Stage::Get().HandleInput({.type = Input::KeyDown, .keyCode = key, .shiftKey = shift, .ctrlKey = control});
    };

    type("ignored");
    // The click lands to the right of the text and puts the caret at its end. Backspace must take
    // both bytes of the last letter, and the line break typed after it is dropped.
    ClickAt({90, 8});
    press(KeyCodes::KEY_BACKSPACE);
    type("é!\n");
    EXPECT_EQ(field->Text(), "Zoé!");

    // Two steps left with shift select "é!", which is cut and pasted at the start to give "é!Zo";
    // Delete then removes the Z.
    press(KeyCodes::KEY_LEFT, true);
    press(KeyCodes::KEY_LEFT, true);
    press(KeyCodes::KEY_X, false, true);
    press(KeyCodes::KEY_HOME);
    press(KeyCodes::KEY_V, false, true);
    press(KeyCodes::KEY_DELETE);
    EXPECT_EQ(field->Text(), "é!o");

    ClickAt({500, 8});
    type("ignored");
    EXPECT_EQ(field->Text(), "é!o");
    EXPECT_EQ(focusLosses, 1);
}

TEST(TextField, SizesItselfAgainstTheSideThatItKeeps) {
    TextField field;
    field.autoSize = TextField::AutoSize::Right;
    field.SetText("A line that is longer than the box of 100");
    // The right side stays at the default 100, so the extra width goes to the left and x turns
    // negative.
    EXPECT_EQ(field.Bounds().Right(), 100);
    EXPECT_LT(field.Bounds().x, 0);
    EXPECT_EQ(field.Height(), field.TextHeight() + 4);
}

TEST(TextField, BreaksAWordTooLongForItsLineWhereItRunsOver) {
    TextField field;
    field.wordWrap = true;
    const std::string text = "delete /tmp/storage/Unsaved_Levels_Data_c1de8fe191b12cc3.xml to throw them away";
    field.SetText(text);
    // The text keeps a gutter on both sides of the box. The file name has no space to wrap at, so
    // it has to be split, yet Text() must come back without added breaks.
    EXPECT_LE(field.TextWidth(), field.boxWidth - 2 * TextField::gutter);
    EXPECT_GE(field.NumLines(), 4);
    EXPECT_EQ(field.Text(), text);
}

TEST(FileDialog, SavesIntoTheExportFolderAndReportsAFailure) {
    const TempDir folder;
    App::SetExportFolder(folder.Path());
    // The folder part of the suggested name is dropped, so the file cannot land outside the export
    // folder.
    const FileDialog::Outcome saved = FileDialog::Save("../Levels.xml", "<data/>");
    EXPECT_EQ(saved.result, FileDialog::Result::Saved);
    EXPECT_EQ(saved.path, std::filesystem::canonical(folder.Path() / "Levels.xml"));
    EXPECT_EQ(ReadFile(folder.Path() / "Levels.xml"), "<data/>");

    App::SetExportFolder(folder.Path() / "Levels.xml");
    const FileDialog::Outcome failed = FileDialog::Save("Other.xml", "");
    EXPECT_EQ(failed.result, FileDialog::Result::Failed);
    // Only the folder is made canonical, because the rest of the path does not exist and canonical
    // would throw on it.
    EXPECT_EQ(failed.path, std::filesystem::canonical(folder.Path()) / "Levels.xml/Other.xml");
    EXPECT_EQ(failed.error, std::errc::not_a_directory);
    EXPECT_TRUE(ErrorLogged("Other.xml"));
}

}  // namespace
}  // namespace quendral
