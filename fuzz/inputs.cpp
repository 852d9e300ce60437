#include "fuzz/inputs.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "flow/game.h"
#include "flow/save/save_data.h"
#include "frame/external_data.h"
#include "platform/core/log.h"
#include "platform/display/clip.h"
#include "platform/gpu/page_file.h"
#include "platform/net/http.h"
#include "platform/storage/byte_buffer.h"
#include "platform/storage/codecs.h"
#include "platform/storage/files.h"
#include "platform/storage/package.h"
#include "platform/storage/xml.h"
#include "playtest/runner.h"
#include "render/pages/texture_page.h"
#include "services/adverts/ad_holder.h"
#include "services/scores/leaderboards.h"
#include "services/service_helpers.h"
#include "sideview/runs/player_recording.h"
#include "sideview/runs/player_recordings.h"
#include "ui/pages/uix.h"
#include "world/definitions/phys_objs.h"
#include "world/level/levels.h"

namespace quendral::fuzzing {
namespace {

namespace fs = std::filesystem;

std::unique_ptr<Runner> runner;

// Script errors and fatal errors are the game refusing the input plainly, which is what it should do.
void Play(std::string_view script) {
    try {
        runner->Play(script, "fuzz");
    } catch (const ScriptError&) {
    } catch (const FatalError&) {
    }
}

// The first byte of an input picks one of `count` ways in; the rest is the input.
int TakeChoice(std::string_view& bytes, int count) {
    if (bytes.empty()) return 0;
    const int choice = static_cast<unsigned char>(bytes.front()) % count;
    bytes.remove_prefix(1);
    return choice;
}

// Either the entry as it lies on disk, or a record that is packed as the game packs one, so that the search gets past
// the hexadecimal and the compression.
void ReadSave(std::string_view bytes) {
    const bool packed = TakeChoice(bytes, 2) == 1;
    const std::string entry = packed ? fmt::format("<data str=\"{}\"/>", ToHex(Compress(bytes))) : std::string(bytes);
    const fs::path store = Storage::Folder() / "store";
    std::error_code ignored;
    fs::remove_all(store, ignored);
    const fs::path path = Storage::Folder() / fmt::format("store/{}.xml", SaveData::id);
    fs::create_directories(path.parent_path());
    if (WriteFile(path, entry)) return;
    Game::ResetEverything();
    SaveData::Load();
    SaveData::Save();
}

// Loads every level of the file and plays a few frames of the first.
void ReadLevels(std::string_view bytes) {
    ExternalData::levelsXml = XmlDocument::TryParse(bytes);
    try {
        Levels::LoadAll();
    } catch (const FatalError&) {
        return;
    }
    Play("level 1\nrun 3\nscreen title");
}

// Plays the first shipped level with these definitions in place of the game's own, which come back afterwards. The
// definitions of the last input stay alive, as the objects of its level go only when the next level starts.
void ReadDefinitions(std::string_view bytes) {
    static const std::vector<std::shared_ptr<PhysObj>> shipped = Game::objectDefs.list;
    static std::vector<std::shared_ptr<PhysObj>> previous;
    const XmlDocument document = XmlDocument::TryParse(bytes);
    PhysObjs definitions;
    try {
        definitions.InitFromXml(document.Root());
    } catch (const FatalError&) {
        return;
    }
    (void)definitions.ToXML();
    Game::objectDefs.list = definitions.list;
    Play("level 1\nrun 3\nscreen title");
    previous = std::exchange(Game::objectDefs.list, shipped);
}

// Loads the layout, and starts and stops every page of it.
void ReadLayout(std::string_view bytes) {
    const XmlDocument document = XmlDocument::TryParse(bytes);
    UIX::LoadLayout(document.Root());
    const auto container = std::make_shared<Clip>();
    for (int i = 0; i < UIX::GetNumPageDefs(); ++i) {
        const auto page = UIX::StartPage(container, UIX::GetPageDefByIndex(i)->name);
        UIX::StopPage(container, page);
    }
    (void)UIX::ToXML();
}

void ReadPage(std::string_view bytes) {
    TexturePage page(0, 0, 0);
    page.CreateFromInclude(bytes);
    if (const auto file = PageFile::View(bytes)) (void)file->Unpack();
}

// Samples a run as the side view plays it back, and writes it out again.
void UseRun(const PlayerRecording& run) {
    for (const double position : {-1.0, 0.0, 0.5, 1.5, 1e9}) (void)run.GetItem(position);
    ByteWriter written;
    run.Clone().RunDataToByteArray_Compressed(written);
    ByteReader reader(written.Data());
    PlayerRecording again;
    again.RunDataFromByteArray_Compressed(reader);
    (void)run.RunToString();
}

// The runs file as shipped, packed or not; a reply of the run server; or a text of bare items.
void ReadRuns(std::string_view bytes) {
    const int choice = TakeChoice(bytes, 4);
    if (choice <= 1) {
        Package::Put(std::string(PlayerRecordings::packedRunsFile), choice == 0 ? std::string(bytes) : Compress(bytes));
        Game::useLocalRuns = true;
        PlayerRecordings::GetRunsFromBinary();
        for (const PlayerRecording& run : PlayerRecordings::loadedRuns) UseRun(run);
        return;
    }
    PlayerRecording run;
    if (choice == 2) {
        const auto variables = Http::DecodeForm(bytes);
        if (!variables) return;
        run.FromURLVariables(*variables);
    } else {
        run.StringToRun(bytes);
    }
    UseRun(run);
}

// As a fresh start reads the list, and then the rotation that the menus show.
void ReadAdverts(std::string_view bytes) {
    const XmlDocument document = XmlDocument::TryParse(bytes);
    if (!document) return;
    AdHolder::items.clear();
    AdHolder::pread_items.clear();
    AdHolder::ReadList(document.Root());
    for (size_t i = 0; i <= AdHolder::items.size(); ++i) (void)AdHolder::GetAd();
    (void)AdHolder::GetPreAdCustomMC(nullptr);
}

// As a download is decoded beside the game, for an advert, a logo or a network's picture.
void ReadPicture(std::string_view bytes) {
    (void)DecodeDownload(bytes);
}

void ReadLeaderboard(std::string_view bytes) {
    const auto reply = nlohmann::json::parse(bytes, nullptr, false);
    if (reply.is_discarded()) return;
    for (int place = -1; place <= Leaderboards::listLength; ++place) (void)Leaderboards::ScoreAt(reply, place);
}

constexpr Reader readers[] = {
    {"save", ReadSave},
    {"levels", ReadLevels},
    {"definitions", ReadDefinitions},
    {"layout", ReadLayout},
    {"page", ReadPage},
    {"runs", ReadRuns},
    {"adverts", ReadAdverts},
    {"leaderboard", ReadLeaderboard},
    {"pictures", ReadPicture},
};

}  // namespace

void StartGame() {
    if (runner) return;
    runner = std::make_unique<Runner>(RunnerOptions::Parse({"--no-draw"}).value());
}

void StopGame() {
    runner.reset();
}

std::span<const Reader> Readers() {
    return readers;
}

const Reader* FindReader(std::string_view name) {
    const auto found =
        std::ranges::find(readers, name, [](const Reader& reader) { return std::string_view(reader.name); });
    return found == std::end(readers) ? nullptr : found;
}

}  // namespace quendral::fuzzing
