/*
 * Holds the click sequences that make a joint as rows of a constant table and carries out one
 * click at a time. FindJointStep looks a row up by name. Apply then takes the undo snapshot, makes
 * the joint if the row says so, and writes the clicked item's id and the clicked point into it.
 * The caller's joint pointer carries the joint from click to click. Apply does not move on by
 * itself: the row's next names the step that follows, as in newrev, firstrev, secondrev, and a row
 * that leaves it out ends the sequence with "null".
 */
#include "editor/modes/joints/joint_steps.h"

#include <fmt/format.h>

#include <algorithm>

#include "editor/level/editor_undo.h"
#include "frame/utils.h"

namespace quendral {
namespace {

using Picks = JointStep::Picks;
using Snapshot = JointStep::Snapshot;
using OnMiss = JointStep::OnMiss;

// Pointers to members, so that a row can say which end it fills and Apply needs one assignment for
// both.
constexpr auto firstEnd = &EdJoint::obj0Name;
constexpr auto secondEnd = &EdJoint::obj1Name;

// clang-format off
constexpr JointStep steps[] = {
    {.name = "newrev", .prompt = "new revolute joint", .picks = Picks::Nothing, .snapshot = Snapshot::Always,
     .creates = EdJoint::Type_Rev, .next = "firstrev"},
    {.name = "firstrev", .prompt = "[REV] first object", .hoverPrefix = "[REV] First Object: ",
     .end = firstEnd, .next = "secondrev"},
    {.name = "secondrev", .prompt = "[REV] second object", .hoverPrefix = "[REV] Second Object: ",
     .end = secondEnd},

    {.name = "newdist", .prompt = "new distance joint", .hoverPrefix = "[DIST] First Object: ",
     .snapshot = Snapshot::IfPicked, .creates = EdJoint::Type_Distance, .end = firstEnd, .next = "seconddist"},
    {.name = "firstdist", .prompt = "first dist point", .hoverPrefix = "[DIST] First Object: ",
     .onMiss = OnMiss::FixToWorld, .end = firstEnd, .anchor = &EdJoint::dist_pos0, .next = "seconddist"},
    {.name = "seconddist", .prompt = "second dist point", .hoverPrefix = "[DIST] Second Object: ",
     .onMiss = OnMiss::FixToWorld, .end = secondEnd, .anchor = &EdJoint::dist_pos1},

    {.name = "newprism", .prompt = "new prismatic joint - first object", .snapshot = Snapshot::Always,
     .creates = EdJoint::Type_Prismatic, .end = firstEnd, .next = "secondprism"},
    {.name = "secondprism", .prompt = "prism select second object", .snapshot = Snapshot::Always,
     .end = secondEnd, .next = "firstprismaxis"},
    {.name = "firstprismaxis", .prompt = "prism select axis point A", .picks = Picks::Nothing,
     .anchor = &EdJoint::prism_pos, .next = "secondprismaxis"},
    {.name = "secondprismaxis", .prompt = "prism select axis point A", .picks = Picks::Nothing,
     .anchor = &EdJoint::prism_pos1},

    {.name = "new_logic", .prompt = "new logic joint - first object", .hoverPrefix = "[LOGIC] First Object: ",
     .onMiss = OnMiss::Wait, .snapshot = Snapshot::Always, .creates = EdJoint::Type_LogicLink, .end = firstEnd,
     .next = "second_logic"},
    {.name = "second_logic", .prompt = "logic joint - second object", .hoverPrefix = "[LOGIC] Second Object: ",
     .picks = Picks::ItemOrJoint, .onMiss = OnMiss::Wait, .snapshot = Snapshot::Always, .end = secondEnd},

    {.name = "new_weld", .prompt = "new weld joint - first object", .hoverPrefix = "[WELD] First Object: ",
     .onMiss = OnMiss::Wait, .snapshot = Snapshot::Always, .creates = EdJoint::Type_Weld, .end = firstEnd,
     .next = "second_weld"},
    {.name = "second_weld", .prompt = "weld joint - second object", .hoverPrefix = "[WELD] Second Object: ",
     .onMiss = OnMiss::Wait, .snapshot = Snapshot::Always, .end = secondEnd},

    // No key starts a switch joint.
    {.name = "new_switch", .prompt = "new switch joint - first object", .hoverPrefix = "[SWITCH] First Object: ",
     .picks = Picks::ItemOrJoint, .onMiss = OnMiss::Wait, .snapshot = Snapshot::Always,
     .creates = EdJoint::Type_Switch, .end = firstEnd, .next = "second_switch"},
    {.name = "second_switch", .prompt = "switch joint - second object", .hoverPrefix = "[SWITCH] Second Object: ",
     .picks = Picks::ItemOrJoint, .onMiss = OnMiss::Wait, .snapshot = Snapshot::Always, .end = secondEnd},
};
// clang-format on

std::string DescribeNewJoint(int type, Point at) {
    switch (type) {
        case EdJoint::Type_Rev:
            return fmt::format("revolute joint {} {}", at.x, at.y);
        case EdJoint::Type_Prismatic:
            return fmt::format("prismatic joint {} {}", at.x, at.y);
        case EdJoint::Type_Distance:
            return "distance joint";
        case EdJoint::Type_Switch:
            return "switch joint";
        case EdJoint::Type_LogicLink:
            return "logic joint";
        // Of the types in the table only the weld joint gets here. A new type would be reported as
        // a weld until it has its own case.
        default:
            return "weld joint";
    }
}

// The level's list and the caller share the joint, so what later clicks write reaches the level
// without adding it again.
std::shared_ptr<EdJoint> AddJoint(int type, Point at, EditableObjectBase* item) {
    auto joint = std::make_shared<EdJoint>();
    joint->SetType(type);
    if (type == EdJoint::Type_Rev) joint->rev_pos = at;
    if (type == EdJoint::Type_Prismatic) joint->prism_pos = joint->prism_pos1 = at;
    if (type == EdJoint::Type_Distance) {
        // Until its second click it hangs on the first item by both ends.
        joint->dist_pos0 = joint->dist_pos1 = at;
        // Apply then writes the id into obj0Name too, since newdist fills the first end.
        // seconddist later replaces this one.
        if (item != nullptr) joint->obj1Name = EditorLevel::GetOrCreateUniqueObjectID(*item);
    }
    EditorLevel::GetCurrentLevelJoints().push_back(joint);
    Utils::print("added " + DescribeNewJoint(type, at));
    return joint;
}

}  // namespace

bool JointStep::Apply(std::shared_ptr<EdJoint>& joint, Point at, EditableObjectBase* item) const {
    const bool picked = item != nullptr;
    // Ahead of the snapshot and the creation, so a miss leaves neither an undo entry nor a
    // half-made joint.
    if (!picked && onMiss == OnMiss::Wait) return false;
    // Before any change, so that undo returns to the state without it. The revolute sequence takes
    // its one snapshot at newrev, so going back to it drops the joint together with both ends
    // picked afterwards.
    if (snapshot == Snapshot::Always || (snapshot == Snapshot::IfPicked && picked)) EditorUndo::UndoTakeSnapshot();
    if (creates) joint = AddJoint(*creates, at, item);
    // A step that creates nothing may be run with no joint. Its click counts as done and nothing
    // is written.
    if (!joint) return true;

    // On a miss, firstrev keeps the end it had, while firstdist overwrites it.
    if (end != nullptr && (picked || onMiss == OnMiss::FixToWorld)) {
        (*joint).*end = picked ? EditorLevel::GetOrCreateUniqueObjectID(*item) : "";
    }
    if (anchor != nullptr) {
        (*joint).*anchor = at;
        joint->ClearRestLength();
    }
    return true;
}

const JointStep* FindJointStep(std::string_view name) {
    // The result points into the constant table, so it stays valid for the whole run. "null" and
    // "drag" are not rows and give null.
    const auto* step = std::ranges::find(steps, name, &JointStep::name);
    return step != std::end(steps) ? step : nullptr;
}

}  // namespace quendral
