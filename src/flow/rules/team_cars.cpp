/*
 * Manages the player's team of cars and mixes their engine and radar sounds. A car's type is also
 * its slot, so currentCarIndex serves as both a position in voskelGOs and a type to look up.
 * Swapping moves currentCarIndex and playerGO together, and the next sound update then fades the
 * engine loops across. The volume fields carry each fade from one update to the next.
 */
#include "flow/rules/team_cars.h"

#include <fmt/format.h>

#include "frame/sound/audio.h"
#include "frame/utils.h"
#include "objects/core/game_obj.h"
#include "objects/core/game_objects.h"

namespace quendral {
namespace {

constexpr int radarCarType = 1;

// By team slot.
constexpr std::string_view engineLoops[] = {"sfx_engine_loop_1", "sfx_engine_loop_2", "sfx_engine_loop_3"};
// Must stay in the order of engineLoops, with one entry for each team slot, since one slot number
// picks from both.
constexpr double* engineVolumes[] = {&TeamCars::volume0, &TeamCars::volume1, &TeamCars::volume2};
constexpr std::string_view radarLoop = "sfx_radar_drone_loop";

constexpr double maxEngineVolume = 0.05;
constexpr double maxRadarVolume = 0.5;
constexpr double volumeStepPerUpdate = 0.01;

// Moves the volume one step up or down and holds it between 0 and the cap. With a cap of 0.025 a
// rising loop goes 0.01, 0.02, 0.025; when the cap falls, the volume drops to it at once.
void Fade(std::string_view loop, double& volume, bool rising, double cap) {
    volume = Utils::LimitNumber(0, cap, volume + (rising ? volumeStepPerUpdate : -volumeStepPerUpdate));
    Audio::SetSoundVolume(loop, volume);
}

}  // namespace

void TeamCars::InitForLevel_Voskel() {
    voskelGOs = {};
    currentCarIndex = 0;
    playerGO = nullptr;
}

bool TeamCars::Voskel_AddPlayer(GameObj* car) {
    if (!HasIndex(voskelGOs, car->type)) {
        Utils::traceerror(fmt::format("ERROR: no team slot for a car of type {}", car->type));
        return false;
    }
    // A later car of the same type takes over the slot.
    voskelGOs[car->type] = car;
    return true;
}

GameObj* TeamCars::Voskel_GetCurrentCarGO() {
    return HasIndex(voskelGOs, currentCarIndex) ? voskelGOs[currentCarIndex] : nullptr;
}

GameObj* TeamCars::GetVoskelCarByType(int type) {
    for (GameObj* car : voskelGOs) {
        if (car && car->type == type) return car;
    }
    return nullptr;
}

void TeamCars::Voskel_SwapToCar(int slot) {
    // Checked before anything changes, so a refused swap keeps the present car and makes no sound.
    if (!HasIndex(voskelGOs, slot) || !voskelGOs[slot]) return;
    currentCarIndex = slot;
    playerGO = voskelGOs[slot];
    Audio::OneShot("sfx_switch_cars");
}

void TeamCars::Voskel_SwapToNextCar() {
    // An index outside the slots becomes -1, which makes the search begin at slot 0.
    const int from = HasIndex(voskelGOs, currentCarIndex) ? currentCarIndex : -1;
    // The last step returns to the starting slot: from 1 the order is 2, 0, 1. A lone car is
    // therefore swapped to itself, sound included.
    for (int step = 1; step <= numTeamSlots; ++step) {
        const int slot = (from + step) % numTeamSlots;
        if (voskelGOs[slot]) return Voskel_SwapToCar(slot);
    }
}

GameObj* TeamCars::Voskel_GetNearestPlayerAndDistance(const GameObj* from) {
    GameObj* car = GameObjects::GetNearestGameObjByName("car", from->xpos, from->ypos);
    // Copied straight after the search, because the source is shared by later searches.
    Voskel_lastNearestDistance = GameObjects::lastNearestDistance;
    return car;
}

void TeamCars::InitUpdateVoskelSounds() {
    volume0 = volume1 = volume2 = volume3 = 0;
}

void TeamCars::StartVoskelSounds() {
    for (const std::string_view loop : engineLoops) Audio::Loop(loop, Audio::endlessLoops, 0, 0);
    Audio::Loop(radarLoop, Audio::endlessLoops, 0, 0);
}

void TeamCars::UpdateVoskelSounds() {
    double engineCap = maxEngineVolume;
    if (HasIndex(voskelGOs, currentCarIndex)) {
        const GameObj* driven = GetVoskelCarByType(currentCarIndex);
        // With the current slot empty, nothing is mixed and all four volumes stay as they are, the
        // radar's too.
        if (!driven) return;
        // The absolute value makes reverse as loud as forward: a pedal at -0.5 gives a cap of
        // 0.025.
        engineCap *= std::abs(driven->carAcceleratorPos);
    }
    for (int slot = 0; slot < numTeamSlots; ++slot) {
        Fade(engineLoops[slot], *engineVolumes[slot], slot == currentCarIndex, engineCap);
    }
    // The drone follows the radar car's timer even while another car is driven.
    const GameObj* radarCar = GetVoskelCarByType(radarCarType);
    Fade(radarLoop, volume3, radarCar && radarCar->radarVisibleTimer > 0, maxRadarVolume);
}

}  // namespace quendral
