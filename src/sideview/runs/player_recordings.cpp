/*
 * Fetches, deletes and submits recorded runs as HTTP form posts, and reads or writes them as one
 * compressed file. Fetches and deletes go through Ask, which numbers its requests so that only the
 * reply to the newest one is acted on; a submission bypasses that numbering. An index reply fills
 * serverTrackRaceDataList, while full runs, fetched by id or read from the packed file, land in
 * loadedRuns, which SaveRunsToBinary writes out. This state is static and shared, so starting a
 * new load empties what the previous one gathered.
 */
#include "sideview/runs/player_recordings.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <ctime>

#include "flow/game.h"
#include "frame/start/deployment.h"
#include "frame/utils.h"
#include "platform/app/file_dialog.h"
#include "platform/core/text.h"
#include "platform/storage/codecs.h"
#include "platform/storage/package.h"
#include "services/service_helpers.h"

namespace quendral {
namespace {

constexpr int valuesPerIndexEntry = 7;

// The header's numbers, in the order of the runs file.
constexpr int PlayerRecording::*storedNumbers[] = {&PlayerRecording::time, &PlayerRecording::bike_id,
                                                   &PlayerRecording::bell_id, &PlayerRecording::char_id,
                                                   &PlayerRecording::db_id};

std::string ScriptAddress(std::string_view script, std::string_view query) {
    return AddressUnder(Deployment::Get("run_server"), fmt::format("/{}?{}", script, query));
}

void Call(const PlayerRecordings::Callback& callback) {
    if (callback) callback();
}

// Each entry takes seven values, of which the second is passed over. Values at the end that do not
// fill an entry are dropped: 15 values give two runs, and the fifteenth is ignored.
std::vector<PlayerRecording> ParseIndex(std::string_view text) {
    Utils::print(fmt::format("Got track data {}", text));
    const std::vector<std::string> values = Split(text, ',');
    std::vector<PlayerRecording> index;
    for (int first = 0; first + valuesPerIndexEntry <= Count(values); first += valuesPerIndexEntry) {
        PlayerRecording& run = index.emplace_back();
        run.db_id = TextToInt(values[first]);
        run.time = TextToInt(values[first + 2]);
        run.bike_id = TextToInt(values[first + 3]);
        run.bell_id = TextToInt(values[first + 4]);
        run.char_id = TextToInt(values[first + 5]);
        run.levelID = values[first + 6];
    }
    // Logs entries, values and values used. For 15 values that is "2 15 14", and a difference
    // between the last two shows that the index did not end on a whole entry.
    Utils::print(fmt::format("{} {} {}", index.size(), values.size(), index.size() * valuesPerIndexEntry));
    return index;
}

// The digest covers the values as they are before they are encoded, and then the shared key.
Http::Form SignedSubmission(const PlayerRecording& run) {
    // The digest joins the values in this order, so moving, adding or removing a field changes the
    // hash.
    Http::Form form{{"player_name", run.player_name},
                    {"game_name", std::string(PlayerRecordings::GAME_NAME)},
                    {"time", std::to_string(run.time)},
                    {"bike_id", std::to_string(run.bike_id)},
                    {"bell_id", std::to_string(run.bell_id)},
                    {"char_id", std::to_string(run.char_id)},
                    {"level_id_str", run.levelID},
                    {"data", run.RunToString()},
                    {"version", std::to_string(run.version)},
                    {"timeStamp", fmt::format("{:%a %b %d %H:%M:%S %Y} UTC", fmt::gmtime(std::time(nullptr)))}};
    std::string signedText;
    for (const auto& [name, value] : form) signedText += value;
    form.emplace_back("hash", Md5Hex(signedText + Deployment::Get("run_server_key")));
    Utils::print("vars hash: " + form.back().second);
    return form;
}

void LogSubmissionReply(const std::optional<std::string>& reply) {
    const auto variables = reply ? Http::DecodeForm(*reply) : std::nullopt;
    Utils::print(variables ? fmt::format("Sent Recording, error = {}", FormValue(*variables, "error"))
                           : "SendRecording_IOError");
}

std::optional<std::vector<PlayerRecording>> ParseRunsFile(std::string_view file) {
    const auto inflated = Uncompress(file, PlayerRecording::maxInflatedBytes);
    if (!inflated) return std::nullopt;
    ByteReader bytes(*inflated);
    const int count = bytes.ReadInt();
    std::vector<PlayerRecording> runs;
    // A count larger than the file can fill ends at the first failed read instead of running on to
    // the count.
    while (Count(runs) < count && !bytes.Failed()) {
        PlayerRecording& run = runs.emplace_back();
        run.levelID = bytes.ReadUTF();
        for (const auto number : storedNumbers) run.*number = bytes.ReadInt();
        run.RunDataFromByteArray_Compressed(bytes);
    }
    // One failed read rejects the whole file, including the runs already read. A count of 0 is
    // valid and gives an empty list.
    if (count < 0 || bytes.Failed()) return std::nullopt;
    return runs;
}

}  // namespace

void PlayerRecordings::InitOnce() {
    // Makes replies still under way stale before the lists they would fill are cleared.
    ++latestRequest;
    serverTrackRaceDataList.reset();
    loadedRuns.clear();
    GetRunsFromBinary();
}

// The server wants the variables both in the query and in the body.
void PlayerRecordings::Ask(const Http::Form& variables, std::function<void(const std::string&)> onReply) {
    Http::PostForm(ScriptAddress("GenericRuns_GetRun.php", Http::EncodeForm(variables)), variables,
                   [request = ++latestRequest, onReply = std::move(onReply)](const std::optional<std::string>& reply) {
                       // If request 4 is followed by request 5, the reply to 4 finds latestRequest
                       // at 5 and is dropped.
                       if (reply && request == latestRequest) onReply(*reply);
                   });
}

void PlayerRecordings::GetAllRaceData(Callback callback) {
    Ask({{"func", "GetAllRaceData"}, {"game_name", std::string(GAME_NAME)}},
        [callback = std::move(callback)](const std::string& reply) {
            const auto variables = Http::DecodeForm(reply);
            if (!variables) return;
            // Stored before the callback runs, because a callback such as DownloadIndexedRuns
            // reads the index.
            serverTrackRaceDataList = ParseIndex(FormValue(*variables, "levels"));
            Call(callback);
        });
}

void PlayerRecordings::LoadRaceDataFromServer_IDArray(std::vector<int> ids, Callback callback) {
    // Needed even when ids is empty: a late reply of the earlier chain would otherwise add its run
    // and move currentLoadingID within the new list.
    ++latestRequest;
    loadedRuns.clear();
    idList = std::move(ids);
    currentLoadingID = 0;
    if (!idList.empty()) RetrieveRecording(std::move(callback));
}

void PlayerRecordings::LoadRaceDataFromServer_IDList(std::string_view commaSeparatedIds, Callback callback) {
    std::vector<int> ids;
    if (!commaSeparatedIds.empty()) {
        for (const std::string& id : Split(commaSeparatedIds, ',')) ids.push_back(TextToInt(id));
    }
    LoadRaceDataFromServer_IDArray(std::move(ids), std::move(callback));
}

// Asks for one run, and its reply asks for the next, so loadedRuns follows the order of idList.
// currentLoadingID must be a valid place in idList on entry. A failed request ends the chain: the
// runs loaded so far stay, and the callback is not called.
void PlayerRecordings::RetrieveRecording(Callback callback) {
    const std::string id = std::to_string(idList[currentLoadingID]);
    Ask({{"func", "GetRunByID"}, {"runid", id}}, [callback = std::move(callback)](const std::string& reply) {
        const auto variables = Http::DecodeForm(reply);
        if (!variables) return;
        loadedRuns.emplace_back().FromURLVariables(*variables);
        if (++currentLoadingID < Count(idList)) return RetrieveRecording(callback);
        Call(callback);
    });
}

// The content of the reply is not looked at. The index here keeps the run until it is fetched
// again.
void PlayerRecordings::DeleteRunByID(int id, Callback callback) {
    Ask({{"func", "DeleteByID"}, {"raceid", std::to_string(id)}},
        [callback = std::move(callback)](const std::string&) { Call(callback); });
}

void PlayerRecordings::SubmitRecording(const PlayerRecording& run) {
    const bool sent =
        Http::PostForm(ScriptAddress("GenericRuns_AddRun.php", ""), SignedSubmission(run), LogSubmissionReply);
    Utils::print(sent ? "Stats sent to server" : "There is no run server to send the run to");
}

void PlayerRecordings::GetRunsFromBinary() {
    if (!Game::useLocalRuns) return;
    const auto file = Package::Find(packedRunsFile);
    auto runs = file ? ParseRunsFile(*file) : std::nullopt;
    if (!runs) Utils::traceerror(fmt::format("ERROR: {} is {}", runsFileName, file ? "damaged" : "missing"));
    loadedRuns = std::move(runs).value_or(std::vector<PlayerRecording>());
    Utils::print(fmt::format("num runs: {}", loadedRuns.size()));
}

void PlayerRecordings::SaveRunsToBinary() {
    const auto fits = [](const PlayerRecording& run) { return run.levelID.size() <= ByteWriter::maxTextBytes; };
    ByteWriter bytes;
    // The count leaves out the same runs as the loop below. Counting them would make ParseRunsFile
    // read on past the last run and reject the file.
    bytes.WriteInt(static_cast<int>(std::ranges::count_if(loadedRuns, fits)));
    for (const PlayerRecording& run : loadedRuns) {
        if (!fits(run)) continue;
        bytes.WriteUTF(run.levelID);
        // The order must match ParseRunsFile: level id, these numbers, then the run data.
        for (const auto number : storedNumbers) bytes.WriteInt(run.*number);
        run.RunDataToByteArray_Compressed(bytes);
    }
    FileDialog::Save(runsFileName, Compress(bytes.Data()));
}

void PlayerRecordings::RetrieveRecording_Error(std::string_view message) {
    Utils::print(fmt::format("\n\nRetrieveRecording_Error [{}]  {}\n\n", currentLoadingID, message));
}

}  // namespace quendral
