/*
 * Keeps the player's lasting progress in static fields and answers questions about upgrades,
 * features, cars, matches, coins and trophies. One list of saved fields drives resetting, writing
 * and reading, so the three cover the same fields. Coin and level figures are worked out from
 * coinsTable and from Levels, whose currentIndex decides which level a coin belongs to. The
 * per-level count is a stored result and must be recalculated when that index changes.
 */
#include "flow/rules/player_progress.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "flow/save/save_fields.h"
#include "ui/pages/uix_instance.h"
#include "world/level/levels.h"

namespace quendral {
namespace {

using Progress = PlayerProgress;

// Entry 0 points at useFeature1, so a write through this table lands directly in the saved field.
constexpr bool* features[] = {&Progress::useFeature1, &Progress::useFeature2, &Progress::useFeature3,
                              &Progress::useFeature4, &Progress::useFeature5, &Progress::useFeature6,
                              &Progress::useFeature7, &Progress::useFeature8};
constexpr int levelsForFirstFeature = 24;

constexpr int firstUpgradePrice = 500;
constexpr int upgradePriceStep = 50;

constexpr int zombieKillsByCar[] = {0, 200, 500};
constexpr int lastUnlockableMatch = 8;
constexpr int coinsPerLevel = 10;

// First and last of each run of levels whose failure leads back to the map.
constexpr std::pair<int, int> mapLevelRuns[] = {{4, 8}, {14, 18}, {24, 28}, {30, 33}, {39, 42}};

// Visits the saved fields in the order of the save record.
template <typename Visit>
void ForEachSavedField(const Visit& visit) {
    // This order is the byte layout of the section. Adding, removing or moving a field, or
    // changing its type, shifts what follows it in records already stored.
    visit(Progress::CurrentControlLayoutIndex, Progress::firstTime);
    for (bool* feature : features) visit(*feature);
    for (int& level : Progress::upgradeLevels) visit(level);
    visit(Progress::cash, Progress::currentScore, Progress::missionSelectXPos, Progress::playerBikeDefIndex,
          Progress::overallNumZombiesKilled);
}

}  // namespace

void PlayerProgress::ResetProgress() {
    ForEachSavedField([](auto&... fields) { ((fields = {}), ...); });
    // The sweep above has just cleared this to false along with the other saved fields, so it must
    // be set after it.
    firstTime = true;

    playerName = "yourname";
    gameMode.clear();
    currentMatchIndex = 0;
    newMatchIndex = -1;
    InitMatchLocks();
    currentWalkthroughPage = 0;
    currentOrderedLevelIndex = 0;
    playerTeam = 0;
    opponentTeam = 1;
    hasPlayedIntro = false;
    takingADump = false;
    coinsTable.clear();
    TrophiesCollected = {};
}

void PlayerProgress::ToByteArray(ByteWriter& stream) {
    ForEachSavedField(FieldWriter{stream});
}

void PlayerProgress::FromByteArray(ByteReader& stream) {
    ForEachSavedField(FieldReader{stream});
}

int PlayerProgress::GetUpgrade(int slot) {
    return HasIndex(upgradeLevels, slot) ? upgradeLevels[slot] : 0;
}

int PlayerProgress::GetUpgradeMax(int slot) {
    // The limit is only reported: GetUpgradePrice goes on giving prices beyond it.
    return slot == UPGRADE_CAR ? 16 : 8;
}

// The sum of 500, 550, 600 and so on, with one term more than the present level.
int PlayerProgress::GetUpgradePrice(int slot) {
    if (!HasIndex(upgradeLevels, slot)) return 0;
    // At level 2 there are 3 terms: 3 * 500 + 50 * 3 * 2 / 2 = 1650, which is 500 + 550 + 600.
    // Adding 1.0 moves the sum to double, so neither the addition nor the products can overflow an
    // int. A negative level gives no terms and a price of 0.
    const double terms = std::max(upgradeLevels[slot] + 1.0, 0.0);
    return ToInt(terms * firstUpgradePrice + upgradePriceStep * terms * (terms - 1) / 2);
}

bool PlayerProgress::GetFeatureActive(int index) {
    return HasIndex(features, index) && *features[index];
}

void PlayerProgress::SetFeatureActive(int index, bool on) {
    if (HasIndex(features, index)) *features[index] = on;
}

bool PlayerProgress::IsFeatureLocked(int index) {
    return index != 0 || Levels::CountCompleteLevels() != levelsForFirstFeature;
}

int PlayerProgress::GetCarAvailableZombieKillAmount(int car) {
    return HasIndex(zombieKillsByCar, car) ? zombieKillsByCar[car] : 0;
}

bool PlayerProgress::GetCarAvailable(int car) {
    // The threshold itself is enough: at 200 kills car 1 is available, while car 2 waits for 500.
    return overallNumZombiesKilled >= GetCarAvailableZombieKillAmount(car);
}

void PlayerProgress::InitMatchLocks() {
    matchLocks.fill(true);
    matchLocks.front() = false;
}

bool PlayerProgress::UnlockNextMatch() {
    // From match 7 this can open match 8, the last one it reaches; from 8 on it refuses, although
    // matchLocks has room for more.
    if (currentMatchIndex >= lastUnlockableMatch || !HasIndex(matchLocks, currentMatchIndex + 1)) return false;
    // The old lock is the result, so a second call for the same match gives false.
    return std::exchange(matchLocks[currentMatchIndex + 1], false);
}

bool PlayerProgress::ShouldDumpBackToLevelMap(int level) {
    // Both ends belong to a run: levels 4 and 8 give true, 9 gives false.
    return std::ranges::any_of(mapLevelRuns, [level](auto run) { return level >= run.first && level <= run.second; });
}

int PlayerProgress::CountBonusGold() {
    return static_cast<int>(std::ranges::count_if(Levels::list, [](const auto& level) { return level->gotBonus; }));
}

double PlayerProgress::GetLevelProgress() {
    // The empty list is caught first to avoid dividing by zero, and the cast keeps the fraction: 6
    // complete levels of 24 give 0.25, not 0.
    return Levels::list.empty() ? 0 : static_cast<double>(Levels::CountCompleteLevels()) / Count(Levels::list);
}

// Clears the counters but not coinsTable, so coins already collected still count; ResetProgress is
// what empties the table.
void PlayerProgress::ResetLevelCoins() {
    totalLevelCoins = 0;
    currentCoinIndex = 0;
    numLevelCoinsCollected = 0;
    totalGameCoins = 0;
}

void PlayerProgress::CollectCoin(int coin) {
    // Duplicates are not filtered: the same coin added twice counts twice in the level and overall
    // figures. IsCoinCollected can tell beforehand.
    coinsTable.push_back({Levels::currentIndex, coin});
    CalculateNumLevelCoinsCollected();
}

bool PlayerProgress::IsCoinCollected(int coin) {
    return std::ranges::find(coinsTable, CollectedCoin{Levels::currentIndex, coin}) != coinsTable.end();
}

void PlayerProgress::CalculateNumLevelCoinsCollected() {
    numLevelCoinsCollected =
        static_cast<int>(std::ranges::count(coinsTable, Levels::currentIndex, &CollectedCoin::levelIndex));
}

void PlayerProgress::CalculateNumCoinsInLevel() {
    const auto level = Levels::GetCurrent();
    totalLevelCoins = level ? level->totalCoins : 0;
}

int PlayerProgress::GetTotalCoinsCollected() {
    return Count(coinsTable);
}

int PlayerProgress::GetTotalGameCoins() {
    // Assumes the same number of coins in each level and does not look at a level's own
    // totalCoins: 40 levels give 400.
    return Count(Levels::list) * coinsPerLevel;
}

void PlayerProgress::UIX_InitCoinBoxClip(UIX_Instance* node) {
    if (!node) return;
    SetNodeText(node->Child("coinsCollected"), fmt::format("{}/{}", GetTotalCoinsCollected(), GetTotalGameCoins()));
}

int PlayerProgress::GetNumTrophies() {
    return static_cast<int>(std::ranges::count(TrophiesCollected, true));
}

bool PlayerProgress::HasTrophy(int index) {
    return HasIndex(TrophiesCollected, index) && TrophiesCollected[index];
}

void PlayerProgress::SetHasTrophy(int index) {
    if (HasIndex(TrophiesCollected, index)) TrophiesCollected[index] = true;
}

void PlayerProgress::UIX_InitTrophiesClip(UIX_Instance* node) {
    if (!node) return;
    for (int i = 0; i < Count(TrophiesCollected); ++i) {
        // Clips are numbered from 1 and trophies from 0, so "trophy1" shows index 0. A page that
        // lacks one of the clips is simply passed over.
        if (UIX_Instance* trophy = node->Child(fmt::format("trophy{}", i + 1))) trophy->blackout = !HasTrophy(i);
    }
    SetNodeText(node->Child("numberText"), fmt::format("{}/{}", GetNumTrophies(), Count(TrophiesCollected)));
}

}  // namespace quendral
