#include "editor/shell/unsaved_edits.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <tuple>
#include <utility>
#include <vector>

#include "editor/level/level_digest.h"
#include "editor/shell/phys_editor.h"
#include "editor/widgets/ed_console.h"
#include "editor/widgets/ed_modal_dialog.h"
#include "flow/save/save_data.h"
#include "frame/external_data.h"
#include "frame/xml_helper.h"
#include "platform/app/app.h"
#include "platform/core/log.h"
#include "platform/storage/files.h"
#include "platform/storage/package.h"
#include "platform/storage/xml.h"
#include "world/level/levels.h"

namespace quendral {
namespace {

constexpr std::string_view keptPrefix = "Unsaved_";

// Keeps a level's progress by its name when the levels are read again.
void TakeBackLevels(XmlDocument document) {
    std::map<std::string, LevelProgress, std::less<>> progress;
    for (const auto& level : Levels::list) progress.emplace(level->name, *level);
    // What the levels file holds stays as it was read.
    const XmlDocument fromFile = std::exchange(ExternalData::levelsXml, std::move(document));
    Levels::LoadLevels();
    ExternalData::levelsXml = fromFile;
    for (const auto& level : Levels::list) {
        if (const auto found = progress.find(level->name); found != progress.end()) {
            static_cast<LevelProgress&>(*level) = found->second;
        }
    }
    PhysEditor::SetCurrentLevel(PhysEditor::currentLevel);
    // The editor may have opened on a page layout, where F8 would save the layout rather than these levels.
    PhysEditor::SetEditMode(PhysEditor::editMode_Adjust);
}

void TakeBackTemplates(XmlDocument document) {
    ExternalData::LayoutTemplatesXML = std::move(document);
    Levels::LoadTemplates();
}

struct EditedFile {
    std::string_view fileName;
    std::string_view packedName;  // the data file that the game read it from, or a --data folder's in its place
    std::string (*text)();
    std::uint64_t (*digest)();
    void (*takeBack)(XmlDocument);
};

const EditedFile files[] = {
    {ExternalData::levelsSaveName, "data/Levels.xml", PhysEditor::GetAllLevelsAsXml, LevelsDigest, TakeBackLevels},
    {ExternalData::templatesSaveName, "data/LayoutTemplates_Data.xml", PhysEditor::GetAllTemplatesAsXml,
     TemplatesDigest, TakeBackTemplates},
};

std::filesystem::path KeptPath(std::string_view fileName) {
    return Storage::Folder() / fmt::format("{}{}", keptPrefix, fileName);
}

// Kept edits belong to the file that they were made on: its whole path when it came from a folder, and the packed
// name for the game's own.
std::string MadeOn(const EditedFile& file) {
    const std::string origin = Package::Origin(file.packedName);
    if (origin == file.packedName) return origin;
    std::error_code error;
    const std::filesystem::path whole = std::filesystem::weakly_canonical(origin, error);
    return error ? origin : whole.string();
}

// A file's name, and its folder as the designer knows it.
std::pair<std::string, std::string> DescribeOrigin(std::string_view madeOn, std::string_view packedName) {
    const std::filesystem::path path(madeOn);
    if (madeOn == packedName) return {path.filename().string(), "the game's own data"};
    return {path.filename().string(), path.parent_path().string()};
}

// What the first element of a kept file says of its edits, read without the rest of the file.
struct KeptFrom {
    std::string madeOn;  // "" when it does not say
    std::string keptAt;
};

KeptFrom ReadKeptFrom(const std::filesystem::path& path) {
    constexpr size_t headBytes = 64 * 1024;
    std::ifstream stream(path, std::ios::binary);
    std::string head(headBytes, '\0');
    stream.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<size_t>(std::max<std::streamsize>(stream.gcount(), 0)));
    const size_t start = head.find("<data");
    const size_t end = head.find('>', start);
    if (start == std::string::npos || end == std::string::npos) return {};
    std::string element = head.substr(start, end - start);
    if (element.ends_with('/')) element.pop_back();
    const XmlDocument document = XmlDocument::TryParse(element + "/>");
    return {std::string(document.Root().Attribute("madeon").value_or("")),
            std::string(document.Root().Attribute("keptat").value_or(""))};
}

// The text to keep, which names the file that the edits were made on and when they were kept.
std::string KeptText(const EditedFile& file, std::string text) {
    constexpr std::string_view root = "<data";
    if (!text.starts_with(root)) return text;
    const std::string keptAt = fmt::format("{:%Y-%m-%d %H:%M} UTC", fmt::gmtime(std::time(nullptr)));
    return text.insert(root.size(), XmlHelper::Attr("madeon", MadeOn(file)) + XmlHelper::Attr("keptat", keptAt));
}

// Kept edits of another file are never offered here, nor replaced by this game's.
bool IsKeptFromElsewhere(const EditedFile& file) {
    std::error_code error;
    const auto path = KeptPath(file.fileName);
    return std::filesystem::exists(path, error) && ReadKeptFrom(path).madeOn != MadeOn(file);
}

// When the game ends.
void KeepUnsavedEdits() {
    for (const auto& file : files) {
        const auto saved = UnsavedEdits::savedDigests.find(file.fileName);
        if (saved == UnsavedEdits::savedDigests.end() || file.digest() == saved->second) continue;
        const auto path = KeptPath(file.fileName);
        if (SaveData::IsStorageHeldElsewhere()) {
            Log::Error(
                fmt::format("The unsaved edits of {} are lost: another game is running on {}, and this one "
                            "keeps nothing",
                            file.fileName, Storage::Folder().string()));
            continue;
        }
        if (IsKeptFromElsewhere(file)) {
            Log::Error(fmt::format("The unsaved edits of {} are lost: {} holds those of another file, and stays",
                                   file.fileName, path.string()));
            continue;
        }
        const std::string text = KeptText(file, file.text());
        if (const std::error_code error = WriteFile(path, text)) {
            Log::Error(fmt::format("Could not keep the unsaved edits of {} in {}: {}", file.fileName, path.string(),
                                   error.message()));
        } else if (text.size() > Levels::largestFile) {
            Log::Error(fmt::format("Kept the unsaved edits of {} in {}, but the editor cannot take them back: {}",
                                   file.fileName, path.string(), Levels::TooLargeToRead(path)));
        } else {
            Log::Info(fmt::format("Kept the unsaved edits of {} in {}", file.fileName, path.string()));
        }
    }
}

// An empty document, and a line on the console, when the kept file cannot be read or is too large to be.
XmlDocument ReadKeptFile(const std::filesystem::path& path) {
    std::error_code error;
    const auto bytes = ReadFile(path, Levels::largestFile, error);
    if (auto document = bytes ? XmlDocument::TryParse(*bytes) : XmlDocument{}) return document;
    const std::string reason = error == std::errc::file_too_large ? ": " + Levels::TooLargeToRead(path) : "";
    EdConsole::AddError(fmt::format("Could not read {}{}; it is left where it is", path.string(), reason));
    return {};
}

void Answer(bool takeBack) {
    for (const auto& file : files) {
        const auto path = KeptPath(file.fileName);
        std::error_code error;
        if (!std::filesystem::exists(path, error) || IsKeptFromElsewhere(file)) continue;
        if (takeBack) {
            auto document = ReadKeptFile(path);
            if (!document) continue;
            file.takeBack(std::move(document));
            EdConsole::AddText(fmt::format("Took back the unsaved edits of {}", file.fileName));
        } else {
            EdConsole::AddText(fmt::format("Threw away the unsaved edits of {}", file.fileName));
        }
        std::filesystem::remove(path, error);
    }
}

}  // namespace

void UnsavedEdits::EditorOpened() {
    offerPending = true;
    if (SaveData::IsStorageHeldElsewhere()) {
        EdConsole::AddWarning(
            fmt::format("Another game is running on {}, so this one keeps no unsaved edits when it "
                        "ends: save them with F8",
                        Storage::Folder().string()));
    }
    if (!savedDigests.empty()) return;
    for (const auto& file : files) savedDigests.emplace(file.fileName, file.digest());
    App::exiting.Add(KeepUnsavedEdits);
}

void UnsavedEdits::OfferKeptEdits() {
    if (!offerPending || EdModalDialog::IsOpen()) return;
    offerPending = false;
    // Those are the other game's to offer.
    if (SaveData::IsStorageHeldElsewhere()) return;
    // Each entry names the files that share a folder and a time.
    std::vector<std::tuple<std::string, std::string, std::string>> kept;
    for (const auto& file : files) {
        const auto path = KeptPath(file.fileName);
        std::error_code error;
        if (!std::filesystem::exists(path, error)) continue;
        const auto [madeOn, keptAt] = ReadKeptFrom(path);
        if (madeOn != MadeOn(file)) {
            const auto [name, folder] = DescribeOrigin(madeOn, file.packedName);
            EdConsole::AddWarning(fmt::format(
                "{} holds unsaved edits of {}, and stays: this game keeps none of its own over them, so save with F8",
                path.string(),
                madeOn.empty() ? "a file that it does not name" : fmt::format("{} in {}", name, folder)));
            continue;
        }
        auto [name, folder] = DescribeOrigin(madeOn, file.packedName);
        const std::string when = keptAt.empty() ? "earlier" : keptAt;
        if (!kept.empty() && std::get<1>(kept.back()) == folder && std::get<2>(kept.back()) == when) {
            std::get<0>(kept.back()) += " and " + name;
        } else {
            kept.emplace_back(std::move(name), std::move(folder), when);
        }
    }
    if (kept.empty()) return;
    std::string question;
    for (const auto& [names, folder, when] : kept) {
        question += fmt::format("{}{} in {}, kept {}", question.empty() ? "" : "; ", names, folder, when);
    }
    EdModalDialog::Ask(fmt::format("Unsaved edits of {}. Take them back? No throws them away.", question),
                       [](const EdModalDialogResult& result) { Answer(result.yes); });
}

void UnsavedEdits::Saved(std::string_view fileName) {
    for (const auto& file : files) {
        const auto found = savedDigests.find(fileName);
        if (file.fileName == fileName && found != savedDigests.end()) found->second = file.digest();
    }
}

}  // namespace quendral
