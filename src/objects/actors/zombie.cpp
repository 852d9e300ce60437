// Zombies rise, wander round their home, and die when a team car keeps running into them or crushes them.

#include <cmath>

#include <fmt/format.h>

#include "flow/game.h"
#include "flow/game_vars.h"
#include "frame/defs.h"
#include "frame/utils.h"
#include "frame/vars.h"
#include "objects/core/behaviour_table.h"
#include "objects/core/game_obj.h"
#include "objects/core/game_objects.h"
#include "render/graphic_objects.h"
#include "world/definitions/game_layers.h"

namespace quendral {
namespace {

// Runs zombies as a state machine in UpdateZombie, from rising through walking and turning to
// sleep or death. Walk heads for a target near a roaming centre, which UpdateZombieRoamFromCar
// moves to its caller while that is close. Contacts arrive through OnHitZombie and lead by way of
// Zombie_Hit to Zombie_SetDead, which leaves the removal to the next update. InitZombie adds each
// zombie to GameVars::zomebieGOs, the list that the chase and the path markers go through.
constexpr int zombieRising = -1;
constexpr int zombieWalking = 0;
constexpr int zombieTurning = 1;
constexpr int zombieAsleep = 10;
constexpr int zombieDead = 100;

// Frames of a zombie's art.
constexpr int lastWalkingFrame = 7;
constexpr int deadFrame = 8;
constexpr int firstCorpseFrame = 11;
constexpr int lastCorpseFrame = 13;
constexpr int firstRisingFrame = 14;
constexpr int lastRisingFrame = 20;

// Units.
constexpr double wakingRange = 500;
constexpr double chasingRange = 250;
constexpr double roamingRange = 100;
constexpr double arrivalDistance = 30;

constexpr int wallContactsToTurn = 10;
// Far above the health of 10 that InitZombie gives, so crushing kills at one blow.
constexpr double crushDamage = 1000;

void PickTarget(GameObj& zombie) {
    zombie.toPosX = zombie.roamCentreX + Utils::RandBetweenFloat(-roamingRange, roamingRange);
    zombie.toPosY = zombie.roamCentreY + Utils::RandBetweenFloat(-roamingRange, roamingRange);
}

// True once it faces its target.
bool TurnToTarget(GameObj& zombie) {
    const bool facing = zombie.movementVec.RotateToRequiredRot(Vars::GetVarAsNumber("zombie_turnspeed"), zombie.xpos,
                                                               zombie.ypos, zombie.toPosX, zombie.toPosY);
    zombie.GetBody().SetRotation(zombie.movementVec.rot + halfPi);
    return facing;
}

// Keeps the body switched off until the animation is through, which takes about 60 updates for
// frames 14 to 20 at 0.1 each.
void Rise(GameObj& zombie) {
    zombie.PhysicsSetInactive();
    zombie.zombieChaseFlag = false;
    zombie.SetFrameRange(firstRisingFrame, lastRisingFrame, 0.1);
    if (!zombie.PlayAnimationEx()) return;
    zombie.state = zombieWalking;
    zombie.frame = 0;
    zombie.PhysicsSetActive();
}

void Shamble(GameObj& zombie) {
    TurnToTarget(zombie);
    zombie.CycleFrames(0, lastWalkingFrame, 0.3);
    const Body& body = zombie.GetBody();
    // The vector serves as the push for one update, not as the speed reached; the limit below,
    // doubled in a chase, caps that.
    zombie.movementVec.speed = Vars::GetVarAsNumber("zombie_accel");
    body.SetVelocity(body.Velocity() + Point{zombie.movementVec.X(), zombie.movementVec.Y()} * Defs::fps);
    zombie.LimitVelocity_Phys(Vars::GetVarAsNumber("zombie_maxspeed") * (zombie.zombieChaseFlag ? 2 : 1) * Defs::fps);
}

// Later steps override earlier ones. A chase replaces the random target with the roaming centre,
// more than ten wall contacts replace that with a new random target, and a car over 500 units away
// puts the zombie to sleep whatever was decided before.
void Walk(GameObj& zombie) {
    Shamble(zombie);
    if ((Point{zombie.toPosX, zombie.toPosY} - zombie.Position()).Length() < arrivalDistance) {
        PickTarget(zombie);
        if (Utils::RandBetweenInt(0, 100) < 50) zombie.state = zombieTurning;
    }
    if (zombie.zombieChaseFlag) {
        zombie.toPosX = zombie.roamCentreX;
        zombie.toPosY = zombie.roamCentreY;
    }
    if (zombie.hittingWallTimer > wallContactsToTurn) {
        PickTarget(zombie);
        zombie.state = zombieTurning;
        zombie.hittingWallTimer = 0;
    }
    if (zombie.DistanceTo(GameVars::playerGO) > wakingRange) {
        zombie.PhysicsSetInactive();
        zombie.updateFromPhysicsFunction = &GameObj::UpdatePhysicsNull;
        zombie.state = zombieAsleep;
    }
}

void TurnOnTheSpot(GameObj& zombie) {
    if (TurnToTarget(zombie)) zombie.state = zombieWalking;
    // Halved on each update, say from 8 to 4 to 2, so the zombie slides to a near stop while it
    // turns.
    zombie.GetBody().SetVelocity(zombie.GetBody().Velocity() * 0.5);
}

void Sleep(GameObj& zombie) {
    // Walk tests for more than the range and this for less, so at exactly 500 units a zombie stays
    // as it is.
    if (zombie.DistanceTo(GameVars::playerGO) >= wakingRange) return;
    zombie.PhysicsSetActive();
    zombie.updateFromPhysicsFunction = nullptr;
    zombie.state = zombieWalking;
}

// The flag makes OnHitZombie ignore further contacts until UpdateZombie clears it. A zombie with
// 10 health thus lasts for ten updates with a hit, however many contacts each of them brings.
void CountHit(GameObj& zombie, GameObj* car, int points) {
    zombie.hitThisFrame = true;
    zombie.Zombie_Hit(1, car, points);
}

// A pusher that touches the zombie at a contact point does no harm, but its points are remembered,
// so that a crush that follows pays them. Other touches by the car, with a spike or without, cost
// one health.
void TouchCar(GameObj& zombie, GameObj& car) {
    const struct {
        std::string_view shape;
        int points;
        bool hurts;
    } attachments[] = {
        {"pusher_front", GameVars::points_push_front, false},
        {"pusher_back", GameVars::points_push_back, false},
        {"spike_front", GameVars::points_carspike_front, true},
        {"spike_back", GameVars::points_carspike_back, true},
    };
    for (const auto& attachment : attachments) {
        if (!zombie.hitContactPoint_Phys || car.hitShapeName != attachment.shape) continue;
        zombie.zombieCarHitLastPoints = attachment.points;
        if (!attachment.hurts) return;
    }
    CountHit(zombie, &car, zombie.zombieCarHitLastPoints);
}

void SetUpSplat(GameObj& splat, GameObj* zombie) {
    splat.parentObj = zombie;
    splat.MoveTo(zombie->Position());
    splat.zpos = zombie->zpos;
    splat.camZ = zombie->camZ;
    splat.dir = Utils::RandCircle();
    splat.updateFunction = &GameObj::UpdateZombieBloodSplat;
}

}  // namespace

void GameObj::InitZombie() {
    // Comes first, so that it cannot wipe the values set below.
    static_cast<ZombieFields&>(*this) = {};
    name = "zombie";
    state = zombieRising;
    frame = firstRisingFrame;
    health = maxHealth = 10;
    numCollidersTimer = 0;
    parentObj = nullptr;
    showArrow = true;
    // The start position is the home to which a zombie returns after a chase. As the target is the
    // zombie's own place, its first Walk counts as an arrival and picks a real one.
    startx = toPosX = roamCentreX = xpos;
    starty = toPosY = roamCentreY = ypos;
    movementVec = {};
    zpos = GameLayers::GetZPosByName("Zombie");
    dobj1 = GraphicObjects::GetDisplayObjByName("zombie_icon");
    GameVars::zomebieGOs.push_back(this);
    ++GameVars::totalZombies;
    updateFunction = &GameObj::UpdateZombie;
    onHitPersistFunction = &GameObj::OnHitZombie;
    renderFunction = &GameObj::RenderZombie;
}

// A sleeping zombie counts as living; null entries and dead zombies do not.
bool GameObj::IsLivingZombie(const GameObj* entry) {
    return entry != nullptr && entry->state != zombieDead;
}

void GameObj::UpdateZombie() {
    switch (state) {
        case zombieDead:
            visible = false;
            RemoveObject();
            return;
        case zombieRising:
            Rise(*this);
            return;
        case zombieWalking:
            Walk(*this);
            break;
        case zombieTurning:
            TurnOnTheSpot(*this);
            break;
        default:
            Sleep(*this);
    }
    // Without a hitter no car is told of the kill, and the points are those remembered from the
    // last contact.
    if (state != zombieAsleep && IsCrushedLongEnough()) Zombie_Hit(crushDamage, nullptr, zombieCarHitLastPoints);
    hitThisFrame = false;
}

void GameObj::RenderZombie() {
    RenderDispObjNormally();
    if (zombieChaseFlag)
        RenderDispObjAt(xpos, ypos - 30, dobj1, 0, nullptr, 0, scale + 0.1 * std::cos(0.1 * Game::levelTimer));
}

// Contacts with things other than a team car count towards turning away, except that a scenery
// spike hurts a zombie that is chasing.
void GameObj::OnHitZombie(GameObj* other) {
    if (hitThisFrame || state == zombieDead || other == nullptr) return;
    if (other->IsTeamCar()) {
        TouchCar(*this, *other);
        return;
    }
    zombieCarHitLastPoints = GameVars::points_normal;
    if (zombieChaseFlag && hitContactPoint_Phys && other->hitShapeName == "spike") {
        CountHit(*this, nullptr, GameVars::points_sceneryspike);
    } else {
        ++hittingWallTimer;
    }
}

void GameObj::Zombie_Hit(double damage, GameObj* hitter, int points) {
    health -= damage;
    if (health > 0) return;
    Zombie_SetDead(points);
    // A car hears only of the hit that kills, not of those before it.
    if (hitter != nullptr) hitter->CarHitSomethingWhichCausesDamage(this);
}

void GameObj::Zombie_SetDead(int points) {
    // Empties the spawner's slot, so that it can be filled again.
    if (parentObj != nullptr) parentObj->ZombieSpawner_ZombieKilled(this);
    // From here on OnHitZombie ignores contacts, so they cannot kill the zombie a second time.
    state = zombieDead;
    frame = deadFrame;
    showArrow = false;
    RemovePhysObj();
    ++GameVars::numZombiesKilled;
    PlayOneOfSounds("sfx_splat", 5, 1);
    AddPoints(points);
    AddZombieBloodSplats();
}

// Living zombies closer than 250 units get this object's position as their roaming centre, and the
// others get their home back. It has to be called repeatedly for the centre to follow a moving
// car.
void GameObj::UpdateZombieRoamFromCar() {
    for (GameObj* zombie : GameVars::zomebieGOs) {
        if (!IsLivingZombie(zombie)) continue;
        const bool chase = DistanceTo(zombie) < chasingRange;
        // As if it had walked into a wall, which makes it turn at once.
        if (chase && !zombie->zombieChaseFlag) zombie->hittingWallTimer = 100;
        zombie->zombieChaseFlag = chase;
        zombie->roamCentreX = chase ? xpos : zombie->startx;
        zombie->roamCentreY = chase ? ypos : zombie->starty;
    }
}

void GameObj::InitZombiePathMarker() {
    updateFunction = &GameObj::UpdateZombiePathMarker;
}

// Moves only the home. A zombie follows when UpdateZombieRoamFromCar next copies that home into
// its roaming centre, so one in a chase is not drawn away.
void GameObj::UpdateZombiePathMarker() {
    for (GameObj* zombie : GameVars::zomebieGOs) {
        if (!IsLivingZombie(zombie)) continue;
        zombie->startx = xpos;
        zombie->starty = ypos;
    }
}

void GameObj::AddZombieBloodSplats() {
    GameObjects::AddObj(xpos, ypos, zpos)->InitZombieBloodSplatCentre(this);
    for (int left = Utils::RandBetweenInt(3, 5); left > 0; --left)
        GameObjects::AddObj(xpos, ypos, zpos)->InitZombieBloodSplat(this);
}

void GameObj::InitZombieBloodSplat(GameObj* zombie) {
    SetUpSplat(*this, zombie);
    dobj = GraphicObjects::GetDisplayObjByName(fmt::format("BloodSplats{}", Utils::RandBetweenInt(1, 3)));
    scale = Utils::RandBetweenFloat(1, 1.3);
    SetFrameRange(0, 4, Utils::RandBetweenFloat(0.5, 1));
    // Uses the random direction from SetUpSplat, so that the splats land scattered 10 to 40 units
    // from the corpse.
    MoveTo(Position() + Polar(dir - halfPi, Utils::RandBetweenFloat(10, 40)));
}

void GameObj::InitZombieBloodSplatCentre(GameObj* zombie) {
    SetUpSplat(*this, zombie);
    dobj = GraphicObjects::GetDisplayObjByName("zombie1");
    // Equal limits hold the animation on the one corpse frame chosen here.
    frame = minFrame = maxFrame = Utils::RandBetweenInt(firstCorpseFrame, lastCorpseFrame);
}

void GameObj::UpdateZombieBloodSplat() {
    PlayAnimationEx();
    // From full alpha this takes about 200 updates.
    FadeAway(0.005);
}

void AddZombieBehaviours(BehaviourTable& table) {
    table.Add("InitZombie", &GameObj::InitZombie);
    table.Add("InitZombiePathMarker", &GameObj::InitZombiePathMarker);
}

}  // namespace quendral
