/*
 * Builds the mission table and keeps the cursor that says which mission, level and objective are
 * being played. ClearAll makes one campaign of eighteen levels, each with a single flag objective,
 * and InitForLevel then sets up the objective at the cursor. Saving and loading walk the table
 * with the same visitor, so both meet the fields in the same order.
 */
#include "flow/missions.h"

#include <algorithm>

#include "flow/game.h"
#include "flow/game_vars.h"
#include "flow/hud_controller.h"
#include "flow/save/save_fields.h"
#include "platform/core/numbers.h"

namespace quendral {
namespace {

constexpr int numCampaignLevels = 18;

Mission MakeCampaign() {
    Mission campaign{.index = 0, .id = "1", .name = "1", .available = true};
    for (int number = 1; number <= numCampaignLevels; ++number) {
        const std::string name = std::to_string(number);
        campaign.AddLevel(name, name)
            .AddObjective("Return the flags", MissionType::CAPTURETHEFLAG, MissionObjective::all);
    }
    // Taken after the loop, because adding a level can move the earlier ones in memory. Only the
    // first difficulty of level 1 starts open.
    MissionLevelData& first = campaign.missionLevels.front().levelDifficultyData.front();
    first.available = true;
    first.newlyAvailable = true;
    return campaign;
}

// Visits the saved fields in the order of the save record.
template <typename Visit>
void ForEachSavedField(const Visit& visit) {
    // The table alone decides how much is read or written: one mission with 18 levels of 3
    // difficulties makes 1 + 18 * 3 = 55 visits. The elements are not const, so that a reader can
    // fill them in place.
    for (Mission& mission : Missions::list) {
        visit(mission.available, mission.newlyAvailable);
        for (MissionLevel& level : mission.missionLevels) {
            for (MissionLevelData& data : level.levelDifficultyData) {
                visit(data.available, data.newlyAvailable, data.passed, data.played, data.result, data.score,
                      data.bestScore);
            }
        }
    }
}

}  // namespace

// The type is not checked here. A name that MissionType does not know gives an objective that
// TestPass never passes.
void MissionLevel::AddObjective(std::string_view title, std::string_view type, double value) {
    objectives.push_back({std::string(title), std::string(type), value});
}

MissionObjective* MissionLevel::GetObjective(int index) {
    return HasIndex(objectives, index) ? &objectives[index] : nullptr;
}

// Reports failure only; passing is tested in GameVars::UpdateMissions, which also moves the
// cursor.
MissionResult MissionLevel::Update() const {
    return std::ranges::any_of(objectives, &MissionObjective::TestFail) ? MissionResult::FAIL : MissionResult::NONE;
}

MissionLevel& Mission::AddLevel(std::string_view title, std::string_view levelName) {
    return missionLevels.emplace_back(MissionLevel{std::string(title), std::string(levelName)});
}

void Missions::InitOnce() {
    ClearAll();
}

void Missions::ClearAll() {
    currentMissionIndex = 0;
    currentMissionLevelIndex = 0;
    currentMissionObjective = 0;
    list = {MakeCampaign()};
}

Mission* Missions::GetMission(int index) {
    return HasIndex(list, index) ? &list[index] : nullptr;
}

MissionLevel* Missions::GetCurrentMissionLevel() {
    Mission* mission = GetMission(currentMissionIndex);
    if (!mission || !HasIndex(mission->missionLevels, currentMissionLevelIndex)) return nullptr;
    return &mission->missionLevels[currentMissionLevelIndex];
}

MissionObjective* Missions::GetCurrentMissionLevelObjective() {
    MissionLevel* level = GetCurrentMissionLevel();
    return level ? level->GetObjective(currentMissionObjective) : nullptr;
}

void Missions::InitForLevel() {
    currentMissionObjective = 0;
    if (!GetCurrentMissionLevel()) return;
    // The objects come before the HUD, since their creation raises the totals that a target of all
    // is measured against.
    AddCurrentMissionObjects();
    Game::hudController.InitMissionObjective();
}

void Missions::AddCurrentMissionObjects() {
    Game::InitLevelPlayFromEditorObjects_JustCurrentMissionObjects(currentMissionObjective);
}

void Missions::Update() {
    const MissionLevel* level = GetCurrentMissionLevel();
    if (level && level->Update() == MissionResult::FAIL) GameVars::SetLevelFailed(0, "");
}

void Missions::ToByteArray(ByteWriter& stream) {
    ForEachSavedField(FieldWriter{stream});
}

// Fills the table that is already there, so InitOnce or ClearAll must have run first; with an
// empty list nothing would be read.
void Missions::FromByteArray(ByteReader& stream) {
    ForEachSavedField(FieldReader{stream});
}

}  // namespace quendral
