// Tests between game objects that go by distance alone. The game's update runs none of them.
#include "flow/game.h"
#include "frame/maths/poly.h"
#include "objects/core/game_objects.h"
#include "world/physics/collision.h"

namespace quendral {
namespace {

// Stands in for the projectile's own radius, which the pass does not read.
constexpr double projectileRadius = 20;
constexpr double pickupReach = 10;
constexpr double switchReach = 30;
constexpr double boundingBoxMargin = 50;
constexpr int pushBackSteps = 50;

double Dist2To(const Line& line, Point point) {
    return Collision::Dist2ToLine(line.x0, line.y0, line.x1, line.y1, point.x, point.y);
}

}  // namespace

double Collision::DistBetween(const GameObj& a, const GameObj& b) {
    return std::sqrt(Dist2Between(a, b));
}

double Collision::Dist2Between(const GameObj& a, const GameObj& b) {
    return Dist2BetweenPoints(a.xpos, a.ypos, b.xpos, b.ypos);
}

bool Collision::GameObjectInPolyBoundingBox(const GameObj& object, const Poly& poly) {
    // A polygon without a rectangle is never near, and is not counted as a test.
    if (!poly.boundingRectangle) return false;
    ++stats_numBBTests;
    const double margin = object.radius + boundingBoxMargin;
    const Rect box = poly.boundingRectangle->Inflated(margin, margin);
    return object.xpos >= box.x && object.xpos <= box.Right() && object.ypos >= box.y && object.ypos <= box.Bottom();
}

bool Collision::PolyCollision(GameObj& object, const Poly& poly, double xoff, double yoff, double rad) {
    ++stats_numPolyCollisionTests;
    const Point centre{object.xpos + xoff, object.ypos + yoff};
    const Line* nearest = nullptr;
    // Starting from the squared radius means that only overlapped lines can win. A line at exactly
    // the radius is no hit, and of two equally near lines the earlier one stays.
    double nearestDist2 = rad * rad;
    Point touch;
    for (const Line& line : poly.lineList) {
        if (!SideOfLine(line.x0, line.y0, line.x1, line.y1, centre.x, centre.y)) continue;
        // A line of zero length passes the side test but yields a NaN distance, which fails this
        // comparison.
        if (const double dist2 = Dist2To(line, centre); dist2 < nearestDist2) {
            nearest = &line;
            nearestDist2 = dist2;
            // Copied at once, because the next distance test overwrites the closest-point fields.
            touch = {closestX, closestY};
        }
    }
    if (nearest == nullptr) return false;
    ++stats_numIntersections;
    Intersected(object, *nearest, touch.x, touch.y, xoff, yoff, rad);
    // Points into the polygon's own line list, and keeps its old value after a miss.
    PolyCollision_LineHit = nearest;
    return true;
}

void Collision::Intersected(GameObj& object, const Line& line, double ix, double iy, double xoff, double yoff,
                            double rad) {
    // One fiftieth of the way from the touch point to the previous centre. With the touch at (0,0)
    // and the old centre at (0,-50) the step is (0,-1). A centre now at (0,-5) with radius 20 is
    // then moved 16 times, to (0,-21), the first place more than 20 away.
    const Point step{(object.oldxpos + xoff - ix) / pushBackSteps, (object.oldypos + yoff - iy) / pushBackSteps};
    Point centre{object.xpos + xoff, object.ypos + yoff};
    // If no step gets clear of the line, the object keeps its position.
    for (int i = 0; i < pushBackSteps; ++i) {
        centre += step;
        if (Dist2To(line, centre) > rad * rad) {
            object.xpos = centre.x - xoff;
            object.ypos = centre.y - yoff;
            return;
        }
    }
}

void Collision::Update() {
    // Clears the counters only; the object lists are renewed by MakeLists.
    stats_numIntersections = stats_numBBTests = stats_numPolyCollisionTests = 0;
}

// Must run before ProjectileGoPhysObjCollision, which reads these lists. They hold plain pointers,
// so they are good only as long as the objects in them.
void Collision::MakeLists() {
    ProjectileList.clear();
    PhysObjList.clear();
    GameObjects::ForEachActive([](GameObj& object) {
        if (object.colFlag_isBall) ProjectileList.push_back(&object);
        if (object.colFlag_isGoPhysObj && !object.killed) PhysObjList.push_back(&object);
    });
}

void Collision::ProjectileGoPhysObjCollision() {
    for (GameObj* projectile : ProjectileList) {
        for (GameObj* target : PhysObjList) {
            const double reach = target->radius + projectileRadius;
            const double dx = projectile->xpos - target->xpos + target->colOffsetX;
            const double dy = projectile->ypos - target->ypos + target->colOffsetY;
            // Called once for each projectile within reach, so one target can be hit several times
            // in a pass.
            if (dx * dx + dy * dy < reach * reach) target->onHitFunction(*target, projectile);
        }
    }
}

void Collision::PlayerPickupCollision() {
    const GameObjects::List pickups = GameObjects::GetGameObjListByFlag(&GameObj::colFlag_canBePickedUp);
    for (GameObj* player : GameObjects::GetGameObjListByName("bug")) {
        for (GameObj* pickup : pickups) {
            // The killed flag is read anew for each player, since a hit earlier in this pass may
            // have set it.
            if (!pickup->killed && DistBetween(*player, *pickup) < pickupReach + pickup->radius) {
                pickup->onHitFunction(*pickup, player);
            }
        }
    }
}

void Collision::PlayerSwitchCollision() {
    const GameObjects::List switches = GameObjects::GetGameObjListByName("switch");
    for (GameObj* player : GameObjects::GetGameObjListByName("bug")) {
        for (GameObj* button : switches) {
            // An object in the contact list has already arrived, so a switch that records contacts
            // does not fire again while the object stays near.
            const bool arrives = !button->Switch_IsInContactList(player) && DistBetween(*player, *button) < switchReach;
            if (!arrives || !button->doSwitchFunction) continue;
            // Recorded before the switch function runs, so a refusal also holds until the object
            // has left. Other switch types record nothing here and are tried on every pass within
            // reach.
            if (button->switchType == "2way") button->Switch_AddToContactList(player);
            if (button->doSwitchFunction(*button)) Game::DoGameObjSwitch(button);
        }
    }
    for (GameObj* button : switches) {
        // Forgets whatever is 30 or more away, the exact opposite of the arrival test, so that
        // coming back fires the switch again.
        std::erase_if(button->switchContactList,
                      [button](const GameObj* other) { return DistBetween(*other, *button) >= switchReach; });
    }
}

}  // namespace quendral
