#pragma once

#include "platform/physics/body.h"

namespace quendral {

class GameObj;

// Hangs on every body that belongs to a game object.
struct PhysObj_BodyUserData {
    int gameObjectIndex = -1;  // the owner's slot
    GameObj* gameObject = nullptr;
    int id = 0;
    GameObj* independantGO = nullptr;  // the owner, when it lives outside the pools
};

inline const PhysObj_BodyUserData* BodyUserData(const Body& body) {
    return body.UserData<PhysObj_BodyUserData>();
}

inline GameObj* BodyOwner(const Body& body) {
    const PhysObj_BodyUserData* data = BodyUserData(body);
    return data != nullptr ? data->gameObject : nullptr;
}

}  // namespace quendral
