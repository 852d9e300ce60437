#pragma once

#include "platform/physics/contact.h"

namespace quendral {

// Hands contacts to game objects: writes the hit fields of both, then calls each one's hit function with the other.
// This happens once for every pair of touching shapes, and the fields keep their values until the next contact.
class PhysContacts {
public:
    // Drops a contact one of whose bodies has left the space since the step.
    static void Dispatch(const Contact& contact);

    // Two alternatives that the step does not use: a dispatch that names the other body by its user data alone, and the
    // test of whether a wheel lands on a one-way platform (true) or passes through it.
    static void BeginCollideA(const Contact& contact);
    static bool BeginPre(const Contact& contact);

    static inline bool isOngoing = false;
};

}  // namespace quendral
