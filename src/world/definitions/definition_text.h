// The layout of the object-definition file, in which a blank follows every attribute.
#pragma once

#include <string>
#include <string_view>

#include "frame/xml_helper.h"

namespace quendral {

template <typename Value>
std::string DefinitionAttr(std::string_view name, const Value& value) {
    return XmlHelper::Attr(name, value, false) + ' ';
}

}  // namespace quendral
