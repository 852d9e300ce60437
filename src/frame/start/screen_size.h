#pragma once

namespace quendral {

class DisplayObject;

// The fit of the design area to the device screen: one uniform scale, centred. Lengths are pixels.
class ScreenSize {
public:
    static void Calculate(int screenWidth, int screenHeight);

    // From pixels to design units, clamped to the design area.
    static double GetScaledMousePosX(double x);
    static double GetScaledMousePosY(double y);

    static double XtoUnit(double x) { return x / gameStageWidth; }
    static double YtoUnit(double y) { return y / gameStageHeight; }
    static double ScaleTo(double outMin, double outMax, double inMin, double inMax, double v);

    // Lays a clip drawn in design units over the picture.
    static void ScaleClip(DisplayObject& clip);

    static double GetHudXScale() { return 0.9; }
    static double GetHudYScale() { return 1; }
    static double GetHudXOffset() { return 0; }
    static double GetHudYOffset() { return 15; }

    static inline double gameStageWidth = 800;
    static inline double gameStageHeight = 512;
    static inline double fullScreenScale = 1;
    static inline double fullScreenScaleXOffset = 0;
    static inline double fullScreenScaleYOffset = 0;
    static inline double visibleW = 800;
    static inline double visibleH = 512;
};

}  // namespace quendral
