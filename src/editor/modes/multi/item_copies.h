// Copying groups of items, so that the links and joints among them come to name the copies.
#pragma once

#include <memory>

#include "editor/level/editor_level.h"

namespace quendral {

// The mean of the centre handles.
Point CentreOf(const EdItemList& items);

// Objects, then lines, then joints.
EdItemList ItemsOf(const LevelItems& record);

// Adds moved copies with new ids to the current level, and gives them. A link or joint end that names an item outside
// the group goes on naming it.
EdItemList CopyIntoLevel(const EdItemList& sources, Point offset);

// A template, without an id, of copies that keep their sources' ids and lie around the origin.
std::shared_ptr<LayoutTemplate> CopyIntoTemplate(const EdItemList& sources);

}  // namespace quendral
