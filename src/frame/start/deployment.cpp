/*
 * Looks a setting up by name in the packed XML, which is read again for each call; the first match
 * wins.
 */
#include "frame/start/deployment.h"

#include "frame/xml_helper.h"

namespace quendral {

std::string Deployment::Get(std::string_view name) {
    const XmlDocument document = XmlDocument::FromPackage("data/Deployment.xml");
    for (const XmlNode& setting : document.Root().Children("setting")) {
        if (setting.Attribute("name") == name) return XmlHelper::GetAttrString(setting.Attribute("value"));
    }
    return "";
}

}  // namespace quendral
