#pragma once

#include <functional>
#include <string_view>

#include "platform/storage/xml.h"

namespace quendral {

// The parsed data files, held while start-up builds its records from them.
class ExternalData {
public:
    // Calls the function before it returns. Throws FatalError for a file that does not parse.
    static void Load(const std::function<void()>& onComplete);

    // Releases all but the levels.
    static void RemoveXML();

    // The one exit of the editor's text exports. It copies the text only while copyOutputToClipboard is set.
    static void OutputString(std::string_view text);
    static inline bool copyOutputToClipboard = false;

    static inline XmlDocument xml;  // the object definitions
    static inline XmlDocument PolyMaterialsXML;
    static inline XmlDocument GameLayersXML;
    static inline XmlDocument MaterialsXML;
    static inline XmlDocument ObjectParamsXML;
    static inline XmlDocument LayoutTemplatesXML;
    static inline XmlDocument VehiclesXML;
    static inline XmlDocument TopDownCarDataXML;
    static inline XmlDocument levelsXml;

    static constexpr const char* levelsSaveName = "Levels_Data.xml";
    static constexpr const char* templatesSaveName = "Templates_Data.xml";
};

}  // namespace quendral
