// The spawner: a spinning portal that keeps making physics objects.
#include "frame/defs.h"
#include "frame/utils.h"
#include "objects/core/behaviour_table.h"
#include "objects/core/game_objects.h"
#include "platform/core/text.h"
#include "render/graphic_objects.h"
#include "world/physics/physics_base.h"

namespace quendral {
namespace {

constexpr int spawnerWaiting = 0;
constexpr int spawnerSpawning = 1;
constexpr int spawnerFinished = 2;

constexpr double spinPerUpdate = 0.09;  // radians
constexpr double innerSpinShare = 0.3;

// Goes through the names in turn: with three names, a count of 4 picks index 1. The name and
// position are captured by value, so the queued call does not read the spawner when it runs.
void Spawn(GameObj& spawner) {
    const auto& names = spawner.spawner_spawnobjectList;
    GameObjects::AddToAddList([name = names[spawner.spawner_spawncount % names.size()], at = spawner.Position()] {
        PhysicsBase::AddPhysObjAt(name, at.x, at.y, 0, 1);
    });
    spawner.SFX_OneShot("sfx_portal");
    spawner.timer = spawner.spawner_frequency;
    ++spawner.spawner_spawncount;
    // A total of 0 means no limit. The count is already raised here, so a total of 10 finishes
    // with the tenth object.
    const bool done = spawner.spawner_total != 0 && spawner.spawner_spawncount >= spawner.spawner_total;
    spawner.state = done ? spawnerFinished : spawnerWaiting;
}

}  // namespace

void GameObj::InitSpawner() {
    GetInitParams();
    // The delays are given in seconds and kept as updates.
    spawner_initialdelay = ToInt(Utils::GetParamNumber("spawner_initialdelay") * Defs::fps);
    spawner_frequency = ToInt(Utils::GetParamNumber("spawner_frequency", 3) * Defs::fps);
    spawner_total = Utils::GetParamInt("spawner_totalamount", 10);
    spawner_spawnobjectList = Split(Utils::GetParam("spawner_spawnobject"), '+');
    spawner_spawncount = 0;
    timer = spawner_initialdelay;
    state = spawnerWaiting;
    // Here `rotVel` holds the angle reached so far, not a speed.
    dir = rotVel = 1;
    dobj1 = GraphicObjects::GetDisplayObjByName("wormhole_small");
    updateFunction = &GameObj::UpdateSpawner;
    renderFunction = &GameObj::RenderSpawner;
}

// Reaching 0 only changes the state, and the object follows one update later, so a frequency of 90
// gives one object every 91 updates. The spin goes on after the last one.
void GameObj::UpdateSpawner() {
    rotVel += spinPerUpdate;
    if (state == spawnerSpawning) {
        Spawn(*this);
    } else if (state == spawnerWaiting && --timer <= 0) {
        state = spawnerSpawning;
    }
}

// The outer portal turns by the full angle and the inner one by 0.3 of it, so they drift apart.
void GameObj::RenderSpawner() {
    dir = rotVel;
    RenderDispObjNormally();
    RenderDispObjAt(xpos, ypos, dobj1, 0, nullptr, innerSpinShare * rotVel);
}

void AddSpawnerBehaviours(BehaviourTable& table) {
    table.Add("InitSpawner", &GameObj::InitSpawner);
}

}  // namespace quendral
