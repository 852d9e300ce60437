/*
 * Follows a point with an eased look-ahead, scales things by depth and works out a shake. The
 * perspective methods leave their results in transformX, transformY and transformZ, so a caller
 * must read these before the next transform overwrites them. UpdatePosition sets the view's corner
 * from the followed point and then applies the bounds. The shake is kept apart in static fields,
 * and nothing here adds it to the position.
 */
#include "objects/core/camera.h"

#include <algorithm>

#include "frame/defs.h"
#include "frame/utils.h"

namespace quendral {
namespace {

constexpr Point followedPointInView{320, 240};
constexpr double minLookAheadSpeed2 = 3;  // squared speeds
constexpr double maxLookAheadSpeed2 = 10;
constexpr double lookAheadPerSpeed2 = 5;
constexpr double lookAheadEasing = 0.1;

// Below 3 there is no look-ahead; from there its length is five times speed2, up to a cap: 4 gives
// 20 units, and 10 or more gives 50.
Point LookAheadTarget(Point velocity) {
    const double speed2 = Utils::GetLength(velocity.x, velocity.y);
    if (speed2 < minLookAheadSpeed2) return {};
    const double angle = std::atan2(velocity.y, velocity.x);
    return Point{std::cos(angle), std::sin(angle)} * (lookAheadPerSpeed2 * std::min(speed2, maxLookAheadSpeed2));
}

}  // namespace

void Camera::Reset() {
    screenCentreX = Defs::displayarea_w2;
    screenCentreY = Defs::displayarea_h2;
    fl = Defs::displayarea_w2;
    x = y = z = 0;
    minX = maxX = minY = maxY = 0;
    toDX = toDY = 0;
    scale = 1;
}

// Switches the limits in UpdatePosition off, whereas the zeros that Reset leaves count as real
// bounds.
void Camera::ResetBounds() {
    minX = maxX = minY = maxY = noBounds;
}

// There is one saved place, so pushes don't nest: a second one overwrites the first.
void Camera::PushPos() {
    savedx = x;
    savedy = y;
}

void Camera::PopPos() {
    x = savedx;
    y = savedy;
}

// With fl 320 and z 0, a depth of 320 gives the scale 0.5, and a depth of -160 gives 2.
double Camera::PerspectiveTransformGetScale(double depth) {
    transformZ = depth - z;
    const double distanceFromEye = fl + transformZ;
    return distanceFromEye > 0 ? fl / distanceFromEye : 0;
}

double Camera::PerspectiveTransformUseScale(double screenX, double screenY, double depthScale) {
    transformX = screenCentreX + (screenX - screenCentreX) * depthScale;
    transformY = screenCentreY + (screenY - screenCentreY) * depthScale;
    return depthScale;
}

double Camera::PerspectiveTransform(double screenX, double screenY, double depth) {
    return PerspectiveTransformUseScale(screenX, screenY, PerspectiveTransformGetScale(depth));
}

// A thing level with the camera skips the transform, so transformZ keeps its earlier value.
double Camera::ScaleAtDepth(double camZ) {
    const double depth = camZ - z;
    return depth == 0 ? 1 : PerspectiveTransformGetScale(depth);
}

Point Camera::RoundedPosition() const {
    return {Round(x), Round(y)};
}

void Camera::UpdatePosition(double px, double py, Point velocity) {
    const Point target = LookAheadTarget(velocity);
    // Each call closes a tenth of the gap: from 0 towards 50 the steps are 5, then 4.5.
    toDX += (target.x - toDX) * lookAheadEasing;
    toDY += (target.y - toDY) * lookAheadEasing;
    x = px - followedPointInView.x + toDX;
    y = py - followedPointInView.y + toDY;
    // Only the minima are tested, so set the maxima along with them. These are world edges, hence
    // the view's size is taken off: with maxX 2000 and a view 640 wide, x stops at 1360.
    if (minX != noBounds && minY != noBounds) {
        x = Utils::LimitNumber(minX, maxX - Defs::displayarea_w, x);
        y = Utils::LimitNumber(minY, maxY - Defs::displayarea_h, y);
    }
    scale = 1;
}

// Picks a random target and a time of 5 to 20 calls, then moves there in equal steps. At speed 10
// the target lies within 8 units each way. The state is shared, so calling this for two cameras
// shakes twice as fast.
void Camera::UpdateShakeCam(double speed) {
    if (--shakeCamTimer <= 0) {
        shakeCamTimer = shakeCamTimerMax = Utils::RandBetweenInt(5, 20);
        const double amplitude = 2 + 0.6 * speed;
        shakeCamToX = Utils::RandBetweenFloat(-amplitude, amplitude);
        shakeCamToY = Utils::RandBetweenFloat(-amplitude, amplitude);
        shakeCamDX = (shakeCamToX - shakeCamX) / shakeCamTimer;
        shakeCamDY = (shakeCamToY - shakeCamY) / shakeCamTimer;
    }
    shakeCamX += shakeCamDX;
    shakeCamY += shakeCamDY;
}

}  // namespace quendral
