/*
 * Builds the list of assets to bake and works through it. Modify puts the list together from the
 * fixed names, the UI layout and the overrides, in that order, and DoPreparingObject turns one
 * entry into a registered graphic or font. Start runs these steps when pages are baked in this
 * run, and then lets TexturePages make the pages, which needs the graphics' frames to be there
 * first.
 */
#include "render/pages/preparing.h"

#include <fmt/format.h>

#include <algorithm>

#include "flow/game_settings.h"
#include "frame/utils.h"
#include "platform/core/log.h"
#include "platform/display/art.h"
#include "platform/storage/package.h"
#include "platform/storage/xml.h"
#include "render/graphic_objects.h"
#include "render/pages/preparing_data.h"
#include "render/pages/texture_page_includes.h"
#include "render/pages/texture_pages.h"
#include "render/text/bitmap_font.h"
#include "ui/pages/uix.h"
#include "ui/pages/uix_component.h"

namespace quendral {
namespace {

// Components on this UI page are baked at scale 1, those on others at 1.5.
constexpr int hudUiPage = 1;

std::vector<PreparingObject> preparingList;

void MakeFixedList() {
    // The assignment drops the former content, so a second call to Modify doesn't double the
    // entries.
    preparingList = {{"font", std::string(PreparingData::fontName), &PreparingData::mod_default}};
    for (const std::string_view name : PreparingData::GraphicNames()) {
        preparingList.push_back({"gfx", std::string(name), &PreparingData::mod_default});
    }
}

// The first component that shows a graphic decides its modifier.
void AddInUIX() {
    // Duplicates are sought from here on only. A graphic that is also on the fixed list therefore
    // gets a second entry, with its UI modifier.
    const int firstAdded = Count(preparingList);
    for (const auto& component : UIX::GetPreparingList()) {
        // The span is made anew for each component, because push_back may move the vector's
        // storage.
        if (std::ranges::count(std::span(preparingList).subspan(firstAdded), component->mcName,
                               &PreparingObject::name) > 0)
            continue;
        preparingList.push_back({"gfx", component->mcName,
                                 component->uiPage == hudUiPage ? &PreparingData::mod_hud : &PreparingData::mod_ui});
    }
}

std::optional<std::string_view> FindFontFile(const std::string& name) {
    const auto bytes = Package::Find(BakedFile(name));
    if (!bytes) Log::Error(fmt::format("No text will be drawn: {} is missing", name));
    return bytes;
}

// The build generates both of a font's files.
void PrepareFont(const PreparingObject& entry) {
    const auto metrics = FindFontFile(entry.name + ".xml");
    if (!metrics) return;
    const XmlDocument file = XmlDocument::Parse(*metrics, entry.name);
    if (GameSettings::loadTextureFiles) {
        BitmapFonts::Add(file.Root(), nullptr, entry.name);
    } else if (const auto sheet = FindFontFile(entry.name + "_mc.svg")) {
        // Without the sheet the font is not added at all, not even its metrics.
        GraphicObjects::AddBitmapFont(*BitmapFonts::Add(file.Root(), Art::FromSvg(*sheet), entry.name), entry.name,
                                      *entry.modifier);
    }
}

}  // namespace

const std::vector<PreparingObject>& Preparing::GetPreparingList() {
    // A list made here has neither the UI's graphics nor the overrides; those come with Modify.
    if (preparingList.empty()) MakeFixedList();
    return preparingList;
}

void Preparing::Modify() {
    MakeFixedList();
    AddInUIX();
    // The overrides come last so that they win over the choices made above. Every entry of that
    // name changes, duplicates too.
    for (const auto& [name, modifier] : PreparingData::ModifyList()) {
        for (PreparingObject& entry : preparingList) {
            if (entry.name == name) entry.modifier = modifier;
        }
    }
}

void Preparing::DoPreparingObject(const PreparingObject& entry) {
    if (entry.modifier->type == "skip") return;
    if (entry.type == "font") {
        PrepareFont(entry);
    } else if (!GameSettings::loadTextureFiles && Art::Exists(entry.name)) {
        // Art that doesn't exist never gets this far, so it leaves no empty entry. Once baked, the
        // source clip is let go.
        RemoveUnwantedClip(GraphicObjects::Add(entry.name, entry.modifier));
    }
}

void Preparing::RemoveUnwantedClip(DisplayObj* graphic) {
    if (graphic == nullptr || !graphic->origMC) return;
    // The clip is taken out while origMC still holds it, since the reset may destroy it.
    Utils::RemoveClipEntirely(graphic->origMC.get());
    graphic->origMC.reset();
}

void Preparing::RemoveAllUnwantedClips() {
    for (const auto& graphic : GraphicObjects::displayObjs) RemoveUnwantedClip(graphic.get());
}

void Preparing::Start() {
    if (!TexturePages::pages.empty()) return;
    if (!GameSettings::loadTextureFiles) {
        Modify();
        for (const PreparingObject& entry : preparingList) DoPreparingObject(entry);
    }
    TexturePages::Create();
}

}  // namespace quendral
