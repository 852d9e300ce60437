/*
 * Keeps one static list of parameter kinds and builds "name=value" strings from it. Kinds come
 * from the XML list, which replaces everything held before, or from the typed helpers, which all
 * go through AddParam. Loading therefore has to run before code registers its own kinds, or it
 * would wipe them out. Lookups go by name through the whole list, and string building uses them to
 * fill gaps in the caller's values.
 */
#include "world/parameters/object_parameters.h"

#include <algorithm>

#include "frame/external_data.h"
#include "frame/xml_helper.h"
#include "platform/core/numbers.h"
#include "platform/core/text.h"

namespace quendral {

void ObjParam::AddValuesString(std::string_view values) {
    // A non-empty text replaces the earlier choices instead of adding to them.
    if (!values.empty()) valueList = Split(values, ',');
}

void ObjectParameters::InitOnce() {
    LoadObjectParams();
}

void ObjectParameters::LoadObjectParams() {
    // Ends the life of every kind, so a pointer or reference taken before a reload must not be
    // used after it.
    objparamList.clear();
    for (const XmlNode& element : ExternalData::ObjectParamsXML.Root().Children("objparam")) {
        // Kinds from XML skip the duplicate test of AddParam. If a name occurs twice, both stay in
        // the list and lookups find the first.
        ObjParam& kind = objparamList.emplace_back();
        kind.name = XmlHelper::GetAttrString(element.Attribute("name"));
        kind.type = XmlHelper::GetAttrString(element.Attribute("type"));
        kind.defaultValue = XmlHelper::GetAttrString(element.Attribute("def"));
        kind.AddValuesString(XmlHelper::GetAttrString(element.Attribute("values")));
    }
}

ObjParam& ObjectParameters::AddParam(std::string_view name, std::string_view type, std::string_view defaultValue,
                                     std::string_view values) {
    // For a known name the type, default and choices passed here are dropped.
    if (ObjParam* existing = GetObjectParamByName(name)) return *existing;
    objparamList.push_back({std::string(name), std::string(type), std::string(defaultValue)});
    objparamList.back().AddValuesString(values);
    return objparamList.back();
}

void ObjectParameters::AddParamBool(std::string_view name, bool defaultValue) {
    AddParam(name, "bool", BoolToText(defaultValue));
}

void ObjectParameters::AddParamAngle(std::string_view name, double defaultValue) {
    AddParam(name, "angle", NumberToText(defaultValue));
}

void ObjectParameters::AddParamString(std::string_view name, std::string_view defaultValue) {
    AddParam(name, "", defaultValue);
}

void ObjectParameters::AddParamColor(std::string_view name, std::string_view defaultValue) {
    AddParam(name, "color", defaultValue);
}

void ObjectParameters::AddParamNumber(std::string_view name, double defaultValue, bool useMin, bool useMax, double min,
                                      double max, double step) {
    ObjParam& kind = AddParam(name, "number", NumberToText(defaultValue));
    kind.number_useRangeMin = useMin;
    kind.number_useRangeMax = useMax;
    kind.number_min = min;
    kind.number_max = max;
    kind.number_step = step;
}

ObjParam* ObjectParameters::GetObjectParamByName(std::string_view name) {
    const auto found = std::ranges::find(objparamList, name, &ObjParam::name);
    return found != objparamList.end() ? &*found : nullptr;
}

std::optional<std::string> ObjectParameters::GetDefault(std::string_view name) {
    const ObjParam* kind = GetObjectParamByName(name);
    // An empty optional means the name is unknown, which differs from a kind whose default is the
    // empty text.
    return kind != nullptr ? std::optional(kind->defaultValue) : std::nullopt;
}

std::string ObjectParameters::GetObjParamString(std::span<const std::string> names,
                                                std::span<const std::string> values) {
    std::string text;
    for (size_t i = 0; i < names.size(); ++i) {
        // With names a and b, the single value 5 and a default of 2 for b, the result is
        // "a=5,b=2". A name without value or kind gives "name=".
        const bool hasValue = i < values.size() && !values[i].empty();
        AppendParam(text, names[i], hasValue ? values[i] : GetDefault(names[i]).value_or(""));
    }
    return text;
}

void AppendParam(std::string& text, std::string_view name, std::string_view value) {
    if (!text.empty()) text += ',';
    text.append(name).append("=").append(value);
}

}  // namespace quendral
