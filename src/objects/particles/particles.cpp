/*
 * Keeps all particles in a ring of fixed size, so adding one during play allocates no record.
 * InitOnce must run before the first Add, which hands out the next record for one kind's init to
 * fill. Update and Render then pass over the records that are not active.
 */
#include "objects/particles/particles.h"

#include <algorithm>

#include "objects/core/game_obj_base.h"
#include "render/gpu/s3d.h"

namespace quendral {

void Particles::InitOnce(int count) {
    // At least one record is made, because Add indexes the list and divides by its size.
    list.assign(std::max(count, 1), Particle{});
    nextIndex = 0;
}

void Particles::Reset() {
    for (Particle& particle : list) particle.active = false;
    nextIndex = 0;
}

Particle* Particles::Add(double x, double y) {
    Particle& particle = list[nextIndex];
    nextIndex = (nextIndex + 1) % Count(list);
    // Replaces the whole record, so nothing of the particle that was there before remains. Until
    // an init sets its update function, the new one is drawn but does not change.
    particle = {.active = true, .xpos = x, .ypos = y};
    return &particle;
}

void Particles::Update() {
    for (Particle& particle : list) {
        if (particle.active && particle.updateFunction != nullptr) (particle.*particle.updateFunction)();
    }
}

void Particles::Render(BitmapData* target) {
    // Drawing a particle changes nothing but the picture.
    if (target == nullptr && !s3d::CanDraw()) return;
    // Lends the particles the objects' way of placing a frame.
    static GameObj_Base drawer;
    // The drawer is static and keeps its values between calls, so the target is set again each
    // time and the depth for each particle.
    drawer.bd = target;
    drawer.renderSmooth = false;
    for (const Particle& particle : list) {
        if (!particle.active || !particle.visible) continue;
        drawer.camZ = particle.camZ;
        drawer.RenderDispObjAt(particle.xpos, particle.ypos, particle.dobj, particle.frame, nullptr, particle.dir,
                               particle.scale, true, {}, particle.alpha);
    }
}

int Particles::CountActive() {
    return static_cast<int>(std::ranges::count_if(list, &Particle::active));
}

}  // namespace quendral
