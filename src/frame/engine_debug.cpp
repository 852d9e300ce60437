/*
 * Measures named spans of time and draws physics shapes and level lines over a bitmap. For the
 * timers the order is StartTimers, pairs of StartTimer and EndTimer, StopTimers, then
 * CreateGetTimerStrings, which turns the results into text for GetTimerString. The overlays depend
 * on bits of debugMode instead and shift world positions by the camera before drawing.
 */
#include "frame/engine_debug.h"

#include <fmt/format.h>

#include "flow/game.h"
#include "frame/utils.h"
#include "objects/core/camera.h"
#include "platform/app/app.h"
#include "world/level/ed_line.h"
#include "world/level/level.h"
#include "world/level/levels.h"
#include "world/physics/physics_base.h"

namespace quendral {
namespace {

constexpr size_t leastTimerStrings = 10;
constexpr std::uint32_t solidColour = 0xffff0000;
constexpr std::uint32_t sensorColour = 0xff00ff00;
constexpr std::uint32_t lineColour = 0xffffff00;
constexpr int dotsOfAShapeEdge = 50;
constexpr int dotsOfALineEdge = 1000;

struct Timer {
    std::string name;
    double start = 0;  // milliseconds
    double time = 0;
};

std::vector<Timer> timers;
double immediateStart = 0;

bool TimersOn() {
    return EngineDebug::useTimers && Game::usedebug;
}

// Whole milliseconds, so a span shorter than one reads as 0 or 1.
double Now() {
    return std::floor(App::Milliseconds());
}

Point OnScreen(Point world) {
    return world - Point{Game::camera.x, Game::camera.y};
}

// Joins each point to the one before it and does not close the shape: 4 points give 3 edges, and
// fewer than 2 give none.
void RenderOpenOutline(BitmapData* target, std::span<const Point> points, int dots, std::uint32_t colour) {
    for (size_t i = 1; i < points.size(); ++i) {
        const Point from = OnScreen(points[i - 1]);
        const Point to = OnScreen(points[i]);
        Utils::RenderDotLine(target, from.x, from.y, to.x, to.y, dots, colour);
    }
}

}  // namespace

void EngineDebug::InitOnce() {
    timers.clear();
    timerStrings.clear();
}

// Drops the timers of the previous round, which would otherwise pile up in the list.
void EngineDebug::StartTimers() {
    if (!TimersOn()) return;
    timers.clear();
    StartTimer("total");
}

void EngineDebug::StopTimers() {
    EndTimer("total");
}

void EngineDebug::StartTimer(std::string_view name) {
    if (TimersOn()) timers.push_back({std::string(name), Now()});
}

void EngineDebug::EndTimer(std::string_view name) {
    if (!TimersOn()) return;
    for (Timer& timer : timers) {
        // The search goes on after a match, so timers that share a name are all set, each from its
        // own start: starts at 0 and 10 with an end at 25 give 25 and 15.
        if (timer.name == name) timer.time = Now() - timer.start;
    }
}

// A timer that has not ended yet shows 0, so this belongs after StopTimers.
void EngineDebug::CreateGetTimerStrings() {
    if (!TimersOn()) return;
    timerStrings.clear();
    for (const Timer& timer : timers) timerStrings.push_back(timer.name + " : " + NumberToText(timer.time));
    // Pads with empty strings: 3 timers give 10 strings, 12 timers give 12.
    timerStrings.resize(std::max(timers.size(), leastTimerStrings));
}

std::string EngineDebug::GetTimerString(int index) {
    return TimersOn() && HasIndex(timerStrings, index) ? timerStrings[index] : "";
}

void EngineDebug::StartImmediateTimer() {
    // There is a single start time, so a second start replaces the first and these spans cannot
    // nest.
    if (TimersOn()) immediateStart = Now();
}

void EngineDebug::StopImmediateTimer(std::string_view label) {
    if (TimersOn()) Utils::print(fmt::format("Immediate Timer: {} - {}", NumberToText(Now() - immediateStart), label));
}

void EngineDebug::RenderPhys(BitmapData* target) {
    if (!IsSet(showPhysics)) return;
    for (const Body& body : PhysicsBase::GetPhysSpace().Bodies()) {
        for (const PhysShape& shape : body.Shapes()) {
            const std::uint32_t colour = shape.IsSensor() ? sensorColour : solidColour;
            if (shape.IsCircle()) {
                const Point centre = OnScreen(shape.WorldCentre());
                Utils::RenderCircle(target, centre.x, centre.y, shape.Radius(), colour);
            } else {
                RenderOpenOutline(target, shape.WorldVertices(), dotsOfAShapeEdge, colour);
            }
        }
    }
}

void EngineDebug::RenderLines(BitmapData* target) {
    // The test for a current level must come before the loop, which dereferences it.
    if (target == nullptr || !IsSet(showCollision) || !Levels::GetCurrent()) return;
    for (const auto& line : Levels::GetCurrent()->lines)
        RenderOpenOutline(target, line->points, dotsOfALineEdge, lineColour);
}

}  // namespace quendral
