#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace quendral {

// Edits of the levels and the layout templates that were not saved when the game ended, closed by its window or
// otherwise, are kept in the storage folder. The editor offers them back when it next opens: Yes takes them back and
// No throws them away; either way the kept files go.
class UnsavedEdits {
public:
    // At every opening of the editor. The first notes what the files hold.
    static void EditorOpened();
    // In the editor's tick: asks about kept edits once after an opening, when no other dialog is open.
    static void OfferKeptEdits();
    // After a file of that name was written from what the editor holds.
    static void Saved(std::string_view fileName);

    // By file name, of what the file held as it was last loaded or saved (LevelsDigest, TemplatesDigest).
    static inline std::map<std::string, std::uint64_t, std::less<>> savedDigests;
    static inline bool offerPending = false;
};

}  // namespace quendral
