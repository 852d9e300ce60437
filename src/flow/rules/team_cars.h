#pragma once

#include <array>

namespace quendral {

class GameObj;

// The part of GameVars that holds the player's team: one slot for each car type, and the car driven now.
class TeamCars {
public:
    static constexpr int numTeamSlots = 3;

    static inline std::array<GameObj*, numTeamSlots> voskelGOs{};
    static inline int currentCarIndex = 0;
    static inline GameObj* playerGO = nullptr;
    // Whole units; 999999 when the last search found no car.
    static inline double Voskel_lastNearestDistance = 0;

    // The volumes of the three engine loops and of the radar drone.
    static inline double volume0 = 0;
    static inline double volume1 = 0;
    static inline double volume2 = 0;
    static inline double volume3 = 0;

    // Puts the car in the slot of its type. A type without a slot is logged and gives false: such a car must get no
    // input and no drive update.
    static bool Voskel_AddPlayer(GameObj* car);
    static GameObj* Voskel_GetCurrentCarGO();
    static GameObj* GetVoskelCarByType(int type);
    // An empty slot changes nothing.
    static void Voskel_SwapToCar(int slot);
    static void Voskel_SwapToNextCar();
    static GameObj* Voskel_GetNearestPlayerAndDistance(const GameObj* from);

    // Starts the four loops, silent; UpdateVoskelSounds mixes them.
    static void StartVoskelSounds();
    static void UpdateVoskelSounds();

protected:
    static void InitForLevel_Voskel();
    static void InitUpdateVoskelSounds();
};

}  // namespace quendral
