/*
 * Reads an item's layer, material and spline setting from its parameters, and completes
 * duplicates.
 */
#include "world/level/editable_object_base.h"

#include "world/definitions/game_layers.h"
#include "world/definitions/poly_materials.h"

namespace quendral {

void EditableObjectBase::SetSortPosFromGameLayer() {
    sort_zpos = GameLayers::GetZPosByName(objParameters->GetParam("game_layer"));
}

bool EditableObjectBase::IsSpline() const {
    return objParameters->GetValueBoolean("line_spline");
}

PolyMaterial* EditableObjectBase::GetCurrentPolyMaterial() const {
    return PolyMaterials::GetByName(objParameters->GetParam("line_material"));
}

int EditableObjectBase::GetCurrentLayer() const {
    const int layer = objParameters->GetValueInt("editor_layer");
    // The parameter counts layers from 1: a stored 3 gives 2, while 0 or 9 falls back to 0.
    return layer >= 1 && layer <= editorLayerCount ? layer - 1 : 0;
}

void EditableObjectBase::CopyBaseToDuplicate(EditableObjectBase& copy) const {
    // An id copied along would make two items answer to the same name.
    copy.id.clear();
    copy.objParameters = objParameters->Clone();
    copy.classType = classType;
}

}  // namespace quendral
