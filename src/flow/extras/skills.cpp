/*
 * Keeps the skills' levels, prices them, and converts them to and from a stored form. InitOnce or
 * ResetEverything has to fill the list before lookups or stored levels have anything to work on.
 * Upgrade does not charge for a level; GetUpgradeCost only reports the price.
 */
#include "flow/extras/skills.h"

#include <algorithm>
#include <array>

#include "platform/core/numbers.h"

namespace quendral {
namespace {

// By the present level. Higher levels cost as much as the last.
using Prices = std::array<int, 14>;
constexpr Prices topSpeedPrices{50, 100, 150, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100, 1200};
constexpr Prices otherPrices{50, 100, 150, 200, 250, 300, 350, 400, 450, 500, 900, 1000, 1100, 1200};

}  // namespace

int Skill::GetUpgradeCost() const {
    const Prices& prices = name == "topspeed" ? topSpeedPrices : otherPrices;
    // Prices run out before levels do: levels 13 to 16 all read the last entry, 1200.
    return prices[std::clamp(level, 0, Count(prices) - 1)];
}

void Skill::Upgrade() {
    level = level < maxLevel ? level + 1 : 0;
}

double Skill::GetPercent() const {
    // 100.0 keeps the division out of whole numbers: level 1 of 16 gives 6.25.
    return level * 100.0 / maxLevel;
}

void Skills::InitOnce() {
    ResetEverything();
}

void Skills::ResetEverything() {
    // The order must match the SKILL_ constants, which serve as indices, and the stored levels,
    // which carry no names.
    list = {{"topspeed"}, {"accel"}, {"brakes"}, {"spin"}, {"jumps"}, {"nitro_amt"}, {"nitro_vel"}, {"nitro_time"}};
}

bool Skills::IsFullyUpgraded() {
    return std::ranges::all_of(list, [](const Skill& skill) { return skill.level == skill.maxLevel; });
}

void Skills::SetFull() {
    for (Skill& skill : list) skill.level = skill.maxLevel;
}

double Skills::GetPercentByIndex(int index) {
    const Skill* skill = GetByIndex(index);
    return skill ? skill->GetPercent() : 0;
}

Skill* Skills::GetByIndex(int index) {
    return HasIndex(list, index) ? &list[index] : nullptr;
}

Skill* Skills::GetByName(std::string_view name) {
    const auto skill = std::ranges::find(list, name, &Skill::name);
    return skill == list.end() ? nullptr : &*skill;
}

Skills::StoreObject Skills::ToStoreObject() {
    std::vector<int> levels;
    for (const Skill& skill : list) levels.push_back(skill.level);
    return {levels};
}

void Skills::FromStoreObject(const std::optional<StoreObject>& stored) {
    if (!stored || !stored->levels) return;
    const std::vector<int>& levels = *stored->levels;
    // A shorter record leaves the remaining skills as they are, and surplus entries are ignored.
    for (size_t i = 0; i < std::min(levels.size(), list.size()); ++i) list[i].level = levels[i];
}

}  // namespace quendral
