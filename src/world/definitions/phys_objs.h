#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "world/definitions/phys_obj.h"

namespace quendral {

// The library of object definitions. Game::objectDefs holds it.
class PhysObjs {
public:
    // Also registers the "po_" parameter kinds, which list the physics materials: load those first.
    void InitFromXml(const XmlNode& root);
    static void InitObjectParameters();

    PhysObj* FindByName(std::string_view name) const;
    int FindIndexByName(std::string_view name) const;  // 0 when not found
    int GetNum() const { return static_cast<int>(list.size()); }
    PhysObj* GetByIndex(int index) const;

    // The whole object-definition file, as text and through the save dialog.
    std::string ToXML() const;
    void SaveXML() const;

    std::vector<std::shared_ptr<PhysObj>> list;
};

}  // namespace quendral
