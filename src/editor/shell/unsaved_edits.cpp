#include "editor/shell/unsaved_edits.h"

#include <fmt/format.h>

#include <filesystem>
#include <utility>

#include "editor/level/level_digest.h"
#include "editor/shell/phys_editor.h"
#include "editor/widgets/ed_console.h"
#include "editor/widgets/ed_modal_dialog.h"
#include "frame/external_data.h"
#include "platform/app/app.h"
#include "platform/core/log.h"
#include "platform/storage/files.h"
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
}

void TakeBackTemplates(XmlDocument document) {
    ExternalData::LayoutTemplatesXML = std::move(document);
    Levels::LoadTemplates();
}

const struct {
    std::string_view fileName;
    std::string (*text)();
    std::uint64_t (*digest)();
    void (*takeBack)(XmlDocument);
} files[] = {
    {ExternalData::levelsSaveName, PhysEditor::GetAllLevelsAsXml, LevelsDigest, TakeBackLevels},
    {ExternalData::templatesSaveName, PhysEditor::GetAllTemplatesAsXml, TemplatesDigest, TakeBackTemplates},
};

std::filesystem::path KeptPath(std::string_view fileName) {
    return Storage::Folder() / fmt::format("{}{}", keptPrefix, fileName);
}

// When the game ends.
void KeepUnsavedEdits() {
    for (const auto& file : files) {
        const auto saved = UnsavedEdits::savedDigests.find(file.fileName);
        if (saved == UnsavedEdits::savedDigests.end() || file.digest() == saved->second) continue;
        const auto path = KeptPath(file.fileName);
        if (const std::error_code error = WriteFile(path, file.text())) {
            Log::Error(fmt::format("Could not keep the unsaved edits of {} in {}: {}", file.fileName, path.string(),
                                   error.message()));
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
        if (!std::filesystem::exists(path, error)) continue;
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
    if (!savedDigests.empty()) return;
    for (const auto& file : files) savedDigests.emplace(file.fileName, file.digest());
    App::exiting.Add(KeepUnsavedEdits);
}

void UnsavedEdits::OfferKeptEdits() {
    if (!offerPending || EdModalDialog::IsOpen()) return;
    offerPending = false;
    std::error_code error;
    const auto isKept = [&error](const auto& file) { return std::filesystem::exists(KeptPath(file.fileName), error); };
    if (std::ranges::none_of(files, isKept)) return;
    EdModalDialog::Start(
        "Edits that were not saved when the game last ended are kept. Take them back? No throws them away.", "",
        [](const EdModalDialogResult& result) { Answer(result.yes); });
}

void UnsavedEdits::Saved(std::string_view fileName) {
    for (const auto& file : files) {
        const auto found = savedDigests.find(fileName);
        if (file.fileName == fileName && found != savedDigests.end()) found->second = file.digest();
    }
}

}  // namespace quendral
