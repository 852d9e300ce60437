#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "sideview/bike_def.h"
#include "sideview/char_def.h"

namespace quendral {

class BellDef {
public:
    std::string name;
    std::string displayName;
    std::string soundName;
    int index = 0;
    InventoryItem* inv = nullptr;
};

// The side view's bikes, riders and bells. Indices come from saves, files and servers, so every lookup may give null.
class BikeDefs {
public:
    static void InitOnce() { ResetEverything(); }
    // Needs the vehicle data file, which is held only during the boot.
    static void ResetEverything();

    static BikeDef* GetByIndex(int index);
    static CharDef* GetCharByIndex(int index);
    static CharDef* GetCharByName(std::string_view name);
    static BellDef* GetBellByIndex(int index);  // a negative index counts as 0

    static BikeDef* SelectedBike();
    static CharDef* SelectedChar();
    // Wraps round at both ends.
    static void StepSelectedBike(int step);

    static inline std::vector<BikeDef> list;
    static inline std::vector<CharDef> charList;
    static inline std::vector<BellDef> bellList;
};

}  // namespace quendral
