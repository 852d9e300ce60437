/*
 * Builds the library of definitions from the file's root element, finds them by name or position,
 * and writes them all back as one document. Loading registers the parameter kinds first, then
 * reads each definition and fills its panel entries.
 */
#include "world/definitions/phys_objs.h"

#include "flow/game.h"
#include "platform/app/file_dialog.h"
#include "platform/storage/xml.h"
#include "world/definitions/phys_obj_material.h"
#include "world/lookups.h"
#include "world/parameters/object_parameters.h"

namespace quendral {

void PhysObjs::InitObjectParameters() {
    ObjectParameters::AddParamString("po_name", "default");
    ObjectParameters::AddParamString("po_libclass", "generic");
    ObjectParameters::AddParamBool("po_hasphysics", true);
    ObjectParameters::AddParamBool("po_staticobj", false);
    ObjectParameters::AddParamString("po_initfunction");
    ObjectParameters::AddParamString("po_initfunctionparams");
    // The names are joined at this moment, so materials added later don't appear among the
    // choices.
    ObjectParameters::AddParam("po_material", "list", "", JoinNames(Game::physMaterials));
    ObjectParameters::AddParamString("po_graphic");
    ObjectParameters::AddParamString("po_graphicframe", "1");
    ObjectParameters::AddParamString("po_col", "1,15");
    ObjectParameters::AddParamString("po_sensor", "0,0");
    ObjectParameters::AddParamBool("po_snaptofloor", true);
    ObjectParameters::AddParamBool("po_takesurfaceang", true);
}

void PhysObjs::InitFromXml(const XmlNode& root) {
    InitObjectParameters();
    // Loading replaces the library. A plain pointer from an earlier lookup dangles unless
    // something else still shares that definition.
    list.clear();
    for (const XmlNode& element : root.Children("physobj")) {
        PhysObj& definition = *list.emplace_back(std::make_shared<PhysObj>());
        definition.FromXml(element);
        // Has to follow FromXml, which resets the definition along with its entries.
        definition.SetObjParameters();
    }
}

PhysObj* PhysObjs::FindByName(std::string_view name) const {
    return FindSharedBy(list, &PhysObj::name, name);
}

// Since 0 is also the first definition's index, use FindByName to tell an unknown name apart.
int PhysObjs::FindIndexByName(std::string_view name) const {
    return IndexBy(list, &PhysObj::name, name);
}

PhysObj* PhysObjs::GetByIndex(int index) const {
    return ItemAt(list, index);
}

std::string PhysObjs::ToXML() const {
    std::string text = "<data>\n";
    for (const auto& definition : list) text += definition->ToXML() + "\n";
    return text + "</data>\n";
}

void PhysObjs::SaveXML() const {
    FileDialog::Save("Objects_Data.xml", ToXML());
}

}  // namespace quendral
