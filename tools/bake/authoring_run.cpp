/*
 * Bakes the listed graphics into texture pages and reports what is missing. The font files are
 * made first, then the list is modified, the art is painted in parallel, and the results are
 * registered one by one in list order before the pages are created. Painted pictures are keyed by
 * the address of their list entry, so the preparing list must not be changed or moved between
 * PaintAll and PrepareAll.
 */
#include "authoring_run.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <map>

#include "flow/game_settings.h"
#include "font_sheet.h"
#include "picture_cache.h"
#include "platform/app/app.h"
#include "platform/core/log.h"
#include "platform/core/parallel.h"
#include "platform/display/art.h"
#include "platform/display/clip.h"
#include "platform/storage/package.h"
#include "platform/storage/xml.h"
#include "render/graphic_objects.h"
#include "render/pages/preparing_data.h"
#include "render/pages/texture_page_includes.h"
#include "render/pages/texture_pages.h"
#include "render/pages/tool_files.h"
#include "ui/pages/uix.h"

namespace quendral {
namespace {

using Painted = std::map<const PreparingObject*, std::vector<FramePicture>>;

void MakeFontFiles(const std::filesystem::path& font) {
    const FontSheet sheet = FontSheet::FromFont(font);
    for (const auto& [suffix, text] : {std::pair{".xml", sheet.xml}, {"_mc.svg", sheet.svg}}) {
        // Each file goes to the output and also into the mounted package, where later steps of the
        // same run can find it.
        const std::string name = std::string(PreparingData::fontName) + suffix;
        ToolFiles::Write(name, text);
        Package::Put(BakedFile(name), text);
    }
}

Painted PaintAll(const std::filesystem::path& cacheFolder) {
    std::vector<const PreparingObject*> entries;
    Painted painted;
    for (const PreparingObject& entry : Preparing::GetPreparingList()) {
        if (entry.type != "gfx" || entry.modifier->type != "page" || !Art::Exists(entry.name)) continue;
        entries.push_back(&entry);
        // Makes the map's entry now. The threads below then look up existing keys and each fills
        // its own vector, so the map itself never changes while they run and needs no lock.
        painted[&entry];
    }
    // The large pictures first, so that the small ones fill the cores round them.
    std::ranges::stable_partition(entries, [](const auto* entry) { return entry->modifier->IsSeparateTexture(); });

    const PictureCache cache(cacheFolder);
    ParallelFor(Count(entries), [&](int i) { painted.at(entries[i]) = cache.Paint(*entries[i]); });
    cache.KeepOnly(entries);
    return painted;
}

// The painted pictures carry no labels, so they are read again from the few assets that have any, as a graphic baked
// from its clip would keep them: by the clip's frame index, for the frames that were baked.
void AddLabels(DisplayObj& graphic, const PreparingObject& entry) {
    const auto path = Art::PathOf(entry.name);
    // Searching the text is enough to turn away assets without labels, which saves building their
    // clips a second time.
    if (!path || Package::Find(*path).value_or("").find("data-label") == std::string_view::npos) return;
    const auto clip = Art::Create(entry.name);
    for (int frame = 1; clip && frame <= clip->TotalFrames(); ++frame) {
        // Clip frames count from 1 and labels from 0, so a label on frame 5 is stored with 4, even
        // if some earlier frames were not baked.
        if (!entry.modifier->BakesFrame(frame)) continue;
        clip->GotoAndStop(frame);
        if (const std::string_view label = clip->CurrentFrameLabel(); !label.empty())
            graphic.labels.push_back({std::string(label), frame - 1});
    }
}

void Register(const PreparingObject& entry, const std::vector<FramePicture>& pictures) {
    auto graphic = std::make_unique<DisplayObj>();
    graphic->name = graphic->origName = entry.name;
    graphic->modifier = entry.modifier;
    for (const FramePicture& picture : pictures) {
        graphic->frames.emplace_back(std::make_unique<DisplayObjFrame>())
            ->CreateFromPicture(picture, *entry.modifier, graphic.get());
    }
    AddLabels(*graphic, entry);
    GraphicObjects::Register(std::move(graphic));
}

// Gives the names of the assets that are missing or broken.
std::vector<std::string> PrepareAll(Painted painted) {
    std::vector<std::string> missing;
    for (const PreparingObject& entry : Preparing::GetPreparingList()) {
        // Looking up an entry that was not painted adds an empty vector, which leads to the
        // branches below. A gfx page entry without pictures counts as missing, and other kinds are
        // prepared in the ordinary way.
        if (const auto& pictures = painted[&entry]; !pictures.empty()) {
            Register(entry, pictures);
        } else if (entry.type == "gfx" && entry.modifier->type == "page") {
            missing.push_back(entry.name);
        } else {
            Preparing::DoPreparingObject(entry);
        }
    }
    return missing;
}

void ReportSharedPages() {
    std::string report =
        fmt::format("{} graphics on {} pages", GraphicObjects::displayObjs.size(), TexturePages::pages.size());
    for (int index = 0; index < Count(PreparingData::predefinedTextureSizes); ++index) {
        double used = 0;
        for (const auto& graphic : GraphicObjects::displayObjs) {
            for (const auto& frame : graphic->frames) {
                if (frame->s3dTexture && frame->s3dTexPageIndex == index)
                    used += (frame->u1 - frame->u0) * (frame->v1 - frame->v0);
            }
        }
        report += fmt::format("; shared page {} is {:.0f}% full", index + 1, 100 * used);
    }
    Log::Info(report);
}

}  // namespace

bool RunAuthoring(const AuthoringOptions& options) {
    // These switches are static and stay set after the run. They come first because the steps
    // below depend on them.
    GameSettings::loadTextureFiles = false;
    GameSettings::saveTextureFiles = true;
    GameSettings::debugPrintError = false;
    App::SetExportFolder(options.output);
    ToolFiles::savePictures = options.pictures;

    MakeFontFiles(options.font);
    if (Package::Find("data/UIXLayout.xml")) UIX::LoadLayout(XmlDocument::FromPackage("data/UIXLayout.xml").Root());
    Preparing::Modify();
    const std::vector<std::string> missing = PrepareAll(PaintAll(options.cache));
    TexturePages::Create();

    ReportSharedPages();
    if (!missing.empty())
        Log::Error(fmt::format("No art for {} listed assets: {}", missing.size(), fmt::join(missing, " ")));
    // A file that could not be written always fails the run. Missing art is logged in either case
    // but fails it only under strict, as do frames that found no page.
    return ToolFiles::numFailures == 0 &&
           (!options.strict || (missing.empty() && TexturePages::numUnplacedFrames == 0));
}

}  // namespace quendral
