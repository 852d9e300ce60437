// Duplicate, copy and paste, and layout templates.
#include <fmt/format.h>

#include "editor/modes/multi/edit_mode_multi.h"
#include "editor/modes/multi/item_copies.h"
#include "editor/shell/phys_editor.h"
#include "editor/widgets/ed_console.h"
#include "frame/defs.h"
#include "frame/utils.h"
#include "world/level/levels.h"

namespace quendral {
namespace {

constexpr Point duplicateOffset{32, 32};  // world units
// Both bounds have five digits, so the made ids run from "id+10000" to "id+99999".
constexpr int firstTemplateNumber = 10000;
constexpr int lastTemplateNumber = 99999;

void ReportCopied(const EdItemList& items) {
    EdConsole::AddText(fmt::format("copied {} objects", items.size()));
}

}  // namespace

// The copies become the selection, so a second call starts from them: an item at (100, 100) gives
// one at (132, 132), then one at (164, 164).
void EditMode_Multi::DuplicateSelectedObjects() {
    PhysEditor::UndoTakeSnapshot();
    Select(CopyIntoLevel(selectedObjects, duplicateOffset));
    EdConsole::AddText(fmt::format("{} Objects duplicated", selectedObjects.size()));
}

// This keeps pointers to the items and not copies of them, so a later paste takes the items as
// they are at that moment.
void EditMode_Multi::CopySelection() {
    copiedObjects = selectedObjects;
    ReportCopied(copiedObjects);
}

void EditMode_Multi::PasteSelection() {
    if (copiedObjects.empty()) return;
    PhysEditor::UndoTakeSnapshot();
    ReportCopied(copiedObjects);
    // The first copied item lands with its centre handle on the mouse and the rest keep their
    // places around it. With the mouse at (500, 300) and that handle at (120, 80), everything
    // moves by (380, 220).
    CopyIntoLevel(copiedObjects, Point(mxs, mys) - copiedObjects.front()->GetCentreHandle());
    ClearSelected();
}

void EditMode_Multi::AddTemplate(const LayoutTemplate& layoutTemplate) {
    PhysEditor::UndoTakeSnapshot();
    const Point at{PhysEditor::scrollX + Defs::displayarea_w2, PhysEditor::scrollY + Defs::displayarea_h2};
    // A template made by CopyIntoTemplate lies around the origin, so the offset is also the point
    // where its centre ends up.
    Select(CopyIntoLevel(ItemsOf(layoutTemplate), at));
}

void EditMode_Multi::MakeTemplateFromSelection() {
    // Leaving before the snapshot keeps an empty selection from adding an undo step that changes
    // nothing.
    if (selectedObjects.empty()) return;
    PhysEditor::UndoTakeSnapshot();
    const auto made = CopyIntoTemplate(selectedObjects);
    made->id = fmt::format("id+{}", Utils::RandBetweenInt(firstTemplateNumber, lastTemplateNumber));
    Levels::templates.push_back(made);
    EdConsole::AddText(fmt::format("added template {} objs: {}", made->id, selectedObjects.size()));
}

// A made template is never changed, so a snapshot shares them all.
std::any EditMode_Multi::ToUndo() const {
    return Levels::templates;
}

// The data must be what ToUndo returned: any_cast throws if it holds another type. Casting to a
// reference avoids a second copy of the list.
void EditMode_Multi::FromUndo(const std::any& data) {
    Levels::templates = std::any_cast<const decltype(Levels::templates)&>(data);
}

}  // namespace quendral
