// Rivals that replay a recorded run. A racer has no body: an unseen attachment follows it, for the player to slam.

#include <fmt/format.h>

#include "flow/game_vars.h"
#include "frame/defs.h"
#include "frame/utils.h"
#include "frame/vars.h"
#include "objects/core/behaviour_table.h"
#include "objects/core/game_obj.h"
#include "render/graphic_objects.h"
#include "sideview/bike_defs.h"
#include "sideview/runs/player_recording.h"
#include "world/definitions/game_layers.h"
#include "world/physics/physics_base.h"

namespace quendral {
namespace {

// The timer drops by one per update. At an aiPositionVel of 1, a slammed racer moves 20 items on
// in these 50 updates instead of 50, leaving boost and catch-up aside.
constexpr int slammedUpdates = 50;
constexpr double slammedPace = 0.4;

bool PlayerIsSlamming() {
    const GameObj* vehicle = GameObj::SideViewVehicle();
    return vehicle != nullptr && vehicle->isSlamming;
}

// Needs a run with items, since GetItem gives null for an empty one. At position 7.25 the pose is
// a quarter of the way from item 7 to item 8.
void TakePose(GameObj& racer) {
    const PlayerRecording& run = *racer.playerRecording;
    const double before = std::floor(racer.aiPosition);
    PlayerRecordingItem& pose = *racer.interpolatedPRI;
    pose.SetInterpolatedItem(*run.GetItem(before), *run.GetItem(before + 1), racer.aiPosition - before);

    racer.oldxpos = std::exchange(racer.xpos, pose.x);
    racer.oldypos = std::exchange(racer.ypos, pose.y);
    racer.dir = pose.rot;
    racer.xpos1 = pose.wheel0_x;
    racer.ypos1 = pose.wheel0_y;
    racer.wheelRot0 = pose.wheel0_rot;
    racer.xpos2 = pose.wheel1_x;
    racer.ypos2 = pose.wheel1_y;
    racer.wheelRot1 = pose.wheel1_rot;
}

// These two are in items per update. A racer behind the player speeds up, and one ahead slows down.
double CatchUp(const GameObj& racer) {
    // Positive when the player, shifted by the offset, is ahead of the racer. The caller has
    // already made sure that there is a player.
    const double gap = GameVars::playerGO->xpos + Vars::GetVarAsNumber("uiCatchup_DistOffset") - racer.xpos;
    const double pace = Utils::ScaleToPreLimit(
        -Vars::GetVarAsNumber("uiCatchup_MinusMaxS"), Vars::GetVarAsNumber("uiCatchup_MaxS"),
        -Vars::GetVarAsNumber("uiCatchup_MinusMaxD"), Vars::GetVarAsNumber("uiCatchup_MaxD"), gap);
    // A distance range without width can give a pace that is not finite. Once added to aiPosition
    // it would stay there, so it counts as 0.
    return std::isfinite(pace) ? pace : 0;
}

// The boost falls in a straight line to nothing. With a boost of 2 over 100 updates, the 25th adds
// 2 * (1 - 0.25) = 1.5 items and the 100th adds none. A time of 0 goes straight to the last
// return, so nothing is divided by it.
double SpendStartingBoost(GameObj& racer) {
    if (++racer.aiInitialBoostTime < racer.aiInitialBoostTimeMax) {
        return racer.aiInitialBoostVel * (1 - racer.aiInitialBoostTime / racer.aiInitialBoostTimeMax);
    }
    racer.aiInitialBoostTime = racer.aiInitialBoostTimeMax;
    return 0;
}

}  // namespace

void GameObj::InitAIPlayer(const PlayerRecording& recording, double seconds) {
    bikeDef = BikeDefs::GetByIndex(recording.bike_id);
    // Tested before the racer joins the player list, so a racer freed here is not left in it.
    if (bikeDef == nullptr) {
        Utils::traceerror(fmt::format("ERROR: run {} names the unknown bike {}", recording.db_id, recording.bike_id));
        return FreeAtOnce();
    }
    name = "airacer";
    colFlag_isEnemy = true;
    isSlamTarget = false;
    GameVars::AddPlayerToList(this);
    updateFunction = &GameObj::UpdateAIPlayer;
    renderFunction = &GameObj::RenderAIPlayer;
    updateFromPhysicsFunction = &GameObj::UpdatePhysicsNull;

    SetGraphic(bikeDef->BodyArtName(), bikeDef->specialStunt);
    dobj1 = dobj2 = GraphicObjects::GetDisplayObjByName(BikeDef::WheelArtName(bikeDef->frameIndex));
    // The random part gives racers different depths, between 1 and 2 above the player's layer.
    zpos = GameLayers::GetZPosByName("Player") + 1 + Utils::RandBetweenFloat(0, 1);
    oldxpos = xpos1 = xpos2 = xpos;
    oldypos = ypos1 = ypos2 = ypos;

    // A copy of its own, because the racer marks actions as done and changes the time.
    playerRecording = std::make_shared<PlayerRecording>(recording.Clone());
    playerRecording->time = Count(recording.list);
    // Fields not named here return to their defaults. The speed spreads the items over the wanted
    // seconds: 300 items in 20 seconds at 30 updates a second give 0.5 items per update. Without a
    // positive duration it is one item per update.
    static_cast<RacerFields&>(*this) = {
        .interpolatedPRI = std::make_shared<PlayerRecordingItem>(),
        .aiPositionVel = seconds > 0 ? playerRecording->time / (seconds * Defs::fps) : 1,
        .aiInitialBoostVel = Vars::GetVarAsNumber("ai_intital_boost_max"),
        .aiInitialBoostTimeMax = Vars::GetVarAsNumber("ai_intital_boost_time") * Defs::fps,
    };

    if (GameObj* attachment = PhysicsBase::AddPhysObjAt("aicarattachment1", xpos, ypos, Utils::RadToDeg(dir), scale)) {
        attachment->parentObj = this;
    }
}

void GameObj::UpdateAIPlayer() {
    if (GameVars::showingIngameTutorial || GameVars::playerGO == nullptr) return;
    UpdateSlamTarget();
    const bool slammed = hitByPlayerTimer > 0;
    if (slammed) --hitByPlayerTimer;

    if (playerRecording->list.empty()) return;
    TakePose(*this);
    // Comes after TakePose, so a racer waiting for the start, or one at the last item, still has a
    // pose. With 300 items the advance ends at position 299.
    if (ToInt(aiPosition) >= Count(playerRecording->list) - 1 || !GameVars::canStart) return;

    if (GameVars::useAICatchup) aiPosition += CatchUp(*this);
    aiPosition += SpendStartingBoost(*this);
    aiPosition += aiPositionVel * (slammed ? slammedPace : 1);

    TestAIAction(ToInt(aiPosition));
    if (xpos > GameVars::endpost_xpos) aiFinishedRace = true;
}

void GameObj::TestAIAction(int position) {
    // A passed action stays done even if catch-up moves the racer back before it.
    for (PlayerRecordAction& event : playerRecording->actions) event.done |= event.pos <= position;
}

void GameObj::RenderAIPlayer() {
    RenderDispObjAt(xpos, ypos, dobj, frame, nullptr, dir);
    RenderDispObjAt(xpos1, ypos1, dobj1, 0, nullptr, wheelRot0);
    RenderDispObjAt(xpos2, ypos2, dobj2, 0, nullptr, wheelRot1);
    RenderSlamTarget();
}

void GameObj::AICarGenParticles() const {
    ThrowCarDebris(0);
}

void GameObj::InitAIAttachment() {
    // Until InitAIPlayer sets the owner, the update and hit handlers return at once.
    parentObj = nullptr;
    visible = false;
    GetBody().SetGravityScale(0);
    updateFunction = &GameObj::UpdateAIAttachment;
    onHitFunction = &GameObj::OnHitAIAttachment;
}

// The body is in the space only while the player slams, so nothing else can touch it.
void GameObj::UpdateAIAttachment() {
    if (parentObj == nullptr) return;
    // The body is moved before it is woken, so it enters the space where the racer is now.
    SetBodyXForm(0, parentObj->xpos, parentObj->ypos, parentObj->dir);
    if (PlayerIsSlamming()) {
        WakeUpPhysics();
    } else {
        SleepPhysics();
    }
}

void GameObj::OnHitAIAttachment(GameObj* other) {
    if (parentObj == nullptr || !IsSideViewPlayer(other) || !PlayerIsSlamming()) return;
    // Another hit starts the count again at 50 and does not add to it.
    parentObj->hitByPlayerTimer = slammedUpdates;
    parentObj->AICarGenParticles();
}

void AddRacerBehaviours(BehaviourTable& table) {
    table.Add("InitAIAttachment", &GameObj::InitAIAttachment);
}

}  // namespace quendral
