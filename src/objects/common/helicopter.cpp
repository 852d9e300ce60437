// The helicopter that hovers ahead of the side-view vehicle, and the bombs that it drops.

#include <algorithm>

#include "flow/game_vars.h"
#include "frame/utils.h"
#include "objects/core/behaviour_table.h"
#include "objects/core/game_obj.h"
#include "render/graphic_objects.h"
#include "world/level/levels.h"
#include "world/physics/physics_base.h"

namespace quendral {
namespace {

constexpr int heliChasing = 0;
constexpr int heliLeaving = 1;
constexpr int heliWaiting = 2;

constexpr double wakeRange = 700;
constexpr double hoverHeight = 200;
constexpr double acceleration = 0.1;  // units per update, gained each update
constexpr double topSpeed = 5;
constexpr double maxLean = 0.2;
constexpr double bombInterval = 90;
constexpr double leavingUpdates = 200;
constexpr double climbSpeed = 5;

constexpr int bombFalling = 0;
constexpr int bombExploded = 1;
constexpr double blastUpdates = 20;

// Takes the first marker in the level's list that lies to the right of startX, which need not be
// the nearest. With no marker it returns startX, and Chase then ends once the helicopter is past
// the place where it began.
double FindEnd(double startX) {
    if (const Level* level = Levels::GetCurrent()) {
        for (const auto& placed : level->instances) {
            if (placed->typeName == "helicopter_end" && placed->x > startX) return placed->x;
        }
    }
    return startX;
}

// `xpos1` is its lead over the vehicle, and `ypos1` its height in the world.
void Wander(GameObj& heli) {
    if (--heli.timer <= 0) {
        heli.timer = Utils::RandBetweenInt(50, 100);
        heli.toPosX = Utils::RandBetweenFloat(100, 400);
        heli.toPosY = -hoverHeight;
    }
    const Point toTarget{heli.toPosX - heli.xpos1, heli.toPosY - heli.ypos1};
    // The vector is an angle and a speed. Adding a small push each update, instead of setting the
    // speed, gives the helicopter inertia: it swings past a target before it turns back.
    heli.movementVec.Add({std::atan2(toTarget.y, toTarget.x), acceleration});
    heli.movementVec.speed = std::min(heli.movementVec.speed, topSpeed);
    // A target that is reached is replaced on the next update.
    if (toTarget.Length() < 10) heli.timer = 0;
    // Only the horizontal part is used, because Chase sets the height from the ground.
    heli.xpos1 += heli.movementVec.X();
}

void DropBomb(const GameObj& heli, const GameObj& player) {
    GameObj* bomb = PhysicsBase::AddPhysObjAt("mine_bomb", heli.xpos, heli.ypos, 0, 1);
    if (bomb == nullptr) return;
    // The bomb takes on the vehicle's horizontal speed, give or take 1, so it comes down near the
    // vehicle instead of falling behind it. Its vertical speed is left as it was.
    const double xSpeed = player.GetBodyLinearVelocity(0).x + Utils::RandBetweenFloat(-1, 1);
    bomb->SetBodyLinearVelocity(0, xSpeed, bomb->GetBodyLinearVelocity(0).y);
}

void Chase(GameObj& heli, const GameObj& player) {
    Wander(heli);
    // The ray goes down from the position of the previous update, since xpos is set only below.
    // Over a gap the vehicle's height stands in: a ground of 600 puts the helicopter at 400.
    const double ground = heli.RaycastGetPosBelow();
    heli.ypos1 = (std::isnan(ground) ? player.ypos : ground) - hoverHeight;
    heli.xpos = player.xpos + heli.xpos1;
    heli.ypos = heli.ypos1;
    heli.dir = Utils::ScaleToPreLimit(-maxLean, maxLean, -topSpeed, topSpeed, heli.movementVec.X());
    // The test is for below zero, so an interval of 90 gives a bomb every 91 updates.
    if (--heli.timer1 < 0) {
        DropBomb(heli, player);
        heli.timer1 = heli.timer1Max;
    }
    if (heli.xpos > heli.heliEndXPos) {
        heli.state = heliLeaving;
        // The timer served Wander until now; from here it counts the 200 updates of leaving.
        heli.timer = leavingUpdates;
    }
}

}  // namespace

void GameObj::InitHelicopter() {
    dobj1 = GraphicObjects::GetDisplayObjByName("heliblades");
    frame1 = 0;
    state = heliWaiting;
    timer = 0;
    // The first bomb also waits a full interval, counted only while the helicopter is chasing.
    timer1 = timer1Max = bombInterval;
    movementVec = {};
    heliEndXPos = FindEnd(xpos);
    updateFunction = &GameObj::UpdateHelicopter;
    renderFunction = &GameObj::RenderHelicopter;
}

void GameObj::UpdateHelicopter() {
    if (state == heliWaiting) {
        if (PlayerIsWithin(wakeRange)) state = heliChasing;
    } else if (state == heliChasing) {
        if (GameVars::playerGO != nullptr) Chase(*this, *GameVars::playerGO);
    } else {
        xpos += xvel;
        // Over its 200 updates of leaving it climbs 1000 units and is then removed.
        ypos -= climbSpeed;
        if (--timer <= 0) RemoveObject(&GameObj::RemovePhysObj);
    }
    // Runs in every state, so the blades turn even while the helicopter waits.
    frame1 = RandomFrame(dobj1);
}

void GameObj::RenderHelicopter() {
    RenderDispObjNormally();
    // The blades are a separate graphic, drawn after the hull and with the same dir so that they
    // lean with it.
    RenderDispObjAt(xpos, ypos, dobj1, frame1, nullptr, dir);
}

// The helicopter finds the end marker in the level's data, so the object is not needed.
void GameObj::InitHelicopterEnd() {
    FreeAtOnce();
}

void GameObj::InitMineBomb() {
    state = bombFalling;
    updateFunction = &GameObj::UpdateMineBomb;
    onHitFunction = &GameObj::OnHitMineBomb;
}

// Only holds the first frame; nothing here moves the bomb, so its fall is left to the body.
void GameObj::UpdateMineBomb() {
    frame = 0;
}

void GameObj::OnHitMineBomb(GameObj* other) {
    if (other == nullptr || state != bombFalling) return;
    // Set first, so that a bomb touching two things goes off once.
    state = bombExploded;
    RemoveObject(&GameObj::RemovePhysObj);
    // A direct hit goes straight to the vehicle and leaves no blast. Any other contact leaves a
    // mine_bomb_explode behind, which the vehicle may still run into. The visible explosion is
    // added in both cases.
    if (!IsSideViewPlayer(other)) {
        PhysicsBase::AddPhysObjAt("mine_bomb_explode", xpos, ypos, 0, 1);
    } else if (GameObj* vehicle = SideViewVehicle()) {
        vehicle->PlayerHitMine();
    }
    AddMineExplosion();
}

// The blast is an unseen mine, for a moment.
void GameObj::InitMineBombExplode() {
    visible = false;
    // The blast can be touched for 20 updates only.
    timer = blastUpdates;
    updateFunction = &GameObj::UpdateMineBombExplode;
    onHitFunction = &GameObj::OnHitMine;
}

void GameObj::UpdateMineBombExplode() {
    if (--timer <= 0) RemoveObject(&GameObj::RemovePhysObj);
}

void AddHelicopterBehaviours(BehaviourTable& table) {
    table.Add("InitHelicopter", &GameObj::InitHelicopter);
    table.Add("InitHelicopterEnd", &GameObj::InitHelicopterEnd);
    table.Add("InitMineBomb", &GameObj::InitMineBomb);
    table.Add("InitMineBombExplode", &GameObj::InitMineBombExplode);
}

}  // namespace quendral
