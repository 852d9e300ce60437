// The click sequences that make a joint or pick its ends again.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "editor/level/editor_level.h"

namespace quendral {

struct JointStep {
    enum class Picks { Nothing, Item, ItemOrJoint };
    enum class Snapshot { Never, Always, IfPicked };

    // What a click that picks nothing does.
    enum class OnMiss { KeepEnd, FixToWorld, Wait };

    // The click was at a world point, on `item` or on nothing. Gives false if the step still waits for its click.
    bool Apply(std::shared_ptr<EdJoint>& joint, Point at, EditableObjectBase* item) const;

    std::string_view name;
    std::string_view prompt;
    std::string_view hoverPrefix{};  // empty when the step does not name what is under the pointer
    Picks picks = Picks::Item;
    OnMiss onMiss = OnMiss::KeepEnd;
    Snapshot snapshot = Snapshot::Never;
    std::optional<int> creates{};         // the type of the new joint, all of whose points start at the click
    std::string EdJoint::*end = nullptr;  // takes the item's id
    Point EdJoint::*anchor = nullptr;     // takes the click
    std::string_view next = "null";
};

// Null for a name that is no step.
const JointStep* FindJointStep(std::string_view name);

}  // namespace quendral
