#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/core/numbers.h"
#include "world/level/editable_object_base.h"

namespace quendral {

class XmlNode;

// A relation between two level items: a physics constraint, or wiring that the game reads. Points are in the world.
class EdJoint : public EditableObjectBase {
public:
    static constexpr int Type_Rev = 0;
    static constexpr int Type_Distance = 1;
    static constexpr int Type_Prismatic = 2;
    static constexpr int Type_Mouse = 3;
    static constexpr int Type_Pulley = 4;
    static constexpr int Type_Switch = 5;
    static constexpr int Type_LogicLink = 6;
    static constexpr int Type_Weld = 7;
    static constexpr int Type_Line = 8;  // made only by code

    EdJoint() : EditableObjectBase("joint") {}

    // Replaces the parameters by the type's defaults.
    void SetType(int newType);

    // A copy has the id, the parameters and what CopiedFields lists: no rest length and no line values.
    std::shared_ptr<EdJoint> Clone() const;
    std::shared_ptr<EditableObjectBase> Duplicate() const override;

    // Call after moving one anchor, so that the next play measures the distance afresh.
    void ClearRestLength() { dist_min = dist_max = notANumber; }

    void MoveBy(double dx, double dy) override;
    void RotateBy(double centreX, double centreY, double radians) override;
    Point GetCentreHandle() const override;

    // The joint's element in the levels file. The text is empty for the types that no file holds. The short form
    // leaves out what the reader takes by default: an empty id or parameter list, and a coordinate of 0.
    void FromXml(const XmlNode& element);
    std::string GetExportXMLString(bool shortForm = false) const;

    // What every joint of the named type is written with in that form, whatever its element held: the attributes that
    // are always written, and the number of parameters. Nothing for a type that no file holds, which is not written.
    struct Written {
        std::vector<std::string_view> attributes;
        size_t parameters = 0;
    };
    static std::optional<Written> WrittenWith(std::string_view typeName, bool shortForm);

    // Defined in editor/items. UpdateLinkages points both ends at the copies of their items, where there are any.
    void Render() override;
    void RenderHighlighted(int highlight) override;
    bool HitTest(int x, int y) const override;
    bool HitTestRectangle(const Rect& area) const override;
    std::string GetEditorHoverName() const override;
    void UpdateLinkages();

    int type = Type_Rev;
    std::string name;
    std::string obj0Name;  // an item's id; "" is the static world
    std::string obj1Name;

    Point rev_pos;

    Point dist_pos0;
    Point dist_pos1;
    double dist_min = notANumber;  // measured when the constraint is first built
    double dist_max = notANumber;

    Point prism_pos;
    Point prism_pos1;

    Point line_pos0;
    Point line_pos1;
    double line_min = notANumber;
    double line_max = notANumber;
    double line_angDegrees = notANumber;

    // Carried and copied only: limits and motors come from the parameters.
    bool rev_enableLimit = false;
    double rev_lowerAngle = 0;
    double rev_upperAngle = 0;
    bool rev_enableMotor = false;
    double rev_motorSpeed = 0;
    double rev_maxMotorTorque = 0;
    double prism_lowerTranslation = 0;
    double prism_upperTranslation = 0;
    bool prism_enableLimit = false;
    bool prism_enableMotor = false;
    double prism_motorSpeed = 0;
    double prism_maxMotorForce = 0;
    double prism_axisangle = 0;

    // What a copy keeps besides the id and the parameters: Clone copies these, and undo compares them.
    template <typename Self>
    static auto CopiedFields(Self& joint) {
        return std::tie(joint.classType, joint.sort_zpos, joint.type, joint.name, joint.obj0Name, joint.obj1Name,
                        joint.rev_pos, joint.dist_pos0, joint.dist_pos1, joint.prism_pos, joint.prism_pos1,
                        joint.rev_enableLimit, joint.rev_lowerAngle, joint.rev_upperAngle, joint.rev_enableMotor,
                        joint.rev_motorSpeed, joint.rev_maxMotorTorque, joint.prism_lowerTranslation,
                        joint.prism_upperTranslation, joint.prism_enableLimit, joint.prism_enableMotor,
                        joint.prism_motorSpeed, joint.prism_maxMotorForce, joint.prism_axisangle);
    }
};

}  // namespace quendral
