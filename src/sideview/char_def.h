#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace quendral {

struct InventoryItem;

// One rider.
class CharDef {
public:
    // From 0 to 100, by the first six ids of Skills.
    using Ratings = std::array<int, 6>;
    static constexpr int maxRating = 100;

    // The ratings start at random.
    CharDef();

    // Export writes the record as a call of Setup.
    void Setup(std::string_view id, std::string_view clipName, std::string_view shownName, int group,
               const Ratings& ratings, std::string_view text);
    std::string Export() const;

    // Both give 0 for a skill that riders do not have. The second mixes the rating with the player's upgrade.
    double GetCharSkill(int id) const;
    int GetSkillValue(int id) const;

    int index = 0;
    std::string name;
    std::string displayName;
    std::string mcName;
    std::string description = "description";
    int hierarchyID = 0;
    Ratings skills{};
    std::vector<int> bikesAllowed{0, 1, 2};
    InventoryItem* inv = nullptr;
};

}  // namespace quendral
