#pragma once

#include <any>
#include <string>

#include "platform/physics/body.h"

namespace quendral {

class GameObj;

// Hangs on every body that belongs to a game object.
struct PhysObj_BodyUserData {
    std::string type;          // the definition's name; "" for a level line
    std::string bodyName;      // "wall" for a level line
    int gameObjectIndex = -1;  // the owner's slot
    GameObj* gameObject = nullptr;
    int id = 0;
    GameObj* independantGO = nullptr;  // the owner, when it lives outside the pools

    // The copy has no owner.
    PhysObj_BodyUserData Clone() const { return {type, bodyName, gameObjectIndex, nullptr, id, independantGO}; }
};

inline const PhysObj_BodyUserData* BodyUserData(const Body& body) {
    return std::any_cast<PhysObj_BodyUserData>(&body.UserData());
}

inline GameObj* BodyOwner(const Body& body) {
    const PhysObj_BodyUserData* data = BodyUserData(body);
    return data != nullptr ? data->gameObject : nullptr;
}

}  // namespace quendral
