#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sideview/runs/player_recording.h"

namespace quendral {

// Moves recorded runs in and out of the program: the client of the run server, and the runs file.
class PlayerRecordings {
public:
    using Callback = std::function<void()>;

    static constexpr std::string_view GAME_NAME = "Hollowmere";
    static constexpr std::string_view runsFileName = "runs.bin";
    static constexpr std::string_view packedRunsFile = "data/runs.bin";

    static void InitOnce();

    // A new fetch or delete cancels the one under way. One that fails, or has no server to ask, never calls back.
    // A reply can outlast whoever asked for it, so a callback must not hold its owner by a plain pointer.
    static void GetAllRaceData(Callback callback);
    // One after another, into loadedRuns. Without ids there is no call either.
    static void LoadRaceDataFromServer_IDArray(std::vector<int> ids, Callback callback = {});
    static void LoadRaceDataFromServer_IDList(std::string_view commaSeparatedIds, Callback callback = {});
    static void DeleteRunByID(int id, Callback callback);
    // Runs beside the other requests. The outcome is only logged.
    static void SubmitRecording(const PlayerRecording& run);

    // Does nothing unless local runs are on. A missing or damaged file is logged and gives no runs.
    static void GetRunsFromBinary();
    static void SaveRunsToBinary();

    static void RetrieveRecording_Error(std::string_view message);

    // The server's index: headers without items. None before the first fetch.
    static inline std::optional<std::vector<PlayerRecording>> serverTrackRaceDataList;
    static inline std::vector<PlayerRecording> loadedRuns;

private:
    static void Ask(const Http::Form& variables, std::function<void(const std::string& reply)> onReply);
    static void RetrieveRecording(Callback callback);

    static inline int latestRequest = 0;
    static inline std::vector<int> idList;
    static inline int currentLoadingID = 0;  // a place in idList
};

}  // namespace quendral
