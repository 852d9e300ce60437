/*
 * Names the page files, and writes and reads the list that describes them. A page's index is its
 * row in the list, so ListText writes a row for every page, empty ones included, and Load returns
 * them in the same order.
 */
#include "render/pages/texture_page_includes.h"

#include <fmt/format.h>

#include "frame/xml_helper.h"
#include "platform/core/numbers.h"
#include "platform/storage/package.h"

namespace quendral {

std::string TexturePageIncludes::PageName(int index, std::string_view suffix) {
    return fmt::format("TexturePage_{}{}", index, suffix);
}

std::vector<TexturePageIncludes::Entry> TexturePageIncludes::Load() {
    const XmlDocument list = XmlDocument::FromPackage(BakedFile(listName));
    std::vector<Entry> entries;
    // Only this section is read back.
    for (const XmlNode& size : list.Root().Child("sizes_gpu").Children("size")) {
        entries.push_back({XmlHelper::GetAttrInt(size.Attribute("width")),
                           XmlHelper::GetAttrInt(size.Attribute("height")),
                           XmlHelper::GetAttrBoolean(size.Attribute("empty"))});
    }
    return entries;
}

std::string TexturePageIncludes::ListText(const std::vector<Entry>& entries) {
    std::string text = "<textureInclude>\r\n";
    const auto addSection = [&](std::string_view name, const auto& rowFor) {
        text += fmt::format("<{}>\r\n", name);
        // Row i stands for page i in each section.
        for (int i = 0; i < Count(entries); ++i) text += fmt::format("<{}/>\r\n", rowFor(i));
        text += fmt::format("</{}>\r\n", name);
    };
    for (const char* target : {"Android", "iOS"}) {
        addSection(target, [target](int i) {
            // Page 3 for iOS gives the source ../TextureIncludes/TexturePage_3_iOS.page.
            return fmt::format(
                R"(embed name="TexturePage_Gpu_{}" source="../TextureIncludes/{}{}.page" mimeType="application/octet-stream")",
                i, PageName(i, "_"), target);
        });
    }
    addSection("pages_gpu", [](int i) { return fmt::format(R"(page name="TexturePage_Gpu_{}")", i); });
    addSection("sizes_gpu", [&](int i) {
        // The flag is written as true or false.
        return fmt::format(R"(size width="{}" height="{}" empty="{}")", entries[i].width, entries[i].height,
                           entries[i].empty);
    });
    return text + "</textureInclude>\r\n";
}

std::string_view TexturePageIncludes::GetGpu_ByteArray(int index) {
    // The package's name has no platform in it: page 3 is baked/TexturePage_3.page.
    return Package::Find(BakedFile(PageName(index, ".page"))).value_or("");
}

}  // namespace quendral
