#pragma once

#include <filesystem>
#include <string_view>

namespace quendral {

// What an authoring run writes. A file that cannot be written is logged, and the run goes on to end in failure.
class ToolFiles {
public:
    // The export folder, or else one on the user's desktop.
    static std::filesystem::path Folder();
    static void Write(std::string_view name, std::string_view bytes);

    // Each page that has frames, as a page file and as a picture.
    static void SavePages();
    static void SaveBatchFile();
    static void SaveIncludeFile();

    // The build does without the pictures, which take longer than all the rest.
    static inline bool savePictures = true;
    static inline int numFailures = 0;
};

}  // namespace quendral
