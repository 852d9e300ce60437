#include "editor/shell/unsaved_edits.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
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
#include "platform/storage/codecs.h"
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

// Kept edits belong to the file that they were made on: its whole path when it came from a folder, and the packed
// name for the game's own.
std::string MadeOn(const EditedFile& file) {
    const std::string origin = Package::Origin(file.packedName);
    if (origin == file.packedName) return origin;
    std::error_code error;
    const std::filesystem::path whole = std::filesystem::weakly_canonical(origin, error);
    return error ? origin : whole.string();
}

// The name that lines give the edited file, such as "Levels.xml" for a --data folder's levels.
std::string EditedName(std::string_view madeOn) {
    return std::filesystem::path(madeOn).filename().string();
}

// Each file that edits were made on has a kept file of its own, named by a digest of its path, so that the edits of
// one never stand in the way of another's.
std::string KeptStem(const EditedFile& file) {
    return fmt::format("{}{}", keptPrefix, std::filesystem::path(file.fileName).stem().string());
}

std::filesystem::path KeptPath(const EditedFile& file) {
    return Storage::Folder() / fmt::format("{}_{}.xml", KeptStem(file), Md5Hex(MadeOn(file)).substr(0, 16));
}

// Where the game once kept the edits of every file of that kind, whatever file they were made on.
std::filesystem::path SharedKeptPath(const EditedFile& file) {
    return Storage::Folder() / fmt::format("{}{}", keptPrefix, file.fileName);
}

// What the file held when the editor opened it, so that the question can tell whether it has changed since.
std::string HeldDigest(const EditedFile& file) {
    return Md5Hex(Package::Find(file.packedName).value_or(""));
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
    std::string held;  // the digest of what the file that they were made on held then, "" when it does not say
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
    const auto attribute = [&document](const char* name) {
        return std::string(document.Root().Attribute(name).value_or(""));
    };
    return {attribute("madeon"), attribute("keptat"), attribute("held")};
}

bool Exists(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::exists(path, error);
}

bool HoldsEditsOf(const std::filesystem::path& path, const EditedFile& file) {
    return Exists(path) && ReadKeptFrom(path).madeOn == MadeOn(file);
}

// This game's kept file of that kind: its own, or one that an earlier build kept of the same file.
std::optional<std::filesystem::path> OwnKeptFile(const EditedFile& file) {
    for (const auto& path : {KeptPath(file), SharedKeptPath(file)}) {
        if (HoldsEditsOf(path, file)) return path;
    }
    return std::nullopt;
}

// The text to keep, which names the file that the edits were made on, what it held, and when they were kept.
std::string KeptText(const EditedFile& file, std::string text) {
    constexpr std::string_view root = "<data";
    if (!text.starts_with(root)) return text;
    const std::string keptAt = fmt::format("{:%Y-%m-%d %H:%M} UTC", fmt::gmtime(std::time(nullptr)));
    return text.insert(root.size(), XmlHelper::Attr("madeon", MadeOn(file)) + XmlHelper::Attr("keptat", keptAt) +
                                        XmlHelper::Attr("held", UnsavedEdits::heldDigests[std::string(file.fileName)]));
}

// A free name beside the file's kept file for edits kept earlier.
std::filesystem::path AsidePath(const EditedFile& file) {
    const std::filesystem::path kept = KeptPath(file);
    for (int number = 1;; ++number) {
        const std::string suffix = number == 1 ? "_earlier" : fmt::format("_earlier_{}", number);
        const auto path = kept.parent_path() / (kept.stem().string() + suffix + kept.extension().string());
        if (!Exists(path)) return path;
    }
}

// Moves the edits of the file that an earlier end kept, and that are still there, out of the way of these. False,
// with a line in the log, when they cannot be moved, and so these cannot be kept.
bool KeepAside(const EditedFile& file) {
    const std::string name = EditedName(MadeOn(file));
    for (const auto& path : {KeptPath(file), SharedKeptPath(file)}) {
        if (!HoldsEditsOf(path, file)) continue;
        const auto aside = AsidePath(file);
        std::error_code error;
        std::filesystem::rename(path, aside, error);
        if (error) {
            Log::Error(
                fmt::format("The unsaved edits of {} are lost: {} holds earlier ones, which could not be moved "
                            "to {}: {}",
                            name, path.string(), aside.string(), error.message()));
            return false;
        }
        Log::Info(fmt::format("Moved the earlier unsaved edits of {}, which were never taken back, to {}", name,
                              aside.string()));
    }
    return true;
}

bool HoldsUnsavedEdits(const EditedFile& file) {
    const auto saved = UnsavedEdits::savedDigests.find(file.fileName);
    return saved != UnsavedEdits::savedDigests.end() && file.digest() != saved->second;
}

// When the game ends.
void KeepUnsavedEdits() {
    for (const auto& file : files) {
        if (!HoldsUnsavedEdits(file)) continue;
        const auto path = KeptPath(file);
        const std::string name = EditedName(MadeOn(file));
        if (SaveData::IsStorageHeldElsewhere()) {
            Log::Error(
                fmt::format("The unsaved edits of {} are lost: another game is running on {}, and this one "
                            "keeps nothing",
                            name, Storage::Folder().string()));
            continue;
        }
        // Only a file copied by hand there, or a digest shared by two paths, would be another's.
        if (Exists(path) && ReadKeptFrom(path).madeOn != MadeOn(file)) {
            Log::Error(fmt::format("The unsaved edits of {} are lost: {} holds those of another file, and stays", name,
                                   path.string()));
            continue;
        }
        // Edits kept earlier that are still there were never taken back nor thrown away, such as those too large to
        // take back: they stay, beside these.
        if (!KeepAside(file)) continue;
        const std::string text = KeptText(file, file.text());
        if (const std::error_code error = WriteFile(path, text)) {
            Log::Error(
                fmt::format("Could not keep the unsaved edits of {} in {}: {}", name, path.string(), error.message()));
            continue;
        }
        if (const std::string reason = Levels::UnreadableText(text); !reason.empty()) {
            Log::Error(fmt::format("Kept the unsaved edits of {} in {}, but the editor cannot take them back: {}", name,
                                   path.string(), reason));
        } else {
            Log::Info(fmt::format("Kept the unsaved edits of {} in {}", name, path.string()));
        }
    }
}

// An empty document, and a line on the console, when the kept file cannot be read.
XmlDocument ReadKeptFile(const std::filesystem::path& path) {
    std::error_code error;
    const auto bytes = ReadFile(path, Levels::largestFile, error);
    const std::string reason = error == std::errc::file_too_large ? Levels::TooLargeToRead(path)
                               : bytes                            ? Levels::UnreadableText(*bytes)
                                                                  : "";
    if (auto document = bytes && reason.empty() ? XmlDocument::TryParse(*bytes) : XmlDocument{}) return document;
    EdConsole::AddError(
        fmt::format("Could not read {}{}; it is left where it is", path.string(), reason.empty() ? "" : ": " + reason));
    return {};
}

struct Offered {
    const EditedFile* file;
    std::filesystem::path path;
};

// Only what the question named is taken back or thrown away.
void Answer(const std::vector<Offered>& offered, bool takeBack) {
    for (const auto& [file, path] : offered) {
        const std::string name = EditedName(MadeOn(*file));
        if (takeBack) {
            auto document = ReadKeptFile(path);
            if (!document) continue;
            file->takeBack(std::move(document));
            EdConsole::AddText(fmt::format("Took back the unsaved edits of {}", name));
        } else {
            EdConsole::AddText(fmt::format("Threw away the unsaved edits of {}", name));
        }
        std::error_code error;
        std::filesystem::remove(path, error);
    }
}

// Why the editor could not take back what the kept file holds, after a comma; nothing when it could.
std::string TooLargeToTakeBack(const std::filesystem::path& path) {
    const std::string reason = Levels::UnreadableFile(path);
    return reason.empty() ? "" : ", nor could take them back: " + reason;
}

// Names the kept files that the question does not offer: earlier edits of this game's files, kept beside later ones,
// and those of other files, of which those of a file that is gone can only be deleted.
void NameOthersKeptFiles(const std::vector<Offered>& own) {
    std::error_code error;
    std::vector<std::filesystem::path> paths;
    for (const auto& entry : std::filesystem::directory_iterator(Storage::Folder(), error))
        paths.push_back(entry.path());
    std::ranges::sort(paths);
    for (const auto& path : paths) {
        const std::string fileName = path.filename().string();
        const auto* file = std::ranges::find_if(files, [&fileName](const EditedFile& candidate) {
            return fileName.starts_with(KeptStem(candidate)) && fileName.ends_with(".xml");
        });
        if (file == std::end(files) || OwnKeptFile(*file) == path) continue;
        if (std::ranges::find(own, path, &Offered::path) != own.end()) continue;
        const std::string madeOn = ReadKeptFrom(path).madeOn;
        const auto [name, folder] = DescribeOrigin(madeOn, file->packedName);
        if (madeOn.empty()) {
            EdConsole::AddWarning(fmt::format(
                "{} holds unsaved edits that do not say of which file; delete it to throw them away", path.string()));
        } else if (madeOn == MadeOn(*file)) {
            const std::string when = ReadKeptFrom(path).keptAt;
            EdConsole::AddWarning(fmt::format(
                "{} holds earlier unsaved edits of {} in {}, kept {}, which the editor does not offer{}; delete it "
                "to throw them away",
                path.string(), name, folder, when.empty() ? "earlier" : when, TooLargeToTakeBack(path)));
        } else if (madeOn != file->packedName && !Exists(madeOn)) {
            EdConsole::AddWarning(
                fmt::format("{} holds unsaved edits of {}, which is gone; put it back and open the "
                            "editor on it to take them back, or delete {} to throw them away",
                            path.string(), madeOn, path.filename().string()));
        } else {
            EdConsole::AddText(
                fmt::format("{} holds unsaved edits of {} in {}, which the editor offers when it "
                            "opens on that file",
                            path.string(), name, folder));
        }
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
    for (const auto& file : files) {
        savedDigests.emplace(file.fileName, file.digest());
        heldDigests[std::string(file.fileName)] = HeldDigest(file);
    }
    App::exiting.Add(KeepUnsavedEdits);
    App::holdClose = HoldClose;
}

bool UnsavedEdits::HoldClose() {
    if (EdModalDialog::IsOpen() || SaveData::IsStorageHeldElsewhere()) return false;
    std::string why;
    for (const auto& file : files) {
        if (!HoldsUnsavedEdits(file)) continue;
        if (const std::string reason = Levels::UnreadableText(KeptText(file, file.text())); !reason.empty()) {
            why += fmt::format(
                "The unsaved edits of {} are kept as the game ends, but the editor could not take "
                "them back: {}. ",
                EditedName(MadeOn(file)), reason);
        }
    }
    if (why.empty()) return false;
    // Wherever the game is, the question is asked where the edits can be put right.
    const bool opened = !PhysEditor::IsOpen();
    if (opened) {
        PhysEditor::OpenOnTheLevel();
        if (!PhysEditor::IsOpen()) return false;
    } else if (!PhysEditor::ShowsTheLevel(PhysEditor::editMode)) {
        PhysEditor::SetEditMode(PhysEditor::editMode_Adjust);
    }
    EdModalDialog::Ask(why + (opened ? "The editor opened to ask. Close all the same? No stays in the editor, "
                                       "where the notice at the foot of the view says what to do."
                                     : "Close all the same? No goes back to the editor, where the notice at the "
                                       "foot of the view says what to do."),
                       [](const EdModalDialogResult& result) {
                           if (result.yes) App::Quit();
                       });
    return true;
}

void UnsavedEdits::OfferKeptEdits() {
    if (!offerPending || EdModalDialog::IsOpen()) return;
    offerPending = false;
    // Those are the other game's to offer.
    if (SaveData::IsStorageHeldElsewhere()) return;
    std::vector<Offered> offered;
    // Each entry names the files that share a folder and a time.
    std::vector<std::tuple<std::string, std::string, std::string>> kept;
    std::string changed;
    for (const auto& file : files) {
        const auto path = OwnKeptFile(file);
        if (!path) continue;
        const auto [madeOn, keptAt, held] = ReadKeptFrom(*path);
        auto [name, folder] = DescribeOrigin(madeOn, file.packedName);
        const std::string when = keptAt.empty() ? "earlier" : keptAt;
        if (const std::string reason = Levels::UnreadableFile(*path); !reason.empty()) {
            EdConsole::AddWarning(fmt::format(
                "{} holds unsaved edits of {} in {}, kept {}, but the editor cannot take them back: {}; delete it to "
                "throw them away",
                path->string(), name, folder, when, reason));
            continue;
        }
        offered.push_back({&file, *path});
        if (!held.empty() && held != heldDigests[std::string(file.fileName)]) {
            changed += fmt::format(
                " {} has changed since these edits were made on it: Yes puts them in place of "
                "what it holds now.",
                name);
        }
        if (!kept.empty() && std::get<1>(kept.back()) == folder && std::get<2>(kept.back()) == when) {
            std::get<0>(kept.back()) += " and " + name;
        } else {
            kept.emplace_back(std::move(name), std::move(folder), when);
        }
    }
    NameOthersKeptFiles(offered);
    if (kept.empty()) return;
    std::string question;
    for (const auto& [names, folder, when] : kept) {
        question += fmt::format("{}{} in {}, kept {}", question.empty() ? "" : "; ", names, folder, when);
    }
    EdModalDialog::Ask(fmt::format("Unsaved edits of {}.{} Take them back? No throws them away.", question, changed),
                       [offered](const EdModalDialogResult& result) { Answer(offered, result.yes); });
}

std::filesystem::path UnsavedEdits::KeptFile(std::string_view fileName) {
    const auto* file = std::ranges::find(files, fileName, &EditedFile::fileName);
    return file == std::end(files) ? std::filesystem::path() : KeptPath(*file);
}

void UnsavedEdits::Saved(std::string_view fileName, const std::filesystem::path& path, std::string_view contents) {
    for (const auto& file : files) {
        const auto found = savedDigests.find(fileName);
        if (file.fileName != fileName || found == savedDigests.end()) continue;
        found->second = file.digest();
        // Saved over the file that the edits are made on, which the next game reads as it is now.
        std::error_code error;
        if (std::filesystem::weakly_canonical(path, error).string() == MadeOn(file) && !error) {
            heldDigests[std::string(file.fileName)] = Md5Hex(contents);
        }
    }
}

}  // namespace quendral
