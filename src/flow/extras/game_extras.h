#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/core/geometry.h"

namespace quendral {

class GameObj;
class Obj3D;
class PlayerRecording;
class WalkthroughRecording;
struct WalkthroughRecordingPoint;

// The part of Game that serves other modes of play. The top-down game calls none of it, apart from building the box.
class GameExtras {
public:
    // Rivals from the runs that were recorded on the current level (ghost_racers.cpp). AddCars takes local runs only.
    static std::vector<PlayerRecording> aiGenerateList;
    static void AddCars();
    static void GetAllRaceDataCB();  // once the server's index has come: fetches the runs, and then starts them
    static void loadedRunsCB();
    static void loadedRunsCB_LocalData();
    static void GenerateAIPlayersFromList();

    // The walkthrough that is being recorded or played.
    static inline std::shared_ptr<WalkthroughRecording> walkthroughRecording;
    static inline GameObj* walkthroughCursorGO = nullptr;
    static WalkthroughRecordingPoint currentWalkthroughRecordingPoint;

    // Race places, from 0: how many racers are further right.
    static int GetPlayerPosition();
    static int GetAIPosition(const GameObj* racer);

    // Each replaces the static objects by one prebuilt triangle list for every texture page, or every whole depth.
    static void MakeCombinedStaticsByTexturePage();
    static void MakeCombinedStaticsByLayer() { MakeCombinedStaticsByTexturePage(); }
    static void MakeCombinedStaticsByZpos();

    // The dotted path that a ball would take if it got the impulse (ballpath_dx, ballpath_dy).
    static constexpr int numPositions = 50;
    static inline std::array<Point, numPositions> positions{};
    static inline bool ballpath_doit = false;
    static inline double ballpath_dx = 0;
    static inline double ballpath_dy = 0;
    static inline double ballpath_mass = 1;
    static inline double ballpath_scaler = 1;
    static inline double ballLineOffset = 0;

    static void InitBallPath();
    // Gravity is in units per second squared; the drag is the share of its speed that the ball loses in a second.
    static void PredictBallPath(Point start, double gravity, double drag);
    // Draws nothing unless ballpath_doit is set.
    static void RenderBallPath(Point start);

    static std::vector<Obj3D> objs3d;

    static void Init3DObjsOnce();
    // Null outside the list.
    static Obj3D* GetObject3D(int index);
};

}  // namespace quendral
