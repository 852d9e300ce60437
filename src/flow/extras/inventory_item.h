#pragma once

#include <string>

namespace quendral {

class BellDef;
class BikeDef;
class CharDef;

// The shop's entry for a side-view rider, bike or bell.
struct InventoryItem {
    std::string name;
    bool owned = false;
    int index = 0;
    std::string type = "object";
    std::string description;
    std::string displayName;
    std::string smallName;
    int bikeID = 0;
    bool beenUsed = false;
    bool used = true;
    CharDef* charDef = nullptr;
    BikeDef* bikeDef = nullptr;
    BellDef* bellDef = nullptr;
};

}  // namespace quendral
