#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quendral {

// The package's name for a file that the build's authoring run wrote.
inline std::string BakedFile(std::string_view name) {
    return "baked/" + std::string(name);
}

// The ready-made pages of the package, and the include list that names them.
class TexturePageIncludes {
public:
    struct Entry {
        int width = 0;  // the page's own header has the last word
        int height = 0;
        bool empty = false;  // no frame lies on it, so it has no file
    };

    static constexpr std::string_view listName = "textureInclude";

    // "TexturePage_3" and the suffix.
    static std::string PageName(int index, std::string_view suffix);

    static std::vector<Entry> Load();
    static std::string ListText(const std::vector<Entry>& entries);

    // Empty for a page that the package lacks.
    static std::string_view GetGpu_ByteArray(int index);
};

}  // namespace quendral
