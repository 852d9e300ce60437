// The bomb countdown: large digits across the screen, which grow more frantic as the time runs out.

#include <algorithm>

#include "flow/game.h"
#include "flow/game_vars.h"
#include "flow/hud_controller.h"
#include "frame/utils.h"
#include "render/display_obj.h"
#include "render/graphic_objects.h"

namespace quendral {
namespace {

// Each part fills two columns, the second 64 further right, so digits stand at 200, 264, 380, 444,
// 560 and 624, with the separators in the gaps.
constexpr double partX[] = {200, 380, 560};
constexpr double separatorX[] = {320, 500};
constexpr double rowY = 100;
constexpr double digitWidth = 64;
constexpr int separatorFrame = 10;

// Updates left.
constexpr int flashBelow = 600;
constexpr int pulseBelow = 300;
constexpr int trembleBelow = 180;

constexpr int flashPeriod = 50;
constexpr double pulseStep = 0.01;
constexpr double maxPulseScale = 1.3;
constexpr double trembleRadians = 0.1;

void RenderPart(const DisplayObj& digits, double x, int value, double scale, double angle) {
    // There is room for two digits. A value of 100 would ask for frame 100 / 10 = 10, which is the
    // separator.
    if (value > 99) return;
    digits.RenderAtRotScaled(value / 10, nullptr, x, rowY, scale, angle);
    digits.RenderAtRotScaled(value % 10, nullptr, x + digitWidth, rowY, scale, angle);
}

}  // namespace

void HudController::RenderBombTimer() {
    if (Game::levelState != Game::levelState_Play) return;
    const int left = std::max(GameVars::bombTimer, 0);
    // The level's clock drives the flash: once fewer than 600 updates are left, the first 25 in
    // each 50 are red.
    const bool red = left < flashBelow && Game::levelTimer % flashPeriod < flashPeriod / 2;
    const DisplayObj* digits = GraphicObjects::GetDisplayObjByName(red ? "TimerDigitsRed" : "TimerDigits");
    if (!digits) return;

    bombPulseScale += pulseStep;
    // The scale is kept between draws. It climbs by 0.01 a draw, drops straight back to 1 on
    // reaching 1.3, and is held at 1 while 300 or more updates are left.
    if (left >= pulseBelow || bombPulseScale >= maxPulseScale) bombPulseScale = 1;

    Utils::CounterToMinutesSecondsMilisecondsString(left, false);
    const int parts[] = {TextToInt(Utils::minutesString), TextToInt(Utils::secondsString),
                         TextToInt(Utils::miliString)};
    for (int i = 0; i < Count(parts); ++i) {
        // Each part gets a fresh angle at each draw, shared by its two digits.
        const double angle = left < trembleBelow ? Utils::RandBetweenFloat(-trembleRadians, trembleRadians) : 0;
        RenderPart(*digits, partX[i], parts[i], bombPulseScale, angle);
    }
    for (const double x : separatorX) digits->RenderAtRotScaled(separatorFrame, nullptr, x, rowY, bombPulseScale);
}

}  // namespace quendral
