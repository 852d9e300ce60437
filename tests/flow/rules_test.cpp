// The rules that need no running level.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "flow/extras/skills.h"
#include "flow/game.h"
#include "flow/game_vars.h"
#include "flow/missions.h"
#include "objects/core/game_objects.h"
#include "platform/core/log.h"
#include "support/fixtures.h"
#include "world/level/levels.h"

namespace quendral {
namespace {

using testing::ElementsAre;

// The state that these tests touch lives in statics, so it would carry over from one test to the
// next. GoogleTest builds a new fixture for every test, which makes the constructor the place
// where the objects, missions and game variables are set up again. The helpers then put bare
// objects in the world without loading a level, and the tests set the fields that a rule reads by
// hand.
class Rules : public testing::Test {
protected:
    Rules() {
        GameObjects::InitOnce(20);
        Missions::InitOnce();
        GameVars::InitOnce();
        GameVars::InitForLevel();
    }

    // Objects stand on the x axis, so the distance between two of them is just the difference of
    // their x. Many rules find objects by name, so the name must match what the rule looks for.
    static GameObj* Add(std::string_view name, double x = 0) {
        GameObj* object = GameObjects::AddObj(x, 0, 0);
        object->name = name;
        return object;
    }

    // Swaps to the car only if it was accepted, so the last accepted car is the one driven. A
    // refused car is still returned, and its object stays in the world.
    static GameObj* AddCar(int type) {
        GameObj* car = Add("car");
        car->type = type;
        if (GameVars::Voskel_AddPlayer(car)) GameVars::Voskel_SwapToCar(type);
        return car;
    }

    static void Mix(int updates) {
        for (int i = 0; i < updates; ++i) GameVars::UpdateForFrame();
    }
};

TEST_F(Rules, ScoreFallsFromTheGoldTimeToTheLimit) {
    // The last rows hold the edges: gold equal to the limit, where finishing on that time scores
    // 0, and gold past the limit, where the limit itself still scores 1000. In the final row exact
    // arithmetic gives 425, so the expected 424 pins the floating point rounding before the cut;
    // reordering the formula may change it.
    const struct {
        int gold, limit, finish, score, rating;
    } cases[] = {
        {3600, 7200, -300, 1000, 3}, {3600, 7200, 3600, 1000, 3}, {3600, 7200, 3601, 999, 3},
        {3600, 7200, 3960, 900, 3},  {3600, 7200, 3961, 899, 2},  {3600, 7200, 5400, 500, 2},
        {3600, 7200, 5401, 499, 1},  {3600, 7200, 7196, 1, 1},    {3600, 7200, 7197, 0, 0},
        {3600, 7200, 7200, 0, 0},    {3600, 7200, 9000, 0, 0},    {600, 600, 599, 1000, 3},
        {600, 600, 600, 0, 0},       {900, 600, 600, 1000, 3},    {60, 2220, 1302, 424, 1},
    };
    for (const auto& c : cases) {
        GameVars::goldTime = c.gold;
        GameVars::raceTimerMax = c.limit;
        GameVars::raceTimer = c.finish;
        EXPECT_EQ(GameVars::Voskel_GetLevelScore(), c.score) << c.finish;
        EXPECT_EQ(GameVars::Voskel_GetRatingFromScore(c.score), c.rating) << c.score;
    }
}

TEST_F(Rules, EachCountedObjectiveWatchesItsOwnCounters) {
    const struct {
        const char* kind;
        // References to the game's own counters, so writing done and total in the loop sets what
        // the objective reads.
        int &done, &total;
    } kinds[] = {
        {"park", GameVars::nextBayToGet, GameVars::totalBays},
        {"scoregoals", GameVars::numGoalsScored, GameVars::totalFootballs},
        {"burstbeachball", GameVars::numBeachBallsBurst, GameVars::totalBeachBalls},
        {"smashcrates", GameVars::numCratesSmashed, GameVars::totalCrates},
        {"hitcones", GameVars::numConesHit, GameVars::totalCones},
        {"smashmelons", GameVars::numMelonsBurst, GameVars::totalMelons},
        {"golfballs", GameVars::numGolfBallsScored, GameVars::totalGolfBalls},
        {"molehunt", GameVars::numMolesHit, GameVars::totalMoles},
        {"rescue", GameVars::numRescuePassengersRescued, GameVars::totalRescuePassengers},
        {"killzombies", GameVars::numZombiesKilled, GameVars::totalZombies},
        {"capturetheflag", GameVars::numFlagsCaptured, GameVars::totalFlags},
    };
    int icon = 0;
    for (const auto& [kind, done, total] : kinds) {
        SCOPED_TRACE(kind);
        // A count of -1 asks for the level's whole total, so 2 of 3 is not enough.
        const MissionObjective all{"", kind, -1};
        done = 2;
        total = 3;
        EXPECT_FALSE(all.TestPass());
        EXPECT_EQ(all.GetHudString(), "2/3");
        // Only the whole part of a count is needed: 2.9 asks for 2, which are done.
        EXPECT_TRUE((MissionObjective{"", kind, 2.9}.TestPass()));
        // The table's order matters: each kind's index must equal its row, counted from 0.
        EXPECT_EQ(MissionType::GetIndex(kind), icon++);
        // The reset clears both counters, and 0 of 0 passes, so an objective for all of something
        // is met where there is none.
        GameVars::InitForLevel();
        EXPECT_EQ(all.GetHudString(), "0/0");
        EXPECT_TRUE(all.TestPass());
    }
    for (const char* kind : {"finish", "health", "jumps", "time"}) EXPECT_TRUE((MissionObjective{"", kind}.TestPass()));
    // An unknown kind must fail, or a misspelt one would win the level.
    for (const char* kind : {"smashes", "kills", "treasure", "?"})
        EXPECT_FALSE((MissionObjective{"", kind}.TestPass()));
}

TEST_F(Rules, SwapsSkipEmptySlotsAndCarsOfUnknownTypeGetNone) {
    GameVars::Voskel_SwapToNextCar();
    AddCar(3);
    AddCar(-1);
    EXPECT_EQ(GameVars::playerGO, nullptr);
    EXPECT_EQ(Log::ErrorCount(), 2);

    GameObj* scout = AddCar(0);
    GameObj* heavy = AddCar(2);
    // The heavy was added last and is driven, so the next car wraps round from slot 2 to slot 0.
    GameVars::Voskel_SwapToNextCar();
    EXPECT_EQ(GameVars::playerGO, scout);
    // An empty slot and two outside the range: each request must leave the scout driven.
    for (const int slot : {1, 3, -1}) GameVars::Voskel_SwapToCar(slot);
    EXPECT_EQ(GameVars::currentCarIndex, 0);
    GameVars::Voskel_SwapToNextCar();
    EXPECT_EQ(GameVars::Voskel_GetCurrentCarGO(), heavy);
}

TEST_F(Rules, TheDrivenEngineFollowsThePedalAndTheRadarHumsWhoeverDrives) {
    // The radar is on in a car that is not driven, since the scout added next takes over.
    AddCar(1)->radarVisibleTimer = 5;
    GameObj* scout = AddCar(0);
    scout->carAcceleratorPos = -1;
    Mix(2);
    EXPECT_DOUBLE_EQ(GameVars::volume0, 0.02);
    // At 0.01 an update, 62 updates would reach 0.62; the volume stops at 0.05. Releasing the
    // pedal below silences it in one update, with no fade.
    Mix(60);
    EXPECT_THAT((std::array{GameVars::volume0, GameVars::volume1, GameVars::volume2, GameVars::volume3}),
                ElementsAre(0.05, 0, 0, 0.5));
    scout->carAcceleratorPos = 0;
    Mix(1);
    EXPECT_EQ(GameVars::volume0, 0);
}

TEST_F(Rules, ACashStreakLastsJustUnderASecond) {
    std::vector<int> values;
    // Each gap is the number of updates before a pickup. Gaps of 59 keep the streak, which climbs
    // 10, 30, 60 and stays at 60; a gap of 60 drops it back to 10.
    for (const int gap : {0, 59, 59, 1, 60}) {
        Mix(gap);
        // The value is read before the level rises, so the first pickup of a streak pays the
        // lowest amount.
        values.push_back(GameVars::GetCashFromLevel());
        GameVars::StartCashPickupTimer();
        GameVars::IncrementCashLevel();
    }
    EXPECT_THAT(values, ElementsAre(10, 30, 60, 60, 10));
}

TEST_F(Rules, BaysAreTakenByNumberAndWildNumbersAreIgnored) {
    GameObj* first = Add("bay");
    // Bay 2 is set before bay 0, and bay 1 never: the total is the highest number plus one, 3, not
    // the count of bays set. Taking bay 0 then leads to the empty slot 1, hence the null below.
    GameVars::SetBay(Add("bay"), 2);
    GameVars::SetBay(first, 0);
    GameVars::SetBay(Add("bay"), -1);
    GameVars::SetBay(Add("bay"), 2000000000);
    EXPECT_EQ(Log::ErrorCount(), 2);
    EXPECT_EQ(GameVars::totalBays, 3);
    EXPECT_EQ(GameVars::GetCurrentBayGO(), first);
    GameVars::GotBay();
    EXPECT_EQ(GameVars::GetCurrentBayGO(), nullptr);
}

// The best distance is kept as a whole number, so 10.7 is stored as 10. A point at 10.2 is not
// below 10 and loses to the earlier one, though it is nearer; 9.9 wins.
TEST_F(Rules, NearestSearchesCompareWithTheWholePartOfTheBestDistance) {
    const GameObj* car = AddCar(0);
    GameObj* earlier = Add("point", 10.7);
    GameVars::Voskel_SetDropoffPoint(earlier);
    GameVars::Voskel_SetDropoffPoint(Add("point", 10.2));
    EXPECT_EQ(GameVars::Voskel_GetNearestDropOffPointGO(car), earlier);
    GameObj* nearer = Add("point", 9.9);
    GameVars::Voskel_SetDropoffPoint(nearer);
    EXPECT_EQ(GameVars::Voskel_GetNearestDropOffPointGO(car), nearer);
}

TEST_F(Rules, ThePointerAimsAtWhatTheObjectiveStillNeeds) {
    GameObj* car = AddCar(0);
    // The decoys stand nearer than the right targets, so a search that ignored state, visibility,
    // showArrow or the flag's type would pick them.
    Add("crate", 10)->state = 1;
    Add("crate", 20)->visible = false;
    GameObj* crate = Add("crate", 30);
    Add("zombie", 10);
    GameObj* zombie = Add("zombie", 50);
    zombie->showArrow = true;
    GameObj* goal = Add("goal", 500);
    Add("flag", 5)->type = 1;  // another car's
    GameObj* flag = Add("flag", 40);

    const std::pair<const char*, GameObj*> cases[] = {{"smashcrates", crate}, {"killzombies", zombie},
                                                      {"scoregoals", goal},   {"capturetheflag", flag},
                                                      {"park", nullptr},      {"finish", nullptr}};
    for (const auto& [kind, target] : cases) {
        Missions::GetCurrentMissionLevelObjective()->type = kind;
        EXPECT_EQ(GameVars::GetArrowGO(), target) << kind;
    }

    // A car that carries a flag is led home.
    GameObj* home = Add("dropoff", 90);
    // The drop-off at 90 is farther than the free flag at 40, so only carriesFlag can make it the
    // target.
    GameVars::Voskel_SetDropoffPoint(home);
    car->carriesFlag = true;
    Missions::GetCurrentMissionLevelObjective()->type = "capturetheflag";
    EXPECT_EQ(GameVars::GetArrowGO(), home);
}

TEST_F(Rules, PassengersKeepTheirOrderWhenOneLeaves) {
    GameObj* const riders[] = {Add("a"), Add("b"), Add("c")};
    for (GameObj* rider : riders) GameVars::AddRescuePassengerToVehicle(rider);
    GameVars::RemoveRescuePassengerFromVehicle(riders[0]);
    // The second removal finds no such rider and must not take another one out.
    GameVars::RemoveRescuePassengerFromVehicle(riders[0]);
    EXPECT_EQ(GameVars::numRescuePassengersInVehicle, 2);
    EXPECT_EQ(GameVars::GetPassengerInVehicle(1), riders[2]);
    EXPECT_EQ(GameVars::GetPassengerInVehicle(2), nullptr);
}

TEST_F(Rules, ABoostCostsEveryTankUnlessItIsTheLast) {
    const auto fullTanks = [] { return std::ranges::count_if(GameVars::boosts, &PlayerBoost::IsFull); };
    GameVars::AddToBoost();
    EXPECT_EQ(GameVars::UseBoost(), 0);
    EXPECT_FALSE(GameVars::CanUseBoost());
    EXPECT_EQ(GameVars::UseBoost(), -1);

    GameVars::upgradeLevels[GameVars::UPGRADE_NITRO_TANKS] = 9;
    // The upgrade gives room for ten tanks, so two of the twelve fills are lost. Using tank 9, the
    // last, empties it alone and leaves nine; using tank 8 then empties all the others.
    for (int i = 0; i < 12; ++i) GameVars::AddToBoost();
    EXPECT_EQ(GameVars::UseBoost(), 9);
    EXPECT_EQ(fullTanks(), 9);
    EXPECT_EQ(GameVars::UseBoost(), 8);
    EXPECT_EQ(fullTanks(), 0);
}

TEST_F(Rules, RacersArePlacedByHowFarRightTheyAre) {
    GameVars::playerGO = Add("player", 50);
    // By x the order is 70, 60, 50, 10. Places count from 0, so the player at 50 is 2 and the
    // racer at 10, at the front of the list, is 3.
    for (GameObj* racer : {Add("aicar", 10), GameVars::playerGO, Add("aicar", 70), Add("aicar", 60)}) {
        GameVars::AddPlayerToList(racer);
    }
    GameVars::UpdatePlayerPosition();
    GameVars::CalculateFinalPositions();
    EXPECT_EQ(GameVars::playerRacePosition, 2);
    EXPECT_EQ(GameVars::playerFinalPosition, 2);
    EXPECT_EQ(Game::GetPlayerPosition(), 2);
    EXPECT_EQ(Game::GetAIPosition(GameVars::playerList.front()), 3);
}

TEST_F(Rules, CoinsCountInTheirOwnLevel) {
    GameVars::CollectCoin(4);
    // Changing the index is enough to change level: coin 4 is then unknown, and the level's count
    // starts afresh while the total keeps both.
    Levels::currentIndex = 1;
    EXPECT_FALSE(GameVars::IsCoinCollected(4));
    GameVars::CollectCoin(7);
    EXPECT_TRUE(GameVars::IsCoinCollected(7));
    EXPECT_EQ(GameVars::numLevelCoinsCollected, 1);
    EXPECT_EQ(GameVars::GetTotalCoinsCollected(), 2);
}

TEST_F(Rules, PricesRiseWithTheLevel) {
    GameVars::upgradeLevels = {0, 1, 2, 0};
    EXPECT_THAT((std::array{GameVars::GetUpgradePrice(0), GameVars::GetUpgradePrice(1), GameVars::GetUpgradePrice(2)}),
                ElementsAre(500, 1050, 1650));

    Skills::InitOnce();
    // Ten values go in and eight come out: the surplus pair is dropped and the 16, out of range,
    // is saved as 0.
    Skills::FromStoreObject(Skills::StoreObject{{{4, 4, 15, 8, 0, 0, 0, 16, 9, 9}}});
    EXPECT_EQ(Skills::GetByName("topspeed")->GetUpgradeCost(), 300);
    EXPECT_EQ(Skills::GetByName("accel")->GetUpgradeCost(), 250);
    EXPECT_EQ(Skills::GetByName("brakes")->GetUpgradeCost(), 1200);
    EXPECT_EQ(Skills::GetPercentByIndex(Skills::SKILL_SPIN), 50);
    Skills::GetByIndex(Skills::SKILL_NITRO_TIME)->Upgrade();
    EXPECT_THAT(*Skills::ToStoreObject().levels, ElementsAre(4, 4, 15, 8, 0, 0, 0, 0));
}

TEST_F(Rules, AnIndexOutsideAListReadsAsNothingAndWritesNothing) {
    Skills::InitOnce();
    Skills::SetFull();
    // With every level above zero, an index clamped to a valid slot would read as something other
    // than 0 and be noticed.
    GameVars::upgradeLevels.fill(3);
    for (const int index : {-1, 10, 1 << 30}) {
        GameVars::SetHasTrophy(index);
        GameVars::SetFeatureActive(index, true);
        EXPECT_FALSE(GameVars::HasTrophy(index) || GameVars::GetFeatureActive(index));
        EXPECT_EQ(GameVars::GetUpgrade(index), 0);
        EXPECT_EQ(Skills::GetPercentByIndex(index), 0);
    }
    EXPECT_EQ(GameVars::GetNumTrophies(), 0);
}

}  // namespace
}  // namespace quendral
