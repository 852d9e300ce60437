/*
 * Serves files by name from one process-wide map, which is filled on first use from the table
 * linked into the program. Put and Mount lay files over that table, and Reset rebuilds the map
 * from it. Each entry's view points either into the linked table or into a string that the entry
 * owns, so a lookup copies no bytes.
 */
#include "platform/storage/package.h"

#include <map>

#include "platform/core/log.h"
#include "platform/storage/files.h"

namespace quendral {

struct PackedFile {
    const char* name;
    const char* begin;
    const char* end;
};

// Written by cmake/Package.cmake and ended by a null name. The baker, which runs before that, has none.
extern "C" [[gnu::weak]] const PackedFile quendralPackedFiles[];

namespace {

struct Entry {
    std::string_view bytes;
    std::string ownedBytes;
    std::string origin;
};

using Entries = std::map<std::string, Entry, std::less<>>;

Entries PackedEntries() {
    Entries entries;
    // A weak symbol that nothing defines has a null address, so without a table the loop ends
    // before its first step.
    for (const PackedFile* file = quendralPackedFiles; file != nullptr && file->name != nullptr; ++file) {
        entries[file->name].bytes = {file->begin, file->end};
    }
    return entries;
}

Entries& TheEntries() {
    static Entries entries = PackedEntries();
    return entries;
}

}  // namespace

std::optional<std::string_view> Package::Find(std::string_view name) {
    const auto found = TheEntries().find(name);
    if (found == TheEntries().end()) return std::nullopt;
    return found->second.bytes;
}

std::vector<std::string> Package::List(std::string_view prefix) {
    std::vector<std::string> names;
    for (const auto& [name, entry] : TheEntries()) {
        if (name.starts_with(prefix)) names.push_back(name);
    }
    return names;
}

std::string Package::Origin(std::string_view name) {
    const auto found = TheEntries().find(name);
    return found == TheEntries().end() || found->second.origin.empty() ? std::string(name) : found->second.origin;
}

void Package::Put(std::string name, std::string bytes, std::string origin) {
    Entry& entry = TheEntries()[std::move(name)];
    entry.ownedBytes = std::move(bytes);
    // The view is taken after the move, as it must point at the entry's own string. Map nodes stay
    // where they are, so adding other files does not disturb it.
    entry.bytes = entry.ownedBytes;
    entry.origin = std::move(origin);
}

void Package::Mount(std::string_view prefix, const std::filesystem::path& folder) {
    std::error_code error;
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder, error)) {
        if (!file.is_regular_file()) continue;
        auto bytes = ReadFile(file.path());
        if (!bytes) throw FatalError(file.path().string() + ": cannot be read");
        // With the prefix "data" and the folder /tmp/mod, the file /tmp/mod/a/b.xml is stored as
        // "data/a/b.xml".
        Put((prefix / file.path().lexically_relative(folder)).generic_string(), std::move(*bytes), file.path());
    }
    // Set when the folder could not be opened; the loop above then had nothing to visit.
    if (error) throw FatalError(folder.string() + ": " + error.message());
}

void Package::Reset() {
    TheEntries() = PackedEntries();
}

}  // namespace quendral
