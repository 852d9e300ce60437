// The one-time start of the game layer, and the reset of all progress.

#include <fmt/format.h>

#include "flow/achievements/achievements.h"
#include "flow/extras/hint_popups.h"
#include "flow/extras/skills.h"
#include "flow/game.h"
#include "flow/game_vars.h"
#include "flow/hud_controller.h"
#include "flow/missions.h"
#include "flow/save/save_data.h"
#include "flow/stats.h"
#include "frame/engine_debug.h"
#include "frame/external_data.h"
#include "frame/input/mouse_control.h"
#include "frame/main.h"
#include "frame/sound/audio.h"
#include "frame/utils.h"
#include "frame/vars.h"
#include "objects/core/camera.h"
#include "objects/core/game_objects.h"
#include "objects/lines/grass.h"
#include "objects/particles/particles.h"
#include "objects/vehicles/surface_parameters.h"
#include "objects/vehicles/top_down_car_defs.h"
#include "render/gpu/s3d.h"
#include "render/level_dobj_cache.h"
#include "render/text/bitmap_font.h"
#include "render/text/text_strings.h"
#include "services/adverts/lic_ads.h"
#include "sideview/bike_defs.h"
#include "sideview/runs/player_recordings.h"
#include "sideview/walkthrough/walkthrough.h"
#include "sideview/walkthrough/walkthrough_recording.h"
#include "ui/core/ui.h"
#include "ui/pages/uix.h"
#include "world/definitions/game_layers.h"
#include "world/definitions/phys_obj_material.h"
#include "world/definitions/phys_objs.h"
#include "world/definitions/poly_materials.h"
#include "world/level/levels.h"
#include "world/parameters/object_parameters.h"
#include "world/parameters/poly_defs.h"

namespace quendral {
namespace {

// InitOnce sets the plain state, loads the definitions and tuning values, then hands s3d a
// callback that runs InitGame for the rest. InitGame loads the levels and sets up missions,
// achievements and hints, brings progress to its final state, and ends on the title screen.
// ExternalData is told to drop its XML only after these loading steps, as LoadDefinitions and
// LoadPhysMaterials read from it. ResetEverything touches only progress and leaves the definitions
// as they are.
constexpr int cashWithEverythingUnlocked = 100000;

// The order matters: the first to register a parameter kind decides its default, and anything may read a tuning value.
void LoadDefinitions() {
    Vars::InitOnce();
    BitmapFonts::InitOnce();
    TextStrings::InitOnce();
    PlayerRecordings::InitOnce();
    PolyMaterials::InitOnce();
    ObjectParameters::InitOnce();
    PolyDefs::InitOnce();
    UIX::InitOnce();
    SurfaceParameters::InitOnce();
    BikeDefs::InitOnce();
    Skills::InitOnce();
    TopDownCarDefs::InitOnce();
    Grass::InitOnce();
    GameLayers::InitOnce();
    LevelDobjCache::InitOnce();
    Game::LoadPhysMaterials();
    // Starting from an empty set keeps definitions of an earlier load from mixing with the new
    // ones.
    Game::objectDefs = {};
    Game::objectDefs.InitFromXml(ExternalData::xml.Root());
}

}  // namespace

Camera Game::camera;
HudController Game::hudController;
PhysObjs Game::objectDefs;
// GetPhysMaterialByName hands out references into this vector, so refilling it leaves the earlier
// ones dangling.
std::vector<PhysObj_Material> Game::physMaterials;

// The application must not be null, because StartTitleScreen later calls ClearStage through main.
void Game::InitOnce(Main* application) {
    main = application;
    gameState = gameState_UI;
    levelState = levelState_LevelStart;
    // No texture page is shown at first; the first step up from -1 lands on page 0.
    currentDisplayTexture = -1;
    Levels::currentIndex = 0;
    fillScreenMC = std::make_shared<Clip>();
    camera.Reset();
    hudController.InitOnce();
    Init3DObjsOnce();

    LoadDefinitions();
    GameVars::InitOnce();
    Stats::InitOnce();

    // When the callback runs is up to s3d, so code added after this call must not count on the
    // levels being loaded.
    s3d::InitOnce([] {
        s3d::SetVisible(false);
        InitGame();
    });
}

void Game::InitGame() {
    EngineDebug::debugMode = 0;
    // Game::Render draws no level frame while this is set; StartClocks clears it when a level
    // starts.
    pause = true;

    Levels::LoadAll();
    Missions::InitOnce();
    WalkthroughRecordings::InitOnce();
    Achievements::InitOnce();
    CustomCursor::InitOnce();
    Particles::Reset();
    MouseControl::Reset();
    GameObjects::ClearAll();
    HintPopups::InitOnce();

    // The reset gives a new player's state and the save is then loaded over it. In the other order
    // the reset would wipe the loaded progress. SubmitStats adds up the mission records, so it has
    // to follow both.
    ResetEverything();
    SaveData::Load();
    SubmitStats();

    Audio::PlayMusic("music_menus");
    ExternalData::RemoveXML();
    StartTitleScreen();
}

void Game::StartTitleScreen() {
    LicAds::RemovePreloaderStuff();
    gameState = gameState_UI;
    main->ClearStage();
    if (doWalkthrough) Walkthrough::InitScreens();
    UI::StartTransitionImmediate("preparingscreen");
}

// This makes no call to SaveData itself, so a caller that wants the reset kept has to save
// afterwards. The index returns to 0 before GetCurrent, which makes the first level the one that
// is opened; with no levels loaded, nothing is.
void Game::ResetEverything() {
    Levels::ClearAll();
    Levels::currentIndex = 0;
    if (Level* first = Levels::GetCurrent()) {
        first->available = true;
        first->locked = false;
        first->newlyAvailable = true;
    }
    Missions::ClearAll();
    Stats::ResetStats();
    Achievements::ClearAll();
    GameVars::ResetEverything();
    HintPopups::ResetEverything();

    GameVars::newMatchIndex = 0;
    // Set after the resets above, so that none of them can undo it.
    if (unlockEverything) GameVars::cash = cashWithEverythingUnlocked;
}

// Entries keep the order of the XML, which decides between materials of the same name: the first
// one is found.
void Game::LoadPhysMaterials() {
    physMaterials.clear();
    for (const XmlNode& element : ExternalData::MaterialsXML.Root().Children("material")) {
        physMaterials.emplace_back().FromXML(element);
    }
}

// A miss is reported and answered with one shared, default-built material, so callers get a usable
// reference either way and need no check.
const PhysObj_Material& Game::GetPhysMaterialByName(std::string_view name) {
    for (const PhysObj_Material& material : physMaterials) {
        if (material.name == name) return material;
    }
    Utils::traceerror(fmt::format("ERROR, missing physics material: {}", name));
    static const PhysObj_Material fallback;
    return fallback;
}

}  // namespace quendral
