#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quendral {

struct LayoutTemplate;
struct Level;

// The writers of the levels file and the templates file.
class EditorFiles {
public:
    // Saves whatever the current mode edits (EditMode_Base::Save).
    static void DoSave();
    static void SaveLevels();
    // Through the save dialog. The console says whether it was written.
    static void SaveFile(std::string_view suggestedName, std::string_view contents);

    static std::string GetAllLevelsAsXml();
    // The elements that the levels file would hold, by the measure of the bound of reading, counted from the items
    // without writing them: a level, each of its help screens, objects, joints and lines, and the file's root.
    static size_t ElementsOfLevels();
    // Why the levels, saved now, could not be read back, or "": by their elements as they stand, and by the values
    // and bytes of the last save, which only writing them measures, until the next save.
    static std::string UnreadableLevels();
    static inline std::string unreadableSave;
    static std::string ExportLevelAsXml();
    static std::string ExportLevelAsXmlInner(const Level& level);
    static std::string GetAllTemplatesAsXml();
    // The same of the templates file: a template and each of its objects, joints and lines, and the file's root.
    static size_t ElementsOfTemplates();
    static std::string UnreadableTemplates();
    static inline std::string unreadableTemplatesSave;
    static std::string ExportTemplateAsXML(const LayoutTemplate& layoutTemplate);

    // "", then each class of the definitions that the library shows, in the library's order.
    static std::vector<std::string> GetLibraryFilters();
};

}  // namespace quendral
