/*
 * Holds the graphics in two structures: displayObjs owns them and gives each its index, and a map
 * beside it leads from a name to the same object. Register fills both, while the functions that
 * add nameless graphics touch the list alone. The list comes either from baking, entry by entry,
 * or from ReadLayout, which replaces all of it with what LayoutText once wrote. Pointers handed
 * out are good until InitOnce empties the list.
 */
#include "render/graphic_objects.h"

#include <fmt/format.h>

#include <unordered_map>

#include "flow/game_settings.h"
#include "frame/utils.h"
#include "platform/display/art.h"
#include "platform/display/bitmap_data.h"
#include "platform/storage/xml.h"
#include "render/pages/preparing_data.h"
#include "render/pages/texture_page_includes.h"
#include "render/pages/tool_files.h"

namespace quendral {
namespace {

// The keys are the graphics' own `origName`s, which live as long as the list.
std::unordered_map<std::string_view, DisplayObj*>& Dict() {
    static std::unordered_map<std::string_view, DisplayObj*> dict;
    return dict;
}

std::shared_ptr<Clip> CreateClip(std::string_view name) {
    auto clip = Art::Create(name);
    if (!clip) Utils::traceerror(fmt::format("Graphic Objects - can't find obj: {}", name));
    return clip;
}

}  // namespace

void GraphicObjects::InitOnce() {
    // Entries can be null, because Add keeps a place for art it can't find.
    for (const auto& graphic : displayObjs) {
        if (graphic) graphic->DisposeOf();
    }
    // The map goes before the list, as its keys view strings inside the graphics that the list is
    // about to destroy.
    Dict().clear();
    displayObjs.clear();
}

DisplayObj* GraphicObjects::GetDisplayObjByName(std::string_view name) {
    const auto found = Dict().find(name);
    return found != Dict().end() ? found->second : nullptr;
}

// Null has two meanings here: the index is out of range, or the entry at it is an empty one.
DisplayObj* GraphicObjects::GetDisplayObjByIndex(int i) {
    return HasIndex(displayObjs, i) ? displayObjs[i].get() : nullptr;
}

void GraphicObjects::RemoveDisplayObjByName(std::string_view name) {
    Dict().erase(name);
}

int GraphicObjects::GetFrameIndexLabel(int i, std::string_view label) {
    const DisplayObj* graphic = GetDisplayObjByIndex(i);
    return graphic != nullptr ? graphic->GetFrameIndexLabel(label) : 0;
}

// The result 0 for a missing graphic or bitmap can't be told from a pixel whose value is 0.
uint32_t GraphicObjects::GetPixelAt(int i, int frame, int x, int y) {
    const DisplayObj* graphic = GetDisplayObjByIndex(i);
    const BitmapData* bitmap = graphic != nullptr ? graphic->GetBitmapData(frame) : nullptr;
    return bitmap != nullptr ? bitmap->GetPixel32(x, y) : 0;
}

DisplayObj* GraphicObjects::Register(std::unique_ptr<DisplayObj> graphic) {
    DisplayObj* added = displayObjs.emplace_back(std::move(graphic)).get();
    // A repeated name now leads to the newer graphic. The key still views the first one's name,
    // which is sound because that graphic stays in the list.
    Dict()[added->origName] = added;
    return added;
}

void GraphicObjects::Load() {
    // When pages are baked in this run, Add fills the list, and reading a layout would wipe it.
    if (!GameSettings::loadTextureFiles) return;
    ReadLayout(XmlDocument::FromPackage(BakedFile(layoutFileName)).Root());
}

void GraphicObjects::ReadLayout(const XmlNode& root) {
    InitOnce();
    for (const XmlNode& group : root.Children("graphicobjects")) {
        for (const XmlNode& element : group.Children("object")) {
            auto graphic = std::make_unique<DisplayObj>();
            graphic->Load(element);
            Register(std::move(graphic));
        }
    }
}

std::string GraphicObjects::LayoutText() {
    std::string text = "<data>\n<graphicobjects>\n";
    for (const auto& graphic : displayObjs) {
        // Empty entries are not written, so indices can move over a save and a load: of a, empty,
        // b, the last goes from index 2 to index 1.
        if (graphic) text += graphic->Save();
    }
    return text + "</graphicobjects>\n</data>\n";
}

void GraphicObjects::Save() {
    ToolFiles::Write(layoutFileName, LayoutText());
}

DisplayObj* GraphicObjects::Add(std::string_view mcName, const PreparingModifier* modifier,
                                std::optional<std::string_view> instName) {
    const auto clip = CreateClip(mcName);
    // The new entry is a null pointer, so the caller gets null although the list has grown by one.
    if (!clip) return displayObjs.emplace_back().get();
    clip->name = mcName;
    return Register(std::make_unique<DisplayObj>(clip, 1, modifier != nullptr ? *modifier : PreparingData::mod_default,
                                                 nullptr, instName.value_or(mcName)));
}

void GraphicObjects::AddBitmapFont(const BitmapFont& font, std::string_view name, const PreparingModifier& modifier) {
    auto graphic = std::make_unique<DisplayObj>();
    // The name has to be set before Register, which takes it as the key.
    graphic->origName = name;
    graphic->CreateBitmapFont(font, modifier);
    Register(std::move(graphic));
}

DisplayObj* GraphicObjects::AddDobjEmptyBitmap(int width, int height, bool transparent) {
    DisplayObj* graphic = displayObjs.emplace_back(std::make_unique<DisplayObj>()).get();
    graphic->frames.emplace_back(std::make_unique<DisplayObjFrame>())
        ->CreateStandalone(std::make_shared<BitmapData>(width, height, transparent));
    return graphic;
}

void GraphicObjects::Create(std::string_view className, const DisplayObj::FrameCallback& callback) {
    const auto clip = CreateClip(className);
    if (!clip) return;
    // The callback runs before the graphic is built from the clip, so it can still change what is
    // baked.
    if (callback) callback(*clip);
    displayObjs.push_back(std::make_unique<DisplayObj>(clip, 1, PreparingData::mod_default));
}

}  // namespace quendral
