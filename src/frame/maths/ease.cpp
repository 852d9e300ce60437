/*
 * Maps t to progress along a curve that is named or called directly. The out and in-out forms are
 * built by mirroring and halving Power_In or the shared swing, so a change to Power_In or Spring
 * reaches its whole family. The bounce works differently: it reads a table that is simulated once,
 * on first use.
 */
#include "frame/maths/ease.h"

#include "frame/utils.h"
#include "platform/display/bitmap_data.h"

namespace quendral {
namespace {

constexpr double springPeriod = 0.3;
constexpr double springInOutPeriod = 0.45;

// A swing that is 1 at time 0 and has all but died away at time 1 or -1.
double Spring(double time, double period) {
    return -std::exp2(-10 * std::abs(time)) * std::sin((time - period / 4) * twoPi / period);
}

// The heights of a thing that falls from 0 to 1 and bounces until it is slow.
std::vector<double> SimulateBounce() {
    constexpr double slowSpeed = 0.1;
    constexpr double gravity = 0.01;
    constexpr double rebound = -0.3;
    std::vector<double> heights{0};
    // With these constants it lands on the 8th step with speed 0.18, rebounds at -0.054, lands
    // again 12 steps later at 0.066 and stops. That gives 21 heights, the last of them 1.
    for (double y = 0, speed = slowSpeed;;) {
        y = std::min(y + speed, 1.0);
        speed += gravity;
        heights.push_back(y);
        if (y < 1) continue;
        if (speed <= slowSpeed) return heights;
        speed *= rebound;
    }
}

}  // namespace

// The parameter reaches the power curves alone.
double Ease::EaseByName(std::string_view name, double t, double parameter) {
    if (name == EASE_POWER_IN) return Power_In(t, parameter);
    if (name == EASE_POWER_OUT) return Power_Out(t, parameter);
    if (name == EASE_POWER_INOUT) return Power_InOut(t, parameter);
    if (name == EASE_SPRING_IN) return Spring_In(t);
    if (name == EASE_SPRING_OUT) return Spring_Out(t);
    if (name == EASE_SPRING_INOUT) return Spring_InOut(t);
    if (name == EASE_BOUNCE_IN) return Bounce_In(t);
    return t;
}

double Ease::Power_In(double t, double power) {
    // A power of 1 or less gives the straight line.
    return power > 1 ? std::pow(t, std::ceil(power)) : t;
}

double Ease::Power_Out(double t, double power) {
    return 1 - Power_In(1 - t, power);
}

double Ease::Power_InOut(double t, double power) {
    return t < 0.5 ? 0.5 * Power_In(2 * t, power) : 0.5 + 0.5 * Power_Out(2 * t - 1, power);
}

double Ease::Spring_In(double t) {
    // The ends are returned as they are, because the swing at -1 is still about 0.001 and not 0.
    return t == 0 || t == 1 ? t : Spring(t - 1, springPeriod);
}

double Ease::Spring_Out(double t) {
    return t == 0 || t == 1 ? t : 1 - Spring(t, springPeriod);
}

double Ease::Spring_InOut(double t) {
    if (t == 0 || t == 1) return t;
    // The halves meet at t = 0.5, where the swing is 0.5.
    const double swing = 0.5 * Spring(2 * t - 1, springInOutPeriod);
    return t < 0.5 ? swing : 1 - swing;
}

double Ease::Bounce_In(double t, double) {
    static const std::vector<double> heights = SimulateBounce();
    // At t = 1 the index would be 21, one past the end, so it is clamped to 20; t = 0.4 gives
    // index 8, the first landing.
    return heights[std::clamp(ToInt(t * Count(heights)), 0, Count(heights) - 1)];
}

const char* Ease::GetStringNameList() {
    return "linear,power_in,power_out,power_inout,spring_in,spring_out,spring_inout";
}

void Ease::Render(BitmapData& target, const std::function<double(double)>& curve, double x, double y, double width,
                  double height) {
    target.FillRect({x, y, width, height}, 0xff000000);
    for (double t = 0; t <= 1; t += 0.01) {
        // Screen y grows downward, so the height is subtracted from the bottom edge.
        target.SetPixel32(ToInt(x + width * t), ToInt(y + height - height * curve(t)), 0xffffffff);
    }
}

void Ease::DebugOut(std::string_view text) {
    Utils::print(text);
}

}  // namespace quendral
