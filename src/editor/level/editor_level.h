#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "world/level/level.h"

namespace quendral {

using EdItemPtr = std::shared_ptr<EditableObjectBase>;
using EdItemList = std::vector<EdItemPtr>;
using EdObjList = std::vector<std::shared_ptr<EdObj>>;
using EdLineList = std::vector<std::shared_ptr<EdLine>>;
using EdJointList = std::vector<std::shared_ptr<EdJoint>>;

// The level being edited: its items, their ids and their removal. Lookups give the first match, or null.
class EditorLevel {
public:
    // While the editor is open there is always a current level.
    static Level* GetCurrentLevel();
    static Level* GetBackgroundLevel();
    static EdObjList& GetCurrentLevelInstances() { return GetCurrentLevel()->instances; }
    static EdLineList& GetCurrentLevelLines() { return GetCurrentLevel()->lines; }
    static EdJointList& GetCurrentLevelJoints() { return GetCurrentLevel()->joints; }
    static void SetCurrentLevelInstances(EdObjList list) { GetCurrentLevelInstances() = std::move(list); }
    // Joints, then lines, then objects.
    static EdItemList GetAllObjectsList();

    // Opens a level for editing and makes it the game's current one. If it is another level than before, the undo
    // list is emptied and the modes let go of their items.
    static void SetCurrentLevel(int index);

    // These two work while the editor is closed, too.
    static std::string CreateNewUniqueID();
    static bool CheckIDForUniqueness(std::string_view id);
    static std::string GetOrCreateUniqueLineID(EditableObjectBase& line) { return GetOrCreateUniqueObjectID(line); }
    static std::string GetOrCreateUniqueObjectID(EditableObjectBase& item);

    static std::shared_ptr<EdObj> GetInstanceById(std::string_view id);
    static EdItemPtr GetAnyObjectById(std::string_view id);
    static EdItemPtr GetAnyObjectByPreviousId(std::string_view id);
    static void ClearAllPreviousIDs();

    // None of these touches the joints or links that name the item.
    static void DeleteObject(const EditableObjectBase* item);
    static void DeleteLine(const EditableObjectBase* line);
    static void DeleteJoint(const EditableObjectBase* joint);
    static void RemoveFromLevelInstances(const EditableObjectBase* object);
    static void RemoveByTypeNameFromLevelInstances(std::string_view typeName);
    static void RemoveEverything();

    static inline int currentLevel = 0;  // in Levels::list
};

// A level's id and then its name, or the name alone where the two are the same, as in a new level.
std::string IdAndName(const std::string& id, const std::string& name);

}  // namespace quendral
