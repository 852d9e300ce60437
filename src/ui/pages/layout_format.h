// What the records of the UI layout share in reading and writing themselves.
#pragma once

#include <array>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/numbers.h"
#include "platform/storage/xml.h"

namespace quendral {

// The comma-separated parts of an attribute. A part that is missing or is no number reads as 0.
std::array<double, 4> ReadLayoutNumbers(const XmlNode& element, const char* attribute);

template <typename Record>
std::vector<std::shared_ptr<Record>> ReadLayoutRecords(const XmlNode& parent, const char* elementName) {
    std::vector<std::shared_ptr<Record>> records;
    for (const XmlNode& element : parent.Children(elementName)) {
        records.emplace_back(std::make_shared<Record>())->FromXML(element);
    }
    return records;
}

// These give `name="value"` with no blank on either side.
std::string LayoutText(std::string_view name, std::string_view value);
std::string LayoutNumbers(std::string_view name, std::initializer_list<double> values, char separator = ',');

template <typename Record>
std::string LayoutLines(const std::vector<std::shared_ptr<Record>>& records, std::string_view indent = "") {
    std::string text;
    for (const auto& record : records) text.append(indent).append(record->ToXML()).append("\n");
    return text;
}

}  // namespace quendral
