/*
 * Keeps one record of handling values for each kind of ground, found by name. InitOnce empties the
 * table and fills it through AddSurface_TopDown, and both Add functions start from a fresh record
 * made by Add. Vehicles get read-only pointers from GetByPolyTypeName, which falls back first to
 * "normal" and then to a neutral record that lives outside the table. That last record can be used
 * even before InitOnce has run.
 */
#include "objects/vehicles/surface_parameters.h"

namespace quendral {

void SurfaceParameter::SetLandParams(double force, int particles0, int particles1) {
    landForce = force;
    landAmtOfParticles0 = particles0;
    landAmtOfParticles1 = particles1;
}

void SurfaceParameters::InitOnce() {
    table.clear();
    // Name, top speed, acceleration, grip, slide without input, jiggle, slip, friction.
    AddSurface_TopDown("normal", 1, 1, 1, 0.7, 0, 1);
    AddSurface_TopDown("dirt", 0.8, 1, 1, 0.7, 3, 1);
    AddSurface_TopDown("sand", 0.8, 1, 1, 0.7, 3, 1);
    // The returned pointer sets the one property that the argument list does not cover.
    AddSurface_TopDown("water", 0.2, 1, 1, 0.7, 0, 1)->isWater = true;
    AddSurface_TopDown("grass", 0.9, 1, 1, 0.7, 0, 1);
    AddSurface_TopDown("paving", 1, 1, 1, 0.7, 3, 1);
    AddSurface_TopDown("mud", 0.9, 1, 1, 0.7, 0, 1);
    AddSurface_TopDown("oilslick", 1, 1, 1, 0.9, 0, 0.1);
    // The extra last value is the friction multiplier, 1.5. The other kinds leave it at the
    // default of 1.
    AddSurface_TopDown("ice", 1, 0.8, 0.9, 0.95, 0, 1, 1.5);
}

SurfaceParameter* SurfaceParameters::Add(const std::string& name) {
    // Assigning an empty record resets every field, so nothing is left of an earlier surface with
    // this name. The map entry itself stays in place, so pointers to it then see the new values.
    SurfaceParameter& surface = table[name] = {};
    surface.polyTypeName = name;
    return &surface;
}

SurfaceParameter* SurfaceParameters::AddSurface_TopDown(const std::string& name, double topSpeed, double accel,
                                                        double grip, double slideNoInput, double jiggle, double slip,
                                                        double frictionMultiplier, double steerFrictionMultiplier) {
    SurfaceParameter* surface = Add(name);
    surface->topSpeedModifier = topSpeed;
    surface->accelModifier = accel;
    surface->gripModifier = grip;
    surface->slide_noinput = slideNoInput;
    surface->jiggleAmt = jiggle;
    surface->slipFactor = slip;
    surface->frictionMultiplier = frictionMultiplier;
    surface->steerFrictionMultiplier = steerFrictionMultiplier;
    return surface;
}

SurfaceParameter* SurfaceParameters::AddSurface_SideScroller(const std::string& name, const std::string& particleName,
                                                             double particleMass, double particleFrequency) {
    SurfaceParameter* surface = Add(name);
    surface->particleName = particleName;
    surface->particleMass = particleMass;
    surface->particleFrequency = particleFrequency;
    return surface;
}

const SurfaceParameter* SurfaceParameters::GetByPolyTypeName(std::string_view name) {
    auto found = table.find(name);
    // This second search fails only while the table has no "normal", as before InitOnce.
    if (found == table.end()) found = table.find("normal");
    return found == table.end() ? GetDefault() : &found->second;
}

const SurfaceParameter* SurfaceParameters::GetDefault() {
    static const SurfaceParameter noGround;
    return &noGround;
}

}  // namespace quendral
