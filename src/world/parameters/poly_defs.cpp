/*
 * Registers the parameters of level lines and fills two parallel lists, in which a name and its
 * starting value share an index. The name of the first line material is both the registered
 * default and the starting value.
 */
#include "world/parameters/poly_defs.h"

#include "frame/utils.h"
#include "world/definitions/poly_materials.h"
#include "world/parameters/object_parameters.h"

namespace quendral {

void PolyDefs::InitOnce() {
    if (PolyMaterials::list.empty()) Utils::traceerror("ERROR, there are no line materials");
    const std::string firstMaterial = PolyMaterials::GetNameByIndex(0);

    ObjectParameters::AddParam("line_material", "materiallist", firstMaterial, PolyMaterials::GetMaterialNameList());
    ObjectParameters::AddParamBool("line_spline", false);
    ObjectParameters::AddParamNumber("surface_depth", 20);
    ObjectParameters::AddParamNumber("surface_random", 20);
    ObjectParameters::AddParamNumber("poly_tex_rotation", 0, true, true, 0, 360, 10);
    ObjectParameters::AddParamNumber("poly_tex_scale", 1);

    instanceParams = {"editor_layer",  "game_layer",     "line_material",     "line_spline",
                      "surface_depth", "surface_random", "poly_tex_rotation", "poly_tex_scale"};
    // The starting surface_depth is 40, while the kind registered above has 20, so a new line
    // differs from one whose value is left empty.
    instanceParamsDefaults = {"1", "Centre", firstMaterial, "false", "40", "20", "0", "1"};
}

}  // namespace quendral
