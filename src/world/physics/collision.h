#pragma once

#include <span>
#include <vector>

#include "platform/core/numbers.h"

namespace quendral {

class GameObj;
struct Line;
class Poly;

// Tests on points and segments, and simple passes over game objects that need no physics. Further results are left in
// the static fields: read them straight after the call.
class Collision {
public:
    // The unclamped position of the point along the segment. NaN for a segment of zero length.
    static double ClosestPointOnLine(double x0, double y0, double x1, double y1, double x, double y);
    static double DistToLine(double x0, double y0, double x1, double y1, double x, double y);
    static double Dist2ToLine(double x0, double y0, double x1, double y1, double x, double y);

    // Whether the point is level with the segment's start or ahead of it.
    static bool SideOfLine(double x0, double y0, double x1, double y1, double x, double y);
    static bool SideOfLine1(const Line& line, double x, double y);

    static double DotProduct(double x0, double y0, double x1, double y1) { return x0 * x1 + y0 * y1; }
    static bool PointInConvexPoly(double x, double y, std::span<const Line> lines);

    // Works by slopes, so a vertical segment never crosses anything.
    static bool LineLineIntersection(const Line& line0, const Line& line1);

    static double DistBetweenPoints(double x0, double y0, double x1, double y1);
    static double Dist2BetweenPoints(double x0, double y0, double x1, double y1);
    static double DistBetween(const GameObj& a, const GameObj& b);
    static double Dist2Between(const GameObj& a, const GameObj& b);

    static bool GameObjectInPolyBoundingBox(const GameObj& object, const Poly& poly);

    // Pushes a circle at an offset from the object back off the nearest line of the polygon that it overlaps.
    static bool PolyCollision(GameObj& object, const Poly& poly, double xoff, double yoff, double rad);
    static void Intersected(GameObj& object, const Line& line, double ix, double iy, double xoff, double yoff,
                            double rad);

    static void Update();
    static void MakeLists();
    static void PlayerPickupCollision();
    static void PlayerSwitchCollision();
    static void ProjectileGoPhysObjCollision();

    static inline double closestX = 0;
    static inline double closestY = 0;
    static inline double closestInfiniteX = 0;
    static inline double closestInfiniteY = 0;
    static inline double lastDot = notANumber;
    static inline double IntersectionX = 0;
    static inline double IntersectionY = 0;
    static inline const Line* PolyCollision_LineHit = nullptr;
    static inline int stats_numIntersections = 0;
    static inline int stats_numBBTests = 0;
    static inline int stats_numPolyCollisionTests = 0;
    static inline std::vector<GameObj*> ProjectileList;
    static inline std::vector<GameObj*> PhysObjList;
};

}  // namespace quendral
