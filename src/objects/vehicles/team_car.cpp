// Team cars: how one joins the team, and how it is drawn.

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "flow/game.h"
#include "flow/game_vars.h"
#include "frame/utils.h"
#include "frame/vars.h"
#include "objects/core/behaviour_table.h"
#include "objects/core/game_obj.h"
#include "objects/core/game_objects.h"
#include "objects/vehicles/surface_parameters.h"
#include "render/graphic_objects.h"
#include "world/definitions/game_layers.h"
#include "world/definitions/phys_obj.h"
#include "world/definitions/phys_objs.h"
#include "world/physics/physics_base.h"

namespace quendral {
namespace {

constexpr int startingLives = 5;
constexpr double wheelAngleAtFullLock = 0.3;  // radians

// Frames of "carLights".
constexpr int reversingLight = 0;
constexpr int brakeLight = 1;
constexpr int headlightBeam = 2;

// The number is the slot, 0 or 1, and kinds that share a slot exclude each other. The place in
// this list is the kindIndex that CarInitAttachment and CarAddAttachment take, so a change of
// order changes what those indexes mean.
constexpr CarAttachmentType attachmentKinds[] = {
    {"CarSpikes", 0}, {"CarPusher", 0}, {"CarSpikesBack", 1}, {"CarPusherBack", 1}, {"CarScoop", 0},
};

// The rear pair is lit in every state but driving. The headlights depend only on the level, not on
// what the car is doing.
void RenderLights(GameObj& car, Point centre) {
    if (car.lightsState != GameObj::lightsDriving) {
        const int light = car.lightsState == GameObj::lightsReversing ? reversingLight : brakeLight;
        car.RenderAtMarkerPair(rearLightMarkers, centre, car.dobj2, light, car.dir);
    }
    if (GameVars::levelUseLights) car.RenderAtMarkerPair(headlightMarkers, centre, car.dobj2, headlightBeam, car.dir);
}

void RenderLoad(GameObj& car, Point centre) {
    const auto& riders = GameVars::rescuePassengersInVehicleList;
    // Stops at the shorter of the two lists, so riders beyond the car's markers are not drawn.
    for (int seat = 0; seat < Count(riders) && seat < Count(car.passengerMarkers); ++seat) {
        car.RenderAtMarker(car.passengerMarkers[seat], centre.x, centre.y, riders[seat]->dobj, 0, car.dir, car.dir, 1);
    }
    if (car.CarCanAddFlag()) return;
    car.RenderAtMarker(car.GetMarkerByData("flag"), centre.x, centre.y, car.flagAttachmentDobj, car.flagAttachmentFrame,
                       car.dir, 0, 1);
}

// Slots count from 0 and marker names from 1, so slot 0 looks for "attach1". If several markers
// match, the last one counts; if none does, the offset stays at its default. Fractions are cut off
// towards zero: -3.7 becomes -3.
Point AttachmentOffset(const GameObj& car, int slot) {
    const std::string data = fmt::format("attach{}", slot + 1);
    Point offset;
    for (int i = 0; const EdObjMarker* marker = car.GetMarker(i); ++i) {
        if (marker->type == "attachment" && marker->data == data)
            offset = {std::trunc(marker->xpos), std::trunc(marker->ypos)};
    }
    return offset;
}

// The shapes stay on the car either way. Switching off gives them a default filter, and switching
// on puts back the one kept in shapeFilter.
void SetAttachmentActive(CarAttachment& attachment, bool active) {
    attachment.active = active;
    for (const PhysShape& shape : attachment.shapes)
        shape.SetFilter(active ? attachment.shapeFilter : InteractionFilter{});
}

}  // namespace

void GameObj::InitBaseCar() {
    // Resets only the team car part of the object; its position, graphic and other fields stay as
    // they are.
    static_cast<TeamCarFields&>(*this) = {};
    name = "basecar";
    // Stands in as the player until InitCar finds this object by its name, removes it and takes
    // over playerGO.
    GameVars::playerGO = this;
}

void GameObj::InitCarMarker() {
    // Definitions count from 1, so index 0 makes "playercar1". The marker's place, heading, scale
    // and parameters go to the new car.
    GameObj* car = PhysicsBase::AddPhysObjAt(fmt::format("playercar{}", GameVars::playerBikeDefIndex + 1), xpos, ypos,
                                             Utils::RadToDeg(dir), scale, "", initParams);
    if (car != nullptr) {
        car->zpos = zpos;
        // The id moves over and is emptied here, so that the marker and the car never both answer
        // to it. If no car was made, the marker keeps its id but is removed all the same.
        car->id = std::exchange(id, "");
    }
    visible = false;
    RemoveObject(&GameObj::RemovePhysObj);
}

void GameObj::InitCar() {
    static_cast<TeamCarFields&>(*this) = {};
    name = "car";
    type = carIndex = TextToInt(initFunctionVarString);
    lives = maxLives = startingLives;
    health = maxHealth = Vars::GetVarAsNumber("parking_carMaxHealth");
    soundTimer = 0;
    currentSurfaceParameter = SurfaceParameters::GetDefault();
    carAttachementTypes = attachmentKinds;
    CarGetPassengerMarkers();

    // Frames come in groups of framesPerVehicle, and this is the number of the car's group. The
    // shadow is a frame of the same graphic at a fixed distance, which is why dobj1 is simply
    // dobj.
    baseFrame = ToInt(frame / framesPerVehicle);
    shadowFrame = ToInt(frame) + shadowFrameOffset;
    dobj1 = dobj;
    dobj2 = GraphicObjects::GetDisplayObjByName("carLights");
    dobj3 = GraphicObjects::GetDisplayObjByName("carWheels");
    renderFunction = &GameObj::RenderCar;

    // A car that is not accepted keeps its fields and its drawing, but this function gives it no
    // UpdateCar, no arrow and no place as the current car.
    if (!GameVars::Voskel_AddPlayer(this)) return;
    if (GameObj* placeholder = GameObjects::GetGameObjByName("basecar")) {
        placeholder->visible = false;
        placeholder->RemoveObject(&GameObj::RemovePhysObj);
    }
    GameVars::currentCarIndex = type;
    GameVars::playerGO = this;
    updateFunction = &GameObj::UpdateCar;
    // The arrow copies carIndex from the car, so this must come after the index is set.
    GameObjects::AddObj(xpos, ypos, GameLayers::GetZPosByName("CarInfo"))->InitCarInFrontRenderer(this);
}

// The order of the markers is the order of the seats, and their number is the capacity that the
// arrow compares with the riders. Clearing first keeps a second call from doubling the seats.
void GameObj::CarGetPassengerMarkers() {
    passengerMarkers.clear();
    for (int i = 0; const EdObjMarker* marker = GetMarker(i); ++i) {
        if (marker->type == "attachment" && marker->data == "passenger") passengerMarkers.push_back(marker);
    }
}

// Later calls draw over earlier ones, so the order runs from the wheels and shadow up to the load
// and the radar line. The body and all that is fixed to it use the shaken centre, while the shadow
// and the radar line stay on the car's true position.
void GameObj::RenderCar() {
    const Point centre = Position() + Point{carRoughX, carRoughY};
    // A wheelDir of 1 turns the wheels 0.3 radians from the car's heading, and -0.5 turns them
    // 0.15 the other way.
    RenderAtMarkerPair(wheelMarkers, centre, dobj3, 0, dir + wheelAngleAtFullLock * wheelDir);
    RenderDispObjAt(xpos + shadowOffset, ypos + shadowOffset, dobj1, shadowFrame, nullptr, dir);
    RenderDispObjAt(centre.x, centre.y, dobj, frame, nullptr, dir);
    for (const CarAttachment& attachment : carAttachments) {
        if (!attachment.active) continue;
        const Point at = centre + Rotated(attachment.offset, dir);
        RenderDispObjAt(at.x, at.y, attachment.dobj, attachment.frame, nullptr, dir);
    }
    RenderLights(*this, centre);
    RenderLoad(*this, centre);
    if (type == carTypeRadar && radarVisibleTimer > 0) {
        // Maps a radarAngle from 0 to 1 onto a full turn from -pi to pi: 0.25 gives -pi / 2.
        const double sweep = -pi + twoPi * radarAngle;
        RenderDispObjAt(xpos, ypos, GraphicObjects::GetDisplayObjByName("RadarLine"), 0, nullptr, sweep + halfPi);
    }
}

// The new record goes to the end of the list whatever kindIndex is. The kinds must therefore be
// built in order from 0, or CarAddAttachment would switch the wrong ones.
void GameObj::CarInitAttachment(int kindIndex) {
    if (!HasIndex(carAttachementTypes, kindIndex)) return;
    const CarAttachmentType& kind = carAttachementTypes[kindIndex];

    // An attachment without a definition still takes its place, so that the list stays indexed like the kinds.
    CarAttachment& attachment = carAttachments.emplace_back();
    attachment.name = kind.name;
    attachment.offset = AttachmentOffset(*this, kind.slot);
    attachment.shapes =
        PhysicsBase::AddPhysobjShapeToGameObj(this, kind.name, attachment.offset.x, attachment.offset.y, 0, 1);
    // The filter has to be kept before the attachment is switched off below, which overwrites it
    // on the shapes. One filter, that of the last shape, serves for them all.
    if (!attachment.shapes.empty()) attachment.shapeFilter = attachment.shapes.back().Filter();
    SetAttachmentActive(attachment, false);

    const auto definition = Game::objectDefs.FindByName(kind.name);
    if (definition == nullptr || definition->graphics.empty()) return;
    attachment.dobj = GraphicObjects::GetDisplayObjByName(definition->graphics.front().graphicName);
    attachment.frame = definition->graphics.front().frame;
}

void GameObj::CarAddAttachment(int kindIndex) {
    const int built = std::min(Count(carAttachments), Count(carAttachementTypes));
    if (kindIndex < 0 || kindIndex >= built) return;
    // Switches on one kind and switches off the others in its slot. With all five built, index 1
    // turns on "CarPusher" and turns off "CarSpikes" and "CarScoop", while the two rear kinds stay
    // as they were.
    for (int i = 0; i < built; ++i) {
        if (carAttachementTypes[i].slot == carAttachementTypes[kindIndex].slot)
            SetAttachmentActive(carAttachments[i], i == kindIndex);
    }
}

void AddTeamCarBehaviours(BehaviourTable& table) {
    table.Add("InitCar", &GameObj::InitCar);
    table.Add("InitBaseCar", &GameObj::InitBaseCar);
    table.Add("InitCarMarker", &GameObj::InitCarMarker);
    table.Add("InitShadowObj", &GameObj::InitShadowObj);
}

}  // namespace quendral
