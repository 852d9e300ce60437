#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace quendral {

class GameObj;

// The part of GameVars in which bays, drop-off points, passengers and ordered objects sign up, and which tells the
// driven car's pointer where to aim. Every search gives null when it finds nothing.
class LevelRegisters {
public:
    // The first two are indexed by the bay's or point's number, so the entry of a removed object is null.
    static inline std::vector<GameObj*> baysList;
    static inline std::vector<GameObj*> taxiDropoffPointList;
    static inline int totalTaxiDropoffPoints = 0;
    static inline int nextTaxiDropoffPoint = 0;
    static inline GameObj* rescueDropoffPointGO = nullptr;
    static inline std::vector<GameObj*> voskelDropOffPointGOs;
    // In boarding order.
    static inline std::vector<GameObj*> rescuePassengersInVehicleList;
    static inline int numRescuePassengersInVehicle = 0;

    // A number that is negative, or far beyond the level's object count, is logged and ignored.
    static void SetBay(GameObj* bay, int number);
    static void GotBay();
    static GameObj* GetCurrentBayGO();

    static void SetTaxiDropoffPoint(GameObj* point);
    static void SetRescueDropoffPoint(GameObj* point);
    static void Voskel_SetDropoffPoint(GameObj* point);
    static GameObj* Voskel_GetNearestDropOffPointGO(const GameObj* from);

    static void AddRescuePassengerToVehicle(GameObj* passenger);
    static void RemoveRescuePassengerFromVehicle(GameObj* passenger);
    static GameObj* GetPassengerInVehicle(int index);

    // Objects of one name with an "index" parameter appear in turn: index 1 at first, and one more with every hit.
    static void ObjectOrder_AddObject(GameObj* object);
    static void ObjectOrder_ObjectHit(GameObj* object);

    // The target of the current objective, seen from the driven car.
    static GameObj* GetArrowGO();
    static GameObj* GetNearestVisibleCrate(std::string_view name, double x, double y);
    static GameObj* GetNearestByNameWithShowArrowSet(std::string_view name, double x, double y);
    // The nearest taxi passenger, and the one whose turn it is; while a passenger rides, its destination instead.
    static GameObj* GetTaxiPickupOrDestination_Free(double x, double y);
    static GameObj* GetTaxiPickupOrDestination(double x, double y);

    // Must run before the pool slots of removed objects go to other objects.
    static void ForgetRemovedObjects();

protected:
    static void ResetRegisters();

private:
    // For each object name, the highest index that has appeared.
    static inline std::map<std::string, int, std::less<>> objectOrder;
};

}  // namespace quendral
