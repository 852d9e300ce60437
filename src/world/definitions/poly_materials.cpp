/*
 * Reads the polygon materials into a static list and serves them by name, by position or as one
 * joined list of names. InitOnce has to run before the lookups can find anything, and each run
 * replaces the list.
 */
#include "world/definitions/poly_materials.h"

#include <algorithm>

#include "frame/external_data.h"
#include "frame/xml_helper.h"
#include "platform/core/numbers.h"
#include "platform/core/text.h"
#include "world/lookups.h"

namespace quendral {
namespace {

void ReadFilter(XmlAttribute attribute, int& category, int& mask) {
    const Point pair = XmlHelper::GetAttrPoint(attribute);
    category = ToInt(pair.x);
    mask = ToInt(pair.y);
}

}  // namespace

// Expects a fresh object, because the parameters are appended to what is there and an absent
// "editorrender" leaves the old name. InitOnce provides one for each element.
void PolyMaterial::FromXML(const XmlNode& element) {
    const auto text = [&element](const char* attribute, std::string_view fallback = "") {
        return XmlHelper::GetAttrString(element.Attribute(attribute), fallback);
    };
    name = text("name");
    graphicName = text("clip");
    if (element.Attribute("editorrender")) editorRenderFunctionName = text("editorrender");
    initFunctionName = text("initfunction");
    initFunctionParameters = text("initfunctionparams");
    surfaceName = text("surface", "normal");
    materialName = text("material", "average");
    initType = text("inittype", "poly");
    edType = text("edtype", "poly");
    defaultGameLayer = text("gamelayer", "Centre");
    fixed = XmlHelper::GetAttrBoolean(element.Attribute("fixed"), true);
    isStaticObj = XmlHelper::GetAttrBoolean(element.Attribute("staticobj"));
    takeSnap = XmlHelper::GetAttrBoolean(element.Attribute("takesnap"));
    defaultZpos = XmlHelper::GetAttrNumber(element.Attribute("zpos"));
    ReadFilter(element.Attribute("col"), collisionCategory, collisionMask);
    ReadFilter(element.Attribute("sensor"), sensorCategory, sensorMask);
    ReadFilter(element.Attribute("fluid"), fluidCategory, fluidMask);

    // The text is kept whole in fillName and also split into up to three frames, counted from 1 in
    // the file and from 0 here. "3,5" gives 2, 4 and, for the missing third, 0.
    fillName = text("frame", "1");
    const std::vector<std::string> frames = Split(fillName, ',');
    const auto frame = [&frames](int i) { return HasIndex(frames, i) ? ToInt(TextToNumber(frames[i]) - 1) : 0; };
    fillFrame = frame(0);
    fillFrame1 = frame(1);
    fillFrame2 = frame(2);

    for (const XmlNode& parameter : element.Children("parameter")) {
        // Name and default are pushed together to keep the two lists in step. A repeated name is
        // kept twice here.
        instanceParams.push_back(XmlHelper::GetAttrString(parameter.Attribute("name")));
        instanceParamsDefaults.push_back(XmlHelper::GetAttrString(parameter.Attribute("def")));
    }
}

void PolyMaterials::InitOnce() {
    list.clear();
    for (const XmlNode& element : ExternalData::PolyMaterialsXML.Root().Children("polymat")) {
        list.emplace_back().FromXML(element);
    }
}

// The pointer leads into the static list, so it must not be used after InitOnce runs again.
PolyMaterial* PolyMaterials::GetByName(std::string_view name) {
    return FindBy(list, &PolyMaterial::name, name);
}

std::string PolyMaterials::GetNameByIndex(int index) {
    return HasIndex(list, index) ? list[index].name : "";
}

std::string PolyMaterials::GetMaterialNameList() {
    return JoinNames(list);
}

}  // namespace quendral
