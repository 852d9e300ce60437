// Where the view lies in the world and how far it is zoomed. The game flow moves it; every drawer reads it.
#pragma once

#include "platform/core/geometry.h"

namespace quendral {

class Camera {
public:
    static constexpr double noBounds = 12345678;

    Camera() { Reset(); }

    void Reset();
    void ResetBounds();
    void PushPos();
    void PopPos();

    // Scaling about the centre of the view. A depth at or in front of the eye has the scale 0: draw nothing there.
    double PerspectiveTransformGetScale(double depth);
    double PerspectiveTransformUseScale(double screenX, double screenY, double depthScale);
    double PerspectiveTransform(double screenX, double screenY, double depth);

    // The scale at which a thing with this `camZ` is drawn, or 0. The zoom enters it twice, and the game's zoom
    // depths are tuned to that.
    double ScaleAtDepth(double camZ);

    // The position as drawers subtract it, so that the world scrolls by whole units.
    Point RoundedPosition() const;

    // A follow with look-ahead, and a shake that all cameras share.
    void UpdatePosition(double px, double py, Point velocity);
    void UpdateShakeCam(double speed);

    double x = 0;  // of the view's top left corner
    double y = 0;
    double z = 0;   // zoom depth: negative zooms out
    double fl = 0;  // focal length
    double screenCentreX = 0;
    double screenCentreY = 0;
    double scale = 1;
    double minX = 0;
    double maxX = 0;
    double minY = 0;
    double maxY = 0;
    double toDX = 0;  // the look-ahead
    double toDY = 0;
    double savedx = 0;
    double savedy = 0;
    double transformX = 0;  // results of the last transform
    double transformY = 0;
    double transformZ = 0;

    static inline double shakeCamToX = 0;
    static inline double shakeCamToY = 0;
    static inline double shakeCamX = 0;
    static inline double shakeCamY = 0;
    static inline double shakeCamDX = 0;
    static inline double shakeCamDY = 0;
    static inline int shakeCamTimer = 50;
    static inline int shakeCamTimerMax = 50;
};

}  // namespace quendral
