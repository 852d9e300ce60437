/*
 * Converts layout attributes to numbers and back. LayoutNumbers ends in LayoutText, so both
 * writers quote and escape alike.
 */
#include "ui/pages/layout_format.h"

#include "frame/xml_helper.h"
#include "platform/core/text.h"

namespace quendral {

std::array<double, 4> ReadLayoutNumbers(const XmlNode& element, const char* attribute) {
    const auto parts = Split(XmlHelper::GetAttrString(element.Attribute(attribute)), ',');
    std::array<double, 4> numbers{};
    // Parts after the fourth are ignored, and the array starts at zero: "5,x,7" gives 5, 0, 7, 0.
    for (size_t i = 0; i < std::min(parts.size(), numbers.size()); ++i) {
        const double number = TextToNumber(parts[i]);
        if (std::isfinite(number)) numbers[i] = number;
    }
    return numbers;
}

std::string LayoutText(std::string_view name, std::string_view value) {
    std::string text = std::string(name) + "=\"";
    // The format leaves a greater-than sign as it is.
    for (const char c : value) text += c == '>' ? ">" : EscapeXml({&c, 1});
    return text + '"';
}

std::string LayoutNumbers(std::string_view name, std::initializer_list<double> values, char separator) {
    std::string joined;
    for (const double value : values) {
        // The separator goes before every value but the first, so 3 and 4 join as "3,4".
        if (!joined.empty()) joined += separator;
        joined += NumberToText(value);
    }
    return LayoutText(name, joined);
}

}  // namespace quendral
