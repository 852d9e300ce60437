/*
 * Shows the server's index of runs as text lines over the page's background, and ties the page's
 * test buttons to fetching, marking, deleting and downloading runs. The lines are built from
 * PlayerRecordings::serverTrackRaceDataList at each draw, so a new index shows without further
 * steps. canPress holds back server actions while a refresh or delete is under way, and the
 * callback made by Unblock releases it.
 */
#include "sideview/runs/run_explorer_screen.h"

#include <fmt/format.h>

#include "frame/sound/audio.h"
#include "frame/utils.h"
#include "render/text/text_renderer.h"
#include "sideview/runs/player_recordings.h"
#include "ui/pages/uix.h"
#include "world/level/levels.h"

namespace quendral {
namespace {

constexpr Point listOrigin{200, 50};
constexpr double lineHeight = 25;
constexpr double gapAboveAverage = 30;
constexpr double textScale = 0.36;  // at which the game's font fits these lines

// The span points into the shared index, so it must not be kept across a fetch, which replaces the
// vector. Before the first fetch it is empty.
std::span<const PlayerRecording> ServerIndex() {
    if (!PlayerRecordings::serverTrackRaceDataList) return {};
    return *PlayerRecordings::serverTrackRaceDataList;
}

std::string TimeText(int updates) {
    return Utils::CounterToMinutesSecondsMilisecondsString(updates);
}

// Runs once the index has arrived. The file is saved only after the last run is in; an empty index
// starts no load and so saves nothing.
void DownloadIndexedRuns() {
    std::vector<int> ids;
    for (const PlayerRecording& run : ServerIndex()) ids.push_back(run.db_id);
    PlayerRecordings::LoadRaceDataFromServer_IDArray(ids, PlayerRecordings::SaveRunsToBinary);
}

}  // namespace

void UI_RunExplorer::InitScreen() {
    Audio::PlayMusic("menus_music");
    StartPage("page_run_explorer");
    AddButtonToScreen("btn_back", "title");
    AddButton("test1", [this] { Refresh(); });
    AddButton("test2", [this] { DownloadAll(); });
    AddButton("test3", [this] { MarkNext(); });
    AddButton("test4", [this] { DeleteMarked(); });
    AddButton("test5", [this] { ShowAll(); });
    AddButton("test6", [this] { ShowNextLevel(); });
    StartEntryAnimations();

    if (UIX_Instance* background = Node("bg")) {
        background->renderFunction = [this, screen = weak_from_this()](UIX_Instance* node, int, BitmapData* target,
                                                                       const Matrix3D& matrix,
                                                                       const ColorTransform& colour) {
            node->RenderGraphic(target, matrix, colour);
            // The node may outlive the screen, so the members are touched only while the screen
            // still exists.
            if (!screen.expired()) RenderList(target);
        };
    }
}

// The pointers lead into the shared index and hold only until the next one arrives. A levelIndex
// without a level gives no runs in oneLevel mode.
std::vector<const PlayerRecording*> UI_RunExplorer::ShownRuns() const {
    const Level* level = Levels::GetLevel(levelIndex);
    std::vector<const PlayerRecording*> shown;
    for (const PlayerRecording& run : ServerIndex()) {
        if (mode == Mode::allRuns || (level != nullptr && run.levelID == level->id)) shown.push_back(&run);
    }
    return shown;
}

std::function<void()> UI_RunExplorer::Unblock() {
    return [this, screen = weak_from_this()] {
        if (!screen.expired()) canPress = true;
    };
}

void UI_RunExplorer::Refresh() {
    if (std::exchange(canPress, false)) PlayerRecordings::GetAllRaceData(Unblock());
}

void UI_RunExplorer::DownloadAll() const {
    if (canPress) PlayerRecordings::GetAllRaceData(DownloadIndexedRuns);
}

// The marker runs through the whole index, also while only one level's runs are shown.
void UI_RunExplorer::MarkNext() {
    if (canPress && ++currentIndex >= Count(ServerIndex())) currentIndex = 0;
}

void UI_RunExplorer::DeleteMarked() {
    const auto shown = ShownRuns();
    // The marker counts through the whole index, so it can lie past the end of a single level's
    // runs; then nothing is deleted.
    if (!canPress || !HasIndex(shown, currentIndex)) return;
    canPress = false;
    // The index is fetched again after the delete, and only the arrival of the new one allows
    // presses again.
    PlayerRecordings::DeleteRunByID(shown[currentIndex]->db_id,
                                    [unblock = Unblock()] { PlayerRecordings::GetAllRaceData(unblock); });
}

void UI_RunExplorer::ShowAll() {
    mode = Mode::allRuns;
    currentIndex = 0;
    SetNodeText(Node("text1"), "All runs");
}

void UI_RunExplorer::ShowNextLevel() {
    if (Levels::list.empty()) return;
    mode = Mode::oneLevel;
    currentIndex = 0;
    levelIndex = (levelIndex + 1) % Count(Levels::list);
    SetNodeText(Node("text1"), "Only Showing Level ID:" + Levels::list[levelIndex]->id);
}

std::vector<std::string> UI_RunExplorer::ListLines() const {
    std::vector<std::string> lines;
    double totalTime = 0;
    for (const PlayerRecording* run : ShownRuns()) {
        lines.push_back(fmt::format("{}dbid:{}  levelid:{}  carID:{}  time= {}",
                                    Count(lines) == currentIndex ? "---->" : "", run->db_id, run->levelID, run->bike_id,
                                    TimeText(run->time)));
        totalTime += run->time;
    }
    // The divisor is taken before this line is added, so it counts runs alone: times of 100 and
    // 200 give 150.
    if (!lines.empty()) lines.push_back("average time= " + TimeText(ToInt(totalTime / Count(lines))));
    return lines;
}

void UI_RunExplorer::RenderList(BitmapData* target) const {
    const std::vector<std::string> lines = ListLines();
    for (int i = 0; i < Count(lines); ++i) {
        // With two runs their lines stand at 50 and 75, and the average at 50 + 2 * 25 + 30 = 130.
        const double y = listOrigin.y + i * lineHeight + (i == Count(lines) - 1 ? gapAboveAverage : 0);
        TextRenderer::RenderAt(0, target, listOrigin.x, y, lines[i], 0, textScale, TextRenderer::JUSTIFY_LEFT);
    }
}

}  // namespace quendral
