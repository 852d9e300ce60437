#include "frame/vars.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>

#include "flow/game.h"
#include "frame/utils.h"
#include "frame/xml_helper.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/storage/files.h"

namespace quendral {
namespace {

// No shipped tuning value comes near this. A larger one is a slip, such as a stray exponent, and would swamp any sum
// that it enters.
constexpr double largestTuning = 1e9;

bool IsUsableNumber(std::string_view text) {
    const double number = TextToNumber(text);
    return std::isfinite(number) && std::abs(number) <= largestTuning;
}

// The value is still taken as it reads, as nothing better is known; the log says where it came from.
void ReportUnusableNumbers(const Var& var) {
    std::vector<std::string> wrong;
    if (var.type == "number" && !IsUsableNumber(var.valueString)) wrong.push_back(var.valueString);
    if (var.type == "array")
        std::ranges::copy_if(var.valueArray, std::back_inserter(wrong), std::not_fn(IsUsableNumber));
    for (const std::string& value : wrong) {
        Log::Error(fmt::format("The tuning variable {} has \"{}\", which is no number from -{} to {}", var.name, value,
                               NumberToText(largestTuning), NumberToText(largestTuning)));
    }
}

}  // namespace

Var::Var(const XmlNode& element)
    : name(XmlHelper::GetAttrString(element.Attribute("name"))),
      type(XmlHelper::GetAttrString(element.Attribute("type"))),
      valueString(XmlHelper::GetAttrString(element.Attribute("value"))),
      valueNumber(TextToNumber(valueString)),
      valueInt(ToInt(valueNumber)),
      valueArray(Split(valueString, ',')) {
    ReportUnusableNumbers(*this);
}

// A developer asks for the list with a key, so it is written whether or not the rest of the debug log is.
void Var::Trace() const {
    if (Game::usedebug) Log::Info(fmt::format("{} = {}", name, valueString));
}

void Vars::InitOnce() {
    // The packed values stand until a reload succeeds.
    InitFromXml(XmlDocument::FromPackage("data/VarsData.xml").Root());
    ReloadXML();
}

void Vars::ReloadXML() {
    if (!Game::load_vars_data) return;
    const std::filesystem::path path = Storage::ProgramFolder() / "VarsData.xml";
    if (const XmlDocument document = XmlDocument::TryParse(ReadFile(path).value_or(""))) {
        InitFromXml(document.Root());
    } else {
        Utils::traceerror("Cannot load the tuning variables from " + path.string());
    }
}

void Vars::InitFromXml(const XmlNode& root) {
    list.clear();
    indexByName.clear();
    for (const XmlNode& element : root.Children("variable")) {
        list.emplace_back(element);
        indexByName[list.back().name] = list.size() - 1;
    }
}

void Vars::TraceAll() {
    for (const Var& var : list) var.Trace();
}

const Var* Vars::GetVar(std::string_view name) {
    const auto found = indexByName.find(name);
    return found == indexByName.end() ? nullptr : &list[found->second];
}

const Var& Vars::Required(std::string_view name) {
    if (const Var* var = GetVar(name)) return *var;
    Log::ErrorOnce(fmt::format("Missing tuning variable: {}", name));
    static const Var missing;
    return missing;
}

double Vars::GetListEntry(std::string_view name, int index) {
    const std::vector<std::string>& entries = GetVarAsArray(name);
    if (HasIndex(entries, index)) return TextToNumber(entries[index]);
    Log::ErrorOnce(fmt::format("the tuning list {} has no entry {}", name, index));
    return 0;
}

double Vars::GetVarAsNumberWithDefault(std::string_view name, double fallback) {
    const Var* var = GetVar(name);
    return var != nullptr ? var->valueNumber : fallback;
}

std::string VarEditItem::GetValueString() const {
    return type == "Number" && field != nullptr ? NumberToText(*field) : "";
}

void VarEditItem::ModifyValue(double amount) const {
    if (type == "Number" && field != nullptr) *field += vel * amount;
}

}  // namespace quendral
