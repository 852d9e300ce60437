// Turns placed objects into game objects: at the level's start, and whenever an objective becomes current.

#include <algorithm>
#include <optional>
#include <string_view>

#include "flow/game.h"
#include "frame/utils.h"
#include "objects/core/game_objects.h"
#include "render/graphic_objects.h"
#include "world/definitions/game_layers.h"
#include "world/definitions/phys_objs.h"
#include "world/level/levels.h"
#include "world/physics/physics_base.h"

namespace quendral {
namespace {

// The "mission" of an object that belongs to no objective.
constexpr int wholeLevel = 0;
constexpr double messageDepth = -500;

// Holds views and a reference instead of copies, so a Placement is only good for the call it is
// built for.
struct Placement {
    double x;
    double y;
    double rotDeg;
    double scale;
    std::string_view params;
    std::string_view id;
    bool xflip;
    const ParsedParamList& parsed;
};

// Returns null, before anything is added, for an unknown type or one without graphics. The member
// pointer picks which of the definition's two init function names is run, so both public functions
// share the rest.
GameObj* MakeObject(std::string_view typeName, const Placement& at, std::string PhysObj::*initFunctionName) {
    PhysObj* definition = Game::objectDefs.FindByName(typeName);
    if (!definition || definition->graphics.empty()) return nullptr;

    GameObjects::InitTexts texts(at.params, at.id, at.parsed);
    // The depth of 0 is provisional; zpos is set below, once the parameters can be read.
    GameObj* object =
        definition->staticGameObj ? GameObjects::AddStaticObj(at.x, at.y, 0) : GameObjects::AddObj(at.x, at.y, 0);
    texts.GiveTo(*object);
    // GetParamView takes no object and reads whichever parameters are current, so this has to come
    // before the layer lookup.
    texts.MakeCurrent(*object);
    object->zpos = GameLayers::GetZPosByName(Utils::GetParamView("game_layer"));
    object->dobj = GraphicObjects::GetDisplayObjByName(definition->graphics.front().graphicName);
    object->frame = definition->graphics.front().frame;
    object->dir = Utils::DegToRad(at.rotDeg);
    object->scale = at.scale;
    object->xflip = at.xflip;

    // The init function runs last, when position, art, angle and scale are all in place for it to
    // read or change. With an empty name the object stays a plain picture, and physobj is not set
    // here.
    if (!(definition->*initFunctionName).empty()) {
        object->physobj = definition;
        object->initFunctionVarString = definition->initFunctionParameters;
        object->CallInitFunction(definition->*initFunctionName);
    }
    return object;
}

// Creates the object only if its mission number matches exactly. Static scenery is left out for
// the whole level only: with mission 2 it is still created here when objective index 1 becomes
// current.
void Spawn(const EdObj& placed, int mission) {
    if (placed.objParameters->GetValueInt("mission") != mission) return;
    const PhysObj* definition = placed.FindDefinition();
    if (!definition) return;
    // The render grid brings scenery in when the car comes near.
    if (definition->staticGameObj && mission == wholeLevel) return;

    // The text needs a local of its own, because the calls below may take it as a view.
    const std::string params = placed.objParameters->ToString();
    if (definition->bodies.empty()) {
        Game::AddGameObjectAt(placed.typeName, placed.x, placed.y, placed.rot, placed.scale, placed.instanceName,
                              params, placed.id, placed.isXFlipped);
    } else {
        PhysicsBase::AddPhysObjAt(placed.typeName, placed.x, placed.y, placed.rot, placed.scale, placed.instanceName,
                                  params, placed.id, false, placed.isXFlipped);
    }
}

// The background level's objects are added before the current level's, and a level that is absent
// is skipped.
void SpawnAll(int mission) {
    for (const Level* level : {Levels::GetCurrentBackgroundLevel(), Levels::GetCurrent()}) {
        if (!level) continue;
        for (const auto& placed : level->instances) Spawn(*placed, mission);
    }
}

}  // namespace

GameObj* Game::AddGameObjectAt(std::string_view typeName, double x, double y, double rotDeg, double scale,
                               std::string_view /*instanceName*/, std::string_view params, std::string_view id,
                               bool xflip, const ParsedParamList& parsed) {
    return MakeObject(typeName, {x, y, rotDeg, scale, params, id, xflip, parsed}, &PhysObj::initFunctionName);
}

// Differs from AddGameObjectAt in running the secondary init function and in having no
// ready-parsed parameter list to pass on.
GameObj* Game::AddSecondaryGameObjectAt(std::string_view typeName, double x, double y, double rotDeg, double scale,
                                        std::string_view /*instanceName*/, std::string_view params, std::string_view id,
                                        bool xflip) {
    return MakeObject(typeName, {x, y, rotDeg, scale, params, id, xflip, nullptr}, &PhysObj::secondaryInitFunctionName);
}

void Game::InitLevelPlayFromEditorObjects_NoMissionObjects() {
    SpawnAll(wholeLevel);
}

// Objectives count from 0 and mission numbers from 1, so index 0 creates the objects with mission
// 1. An index of -1 would create the whole level's objects again.
void Game::InitLevelPlayFromEditorObjects_JustCurrentMissionObjects(int objectiveIndex) {
    SpawnAll(objectiveIndex + 1);
}

namespace {

// The value that a parse of the parameter text would give the key, read in place: the last piece that names it wins,
// and a bare name is "true".
std::optional<std::string_view> ParamInText(std::string_view text, std::string_view key) {
    // For "mission=2,removeaftermission" the key "mission" gives "2" and "removeaftermission"
    // gives "true". Spaces are not trimmed, so a key after ", " is not found.
    std::optional<std::string_view> value;
    if (text.empty()) return value;
    for (size_t start = 0;;) {
        const size_t end = std::min(text.find(',', start), text.size());
        std::string_view piece = text.substr(start, end - start);
        const size_t equals = piece.find('=');
        if (piece.substr(0, equals) == key) {
            // The value stops at a second equals sign: "a=b=c" gives "b" for "a".
            value = equals == piece.npos ? "true" : piece.substr(equals + 1, piece.find('=', equals + 1) - equals - 1);
        }
        if (end == text.size()) return value;
        start = end + 1;
    }
}

}  // namespace

// The parameters are read in place, and the table is left as it was: whatever reads it parses its own text first.
void Game::RemoveMissionObjectsAfterMission(int objectiveIndex) {
    GameObjects::ForEachActive([objectiveIndex](GameObj& object) {
        const auto mission = ParamInText(object.initParams, "mission");
        // An object without a mission counts as 0, which no objective index from 0 upwards
        // matches, so whole-level objects stay.
        if (ToInt(mission ? TextToNumber(*mission) : 0) != objectiveIndex + 1) return;
        if (ParamInText(object.initParams, "removeaftermission") != "true") return;
        // An object with physics bodies is always removed through RemovePhysObj, even if it has a
        // removal function of its own.
        object.RemoveObject(object.phys_bodies.empty() ? object.removeFunction : &GameObj::RemovePhysObj);
    });
}

void Game::InitMessage(std::string_view text, double x, double y) {
    GameObjects::AddObj(0, 0, messageDepth)->InitTextMessage(text, x, y);
}

}  // namespace quendral
