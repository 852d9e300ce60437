#include "editor/level/editor_undo.h"

#include "editor/shell/editor_modes.h"

namespace quendral {
namespace {

struct LevelFreezers {
    Freezer<EdObj> instances;
    Freezer<EdLine> lines;
    Freezer<EdJoint> joints;
};

LevelFreezers freezers;

bool SameBase(const EditableObjectBase& copy, const EditableObjectBase& item) {
    return copy.id == item.id && SameParameters(copy.objParameters, item.objParameters);
}

}  // namespace

bool IsCopyOf(const EdObj& copy, const EdObj& item) {
    return SameBase(copy, item) && copy.classType == item.classType && copy.sort_zpos == item.sort_zpos &&
           copy.typeName == item.typeName && copy.x == item.x && copy.y == item.y && copy.rot == item.rot &&
           copy.scale == item.scale && copy.isXFlipped == item.isXFlipped && copy.instanceName == item.instanceName &&
           copy.sortZ == item.sortZ;
}

// A copy of a line is a new line with the item's id, parameters, geometry and bounding rectangle.
bool IsCopyOf(const EdLine& copy, const EdLine& item) {
    return SameBase(copy, item) && copy.type == item.type && copy.points == item.points && copy.fill == item.fill &&
           copy.fillScaleX == item.fillScaleX && copy.fillScaleY == item.fillScaleY && copy.centrex == item.centrex &&
           copy.centrey == item.centrey && copy.fixed == item.fixed && copy.primitiveType == item.primitiveType &&
           copy.boundingRectangle == item.boundingRectangle;
}

// A copy of a joint leaves out the measured rest length and the line values.
bool IsCopyOf(const EdJoint& copy, const EdJoint& item) {
    return SameBase(copy, item) && copy.classType == item.classType && copy.sort_zpos == item.sort_zpos &&
           copy.type == item.type && copy.name == item.name && copy.obj0Name == item.obj0Name &&
           copy.obj1Name == item.obj1Name && copy.rev_pos == item.rev_pos && copy.dist_pos0 == item.dist_pos0 &&
           copy.dist_pos1 == item.dist_pos1 && copy.prism_pos == item.prism_pos && copy.prism_pos1 == item.prism_pos1 &&
           copy.rev_enableLimit == item.rev_enableLimit && copy.rev_lowerAngle == item.rev_lowerAngle &&
           copy.rev_upperAngle == item.rev_upperAngle && copy.rev_enableMotor == item.rev_enableMotor &&
           copy.rev_motorSpeed == item.rev_motorSpeed && copy.rev_maxMotorTorque == item.rev_maxMotorTorque &&
           copy.prism_lowerTranslation == item.prism_lowerTranslation &&
           copy.prism_upperTranslation == item.prism_upperTranslation &&
           copy.prism_enableLimit == item.prism_enableLimit && copy.prism_enableMotor == item.prism_enableMotor &&
           copy.prism_motorSpeed == item.prism_motorSpeed && copy.prism_maxMotorForce == item.prism_maxMotorForce &&
           copy.prism_axisangle == item.prism_axisangle;
}

void EditorUndo::UndoTakeSnapshot() {
    const Level& level = *EditorLevel::GetCurrentLevel();
    Snapshot snapshot{{freezers.instances.Freeze(level.instances), freezers.lines.Freeze(level.lines),
                       freezers.joints.Freeze(level.joints)},
                      {}};
    for (const auto& mode : EditorModes::modeObjects) snapshot.modeData.push_back(mode.object->ToUndo());
    undoList.push_back(std::move(snapshot));
}

void EditorUndo::DoUndo() {
    if (undoList.empty()) return;
    Snapshot snapshot = std::move(undoList.back());
    undoList.pop_back();

    LevelItems& items = *EditorLevel::GetCurrentLevel();
    items.instances = snapshot.items.instances.Thaw();
    items.lines = snapshot.items.lines.Thaw();
    items.joints = snapshot.items.joints.Thaw();
    freezers.instances.Remember(snapshot.items.instances, items.instances);
    freezers.lines.Remember(snapshot.items.lines, items.lines);
    freezers.joints.Remember(snapshot.items.joints, items.joints);
    for (int i = 0; i < Count(snapshot.modeData); ++i)
        EditorModes::modeObjects[i].object->FromUndo(snapshot.modeData[i]);
    EditorModes::ForgetSelections();
}

void EditorUndo::ClearUndo() {
    undoList.clear();
    freezers = {};
}

}  // namespace quendral
