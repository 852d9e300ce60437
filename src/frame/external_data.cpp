/*
 * Loads a fixed set of XML files into the static documents of ExternalData and later empties them
 * again, driven by one table. What is built from the documents must be built before RemoveXML
 * runs.
 */
#include "frame/external_data.h"

#include "platform/app/app.h"

namespace quendral {
namespace {

// Load and RemoveXML both walk this table, so a row added here is loaded and released with no
// other change.
constexpr struct {
    XmlDocument* holder;
    const char* file;
} dataFiles[] = {
    {&ExternalData::xml, "data/Objects_Data.xml"},
    {&ExternalData::PolyMaterialsXML, "data/PolyMaterials_Data.xml"},
    {&ExternalData::GameLayersXML, "data/GameLayers_Data.xml"},
    {&ExternalData::MaterialsXML, "data/Materials_Data.xml"},
    {&ExternalData::ObjectParamsXML, "data/ObjectParams_Data.xml"},
    {&ExternalData::LayoutTemplatesXML, "data/LayoutTemplates_Data.xml"},
    {&ExternalData::VehiclesXML, "data/Vehicle_Data.xml"},
    {&ExternalData::TopDownCarDataXML, "data/TopDownCarData_Data.xml"},
    {&ExternalData::levelsXml, "data/Levels.xml"},
};

}  // namespace

void ExternalData::Load(const std::function<void()>& onComplete) {
    for (const auto& [holder, file] : dataFiles) *holder = XmlDocument::FromPackage(file);
    if (onComplete) onComplete();
}

void ExternalData::RemoveXML() {
    for (const auto& [holder, file] : dataFiles) {
        // Compares addresses, not contents, to spare the levels.
        if (holder != &levelsXml) *holder = {};
    }
}

void ExternalData::OutputString(std::string_view text) {
    if (copyOutputToClipboard) App::SetClipboard(text);
}

}  // namespace quendral
