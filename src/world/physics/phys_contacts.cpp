/*
 * Tells game objects what their bodies touched. Dispatch finds the owners through the user data of
 * the bodies, fills in the hit fields of both, and then calls their hit functions, which read
 * those fields. BeginCollideA takes the same path but passes no other object, leaving its user
 * data in a field instead. BeginPre only answers whether a contact should count.
 */
#include "world/physics/phys_contacts.h"

#include "objects/core/game_obj.h"
#include "world/physics/body_user_data.h"

namespace quendral {
namespace {

// A sensor contact clears the shape name and contact point, so no values from an earlier solid hit
// linger.
void SetHitFields(GameObj* object, std::string_view ownShapeName, const Contact& contact) {
    if (object == nullptr) return;
    object->hitShapeName = contact.isSensor ? "" : ownShapeName;
    object->hitContactPoint_Phys = contact.isSensor ? std::nullopt : std::optional(contact.position);
    object->hitInteractionCallback_Phys = contact;
    object->hitIsOngoing_Phys = contact.isOngoing;
    object->hitIsSensor = contact.isSensor;
}

void CallHit(GameObj& object, GameObj& other, bool isOngoing) {
    (isOngoing ? object.onHitPersistFunction : object.onHitFunction)(object, &other);
}

// Gives the body's object when there is something to tell it.
GameObj* NoteOtherBody(const Body& body, const Body& other, const Contact& contact) {
    const PhysObj_BodyUserData* data = BodyUserData(body);
    if (data == nullptr) return nullptr;
    GameObj* object = data->gameObject != nullptr ? data->gameObject : data->independantGO;
    if (object == nullptr) return nullptr;
    SetHitFields(object, "", contact);
    object->hitUserData_Phys = BodyUserData(other);
    return object->hitUserData_Phys != nullptr ? object : nullptr;
}

}  // namespace

void PhysContacts::Dispatch(const Contact& contact) {
    // A hit function called for an earlier contact of the same step may have removed either body.
    if (!contact.body1.IsInSpace() || !contact.body2.IsInSpace()) return;
    if (BodyUserData(contact.body1) == nullptr || BodyUserData(contact.body2) == nullptr) return;

    isOngoing = contact.isOngoing;
    GameObj* first = BodyOwner(contact.body1);
    GameObj* second = BodyOwner(contact.body2);
    SetHitFields(first, contact.shape1.Def().shapeName, contact);
    SetHitFields(second, contact.shape2.Def().shapeName, contact);
    // An object that touched a body without an owner has its fields updated but gets no call. Both
    // sets of fields are written before the first call, so either function can read the other
    // object's.
    if (first == nullptr || second == nullptr) return;
    CallHit(*first, *second, contact.isOngoing);
    CallHit(*second, *first, contact.isOngoing);
}

void PhysContacts::BeginCollideA(const Contact& contact) {
    // The list is built in full before the loop starts, so both objects have their fields before
    // either function runs.
    for (GameObj* object :
         {NoteOtherBody(contact.body1, contact.body2, contact), NoteOtherBody(contact.body2, contact.body1, contact)}) {
        if (object != nullptr) object->onHitFunction(*object, nullptr);
    }
}

bool PhysContacts::BeginPre(const Contact& contact) {
    const GameObj* first = BodyOwner(contact.body1);
    const GameObj* second = BodyOwner(contact.body2);
    if (contact.isSensor || first == nullptr || second == nullptr) return true;
    // A normal with y 0 counts as the first body being above. With the platform first and y 0.5,
    // the wheel is the lower one and the answer is false.
    const bool firstIsAbove = contact.normal.y >= 0;
    if (first->name == "player_wheel" && second->name == "oneway_platform") return firstIsAbove;
    if (first->name == "oneway_platform" && second->name == "player_wheel") return !firstIsAbove;
    return true;
}

}  // namespace quendral
