// Short animations of numeric fields, counted in updates.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quendral {

struct TweenStep {
    enum class Type { Value, Pause };

    void Init(double from, double to, double seconds, std::string_view curve, double curveValue);
    void InitPause(double seconds);
    void InitSet(double value, double seconds);
    void SetValue(double value);

    // True once the step has finished.
    bool Update();

    Type type = Type::Value;
    double val0 = 0;
    double val1 = 0;
    double val = 0;
    double timer = 0;
    double totalTime = 0;  // updates, not rounded
    std::string easeName;
    double easeValue = 0;
};

// Writes one field, which must outlive it, once an update.
class TweenTrack {
public:
    explicit TweenTrack(double& field) : field(&field) {}
    // Starts again with no steps on another field, keeping the room of the last steps.
    void Reset(double& newField);

    // The value that a leading pause writes.
    TweenTrack& Set(double newValue);
    TweenTrack& AddStep(double from, double to, double seconds, std::string_view curve = "linear",
                        double curveValue = 1);
    TweenTrack& AddStep_Pause(double seconds);
    TweenTrack& AddStep_Set(double held, double seconds);

    // True from the update that writes the last value.
    bool Update();

private:
    double* field;
    std::vector<TweenStep> steps;
    size_t step = 0;
    std::optional<double> value;
};

class Tweener {
public:
    // The track stays valid while more are added.
    TweenTrack& NewTrack(double& field);

    // True when every track has finished.
    bool Update();

    // Ends every track. Their records are kept for the tracks that come next, so that starting again allocates nothing.
    void Clear() { used = 0; }

private:
    std::deque<TweenTrack> trackList;
    size_t used = 0;  // the tracks in play, first in the list
};

}  // namespace quendral
