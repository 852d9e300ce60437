#pragma once

#include <string>
#include <string_view>

#include "platform/core/geometry.h"
#include "platform/storage/xml.h"

namespace quendral {

// Typed readers of attributes, which give the fallback only for an absent one, and the writer of one attribute.
class XmlHelper {
public:
    static std::string GetAttrString(XmlAttribute attribute, std::string_view fallback = "");
    static double GetAttrNumber(XmlAttribute attribute, double fallback = 0);
    static int GetAttrInt(XmlAttribute attribute, int fallback = 0);
    static int GetAttrInt(double number);
    static bool GetAttrBoolean(XmlAttribute attribute, bool fallback = false);  // "true" in any letter case
    static Point GetAttrPoint(XmlAttribute attribute);

    // Gives ` name="value"`, escaped. An absent value is written as "null".
    static std::string Attr(std::string_view name, XmlAttribute value, bool leadingBlank = true);
    static std::string Attr(std::string_view name, const char* value, bool leadingBlank = true);
    static std::string Attr(std::string_view name, double value, bool leadingBlank = true);
    static std::string Attr(std::string_view name, int value, bool leadingBlank = true);
    static std::string Attr(std::string_view name, bool value, bool leadingBlank = true);
};

}  // namespace quendral
