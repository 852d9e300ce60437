/*
 * Loads the named depths into a static list and a lookup by name, then offers the names as the
 * choices of a parameter. Until InitOnce has run, each name gives the fallback depth.
 */
#include "world/definitions/game_layers.h"

#include "frame/external_data.h"
#include "frame/xml_helper.h"
#include "world/lookups.h"
#include "world/parameters/object_parameters.h"

namespace quendral {

void GameLayer::FromXML(const XmlNode& element) {
    name = XmlHelper::GetAttrString(element.Attribute("name"));
    zpos = XmlHelper::GetAttrNumber(element.Attribute("zpos"));
}

void GameLayers::InitOnce() {
    // Both containers are emptied together, so a repeated call leaves no stale names.
    layers.clear();
    nameDictionary.clear();
    for (const XmlNode& element : ExternalData::GameLayersXML.Root().Children("gamelayer")) {
        GameLayer& layer = layers.emplace_back();
        layer.FromXML(element);
        nameDictionary[layer.name] = layer;
    }
    // The first layer in the file becomes the default, hence the check for an empty list.
    if (!layers.empty()) ObjectParameters::AddParam("game_layer", "list", layers[0].name, JoinNames(layers));
}

double GameLayers::GetZPosByName(std::string_view name) {
    const GameLayer* layer = GetByName(name);
    return layer != nullptr ? layer->zpos : 0;
}

const GameLayer* GameLayers::GetByName(std::string_view name) {
    const auto found = nameDictionary.find(name);
    return found != nameDictionary.end() ? &found->second : nullptr;
}

}  // namespace quendral
