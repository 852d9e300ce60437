/*
 * Works out race places, predicts and draws a ball's dotted path, and holds a list of 3D shapes
 * with one box in it. For the path, RenderBallPath takes gravity and drag from the physics space,
 * has PredictBallPath refill the shared positions array, and then draws some of those points
 * relative to the camera. InitBallPath switches the path off until ballpath_doit is set again.
 * Init3DObjsOnce has to run before GetObject3D can find the box.
 */
#include "flow/extras/game_extras.h"

#include "flow/game.h"
#include "flow/game_vars.h"
#include "frame/defs.h"
#include "objects/core/camera.h"
#include "objects/core/game_objects.h"
#include "objects/core/obj_3d.h"
#include "render/display_obj.h"
#include "render/graphic_objects.h"
#include "world/physics/physics_base.h"

namespace quendral {
namespace {

// The dots march along the path: every fourth point has one, starting half a point further on with each frame.
constexpr int dottedPoints = 45;
constexpr int pointsPerDot = 4;
constexpr double dotAdvancePerFrame = 0.5;

// A corner's number is x + 2y + 4z, where each of the three is 0 for the low side and 1 for the
// high one. Corner 5 is therefore (1, -1, 2). Each pair of triangles makes one face.
constexpr int boxTriangles[][3] = {{0, 1, 3}, {0, 3, 2}, {0, 2, 6}, {0, 6, 4}, {1, 5, 7}, {1, 7, 3},
                                   {5, 4, 6}, {5, 6, 7}, {0, 4, 5}, {0, 5, 1}, {2, 3, 7}, {2, 7, 6}};

int CountRacersAhead(const GameObj* racer, bool countPlayer) {
    int ahead = 0;
    GameObjects::ForEachActive([&](const GameObj& other) {
        const bool races = other.name == "aicar" || (countPlayer && other.name == "player");
        // Only a racer strictly further right counts, so a tie or the racer itself adds nothing.
        // Without a racer the result is 0, the same as for the leader.
        if (racer && races && other.xpos > racer->xpos) ++ahead;
    });
    return ahead;
}

}  // namespace

std::vector<Obj3D> GameExtras::objs3d;

int GameExtras::GetPlayerPosition() {
    return CountRacersAhead(GameVars::playerGO, false);
}

int GameExtras::GetAIPosition(const GameObj* racer) {
    return CountRacersAhead(racer, true);
}

void GameExtras::InitBallPath() {
    positions = {};
    ballpath_doit = false;
    ballLineOffset = 0;
}

void GameExtras::PredictBallPath(Point start, double gravity, double drag) {
    constexpr double stepSeconds = 1 / Defs::fps;
    // The yearless share is turned into a factor for one step, which compounds to 1 - drag over a
    // second: with a drag of 0.2, a fifth of the speed is gone after Defs::fps steps.
    const double speedKept = std::pow(1 - drag, stepSeconds);
    Point velocity = Point{ballpath_dx, ballpath_dy} * (ballpath_scaler / ballpath_mass);
    Point ball = start;
    // Gravity acts first, then drag, then the move, so the first stored point is already one step
    // past the start.
    for (Point& position : positions) {
        velocity.y += gravity * stepSeconds;
        velocity = velocity * speedKept;
        ball += velocity * stepSeconds;
        position = ball;
    }
}

void GameExtras::RenderBallPath(Point start) {
    const DisplayObj* dot = ballpath_doit ? GraphicObjects::GetDisplayObjByName("ball_line_sprite") : nullptr;
    if (!dot) return;
    const Space& space = PhysicsBase::GetPhysSpace();
    PredictBallPath(start, space.Gravity().y, space.WorldLinearDrag());

    // The offset wraps before it reaches 4, so the last dot, which starts from point 44, still
    // reads inside the 50 predicted positions.
    ballLineOffset = std::fmod(ballLineOffset + dotAdvancePerFrame, pointsPerDot);
    for (int i = 0; i < dottedPoints; i += pointsPerDot) {
        const Point onScreen = positions[i + ToInt(ballLineOffset)] - Game::camera.RoundedPosition();
        dot->RenderAt(0, nullptr, onScreen.x, onScreen.y);
    }
}

void GameExtras::Init3DObjsOnce() {
    Obj3D box;
    for (const double z : {-2, 2}) {
        for (const double y : {-1, 1}) {
            for (const double x : {-1, 1}) box.AddVertex(x, y, z);
        }
    }
    for (const auto& [v0, v1, v2] : boxTriangles) box.AddTriangle(v0, v1, v2);
    // GetObject3D hands out pointers into this vector, so filling it again makes earlier ones
    // invalid.
    objs3d = {box};
}

Obj3D* GameExtras::GetObject3D(int index) {
    return HasIndex(objs3d, index) ? &objs3d[index] : nullptr;
}

}  // namespace quendral
