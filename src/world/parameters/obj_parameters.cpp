/*
 * Keeps an ordered list of named texts and carries values between it, its "name=value" form and
 * the fields of an owner. An entry is tied to a field only by name: the owner is asked for a typed
 * pointer at each use, and the pointer's type picks the Assign or TextOf overload that converts.
 * ParameterChanged carries an edit to the field, and CopyParamsToOriginalObject brings field
 * values back into the list. Parsing goes through a table in Utils that is shared, so results must
 * be taken from it before anything else parses.
 */
#include "world/parameters/obj_parameters.h"

#include <fmt/format.h>

#include <algorithm>
#include <unordered_map>

#include "frame/utils.h"
#include "platform/core/text.h"
#include "world/parameters/object_parameters.h"

namespace quendral {
namespace {

// Text and GetParam return references, so the empty answer needs an object that outlives the call.
const std::string emptyText;

// Each field type has a pair: from a text, which is ignored unless the field can hold it, and to a text.

void Assign(std::monostate, const std::string&) {}

// A text that yields no finite number leaves the field as it was, so infinity never reaches an
// owner this way.
void Assign(double* field, const std::string& text) {
    const double number = TextToNumber(text);
    if (std::isfinite(number)) *field = number;
}

// Starts from the current value, so a refused text writes the same number back: a field of 7 stays
// 7.
void Assign(int* field, const std::string& text) {
    double number = *field;
    Assign(&number, text);
    *field = ToInt(number);
}

// Takes only these two exact words; "1" or "True" changes nothing.
void Assign(bool* field, const std::string& text) {
    if (text == "true" || text == "false") *field = text == "true";
}

void Assign(std::string* field, const std::string& text) {
    *field = text;
}

// Points part the components, so fractions do not survive. Stored layouts hold whole numbers.
void Assign(Vector3D* field, const std::string& text) {
    const std::vector<std::string> pieces = Split(text, '.');
    for (int i = 0; i < std::min(Count(pieces), Vector3D::length()); ++i) Assign(&(*field)[i], pieces[i]);
}

// No text at all means that there is no field, which differs from the empty text of a string
// field.
std::optional<std::string> TextOf(std::monostate) {
    return std::nullopt;
}

// Serves double and int. The bool and string overloads below are not templates, so they win for
// their own pointer types.
template <typename Number>
std::optional<std::string> TextOf(Number* field) {
    return NumberToText(*field);
}

std::optional<std::string> TextOf(bool* field) {
    return BoolToText(*field);
}

std::optional<std::string> TextOf(std::string* field) {
    return *field;
}

std::optional<std::string> TextOf(Vector3D* field) {
    return fmt::format("{}.{}.{}", NumberToText(field->x), NumberToText(field->y), NumberToText(field->z));
}

// The pointer type that the owner returns decides the conversion; origVariableType is not
// consulted here.
BoundField FieldOf(const ObjParameter& entry, ParameterOwner& owner) {
    return entry.origVariableName ? owner.FindBoundField(*entry.origVariableName) : BoundField();
}

void WriteField(const ObjParameter& entry, ParameterOwner& owner) {
    std::visit([&entry](auto field) { Assign(field, entry.Text()); }, FieldOf(entry, owner));
}

// An absent value is written as the word "null", so reading the result back gives a text and not
// an absent value.
std::string Joined(const std::vector<ObjParameter>& list, bool withTemporary) {
    std::string text;
    for (const ObjParameter& entry : list) {
        if (withTemporary || !entry.temporary) AppendParam(text, entry.name, entry.value.value_or("null"));
    }
    return text;
}

}  // namespace

const std::string& ObjParameter::Text() const {
    return value ? *value : emptyText;
}

void ObjParameter::SetOriginalValue(ParameterOwner& owner) const {
    // Vector fields are passed over here. ParameterChanged calls WriteField directly and does
    // write them.
    if (origVariableType != "vector3") WriteField(*this, owner);
}

// Appends without looking for the name, so a second entry of the same name is possible; getters
// then keep reading the first. AddOrSet is the call that avoids this.
void ObjParameters::Add(std::string_view name, std::optional<std::string> value, bool temporary,
                        std::optional<std::string> boundField, std::string_view boundType) {
    if (!value) value = ObjectParameters::GetDefault(name);
    list.push_back(
        {std::string(name), std::move(value), false, temporary, std::move(boundField), std::string(boundType)});
}

void ObjParameters::AddBool(std::string_view name, bool value, bool temporary, std::optional<std::string> boundField,
                            std::string_view boundType) {
    Add(name, BoolToText(value), temporary, std::move(boundField), boundType);
}

// An existing entry keeps its place, its binding and its temporary flag; only the value changes.
// Passing no value resets it to the default.
void ObjParameters::AddOrSet(std::string_view name, std::optional<std::string> value) {
    if (ObjParameter* entry = GetParamInstance(name)) {
        entry->value = value ? std::move(value) : ObjectParameters::GetDefault(name);
    } else {
        Add(name, std::move(value));
    }
}

void ObjParameters::SetParam(std::string_view name, std::string_view value) {
    const std::string copy(value);  // the view may be of an entry of this list
    for (ObjParameter& entry : list) {
        if (entry.name == name) entry.value = copy;
    }
}

void ObjParameters::SetValueBoolean(std::string_view name, bool value) {
    SetParam(name, BoolToText(value));
}

void ObjParameters::SetValueNumber(std::string_view name, double value) {
    SetParam(name, NumberToText(value));
}

const std::string& ObjParameters::GetParam(std::string_view name) const {
    const auto found = std::ranges::find(list, name, &ObjParameter::name);
    return found != list.end() ? found->Text() : emptyText;
}

double ObjParameters::GetValueNumber(std::string_view name) const {
    return TextToNumber(GetParam(name));
}

int ObjParameters::GetValueInt(std::string_view name) const {
    return TextToInt(GetParam(name));
}

bool ObjParameters::Exists(std::string_view name) const {
    return std::ranges::find(list, name, &ObjParameter::name) != list.end();
}

ObjParameter* ObjParameters::GetParamInstance(std::string_view name) {
    // For an unknown name the search ends at the end of the list, which gives an index equal to
    // its size; GetByIndex turns that into null.
    return GetByIndex(static_cast<int>(std::ranges::find(list, name, &ObjParameter::name) - list.begin()));
}

ObjParameter* ObjParameters::GetByIndex(int index) {
    return HasIndex(list, index) ? &list[index] : nullptr;
}

std::string ObjParameters::ToString() const {
    return Joined(list, false);
}

std::string ObjParameters::ToStringAll() const {
    return Joined(list, true);
}

std::string ObjParameters::ToStringOf(std::span<const std::string> names) const {
    std::string text;
    // A name that the list lacks is still passed on, with an empty text, and temporary entries are
    // not left out.
    for (const std::string& name : names) AppendParam(text, name, GetParam(name));
    return text;
}

void ObjParameters::ValuesFromString(std::string_view text) {
    Utils::GetParams(text);
    for (ObjParameter& entry : list) {
        if (Utils::GetParamExists(entry.name)) entry.value = Utils::GetParam(entry.name);
    }
}

void ObjParameters::CreateAllFromString(std::string_view text) {
    // Parsing comes before clearing, so a text that views an entry of this list is still intact
    // when it is read.
    Utils::GetParams(text);
    list.clear();
    const ParsedParamList parsed = Utils::paramLists;
    // A name that comes again sets the entry that it first made. Almost every list holds a few parameters, and is
    // searched along; a long one finds its names in a table, so that a list of many thousands reads in one pass.
    constexpr size_t longList = 32;
    // Repeated names make no entry of their own, so this is an upper bound.
    list.reserve(parsed->names.size());
    if (parsed->names.size() <= longList) {
        for (size_t i = 0; i < parsed->names.size(); ++i) AddOrSet(parsed->names[i], parsed->values[i]);
        return;
    }
    // The keys are views of the names in parsed, which therefore has to outlive this table.
    std::unordered_map<std::string_view, size_t> places;
    places.reserve(parsed->names.size());
    for (size_t i = 0; i < parsed->names.size(); ++i) {
        const std::string& name = parsed->names[i];
        // The current list size is the index that Add is about to fill. In "a=1,b=2,a=3", a gets
        // place 0 and b place 1; the second a finds place 0 and changes its value to 3, so the
        // order stays a, b.
        if (const auto [place, added] = places.try_emplace(name, list.size()); added) {
            Add(name, parsed->values[i]);
        } else {
            list[place->second].value = parsed->values[i] ? parsed->values[i] : ObjectParameters::GetDefault(name);
        }
    }
}

void ObjParameters::AddMultiParameters(const ObjParameters* other) {
    if (other == nullptr) return;
    for (const ObjParameter& theirs : other->list) {
        if (!Exists(theirs.name)) {
            // An entry that only the other item has is taken over with its binding, but never as
            // temporary. It equals its source, so the loop below does not mark it.
            list.push_back({theirs.name, theirs.value, false, false, theirs.origVariableName, theirs.origVariableType});
        }
        for (ObjParameter& ours : list) {
            // Once values 5 and 7 have met, the entry holds "----", and a third item with 5
            // differs from that and leaves it marked. Names that only this list has are not
            // marked.
            if (ours.name != theirs.name || ours.value == theirs.value) continue;
            ours.value = ObjParameter::multipleValuesText;
            ours.multipleValues = true;
        }
    }
}

void ObjParameters::ParameterChanged(ObjParameter& edited, ParameterOwner& owner) {
    // A name that this list lacks stops the edit altogether, so the owner's field is not written
    // either.
    if (!Exists(edited.name)) return;
    SetParam(edited.name, edited.Text());
    // The edit has replaced the differing values with a single one, so the mark no longer applies.
    edited.multipleValues = false;
    WriteField(edited, owner);
}

void ObjParameters::CopyParamsToOriginalObject(ParameterOwner& owner) {
    for (ObjParameter& entry : list) {
        // Entries without a field yield no text and keep their value, while an empty string field
        // does overwrite its entry.
        if (auto text = std::visit([](auto field) { return TextOf(field); }, FieldOf(entry, owner))) entry.value = text;
    }
}

}  // namespace quendral
