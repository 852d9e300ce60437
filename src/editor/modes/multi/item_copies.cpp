/*
 * Copies groups of level items for duplication, pasting and layout templates, keeping the links
 * inside each group intact. CopyIntoLevel works in two passes: the first makes the copies, gives
 * them ids and records each source's id in prev_id, and the second uses those records to turn
 * links from sources to copies. CopyIntoTemplate needs no such translation, because its copies
 * keep their sources' ids. ItemsOf turns such a record back into the flat list that CopyIntoLevel
 * takes.
 */
#include "editor/modes/multi/item_copies.h"

#include <algorithm>

#include "world/parameters/object_parameters.h"

namespace quendral {
namespace {

// The casts sort an item by its class into the matching list, and an item of none of the three
// classes is dropped without a word.
void Append(LevelItems& record, const EdItemPtr& item) {
    if (auto object = std::dynamic_pointer_cast<EdObj>(item)) record.instances.push_back(std::move(object));
    if (auto line = std::dynamic_pointer_cast<EdLine>(item)) record.lines.push_back(std::move(line));
    if (auto joint = std::dynamic_pointer_cast<EdJoint>(item)) record.joints.push_back(std::move(joint));
}

// It has no id yet, so moving it cannot drag the anchors of the level's joints along.
EdItemPtr MovedCopy(const EditableObjectBase& source, Point offset) {
    EdItemPtr copy = source.Duplicate();
    copy->MoveBy(offset.x, offset.y);
    return copy;
}

// Whether a parameter is a link is decided by its registered type, not by its value; a name that
// is not registered counts as no link.
bool IsLink(const ObjParameter& entry) {
    const ObjParam* kind = ObjectParameters::GetObjectParamByName(entry.name);
    return kind != nullptr && (kind->type == "linelink" || kind->type == "objlink");
}

void PointLinksAtCopies(ObjParameters& parameters, const EdItemList& copies) {
    for (ObjParameter& entry : parameters.list) {
        // An empty link must be skipped, or it would match the copy of a source that has no id.
        if (entry.Text().empty() || !IsLink(entry)) continue;
        const auto target = std::ranges::find(copies, entry.Text(), &EditableObjectBase::prev_id);
        // A target outside the group is not found among the copies, so that link keeps its old id.
        if (target != copies.end()) entry.value = (*target)->id;
    }
}

}  // namespace

Point CentreOf(const EdItemList& items) {
    std::vector<Point> handles;
    for (const EdItemPtr& item : items) handles.push_back(item->GetCentreHandle());
    return MeanOf(handles);
}

EdItemList ItemsOf(const LevelItems& record) {
    EdItemList items(record.instances.begin(), record.instances.end());
    items.insert(items.end(), record.lines.begin(), record.lines.end());
    items.insert(items.end(), record.joints.begin(), record.joints.end());
    return items;
}

EdItemList CopyIntoLevel(const EdItemList& sources, Point offset) {
    // A prev_id left from earlier work could be taken for a source of this group.
    EditorLevel::ClearAllPreviousIDs();
    EdItemList copies;
    for (const EdItemPtr& source : sources) {
        const EdItemPtr& copy = copies.emplace_back(MovedCopy(*source, offset));
        copy->prev_id = source->id;
        copy->id = EditorLevel::CreateNewUniqueID();
        Append(*EditorLevel::GetCurrentLevel(), copy);
    }
    // This waits until every copy has its id, since a link may name an item that comes later in
    // the list.
    for (const EdItemPtr& copy : copies) {
        PointLinksAtCopies(*copy->objParameters, copies);
        if (auto* joint = dynamic_cast<EdJoint*>(copy.get())) joint->UpdateLinkages();
    }
    EditorLevel::ClearAllPreviousIDs();
    return copies;
}

std::shared_ptr<LayoutTemplate> CopyIntoTemplate(const EdItemList& sources) {
    auto result = std::make_shared<LayoutTemplate>();
    // With centre handles at (100, 40) and (300, 80) the mean is (200, 60), so the offset is
    // (-200, -60).
    const Point offset = Point{} - CentreOf(sources);
    for (const EdItemPtr& source : sources) {
        const EdItemPtr copy = MovedCopy(*source, offset);
        // Links inside the template go on matching these ids, and CopyIntoLevel translates them
        // when the template is added to a level.
        copy->id = source->id;
        Append(*result, copy);
    }
    return result;
}

}  // namespace quendral
