// The ordered list of named texts that a level item, definition, marker or page node carries.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/matrix3d.h"

namespace quendral {

using BoundField = std::variant<std::monostate, double*, int*, bool*, std::string*, Vector3D*>;

// Something with fields that parameter entries mirror, so that the editor's panel can show and change them.
class ParameterOwner {
public:
    virtual ~ParameterOwner() = default;

    // Empty for a name that is no field.
    virtual BoundField FindBoundField(std::string_view fieldName) = 0;
};

struct ObjParameter {
    static constexpr std::string_view multipleValuesText = "----";

    std::string name;
    std::optional<std::string> value;  // absent only for a bare name without a kind
    bool multipleValues = false;
    bool temporary = false;  // edited, but never written
    std::optional<std::string> origVariableName;
    std::string origVariableType = "number";  // or "bool", "int", "string", "vector3"

    ObjParameter Clone() const { return *this; }
    friend bool operator==(const ObjParameter&, const ObjParameter&) = default;

    // The value, or the empty text when it is absent.
    const std::string& Text() const;

    // Writes the value into the bound field. A text that the field cannot hold leaves it unchanged.
    void SetOriginalValue(ParameterOwner& owner) const;
};

// Getters read the first entry of a name, and give "", false or 0 when there is none. Setters write every entry of the
// name and add none.
class ObjParameters {
public:
    // An absent value stands for the kind's default.
    void Add(std::string_view name, std::optional<std::string> value, bool temporary = false,
             std::optional<std::string> boundField = std::nullopt, std::string_view boundType = "number");
    void AddBool(std::string_view name, bool value, bool temporary = false,
                 std::optional<std::string> boundField = std::nullopt, std::string_view boundType = "number");
    void AddOrSet(std::string_view name, std::optional<std::string> value);

    void SetParam(std::string_view name, std::string_view value);
    void SetValueString(std::string_view name, std::string_view value) { SetParam(name, value); }
    void SetValueBoolean(std::string_view name, bool value);
    void SetValueNumber(std::string_view name, double value);
    void SetValueInt(std::string_view name, int value) { SetValueNumber(name, value); }

    const std::string& GetParam(std::string_view name) const;
    const std::string& GetValueString(std::string_view name) const { return GetParam(name); }
    bool GetValueBoolean(std::string_view name) const { return GetParam(name) == "true"; }
    double GetValueNumber(std::string_view name) const;
    int GetValueInt(std::string_view name) const;
    bool Exists(std::string_view name) const;

    // These point into the list, so they last until an entry is added or removed.
    ObjParameter* GetParamInstance(std::string_view name);
    ObjParameter* GetByIndex(int index);

    void ClearAll() { list.clear(); }
    std::shared_ptr<ObjParameters> Clone() const { return std::make_shared<ObjParameters>(*this); }

    // "name=value,..." without the temporary entries, with them, and for exactly the given names.
    std::string ToString() const;
    std::string ToStringAll() const;
    std::string ToStringOf(std::span<const std::string> names) const;

    // Both parse with Utils::GetParams, and so replace the shared parameter table.
    void ValuesFromString(std::string_view text);     // changes only the entries that exist
    void CreateAllFromString(std::string_view text);  // replaces the list

    // Merges in the list of one more selected item. Entries on which the items disagree become "----".
    void AddMultiParameters(const ObjParameters* other);

    // Applies an edit of the panel to this list and to the bound field.
    void ParameterChanged(ObjParameter& edited, ParameterOwner& owner);

    // Refreshes the bound entries from the owner's fields.
    void CopyParamsToOriginalObject(ParameterOwner& owner);

    std::vector<ObjParameter> list;
};

}  // namespace quendral
