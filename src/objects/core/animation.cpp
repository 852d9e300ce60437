// Stepping an object's frames.

#include <algorithm>

#include "frame/utils.h"
#include "objects/core/game_obj_base.h"
#include "render/graphic_objects.h"

namespace quendral {
namespace {

int LabelledFrame(const DisplayObj* graphic, std::string_view label) {
    return graphic == nullptr ? 0 : graphic->GetFrameIndexLabel(label);
}

// Keeps the frame in the range from 0 up to but not including the count: with 10 frames, 9.5 plus
// 1 becomes 0.5, and 0.5 minus 1 becomes 9.5. It wraps once per call, so the step must be smaller
// than the count.
void Cycle(double& frame, double step, int frameCount) {
    frame += step;
    if (frame >= frameCount) frame -= frameCount;
    if (frame < 0) frame += frameCount;
}

// Gives true as soon as the last frame is reached, and again on each later call while the step is
// not negative. It has no lower limit, so it suits forward play only.
bool PlayForward(double& frame, double step, int lastFrame) {
    frame += step;
    if (!(frame >= lastFrame)) return false;
    frame = lastFrame;
    return true;
}

// Reports the end only when a step goes past it. With a last frame of 9 and a step of 1, arriving
// at 9 gives false and the next call gives true, one call later than PlayForward. It works in both
// directions, so a negative step ends at the first frame.
bool PlayBetween(double& frame, double step, int firstFrame, int lastFrame) {
    frame += step;
    const bool outside = frame > lastFrame || frame < firstFrame;
    if (frame > lastFrame) frame = lastFrame;
    if (frame < firstFrame) frame = firstFrame;
    return outside;
}

}  // namespace

int GameObj_Base::FrameCount(const DisplayObj* graphic) {
    // Never below 1, so an object without a graphic counts as having one frame, and the last frame
    // worked out from this is never negative.
    return graphic == nullptr ? 1 : std::max(graphic->GetNumFrames(), 1);
}

int GameObj_Base::RandomFrame(const DisplayObj* graphic) {
    return graphic == nullptr ? 0 : graphic->GetRandomFrame();
}

// Leaves minFrame and maxFrame as they were. SetAnim is the one that fits the range to the new
// graphic.
void GameObj_Base::SetGraphic(std::string_view graphicName, double firstFrame) {
    dobj = GraphicObjects::GetDisplayObjByName(graphicName);
    frame = firstFrame;
}

void GameObj_Base::CycleAnimation() {
    Cycle(frame, frameVel, FrameCount(dobj));
}

void GameObj_Base::CycleAnimation1() {
    Cycle(frame1, frameVel1, FrameCount(dobj1));
}

bool GameObj_Base::PlayAnimation() {
    return PlayBetween(frame, frameVel, 0, FrameCount(dobj) - 1);
}

bool GameObj_Base::PlayAnimation1() {
    return PlayForward(frame1, frameVel1, FrameCount(dobj1) - 1);
}

bool GameObj_Base::PlayAnimation2() {
    return PlayForward(frame2, frameVel2, FrameCount(dobj2) - 1);
}

bool GameObj_Base::PlayAnimationEx() {
    return PlayBetween(frame, frameVel, minFrame, maxFrame);
}

bool GameObj_Base::CycleAnimationEx() {
    // One less than the number of frames, so the first frame is shown on the first pass only.
    const int span = maxFrame - minFrame;
    // An empty range has to go this way, since adding or taking away a span of 0 would never bring
    // the frame back inside.
    if (animBouncing || span <= 0) {
        const bool atEnd = PlayAnimationEx();
        // The frame has already been put back on the end it passed, so turning the step round
        // moves it inwards on the next update.
        if (atEnd && animBouncing) frameVel = -frameVel;
        return atEnd;
    }
    frame += frameVel;
    const bool wrapped = frame > maxFrame || frame < minFrame;
    // With a range of 10 to 14 the span is 4, so a step to 15 lands on 11.
    if (frame > maxFrame) frame -= span;
    if (frame < minFrame) frame += span;
    return wrapped;
}

void GameObj_Base::SetAnimRange(std::string_view startLabel, std::string_view endLabel, bool reset, bool bounce) {
    animBouncing = bounce;
    // The labels are looked up in the current graphic, so that must be set before this call.
    // Without a graphic both ends become 0.
    minFrame = LabelledFrame(dobj, startLabel);
    maxFrame = LabelledFrame(dobj, endLabel);
    frame = reset ? minFrame : Utils::LimitNumber(minFrame, maxFrame, frame);
}

void GameObj_Base::SetAnimRangeSingle(std::string_view label, bool reset, bool bounce) {
    // The label "walk" plays from "walk" to "walk_end", so the graphic needs both labels.
    SetAnimRange(label, std::string(label) + "_end", reset, bounce);
}

void GameObj_Base::SetAnim(std::string_view graphicName, bool reset) {
    dobj = GraphicObjects::GetDisplayObjByName(graphicName);
    minFrame = 0;
    maxFrame = FrameCount(dobj) - 1;
    // Without a reset the animation carries on from its present frame, held to the new range:
    // frame 12 becomes 7 in a graphic of 8 frames. The bounce setting is not touched.
    frame = reset ? 0 : Utils::LimitNumber(minFrame, maxFrame, frame);
}

void GameObj_Base::GameObj_InitCycleAnim() {
    updateFunction = &GameObj_Base::GameObj_UpdateCycleAnim;
    frameVel = 1;
}

void GameObj_Base::GameObj_UpdateCycleAnim() {
    CycleAnimation();
}

void GameObj_Base::GameObj_UpdateCycleAnimEx() {
    CycleAnimationEx();
}

void GameObj_Base::GameObj_UpdatePlayAnimEx() {
    CycleAnimationEx();
}

void GameObj_Base::GameObj_InitInvisible() {
    visible = false;
}

void GameObj_Base::InitSortByY() {
    sortByY = true;
}

}  // namespace quendral
