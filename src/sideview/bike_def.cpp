/*
 * Moves a vehicle's values between its members, the XML data file and a line of C++ source. For
 * XML, one table of attribute names and member pointers drives both reading and writing of the
 * numbers, so a new number needs one row there. The source line is built by hand instead, and its
 * order has to match the parameters of Setup.
 */
#include "sideview/bike_def.h"

#include <fmt/format.h>

#include <variant>

#include "frame/xml_helper.h"
#include "platform/core/numbers.h"

namespace quendral {
namespace {

// The variant points to either an int or a double member, so one table serves both kinds. The line
// flag matters only for writing.
struct NumberField {
    const char* attribute;
    std::variant<int BikeDef::*, double BikeDef::*> member;
    bool startsLine = false;
};

// In the order of the vehicle data file.
constexpr NumberField numberFields[] = {
    {"frameIndex", &BikeDef::frameIndex},
    {"specialStunt", &BikeDef::specialStunt},
    {"frame_depth", &BikeDef::frame_depth},
    {"inputTorqueAccel", &BikeDef::inputTorqueAccel, true},
    {"maxInputTorqueVel", &BikeDef::maxInputTorqueVel},
    {"accel", &BikeDef::accel},
    {"maxVel", &BikeDef::maxVel},
    {"maxRotVel", &BikeDef::maxRotVel},
    {"wheel0_x", &BikeDef::wheel0_x, true},
    {"wheel0_y", &BikeDef::wheel0_y},
    {"wheel0_index", &BikeDef::wheel0_index},
    {"wheel0_depth", &BikeDef::wheel0_depth},
    {"wheel0_scale", &BikeDef::wheel0_scale},
    {"wheel1_x", &BikeDef::wheel1_x, true},
    {"wheel1_y", &BikeDef::wheel1_y},
    {"wheel1_index", &BikeDef::wheel1_index},
    {"wheel1_depth", &BikeDef::wheel1_depth},
    {"wheel1_scale", &BikeDef::wheel1_scale},
    {"susp0_len", &BikeDef::susp0_len, true},
    {"susp0_ang", &BikeDef::susp0_ang},
    {"susp0_freq", &BikeDef::susp0_freq},
    {"susp1_len", &BikeDef::susp1_len, true},
    {"susp1_ang", &BikeDef::susp1_ang},
    {"susp1_freq", &BikeDef::susp1_freq},
};

// The member's type picks the overload, so a whole-number field is parsed as an int and a double
// field as a number.
void Read(int& field, XmlAttribute attribute) {
    field = XmlHelper::GetAttrInt(attribute);
}

void Read(double& field, XmlAttribute attribute) {
    field = XmlHelper::GetAttrNumber(attribute);
}

template <typename... Numbers>
std::string EachAfterAComma(Numbers... numbers) {
    // The leading comma lets the result follow the quoted names directly. At least one number is
    // needed, since an empty fold over + does not compile.
    return (("," + NumberToText(numbers)) + ...);
}

}  // namespace

// The result holds references, so writing to it changes this vehicle, and it must not outlive the
// vehicle. Every index but 0 gives wheel 1.
BikeDef::Wheel BikeDef::GetWheel(int wheelIndex) {
    if (wheelIndex == 0) {
        return {wheel0_x, wheel0_y, wheel0_index, wheel0_depth, wheel0_scale, susp0_len, susp0_ang, susp0_freq};
    }
    return {wheel1_x, wheel1_y, wheel1_index, wheel1_depth, wheel1_scale, susp1_len, susp1_ang, susp1_freq};
}

std::string BikeDef::BodyArtName() const {
    // A frameIndex of 3 gives "car3_body".
    return fmt::format("car{}_body", frameIndex);
}

std::string BikeDef::WheelArtName(int wheelNumber) {
    return fmt::format("car{}_wheel", wheelNumber);
}

// Neither index nor inv is read here; the index attribute that ExportXML writes is left to the
// caller.
void BikeDef::InitFromXML(const XmlNode& element) {
    name = XmlHelper::GetAttrString(element.Attribute("name"));
    displayName = XmlHelper::GetAttrString(element.Attribute("displayName"));
    for (const NumberField& field : numberFields) {
        // Attributes are found by name, so their order in the file does not matter for reading.
        std::visit([&](auto member) { Read(this->*member, element.Attribute(field.attribute)); }, field.member);
    }
}

// Every attribute is followed by a blank, also at the end of a line. Stored files have this exact form.
std::string BikeDef::ExportXML() const {
    // The names are escaped because a quote or an ampersand in them would break the attribute.
    std::string text = fmt::format(R"(<bikedef index="{}" name="{}" displayName="{}" )", index, EscapeXml(name),
                                   EscapeXml(displayName));
    for (const NumberField& field : numberFields) {
        // The lambda states its return type because std::visit needs the same one for both kinds
        // of member; an int fits a double exactly.
        const double value = std::visit([this](auto member) -> double { return this->*member; }, field.member);
        text += fmt::format(R"({}{}="{}" )", field.startsLine ? "\n\t" : "", field.attribute, NumberToText(value));
    }
    // The last attribute has already left a blank, so two blanks stand before the slash.
    return text + " />\n\n";
}

// The values go into the class by position, so a member that is added or moved must be matched in
// the list below. The parameters hide the members of the same name; index and inv have no
// parameter and therefore keep their present values. Note that frame_depth comes after the wheels
// here but before them in the class.
void BikeDef::Setup(std::string name, std::string displayName, int frameIndex, int specialStunt,
                    double inputTorqueAccel, double maxInputTorqueVel, double accel, double maxVel, double maxRotVel,
                    double wheel0_x, double wheel0_y, int wheel0_index, int wheel0_depth, double wheel0_scale,
                    double wheel1_x, double wheel1_y, int wheel1_index, int wheel1_depth, double wheel1_scale,
                    int frame_depth, double susp0_len, double susp0_ang, double susp0_freq, double susp1_len,
                    double susp1_ang, double susp1_freq) {
    // clang-format off
    *this = {index, std::move(name), std::move(displayName), frameIndex, specialStunt, frame_depth,
             inputTorqueAccel, maxInputTorqueVel, accel, maxVel, maxRotVel,
             wheel0_x, wheel0_y, wheel0_index, wheel0_depth, wheel0_scale,
             wheel1_x, wheel1_y, wheel1_index, wheel1_depth, wheel1_scale,
             susp0_len, susp0_ang, susp0_freq, susp1_len, susp1_ang, susp1_freq, inv};
    // clang-format on
}

std::string BikeDef::Export() const {
    // The order is that of Setup's parameters, not of the members. Two swapped neighbours of the
    // same type would still compile and end up in each other's place.
    const std::string numbers = EachAfterAComma(
        frameIndex, specialStunt, inputTorqueAccel, maxInputTorqueVel, accel, maxVel, maxRotVel, wheel0_x, wheel0_y,
        wheel0_index, wheel0_depth, wheel0_scale, wheel1_x, wheel1_y, wheel1_index, wheel1_depth, wheel1_scale,
        frame_depth, susp0_len, susp0_ang, susp0_freq, susp1_len, susp1_ang, susp1_freq);
    return fmt::format("\t\t\tlist[{}].Setup(\"{}\",\"{}\"{});", index, name, displayName, numbers);
}

}  // namespace quendral
