#pragma once

#include <functional>
#include <string_view>

namespace quendral {

class BitmapData;

// Easing curves: each gives 0 at t = 0 and 1 at t = 1.
class Ease {
public:
    static constexpr const char* EASE_LINEAR = "linear";
    static constexpr const char* EASE_POWER_IN = "power_in";
    static constexpr const char* EASE_POWER_OUT = "power_out";
    static constexpr const char* EASE_POWER_INOUT = "power_inout";
    static constexpr const char* EASE_SPRING_IN = "spring_in";
    static constexpr const char* EASE_SPRING_OUT = "spring_out";
    static constexpr const char* EASE_SPRING_INOUT = "spring_inout";
    static constexpr const char* EASE_BOUNCE_IN = "bounce_in";

    // An unknown name is linear.
    static double EaseByName(std::string_view name, double t, double parameter);

    static double Linear(double t) { return t; }
    static double Power_In(double t, double power = 2);  // a fractional power is rounded up
    static double Power_Out(double t, double power = 2);
    static double Power_InOut(double t, double power = 2);
    static double Spring_In(double t);
    static double Spring_Out(double t);
    static double Spring_InOut(double t);
    static double Bounce_In(double t, double parameter = 0);

    // The curves that level designers may choose.
    static const char* GetStringNameList();

    // A debug plot, white on black.
    static void Render(BitmapData& target, const std::function<double(double)>& curve, double x, double y,
                       double width = 45, double height = 45);
    static void DebugOut(std::string_view text);
};

}  // namespace quendral
