// Draw layers: names for depths. A larger depth is farther back.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace quendral {

class XmlNode;

struct GameLayer {
    std::string name;
    double zpos = 0;

    void FromXML(const XmlNode& element);
};

class GameLayers {
public:
    // Also registers the "game_layer" parameter kind.
    static void InitOnce();

    // 0, in front of the whole level, for a name that is no layer.
    static double GetZPosByName(std::string_view name);
    static const GameLayer* GetByName(std::string_view name);

    static inline std::vector<GameLayer> layers;
    static inline std::map<std::string, GameLayer, std::less<>> nameDictionary;  // the last layer of each name
};

}  // namespace quendral
