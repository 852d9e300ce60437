#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "flow/extras/game_extras.h"
#include "flow/game_settings.h"
#include "platform/core/geometry.h"

namespace quendral {

class Camera;
class Clip;
class EdLine;
class GameObj;
class HudController;
class Main;
struct ParsedParams;
struct PhysObj_Material;
class PhysObjs;

// The game controller: it boots the game layer, and starts, updates, draws and ends the levels. Each group of
// functions below is defined in the file named above it. Times are counts of updates.
class Game : public GameSettings, public GameExtras {
public:
    // Who owns the display.
    static constexpr int gameState_UI = 0;
    static constexpr int gameState_Play = 1;
    static constexpr int gameState_Walkthrough = 2;

    // A level passes at once from LevelStart to Play, stays in Complete for a second after it is won or lost, and then
    // passes at once through EndScreen to Null. Nothing enters the last three states.
    static constexpr int levelState_LevelStart = 0;
    static constexpr int levelState_Play = 1;
    static constexpr int levelState_Null = 2;
    static constexpr int levelState_Editor = 3;
    static constexpr int levelState_Complete = 4;
    static constexpr int levelState_EndScreen = 5;
    static constexpr int levelState_BonusSectionStart = 6;
    static constexpr int levelState_BonusSection = 7;
    static constexpr int levelState_PlayerDead = 8;

    static inline Main* main = nullptr;
    // The game screen's container.
    static inline std::shared_ptr<Clip> currentMC;
    // A canvas for whoever draws vectors on their way to a bitmap. Clear it before use.
    static inline std::shared_ptr<Clip> fillScreenMC;
    static Camera camera;
    static HudController hudController;
    static PhysObjs objectDefs;
    static std::vector<PhysObj_Material> physMaterials;

    static inline int gameState = gameState_UI;
    static inline int levelState = levelState_LevelStart;
    static inline int levelStateTimer = 0;
    // Updates of play since the level started: the objects' animation clock.
    static inline int levelTimer = 0;
    // Set from the boot until the first level starts. The pause page has a flag of its own.
    static inline bool pause = false;
    static inline bool doingWalkthrough = false;
    static inline int currentBackground = 0;
    // The texture page drawn over the level, or -1.
    static inline int currentDisplayTexture = -1;

    // The result of the level that ended last. Only a win writes the score and the rating.
    static inline bool levelSuccessFlag = false;
    static inline int levelFailReason = 0;
    static inline std::string levelFailReasonText;
    static inline int levelScore = 0;
    static inline int lastRating = 0;

    // The view stays inside this part of the world.
    static inline Rect boundingRectangle;
    static inline double shakeX = 0;
    static inline double shakeY = 0;
    static inline int shakeTimer = 0;
    static inline int shakeTimerMax = 0;

    static inline bool buttonClickedThisUpdate = false;
    static inline bool mouseDown = false;
    static inline bool mouseReleased = false;
    // In design units; kept only in a level with a football.
    static inline Point mousePos;

    // game_boot.cpp

    // Returns before the boot is over: InitGame follows when the renderer is ready.
    static void InitOnce(Main* application);
    static void InitGame();
    static void StartTitleScreen();
    // Clears all progress, and leaves saving to the caller.
    static void ResetEverything();
    static void LoadPhysMaterials();
    // An unknown name is logged and gives the default material.
    static const PhysObj_Material& GetPhysMaterialByName(std::string_view name);

    // game_level.cpp

    static void StartLevel(bool walkthrough = false);
    static void StopLevel();
    static void InitLevelState(int state);
    // Runs inside the call: what is left of the caller's update or frame works on the new level.
    static void RestartLevel();
    static void NextLevel();

    // game_spawning.cpp

    // Makes an object without bodies and runs its definition's init function. Gives null when the definition is
    // unknown or has no graphic.
    // `parsed`, when given, is `params` split already.
    static GameObj* AddGameObjectAt(std::string_view typeName, double x, double y, double rotDeg, double scale,
                                    std::string_view instanceName = "", std::string_view params = "",
                                    std::string_view id = "", bool xflip = false,
                                    const std::shared_ptr<const ParsedParams>& parsed = nullptr);
    // The same with the definition's secondary init function.
    static GameObj* AddSecondaryGameObjectAt(std::string_view typeName, double x, double y, double rotDeg, double scale,
                                             std::string_view instanceName = "", std::string_view params = "",
                                             std::string_view id = "", bool xflip = false);
    static void InitLevelPlayFromEditorObjects_NoMissionObjects();
    // Objectives are counted from 0 here, and from 1 in the objects' "mission" parameter.
    static void InitLevelPlayFromEditorObjects_JustCurrentMissionObjects(int objectiveIndex);
    static void RemoveMissionObjectsAfterMission(int objectiveIndex);
    static void InitMessage(std::string_view text, double x = 320, double y = 100);

    // game_update.cpp

    static void UpdateGameplay();

    // game_results.cpp

    static void DoEndLevelStuff();
    // Sets GameVars::currentScore to the sum of the best scores of all passed levels.
    static void CalculateScore();
    static void SubmitStats();

    // game_camera.cpp

    static void InitScrollForLevel();
    // Settles the camera on the driven car.
    static void InitBackground();
    static void UpdateScroll();
    static void UpdateScroll_Walkthrough();
    static void InitShakeCamForLevel();
    // Strength 1 shakes for 50 updates. Replaces a running shake.
    static void StartShake(double strength);

    // game_render.cpp

    static void Render();
    static void RenderPanel();

    // game_queries.cpp

    // Switches the objects whose first logic link is the source, each with a click.
    static void DoSwitch(const GameObj* source);
    // Silently switches the objects that a switch joint ties to the source.
    static void DoGameObjSwitch(const GameObj* source);
    // The id at the other end of the first switch joint that names this one, or the empty text.
    static std::string GetSwitchJointName(std::string_view id);

    // -1 when no line has that id.
    static int GetLineIndexByName(std::string_view name);
    static EdLine* GetLineByIndex(int index);
    static std::vector<EdLine*> GetLineListByType(int type);
    static int GetNumLinesByType(int type);
    // These two give an index among all lines, and 0 when there is no such line.
    static int GetNearestPathLine(double x, double y);
    static int GetLineIndexByTypeIndex(int type, int n);
    // The map cell under a world point; 0 outside the map.
    static int GetMapData(double x, double y);

    // The first clickable object near a point of the screen.
    static GameObj* HitTestPhysObjGraphics(double x, double y);
    static void DoOnClickedControl();
    static void UpdateControl();
};

}  // namespace quendral
