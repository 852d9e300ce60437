/*
 * Shows either the object definitions or the layout templates on a paged grid and passes the
 * picked one to the mode that places it. The filter narrows Game's definitions into libraryPieces,
 * whose order the grid's cell indices follow for drawing, hovering and clicking. A left click
 * hands one piece over at once, while right clicks gather a selection that Escape hands over as a
 * list. In template mode the same grid indexes Levels::templates for picking and labels.
 */
#include "editor/modes/library/edit_mode_library.h"

#include <fmt/format.h>

#include "editor/items/ed_placement_obj.h"
#include "editor/modes/mode_tools.h"
#include "editor/modes/multi/edit_mode_multi.h"
#include "editor/modes/objects/edit_mode_adjust.h"
#include "editor/shell/phys_editor.h"
#include "flow/game.h"
#include "frame/external_data.h"
#include "frame/input/key_reader.h"
#include "frame/utils.h"
#include "platform/display/stage.h"
#include "world/definitions/phys_objs.h"
#include "world/level/levels.h"

namespace quendral {
namespace {

constexpr std::uint32_t selectionColour = 0xff0000;

void RenderThumbnail(const PhysObj& definition, const Rect& box, BitmapData& view) {
    const Point centre = box.Centre();
    definition.RenderAt(centre.x, centre.y, 0, 1, view, {.canvas = &PhysEditor::Overlay(), .fitBox = box});
    for (int marker = 0; marker < definition.markers.Count(); ++marker) {
        definition.RenderMarkerAt(centre.x, centre.y, 0, PhysEditor::Overlay(), box, marker);
    }
}

}  // namespace

// The filter is set up here and not in EnterMode, so filter and page survive leaving the mode and
// coming back.
void EditMode_Library::InitOnce() {
    EditMode_Base::InitOnce();
    InitLibraryFilter();
}

void EditMode_Library::EnterMode() {
    EditMode_Base::EnterMode();
    PhysEditor::CursorText_Show();
    AddMenu();
}

void EditMode_Library::ExitMode() {
    PhysEditor::menuBar->RemoveAdded();
}

// Also run after definitions are copied or removed, as the filter names may change with them. It
// goes back to the first filter and a default grid, and needs at least one filter, because
// GetLibraryPieces reads entry 0.
void EditMode_Library::InitLibraryFilter() {
    libraryFilters = PhysEditor::GetLibraryFilters();
    for (const std::string& filter : libraryFilters) Utils::print("filter: " + filter);
    grid = {};
    SetLibraryFilter(0);
}

void EditMode_Library::SetLibraryFilter(int index) {
    libraryFilterIndex = index;
    // The new list may have fewer pages than the old one. The selection is left alone: a
    // definition that the filter hides is still selected, and so still placed, edited or deleted
    // with the rest.
    grid.library_page = 0;
    GetLibraryPieces();
}

void EditMode_Library::GetLibraryPieces() {
    const std::string& filter = libraryFilters[libraryFilterIndex];
    // Starts from the full list each time, so a change of filter brings back what the last one
    // left out. An empty filter passes every class, but displayInLibrary still applies.
    libraryPieces = Game::objectDefs.list;
    std::erase_if(libraryPieces, [&](const auto& definition) {
        return !definition->displayInLibrary || (!filter.empty() && definition->libraryClass != filter);
    });
}

std::shared_ptr<PhysObj> EditMode_Library::GetPieceAtMouse(const DisplayEvent& event) const {
    return PieceAt({event.stageX, event.stageY});
}

std::shared_ptr<PhysObj> EditMode_Library::PieceAt(Point pointer) const {
    const int index = grid.IndexAtPointer(pointer, Count(libraryPieces));
    return index >= 0 ? libraryPieces[index] : nullptr;
}

// A page turned under a still pointer puts another piece under it.
void EditMode_Library::UpdateHoverName() {
    // The stage is asked for the pointer because Update and the wheel have no pointer position to
    // pass on.
    const auto definition = PieceAt(Stage::Get().MousePosition());
    library_hoverPieceName = definition != nullptr ? definition->name : "";
}

void EditMode_Library::OnMouseDown(const DisplayEvent& event) {
    EditMode_Base::OnMouseDown(event);
    if (isTemplateMode) {
        PickTemplate(event);
    } else {
        Library_PickPiece(event);
    }
}

void EditMode_Library::Library_PickPiece(const DisplayEvent& event) const {
    const auto definition = GetPieceAtMouse(event);
    if (definition == nullptr) return;
    PhysEditor::SetEditMode(PhysEditor::editMode_Adjust);
    PhysEditor::editModeObj_Adjust->PickSinglePlacementObject(std::make_shared<EdPlacementObj>(definition->name));
    PhysEditor::editModeObj_Adjust->SetSubMode("place");
}

void EditMode_Library::PickTemplate(const DisplayEvent& event) const {
    const int index = grid.IndexAtPointer({event.stageX, event.stageY}, Count(Levels::templates));
    if (index < 0) return;
    PhysEditor::SetEditMode(PhysEditor::editMode_Multi);
    PhysEditor::editModeObj_Multi->AddTemplate(*Levels::templates[index]);
}

void EditMode_Library::PlaceSelection() const {
    if (selectedObjects.empty()) return;
    PhysEditor::SetEditMode(PhysEditor::editMode_Adjust);
    EditMode_Adjust& objectMode = *PhysEditor::editModeObj_Adjust;
    objectMode.SetSubMode("place");
    // The list is emptied before it is filled, so that pieces from an earlier choice do not mix
    // in. The random pick comes last because it needs the full list.
    objectMode.ClearPlacementObjectsList();
    for (const auto& definition : selectedObjects) {
        objectMode.AddPlacementObjectToList(std::make_shared<EdPlacementObj>(definition->name));
    }
    objectMode.PickRandomPlacementObject();
}

void EditMode_Library::OnRightMouseDown(const DisplayEvent& event) {
    EditMode_Base::OnRightMouseDown(event);
    const auto definition = GetPieceAtMouse(event);
    if (isTemplateMode || definition == nullptr) return;
    // erase gives the number removed, so 0 means the definition was not selected yet. With A and B
    // selected, a click on A leaves B, and another click on A gives B, A.
    if (std::erase(selectedObjects, definition) == 0) selectedObjects.push_back(definition);
    SetSelectedParameters();
}

void EditMode_Library::Select(Definitions definitions) {
    selectedObjects = std::move(definitions);
    SetSelectedParameters();
}

void EditMode_Library::OnMouseMove(const DisplayEvent& event) {
    EditMode_Base::OnMouseMove(event);
    UpdateHoverName();
}

void EditMode_Library::OnMouseWheel(int delta) {
    grid.TurnPage(delta, Count(libraryPieces));
    UpdateHoverName();
}

void EditMode_Library::Update() {
    if (KeyReader::Pressed(KeyReader::KEY_T)) isTemplateMode = !isTemplateMode;
    if (KeyReader::Pressed(KeyReader::KEY_C)) Select({});
    if (KeyReader::Pressed(KeyReader::KEY_ESCAPE)) PlaceSelection();
    grid.ReadKeys(Count(libraryPieces));
    UpdateHoverName();
    // Wraps round: with 4 filters, index 3 is followed by (3 + 1) % 4 = 0.
    if (KeyReader::Pressed(KeyReader::KEY_1)) SetLibraryFilter((libraryFilterIndex + 1) % Count(libraryFilters));
}

void EditMode_Library::Save() {
    if (isTemplateMode) {
        PhysEditor::ClearEditorMode();
        const std::string text = PhysEditor::GetAllTemplatesAsXml();
        // Worked out from the same text that is then written, so the two cannot differ.
        PhysEditor::unreadableTemplatesSave = Levels::UnreadableText(text);
        PhysEditor::SaveFile(ExternalData::templatesSaveName, text);
    } else {
        PhysEditor::SaveFile("Objects_Data.xml", Game::objectDefs.ToXML());
    }
}

void EditMode_Library::Render(BitmapData& view) {
    grid.Render(view);
    // Templates get no picture here. Their cells are told apart by the labels from RenderHud.
    if (!isTemplateMode) RenderObjects(view);
}

void EditMode_Library::RenderObjects(BitmapData& view) const {
    for (const auto& cell : grid.Cells(Count(libraryPieces))) {
        const auto& definition = libraryPieces[cell.index];
        RenderThumbnail(*definition, cell.Inner(), view);
        if (std::ranges::count(selectedObjects, definition) > 0) {
            PhysEditor::RenderRectangle(cell.Inner(), selectionColour, 4);
        }
    }
}

int EditMode_Library::RenderHud(int x, int y) {
    y = grid.RenderHud(x, y, libraryFilters, libraryFilterIndex);
    y = AddHudLines(x, y,
                    {
                        "C: Clear multi select",
                        "RMB: toggle multi selection",
                        "ESC: Back to Adjust if multi selected",
                    });

    // Count and label have to come from the same list, or a cell index could run past the shorter
    // one.
    for (const auto& cell : grid.Cells(isTemplateMode ? Count(Levels::templates) : Count(libraryPieces))) {
        PagedGrid::AddLabel(cell, isTemplateMode ? Levels::templates[cell.index]->id : libraryPieces[cell.index]->name);
    }
    return y;
}

std::string EditMode_Library::GetHudDetail() const {
    // library_page counts from 0, so the first of 3 pages reads 1 / 3.
    return fmt::format("{} / {}     {}", grid.library_page + 1, GetNumLibraryPages(), library_hoverPieceName);
}

}  // namespace quendral
