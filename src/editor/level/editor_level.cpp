/*
 * Finds, names and removes the items of the level being edited, which is kept as an index and
 * looked up anew when needed. Opening a level goes through SetCurrentLevel, which drops the undo
 * list and the selections when they refer to another level's items. Searches go by id, while the
 * removal of a single item goes by its address. Nothing here takes an undo snapshot, so a caller
 * that wants one takes it before the change.
 */
#include "editor/level/editor_level.h"

#include <utility>

#include "editor/items/joint_upkeep.h"
#include "editor/level/editor_undo.h"
#include "editor/shell/editor_modes.h"
#include "frame/utils.h"
#include "world/level/levels.h"

namespace quendral {
namespace {

constexpr int idDigits = 20;

// The level that the snapshots and the modes' selections belong to.
std::weak_ptr<Level> editedLevel;

using IdField = std::string EditableObjectBase::*;

// The field is a member pointer, so one search serves both id and prev_id. An empty id matches the
// first item whose field is empty.
template <typename Item>
std::shared_ptr<Item> FindItem(const std::vector<std::shared_ptr<Item>>& items, IdField field, std::string_view id) {
    const auto found = std::ranges::find_if(items, [&](const auto& item) { return (*item).*field == id; });
    return found != items.end() ? *found : nullptr;
}

// If items of different kinds share an id, a joint wins over a line and a line over an object.
EdItemPtr FindAnyItem(IdField field, std::string_view id) {
    const Level& level = *EditorLevel::GetCurrentLevel();
    if (auto joint = FindItem(level.joints, field, id)) return joint;
    if (auto line = FindItem(level.lines, field, id)) return line;
    return FindItem(level.instances, field, id);
}

template <typename List>
void Erase(List& items, const EditableObjectBase* item) {
    std::erase_if(items, [item](const auto& listed) { return listed.get() == item; });
}

}  // namespace

Level* EditorLevel::GetCurrentLevel() {
    return Levels::GetLevel(currentLevel);
}

Level* EditorLevel::GetBackgroundLevel() {
    const std::string& id = GetCurrentLevel()->backgroundLevelID;
    return id.empty() ? nullptr : Levels::GetLevelById(id);
}

EdItemList EditorLevel::GetAllObjectsList() {
    const Level& level = *GetCurrentLevel();
    EdItemList all(level.joints.begin(), level.joints.end());
    all.insert(all.end(), level.lines.begin(), level.lines.end());
    all.insert(all.end(), level.instances.begin(), level.instances.end());
    return all;
}

void EditorLevel::SetCurrentLevel(int index) {
    // With three levels, 7 becomes 2 and -1 becomes 0. The list must hold at least one level.
    currentLevel = Levels::currentIndex = std::clamp(index, 0, Count(Levels::list) - 1);
    const auto& level = Levels::list[currentLevel];
    // Levels are compared by identity, not by index, so a level that has moved in the list keeps
    // its undo list, and another one at the same index does not inherit it. A destroyed level
    // locks to null, which also counts as a change.
    if (std::exchange(editedLevel, level).lock() == level) return;
    EditorUndo::ClearUndo();
    EditorModes::ForgetSelections();
}

std::string EditorLevel::CreateNewUniqueID() {
    std::string id;
    do {
        id = "uid_";
        for (int i = 0; i < idDigits; ++i) id += std::to_string(Utils::RandBetweenInt(0, 9));
    } while (!CheckIDForUniqueness(id));
    return id;
}

bool EditorLevel::CheckIDForUniqueness(std::string_view id) {
    const Level* level = GetCurrentLevel();
    // With no level any id is free, which lets CreateNewUniqueID finish while the editor is
    // closed. The null test comes first because GetInstanceById needs a level.
    return level == nullptr || (level->GetLineByName(id) == nullptr && !GetInstanceById(id));
}

std::string EditorLevel::GetOrCreateUniqueObjectID(EditableObjectBase& item) {
    if (item.id.empty()) item.id = CreateNewUniqueID();
    return item.id;
}

std::shared_ptr<EdObj> EditorLevel::GetInstanceById(std::string_view id) {
    return FindItem(GetCurrentLevelInstances(), &EditableObjectBase::id, id);
}

EdItemPtr EditorLevel::GetAnyObjectById(std::string_view id) {
    return FindAnyItem(&EditableObjectBase::id, id);
}

EdItemPtr EditorLevel::GetAnyObjectByPreviousId(std::string_view id) {
    return FindAnyItem(&EditableObjectBase::prev_id, id);
}

void EditorLevel::ClearAllPreviousIDs() {
    for (const auto& item : GetAllObjectsList()) item->prev_id.clear();
}

// The lists that do not hold the item are left as they are. The calls compare addresses without
// following them, so the later ones still work if the first released the item.
void EditorLevel::DeleteObject(const EditableObjectBase* item) {
    RemoveFromLevelInstances(item);
    DeleteLine(item);
    DeleteJoint(item);
}

void EditorLevel::DeleteLine(const EditableObjectBase* line) {
    Erase(GetCurrentLevelLines(), line);
}

void EditorLevel::DeleteJoint(const EditableObjectBase* joint) {
    Erase(GetCurrentLevelJoints(), joint);
}

void EditorLevel::RemoveFromLevelInstances(const EditableObjectBase* object) {
    Erase(GetCurrentLevelInstances(), object);
}

void EditorLevel::RemoveByTypeNameFromLevelInstances(std::string_view typeName) {
    // The name is copied because the view may point into an object that this very call releases.
    std::erase_if(GetCurrentLevelInstances(),
                  [name = std::string(typeName)](const auto& object) { return object->typeName == name; });
}

void EditorLevel::RemoveEverything() {
    JointUpkeep::RemoveAllJoints();
    GetCurrentLevelInstances().clear();
    GetCurrentLevelLines().clear();
    EditorModes::ForgetSelections();
}

std::string IdAndName(const std::string& id, const std::string& name) {
    return id == name ? name : id + " " + name;
}

}  // namespace quendral
