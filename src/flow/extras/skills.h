#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quendral {

struct Skill {
    std::string name;
    int level = 0;
    int maxLevel = 16;

    // The price of the next level.
    int GetUpgradeCost() const;
    // Past the maximum it starts again at 0.
    void Upgrade();
    double GetPercent() const;
};

// The side-view rider's eight upgradeable skills. They are not part of the save record.
class Skills {
public:
    static constexpr int SKILL_TOPSPEED = 0;
    static constexpr int SKILL_ACCEL = 1;
    static constexpr int SKILL_BRAKES = 2;
    static constexpr int SKILL_SPIN = 3;
    static constexpr int SKILL_JUMP = 4;
    static constexpr int SKILL_NITRO_AMT = 5;
    static constexpr int SKILL_NITRO_VEL = 6;
    static constexpr int SKILL_NITRO_TIME = 7;

    struct StoreObject {
        std::optional<std::vector<int>> levels;
    };

    static inline std::vector<Skill> list;

    static void InitOnce();
    static void ResetEverything();
    static bool IsFullyUpgraded();
    static void SetFull();

    // A skill that does not exist reads as 0 or null.
    static double GetPercentByIndex(int index);
    static Skill* GetByIndex(int index);
    static Skill* GetByName(std::string_view name);

    static StoreObject ToStoreObject();
    static void FromStoreObject(const std::optional<StoreObject>& stored);
};

}  // namespace quendral
