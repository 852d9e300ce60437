/*
 * Turns parsed options into a running game. Start writes the switches, replaces data files,
 * settles the storage folder, and only then starts the app and puts the preloader on the stage. A
 * bad switch or data file throws FatalError before App::Start is reached.
 */
#include "frame/start/launch.h"

#include <fmt/format.h>

#include "flow/game.h"
#include "flow/save/save_data.h"
#include "frame/engine_debug.h"
#include "frame/external_data.h"
#include "frame/start/preloader.h"
#include "platform/core/log.h"
#include "platform/core/numbers.h"
#include "platform/display/stage.h"
#include "platform/storage/codecs.h"
#include "platform/storage/files.h"
#include "platform/storage/package.h"
#include "services/edition/lic_def.h"
#include "sideview/runs/player_recordings.h"
#include "world/level/levels.h"

namespace quendral {
namespace {

namespace fs = std::filesystem;

// Names are matched exactly, case included, and Set writes straight through the pointer.
constexpr std::pair<std::string_view, bool*> switches[] = {
    {"usedebug", &Game::usedebug},
    {"debugPrint", &Game::debugPrint},
    {"debugPrintError", &Game::debugPrintError},
    {"unlockEverything", &Game::unlockEverything},
    {"loadTextureFiles", &Game::loadTextureFiles},
    {"saveTextureFiles", &Game::saveTextureFiles},
    {"load_vars_data", &Game::load_vars_data},
    {"use_localisation", &Game::use_localisation},
    {"using30fps", &Game::using30fps},
    {"useTimers", &EngineDebug::useTimers},
    {"copyOutputToClipboard", &ExternalData::copyOutputToClipboard},

    {"doWalkthrough", &Game::doWalkthrough},
    {"recordWalkthrough", &Game::recordWalkthrough},
    {"playbackWalkthrough", &Game::playbackWalkthrough},

    {"record_player", &Game::record_player},
    {"useLocalRuns", &Game::useLocalRuns},
    {"usingTilt", &Game::usingTilt},
    {"usingTiltAccelerometer", &Game::usingTiltAccelerometer},
};

// The editor saves the first two under other names than the game reads, and the game is shipped without the last.
constexpr std::pair<std::string_view, std::string_view> savedNames[] = {
    {ExternalData::levelsSaveName, "data/Levels.xml"},
    {ExternalData::templatesSaveName, "data/LayoutTemplates_Data.xml"},
    {PlayerRecordings::runsFileName, PlayerRecordings::packedRunsFile},
};

// The text must be just what the number prints as, so "016" is refused whatever TextToInt makes of
// it.
void SetEdition(const std::string& value) {
    const int id = TextToInt(value);
    LicDef::InitSkus();
    if (std::to_string(id) != value || LicDef::GetSku(id) == nullptr) {
        throw FatalError(fmt::format("--set edition={}: there is no such edition", value));
    }
    LicDef::licensor = id;
}

// The files of levels and of layout templates become records many times their size.
bool HoldsLevels(std::string_view packedName) {
    return packedName == "data/Levels.xml" || packedName == "data/LayoutTemplates_Data.xml";
}

// False means only that the folder has no such file. A file that is there but cannot be used
// throws instead.
bool ReplaceDataFile(const fs::path& file, std::string_view packedName) {
    if (std::error_code ignored; !fs::exists(file, ignored)) return false;
    std::error_code error;
    auto bytes = ReadFile(file, HoldsLevels(packedName) ? Levels::largestFile : largestFile, error);
    // Only a level or template file over its own limit gets this message; every other failed read
    // falls through to the general one below.
    if (!bytes && error == std::errc::file_too_large && HoldsLevels(packedName))
        throw FatalError(fmt::format("{}: {}", file.string(), Levels::TooLargeToRead(file)));
    if (!bytes) throw FatalError(fmt::format("{}: cannot be read", file.string()));
    if (const std::string reason = HoldsLevels(packedName) ? Levels::UnreadableText(*bytes) : ""; !reason.empty())
        throw FatalError(fmt::format("{}: {}", file.string(), reason));
    // A file that does not parse is refused now, before a window opens for nothing.
    if (packedName.ends_with(".xml")) XmlDocument::Parse(*bytes, file.string());
    // The bytes are moved away here, so every check that reads them has to come before.
    Package::Put(std::string(packedName), std::move(*bytes), file);
    return true;
}

// The packed names decide what is looked for, so other files in the folder are ignored.
// Directories are dropped: data/Levels.xml is sought as Levels.xml directly in the folder.
void ReplaceDataFiles(const fs::path& folder) {
    if (std::error_code ignored; !fs::is_directory(folder, ignored)) {
        throw FatalError(fmt::format("--data {}: no such folder", folder.string()));
    }
    bool replaced = false;
    for (const std::string& name : Package::List("data/")) {
        // The |= calls the function for every name, where a short-circuiting || would stop
        // replacing after the first hit.
        replaced |= ReplaceDataFile(folder / fs::path(name).filename(), name);
    }
    // These follow the packed names, so if the folder holds a file under both, the one with the
    // saved name is put last.
    for (const auto& [savedName, packedName] : savedNames) replaced |= ReplaceDataFile(folder / savedName, packedName);
    if (!replaced) throw FatalError(fmt::format("--data {}: it holds none of the game's data files", folder.string()));
}

// Progress in other levels must never touch the player's own save.
fs::path StorageFor(const fs::path& dataFolder) {
    // Resolves links and relative parts, so one folder leads to the same save however it was
    // typed. It throws for a missing folder, which ReplaceDataFiles has refused by then.
    const fs::path folder = fs::canonical(dataFolder);
    // Eight digits of the full path's hash keep apart two folders that share a last name, such as
    // a/mod and b/mod.
    const std::string tag = Md5Hex(folder.string()).substr(0, 8);
    return Storage::DefaultFolder() / "custom" / fmt::format("{}-{}", folder.filename().string(), tag);
}

}  // namespace

void Launch::Set(const std::string& assignment) {
    // The split is at the first equals sign, so any later one belongs to the value.
    const size_t equals = assignment.find('=');
    if (equals == assignment.npos) throw FatalError(fmt::format("--set {}: expected NAME=VALUE", assignment));
    const std::string name = assignment.substr(0, equals);
    const std::string value = assignment.substr(equals + 1);
    if (name == "edition") return SetEdition(value);

    const auto* found = std::ranges::find_if(switches, [&name](const auto& entry) { return entry.first == name; });
    if (found == std::end(switches)) throw FatalError(fmt::format("--set {}: there is no such switch", assignment));
    if (value != "true" && value != "false")
        throw FatalError(fmt::format("--set {}: expected true or false", assignment));
    *found->second = value == "true";
}

void Launch::Start(const LaunchOptions& options) {
    // Comes before the settings, so that usedebug=false among them still wins over the developer
    // option.
    if (options.developer) Game::usedebug = true;
    for (const std::string& assignment : options.settings) Set(assignment);
    Storage::SetFolder(options.storageFolder);
    if (!options.dataFolder.empty()) {
        ReplaceDataFiles(options.dataFolder);
        // A storage folder given by the player wins; the separate one is used only when none was
        // named.
        if (options.storageFolder.empty()) Storage::SetFolder(StorageFor(options.dataFolder));
    }
    // Has to follow the last SetFolder, so that the folder held is the one finally chosen.
    SaveData::HoldStorage();
    App::SetExportFolder(options.exportFolder);

    App::Start(options.app);
    const auto preloader = std::make_shared<Preloader>();
    Stage::Get().AddChild(preloader);
    preloader->Start();
}

}  // namespace quendral
