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
    static std::string ExportLevelAsXml();
    static std::string ExportLevelAsXmlInner(const Level& level);
    static std::string GetAllTemplatesAsXml();
    static std::string ExportTemplateAsXML(const LayoutTemplate& layoutTemplate);

    // "", then each class of the definitions that the library shows, in the library's order.
    static std::vector<std::string> GetLibraryFilters();
};

}  // namespace quendral
