#pragma once

#include <array>
#include <string>
#include <vector>

namespace quendral {

class ByteReader;
class ByteWriter;
class UIX_Instance;

// The part of GameVars that outlasts a level: the player's money, choices, upgrades and collections. An index outside
// a list reads as 0 or false and writes nothing.
class PlayerProgress {
public:
    static constexpr int UPGRADE_CAR = 0;
    static constexpr int UPGRADE_NITRO_TANKS = 1;
    static constexpr int UPGRADE_NITRO_POWER = 2;
    static constexpr int UPGRADE_JUMP = 3;
    static constexpr int NumCurrentControlLayouts = 4;

    // Kept in the save record.

    static inline int CurrentControlLayoutIndex = 0;
    static inline bool firstTime = true;
    static inline bool useFeature1 = false;
    static inline bool useFeature2 = false;
    static inline bool useFeature3 = false;
    static inline bool useFeature4 = false;
    static inline bool useFeature5 = false;
    static inline bool useFeature6 = false;
    static inline bool useFeature7 = false;
    static inline bool useFeature8 = false;
    static inline std::array<int, 4> upgradeLevels{};
    static inline int cash = 0;
    // The total score; Game::CalculateScore brings it up to date.
    static inline int currentScore = 0;
    static inline double missionSelectXPos = 0;
    static inline int playerBikeDefIndex = 0;
    static inline int overallNumZombiesKilled = 0;

    static void ToByteArray(ByteWriter& stream);
    static void FromByteArray(ByteReader& stream);

    // Kept until the program ends.

    static inline std::string playerName;
    // Which of a mission level's three records a win is written to.
    static inline int difficulty = 0;
    static inline int playerCharIndex = 0;
    static inline std::string gameMode;
    static inline int currentMatchIndex = 0;
    static inline int newMatchIndex = 0;
    static inline std::array<bool, 20> matchLocks{};
    static inline int currentWalkthroughPage = 0;
    static inline int currentOrderedLevelIndex = 0;
    static inline int currentPickTeam = 0;
    static inline int playerTeam = 0;
    static inline int opponentTeam = 1;
    static inline bool hasPlayedIntro = false;
    static inline bool takingADump = false;

    static int GetUpgrade(int slot);
    static int GetUpgradeMax(int slot);
    static int GetUpgradePrice(int slot);

    // Features are counted from 0 here.
    static bool GetFeatureActive(int index);
    static void SetFeatureActive(int index, bool on);
    static bool IsFeatureLocked(int index);

    static int GetCarAvailableZombieKillAmount(int car);
    static bool GetCarAvailable(int car);

    static void InitMatchLocks();
    // False when there was nothing to unlock.
    static bool UnlockNextMatch();
    static bool GetMatchLocked(int /*match*/) { return false; }
    static bool ShouldDumpBackToLevelMap(int level);

    // Over the level records: how many gave their bonus, and the share (0 to 1) that is complete.
    static int CountBonusGold();
    static double GetLevelProgress();

    // Coins and trophies.

    struct CollectedCoin {
        int levelIndex = 0;
        int coin = 0;

        friend bool operator==(CollectedCoin, CollectedCoin) = default;
    };

    static inline std::vector<CollectedCoin> coinsTable;
    static inline int totalLevelCoins = 0;
    static inline int currentCoinIndex = 0;
    static inline int numLevelCoinsCollected = 0;
    static inline int totalGameCoins = 0;
    static inline std::array<bool, 10> TrophiesCollected{};

    // A coin's number counts within the current level.
    static void CollectCoin(int coin);
    static bool IsCoinCollected(int coin);
    static void CalculateNumLevelCoinsCollected();
    static void CalculateNumCoinsInLevel();
    static int GetTotalCoinsCollected();
    static int GetTotalGameCoins();
    static void UIX_InitCoinBoxClip(UIX_Instance* node);

    static int GetNumTrophies();
    static bool HasTrophy(int index);
    static void SetHasTrophy(int index);
    static void UIX_InitTrophiesClip(UIX_Instance* node);

protected:
    static void ResetProgress();
    static void ResetLevelCoins();
};

}  // namespace quendral
