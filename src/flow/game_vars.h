#pragma once

#include <string>
#include <vector>

#include "flow/rules/level_registers.h"
#include "flow/rules/objective_counters.h"
#include "flow/rules/player_progress.h"
#include "flow/rules/race_rules.h"
#include "flow/rules/team_cars.h"
#include "platform/core/geometry.h"

namespace quendral {

class GameObj;

// The rules state. This class holds the running level's clock, score and flags; its bases in flow/rules hold the rest,
// and all of it is reached as GameVars::name. Times are counts of updates.
class GameVars : public PlayerProgress,
                 public ObjectiveCounters,
                 public TeamCars,
                 public LevelRegisters,
                 public RaceRules {
public:
    static void InitOnce();
    // The state of a new game.
    static void ResetEverything();
    // Runs before any object of the level exists, and the second once the placed objects do.
    static void InitForLevel();
    static void InitForLevel_PostObjects();
    // The main loop calls these two around every update, also when no level runs.
    static void InitForFrame();
    static void ExitForFrame() {}
    static void UpdateForFrame();
    static void InitHierarchies() {}

    // The clock.

    // Time used, with penalties. A time pickup can take it below 0.
    static inline int raceTimer = 0;
    // The limit and the time for a full score. Only the level-info object sets them.
    static inline int raceTimerMax = 0;
    static inline int goldTime = 0;
    static inline int stopwatch = 0;
    static inline int bombTimer = 0;
    static inline bool doingLevelIntro = false;
    static inline int levelIntroTimer = 0;
    static inline int levelIntroTimerMax = 0;

    // Counts one update, and fails the level once the limit is passed.
    static void UpdateRaceTimer();
    static void StartLevelIntro(double seconds);
    static void UpdateLevelIntro();
    // Adds at most three seconds, and shows them in a popup.
    static void AddToBombTimer(int seconds);

    // Winning and losing.

    // Points gathered in play, until a win replaces them by the time score.
    static inline int levelScore = 0;

    // Moves on from the current objective if it has passed; after the last one the level is won.
    static void UpdateMissions();
    static void SetLevelSuccess();
    static void SetLevelFailed(int reason, std::string_view text);
    static void AddScore(int points) { levelScore += points; }
    // What a finish at this moment would earn: 1000 up to the gold time, falling to 0 at the limit.
    static int Voskel_GetLevelScore();
    // 0 to 3.
    static int Voskel_GetRatingFromScore(int score);
    // 0 to 5, from the share of the time that is left and from the driven object's health.
    static int GetTimeRating();
    static int GetHealthRating();

    // Cash. Pickups taken less than a second apart form a streak, worth 10, 30 and then 60 each.

    static inline int levelCash = 0;
    static inline int cashPickupTimer = 0;
    static inline int cashPickupLevel = 0;

    static void AddToCash(int amount) { levelCash += amount; }
    static int GetCashFromLevel();
    static void StartCashPickupTimer();
    static void IncrementCashLevel();
    static void ResetCashPickupTimer();
    static void UpdateCashPickupTimer();

    // Zombies and traffic.

    // Points for a zombie, by what killed it.
    static constexpr int points_carspike_front = 5;
    static constexpr int points_carspike_back = 10;
    static constexpr int points_push_front = 15;
    static constexpr int points_push_back = 20;
    static constexpr int points_normal = 5;
    static constexpr int points_sceneryspike = 25;

    static inline std::vector<GameObj*> zomebieGOs;
    static inline int zombieGroanTimer = 0;
    static inline bool stopAICars = false;
    static inline int stopAICarTimer = 0;

    // The frame of the score popup's art that shows these points.
    static int ZombieGetFrameIndexFromPoints(int points);
    // The game's update runs neither of these.
    static void UpdateZombieGroans();
    static void UpdateAICarStopper();

    // The level's look, flags and markers.

    static inline int grassFrame = 0;
    static inline int dirtFrame = 0;
    static inline bool levelUseLights = true;
    static inline int renderDebugMode = 0;
    static inline bool showingIngameTutorial = false;
    static inline double brakeLevel = 1;
    static inline int maxKicks = 0;
    static inline int goldKicks = 0;
    static inline std::vector<GameObj*> patrolMarkers;
    static inline std::vector<GameObj*> jumpMarkers;
    static inline std::vector<GameObj*> runMarkers;
    static inline GameObj* footballGO = nullptr;
    // Where a result screen goes next.
    static inline std::string nextScreenName;

    // While this is set, each gameplay update runs several times over.
    static inline bool doingFastForward = false;
    static inline int fastforwardoffset = 0;
    static constexpr int fastForward_numskips = 4;

    // How much faster a spray particle falls with each update.
    static constexpr double gravity_GO = 0.2;
    static constexpr int ballLineLength = 80;

    // Touch areas, in design units. The HUD moves the first four onto its buttons.

    static inline Rect touchRect_Accel{0.5, 0, 0.5, 0.5};
    static inline Rect touchRect_Decel{0.5, 0, 0.5, 0.5};
    static inline Rect touchRect_Left{0, 0.5, 0.5, 1};
    static inline Rect touchRect_Right{0.5, 0.5, 0.5, 1};
    static inline Rect touchRect_Jump{0, 0, 0.5, 0.5};
    static inline Rect touchRect_Tilt{0.5, 0, 0.5, 0.5};

    // Zeroed before every update.

    static inline int numHierarchiesRendered = 0;
    static inline int numHierarchiesClipped = 0;
    static inline int numWaterTimesAdded = 0;
    static inline int numMudTimesAdded = 0;
};

}  // namespace quendral
