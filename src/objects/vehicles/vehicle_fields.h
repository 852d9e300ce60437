// The fields that team cars and traffic add to GameObj.
#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/physics/phys_shape.h"

namespace quendral {

class DisplayObj;
class EdObjMarker;
struct Level;
struct SurfaceParameter;

// A team car's type is also its slot in the team and the index of its handling record.
inline constexpr int carTypeScout = 0;
inline constexpr int carTypeRadar = 1;
inline constexpr int carTypeHeavy = 2;

// Vehicle art holds three frames for each vehicle.
inline constexpr int framesPerVehicle = 3;
inline constexpr int damagedFrameOffset = 1;
inline constexpr int shadowFrameOffset = 2;

// How far down and to the right a vehicle's shadow falls, in units.
inline constexpr double shadowOffset = 6;

// A vehicle definition begins with three pairs of markers. These are the first of each.
inline constexpr int wheelMarkers = 0;
inline constexpr int rearLightMarkers = 2;
inline constexpr int headlightMarkers = 4;

// The frame of "ArrowIcons" for a flag. The type of a flag is that of its car, or -1 for any car.
constexpr int FlagIconFrame(int flagType) {
    return std::clamp(flagType, -1, carTypeHeavy) + 4;
}

struct CarAttachmentType {
    std::string_view name;  // also the name of its object definition
    int slot = 0;           // one attachment of a slot is active at a time
};

struct CarAttachment {
    std::string name;
    Point offset;
    DisplayObj* dobj = nullptr;
    int frame = 0;
    bool active = false;
    std::vector<PhysShape> shapes;
    InteractionFilter shapeFilter;  // what the shapes get while it is active
};

struct TeamCarFields {
    static constexpr int lightsDriving = 0;
    static constexpr int lightsCoasting = 1;
    static constexpr int lightsReversing = 2;

    int carIndex = 0;
    int baseFrame = 0;  // which vehicle of its art
    int lives = 0;
    int maxLives = 0;
    int invulnerableTimer = 0;  // updates for which hits cost nothing; no hazard or pickup grants any

    // The controls held in this update. The HUD lights its pedals from them.
    bool accelDown = false;
    bool decelDown = false;
    bool leftDown = false;
    bool rightDown = false;

    double carSteeringWheelPos = 0;  // -1 (left) to 1
    double carAcceleratorPos = 0;    // -1 (reverse), 0 or 1
    double wheelDir = 0;
    double steerImpulse = 0;
    double carVel = 0;  // stays 0, so passengers take every car for stopped
    int lightsState = 0;
    double carRoughX = 0;  // moves only the drawing
    double carRoughY = 0;
    const SurfaceParameter* currentSurfaceParameter = nullptr;

    double radarAngle = 0;  // turns, starting from straight left
    double radarOldAngle = 0;
    int radarVisibleTimer = 0;
    int carInWaterTimer = 0;

    DisplayObj* flagAttachmentDobj = nullptr;
    bool carriesFlag = false;
    int flagAttachmentFrame = 0;
    int flagAttachmentType = 0;
    std::vector<int> flagDroppedOffList;  // of a drop-off point: the types of the flags that it has received

    std::vector<const EdObjMarker*> passengerMarkers;
    std::vector<CarAttachment> carAttachments;  // indexed like the kinds
    std::span<const CarAttachmentType> carAttachementTypes;
};

struct PathFollowerFields {
    const std::vector<Point>* carPathPoints = nullptr;  // the level line's own points: a loop, never empty
    int carPathPointIndex = 0;
    double pathcar_speed = 0;      // units per update
    double pathcar_turnspeed = 0;  // radians per update
    int followerState = 0;
    int shadowFrame = 0;
};

}  // namespace quendral
