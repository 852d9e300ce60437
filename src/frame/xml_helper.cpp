/*
 * Converts between XML attribute text and typed values in both directions. The readers take an
 * attribute that may be absent and fall back only then, so text that is present is always
 * converted. The writers for numbers and truth values turn their value into text first and pass it
 * to the one overload that escapes and formats it.
 */
#include "frame/xml_helper.h"

#include <fmt/format.h>

#include "platform/core/numbers.h"
#include "platform/core/text.h"

namespace quendral {

std::string XmlHelper::GetAttrString(XmlAttribute attribute, std::string_view fallback) {
    return std::string(attribute.value_or(fallback));
}

double XmlHelper::GetAttrNumber(XmlAttribute attribute, double fallback) {
    return attribute ? TextToNumber(*attribute) : fallback;
}

int XmlHelper::GetAttrInt(XmlAttribute attribute, int fallback) {
    return attribute ? TextToInt(*attribute) : fallback;
}

int XmlHelper::GetAttrInt(double number) {
    return ToInt(number);
}

bool XmlHelper::GetAttrBoolean(XmlAttribute attribute, bool fallback) {
    return attribute ? ToLower(*attribute) == "true" : fallback;
}

// An absent attribute gives (0,0), but a single number leaves y as NaN, so "5" gives (5, NaN) and
// a caller can notice the gap.
Point XmlHelper::GetAttrPoint(XmlAttribute attribute) {
    const std::vector<std::string> pieces = Split(attribute.value_or("0,0"), ',');
    return {TextToNumber(pieces[0]), pieces.size() > 1 ? TextToNumber(pieces[1]) : notANumber};
}

std::string XmlHelper::Attr(std::string_view name, XmlAttribute value, bool leadingBlank) {
    return fmt::format("{}{}=\"{}\"", leadingBlank ? " " : "", name, EscapeXml(value.value_or("null")));
}

// Without this overload C++ would prefer to turn a text pointer into a bool. Null becomes an
// absent value.
std::string XmlHelper::Attr(std::string_view name, const char* value, bool leadingBlank) {
    return Attr(name, value != nullptr ? XmlAttribute(value) : std::nullopt, leadingBlank);
}

std::string XmlHelper::Attr(std::string_view name, double value, bool leadingBlank) {
    return Attr(name, NumberToText(value), leadingBlank);
}

std::string XmlHelper::Attr(std::string_view name, int value, bool leadingBlank) {
    return Attr(name, std::to_string(value), leadingBlank);
}

std::string XmlHelper::Attr(std::string_view name, bool value, bool leadingBlank) {
    return Attr(name, BoolToText(value), leadingBlank);
}

}  // namespace quendral
