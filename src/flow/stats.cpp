/*
 * Keeps one list of named statistics, reached by name to change or read a number and by index to
 * make text. ResetStats has to build the list first: until then a search by name fails and loading
 * reads nothing. A change goes through a search to the Stat, whose type and per-level flag decide
 * whether the number counts. Saving and loading walk the same list.
 */
#include "flow/stats.h"

#include <fmt/format.h>

#include <algorithm>

#include "flow/save/save_fields.h"
#include "frame/defs.h"
#include "frame/utils.h"

namespace quendral {
namespace {

// What a statistic of the lowest kind holds until it is first set.
constexpr int noLowestYet = 99999999;

int StartValue(Stat::Type type) {
    return type == Stat::Type::lowest ? noLowestYet : 0;
}

// A loaded value can be anything, so the sum wraps and does not overflow.
int WrappingSum(int a, int b) {
    // The sum of two 32-bit ints is exact in a double, so nothing is lost before ToInt brings it
    // back into range.
    return ToInt(static_cast<double>(a) + b);
}

// The pointer leads into statList, so it must not be kept across ResetStats, which replaces the
// elements.
Stat* Find(std::string_view name, std::string_view complaint) {
    const auto stat = std::ranges::find(Stats::statList, name, &Stat::name);
    if (stat != Stats::statList.end()) return &*stat;
    Utils::traceerror(fmt::format("{}{}", complaint, name));
    return nullptr;
}

Stat* FindToChange(std::string_view name) {
    return Find(name, "ERROR: missing stat: ");
}

std::string Lines(std::string (*line)(int index)) {
    std::string text;
    for (int i = 0; i < Stats::GetCount(); ++i) text += line(i) + "\n";
    return text;
}

}  // namespace

Stat::Stat(std::string_view name, DisplayType displayType, Type type, bool isBestPerLevelType)
    : name(name),
      displayType(displayType),
      type(type),
      isBestPerLevelType(isBestPerLevelType),
      value(StartValue(type)) {
    InitForLevel();
}

// Starts the sum of one level afresh and leaves the record in value alone. Without the per-level
// flag it does nothing.
void Stat::InitForLevel() {
    if (isBestPerLevelType) bestValueForLevel = StartValue(type);
}

void Stat::Add(int n) {
    if (isBestPerLevelType) {
        bestValueForLevel = WrappingSum(bestValueForLevel, n);
        // With a record of 10, adding 6 and then 7 in one level makes the level's sum 6 and then
        // 13, and the record stays 10 and then becomes 13.
        value = std::max(value, bestValueForLevel);
    } else if (type == Type::highest) {
        value = WrappingSum(value, n);
        newRecordSet = hasBeenSet = true;
    }
}

void Stat::Test(int n) {
    // The comparison is strict, so equalling the record does not set it again.
    if (type == Type::highest ? n > value : n < value) {
        value = n;
        newRecordSet = hasBeenSet = true;
    }
    if (newRecordSet) Utils::print(fmt::format("stat set {}  {}", name, value));
}

void Stats::InitOnce() {
    ResetStats();
}

void Stats::ResetStats() {
    using enum Stat::DisplayType;
    // The order is part of the save format.
    statList = {
        Stat("Total Time Played", time),
        Stat("Total Nitro Time", time),
        Stat("Total Rolls"),
        Stat("Total Vehicles Smashed"),
        Stat("Total Jumps"),
        Stat("All Coin Levels"),
        Stat("Most Money In Bank", dollar),
        Stat("Wins"),
        Stat("Top Threes"),
        Stat("Score"),
    };
}

void Stats::Add(std::string_view name, int n) {
    if (Stat* stat = FindToChange(name)) stat->Add(n);
}

void Stats::Test(std::string_view name, int n) {
    if (Stat* stat = FindToChange(name)) stat->Test(n);
}

int Stats::GetValueByName(std::string_view name) {
    const Stat* stat = Find(name, "can't find stat: ");
    if (!stat) return 0;
    // Here 3600 updates read as 60, while GetValueString formats the raw count of updates.
    return stat->displayType == Stat::DisplayType::time ? ToInt(stat->value / Defs::fps) : stat->value;
}

int Stats::GetCount() {
    return Count(statList);
}

std::string Stats::GetNameString(int index) {
    return HasIndex(statList, index) ? statList[index].name : "";
}

std::string Stats::GetValueString(int index) {
    if (!HasIndex(statList, index)) return "";
    const Stat& stat = statList[index];
    if (stat.displayType == Stat::DisplayType::time) return Utils::CounterToMinutesSecondsMilisecondsString(stat.value);
    return fmt::format("{}{}", stat.displayType == Stat::DisplayType::dollar ? "$" : "", stat.value);
}

std::string Stats::GetString(int index) {
    return HasIndex(statList, index) ? GetNameString(index) + ":  " + GetValueString(index) : "";
}

std::string Stats::GetAllString() {
    return Lines(GetString);
}

std::string Stats::GetAllNamesString() {
    return Lines(GetNameString);
}

std::string Stats::GetAllValuesString() {
    return Lines(GetValueString);
}

void Stats::ToByteArray(ByteWriter& stream) {
    // No name is written, so only its place in the list ties a saved number to its statistic.
    for (const Stat& stat : statList) FieldWriter{stream}(stat.value, stat.hasBeenSet);
}

void Stats::FromByteArray(ByteReader& stream) {
    // Fills the elements that are already there, so the list must hold the same statistics as when
    // it was saved.
    for (Stat& stat : statList) FieldReader{stream}(stat.value, stat.hasBeenSet);
}

}  // namespace quendral
