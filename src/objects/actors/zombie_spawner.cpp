// A zombie spawner fills the points of a line, and refills them while the driven car is away. One that a logic link
// targets waits for its switch instead.

#include <algorithm>
#include <utility>

#include "flow/game.h"
#include "flow/game_vars.h"
#include "frame/defs.h"
#include "frame/utils.h"
#include "objects/core/behaviour_table.h"
#include "objects/core/game_obj.h"
#include "world/level/ed_line.h"
#include "world/physics/physics_base.h"

namespace quendral {
namespace {

constexpr int zombiesPerPoint = 3;  // over the whole level

void FillEmptySlots(GameObj& spawner) {
    for (int slot = 0; slot < Count(spawner.zombieSpawnerFlags); ++slot) {
        if (spawner.zombieSpawnerFlags[slot] == nullptr) spawner.ZombieSpawnerGenerateZombie(slot);
    }
}

void RefillWhenDue(GameObj& spawner) {
    if (spawner.timer > 0) {
        --spawner.timer;
        return;
    }
    spawner.timer = spawner.zombieSpawnerFrequency;
    if (spawner.DistanceTo(GameVars::playerGO) <= spawner.zombieSpawnerDistance) return;
    const auto& slots = spawner.zombieSpawnerFlags;
    const auto empty = std::ranges::find(slots, nullptr);
    if (empty != slots.end()) spawner.ZombieSpawnerGenerateZombie(static_cast<int>(empty - slots.begin()));
}

}  // namespace

void GameObj::InitZombieSpawner() {
    static_cast<ZombieFields&>(*this) = {};
    zombieSpawnerFirstTime = true;
    visible = Game::usedebug;
    updateFunction = &GameObj::UpdateZombieSpawner;

    GetInitParams();
    zombieSpawnerFrequency = ToInt(1.0 * Utils::GetParamInt("zombiespawner_frequency", 5) * Defs::fps);
    zombieSpawnerDistance = Utils::GetParamNumber("zombiespawner_distance", 500);
    const std::string lineId = Utils::GetParamString("path_line");
    // An empty id would find the first line that has none, such as the ground.
    if (!lineId.empty()) zombieSpawnerLine = Game::GetLineByIndex(Game::GetLineIndexByName(lineId));
    if (zombieSpawnerLine == nullptr) return;
    zombieSpawnerFlags.resize(zombieSpawnerLine->points.size());
    zombieSpawnerMaxWhichCanBeSpawned = zombiesPerPoint * Count(zombieSpawnerFlags);
}

void GameObj::UpdateZombieSpawner() {
    if (spawnerIsLinked || zombieSpawnerTotalSpawned >= zombieSpawnerMaxWhichCanBeSpawned) return;
    if (!std::exchange(zombieSpawnerFirstTime, false)) {
        RefillWhenDue(*this);
        return;
    }
    // The links are made after the placed objects, so this cannot be asked at creation.
    spawnerIsLinked =
        std::ranges::any_of(PhysicsBase::logicLinkList, [this](const LogicLinkDef& link) { return link.id1 == id; });
    if (spawnerIsLinked) {
        switchFunction = &GameObj::SwitchedZombieSpawner;
    } else {
        FillEmptySlots(*this);
    }
}

void GameObj::SwitchedZombieSpawner() {
    FillEmptySlots(*this);
    for (GameObj* zombie : zombieSpawnerFlags) {
        if (zombie != nullptr) zombie->parentObj = nullptr;
    }
    RemoveObject(&GameObj::RemovePhysObj);
}

void GameObj::ZombieSpawnerGenerateZombie(int slot) {
    const Point at = zombieSpawnerLine->points[slot];
    GameObj* zombie = PhysicsBase::AddPhysObjAt("object_zombie", at.x, at.y, 0, 1);
    if (zombie == nullptr) return;
    zombie->parentObj = this;
    zombieSpawnerFlags[slot] = zombie;
    ++zombieSpawnerTotalSpawned;
}

void GameObj::ZombieSpawner_ZombieKilled(const GameObj* zombie) {
    for (GameObj*& slot : zombieSpawnerFlags) {
        if (slot == zombie) slot = nullptr;
    }
}

void AddZombieSpawnerBehaviours(BehaviourTable& table) {
    table.Add("InitZombieSpawner", &GameObj::InitZombieSpawner);
}

}  // namespace quendral
