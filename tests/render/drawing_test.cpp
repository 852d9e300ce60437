/*
 * Draws baked art through the s3d layer and checks the picture read back and the number of draw
 * calls it took. A test opens a frame, which sets blend mode and program, issues its draws and
 * closes the frame, which captures the picture that Shows and Painted look at. Batching is tested
 * through the draw call count, and pixels are checked beside it because a wrong merge shows up as
 * a wrong order or page. The renderer's state is global and outlives a frame, so the fixture sets
 * it afresh before each test. The last two tests use the plain Baking fixture because they start
 * the renderer themselves.
 */
#include <SDL2/SDL_video.h>

#include "flow/game_settings.h"
#include "platform/app/app.h"
#include "platform/core/log.h"
#include "platform/gpu/compositor.h"
#include "render/gpu/s3d_post_process.h"
#include "render/pages/preparing.h"
#include "render/pages/texture_pages.h"
#include "render_fixture.h"
#include "support/fixtures.h"

namespace quendral {
namespace {

// A sprite on a shared page, 20 x 10 round its centre and red, white or half clear; and two tiles on pages of their
// own.
class Sprites : public Drawing {
protected:
    void SetUp() override {
        // The base class empties the registries and starts the renderer, so it must run before
        // anything is baked. Both objects are baked before Create, which packs them together.
        Drawing::SetUp();
        const Rect box{-10, -5, 20, 10};
        sprite = Bake("sprite", Box(box, red) + Box(box, white) + Box(box, white, "opacity='0.5'"));
        tiles = Bake("tiles", Box({0, 0, 16, 16}, green) + Box({0, 0, 16, 16}, blue), PreparingData::mod_separate);
        TexturePages::Create();
    }

    void TearDown() override {
        // The log is emptied in SetUp, so this covers each GL call of the test. It has to come
        // before the base class stops the app.
        EXPECT_FALSE(ErrorLogged("OpenGL error"));
        Drawing::TearDown();
    }

    void Fill(int tile, const Rect& area) const {
        // A tile of 16 x 16 fills its page exactly, so the whole texture stretched over the area
        // gives one flat colour.
        s3d::RenderRectangle({}, tiles->GetTexture(tile), area.x, area.y, area.width, area.height, 0);
    }

    // Squares of 10 units, all at the origin but for the last at (100, 100).
    static std::vector<Point> Squares(int count) {
        // Each square is two triangles with corners of their own, so a count of n gives 6n points.
        std::vector<Point> points;
        for (int i = 1; i <= count; ++i) {
            // The last square stands apart, so seeing it proves that a list was drawn to its end.
            const Point at = i == count ? Point{100, 100} : Point{};
            for (const Point corner : {Point{0, 0}, {10, 0}, {0, 10}, {10, 0}, {10, 10}, {0, 10}})
                points.push_back(at + corner);
        }
        return points;
    }

    DisplayObj* sprite = nullptr;
    DisplayObj* tiles = nullptr;
};

// White under the tint shows what each program uses. "alphamul" takes the alpha alone: half white
// over blue is 0x8080ff. "colormul" takes the factors too: red is 0.5 * 0.5 = 0.25, or 0x40, and
// blue is 0 + 0.5, or 0x80. The offsets of 255 have no effect in any row. Solid blending ignores
// alpha, and factors out of range are clamped: 5 to 1, and -1 and not-a-number to 0. An unknown
// program name draws as "normal" does.
TEST_F(Sprites, ProgramAndBlendModeDecideWhatAColourDoes) {
    constexpr int alpha = s3d::BLENDMODE_ALPHA;
    const ColorTransform tint{0.5, 1, 0, 0.5, 255, 255, 255};
    const struct {
        const char* shader;
        int blend, frame;
        ColorTransform colour;
        uint32_t overBlue;
    } cases[] = {
        {"normal", alpha, 1, tint, white},
        {"alphamul", alpha, 1, tint, 0x8080ff},
        {"colormul", alpha, 1, tint, 0x408080},
        {"colormul", s3d::BLENDMODE_SOLID, 1, tint, 0x80ff00},
        {"normal", alpha, 2, {}, 0x8080ff},
        {"normal", s3d::BLENDMODE_SOLID, 2, {}, white},
        {"colormul", alpha, 1, {5, -1, notANumber, 1}, red},
        {"null", alpha, 1, tint, white},
    };
    for (const auto& test : cases) {
        Open();
        // A blue ground makes visible how much of what lies below shows through.
        Fill(1, {0, 0, 800, 512});
        s3d::SetCurrentShader(test.shader);
        s3d::SetCurrentBlendMode(test.blend);
        sprite->RenderAtRotScaled(test.frame, nullptr, 100, 50, 1, 0, &test.colour);
        Close();
        EXPECT_TRUE(Shows(100, 50, test.overBlue)) << test.shader << " " << &test - cases;
    }
}

TEST_F(Sprites, EveryDrawPlacesTheArtAlikeOnTheGpuAndInABitmap) {
    GameSettings::usedebug = true;
    DisplayObj* flag = Bake("flag", Box({0, 0, 40, 10}, white), PreparingData::mod_ui);
    // The flag is baked after SetUp has packed its pages, so it needs a page made for it here.
    TexturePages::CreateSeparate({"gfx", "flag"}, 0);
    // mod_ui bakes the flag at 1.5 times its size. Scaling by this value, 2 / 3, brings it from 60
    // x 15 back to 40 x 10.
    const double unit = flag->frames[0]->modifierOneOverScale;
    const auto turned = Matrix3D().AppendRotation(180).AppendTranslation(100, 50);
    using Target = BitmapData*;
    // A quarter turn maps x to y, so 40 x 10 at (100, 50) covers x from 90 to 100 and y from 50 to
    // 90. The flip acts after the turn and mirrors that to x from 100 to 110. The offset counts in
    // baked pixels: -30 * 2 / 3 = -20, which moves the turned flag up to y = 30. Of the two matrix
    // calls, the first takes the baking scale out and the second leaves it in. The last four rows
    // must draw nothing: bad frame indices, a position that is not a number, and a frame without
    // art.
    const struct {
        std::function<void(Target)> draw;
        Rect expected;
    } cases[] = {
        {[&](Target t) { flag->RenderAt(0, t, 100, 50); }, {100, 50, 60, 15}},
        {[&](Target t) { flag->RenderAtXFlip(0, t, 100, 50); }, {40, 50, 60, 15}},
        {[&](Target t) { flag->RenderAtRotScaled(0, t, 100, 50, unit, halfPi); }, {90, 50, 10, 40}},
        {[&](Target t) { flag->RenderAtRotScaled_Xflip(0, t, 100, 50, unit, halfPi); }, {100, 50, 10, 40}},
        {[&](Target t) { flag->RenderAtRotScaled_Offset(0, t, 100, 50, -30, 0, unit, halfPi); }, {90, 30, 10, 40}},
        {[&](Target t) { flag->RenderAtMatrix3d(0, t, turned, nullptr); }, {60, 40, 40, 10}},
        {[&](Target t) { flag->RenderAtMatrix3D_Vector(0, t, turned, nullptr); }, {40, 35, 60, 15}},
        {[&](Target t) { flag->RenderAt(1, t, 100, 50); }, {}},
        {[&](Target t) { flag->RenderAtRot(-1, t, 100, 50); }, {}},
        {[&](Target t) { flag->RenderAt(0, t, notANumber, 50); }, {}},
        {[&](Target t) { DisplayObjFrame().RenderAt(t, 100, 50); }, {}},
    };
    for (const auto& test : cases) {
        Open();
        test.draw(nullptr);
        Close();
        EXPECT_EQ(Painted(), test.expected) << &test - cases;
        // A draw that shows nothing must not cost a draw call either.
        EXPECT_EQ(Compositor::DrawCallsLastFrame(), test.expected.IsEmpty() ? 0 : 1);

        // Painted reads the member picture, so the bitmap takes the place of the captured frame.
        // Its 200 x 120 pixels hold every expected rectangle.
        picture = std::make_shared<BitmapData>(200, 120, false);
        test.draw(picture.get());
        EXPECT_EQ(Painted(), test.expected) << "bitmap " << &test - cases;
    }
}

TEST_F(Sprites, EnlargedSpritesHaveNoDarkRim) {
    Open();
    // At 100 times its size the white sprite covers the whole window, so the later sprites have
    // white behind their edges. Colour blended with black from the clear border would darken those
    // edges below the limit.
    sprite->RenderAtRotScaled(1, nullptr, 400, 256, 100);
    sprite->RenderAtRotScaled(1, nullptr, 400, 256, 7.3, 0.4);
    sprite->RenderAtRotScaled(2, nullptr, 400, 100, 7.3, 0.4);
    Close();
    EXPECT_GE(std::ranges::min(picture->Pixels()), 0xfffe0000);
}

// A batch that is full breaks, but the frame joins the parts again while 16-bit indices can serve them.
TEST_F(Sprites, BatchesBreakOnlyAtAChangeOrWhenFull) {
    // Each count is the number of sprites drawn, the first and last included. A sprite has 4
    // corners, so 16384 of them use 65536 vertices, as many as 16-bit indices can address, and one
    // more needs a second draw call.
    for (const auto& [count, drawCalls] : {std::pair{2000, 1}, {2731, 1}, {16384, 1}, {16385, 2}}) {
        Open();
        sprite->RenderAt(0, nullptr, 20, 20);
        // The three frames share a page, so changing between them does not break the batch.
        for (int i = 2; i < count; ++i) sprite->RenderAtRot(i % 3, nullptr, 100, 100, i);
        sprite->RenderAt(0, nullptr, 200, 200);
        Close();
        EXPECT_EQ(Compositor::DrawCallsLastFrame(), drawCalls) << count;
        // The first and last sprites stand clear of the pile at (100, 100), so both ends of the
        // batch can be seen.
        EXPECT_TRUE(Shows(20, 20, red));
        EXPECT_TRUE(Shows(200, 200, red));
    }

    Open();
    Fill(0, {0, 0, 10, 10});
    Fill(1, {10, 0, 10, 10});
    s3d::RenderLine(nullptr, 0, 100, 10, 100, 0, 0, 1, 1);
    Fill(0, {20, 0, 10, 10});
    // Changing the blend mode and back with no draw between leaves the state as it was, so the
    // next square still joins the one before.
    s3d::SetCurrentBlendMode(s3d::BLENDMODE_SOLID);
    s3d::SetCurrentBlendMode(s3d::BLENDMODE_ALPHA);
    Fill(0, {30, 0, 10, 10});
    Close();
    // The line keeps the page bound and joins the draw before it; the third square touches that one.
    EXPECT_EQ(Compositor::DrawCallsLastFrame(), 3);
    EXPECT_TRUE(Shows(15, 5, blue)) << "a draw without texture must not change the page of those before it";
}

// The last square may join the first one's draw call only if it overlaps nothing drawn between
// them, since joining moves it below those draws. It covers x from 40 to 50 and y from 0 to 10.
TEST_F(Sprites, ADrawJoinsAnEarlierOneOfItsStateOnlyPastDrawsThatItMisses) {
    // This list draws its square at (100, 100), away from the others. It still keeps them apart,
    // which makes 3 draw calls: draws are not moved past an uploaded list.
    const int handle = s3d::MakeIndieTriangleList(Squares(1), Squares(1));
    const struct {
        std::function<void()> between;
        int drawCalls;
        Point overlap;  // where the last square must lie on top
    } cases[] = {
        {[&] {
             // Ends at x = 30 and misses the last square, so the two green squares share a call.
             Fill(1, {20, 0, 10, 10});
         },
         2,
         {45, 5}},
        {[&] {
             // Covers x from 45 on, so the last square has to be drawn after it.
             Fill(1, {45, 0, 10, 10});
         },
         3,
         {47, 5}},
        {[&] {
             // Overlaps in just the two rows y = 8 and 9, which is enough to forbid the joining.
             Fill(1, {40, 8, 30, 30});
         },
         3,
         {45, 9}},
        {[&] { s3d::RenderPreUploadedTriangleList1(0, 0, {}, tiles->GetTexture(1), handle); }, 3, {45, 5}},
        {[&] {
             // The program differs as well as the page, yet with no overlap the green squares
             // still join.
             s3d::SetCurrentShader("alphamul");
             Fill(1, {20, 0, 10, 10});
             s3d::SetCurrentShader("normal");
         },
         2,
         {45, 5}},
    };
    for (const auto& test : cases) {
        Open();
        Fill(0, {0, 0, 10, 10});
        test.between();
        Fill(0, {40, 0, 10, 10});
        Close();
        EXPECT_EQ(Compositor::DrawCallsLastFrame(), test.drawCalls) << &test - cases;
        EXPECT_TRUE(Shows(5, 5, green)) << &test - cases;
        EXPECT_TRUE(Shows(ToInt(test.overlap.x), ToInt(test.overlap.y), green)) << &test - cases;
    }
}

// The line runs down x = 100 from 50 to 90. Its band is 4 wide, 2 on either side, and does not
// reach past the ends.
TEST_F(Sprites, LinesAreBandsOfTheirOwnWidth) {
    Open();
    s3d::RenderLineA(tiles->GetTexture(0), 100, 50, 100, 90, 0, 0, 1, 1);
    Close();
    EXPECT_EQ(Painted(), (Rect{98, 50, 4, 40}));
}

TEST_F(Sprites, ListsBeyondSixteenBitsDrawWholeOnBothPaths) {
    // 12000 squares give 72000 points, more than the 65536 that a 16-bit index can tell apart.
    const std::vector<Point> points = Squares(12000);
    const int handle = s3d::MakeIndieTriangleList(points, points);
    const s3dTriList& list = *s3d::GetTriangleList(handle);
    const auto moved = Matrix3D().AppendScale(2, 2).AppendTranslation(50, 0);

    Open();
    // The matrix takes the far square from 100 to 2 * 100 + 50 = 250 across and to 200 down. The
    // two sevens do not move the list: with them the pixel (51, 1) would be empty.
    s3d::RenderPreUploadedTriangleList1(7, 7, moved, tiles->GetTexture(0), handle);
    // The same data sent as a plain list, without a matrix, has to appear at its own coordinates.
    s3d::RenderTriangleList({}, tiles->GetTexture(1), list.indices, list.vertices, list.vertices_extra);
    Close();
    EXPECT_TRUE(Shows(51, 1, green));
    EXPECT_TRUE(Shows(269, 219, green));
    EXPECT_TRUE(Shows(1, 1, blue));
    EXPECT_TRUE(Shows(109, 109, blue));
}

TEST_F(Sprites, CombinedListsDrawRangesUntilReleased) {
    s3d::StartCreateDobjVertexBuffer();
    sprite->AppendToVertexBufferRotScaled(0, nullptr, 20, 20);
    // The index taken between the two sprites is where the second one starts, and a range of 2
    // triangles from there is that sprite alone.
    const int second = s3d::CreateDobjVertexBuffer_GetCurrentIndex();
    sprite->AppendToVertexBufferRotScaled(1, nullptr, 100, 20);
    const int handle = s3d::FinishCreateDobjVertexBuffer();
    const auto drawSecond = [&] {
        Open();
        s3d::RenderPreUploadedTriangleList1_WithRange(0, 100, {}, sprite->GetTexture(0), handle, second, 2);
        Close();
        return Painted();
    };
    // The sprite 20 x 10 round (100, 20) starts at (90, 15), and the draw moves it down by 100.
    EXPECT_EQ(drawSecond(), (Rect{90, 115, 20, 10}));

    s3d::ReleaseTriangleLists();
    // Handles go on counting after a release, so an old handle finds nothing rather than somebody
    // else's list.
    EXPECT_EQ(s3d::MakeIndieTriangleList(Squares(3), Squares(3)), handle + 1);
    EXPECT_EQ(drawSecond(), Rect{});
}

TEST_F(Sprites, UvWrapRepeatsOneFrameOfASharedPage) {
    const DisplayObjFrame* frame = sprite->GetFrame(0);
    std::vector<Point> uvs = Squares(1);
    // Maps the square's 10 units to 70 pixels of the page. With its border the frame is 24 x 14,
    // so it repeats almost three times across and five times down. The pixel at 203 samples 3.5 *
    // 7 = 24.5, which wraps to 0.5 and so falls in the clear border.
    for (Point& uv : uvs) uv = (uv - Point{100, 100}) * (7.0 / 2048);
    const int handle = s3d::MakeIndieTriangleList(Squares(1), uvs);
    Open(s3d::BLENDMODE_ALPHA, "uvwrap");
    s3d::RenderPreUploadedTriangleList(100, 0, {}, sprite->GetTexture(0), handle, frame);
    Close();
    EXPECT_TRUE(Shows(201, 101, red));
    EXPECT_TRUE(Shows(208, 109, red));
    EXPECT_TRUE(Shows(203, 101, black)) << "the frame's clear border comes round again";
}

// At (20, 20) white is halved by black to 0x808080, and half blue over that gives 0x4040c0. The
// ground at (100, 20) is black and becomes 0x000080, and the half red sprite makes it 0x800040.
// That value needs "alphamul" and alpha blending still in force after the effects.
TEST_F(Sprites, EffectsCoverWhatWasDrawnAndLeaveTheStateAlone) {
    const ColorTransform half{.alphaMultiplier = 0.5};
    Open(s3d::BLENDMODE_ALPHA, "alphamul");
    sprite->RenderAt(1, nullptr, 20, 20);
    s3dPostProcess::ApplyEffect_ColorMult({0, 0, 0, 0.5});
    s3dPostProcess::ApplyEffect_Texture_ColorMult(tiles->GetTexture(1), {1, 1, 1, 0.5});
    sprite->RenderAtRotScaled(0, nullptr, 100, 20, 1, 0, &half);
    Close();
    EXPECT_TRUE(Shows(20, 20, 0x4040c0));
    EXPECT_TRUE(Shows(100, 20, 0x800040));
}

TEST_F(Sprites, ThePostProcessPassCopiesTheSceneWithoutAMap) {
    s3d::usePostProcess = true;
    // The renderer was started with the pass switched off, so it is told to set itself up again
    // with the flag on.
    Gpu::ContextReplaced();
    Open();
    sprite->RenderAtRotScaled(0, nullptr, 200, 100, 10);
    Close();
    // One call for the sprite and one for the pass that copies the scene.
    EXPECT_EQ(Compositor::DrawCallsLastFrame(), 2);
    EXPECT_TRUE(Shows(200, 100, red));
    // This is y = 100 mirrored in a height of 512, where the sprite would appear if the copy were
    // upside down.
    EXPECT_TRUE(Shows(200, 412, black));
}

TEST_F(Sprites, APauseKeepsThePictureAndDropsDraws) {
    Open();
    Fill(0, {0, 0, 10, 10});
    Close();
    s3d::pauseRender = true;
    Open();
    // Anything that got through would widen the painted area from 10 to 20.
    for (int i = 0; i < 4000; ++i) Fill(1, {0, 0, 20, 20});
    Close();
    EXPECT_EQ(Painted(), (Rect{0, 0, 10, 10}));

    s3d::pauseRender = false;
    // Closing after the pause finds no draws left over from it.
    Close();
    EXPECT_EQ(Compositor::DrawCallsLastFrame(), 0);
}

TEST_F(Sprites, PagesAndListsComeBackAfterALostContext) {
    const int handle = s3d::MakeIndieTriangleList(Squares(1), Squares(1));
    // A page goes to the GPU when it is first drawn, not when it is made.
    EXPECT_FALSE(sprite->GetTexture(0)->BeenUploaded());
    for (int context = 0; context < 2; ++context) {
        Open();
        sprite->RenderAt(0, nullptr, 20, 20);
        s3d::RenderPreUploadedTriangleList1(0, 0, {}, tiles->GetTexture(0), handle);
        Close();
        EXPECT_TRUE(Shows(20, 20, red));
        EXPECT_TRUE(Shows(105, 105, green));
        // The count is the same in both rounds, so programs are replaced after a loss and not
        // added again.
        EXPECT_EQ(s3d::shaders.size(), 15u);
        if (context == 0) {
            // SDL makes the new context current, so everything uploaded before belongs to a
            // context no longer in use. ContextReplaced has to be told before the next draw.
            ASSERT_NE(SDL_GL_CreateContext(SDL_GL_GetCurrentWindow()), nullptr);
            Gpu::ContextReplaced();
        }
    }
}

TEST_F(Sprites, CompressedPagesTakeTheirOwnPrograms) {
    std::string bytes(tiles->GetTexture(0)->byteArray.Bytes());
    for (const auto& [format, name] :
         {std::pair{1, "alphamul"}, {130, "alphamul_compressed_opaque"}, {5, "alphamul_compressed_transparent"}}) {
        // Byte 12 of a page file holds its format. With the same pixels and another format, asking
        // for "alphamul" must select the variant that belongs to that format.
        bytes[12] = static_cast<char>(format);
        s3dTex tx(*PageFile::View(bytes), 9);
        Open(s3d::BLENDMODE_ALPHA, "alphamul");
        s3d::RenderRectangle({}, &tx, 0, 0, 10, 10, 0);
        Close();
        EXPECT_EQ(s3d::currentState.shader->name, name);
        EXPECT_TRUE(Shows(5, 5, green));
    }
}

TEST_F(Sprites, TheOverlayLiesOverTheLayerAndOnlyChangesArePresented) {
    BitmapData overlay(800, 512);
    overlay.FillRect({0, 0, 10, 10}, 0x80ff0000);
    Open();
    Fill(1, {0, 0, 800, 512});
    Close();
    // Half red over blue gives 0x80007f at the top left. The pixel at y = 507 stays blue, which
    // rules out an overlay drawn upside down.
    picture = Compositor::Capture(&overlay);
    EXPECT_TRUE(Shows(5, 5, 0x80007f));
    EXPECT_TRUE(Shows(5, 507, blue));

    // The first call reports a change and presents. The second has nothing new and does not.
    // Taking the overlay away counts as a change by itself.
    EXPECT_TRUE(Compositor::Present(800, 512, &overlay, true, false));
    EXPECT_FALSE(Compositor::Present(800, 512, &overlay, false, false));
    EXPECT_TRUE(Compositor::Present(800, 512, nullptr, false, false));
    // The picture keeps its 800 x 512 and is centred, which leaves (1000 - 800) / 2 = 100 on each
    // side.
    EXPECT_EQ(Compositor::PictureArea(1000, 512), (Rect{100, 0, 800, 512}));

    // A wider window must not change the captured picture, which keeps its own size.
    Compositor::SetViewSize(1300, 512);
    picture = Compositor::Capture(nullptr);
    EXPECT_EQ(Painted(), (Rect{0, 0, 800, 512}));
    s3d::SetVisible(false);
    picture = Compositor::Capture(nullptr);
    EXPECT_EQ(Painted(), Rect{});
}

TEST_F(Baking, TheRendererCallsBackOnceWhenItHasAContext) {
    int calls = 0;
    // With no app started the callback comes before InitOnce returns.
    s3d::InitOnce([&] { ++calls; });
    EXPECT_EQ(calls, 1) << "without a screen there is nothing to wait for";
    EXPECT_FALSE(s3d::CanDraw());

    // Now there is an app to wait for, so the callback comes from a later tick, about 200 ms on by
    // the app's clock.
    App::Start({.width = 800, .height = 512, .simulated = true, .drawing = false});
    s3d::InitOnce([&] { ++calls; });
    while (calls == 1) App::Tick();
    EXPECT_NEAR(App::Milliseconds(), 200, 35);
    Gpu::ContextReplaced();
    // A replaced context sets the renderer up again without a second callback.
    EXPECT_EQ(calls, 2);
}

TEST_F(Baking, AMachineWithoutAContextEndsTheProgram) {
    App::Start({.width = 800, .height = 512, .simulated = true, .drawing = false});
    Compositor::Init(800, 512, true);
    s3d::InitOnce([] { FAIL(); });
    // The compositor goes away while the renderer is still waiting, so no context can arrive. The
    // ticks must end in a fatal error with the callback not run, and the profile left selected is
    // the baseline one.
    Compositor::Shutdown();
    const auto wait = [] {
        for (int i = 0; i < 20; ++i) App::Tick();
    };
    EXPECT_THROW(wait(), FatalError);
    EXPECT_EQ(s3d::selectedProfile, GpuProfile::baseline);
}

}  // namespace
}  // namespace quendral
