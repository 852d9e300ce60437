/*
 * Plays tracks of timed steps, each track writing one numeric field per update. Seconds become
 * update counts through Defs::fps. Tweener hands out its stored tracks in order and resets each
 * one before reuse.
 */
#include "frame/tweener.h"

#include "frame/defs.h"
#include "frame/maths/ease.h"

namespace quendral {

void TweenStep::Init(double from, double to, double seconds, std::string_view curve, double curveValue) {
    *this = {.val0 = from,
             .val1 = to,
             .val = from,
             .totalTime = seconds * Defs::fps,
             .easeName = std::string(curve),
             .easeValue = curveValue};
}

void TweenStep::InitPause(double seconds) {
    Init(0, 0, seconds, Ease::EASE_LINEAR, 1);
    // Must follow Init, which resets every member and so puts the type back to Value.
    type = Type::Pause;
}

void TweenStep::InitSet(double value, double seconds) {
    Init(value, value, seconds, Ease::EASE_LINEAR, 0);
}

void TweenStep::SetValue(double value) {
    type = Type::Value;
    val0 = val1 = val = value;
}

bool TweenStep::Update() {
    // Clamping makes the final comparison exact. A total of 2.5 updates runs 1, 2, 2.5 and ends on
    // the third.
    if (++timer >= totalTime) timer = totalTime;
    if (type == Type::Value) {
        // A step of no length would divide by zero; it goes to its end value in its first update.
        const double fraction = totalTime == 0 ? 1 : timer / totalTime;
        val = val0 + (val1 - val0) * Ease::EaseByName(easeName, fraction, easeValue);
    }
    return timer == totalTime;
}

TweenTrack& TweenTrack::Set(double newValue) {
    value = newValue;
    return *this;
}

TweenTrack& TweenTrack::AddStep(double from, double to, double seconds, std::string_view curve, double curveValue) {
    steps.emplace_back().Init(from, to, seconds, curve, curveValue);
    return *this;
}

TweenTrack& TweenTrack::AddStep_Pause(double seconds) {
    steps.emplace_back().InitPause(seconds);
    return *this;
}

TweenTrack& TweenTrack::AddStep_Set(double held, double seconds) {
    steps.emplace_back().InitSet(held, seconds);
    return *this;
}

bool TweenTrack::Update() {
    if (step >= steps.size()) return true;
    TweenStep& current = steps[step];
    // At most one step runs per update, and time left over from a fractional step is not carried
    // on.
    if (current.Update()) ++step;
    if (current.type == TweenStep::Type::Value) value = current.val;
    // A pause keeps writing the last value. Before there is one, the field is left alone.
    if (value) *field = *value;
    return step == steps.size();
}

void TweenTrack::Reset(double& newField) {
    field = &newField;
    steps.clear();
    step = 0;
    value.reset();
}

TweenTrack& Tweener::NewTrack(double& field) {
    // A deque keeps references to its elements valid when it grows at the end, which callers
    // holding a track rely on.
    if (used == trackList.size()) trackList.emplace_back(field);
    TweenTrack& track = trackList[used++];
    track.Reset(field);
    return track;
}

bool Tweener::Update() {
    bool finished = true;
    // The &= updates every track even after one has reported that it is unfinished.
    for (size_t i = 0; i < used; ++i) finished &= trackList[i].Update();
    return finished;
}

}  // namespace quendral
