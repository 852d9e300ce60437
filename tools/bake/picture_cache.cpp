/*
 * Paints the frames of an asset, or reads them back from a file that an earlier bake stored. The
 * file's name holds a hash of the modifier's settings and the art's bytes, so changed input leads
 * to a new name and a stale file is simply no longer read. Looking up and sweeping both build that
 * name in the same way, which is what keeps the sweep from deleting files still in use. Loading
 * and storing must agree on the layout field by field, as the files carry no mark of their format.
 */
#include "picture_cache.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <fstream>
#include <set>

#include "platform/display/art.h"
#include "platform/display/bitmap_data.h"
#include "platform/gpu/page_file.h"
#include "platform/storage/codecs.h"
#include "platform/storage/package.h"

namespace quendral {
namespace {

// A file is a count, and then for each frame this record and the bitmap's pixels, all as they lie in memory.
struct Record {
    Rect area;
    int width = 0;  // 0 without a bitmap
    int height = 0;
    bool blank = false;
};

// True only when the whole span was filled: a stream that ends early sets its fail bit.
template <typename T>
bool Read(std::istream& in, std::span<T> values) {
    return static_cast<bool>(
        in.read(reinterpret_cast<char*>(values.data()), static_cast<std::streamsize>(values.size_bytes())));
}

template <typename T>
void Write(std::ostream& out, std::span<T> values) {
    out.write(reinterpret_cast<const char*>(values.data()), static_cast<std::streamsize>(values.size_bytes()));
}

// Empty for a file that is missing or cut short.
std::vector<FramePicture> Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // Stays 0 when the file cannot be opened, so the loop does not run and the result is empty.
    size_t count = 0;
    Read(in, std::span(&count, 1));
    std::vector<FramePicture> pictures;
    while (pictures.size() < count) {
        Record record;
        // The sides are checked before the bitmap is made, so that a damaged record cannot ask for
        // a huge one. Frames already read are dropped too, as a partial list would pass for the
        // whole asset.
        if (!Read(in, std::span(&record, 1)) || std::max(record.width, record.height) > PageFile::maxSide) return {};
        // Without a width no pixels follow the record, and the next record starts at once.
        const auto bitmap = record.width > 0 ? std::make_shared<BitmapData>(record.width, record.height) : nullptr;
        if (bitmap && !Read(in, bitmap->EditPixels())) return {};
        pictures.push_back({record.area, bitmap, record.blank});
    }
    return pictures;
}

// A failure costs the next bake some time and nothing else.
void Store(const std::filesystem::path& file, const std::vector<FramePicture>& pictures) {
    std::ofstream out(file, std::ios::binary);
    const size_t count = pictures.size();
    Write(out, std::span(&count, 1));
    for (const auto& [area, bitmap, blank] : pictures) {
        const Record record{area, bitmap ? bitmap->Width() : 0, bitmap ? bitmap->Height() : 0, blank};
        Write(out, std::span(&record, 1));
        if (bitmap) Write(out, bitmap->Pixels());
    }
}

// Frames count from 1, and those that the modifier leaves out take no place in the result: if only
// 1 and 3 are baked, frame 3 is at index 1. An asset that cannot be created gives an empty list.
std::vector<FramePicture> PaintAfresh(const PreparingObject& entry) {
    std::vector<FramePicture> pictures;
    const auto clip = Art::Create(entry.name);
    for (int frame = 1; clip && frame <= clip->TotalFrames(); ++frame) {
        if (!entry.modifier->BakesFrame(frame)) continue;
        clip->GotoAndStop(frame);
        pictures.push_back(FramePicture::Paint(*clip, 1, *entry.modifier));
    }
    return pictures;
}

}  // namespace

PictureCache::PictureCache(std::filesystem::path cacheFolder) : folder(std::move(cacheFolder)) {
    if (!folder.empty()) std::filesystem::create_directories(folder);
}

std::filesystem::path PictureCache::FileFor(const PreparingObject& entry) const {
    const PreparingModifier& how = *entry.modifier;
    const Rect forced = how.forcedRectangle.value_or(Rect{});
    // A setting that changes the painted picture must be part of this key, or frames painted under
    // its old value would be read back. The separators keep a frame list of 1,12 apart from 11,2.
    std::string key = fmt::format("{} {} {} {} {} {} {} {}", how.value, how.addBorder, how.scale, forced.x, forced.y,
                                  forced.width, forced.height, fmt::join(how.frameList, ","));
    if (const auto file = Art::PathOf(entry.name)) key += *Package::Find(*file);
    return folder / fmt::format("{}-{}.frames", entry.name, Md5Hex(key));
}

std::vector<FramePicture> PictureCache::Paint(const PreparingObject& entry) const {
    if (folder.empty()) return PaintAfresh(entry);
    const std::filesystem::path file = FileFor(entry);
    std::vector<FramePicture> pictures = Load(file);
    // An empty list is also what a stored file with no frames gives, so an asset that yields none
    // is tried again on each bake.
    if (pictures.empty()) {
        pictures = PaintAfresh(entry);
        Store(file, pictures);
    }
    return pictures;
}

void PictureCache::KeepOnly(const std::vector<const PreparingObject*>& entries) const {
    if (folder.empty()) return;
    std::set<std::filesystem::path> wanted;
    for (const PreparingObject* entry : entries) wanted.insert(FileFor(*entry));
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        // The iterator gives paths as the folder joined with a file name, just as FileFor builds
        // them, so the two compare equal. Files with another extension are left alone.
        if (file.path().extension() == ".frames" && !wanted.contains(file.path())) std::filesystem::remove(file.path());
    }
}

}  // namespace quendral
