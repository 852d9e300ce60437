#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "world/level/level.h"

namespace quendral {

class ByteReader;
class ByteWriter;
class XmlNode;

// Every level and layout template. Lookups that find nothing give nullptr, or 0 for an index.
class Levels {
public:
    // Reads both files whole. Needs the object definitions and PolyDefs.
    static void LoadAll();
    static void LoadTemplates();
    static void LoadObjects(LevelItems& record, const XmlNode& element);
    static void LoadLines(LevelItems& record, const XmlNode& element);
    static void LoadJoints(LevelItems& record, const XmlNode& element);

    static Level* GetCurrent() { return GetLevel(currentIndex); }
    static std::vector<std::shared_ptr<EdObj>>* GetCurrentLevelInstances();
    static std::vector<std::shared_ptr<EdJoint>>* GetCurrentLevelJoints();
    static Level* GetCurrentBackgroundLevel();
    static Level* GetLevel(int index);
    static Level* GetLevelLight(int index) { return GetLevel(index); }
    static Level* GetLevelById(std::string_view id);
    static Level* GetLevelByName(std::string_view name);
    static int GetLevelIndexById(std::string_view id);
    static int GetLevelIndexByName(std::string_view name);

    // Takes the last level of that name, unlike the lookups.
    static void SetCurrentByName(std::string_view name);
    static void IncrementLevel();
    static void DecrementLevel();

    static int GetHighestAvailableLevelIndex();
    static int CountCompleteLevels();
    static int CountPerfectLevels();

    // Resets all progress.
    static void ClearAll();

    // The progress section of the save record. A section that is cut short gives false and changes nothing.
    static void ToByteArray(ByteWriter& writer);
    [[nodiscard]] static bool FromByteArray(ByteReader& reader);

    // The new object belongs to no level, and its definition is not checked.
    static std::shared_ptr<EdObj> CreateLevelObjInstanceAt(std::string_view typeName, double x, double y,
                                                           double rotDegrees, double scale,
                                                           std::string_view instanceName = "",
                                                           std::string_view params = "", bool xflip = false);

    static std::string GetGameSpecificLevelDataXML(int index);
    static void ResetAllEditorBDs();

    static inline std::vector<std::shared_ptr<Level>> list;
    static inline int currentIndex = 0;
    static inline std::vector<std::shared_ptr<LayoutTemplate>> templates;
};

}  // namespace quendral
