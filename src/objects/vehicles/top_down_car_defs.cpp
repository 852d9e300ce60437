/*
 * Loads the handling values of the cars from XML into a list and writes them back in the same
 * layout. One table pairs each attribute name with a member of TopDownCarDef, and both reading and
 * writing walk that table, so a new number needs a single entry there. A car is known by its place
 * in the list, so InitOnce has to run before GetDef can find one.
 */
#include "objects/vehicles/top_down_car_defs.h"

#include "frame/external_data.h"
#include "frame/xml_helper.h"
#include "platform/app/file_dialog.h"
#include "platform/core/numbers.h"

namespace quendral {
namespace {

// One number of a car: the attribute's name, the member that holds it, and whether the exported
// text breaks the line after it.
struct NumberAttribute {
    const char* name;
    double TopDownCarDef::*field;
    bool endsLine = false;
};

// In the order of the file.
constexpr NumberAttribute numberAttributes[] = {
    {"keyboard_steeringwheel_vel", &TopDownCarDef::keyboard_steeringwheel_vel},
    {"keyboard_steeringwheel_return_vel", &TopDownCarDef::keyboard_steeringwheel_return_vel},
    {"accel1", &TopDownCarDef::accel1},
    {"accel2", &TopDownCarDef::accel2},
    {"friction", &TopDownCarDef::friction, true},
    {"decel", &TopDownCarDef::decel},
    {"maxvel", &TopDownCarDef::maxvel},
    {"steerimpulse", &TopDownCarDef::steerimpulse},
    {"steermaxvel", &TopDownCarDef::steermaxvel},
    {"steerFriction", &TopDownCarDef::steerFriction, true},
    {"noinput_damping", &TopDownCarDef::noinput_damping},
    {"noinput_angular_damping", &TopDownCarDef::noinput_angular_damping},
};

// In this file the blank follows an attribute.
template <typename Value>
std::string Attribute(std::string_view name, Value value) {
    return XmlHelper::Attr(name, value, false) + " ";
}

}  // namespace

// Does not read the index attribute, because the list numbers its cars by their order.
void TopDownCarDef::InitFromXML(const XmlNode& element) {
    name = XmlHelper::GetAttrString(element.Attribute("name"));
    for (const NumberAttribute& attribute : numberAttributes) {
        this->*attribute.field = XmlHelper::GetAttrNumber(element.Attribute(attribute.name));
    }
}

std::string TopDownCarDef::ExportXML() const {
    std::string text = "<cardef " + Attribute("index", index) + Attribute("name", name.c_str());
    for (const NumberAttribute& attribute : numberAttributes) {
        text += Attribute(attribute.name, this->*attribute.field);
        if (attribute.endsLine) text += "\n\t";
    }
    return text + " />\n\n";
}

// A sum with an infinite or not-a-number term is not finite, so one test covers all the terms. A
// maxvel that is not a number already fails the first comparison. The members left out of the sum,
// such as decel and steermaxvel, do not affect the answer.
bool TopDownCarDef::IsDrivable() const {
    return maxvel > 0 && std::isfinite(maxvel + accel1 + accel2 + friction + steerimpulse + steerFriction +
                                       keyboard_steeringwheel_vel + keyboard_steeringwheel_return_vel);
}

void TopDownCarDefs::InitOnce() {
    InitFromXML(ExternalData::TopDownCarDataXML.Root());
}

void TopDownCarDefs::InitFromXML(const XmlNode& root) {
    // Pointers given out earlier by GetDef are no longer valid after this.
    list.clear();
    for (const XmlNode& element : root.Children("cardef")) {
        TopDownCarDef& def = list.emplace_back();
        def.InitFromXML(element);
        // Taken after the new entry is added, so the third car gets 3 - 1 = 2.
        def.index = Count(list) - 1;
    }
}

// An index outside the list gives null, so callers have to check the result.
const TopDownCarDef* TopDownCarDefs::GetDef(int index) {
    return HasIndex(list, index) ? &list[index] : nullptr;
}

std::string TopDownCarDefs::ExportXML() {
    std::string text = "<data>\n";
    for (int i = 0; i < Count(list); ++i) {
        // Numbers the cars afresh before writing, so the exported index agrees with the order in
        // which InitFromXML will read them back.
        list[i].index = i;
        text += list[i].ExportXML();
    }
    return text + "</data>\n";
}

void TopDownCarDefs::SaveXML() {
    FileDialog::Save("TopDownCarData.xml", ExportXML());
}

}  // namespace quendral
