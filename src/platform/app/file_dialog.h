// The desktop's own file dialogs, shown through zenity or kdialog. The calls return when the dialog has closed.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>

namespace quendral {

class FileDialog {
public:
    enum class Result { Saved, Cancelled, Failed };
    struct Outcome {
        Result result;
        std::filesystem::path path;  // the whole path of where the file went or was to go; empty after a cancel
        std::error_code error;       // why it was not written
    };

    // Asks where to put the contents, and writes them. With an export folder, without a desktop, or on a desktop that
    // has no dialog, the file goes to a folder under its suggested name. The log says where it went, or why it did not.
    static Outcome Save(std::string_view suggestedName, std::string_view contents);

    // Nothing when the user cancels or the desktop has no dialog.
    static std::optional<std::filesystem::path> Open(std::string_view filterTitle, std::string_view pattern);
};

}  // namespace quendral
