#pragma once

#include <filesystem>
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
    // Each file alone: the levels from ExternalData::levelsXml, the templates from its LayoutTemplatesXML, which
    // is then let go.
    static void LoadLevels();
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

    // What one level may hold in play. Each polygon is cut and made a body when the level starts, and each object made
    // with its records, so many items that each pass the checks of one would still add up to a start of many seconds
    // and gigabytes. The largest shipped level has about 2,000 corners and 750 objects.
    static constexpr size_t mostLevelCorners = 65'536;
    static constexpr size_t mostLevelObjects = 10'000;

    // The most that a file of levels or of layout templates may hold to be read, since the records made of it take many
    // times its size in memory: a file of 1 GB took 20 GB. The shipped levels take under 1 MB, and a level of both
    // 200,000 objects and 2,000,000 corners of lines, far over the budget of play, about 67 MB as the editor writes it.
    static constexpr size_t largestFile = size_t{128} << 20;
    // Says why a file that ReadFile found larger than that was not read.
    static std::string TooLargeToRead(const std::filesystem::path& file);
    // The most elements that such a file may hold besides, since each becomes a record: 128 MB of the smallest rows
    // would take 10 GB as objects (450 bytes each) and 36 GB as lines (1.9 KB each, with their materials' parameters),
    // by the measure of files of 8 MB; at this bound they take 0.9 and 3.7 GB. This is twice the largest level that the
    // editor is checked on, a million objects, as the bound of bytes is about twice its file.
    static constexpr size_t mostElements = 2'000'000;
    // And the most values, attributes and the parameters within them: an object's parameter takes about 370 bytes, so
    // a single list of 128 MB would take 9 GB. The shipped levels give under five to an element.
    static constexpr size_t mostValues = 10'000'000;
    // And the most of the editor's own groups, rows and headers, which are counted apart: six to a record, more than
    // the editor writes of any file that passes the other bounds (five for a level, one for each run of objects and
    // one for each ten corners of a line), so that a file of nothing else is still refused before it is parsed.
    static constexpr size_t mostLayout = 6 * mostElements;
    // What a file of levels or templates with that text is read into, by the measure of those bounds: the elements
    // that open a record and their values, with those that the editor writes of a record whose element leaves them
    // out. The editor's own groups, rows and headers are left out, so that a file which it saves unchanged counts no
    // more than the one it read.
    struct Records {
        size_t elements = 0;
        size_t values = 0;
        size_t layout = 0;  // the editor's groups, rows and headers
    };
    static Records CountRecords(std::string_view text);
    // Why a file of that many would not be read, as "it holds ..., more than the ... that a file of levels may hold",
    // or "" when it would be.
    static std::string TooManyRecords(Records records);
    // Why a file of levels or templates with that text, or that file, would not be read, by its size or by its count
    // of elements or values, or "" when it would be. The file is read through only when its size passes.
    static std::string UnreadableText(std::string_view text);
    static std::string UnreadableFile(const std::filesystem::path& file);

    // Why the items are over the budget, or "" when they are within it.
    static std::string OverBudget(const LevelItems& items);
    // Before play: keeps the first items that fit, sets the others aside in the level, and logs it. The level's file
    // and the editor keep them all.
    static void SetAsideBeyondBudget(Level& level);
    // Puts back at the end what play set aside, in every level.
    static void TakeBackSetAside();
    // All of a level's objects in its own order, with those that play set aside.
    static std::vector<std::shared_ptr<EdObj>> AllInstances(const Level& level);

    static std::string GetGameSpecificLevelDataXML(const Level& level);
    static void ResetAllEditorBDs();

    // Each look-up above adds the levels that it looked at: one by index, and by id or name each up to the one found,
    // or all. Work done for every level should look none of them up, which a test of many levels sees by this count.
    static inline size_t levelsLookedAt = 0;

    static inline std::vector<std::shared_ptr<Level>> list;
    static inline int currentIndex = 0;
    static inline std::vector<std::shared_ptr<LayoutTemplate>> templates;
};

}  // namespace quendral
