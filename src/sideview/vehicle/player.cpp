// The side-view vehicle: how it enters a level, what ends its ride, and the recording of its run.

#include "flow/game.h"
#include "flow/game_vars.h"
#include "frame/defs.h"
#include "frame/utils.h"
#include "frame/vars.h"
#include "objects/core/behaviour_table.h"
#include "objects/core/game_objects.h"
#include "objects/vehicles/surface_parameters.h"
#include "sideview/runs/player_recording.h"
#include "sideview/vehicle/stunts.h"
#include "world/level/levels.h"
#include "world/physics/physics_base.h"

namespace quendral {
namespace {

// OnHitPlayer puts bodyHittingFloorTimer back to this at each solid contact report, first or
// lasting, so the count cannot run out while the body goes on touching something.
constexpr int bodyContactUpdates = 3;
constexpr int mineGuardUpdates = 10;

// The line materials from which wheels throw dust: its art, and its chance at each step of a contact.
constexpr struct {
    const char* material;
    const char* art;
    double chance;
} dustyGround[] = {
    {"poly_side_ground", "MudSpray", 0.15},
    {"poly_side_island", "MudSpray", 0.15},
};

// A side-view level has gravity, and its one flag is the finish line.
void MakeLevelSideView() {
    PhysicsBase::GetPhysSpace().SetGravity({0, Vars::GetVarAsNumber("sideview_gravity")});
    for (const auto& [material, art, chance] : dustyGround) {
        SurfaceParameters::AddSurface_SideScroller(material, art, 1, chance);
    }
    // This adds to the count instead of setting it, so a second InitPlayer without a cleared count
    // would ask for two finish lines.
    ++GameVars::totalFlags;
    GameVars::canStart = true;
}

// Without a current level the run keeps its default levelID and is still recorded. The bike and
// character are copied here, so a later change of the selection does not alter the run.
std::shared_ptr<PlayerRecording> StartRun() {
    auto run = std::make_shared<PlayerRecording>();
    if (const Level* level = Levels::GetCurrent()) run->levelID = level->id;
    run->bike_id = GameVars::playerBikeDefIndex;
    run->char_id = GameVars::playerCharIndex;
    return run;
}

}  // namespace

// The order matters. The field groups are cleared before anything fills them, and the rig comes
// last, because its joints name the vehicle by id and its wheels' contact handlers use the stunts
// object without a null check.
void GameObj::InitPlayer() {
    name = "player";
    state = playerDriving;
    static_cast<BikeFields&>(*this) = {};
    static_cast<SideViewTargetFields&>(*this) = {};
    accelDown = decelDown = leftDown = rightDown = false;
    lives = 0;
    if (id.empty()) GetUniqueId();

    stunts = std::make_shared<Stunts>();
    // Stunts starts with canUseStunts false, and Reset is what turns it on.
    stunts->Reset();
    if (Game::record_player) playerRecording = StartRun();

    updateFunction = &GameObj::UpdatePlayer;
    renderFunction = &GameObj::RenderPlayer;
    // One handler serves both the first touch and a lasting one, because OnHitPlayer does no more
    // than restart a timer.
    onHitFunction = onHitPersistFunction = &GameObj::OnHitPlayer;

    GameVars::playerGO = this;
    GameVars::AddPlayerToList(this);
    MakeLevelSideView();
    InitPlayerBikeDef();
}

void GameObj::OnHitPlayer(GameObj* /*other*/) {
    if (!hitIsSensor) bodyHittingFloorTimer = bodyContactUpdates;
}

void GameObj::PlayerExplode() {
    // The guard makes the level fail once, however many causes arrive. It also holds for every
    // state numbered after playerExploding.
    if (state >= playerExploding) return;
    state = playerExploding;
    GameVars::SetLevelFailed(0, "");
}

void GameObj::PlayerCrossedLine() {
    // A second crossing would record another action and replace the final time. The state changes
    // at the end, and from then on this test turns such calls away.
    if (state == playerFinished) return;
    AddRecordAction(PlayerRecordAction::ACTION_CROSSEDLINE, ToInt(xpos), ToInt(ypos), 0);
    GameVars::CalculateFinalPositions();
    GameVars::playerFinalTime = GameVars::raceTimer;
    if (playerRecording) playerRecording->time = GameVars::raceTimer;
    state = playerFinished;
}

void GameObj::PlayerHitMine() {
    // A mine that is still in contact would otherwise throw the vehicle again at each report.
    // While the timer runs, further hits do nothing.
    if (hitMineTimer > 0) return;
    hitMineTimer = mineGuardUpdates;
    hitMineRotForce =
        Utils::RandBetweenFloat(Vars::GetListEntry("mineangforce", 0), Vars::GetListEntry("mineangforce", 1));
    // The tuning list gives only the range of the spin. Its sense is drawn separately, so the
    // vehicle may tumble either way.
    if (Utils::RandBool()) hitMineRotForce = -hitMineRotForce;

    const double lift = Vars::GetVarAsNumber("mineforce");
    ApplyForce(0, -lift);
    // The wheels are bodies of their own, so each gets the same push as the vehicle. Pushing the
    // body alone would leave the joints to drag them along. Up is negative y.
    for (GameObj* wheel : bikeWheels) wheel->ApplyForce(0, -lift);
    // Ends the wheels' grip at once instead of letting the timer from their last contact run on.
    wheelHitFloorTimer = 0;
    SFX_OneShot("sfx_jump_master");
}

// Each further tank adds more time than the one before.
void GameObj::PlayerDoSpeedBoost(int boosts) {
    double seconds = Vars::GetVarAsNumber("ostrevane_nitrotime_a");
    double growth = Vars::GetVarAsNumber("ostrevane_nitrotime_vel");
    // With a first time of 2, a growth of 1 and an acceleration of 0.5, one tank gives 2 seconds,
    // two give 3 and three give 4.5. A count of 0 or less gives the same as one tank.
    for (int tank = 1; tank < boosts; ++tank) {
        seconds += growth;
        growth += Vars::GetVarAsNumber("ostrevane_nitrotime_acc");
    }
    // The new time replaces what was left of an earlier boost and is not added to it.
    extraTopSpeedTimer = extraTopSpeedTimerMax = ToInt(seconds * Defs::fps);
}

void GameObj::AddRecordAction(int action, int x, int y, int data) {
    if (Game::record_player && playerRecording) playerRecording->AddActionAndUseCurrentPosition(action, x, y, data);
}

void GameObj::AddPlayerRecord() {
    if (!Game::record_player || !playerRecording) return;
    // Takes the body offset, turned with the vehicle, back out of the position. The record
    // therefore holds the point that the wheels' places are measured from, whatever the lean.
    const Point origin = Position() - Rotated(phys_bodyOffset, dir);
    // A wheel missing from the list is recorded at the vehicle's own position and angle, so an
    // item never lacks values.
    const GameObj& rear = HasIndex(bikeWheels, rearWheel) ? *bikeWheels[rearWheel] : *this;
    const GameObj& front = HasIndex(bikeWheels, frontWheel) ? *bikeWheels[frontWheel] : *this;
    playerRecording->NewItem() = {.x = origin.x,
                                  .y = origin.y,
                                  .frame = ToInt(frame),
                                  .rot = dir,
                                  .wheel0_x = rear.xpos,
                                  .wheel0_y = rear.ypos,
                                  .wheel0_rot = rear.dir,
                                  .wheel1_x = front.xpos,
                                  .wheel1_y = front.ypos,
                                  .wheel1_rot = front.dir};
}

void GameObj::GenerateSmokeParticle() const {
    GameObjects::AddObj(xpos, ypos, zpos - 1)->InitSmokeParticle();
}

void AddPlayerBehaviours(BehaviourTable& table) {
    table.Add("InitPlayer", &GameObj::InitPlayer);
}

}  // namespace quendral
