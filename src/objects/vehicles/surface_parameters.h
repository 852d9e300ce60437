// The kinds of ground, and what each does to a vehicle.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/core/numbers.h"

namespace quendral {

struct SurfaceParameter {
    void SetLandParams(double force = 1, int particles0 = 5, int particles1 = 10);
    void SetSkidParams(double frequency = 0.5) { skidFrequency = frequency; }

    std::string polyTypeName;
    double topSpeedModifier = 1;
    double accelModifier = 1;
    double gripModifier = 1;
    double slide_noinput = 1;  // the share of its speed that a coasting car keeps each update
    double jiggleAmt = 0;      // how far the drawn body shakes at top speed, in units
    double slipFactor = 1;
    double frictionMultiplier = 1;
    double steerFrictionMultiplier = 1;
    bool isWater = false;

    // Effects of side-view wheels. A frequency that is not set never fires.
    std::string particleName;
    double particleMass = notANumber;
    double particleFrequency = notANumber;
    double landForce = 1;
    int landAmtOfParticles0 = 5;
    int landAmtOfParticles1 = 10;
    double skidFrequency = 0.5;
};

// Records keep their addresses until the next InitOnce.
class SurfaceParameters {
public:
    static void InitOnce();

    // Both replace a record of the same name.
    static SurfaceParameter* AddSurface_TopDown(const std::string& name, double topSpeed, double accel, double grip,
                                                double slideNoInput, double jiggle, double slip,
                                                double frictionMultiplier = 1, double steerFrictionMultiplier = 1);
    static SurfaceParameter* AddSurface_SideScroller(const std::string& name, const std::string& particleName,
                                                     double particleMass, double particleFrequency);

    // An unknown name gives the record "normal".
    static const SurfaceParameter* GetByPolyTypeName(std::string_view name);

    // What a car stands on until it has found ground: it changes nothing, and does not slow a coasting car.
    static const SurfaceParameter* GetDefault();

private:
    static SurfaceParameter* Add(const std::string& name);

    static inline std::map<std::string, SurfaceParameter, std::less<>> table;
};

}  // namespace quendral
