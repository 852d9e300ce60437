/*
 * Finds the bitmap that fills a material's lines, and gives null when any step of the lookup
 * fails, which DrawBody takes as no fill.
 */
#include "editor/items/material_texture.h"

#include "render/display_obj.h"
#include "render/graphic_objects.h"
#include "world/definitions/poly_materials.h"

namespace quendral {

std::shared_ptr<const BitmapData> FillTextureOf(const PolyMaterial* material) {
    if (material == nullptr || material->graphicName.empty()) return nullptr;
    const DisplayObj* art = GraphicObjects::GetDisplayObjByName(material->graphicName);
    if (art == nullptr) return nullptr;
    // A frame number past the end falls back to frame 0.
    DisplayObjFrame* frame = art->GetFrame(material->fillFrame < art->GetNumFrames() ? material->fillFrame : 0);
    return frame != nullptr && frame->GetBitmapData() != nullptr ? frame->bitmapData : nullptr;
}

}  // namespace quendral
