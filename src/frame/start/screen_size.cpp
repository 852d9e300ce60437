/*
 * Fits the design area to the screen and maps pointer positions back into it. Calculate has to run
 * first, because the pointer conversions and ScaleClip read the static values it leaves.
 */
#include "frame/start/screen_size.h"

#include "frame/defs.h"
#include "frame/utils.h"
#include "platform/display/display_object.h"

namespace quendral {

void ScreenSize::Calculate(int screenWidth, int screenHeight) {
    // The longer side is taken as the width, so 720x1280 gives the same result as 1280x720.
    gameStageWidth = std::max(screenWidth, screenHeight);
    gameStageHeight = std::min(screenWidth, screenHeight);
    // The smaller ratio lets the whole area fit. With 1.6 across and 1.5 down, the scale is 1.5
    // and the spare width is split between left and right.
    fullScreenScale = std::min(gameStageWidth / Defs::displayarea_w, gameStageHeight / Defs::displayarea_h);
    visibleW = Defs::displayarea_w * fullScreenScale;
    visibleH = Defs::displayarea_h * fullScreenScale;
    fullScreenScaleXOffset = (gameStageWidth - visibleW) / 2;
    fullScreenScaleYOffset = (gameStageHeight - visibleH) / 2;
}

double ScreenSize::GetScaledMousePosX(double x) {
    return Utils::ScaleToPreLimit(0, Defs::displayarea_w, fullScreenScaleXOffset,
                                  gameStageWidth - fullScreenScaleXOffset, x);
}

double ScreenSize::GetScaledMousePosY(double y) {
    return Utils::ScaleToPreLimit(0, Defs::displayarea_h, fullScreenScaleYOffset,
                                  gameStageHeight - fullScreenScaleYOffset, y);
}

double ScreenSize::ScaleTo(double outMin, double outMax, double inMin, double inMax, double v) {
    return Utils::ScaleTo(outMin, outMax, inMin, inMax, v);
}

// The scale is replaced but the offsets are added, so a second call on the same clip would shift
// it again.
void ScreenSize::ScaleClip(DisplayObject& clip) {
    clip.scaleX = clip.scaleY = fullScreenScale;
    clip.x += fullScreenScaleXOffset;
    clip.y += fullScreenScaleYOffset;
}

}  // namespace quendral
