/*
 * Runs behaviours that are known only by name. A name is looked up in the BehaviourTable, and the
 * slot found is called on this object; an unknown name is logged and refused. AddCoreBehaviours
 * supplies the table with this family's names, so it has to run before they can be found. Init and
 * ForgetPhysics extend the base versions with the joint fields.
 */
#include "objects/core/game_obj.h"

#include <fmt/format.h>

#include "objects/core/behaviour_table.h"
#include "platform/core/log.h"

namespace quendral {

void GameObj::Init(int newType) {
    GameObj_Base::Init(newType);
    ForgetPhysics();
}

void GameObj::ForgetPhysics() {
    GameObj_Base::ForgetPhysics();
    jointController_joints.clear();
    jointObjBody = {};
}

bool GameObj::CallInitFunction(std::string_view functionName) {
    // True therefore means that nothing went wrong, not that a function ran.
    if (functionName.empty()) return true;
    const auto function = BehaviourTable::Get().Find(functionName);
    if (!function) {
        Log::ErrorOnce(fmt::format("init function doesn't exist: {}", functionName));
        return false;
    }
    // Line kinds read the line material, so polyMaterial must be set before this call.
    if (polyMaterial == nullptr && BehaviourTable::Get().IsLineKind(functionName)) {
        Log::ErrorOnce(fmt::format("init function is for lines only: {}", functionName));
        return false;
    }
    function(*this);
    return true;
}

bool GameObj::CallJointController(std::string_view controllerName, const ConstraintList& constraints) {
    if (controllerName.empty()) return true;
    const auto controller = BehaviourTable::Get().FindJointController(controllerName);
    if (!controller) {
        Log::ErrorOnce(fmt::format("joint controller doesn't exist: {}", controllerName));
        return false;
    }
    controller(*this, constraints);
    return true;
}

// The strings are what data refers to, so when a method is renamed its string has to stay.
void AddCoreBehaviours(BehaviourTable& table) {
    table.Add("GameObj_InitInvisible", &GameObj::GameObj_InitInvisible);
    table.Add("GameObj_InitCycleAnim", &GameObj::GameObj_InitCycleAnim);
    table.Add("GameObj_UpdateCycleAnim", &GameObj::GameObj_UpdateCycleAnim);
    table.Add("GameObj_UpdateCycleAnimEx", &GameObj::GameObj_UpdateCycleAnimEx);
    table.Add("GameObj_UpdatePlayAnimEx", &GameObj::GameObj_UpdatePlayAnimEx);
    table.Add("InitSortByY", &GameObj::InitSortByY);
    table.Add("KeepAwake_Constant", &GameObj::KeepAwake_Constant);
}

}  // namespace quendral
