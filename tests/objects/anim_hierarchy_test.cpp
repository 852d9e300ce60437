/*
 * Checks how a figure of nested parts is posed from an SVG clip, edited, drawn and broken up into
 * separate game objects. Each test starts from the two-frame figure that SetUp builds and reads
 * most results straight from its stored frames and parts. Edits change the numbers kept in the
 * parts, while rendering leaves its latest results in the transformed coordinates, so the order of
 * calls within a test matters.
 */
#include "objects/core/anim_hierarchy.h"

#include "objects/top_down_fixture.h"
#include "platform/display/art.h"
#include "platform/display/bitmap_data.h"
#include "render/display_obj.h"
#include "render/graphic_objects.h"

namespace quendral {
namespace {

// Two frames of a body with an arm. The leg is missing from the clip, and the list of graphics ends before it.
class Limbs : public TopDownTest {
protected:
    void SetUp() override {
        TopDownTest::SetUp();
        const auto clip = Art::FromSvg(R"svg(<svg xmlns="http://www.w3.org/2000/svg">
            <g><g data-name="body" transform="translate(10 0) rotate(90) scale(2)">
                <g data-name="arm" transform="translate(5 0)"><circle r="1"/></g></g></g>
            <g><g data-name="body" transform="translate(30 0)">
                <g data-name="arm" transform="translate(5 0)"><circle r="1"/></g></g></g></svg>)svg");
        // The two arrays run in parallel, so the foot, third here, gets no graphic. The "XXX"
        // gives way to the "2" passed to Init, which makes the arm's graphic "passenger2".
        const std::string parts[] = {"body", "body.arm", "body.leg.foot"};
        const std::string graphics[] = {"crate", "passengerXXX"};
        figure.Init(GraphicObjects::GetDisplayObjByName("crate"), *clip, "2", parts, graphics);
    }

    const AnimHierarchyFramePart& Arm(int frame) const { return figure.frames.at(frame).parts.at(1); }

    AnimHierarchy figure;
};

TEST_F(Limbs, ArePosedThroughTheirAncestors) {
    // The arm's offset of 5 is doubled by the body's scale and turned a quarter onto y, giving (0,
    // 10). The body's own 10 across makes it (10, 10).
    EXPECT_NEAR(Arm(0).x, 10, 1e-6);
    EXPECT_NEAR(Arm(0).y, 10, 1e-6);
    EXPECT_NEAR(Arm(0).r_degrees, 90, 1e-6);
    EXPECT_NEAR(Arm(0).scale, 2, 1e-6);
    EXPECT_EQ(Arm(0).dobj, GraphicObjects::GetDisplayObjByName("passenger2"));
    EXPECT_NEAR(Arm(1).x, 35, 1e-6);

    // With its leg missing, the foot keeps the pose of the body, 30 across. The gap is logged once
    // for each frame.
    EXPECT_NEAR(figure.frames[1].parts[2].x, 30, 1e-6);
    EXPECT_EQ(std::ranges::count(Log::RecentErrors(), "Hierachy: missing part leg   2"), 2);
}

TEST_F(Limbs, EditsReachEveryFrameOrOneAndLeaveAClone) {
    const AnimHierarchy clone = figure.Clone();
    figure.SetPartsListFrame("body,body.arm", 3);
    figure.SetPartRot("body.arm", 45);
    EXPECT_EQ(figure.frames[0].parts[0].frame, 3);
    EXPECT_EQ(Arm(1).frame, 3);
    EXPECT_EQ(clone.frames[1].parts[1].frame, 0);

    EXPECT_EQ(figure.Frame_SetPartRot("body.arm", 0, 10), 45);
    // Each setter answers with the value it replaces, hence 10, and this one puts back the clip's
    // 90.
    EXPECT_EQ(figure.Frame_SetPartOriginalRot("body.arm", 0), 10);
    EXPECT_NEAR(Arm(0).r_degrees, 90, 1e-6);
    EXPECT_EQ(Arm(1).r_degrees, 45);
    EXPECT_EQ(figure.Frame_SetPartRot("tail", 0, 10), 0);
}

TEST_F(Limbs, ThoseWithAGraphicAreDrawnAndBreakOff) {
    // Frame 1.7 is cut to 1. The arm's 35, doubled and turned a quarter, gives 70 on y, without
    // the 100 of the position. The foot, had it a graphic, would stand at 60 instead of 0.
    for (const bool mirrored : {false, true}) figure.RenderAt(nullptr, 100, 100, 1.7, 2, halfPi, mirrored);
    EXPECT_NEAR(Arm(1).transformedY, 70, 1e-6);
    EXPECT_EQ(figure.frames[1].parts[2].transformedY, 0);

    figure.RenderFrameToVertexBuffer(1);
    EXPECT_NEAR(Arm(1).transformedX, 35, 1e-6);

    BitmapData target(64, 64);
    Arm(1).dobj->origMC = Art::Create("passenger2");
    figure.RenderAt(&target, 0, 32, 1, 1, 0, false, true);
    EXPECT_NE(target.GetPixel32(35, 32), 0U);

    // With the body hidden and the foot without a graphic, the arm alone breaks off, at 100 + 70.
    figure.SetPartVisible("body", false);
    const std::vector<GameObj*> limbs = figure.CreateSeparates(100, 100, 1, 2, halfPi);
    ASSERT_EQ(limbs.size(), 1U);
    EXPECT_NEAR(limbs[0]->ypos, 170, 1e-6);
    EXPECT_EQ(limbs[0]->dobj, Arm(1).dobj);
}

TEST_F(Limbs, AFrameOutOfRangeDoesNothing) {
    for (const int frame : {-1, 2}) {
        figure.RenderAt(nullptr, 0, 0, frame, 1, 0);
        figure.RenderFrameToVertexBuffer(frame);
        figure.RenderVertexBufferAt(nullptr, 0, 0, frame);
        EXPECT_TRUE(figure.CreateSeparates(0, 0, frame, 1, 0).empty());
        EXPECT_EQ(figure.Frame_SetPartRot("body", frame, 10), 0);
    }
    EXPECT_EQ(Arm(1).transformedX, 0);
}

}  // namespace
}  // namespace quendral
