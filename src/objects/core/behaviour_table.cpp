/*
 * Builds the tables that turn a behaviour's name into a function, and answers lookups in them. The
 * first call to Get runs ListAllFamilies, which hands one table to each family's function in turn,
 * and those fill it through Add, AddLineKind and AddJointController. After that the table is const
 * and shared by all callers. A repeated name stops the build with an exception, while an unknown
 * name in a lookup merely gives null.
 */
#include "objects/core/behaviour_table.h"

#include <stdexcept>

namespace quendral {
namespace {

// A family whose function is not called here cannot be found by name. The order of the calls does
// not affect lookups, because a repeated name is refused and never replaces an earlier one.
BehaviourTable ListAllFamilies() {
    BehaviourTable table;
    AddCoreBehaviours(table);
    AddSwitchBehaviours(table);
    AddContactSwitchBehaviours(table);
    AddJointBehaviours(table);
    AddLevelInfoBehaviours(table);
    AddHelpBehaviours(table);
    AddNoticeBehaviours(table);
    AddExplosionBehaviours(table);
    AddFireAndWaterBehaviours(table);
    AddGunmanBehaviours(table);
    AddHelicopterBehaviours(table);
    AddObstacleBehaviours(table);
    AddBirdBehaviours(table);
    AddSceneryBehaviours(table);
    AddLineBehaviours(table);
    AddGrassBehaviours(table);

    // Top-down vehicles, hazards and actors.
    AddTeamCarBehaviours(table);
    AddFlagBehaviours(table);
    AddPathFollowerBehaviours(table);
    AddMineBehaviours(table);
    AddFlameBehaviours(table);
    AddBombBehaviours(table);
    AddGunBehaviours(table);
    AddBarrierBehaviours(table);
    AddBridgeBehaviours(table);
    AddParkedCarBehaviours(table);
    AddLevelSceneryBehaviours(table);
    AddSmallPickupBehaviours(table);
    AddParkingBayBehaviours(table);
    AddBallBehaviours(table);
    AddCrateAndMoleBehaviours(table);
    AddTrailerBehaviours(table);
    AddCarReverserBehaviours(table);
    AddTaxiBehaviours(table);
    AddRescueBehaviours(table);
    AddZombieBehaviours(table);
    AddZombieSpawnerBehaviours(table);

    // Movers, animators and pickups.
    AddPathMoverBehaviours(table);
    AddSimplePathMoverBehaviours(table);
    AddAnimatorBehaviours(table);
    AddSpawnerBehaviours(table);
    AddBreakableBehaviours(table);
    AddCoursePickupBehaviours(table);

    // Side view.
    AddSurfaceBehaviours(table);
    AddRoadsideBehaviours(table);
    AddRacePickupBehaviours(table);
    AddSceneryCarBehaviours(table);
    AddPlayerBehaviours(table);
    AddRigBehaviours(table);
    AddRacerBehaviours(table);

    return table;
}

template <typename Map>
void AddOnce(Map& map, std::string_view name, typename Map::mapped_type function) {
    // The emplace call leaves an existing entry as it is and reports that through its second
    // value. The key is built as a string of its own, so the name passed in need not outlive the
    // call.
    if (!map.emplace(name, function).second) throw std::logic_error("two behaviours are named " + std::string(name));
}

template <typename Map>
typename Map::mapped_type FindIn(const Map& map, std::string_view name) {
    const auto found = map.find(name);
    // Null stands for an unknown name, so a caller must test the result before calling through it.
    return found == map.end() ? nullptr : found->second;
}

// Copies the names in the map's own order, so the result stays valid apart from the table.
template <typename Map>
std::vector<std::string> KeysOf(const Map& map) {
    std::vector<std::string> names;
    for (const auto& entry : map) names.push_back(entry.first);
    return names;
}

}  // namespace

const BehaviourTable& BehaviourTable::Get() {
    // A local static is built on the first call, by one thread only, so the table does not depend
    // on the order in which other globals are set up. If the build throws, the static stays unset
    // and the next call tries again.
    static const BehaviourTable table = ListAllFamilies();
    return table;
}

void BehaviourTable::Add(std::string_view name, Function function) {
    AddOnce(functions, name, function);
}

void BehaviourTable::AddLineKind(std::string_view name, Function function) {
    // Comes first because it throws on a repeated name. A name therefore gets into lineKinds only
    // once it is also an ordinary behaviour that Find can return.
    Add(name, function);
    lineKinds.emplace(name);
}

void BehaviourTable::AddJointController(std::string_view name, JointController controller) {
    // Controllers have a map of their own, so one may share its name with a behaviour without a
    // clash, and Find does not see it.
    AddOnce(jointControllers, name, controller);
}

BehaviourTable::Function BehaviourTable::Find(std::string_view name) const {
    return FindIn(functions, name);
}

BehaviourTable::JointController BehaviourTable::FindJointController(std::string_view name) const {
    return FindIn(jointControllers, name);
}

std::vector<std::string> BehaviourTable::Names() const {
    return KeysOf(functions);
}

std::vector<std::string> BehaviourTable::JointControllerNames() const {
    return KeysOf(jointControllers);
}

}  // namespace quendral
