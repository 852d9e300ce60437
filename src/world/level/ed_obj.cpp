/*
 * Copies, moves, turns and mirrors a placed object, and offers its rot, scale and isXFlipped as
 * parameters, under field names that FindBoundField turns back into pointers to the fields. Of the
 * edits here, MoveBy alone passes the change on to the joints.
 */
#include "world/level/ed_obj.h"

#include "editor/items/joint_upkeep.h"
#include "flow/game.h"
#include "frame/utils.h"
#include "platform/core/log.h"
#include "world/definitions/phys_objs.h"

namespace quendral {

std::shared_ptr<EdObj> EdObj::Clone() const {
    auto copy = std::make_shared<EdObj>();
    copy->id = id;
    copy->objParameters = objParameters->Clone();
    CopiedFields(*copy) = CopiedFields(*this);
    return copy;
}

std::shared_ptr<EditableObjectBase> EdObj::Duplicate() const {
    auto copy = Clone();
    CopyBaseToDuplicate(*copy);
    return copy;
}

std::shared_ptr<ObjParameters> EdObj::GetStandardParameters() const {
    auto params = std::make_shared<ObjParameters>();
    params->Add("obj_rot", NumberToText(rot), true, "rot");
    params->Add("obj_scale", NumberToText(scale), true, "scale");
    params->AddBool("obj_xflip", isXFlipped, true, "isXFlipped", "bool");
    return params;
}

// The pointer leads into this object, so it must not outlive it. An unknown name gives an empty
// BoundField.
BoundField EdObj::FindBoundField(std::string_view fieldName) {
    if (fieldName == "rot") return &rot;
    if (fieldName == "scale") return &scale;
    if (fieldName == "isXFlipped") return &isXFlipped;
    return {};
}

const PhysObj* EdObj::FindDefinition() const {
    const PhysObj* definition = Game::objectDefs.FindByName(typeName);
    if (definition == nullptr) Log::ErrorOnce("A level places \"" + typeName + "\", which has no definition");
    return definition;
}

std::string EdObj::GetParameterListForExport() const {
    // Looks the type up directly, since FindDefinition would log a missing one.
    const PhysObj* definition = Game::objectDefs.FindByName(typeName);
    return definition != nullptr ? objParameters->ToStringOf(definition->instanceParams) : "";
}

void EdObj::MoveBy(double dx, double dy) {
    x += dx;
    y += dy;
    JointUpkeep::UpdateJoints_ObjectMoved(id, dx, dy);
}

void EdObj::RotateBy(double centreX, double centreY, double radians) {
    // rot is in degrees and is not wrapped: 350 turned by 20 gives 370.
    rot += Utils::RadToDeg(radians);
    const Point turned = Rotated({x - centreX, y - centreY}, radians);
    x = centreX + turned.x;
    y = centreY + turned.y;
}

void EdObj::XFlip(double mirrorSum) {
    x = mirrorSum - x;
    // Mirroring reverses the sense of rotation, so 15 becomes -15. isXFlipped is left to
    // SelfXFlip.
    rot = -rot;
}

}  // namespace quendral
