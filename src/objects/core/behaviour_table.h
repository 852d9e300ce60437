// The names by which data calls behaviours: a definition's init and wake functions, a line material's init function
// and a joint's controller.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "objects/core/game_obj_base.h"

namespace quendral {

class BehaviourTable {
public:
    using Function = Slot<void()>;
    using JointController = Slot<void(const ConstraintList&)>;

    // The table of all families.
    static const BehaviourTable& Get();

    void Add(std::string_view name, Function function);
    // For an init that reads its object's line and line material.
    void AddLineKind(std::string_view name, Function function);
    void AddJointController(std::string_view name, JointController controller);

    // An unknown name gives an empty slot.
    Function Find(std::string_view name) const;
    JointController FindJointController(std::string_view name) const;
    bool IsLineKind(std::string_view name) const { return lineKinds.contains(name); }

    // In alphabetical order, without the joint controllers.
    std::vector<std::string> Names() const;
    std::vector<std::string> JointControllerNames() const;

private:
    std::map<std::string, Function, std::less<>> functions;
    std::map<std::string, JointController, std::less<>> jointControllers;
    std::set<std::string, std::less<>> lineKinds;
};

// Each of these is defined at the end of its family's file.
void AddCoreBehaviours(BehaviourTable& table);
void AddSwitchBehaviours(BehaviourTable& table);
void AddContactSwitchBehaviours(BehaviourTable& table);
void AddJointBehaviours(BehaviourTable& table);
void AddLevelInfoBehaviours(BehaviourTable& table);
void AddHelpBehaviours(BehaviourTable& table);
void AddNoticeBehaviours(BehaviourTable& table);
void AddExplosionBehaviours(BehaviourTable& table);
void AddFireAndWaterBehaviours(BehaviourTable& table);
void AddGunmanBehaviours(BehaviourTable& table);
void AddHelicopterBehaviours(BehaviourTable& table);
void AddObstacleBehaviours(BehaviourTable& table);
void AddBirdBehaviours(BehaviourTable& table);
void AddSceneryBehaviours(BehaviourTable& table);
void AddLineBehaviours(BehaviourTable& table);
void AddGrassBehaviours(BehaviourTable& table);

// Top-down vehicles, hazards and actors.
void AddTeamCarBehaviours(BehaviourTable& table);
void AddFlagBehaviours(BehaviourTable& table);
void AddPathFollowerBehaviours(BehaviourTable& table);
void AddMineBehaviours(BehaviourTable& table);
void AddFlameBehaviours(BehaviourTable& table);
void AddBombBehaviours(BehaviourTable& table);
void AddGunBehaviours(BehaviourTable& table);
void AddBarrierBehaviours(BehaviourTable& table);
void AddBridgeBehaviours(BehaviourTable& table);
void AddParkedCarBehaviours(BehaviourTable& table);
void AddLevelSceneryBehaviours(BehaviourTable& table);
void AddSmallPickupBehaviours(BehaviourTable& table);
void AddParkingBayBehaviours(BehaviourTable& table);
void AddBallBehaviours(BehaviourTable& table);
void AddCrateAndMoleBehaviours(BehaviourTable& table);
void AddTrailerBehaviours(BehaviourTable& table);
void AddCarReverserBehaviours(BehaviourTable& table);
void AddTaxiBehaviours(BehaviourTable& table);
void AddRescueBehaviours(BehaviourTable& table);
void AddZombieBehaviours(BehaviourTable& table);
void AddZombieSpawnerBehaviours(BehaviourTable& table);

// Movers, animators and pickups.
void AddPathMoverBehaviours(BehaviourTable& table);
void AddSimplePathMoverBehaviours(BehaviourTable& table);
void AddAnimatorBehaviours(BehaviourTable& table);
void AddSpawnerBehaviours(BehaviourTable& table);
void AddBreakableBehaviours(BehaviourTable& table);
void AddCoursePickupBehaviours(BehaviourTable& table);

// Side view.
void AddSurfaceBehaviours(BehaviourTable& table);
void AddRoadsideBehaviours(BehaviourTable& table);
void AddRacePickupBehaviours(BehaviourTable& table);
void AddSceneryCarBehaviours(BehaviourTable& table);
void AddPlayerBehaviours(BehaviourTable& table);
void AddRigBehaviours(BehaviourTable& table);
void AddRacerBehaviours(BehaviourTable& table);

}  // namespace quendral
