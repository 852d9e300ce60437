// Line materials: everything about a level line that is not its geometry.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quendral {

class XmlNode;

struct PolyMaterial {
    std::string name;
    std::string graphicName;
    std::string fillName = "1";  // the frames as the file gives them
    int fillFrame = 0;           // counted from 0; -1 for none
    int fillFrame1 = 0;
    int fillFrame2 = 0;
    std::optional<std::string> editorRenderFunctionName;
    std::string initFunctionName;
    std::string initFunctionParameters;
    std::string surfaceName = "normal";
    std::string materialName = "average";
    bool fixed = true;
    bool isStaticObj = false;
    std::string initType = "poly";  // or "surface", "ceiling", "path", "nophysics"
    std::string edType = "poly";    // or "surface", "line", "outline", "path"
    int collisionCategory = 0;
    int collisionMask = 0;
    int sensorCategory = 0;
    int sensorMask = 0;
    int fluidCategory = 0;
    int fluidMask = 0;
    std::string defaultGameLayer = "Centre";
    bool takeSnap = false;
    double defaultZpos = 0;
    std::vector<std::string> instanceParams;
    std::vector<std::string> instanceParamsDefaults;

    void FromXML(const XmlNode& element);
};

class PolyMaterials {
public:
    static void InitOnce();

    static PolyMaterial* GetByName(std::string_view name);
    static std::string GetNameByIndex(int index);  // "" outside the list
    static std::string GetMaterialNameList();      // joined by ","

    static inline std::vector<PolyMaterial> list;
};

}  // namespace quendral
