/*
 * Keeps the tables of bells, riders and vehicles and finds their entries by position or by name.
 * ResetEverything fills all three, the vehicles from the XML data, which must be loaded by then.
 * Lookups return pointers into the vectors, so a pointer from before a reset must not be used
 * after it. What the player has selected is kept as indexes in GameVars and turned into an entry
 * on each call.
 */
#include "sideview/bike_defs.h"

#include <fmt/format.h>

#include <algorithm>

#include "flow/game_vars.h"
#include "frame/external_data.h"
#include "platform/core/numbers.h"

namespace quendral {
namespace {

constexpr int numBells = 10;

// A row's position becomes the rider's index, which is also what GameVars::playerCharIndex selects
// by. A row inserted in the middle therefore shifts the index of every rider after it. The ratings
// are filled in the order of the fields of CharDef::Ratings.
constexpr struct {
    std::string_view id;
    std::string_view clipName;
    std::string_view displayName;
    int group;
    CharDef::Ratings ratings;
    std::string_view description;
} riders[] = {
    {"pickle", "riderPickle", "Pvt Pickle", 1, {30, 32, 38, 25, 28, 20}, "Joined up for the sandwiches."},
    {"button", "riderButton", "Pvt Button", 1, {5, 4, 1, 25, 35, 18}, "Small, shiny and always coming loose."},
    {"marble", "riderMarble", "Pvt Marble", 1, {3, 14, 33, 34, 23, 17}, "Rolls well. Stops badly."},
    {"biscuit",
     "riderBiscuit",
     "Pvt Biscuit",
     1,
     {11, 6, 16, 13, 1, 16},
     "Crumbles under pressure, but only a little."},
    {"thimble", "riderThimble", "Pvt Thimble", 1, {17, 12, 10, 19, 18, 40}, "Never rides without a helmet."},
    {"conker", "riderConker", "Pvt Conker", 1, {23, 5, 38, 21, 24, 32}, "Has a hard head and likes to use it."},
    {"acorn", "riderAcorn", "Pvt Acorn", 1, {15, 11, 15, 30, 17, 5}, "Great things are expected, one day."},
    {"noodle", "riderNoodle", "Pvt Noodle", 1, {35, 19, 0, 18, 36, 19}, "Bends in the corners."},
    {"pebble", "riderPebble", "Pvt Pebble", 1, {32, 12, 26, 27, 38, 18}, "Skips across puddles."},
    {"muffin", "riderMuffin", "Pvt Muffin", 1, {27, 28, 10, 14, 19, 16}, "Rises early."},
    {"sprocket", "riderSprocket", "Cpl Sprocket", 0, {35, 40, 35, 89, 65, 96}, "Knows every tooth of every gear."},
    {"rivet", "riderRivet", "Cpl Rivet", 0, {98, 90, 73, 48, 55, 38}, "Holds the squad together."},
    {"gasket", "riderGasket", "Cpl Gasket", 0, {82, 55, 86, 65, 53, 75}, "Blows up now and then."},
    {"piston", "riderPiston", "Cpl Piston", 0, {85, 71, 55, 71, 42, 37}, "Up and down all day."},
    {"bramble", "riderBramble", "Sgt Bramble", 0, {59, 65, 60, 45, 72, 52}, "Goes through hedges, not round them."},
    {"flint", "riderFlint", "Sgt Flint", 0, {67, 88, 33, 35, 75, 40}, "Strikes sparks on every landing."},
    {"thistle", "riderThistle", "Sgt Thistle", 0, {66, 71, 32, 71, 66, 71}, "Prickly before breakfast."},
    {"anvil", "riderAnvil", "Sgt Anvil", 0, {49, 82, 39, 67, 54, 86}, "What goes up comes down hard."},
    {"swift", "riderSwift", "Lt Swift", 0, {67, 47, 62, 78, 50, 72}, "Seldom touches the ground."},
    {"compass", "riderCompass", "Lt Compass", 0, {31, 76, 35, 88, 51, 76}, "Always finds the finish."},
    {"kestrel", "riderKestrel", "Lt Kestrel", 0, {76, 67, 42, 86, 56, 84}, "Hovers, picks a car, and drops."},
    {"trooper", "riderTrooper", "Tin Trooper", 2, {68, 65, 63, 63, 63, 85}, "Wound up once, and still going."},
    {"comet", "riderComet", "Capt Comet", 0, {51, 49, 35, 99, 92, 61}, "Seen about once a race."},
    {"gale", "riderGale", "Capt Gale", 0, {71, 34, 45, 97, 67, 82}, "Leaves tents flat."},
    {"ember", "riderEmber", "Capt Ember", 0, {55, 91, 55, 60, 86, 82}, "Saves the nitro for the last hill."},
    {"boulder", "riderBoulder", "Maj Boulder", 0, {92, 34, 58, 83, 86, 61}, "Gathers no moss."},
    {"thunder", "riderThunder", "Maj Thunder", 0, {84, 57, 93, 54, 34, 34}, "Heard long after passing."},
    {"cobalt", "riderCobalt", "Col Cobalt", 0, {62, 62, 61, 97, 56, 59}, "Cool on the steepest slope."},
    {"juniper", "riderJuniper", "Col Juniper", 0, {83, 63, 48, 71, 36, 70}, "Has taught half the field to ride."},
    {"granite", "riderGranite", "Gen Granite", 0, {44, 81, 35, 93, 79, 41}, "Has not braked in years."},
    {"recruit", "riderRecruit", "Recruit", 1, {30, 32, 38, 25, 28, 20}, "description"},
};

// Null stands for an index without an entry, so callers have to check. The pointer holds only
// until the vector grows or is cleared.
template <typename Record>
Record* EntryAt(std::vector<Record>& table, int index) {
    return HasIndex(table, index) ? &table[index] : nullptr;
}

}  // namespace

// Each table is cleared before it is filled, so calling this again gives fresh tables and no
// duplicates.
void BikeDefs::ResetEverything() {
    bellList.clear();
    for (int number = 1; number <= numBells; ++number) {
        // The names count from 1 and the last value from 0: the first bell gets "bell_1", "Bell
        // 1", "sfx_bell_1" and 0.
        bellList.push_back({fmt::format("bell_{}", number), fmt::format("Bell {}", number),
                            fmt::format("sfx_bell_{}", number), number - 1});
    }

    charList.clear();
    for (const auto& row : riders) {
        CharDef& rider = charList.emplace_back();
        // The new entry is already counted, so the first rider gets 1 - 1 = 0.
        rider.index = Count(charList) - 1;
        rider.Setup(row.id, row.clipName, row.displayName, row.group, row.ratings, row.description);
    }

    list.clear();
    // The order of the elements in the file decides each vehicle's index. Data without any such
    // element leaves the list empty.
    for (const XmlNode& element : ExternalData::VehiclesXML.Root().Children("bikedef")) {
        BikeDef& bike = list.emplace_back();
        // Has to come before the name is set below, because it also reads a name from the file.
        bike.InitFromXML(element);
        // The position counts, whatever index the element states, so that GetByIndex and the
        // stored index agree.
        bike.index = Count(list) - 1;
        // Replaces the name from the file: the first vehicle is "bike_0". The displayName from the
        // file is kept.
        bike.name = fmt::format("bike_{}", bike.index);
    }
}

BikeDef* BikeDefs::GetByIndex(int index) {
    return EntryAt(list, index);
}

CharDef* BikeDefs::GetCharByIndex(int index) {
    return EntryAt(charList, index);
}

CharDef* BikeDefs::GetCharByName(std::string_view name) {
    // Searches from the front, so the first of several riders with the same name is found.
    const auto found = std::ranges::find(charList, name, &CharDef::name);
    return found == charList.end() ? nullptr : &*found;
}

BellDef* BikeDefs::GetBellByIndex(int index) {
    // A negative index gives the first bell, while one past the end still gives null: with ten
    // bells, -1 finds bell 0 and 10 finds nothing.
    return EntryAt(bellList, std::max(index, 0));
}

BikeDef* BikeDefs::SelectedBike() {
    // Null if the stored index fits no vehicle, for instance while the list is empty.
    return GetByIndex(GameVars::playerBikeDefIndex);
}

CharDef* BikeDefs::SelectedChar() {
    return GetCharByIndex(GameVars::playerCharIndex);
}

void BikeDefs::StepSelectedBike(int step) {
    // An empty list leaves the stored selection as it is.
    if (list.empty()) return;
    int& selected = GameVars::playerBikeDefIndex;
    // Adding the count keeps the sum from going negative when stepping back: with 5 vehicles, -1
    // from 0 gives (0 - 1 + 5) % 5 = 4, and +1 from 4 gives 0. This holds for steps down to minus
    // the count. A selection outside the list starts again at 0, and the step is not applied.
    selected = HasIndex(list, selected) ? (selected + step + Count(list)) % Count(list) : 0;
}

}  // namespace quendral
