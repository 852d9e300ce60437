/*
 * Writes what an authoring run produces from the shared list in TexturePages: page files, their
 * pictures, batch files for a converter and the list of page sizes. Each save call only reads that
 * list, so the pages have to be created first. All output goes through Write, which counts a
 * failure and returns, so one bad file does not hold up the rest.
 */
#include "render/pages/tool_files.h"

#include <fmt/format.h>

#include <cstdlib>

#include "platform/app/app.h"
#include "platform/core/log.h"
#include "platform/display/bitmap_data.h"
#include "platform/storage/files.h"
#include "render/pages/texture_page_includes.h"
#include "render/pages/texture_pages.h"

namespace quendral {
namespace {

// The "_" goes in where an extension would, so the target and ".page" can follow the page's name.
// The input is the picture that SavePages writes.
std::string ConverterLine(int index, char mode, std::string_view target) {
    return fmt::format("bake convert {} -i {} -o {}{}.page -n 0,0\r\n", mode,
                       TexturePageIncludes::PageName(index, ".png"), TexturePageIncludes::PageName(index, "_"), target);
}

}  // namespace

std::filesystem::path ToolFiles::Folder() {
    if (!App::ExportFolder().empty()) return App::ExportFolder();
    // Without HOME the folder is relative to the working directory.
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home != nullptr ? home : ".") / "Desktop" / "QuendralTextures";
}

void ToolFiles::Write(std::string_view name, std::string_view bytes) {
    const std::filesystem::path path = Folder() / name;
    const std::error_code failure = WriteFile(path, bytes);
    if (!failure) return;
    Log::Error(fmt::format("Cannot write {}: {}", path.string(), failure.message()));
    ++numFailures;
    App::MarkFailed();
}

void ToolFiles::SavePages() {
    for (const auto& page : TexturePages::pages) {
        if (!page->s3dTexture) continue;
        const PageFile& file = page->s3dTexture->byteArray;
        Write(TexturePageIncludes::PageName(page->index, ".page"), file.Bytes());
        // A page that cannot be unpacked still has its page file and only lacks the picture.
        if (const auto texels = savePictures ? file.Unpack() : std::nullopt) {
            Write(TexturePageIncludes::PageName(page->index, ".png"),
                  texels->ToBitmap(0, 0, page->width, page->height)->EncodePng());
        }
    }
}

void ToolFiles::SaveBatchFile() {
    // The converter's input is the pictures, so without them no batch file is written.
    if (!savePictures) return;
    std::string all;
    std::string android;
    std::string ios;
    for (const auto& page : TexturePages::pages) {
        const std::string androidLine = ConverterLine(page->index, 'e', "Android");
        const std::string iosLine = ConverterLine(page->index, 'p', "iOS");
        all += androidLine + iosLine;
        android += androidLine;
        ios += iosLine;
    }
    Write("ConvertTextures_All.bat", all);
    Write("ConvertTextures_Android.bat", android);
    Write("ConvertTextures_IOS.bat", ios);
}

void ToolFiles::SaveIncludeFile() {
    std::vector<TexturePageIncludes::Entry> entries;
    // Pages without a texture are listed too, with the third field set, because an entry carries
    // no index: its place in the list is its page.
    for (const auto& page : TexturePages::pages) entries.push_back({page->width, page->height, !page->s3dTexture});
    Write(TexturePageIncludes::listName, TexturePageIncludes::ListText(entries));
}

}  // namespace quendral
