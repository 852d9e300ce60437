#pragma once

#include <cstdint>
#include <filesystem>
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
    // A close of the window that would keep edits which the editor could not take back is held, once, by a question
    // that says so, while the editor asks nothing else; its Yes, or a second close, ends the game. Outside the editor,
    // after it was left to play or on any page, the editor opens on the level again to ask.
    static bool HoldClose();
    // After a file of that name was written to the path from what the editor holds.
    static void Saved(std::string_view fileName, const std::filesystem::path& path, std::string_view contents);

    // Where this game keeps the unsaved edits of the file of that name (Levels_Data.xml, Templates_Data.xml): a file of
    // the storage folder named by the file that they are made on.
    static std::filesystem::path KeptFile(std::string_view fileName);

    // By file name, of what the file held as it was last loaded or saved (LevelsDigest, TemplatesDigest).
    static inline std::map<std::string, std::uint64_t, std::less<>> savedDigests;
    // By file name, the digest of the bytes that the edited file held as the editor opened it or saved over it.
    static inline std::map<std::string, std::string, std::less<>> heldDigests;
    static inline bool offerPending = false;
};

}  // namespace quendral
