// Commands that run the game, or take it straight to a level or a screen.
#include <fmt/format.h>

#include <utility>

#include "flow/missions.h"
#include "flow/pause_menu.h"
#include "platform/core/numbers.h"
#include "platform/display/bitmap_data.h"
#include "platform/storage/files.h"
#include "playtest/commands.h"
#include "ui/core/ui.h"
#include "world/level/levels.h"

namespace quendral {
namespace {

// The mission table holds a script's objective for one level, and gets its own back at the level after that.
struct ObjectiveOverride {
    std::vector<std::vector<MissionObjective>> originals;
    // Set by the first level started after an objective is given, so that the next start puts the
    // originals back.
    bool used = false;
};

ObjectiveOverride objectiveOverride;

// Throws instead of returning nothing, so callers can use the reference without a check.
std::vector<MissionLevel>& MissionLevels() {
    Mission* mission = Missions::GetMission(0);
    if (mission == nullptr) throw ScriptError("the game has not started yet");
    return mission->missionLevels;
}

// Originals are matched to levels by position. With none held the loop never asks for the mission,
// so this does not throw before the game has started.
void RestoreObjectives() {
    for (int i = 0; i < Count(objectiveOverride.originals); ++i)
        MissionLevels()[i].objectives = objectiveOverride.originals[i];
    // Clears the used mark too, so a new objective gets a full level even if levels were started
    // before it.
    objectiveOverride = {};
}

void SetObjective(Runner&, const Arguments& arguments) {
    // Without this, a second objective in a row would save the first one as the original.
    RestoreObjectives();
    // Every level gets the objective, so it holds whichever one is started next.
    for (MissionLevel& level : MissionLevels()) {
        objectiveOverride.originals.push_back(std::exchange(level.objectives, {}));
        level.AddObjective(arguments.Word(0), arguments.Word(0), arguments.Number(1));
    }
}

void ShowScreen(std::string_view name) {
    // Checked before unpausing, so an unknown name leaves a paused game paused.
    if (UI::FindScreen(name) == nullptr) throw ScriptError("there is no such screen");
    PauseMenu::Unpause();
    UI::StartTransitionImmediate(name);
}

void StartLevel(Runner&, const Arguments& arguments) {
    const int index = arguments.Int(0) - 1;
    if (!HasIndex(Levels::list, index)) throw ScriptError("there is no such level");
    // Comes after the index check, so a wrong level number does not use up the objective.
    if (std::exchange(objectiveOverride.used, true)) RestoreObjectives();
    Missions::currentMissionIndex = 0;
    // A level beyond the mission's own plays as its last.
    Missions::currentMissionLevelIndex = std::min(index, Count(MissionLevels()) - 1);
    // Not clamped: with 10 mission levels, "level 13" sets 12 here and 9 above.
    Levels::currentIndex = index;
    ShowScreen("gamescreen");
}

void SaveScreenshot(Runner&, const Arguments& arguments) {
    SavePicture(*TakeScreenshot(), arguments.Rest(0));
}

constexpr Command commands[] = {
    {"run", 1, 1, [](Runner& runner, const Arguments& arguments) { runner.Run(arguments.Int(0)); }},
    {"minimise", 0, 0, [](Runner&, const Arguments&) { App::SetMinimised(true); }},
    {"restore", 0, 0, [](Runner&, const Arguments&) { App::SetMinimised(false); }},
    {"close", 0, 0, [](Runner&, const Arguments&) { App::RequestClose(); }},
    {"level", 1, 1, StartLevel},
    {"screen", 1, 1, [](Runner&, const Arguments& arguments) { ShowScreen(arguments.Word(0)); }},
    {"objective", 2, 2, SetObjective},
    {"shot", 1, Command::any, SaveScreenshot},
};

}  // namespace

// Never returns null, which lets SaveScreenshot dereference the result directly.
std::shared_ptr<BitmapData> TakeScreenshot() {
    auto picture = App::Screenshot();
    if (!picture) throw ScriptError("nothing is drawn with --no-draw");
    return picture;
}

void SavePicture(const BitmapData& picture, const std::string& file) {
    if (const auto error = WriteFile(file, picture.EncodePng())) throw ScriptError(error.message());
}

// The span views a static array, so it stays valid after the call.
std::span<const Command> GameCommands() {
    return commands;
}

}  // namespace quendral
