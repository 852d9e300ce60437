/*
 * Gathers the frames of all graphics and spreads them over texture pages. Frames sign in through
 * AddDobjFrame, and Create then packs them, composes the pages and, if asked, saves the results;
 * with ready-made pages it only builds them from the include list. A page's index is its position
 * in the pages vector, which frames and modifiers rely on, so pages are added and taken off at the
 * end only.
 */
#include "render/pages/texture_pages.h"

#include <fmt/format.h>

#include <algorithm>

#include "flow/game_settings.h"
#include "frame/utils.h"
#include "platform/app/app.h"
#include "platform/core/log.h"
#include "platform/core/parallel.h"
#include "render/graphic_objects.h"
#include "render/pages/preparing.h"
#include "render/pages/preparing_data.h"
#include "render/pages/texture_page_includes.h"
#include "render/pages/tool_files.h"

namespace quendral {
namespace {

TexturePage& AddPage(int width, int height) {
    // The count is taken before the page is added, so it equals the new page's position. The
    // reference outlasts growth of the vector, which holds pointers.
    return *TexturePages::pages.emplace_back(std::make_unique<TexturePage>(Count(TexturePages::pages), width, height));
}

void CreateFromIncludes() {
    for (const TexturePageIncludes::Entry& entry : TexturePageIncludes::Load()) {
        TexturePage& page = AddPage(entry.width, entry.height);
        // An empty page is still added, without a texture, so that the pages after it keep their
        // indices.
        if (!entry.empty) page.CreateFromInclude(TexturePageIncludes::GetGpu_ByteArray(page.index));
    }
}

void FillPredefinedPages() {
    for (const auto& [width, height] : PreparingData::predefinedTextureSizes) {
        TexturePage& page = AddPage(width, height);
        for (DisplayObjFrame* frame : TexturePages::dobjFrames) {
            if (frame->modifier->type == "page" && TextToInt(frame->modifier->value) == page.index + 1)
                page.AddDOF(frame);
        }
    }
}

// Null when no page can hold the frame.
TexturePage* PlaceOnOwnPage(DisplayObjFrame& frame, const Rect& size) {
    if (size.width > PageFile::maxSide || size.height > PageFile::maxSide) return nullptr;
    TexturePage& page =
        AddPage(Utils::NearestSuperiorPow2(ToInt(size.width)), Utils::NearestSuperiorPow2(ToInt(size.height)));
    // The page is sized from the given rectangle but the frame goes in by its own, so this fails
    // if the forced one is too small, or if the frame has no bitmap.
    if (page.AddDOF(&frame)) return &page;
    TexturePages::pages.pop_back();
    return nullptr;
}

void ReportUnplaced(const DisplayObjFrame& frame) {
    const DisplayObj* graphic = frame.parentDobj;
    // Frames count from 1 in the message and in DoesFrameExist, but from 0 in GetFrame.
    int number = 1;
    while (graphic != nullptr && graphic->DoesFrameExist(number) && graphic->GetFrame(number - 1) != &frame) ++number;
    Log::Error(fmt::format("Graphic {}: frame {} ({} x {}) fits on no texture page",
                           graphic != nullptr ? graphic->origName : "", number, frame.sourceRect.width,
                           frame.sourceRect.height));
    ++TexturePages::numUnplacedFrames;
    App::MarkFailed();
}

void PackFrames() {
    auto& frames = TexturePages::dobjFrames;
    // Large frames go first, while there is room, and small ones fill the gaps. The stable sort
    // keeps frames of equal area in the order they signed in.
    std::ranges::stable_sort(frames, std::greater(),
                             [](const auto* frame) { return frame->sourceRect.width * frame->sourceRect.height; });
    FillPredefinedPages();
    for (DisplayObjFrame* frame : frames) {
        if (frame->modifier->IsSeparateTexture())
            PlaceOnOwnPage(*frame, frame->modifier->forcedRectangle.value_or(frame->sourceRect));
        // This catches frames that failed on a shared page as well as on their own.
        if (!frame->assignedToTexturePage) ReportUnplaced(*frame);
    }
    // Placing has to be finished by now, as the jobs run side by side and each works on its own
    // page alone.
    ParallelFor(Count(TexturePages::pages), [](int index) {
        TexturePage& page = *TexturePages::pages[index];
        // Read before the page is composed, which empties its items. The first frame can speak for
        // a separate page, as it is the only one there.
        const PreparingModifier* modifier = page.items.empty() ? nullptr : page.items.front()->modifier;
        page.Create(modifier != nullptr && modifier->IsSeparateTexture() && modifier->IsForcedRectangle());
    });
}

}  // namespace

void TexturePages::InitOnce() {
    pages.clear();
    dobjFrames.clear();
    numUnplacedFrames = 0;
}

void TexturePages::AddDobjFrame(DisplayObjFrame* frame) {
    dobjFrames.push_back(frame);
}

void TexturePages::RemoveDobjFrame(const DisplayObjFrame* frame) {
    std::erase(dobjFrames, frame);
}

void TexturePages::Create() {
    if (GameSettings::loadTextureFiles) return CreateFromIncludes();

    PackFrames();
    Utils::traceerror(fmt::format("num frames: {}    num pages: {}", dobjFrames.size(), pages.size()));
    // The frames have given up their bitmaps, so they must not be packed again.
    dobjFrames.clear();
    if (GameSettings::saveTextureFiles) {
        ToolFiles::SavePages();
        ToolFiles::SaveBatchFile();
        ToolFiles::SaveIncludeFile();
        GraphicObjects::Save();
    }
    for (const char* stage : {"A", "B"})
        Utils::traceerror(fmt::format("{} num objects: {}", stage, GraphicObjects::displayObjs.size()));
}

void TexturePages::LoadGraphicObjectsForPreparing() {
    GraphicObjects::Load();
}

void TexturePages::CreateSeparate(const PreparingObject& entry, int frameIndex) {
    const DisplayObj* graphic = GraphicObjects::GetDisplayObjByName(entry.name);
    DisplayObjFrame* frame = graphic != nullptr ? graphic->GetFrame(frameIndex) : nullptr;
    TexturePage* page = frame != nullptr ? PlaceOnOwnPage(*frame, frame->sourceRect) : nullptr;
    if (page == nullptr) return;
    // The page is composed at once, and the frame then leaves the waiting list so that a later
    // Create doesn't place it a second time.
    page->Create();
    RemoveDobjFrame(frame);
}

s3dTex* TexturePages::GetTexture(int pageIndex) {
    // Null also for a page that exists but has no texture, such as an empty one.
    return HasIndex(pages, pageIndex) ? pages[pageIndex]->s3dTexture.get() : nullptr;
}

}  // namespace quendral
