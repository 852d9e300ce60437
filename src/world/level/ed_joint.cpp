/*
 * Reads, writes and sets up joints from one table, which gives each stored type its file name, its
 * anchor points and its default parameters. SetType, FromXml, GetExportXMLString and WrittenWith
 * all look up their row there, so a change to a row reaches them together. A type without a row
 * gets no parameters from SetType.
 */
#include "world/level/ed_joint.h"

#include <algorithm>

#include "frame/xml_helper.h"

namespace quendral {
namespace {

// Pairs two attribute names with the member they fill, so that reading and writing can loop over
// the anchors without a case for each type.
struct Anchor {
    const char* xAttribute = nullptr;
    const char* yAttribute = nullptr;
    Point EdJoint::*point = nullptr;
};

struct Default {
    const char* name = nullptr;
    const char* value = nullptr;
};

// A type of joint that files hold. Unused places in the arrays stay null.
struct StoredType {
    int type;
    std::string_view name;
    Anchor anchors[2];
    // The "rev" row fills all eleven places, so one more default there needs a larger array.
    Default defaults[11];
};

constexpr Default collideJoined{"collide_joined", "false"};
constexpr Default noController{"joint_initfunction", "InitGameObjJoint_Null"};

constexpr StoredType storedTypes[] = {
    {EdJoint::Type_Rev,
     "rev",
     {{"x", "y", &EdJoint::rev_pos}},
     {collideJoined,
      {"rev_soft", "false"},
      {"rev_soft_frequency", "0.5"},
      {"rev_enablelimit", "false"},
      {"rev_lowerangle", "0"},
      {"rev_upperangle", "0"},
      {"rev_enablemotor", "false"},
      {"rev_motorrate", "0"},
      {"rev_motorratio", "0"},
      {"rev_motormax", "10000"},
      noController}},
    {EdJoint::Type_Distance,
     "dist",
     {{"x0", "y0", &EdJoint::dist_pos0}, {"x1", "y1", &EdJoint::dist_pos1}},
     {collideJoined, {"dist_soft", "false"}, {"dist_soft_frequency", "0.5"}, {"dist_limit", "0"}, noController}},
    {EdJoint::Type_Prismatic,
     "prism",
     {{"x0", "y0", &EdJoint::prism_pos}, {"x1", "y1", &EdJoint::prism_pos1}},
     {collideJoined,
      {"prismatic_enablelimit", "false"},
      {"prismatic_lowertranslation", "0"},
      {"prismatic_uppertranslation", "0"},
      {"prismatic_enablemotor", "false"},
      {"prismatic_motorspeed", "0"},
      {"prismatic_maxmotorforce", "0"},
      noController}},
    {EdJoint::Type_Weld, "weld", {}, {collideJoined, {"weld_soft", "false"}, {"weld_soft_frequency", "0.5"}}},
    {EdJoint::Type_Switch, "switch", {}, {}},
    {EdJoint::Type_LogicLink, "logic", {}, {}},
};

// Searches by whichever field is passed, type or name, and gives the first row that matches, or
// nullptr.
template <typename Key>
const StoredType* FindStoredType(Key StoredType::*field, Key key) {
    const StoredType* found = std::ranges::find(storedTypes, key, field);
    return found != std::end(storedTypes) ? found : nullptr;
}

}  // namespace

void EdJoint::SetType(int newType) {
    type = newType;
    // A new object, not a cleared one: a holder of the old pointer keeps the old values. The
    // points and the names of the ends stay as they were.
    objParameters = std::make_shared<ObjParameters>();
    const StoredType* stored = FindStoredType(&StoredType::type, type);
    if (stored == nullptr) return;
    for (const Default& entry : stored->defaults) {
        if (entry.name != nullptr) objParameters->Add(entry.name, entry.value);
    }
}

std::shared_ptr<EdJoint> EdJoint::Clone() const {
    auto copy = std::make_shared<EdJoint>();
    copy->id = id;
    copy->objParameters = objParameters->Clone();
    // Both sides are tuples of references, so this assigns field by field. A field that
    // CopiedFields lacks keeps its initial value in the copy.
    CopiedFields(*copy) = CopiedFields(*this);
    return copy;
}

std::shared_ptr<EditableObjectBase> EdJoint::Duplicate() const {
    auto copy = Clone();
    CopyBaseToDuplicate(*copy);
    return copy;
}

void EdJoint::MoveBy(double dx, double dy) {
    // Shifts the anchors of three types, whichever is in use. Both ends of a distance joint move
    // alike, so a measured rest length still holds.
    for (Point* point : {&rev_pos, &dist_pos0, &dist_pos1, &prism_pos, &prism_pos1}) *point += {dx, dy};
}

void EdJoint::RotateBy(double centreX, double centreY, double radians) {
    const Point centre{centreX, centreY};
    if (type == Type_Rev) rev_pos = centre + Rotated(rev_pos - centre, radians);
}

Point EdJoint::GetCentreHandle() const {
    // Ends at (0, 0) and (10, 4) give (5, 2). Types other than Distance and Rev give a default
    // Point, whatever their anchors hold.
    if (type == Type_Distance) return (dist_pos0 + dist_pos1) * 0.5;
    return type == Type_Rev ? rev_pos : Point();
}

void EdJoint::FromXml(const XmlNode& element) {
    id = XmlHelper::GetAttrString(element.Attribute("id"));
    const std::string typeName = XmlHelper::GetAttrString(element.Attribute("type"));
    // The key type is spelled out because the field is a string_view and typeName a std::string,
    // from which no single Key could be deduced.
    const StoredType* stored = FindStoredType<std::string_view>(&StoredType::name, typeName);
    if (stored == nullptr) return;

    // Must come before "params" is read, since it replaces objParameters.
    SetType(stored->type);
    obj0Name = XmlHelper::GetAttrString(element.Attribute("objid0"));
    obj1Name = XmlHelper::GetAttrString(element.Attribute("objid1"));
    for (const Anchor& anchor : stored->anchors) {
        if (anchor.point == nullptr) continue;
        this->*anchor.point = {XmlHelper::GetAttrNumber(element.Attribute(anchor.xAttribute)),
                               XmlHelper::GetAttrNumber(element.Attribute(anchor.yAttribute))};
    }
    objParameters->ValuesFromString(XmlHelper::GetAttrString(element.Attribute("params")));
}

std::string EdJoint::GetExportXMLString(bool shortForm) const {
    const StoredType* stored = FindStoredType(&StoredType::type, type);
    if (stored == nullptr) return "";

    const auto attr = [shortForm](std::string_view name, const auto& value, bool isDefault) {
        return shortForm && isDefault ? std::string() : XmlHelper::Attr(name, value);
    };
    const std::string parameters = objParameters->ToString();
    std::string text = "\t\t<joint" + XmlHelper::Attr("type", stored->name) + attr("id", id, id.empty()) +
                       XmlHelper::Attr("objid0", obj0Name) + XmlHelper::Attr("objid1", obj1Name);
    for (const Anchor& anchor : stored->anchors) {
        if (anchor.point == nullptr) continue;
        // In the short form a "rev" joint at (120, 0) gets an x but no y.
        const Point point = this->*anchor.point;
        text += attr(anchor.xAttribute, point.x, point.x == 0) + attr(anchor.yAttribute, point.y, point.y == 0);
    }
    return text + attr("params", parameters, parameters.empty()) + " />";
}

// Has to keep step with GetExportXMLString: an attribute added there belongs here too. For "dist"
// the long form gives nine attributes and five parameters, the short form four attributes and the
// same five.
std::optional<EdJoint::Written> EdJoint::WrittenWith(std::string_view typeName, bool shortForm) {
    const StoredType* stored = FindStoredType(&StoredType::name, typeName);
    if (stored == nullptr) return std::nullopt;
    Written written{.attributes = {"type", "objid0", "objid1"}};
    written.parameters = static_cast<size_t>(
        std::ranges::count_if(stored->defaults, [](const Default& entry) { return entry.name != nullptr; }));
    if (!shortForm) {
        written.attributes.emplace_back("id");
        for (const Anchor& anchor : stored->anchors) {
            if (anchor.point == nullptr) continue;
            written.attributes.insert(written.attributes.end(), {anchor.xAttribute, anchor.yAttribute});
        }
    }
    if (!shortForm || written.parameters > 0) written.attributes.emplace_back("params");
    return written;
}

}  // namespace quendral
