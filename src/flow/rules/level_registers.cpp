/*
 * Keeps pointers to the objects that matter to a level's rules and finds the one that the driven
 * car's arrow should aim at. Objects sign up through the Set and Add methods, ForgetRemovedObjects
 * drops those that have gone, and ResetRegisters empties the registers. The pointers own nothing.
 * GetArrowGO starts from the current objective and picks a bay, a flag target or a search by name.
 */
#include "flow/rules/level_registers.h"

#include <fmt/format.h>

#include <algorithm>

#include "flow/game_vars.h"
#include "flow/missions.h"
#include "frame/utils.h"
#include "objects/core/game_obj.h"
#include "objects/core/game_objects.h"

namespace quendral {
namespace {

// Bays may leave gaps in their numbering, but a number this far past the size of the pool is a mistake.
constexpr int spareBayNumbers = 1000;

// Keeps the nearest of the objects offered to it. Like the pool's own search, it remembers the best distance as a whole
// number, so of two at nearly the same distance the earlier may win.
struct NearestSearch {
    double x;
    double y;
    GameObj* best = nullptr;
    // Also the limit of the search: an object at this distance or farther is not found.
    int bestDistance = 999999;

    void Offer(GameObj* candidate) {
        const double distance = Utils::DistBetweenPoints(x, y, candidate->xpos, candidate->ypos);
        // With 10.4 remembered as 10, a later object at 10.2 is turned down although it is nearer.
        // The negated test also rejects a distance that is not a number.
        if (!(distance < bestDistance)) return;
        bestDistance = ToInt(distance);
        best = candidate;
    }
};

// Where the pointer looks for each kind of objective.
struct ArrowTarget {
    std::string_view objectiveKind;
    std::string_view objectName;
    GameObj* (*search)(std::string_view name, double x, double y);
};

// Pairs an objective's kind with the name of its objects, which differ: "burstbeachball" looks for
// "beachball". Parking and flags have no entry, because GetArrowGO answers them before it reads
// the table.
constexpr ArrowTarget arrowTargets[] = {
    {MissionType::SCOREGOALS, "goal", GameObjects::GetNearestGameObjByName},
    {MissionType::BURSTBEACHBALLS, "beachball", GameObjects::GetNearestGameObjByName},
    {MissionType::SMASHCRATES, "crate", LevelRegisters::GetNearestVisibleCrate},
    {MissionType::HITCONES, "cone", LevelRegisters::GetNearestVisibleCrate},
    {MissionType::SMASHMELONS, "melon", LevelRegisters::GetNearestVisibleCrate},
    {MissionType::GOLFBALLS, "golfball", LevelRegisters::GetNearestVisibleCrate},
    {MissionType::MOLEHUNT, "mole", LevelRegisters::GetNearestByNameWithShowArrowSet},
    {MissionType::KILLZOMBIES, "zombie", LevelRegisters::GetNearestByNameWithShowArrowSet},
    {MissionType::RESCUE, "rescuepassenger", LevelRegisters::GetNearestByNameWithShowArrowSet},
};

// The test is a plain function pointer, so a lambda passed here cannot capture anything.
GameObj* FindNearest(std::string_view name, double x, double y, bool (*qualifies)(const GameObj&)) {
    NearestSearch search{x, y};
    for (const auto& object : GameObjects::objs) {
        if (object->active && object->name == name && qualifies(*object)) search.Offer(object.get());
    }
    return search.best;
}

// A killed object counts as removed even while its slot is still active, and so does a null entry.
bool IsRemoved(const GameObj* object) {
    return !object || !object->active || object->killed;
}

// Takes the entry by reference and blanks it in place, so a list keeps its length and its
// numbering.
void ForgetIfRemoved(GameObj*& entry) {
    if (IsRemoved(entry)) entry = nullptr;
}

// If the driven car goes, the player takes over the next one.
void ForgetRemovedTeamCars() {
    // Copied before the list is blanked, so the car can still be tested afterwards.
    const GameObj* driven = GameVars::Voskel_GetCurrentCarGO();
    std::ranges::for_each(GameVars::voskelGOs, ForgetIfRemoved);
    if (!driven || !IsRemoved(driven)) return;
    // Cleared first, so that the swap does not begin with a pointer to the removed car.
    GameVars::playerGO = nullptr;
    GameVars::Voskel_SwapToNextCar();
}

// While someone rides, the passenger's logicLink1 is the destination. A null passenger comes back
// as null, so callers can hand over an empty search result.
GameObj* PickupOrDestination(GameObj* passenger) {
    return passenger && GameVars::numPassengersInTaxi > 0 ? passenger->logicLink1 : passenger;
}

}  // namespace

// The bay counters are not touched here: they belong to ObjectiveCounters::ResetCounters, which
// must run as well, or GetCurrentBayGO would start from the old number.
void LevelRegisters::ResetRegisters() {
    baysList.clear();
    taxiDropoffPointList.clear();
    totalTaxiDropoffPoints = 0;
    nextTaxiDropoffPoint = 0;
    rescueDropoffPointGO = nullptr;
    voskelDropOffPointGOs.clear();
    rescuePassengersInVehicleList.clear();
    numRescuePassengersInVehicle = 0;
    objectOrder.clear();
}

void LevelRegisters::ForgetRemovedObjects() {
    // Lists that are indexed by number are blanked, not shortened. If bay 1 were erased, bay 2
    // would slide into its place and be taken for it. The lists below that have no numbering are
    // erased from.
    std::ranges::for_each(baysList, ForgetIfRemoved);
    std::ranges::for_each(taxiDropoffPointList, ForgetIfRemoved);
    ForgetIfRemoved(rescueDropoffPointGO);
    ForgetIfRemoved(GameVars::footballGO);
    ForgetRemovedTeamCars();
    std::erase_if(voskelDropOffPointGOs, IsRemoved);
    std::erase_if(GameVars::zomebieGOs, IsRemoved);
    // Lowered by as many as were erased, which keeps the count equal to the length of the list.
    numRescuePassengersInVehicle -= static_cast<int>(std::erase_if(rescuePassengersInVehicleList, IsRemoved));
}

void LevelRegisters::SetBay(GameObj* bay, int number) {
    // Set even when the number is then refused.
    bay->type = number;
    if (number < 0 || number > Count(GameObjects::objs) + spareBayNumbers) {
        Utils::traceerror(fmt::format("ERROR: parking bay number {} is out of range", number));
        return;
    }
    // Missing numbers become null entries: bay 4 in an empty list makes five entries and a total
    // of 5. A lower number added later does not shrink the list, and a repeated number replaces
    // the earlier bay.
    if (number >= Count(baysList)) baysList.resize(number + 1);
    baysList[number] = bay;
    GameVars::totalBays = Count(baysList);
}

void LevelRegisters::GotBay() {
    ++GameVars::nextBayToGet;
}

GameObj* LevelRegisters::GetCurrentBayGO() {
    // After the last bay the number equals the total, so the index is out of range and the arrow
    // has no target. A gap in the numbering also gives null.
    return HasIndex(baysList, GameVars::nextBayToGet) ? baysList[GameVars::nextBayToGet] : nullptr;
}

void LevelRegisters::SetTaxiDropoffPoint(GameObj* point) {
    // The number is the point's position in the list, so the count and the list must grow
    // together.
    point->type = totalTaxiDropoffPoints++;
    taxiDropoffPointList.push_back(point);
}

void LevelRegisters::SetRescueDropoffPoint(GameObj* point) {
    rescueDropoffPointGO = point;
}

void LevelRegisters::Voskel_SetDropoffPoint(GameObj* point) {
    voskelDropOffPointGOs.push_back(point);
}

GameObj* LevelRegisters::Voskel_GetNearestDropOffPointGO(const GameObj* from) {
    // A single point is the answer at any distance, without the limit of the search below.
    if (voskelDropOffPointGOs.size() == 1) return voskelDropOffPointGOs.front();
    NearestSearch search{from->xpos, from->ypos};
    for (GameObj* point : voskelDropOffPointGOs) search.Offer(point);
    return search.best;
}

void LevelRegisters::AddRescuePassengerToVehicle(GameObj* passenger) {
    rescuePassengersInVehicleList.push_back(passenger);
    ++numRescuePassengersInVehicle;
}

void LevelRegisters::RemoveRescuePassengerFromVehicle(GameObj* passenger) {
    // Erases every entry for this passenger and subtracts that many, so one who is not aboard
    // changes nothing.
    numRescuePassengersInVehicle -= static_cast<int>(std::erase(rescuePassengersInVehicleList, passenger));
}

GameObj* LevelRegisters::GetPassengerInVehicle(int index) {
    return HasIndex(rescuePassengersInVehicleList, index) ? rescuePassengersInVehicleList[index] : nullptr;
}

void LevelRegisters::ObjectOrder_AddObject(GameObj* object) {
    // GetParamInt reads from the text parsed here, so this call must come first.
    Utils::GetParams(object->initParams);
    object->missionOrderIndex = Utils::GetParamInt("index");
    if (object->missionOrderIndex == 0) return;
    // Each object added puts its name back to 1, so all objects of a name should sign up before
    // the first hit.
    objectOrder[object->name] = 1;
    object->missionOrderAppearFunction(*object, object->missionOrderIndex == 1);
}

void LevelRegisters::ObjectOrder_ObjectHit(GameObj* object) {
    if (object->missionOrderIndex == 0) return;
    // Counts hits on the name, whichever object was struck. After the first hit the value is 2,
    // and every object with index 2 appears.
    const int nextIndex = ++objectOrder[object->name];
    for (GameObj* other : GameObjects::GetGameObjVectorByName(object->name)) {
        if (other->missionOrderIndex == nextIndex) other->missionOrderAppearFunction(*other, true);
    }
}

GameObj* LevelRegisters::GetArrowGO() {
    const MissionObjective* objective = Missions::GetCurrentMissionLevelObjective();
    const GameObj* car = GameVars::playerGO;
    if (!objective || !car) return nullptr;
    // Bays go strictly in order and the car itself knows its flag target; the other kinds aim at
    // the nearest match. A kind with no entry gives null.
    if (objective->type == MissionType::PARK) return GetCurrentBayGO();
    if (objective->type == MissionType::CAPTURETHEFLAG) return car->CarFlagArrowTarget();
    for (const ArrowTarget& target : arrowTargets) {
        if (objective->type == target.objectiveKind) return target.search(target.objectName, car->xpos, car->ypos);
    }
    return nullptr;
}

GameObj* LevelRegisters::GetNearestVisibleCrate(std::string_view name, double x, double y) {
    // Used for cones, melons and golf balls as well as crates, so state 0 must mean a valid target
    // for all of them.
    return FindNearest(name, x, y, [](const GameObj& object) { return object.state == 0 && object.visible; });
}

GameObj* LevelRegisters::GetNearestByNameWithShowArrowSet(std::string_view name, double x, double y) {
    return FindNearest(name, x, y, [](const GameObj& object) { return object.showArrow; });
}

GameObj* LevelRegisters::GetTaxiPickupOrDestination_Free(double x, double y) {
    return PickupOrDestination(GameObjects::GetNearestGameObjByName("taxipassenger", x, y));
}

// Goes by turn, not by distance, so the position is ignored. If two passengers share an order
// number, the later in the list wins.
GameObj* LevelRegisters::GetTaxiPickupOrDestination(double /*x*/, double /*y*/) {
    GameObj* next = nullptr;
    for (GameObj* passenger : GameObjects::GetGameObjVectorByName("taxipassenger")) {
        if (passenger->order_in_mission == GameVars::nextPassengerID) next = passenger;
    }
    return PickupOrDestination(next);
}

}  // namespace quendral
