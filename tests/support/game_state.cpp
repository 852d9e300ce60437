/*
 * Gives each test the static state that the program began with, so that tests can share one
 * process in any order. During static initialisation a listener is hung on GoogleTest; when the
 * test program starts, KeepDefaults goes through the statics and stores functions that put the
 * starting values back, along with addresses and sizes. Before each test ResetGameState stops the
 * app, runs those functions in the order they were stored, resets the platform parts and makes a
 * new stage. The values have to be taken once, before a test has changed them, or the reset would
 * restore a used state.
 */
#include "support/game_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "editor/modes/objects/edit_mode_adjust.h"
#include "editor/modes/pages/edit_mode_ui.h"
#include "editor/shell/phys_editor.h"
#include "editor/shell/unsaved_edits.h"
#include "editor/widgets/ed_console.h"
#include "editor/widgets/ed_modal_dialog.h"
#include "editor/widgets/edit_params.h"
#include "editor/widgets/editor_layers.h"
#include "flow/achievements/achievements.h"
#include "flow/extras/game_extras.h"
#include "flow/extras/hint_popups.h"
#include "flow/extras/skills.h"
#include "flow/game.h"
#include "flow/game_vars.h"
#include "flow/missions.h"
#include "flow/pause_menu.h"
#include "flow/rules/level_registers.h"
#include "flow/rules/objective_counters.h"
#include "flow/rules/player_progress.h"
#include "flow/rules/race_rules.h"
#include "flow/rules/team_cars.h"
#include "flow/stats.h"
#include "frame/engine_debug.h"
#include "frame/external_data.h"
#include "frame/input/key_reader.h"
#include "frame/input/mouse_control.h"
#include "frame/input/multi_touch_handler.h"
#include "frame/maths/seeded_random.h"
#include "frame/sound/audio.h"
#include "frame/start/screen_size.h"
#include "frame/utils.h"
#include "frame/vars.h"
#include "objects/core/camera.h"
#include "objects/core/game_objects.h"
#include "objects/core/obj_3d.h"
#include "objects/core/render_grid.h"
#include "objects/lines/grass.h"
#include "objects/lines/line_drawing.h"
#include "objects/particles/particles.h"
#include "objects/vehicles/surface_parameters.h"
#include "objects/vehicles/top_down_car_defs.h"
#include "platform/app/app.h"
#include "platform/audio/sound.h"
#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/display/art.h"
#include "platform/display/display_quality.h"
#include "platform/display/stage.h"
#include "platform/gpu/gpu.h"
#include "platform/net/http.h"
#include "platform/storage/package.h"
#include "render/gpu/s3d.h"
#include "render/pages/tool_files.h"
#include "render/text/text_renderer.h"
#include "services/adverts/ad_holder.h"
#include "services/adverts/ad_mediator.h"
#include "services/adverts/lic_ads.h"
#include "services/adverts/other_games.h"
#include "services/edition/lic.h"
#include "services/edition/lic_def.h"
#include "services/mobile_specific.h"
#include "services/scores/leaderboards.h"
#include "services/tracking.h"
#include "sideview/bike_defs.h"
#include "sideview/bike_editor.h"
#include "sideview/runs/player_recordings.h"
#include "sideview/walkthrough/walkthrough.h"
#include "sideview/walkthrough/walkthrough_recording.h"
#include "ui/clip_kit/clip_kit.h"
#include "ui/core/ui.h"
#include "ui/pages/uix.h"
#include "ui/screens/confirmation_screens.h"
#include "world/definitions/game_layers.h"
#include "world/definitions/poly_materials.h"
#include "world/level/levels.h"
#include "world/parameters/object_parameters.h"
#include "world/parameters/poly_defs.h"
#include "world/physics/collision.h"
#include "world/physics/phys_contacts.h"
#include "world/physics/physics_base.h"

namespace quendral {
namespace {

// Each puts one static back to the value that it had when the program began.
std::vector<std::function<void()>>& Restorers() {
    // Built on the first call, so the list exists whenever it is asked for, whatever the order in
    // which source files are initialised. Entries run from first to last, so the order of the Keep
    // calls below is also the order of restoring.
    static std::vector<std::function<void()>> restorers;
    return restorers;
}

// The address and size of each static registered through KeepBy or KeepOne, which PutBackStatics
// hands to the guard. A restorer added directly to Restorers leaves no entry here.
std::vector<PutBackStatic>& Places() {
    static std::vector<PutBackStatic> places;
    return places;
}

// Puts the static back through the code given, which names it, so that the guard knows it is put back.
template <typename T, typename Restore>
void KeepBy(const T& value, Restore restore) {
    // The size is that of the object itself. For a container that means its header, not the
    // elements it holds elsewhere.
    Places().push_back({&value, sizeof(T)});
    Restorers().emplace_back(std::move(restore));
}

template <typename T>
void KeepOne(T& value) {
    // The static is captured by reference, which stays valid because statics outlive the tests,
    // and its starting value by copy. The copy is as deep as the type makes it: for a plain
    // pointer the address comes back, while changes to the object it points to stay.
    Places().push_back({&value, sizeof(T)});
    if constexpr (std::is_array_v<T>) {
        // An array needs its own branch. Capturing it with initial = value would decay to a
        // pointer to the live array, so the restorer would copy the changed elements onto
        // themselves; to_array makes a real copy. An array cannot be assigned either, hence the
        // copy by element.
        Restorers().emplace_back([&value, initial = std::to_array(value)] { std::ranges::copy(initial, value); });
    } else {
        // The captured value is assigned and not moved from, because the same restorer runs again
        // before each later test. A counter that began at 5 and was left at 9 goes back to 5 each
        // time.
        Restorers().emplace_back([&value, initial = value] { value = initial; });
    }
}

template <typename... T>
void Keep(T&... statics) {
    (KeepOne(statics), ...);
}

// For what cannot be copied, and is empty when the program begins.
template <typename... T>
void KeepEmpty(T&... statics) {
    (KeepBy(statics, [&value = statics] { value = T{}; }), ...);
}

// The editor keeps its modes, panels and view from its first opening on.
void KeepEditorDefaults() {
    // Assigning a fresh value destroys what these held, so the objects of the last editor session
    // go before the pointers and flags listed below are put back. A type that can be copied
    // belongs in Keep, which also copes with a start that is not empty.
    KeepEmpty(PhysEditor::modeObjects, PhysEditor::menuBar, UnsavedEdits::savedDigests, UnsavedEdits::heldDigests);
    Keep(UnsavedEdits::offerPending, PhysEditor::unreadableSave, PhysEditor::unreadableTemplatesSave);
    Keep(PhysEditor::editMode, PhysEditor::oldEditMode, PhysEditor::currentModeObject, PhysEditor::editModeObj_Library,
         PhysEditor::editModeObj_Placement, PhysEditor::editModeObj_Adjust, PhysEditor::editModeObj_Markers,
         PhysEditor::editModeObj_Lines, PhysEditor::editModeObj_Map, PhysEditor::editModeObj_Joints,
         PhysEditor::editModeObj_ObjCol, PhysEditor::editModeObj_PickPieceForLink,
         PhysEditor::editModeObj_PickLineForLink, PhysEditor::editModeObj_Multi, PhysEditor::editModeObj_UI,
         PhysEditor::editModeObj_UILibrary, PhysEditor::editModeObj_LevelManager);
    // The first-time flag goes back in the same pass as the clips, lists and screens of the
    // editor. Putting back only one side would pair the flag of one game with the leftovers of
    // another.
    Keep(PhysEditor::firstTime, PhysEditor::updateTimer, PhysEditor::isEntering, PhysEditor::editorMC,
         PhysEditor::infoMC, PhysEditor::cursorTF, PhysEditor::entryMC, PhysEditor::undoList,
         PhysEditor::currentPieceList, PhysEditor::guideLines, PhysEditor::currentLevel, PhysEditor::hoverLineIndex,
         PhysEditor::hoverPointIndex, PhysEditor::screenBD, PhysEditor::linesScreen, PhysEditor::screenGridMode_active,
         PhysEditor::renderLines);
    Keep(PhysEditor::scrollX, PhysEditor::scrollY, PhysEditor::zoom, PhysEditor::linZoom, PhysEditor::gridMode_active,
         PhysEditor::mx, PhysEditor::my, PhysEditor::sx, PhysEditor::sy, PhysEditor::mxs, PhysEditor::mys,
         PhysEditor::mxs_nogrid, PhysEditor::mys_nogrid);
    Keep(EditMode_UI::pageless);
    Keep(EditMode_Adjust::doRandomXflipsWhenPlacingRandom, EdConsole::lineList, EdConsole::fullText, EdConsole::showAll,
         EdConsole::mc, EditParams::objParameters, EditParams::parameterChangedCallback, EditParams::listBoxContainer,
         EditorLayers::layers, EdModalDialog::mc, EdModalDialog::box);
}

// The state of the game's flow, rules, objects and world, which start-up sets again only in part.
void KeepPlayDefaults() {
    // A new static of the game belongs in one of these lists unless there is a reason to leave it:
    // Keep if it can be copied, KeepEmpty if it cannot and is empty at the start, and KeepBy if it
    // needs a release of its own.
    Keep(Game::main, Game::currentMC, Game::fillScreenMC, Game::gameState, Game::levelState, Game::levelStateTimer,
         Game::levelTimer, Game::pause, Game::doingWalkthrough, Game::currentBackground, Game::currentDisplayTexture,
         Game::levelSuccessFlag, Game::levelFailReason, Game::levelFailReasonText, Game::levelScore, Game::lastRating,
         Game::boundingRectangle, Game::shakeX, Game::shakeY, Game::shakeTimer, Game::shakeTimerMax,
         Game::buttonClickedThisUpdate, Game::mouseDown, Game::mouseReleased, Game::mousePos);
    // The walkthrough view test expects raceTimer to be 0 after frames have run, so a time left by
    // another test's race must not reach it.
    Keep(GameVars::raceTimer, GameVars::raceTimerMax, GameVars::goldTime, GameVars::stopwatch, GameVars::bombTimer,
         GameVars::doingLevelIntro, GameVars::levelIntroTimer, GameVars::levelIntroTimerMax, GameVars::levelScore,
         GameVars::levelCash, GameVars::cashPickupTimer, GameVars::cashPickupLevel, GameVars::zomebieGOs,
         GameVars::zombieGroanTimer, GameVars::stopAICars, GameVars::stopAICarTimer, GameVars::grassFrame,
         GameVars::dirtFrame, GameVars::levelUseLights, GameVars::renderDebugMode, GameVars::showingIngameTutorial,
         GameVars::brakeLevel, GameVars::maxKicks, GameVars::goldKicks, GameVars::patrolMarkers, GameVars::jumpMarkers,
         GameVars::runMarkers, GameVars::footballGO, GameVars::nextScreenName, GameVars::doingFastForward,
         GameVars::fastforwardoffset, GameVars::touchRect_Accel, GameVars::touchRect_Decel, GameVars::touchRect_Left,
         GameVars::touchRect_Right, GameVars::touchRect_Jump, GameVars::touchRect_Tilt,
         GameVars::numHierarchiesRendered, GameVars::numHierarchiesClipped, GameVars::numWaterTimesAdded,
         GameVars::numMudTimesAdded);
    Keep(LevelRegisters::baysList, LevelRegisters::taxiDropoffPointList, LevelRegisters::totalTaxiDropoffPoints,
         LevelRegisters::nextTaxiDropoffPoint, LevelRegisters::rescueDropoffPointGO,
         LevelRegisters::voskelDropOffPointGOs, LevelRegisters::rescuePassengersInVehicleList,
         LevelRegisters::numRescuePassengersInVehicle);
    // Counts and their totals go back together, so that a total from one level does not meet a
    // fresh count in the next game.
    Keep(ObjectiveCounters::numFlagsCaptured, ObjectiveCounters::totalFlags, ObjectiveCounters::nextBayToGet,
         ObjectiveCounters::totalBays, ObjectiveCounters::numGoalsScored, ObjectiveCounters::totalFootballs,
         ObjectiveCounters::numGolfBallsScored, ObjectiveCounters::totalGolfBalls, ObjectiveCounters::numMolesHit,
         ObjectiveCounters::totalMoles, ObjectiveCounters::numBeachBallsBurst, ObjectiveCounters::totalBeachBalls,
         ObjectiveCounters::numMelonsBurst, ObjectiveCounters::totalMelons, ObjectiveCounters::numCratesSmashed,
         ObjectiveCounters::totalCrates, ObjectiveCounters::numConesHit, ObjectiveCounters::totalCones,
         ObjectiveCounters::numRescuePassengersRescued, ObjectiveCounters::totalRescuePassengers,
         ObjectiveCounters::numZombiesKilled, ObjectiveCounters::totalZombies, ObjectiveCounters::numPassengersInTaxi,
         ObjectiveCounters::numPassengersDelivered, ObjectiveCounters::totalPassengers,
         ObjectiveCounters::nextPassengerID, ObjectiveCounters::numTaxisHit, ObjectiveCounters::totalTaxis,
         ObjectiveCounters::numCarsHit, ObjectiveCounters::numCashPickups, ObjectiveCounters::totalCashPickups);
    Keep(PlayerProgress::CurrentControlLayoutIndex, PlayerProgress::firstTime, PlayerProgress::useFeature1,
         PlayerProgress::useFeature2, PlayerProgress::useFeature3, PlayerProgress::useFeature4,
         PlayerProgress::useFeature5, PlayerProgress::useFeature6, PlayerProgress::useFeature7,
         PlayerProgress::useFeature8, PlayerProgress::upgradeLevels, PlayerProgress::cash, PlayerProgress::currentScore,
         PlayerProgress::missionSelectXPos, PlayerProgress::playerBikeDefIndex, PlayerProgress::overallNumZombiesKilled,
         PlayerProgress::playerName, PlayerProgress::difficulty, PlayerProgress::playerCharIndex,
         PlayerProgress::gameMode, PlayerProgress::currentMatchIndex, PlayerProgress::newMatchIndex,
         PlayerProgress::matchLocks, PlayerProgress::currentWalkthroughPage, PlayerProgress::currentOrderedLevelIndex,
         PlayerProgress::currentPickTeam, PlayerProgress::playerTeam, PlayerProgress::opponentTeam,
         PlayerProgress::hasPlayedIntro, PlayerProgress::takingADump, PlayerProgress::coinsTable,
         PlayerProgress::totalLevelCoins, PlayerProgress::currentCoinIndex, PlayerProgress::numLevelCoinsCollected,
         PlayerProgress::totalGameCoins, PlayerProgress::TrophiesCollected);
    Keep(RaceRules::useAICatchup, RaceRules::startX, RaceRules::endX, RaceRules::endpost_xpos, RaceRules::endFlagGO,
         RaceRules::manGO, RaceRules::canStart, RaceRules::crossedLine, RaceRules::tilt, RaceRules::tilt1,
         RaceRules::playerList, RaceRules::playerRacePosition, RaceRules::finalPositions,
         RaceRules::playerFinalPosition, RaceRules::playerFinalTime, RaceRules::boosts);
    Keep(TeamCars::voskelGOs, TeamCars::currentCarIndex, TeamCars::playerGO, TeamCars::Voskel_lastNearestDistance,
         TeamCars::volume0, TeamCars::volume1, TeamCars::volume2, TeamCars::volume3);
    Keep(GameExtras::aiGenerateList, GameExtras::walkthroughRecording, GameExtras::walkthroughCursorGO,
         GameExtras::positions, GameExtras::ballpath_doit, GameExtras::ballpath_dx, GameExtras::ballpath_dy,
         GameExtras::ballpath_mass, GameExtras::ballpath_scaler, GameExtras::ballLineOffset,
         GameExtras::currentWalkthroughRecordingPoint, GameExtras::objs3d);
    Keep(Achievements::list, Achievements::unlockedList, Achievements::testFunctions, Achievements::displayQueue,
         Achievements::currentAch, Achievements::cycleIndex);
    Keep(HintPopups::list, HintPopups::displayQueue, HintPopups::active);
    Keep(Skills::list);
    Keep(Missions::list, Missions::currentMissionIndex, Missions::currentMissionLevelIndex,
         Missions::currentMissionObjective);
    Keep(PauseMenu::active, PauseMenu::pageInst);
    Keep(Stats::statList);
    Keep(EngineDebug::debugMode, EngineDebug::useTimers, EngineDebug::timerStrings, EngineDebug::mobileTest,
         EngineDebug::mobileTestInt);
    Keep(KeyReader::active);
    Keep(GameObjects::drawListNumber, GameObjects::lastNearestDistance, GameObjects::staticsRendered,
         GameObjects::staticsClipped, GameObjects::recordsSearched);
    Keep(Particles::list);
    // Scripts leave the cursor where they last moved it. The walkthrough view scrolls while the
    // cursor is at 650 256, so a position carried over could move the view of a later test that
    // has not touched the mouse.
    Keep(MouseControl::x, MouseControl::y, MouseControl::ox, MouseControl::oy, MouseControl::dx, MouseControl::dy,
         MouseControl::mouseVelX, MouseControl::mouseVelY, MouseControl::buttonPressed, MouseControl::buttonReleased,
         MouseControl::active, MouseControl::delta, MouseControl::wheelFunction);
    Keep(MultiTouchHandler::items, MultiTouchHandler::singleID, MultiTouchHandler::singleDown,
         MultiTouchHandler::singleReleased, MultiTouchHandler::singleX, MultiTouchHandler::singleY,
         MultiTouchHandler::lastTouchPointNormalisedX, MultiTouchHandler::lastTouchPointNormalisedY,
         MultiTouchHandler::lastTouchPointX, MultiTouchHandler::lastTouchPointY,
         MultiTouchHandler::lastTouchPointScreenX, MultiTouchHandler::lastTouchPointScreenY);
    // With the seed put back, the numbers drawn from it in a test do not depend on which tests ran
    // before, so a shuffled or filtered run gives the same sequence.
    Keep(SeededRandom::seed);
    Keep(Utils::paramDictionary, Utils::paramLists, Utils::minutesString, Utils::secondsString, Utils::miliString,
         Utils::fullTimeString, Utils::stringy);
    // The cells, their counts and the bounds are one set. Cells put back without numCellsX and
    // numCellsY would be left with a size that is not theirs.
    Keep(RenderGrid::items, RenderGrid::cells, RenderGrid::numCellsX, RenderGrid::numCellsY, RenderGrid::minx,
         RenderGrid::maxx, RenderGrid::miny, RenderGrid::maxy, RenderGrid::firstTimeForLevel, RenderGrid::renderDebug);
    Keep(Grass::list, Grass::frames, Grass::minX, Grass::maxX);
    Keep(TopDownCarDefs::list);
    Keep(TextRenderer::stringCharX, TextRenderer::stringCharY);
    Keep(BikeDefs::list, BikeDefs::charList, BikeDefs::bellList);
    Keep(PlayerRecordings::serverTrackRaceDataList, PlayerRecordings::loadedRuns);
    Keep(Walkthrough::walkthroughScreens);
    // One walkthrough test expects exactly one recording after its ride, which recordings left by
    // an earlier test could spoil.
    Keep(WalkthroughRecordings::list);
    // Empty when the program begins. Only its own release frees the components that contain themselves.
    KeepBy(UIX::components, [] { UIX::components.Release(); });
    // Follows the release of the components above, so the dictionary is put back after the
    // components themselves have gone.
    Keep(UIX::componentsDictionary, UIX::pageDefs, UIX::transitionDelayMultiplier, UIX::pageInst, UIX::genericInst,
         UIX::linkMuteSFXAndMusic);
    Keep(UI_AreYouSure::global_text1, UI_AreYouSure::global_text2, UI_AreYouSure::global_result);
    // ResetGameState calls UI::InitOnce after the restorers have run, so it starts from these
    // values and what it sets among them stays.
    Keep(UI::currentScreen, UI::nextScreen, UI::currentScreenName, UI::toScreenName, UI::returnScreenName,
         UI::trans_completeFunction);
    Keep(GameLayers::layers, GameLayers::nameDictionary);
    Keep(PolyMaterials::list);
    // The index goes back with the list it belongs to; an index left at a later level need not fit
    // the list of a fresh start.
    Keep(Levels::list, Levels::currentIndex, Levels::templates, Levels::levelsLookedAt);
    Keep(ObjectParameters::objparamList);
    Keep(PolyDefs::instanceParams, PolyDefs::instanceParamsDefaults);
    Keep(Collision::closestX, Collision::closestY, Collision::closestInfiniteX, Collision::closestInfiniteY,
         Collision::lastDot, Collision::IntersectionX, Collision::IntersectionY, Collision::PolyCollision_LineHit,
         Collision::stats_numIntersections, Collision::stats_numBBTests, Collision::stats_numPolyCollisionTests,
         Collision::ProjectileList, Collision::PhysObjList);
    Keep(PhysContacts::isOngoing);
    Keep(PhysicsBase::phys_space0, PhysicsBase::current_space, PhysicsBase::logicLinkList, PhysicsBase::phys_Gravity);
}

// What the command line, the tests and the play itself change, and start-up does not set again.
void KeepDefaults() {
    // Registered first and therefore restored first; the private setters further down and the
    // editor follow later in the same pass.
    KeepPlayDefaults();
    // The walkthrough tests turn recordWalkthrough, playbackWalkthrough and doWalkthrough on and
    // rely on this to turn them off again. The same goes for copyOutputToClipboard in the next
    // entry.
    Keep(Game::usedebug, Game::debugPrint, Game::debugPrintError, Game::unlockEverything, Game::loadTextureFiles,
         Game::saveTextureFiles, Game::load_vars_data, Game::use_localisation, Game::using30fps, Game::doWalkthrough,
         Game::recordWalkthrough, Game::playbackWalkthrough, Game::record_player, Game::useLocalRuns, Game::usingTilt,
         Game::usingTiltAccelerometer, Game::is_11_3);
    Keep(ExternalData::copyOutputToClipboard);
    Keep(LicDef::licensor, LicDef::localTest, LicDef::testCorvessa, LicDef::skus, LicDef::domain, LicDef::makerSite,
         LicDef::authorLinks, LicDef::tarnwick_hiscore_url, LicDef::AD_URL, LicDef::SabrelAdID,
         LicDef::CorrantContentSpotIDs, LicDef::CorrantIntersitialsSpotIDs);
    Keep(Lic::intro, Lic::kelvo_isLoaded, LicAds::intro, LicAds::ad, AdHolder::items, AdHolder::pread_items,
         AdHolder::adIndex, AdHolder::currentAd, AdMediator::orderList, AdMediator::totalCount, AdMediator::initialSkip,
         OtherGames::currentPage, Tracking::doDebug);
    Keep(MobileSpecificData::useAccelerometer, MobileSpecificData::RATEBOX_USETESTMODE, MobileSpecific::accelX,
         MobileSpecific::accelY, MobileSpecific::accelZ, MobileSpecific::useRewardAd);
    Keep(ScreenSize::gameStageWidth, ScreenSize::gameStageHeight, ScreenSize::fullScreenScale,
         ScreenSize::fullScreenScaleXOffset, ScreenSize::fullScreenScaleYOffset, ScreenSize::visibleW,
         ScreenSize::visibleH);
    Keep(Audio::muteSFX, Audio::muteMusic, Audio::playingLocalFile, Http::timeLimit, DisplayQuality::low);
    // What the last game stored here is destroyed at the reset, and does not wait for the next
    // start to overwrite it.
    KeepEmpty(App::activated, App::deactivated, App::exiting, App::holdClose, SoundOutput::requested);
    Keep(Gpu::state);
    // The initialised flag goes back along with the profile, matrices and textures, so the next
    // start does not take the set-up of the last game for its own.
    Keep(s3d::isInitialised, s3d::selectedProfile, s3d::pauseRender, s3d::unseen, s3d::usePostProcess,
         s3d::recordTextureUsage, s3d::enableErrorChecking, s3d::useRingOfBuffers, s3d::useFastMemory,
         s3d::currentState, s3d::orthoCameraMatrix, s3d::RotScaleMatrix, s3d::perFrameTextureUsage, s3d::sceneTexture);
    Keep(ToolFiles::savePictures, ToolFiles::numFailures);
    // Private, but each has a setter; tests/support/static_state.txt names them.
    Restorers().emplace_back([] {
        EditorLayers::SetActive(0);
        MobileSpecific::SetBackCB(nullptr);
        LineDrawing::Withdraw();
    });
    // Copying the camera object does not take in the static members of its class, so the shake
    // values are listed one by one. A static added to Camera needs an entry of its own too.
    Keep(Game::camera, Camera::shakeCamToX, Camera::shakeCamToY, Camera::shakeCamX, Camera::shakeCamY,
         Camera::shakeCamDX, Camera::shakeCamDY, Camera::shakeCamTimer, Camera::shakeCamTimerMax);
    Keep(BikeEditor::hudMC, BikeEditor::active, BikeEditor::wheelIndex, BikeEditor::currentStat);
    KeepEditorDefaults();
}

// The stage that tests without a game draw on, or the display tree that the last game left.
void FreshStage() {
    // Width and height are read on the first call alone, which OnTestProgramStart makes before a
    // test has run. Later calls reuse them, so a game that changed the size of the stage does not
    // pass it on; reading the size anew each time would keep that change.
    static const int width = Stage::Get().StageWidth();
    static const int height = Stage::Get().StageHeight();
    Stage::Reset(width, height);
}

// The values are taken before the first test, and put back before each one: before its fixture, which may set
// some of them before it starts the game.
class FreshStart : public testing::EmptyTestEventListener {
public:
    // GoogleTest calls this once per run of the program, also when tests are repeated, and after
    // static initialisation is done. A second call would take values that tests have changed and
    // register each static twice.
    void OnTestProgramStart(const testing::UnitTest&) override {
        KeepDefaults();
        FreshStage();
    }
    // Runs before the first test as well, where it finds the statics mostly as they were, so the
    // first test gets the same start as the later ones.
    void OnTestStart(const testing::TestInfo&) override { ResetGameState(); }
};

// The initialiser runs before main, so linking this source in is enough and no test program has to
// register anything. GoogleTest takes ownership of the listener and deletes it. The constant
// exists for its initialiser and is not read, hence the attribute.
[[maybe_unused]] const bool listening = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new FreshStart);
    return true;
}();

}  // namespace

// Returns a copy, so the caller cannot disturb the register. It is empty until OnTestProgramStart
// has run, so it is to be asked from within a test and not while statics are initialised.
std::vector<PutBackStatic> PutBackStatics() {
    return Places();
}

void ResetGameState() {
    // A test that set an edition up without the game leaves the app running.
    App::Stop();
    // The app has to be stopped by now, or it could go on using statics while they change under
    // it. The platform resets come after the loop, so that they also cover whatever stopping and
    // restoring leave in them, such as lines in the log.
    for (const auto& restore : Restorers()) restore();
    Log::Reset();
    Package::Reset();
    Art::Reset();
    Device::Reset();
    UI::InitOnce();
    // Comes last, so the display tree of the stopped game is replaced after the statics that may
    // refer to its clips have been put back.
    FreshStage();
}

}  // namespace quendral
