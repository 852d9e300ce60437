#include "flow/save/save_data.h"

#include <fmt/format.h>

#include "flow/achievements/achievements.h"
#include "flow/game_settings.h"
#include "flow/game_vars.h"
#include "flow/missions.h"
#include "flow/save/base64.h"
#include "flow/stats.h"
#include "frame/utils.h"
#include "platform/storage/files.h"
#include "platform/storage/xml.h"
#include "world/level/levels.h"

namespace quendral {
namespace {

namespace fs = std::filesystem;

// Four integers, all 0, that loading ignores.
constexpr size_t headerBytes = 16;
// What follows the id in each entry of the level section.
constexpr size_t levelProgressBytes = 30;
// A real record is under 2 kB.
constexpr size_t maxRecordBytes = 1 << 20;
constexpr size_t maxEntryBytes = 3 * maxRecordBytes;

fs::path EntryPath() {
    return Storage::Folder() / fmt::format("store/{}.xml", SaveData::id);
}

fs::path CopyPath() {
    return Storage::Folder() / "savedata" / SaveData::id;
}

void WriteSectionsAfterLevels(ByteWriter& stream) {
    Missions::ToByteArray(stream);
    GameVars::ToByteArray(stream);
    Stats::ToByteArray(stream);
    Achievements::ToByteArray(stream);
}

Bytes BuildRecord() {
    ByteWriter stream;
    stream.WriteBytes(Bytes(headerBytes, '\0'));
    Levels::ToByteArray(stream);
    WriteSectionsAfterLevels(stream);
    return stream.Data();
}

// Whether every read of ApplyRecord will succeed. Only the level section varies in length.
bool IsWhole(std::string_view record) {
    ByteReader stream(record);
    stream.ReadBytes(headerBytes);
    const int numLevels = stream.ReadInt();
    for (int i = 0; i < numLevels && !stream.Failed(); ++i) {
        stream.ReadUTF();
        stream.ReadBytes(levelProgressBytes);
    }
    ByteWriter rest;
    WriteSectionsAfterLevels(rest);
    return numLevels >= 0 && !stream.Failed() && stream.Remaining() >= rest.Data().size();
}

bool ApplyRecord(std::string_view record) {
    ByteReader stream(record.substr(headerBytes));
    if (!Levels::FromByteArray(stream)) return false;
    Missions::FromByteArray(stream);
    GameVars::FromByteArray(stream);
    Stats::FromByteArray(stream);
    Achievements::FromByteArray(stream);
    return true;
}

// Why this game saves nothing.
struct Refusals {
    bool held = false;        // another game has the storage folder
    bool unreadable = false;  // the stored progress could not be read, and a save would replace it
};

Refusals& TheRefusals() {
    static Refusals refusals;
    return refusals;
}

bool IsSavingRefused() {
    return TheRefusals().held || TheRefusals().unreadable;
}

// What ReadEntry found: the entry's hexadecimal text, which is empty when nothing is stored, or a fault.
struct Entry {
    std::optional<std::string> text;  // nothing when the entry is damaged or could not be read
    std::error_code readError;        // set when it could not be read
};

Entry ReadEntry() {
    std::error_code error;
    const std::optional<Bytes> file = ReadFile(EntryPath(), maxEntryBytes, error);
    if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory) return {""};
    if (error == std::errc::file_too_large) return {};
    if (error) return {std::nullopt, error};
    if (file->empty()) return {""};
    const XmlDocument entry = XmlDocument::TryParse(*file);
    if (entry.Root().Name() != "data") return {};
    return {std::string(entry.Root().Attribute("str").value_or(""))};
}

std::optional<Bytes> Unpack(std::string_view text) {
    const std::optional<Bytes> compressed = Base64::decode(text);
    return compressed ? Uncompress(*compressed, maxRecordBytes) : std::nullopt;
}

// Moves the entry out of the next save's way, to a name that no earlier damaged one has.
void SetDamagedEntryAside() {
    std::error_code error;
    fs::path aside = EntryPath().concat(".damaged");
    for (int n = 2; fs::exists(aside, error); ++n) aside = EntryPath().concat(fmt::format(".damaged{}", n));
    fs::rename(EntryPath(), aside, error);
    const std::string fate = error ? fmt::format("{} could not be moved: {}", EntryPath().string(), error.message())
                                   : fmt::format("the file is kept as {}", aside.string());
    Utils::traceerror(fmt::format("ERROR: the saved progress is damaged, so a new game begins; {}", fate));
}

bool Write(const fs::path& path, std::string_view bytes) {
    const std::error_code error = WriteFile(path, bytes);
    if (error) Utils::traceerror(fmt::format("ERROR: could not save to {}: {}", path.string(), error.message()));
    return !error;
}

}  // namespace

void SaveData::Save() {
    if (GameSettings::doWalkthrough || IsSavingRefused()) return;
    const Bytes compressed = Compress(BuildRecord());
    if (Write(EntryPath(), fmt::format("<data str=\"{}\"/>", Base64::encode(compressed))))
        Write(CopyPath(), compressed);
}

void SaveData::Load() {
    if (GameSettings::doWalkthrough) return;
    const auto [text, readError] = ReadEntry();
    TheRefusals().unreadable = static_cast<bool>(readError);
    if (readError) {
        return Utils::traceerror(fmt::format(
            "ERROR: the saved progress in {} cannot be read: {}. It is left as it is, and this game saves nothing",
            EntryPath().string(), readError.message()));
    }
    if (text == "") return;
    const std::optional<Bytes> record = text ? Unpack(*text) : std::nullopt;
    if (record && IsWhole(*record) && ApplyRecord(*record)) {
        Utils::print("Loaded data OK");
    } else {
        SetDamagedEntryAside();
    }
}

bool SaveData::Exists() {
    return !GameSettings::doWalkthrough && ReadEntry().text != "";
}

void SaveData::Clear() {
    if (Exists() && !IsSavingRefused()) Write(EntryPath(), "<data/>");
}

bool SaveData::IsStorageHeldElsewhere() {
    return TheRefusals().held;
}

void SaveData::HoldStorage() {
    TheRefusals().held = false;
    if (GameSettings::doWalkthrough) return;
    const std::error_code error = Storage::Hold();
    if (error != std::errc::resource_unavailable_try_again) return;
    TheRefusals().held = true;
    Utils::traceerror(
        fmt::format("ERROR: another game is running on {}, so this one saves nothing: not its progress, "
                    "and not the editor's unsaved edits when it ends, which only F8 saves",
                    Storage::Folder().string()));
}

}  // namespace quendral
