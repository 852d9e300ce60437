/*
 * Lets the user reorder the levels by dragging their thumbnails and open one with the right
 * button. A press picks a level up, moves update the drop target and the cursor text, and the
 * release looks the target up afresh and hands both to MoveLevel. The grid's cell indices are
 * positions in Levels::list, so changing that list changes what is shown. Thumbnails are cached on
 * the levels: EnterMode drops them, and Render makes those of the visible page when they are
 * absent.
 */
#include "editor/modes/library/edit_mode_level_manager.h"

#include <algorithm>
#include <utility>

#include "editor/level/editor_level.h"
#include "editor/shell/phys_editor.h"
#include "editor/widgets/ed_console.h"
#include "editor/widgets/ed_modal_dialog.h"
#include "frame/defs.h"
#include "world/level/levels.h"

namespace quendral {
namespace {

constexpr int thumbnailWidth = 200;
constexpr int thumbnailHeight = 160;
constexpr double thumbnailZoom = 0.5;
constexpr double labelHeight = 16;
constexpr double dropTargetScale = 1.1;

std::string Caption(const Level& level) {
    return IdAndName(level.id, level.displayName);
}

// The member pointers choose the direction of the copy. They are captured by value, so the answer
// may come after this function has returned.
void AskToCopyInAllLevels(std::string_view question, std::string LevelBase::*from, std::string LevelBase::*to) {
    EdModalDialog::Start(question, "", [=](const EdModalDialogResult& result) {
        if (!result.yes) return;
        for (const auto& level : Levels::list) (*level).*to = (*level).*from;
    });
}

// The view's corner that puts the level's last player in the middle of a thumbnail.
Point ThumbnailScroll(const Level& level) {
    Point scroll;
    for (const auto& object : level.instances) {
        // The search goes on after a match, so a later player replaces an earlier one. With no
        // player the scroll stays at Point's default.
        if (object->typeName.find("player") == std::string::npos) continue;
        // At this zoom half the screen covers 1 / 0.5 = 2 times as many world units. If the
        // screen's centre were (320, 240), a player at (1000, 800) would give the corner (360,
        // 320).
        scroll = Point{object->x, object->y} - Defs::screenRect.Centre() * (1 / thumbnailZoom);
    }
    return scroll;
}

void DrawStretched(BitmapData& target, const BitmapData& picture, const Rect& box) {
    const Matrix fit{box.width / picture.Width(), 0, 0, box.height / picture.Height(), box.x, box.y};
    target.Draw(picture, {.matrix = fit, .smoothing = true});
}

}  // namespace

void EditMode_LevelManager::EnterMode() {
    EditMode_Base::EnterMode();
    PhysEditor::CursorText_Show();
    AddMenu();
    EndDrag();
    // The levels may have been edited since the last visit, so the cached thumbnails are dropped.
    Levels::ResetAllEditorBDs();
}

void EditMode_LevelManager::ExitMode() {
    PhysEditor::menuBar->RemoveAdded();
}

void EditMode_LevelManager::AddMenu() {
    PhysEditor::menuBar->StartAdd();
    ButtonMenu& menu = PhysEditor::menuBar->AddMenu("LEV MANAGER");
    menu.AddButton("Set LevelIDs", PhysEditor::SetLevelIDs);
    menu.AddButton("Names to DisplayNames",
                   [] { AskToCopyInAllLevels("Set all names to displaynames ?", &Level::name, &Level::displayName); });
    menu.AddButton("DisplayNames to Names",
                   [] { AskToCopyInAllLevels("Set all displaynames to names ?", &Level::displayName, &Level::name); });
}

std::shared_ptr<Level> EditMode_LevelManager::GetPieceAtMouse(const DisplayEvent& event) const {
    const int position = grid.IndexAtPointer({event.stageX, event.stageY}, Count(Levels::list));
    return position >= 0 ? Levels::list[position] : nullptr;
}

void EditMode_LevelManager::EndDrag() {
    dragPiece = dropTarget = nullptr;
    PhysEditor::CursorText_Set("");
}

void EditMode_LevelManager::OnMouseDown(const DisplayEvent& event) {
    EditMode_Base::OnMouseDown(event);
    if (dragPiece != nullptr) return;
    dragPiece = dropTarget = GetPieceAtMouse(event);
    if (dragPiece == nullptr) return;
    EdConsole::AddText("Picked level " + Caption(*dragPiece));
    PhysEditor::CursorText_Set(Caption(*dragPiece));
}

void EditMode_LevelManager::OnMouseMove(const DisplayEvent& event) {
    EditMode_Base::OnMouseMove(event);
    // Leaving the picker by its right or top edge gives the drag up, so coming back with the
    // button still down moves nothing.
    if (event.stageX > PagedGrid::pickerRectangle.Right() || event.stageY < PagedGrid::pickerRectangle.y) EndDrag();
    if (dragPiece == nullptr) return;
    dropTarget = GetPieceAtMouse(event);
    // The drop puts the level right after the one under the pointer. A wrapped line may break after a hyphen or a
    // slash, so the words go between spaces alone.
    PhysEditor::CursorText_Set(Caption(*dragPiece) + (dropTarget != nullptr ? " after " + Caption(*dropTarget) : ""));
}

void EditMode_LevelManager::OnMouseUp(const DisplayEvent& event) {
    EditMode_Base::OnMouseUp(event);
    // A copy, because EndDrag clears dragPiece, and the drag has to end even when the drop misses.
    const std::shared_ptr<Level> moved = dragPiece;
    if (moved == nullptr) return;
    EndDrag();

    // Taken from the release itself. dropTarget serves the highlight and the cursor text.
    const auto target = GetPieceAtMouse(event);
    if (target == nullptr) return EdConsole::AddText("Didn't move level");
    EdConsole::AddText("Moved level " + Caption(*moved) + " after " + Caption(*target));
    MoveLevel(moved, target);
}

void EditMode_LevelManager::MoveLevel(const std::shared_ptr<Level>& moved, const std::shared_ptr<Level>& target) {
    // Without this the level would be erased and then not found, and the insert position would lie
    // past the end.
    if (moved == target) return;
    // Kept as a pointer because its index may shift. The call to at throws if currentLevel is
    // outside the list.
    const std::shared_ptr<Level> edited = Levels::list.at(PhysEditor::currentLevel);
    if (std::erase(Levels::list, moved) == 0) return;
    // The target is looked up after the erase, which may have shifted it. Dropping A on C in A B C
    // D gives B C A D, and if B was being edited, its index goes from 1 to 0.
    Levels::list.insert(std::ranges::find(Levels::list, target) + 1, moved);

    // The level being edited stays current at its new place.
    PhysEditor::SetCurrentLevel(static_cast<int>(std::ranges::find(Levels::list, edited) - Levels::list.begin()));
}

void EditMode_LevelManager::OnRightMouseDown(const DisplayEvent& event) {
    EditMode_Base::OnRightMouseDown(event);
    const int position = grid.IndexAtPointer({event.stageX, event.stageY}, Count(Levels::list));
    if (position < 0) return;
    PhysEditor::SetCurrentLevel(position);
    PhysEditor::SetEditMode(PhysEditor::editMode_Multi);
}

void EditMode_LevelManager::OnMouseWheel(int delta) {
    grid.TurnPage(delta, Count(Levels::list));
}

void EditMode_LevelManager::Update() {
    grid.ReadKeys(Count(Levels::list));
}

void EditMode_LevelManager::RenderLevelToBitmapData(int position) {
    Level& level = *Levels::list[position];
    const Point scroll = ThumbnailScroll(level);
    // The PhysEditor drawing calls below work from shared state, so level, scroll and zoom are
    // swapped in here and put back at the end. A return added in between would leave the editor on
    // the wrong level.
    const int editedLevel = std::exchange(PhysEditor::currentLevel, position);
    const double scrollX = std::exchange(PhysEditor::scrollX, scroll.x);
    const double scrollY = std::exchange(PhysEditor::scrollY, scroll.y);
    const double zoom = std::exchange(PhysEditor::zoom, thumbnailZoom);

    BitmapData& view = *PhysEditor::screenBD;
    view.FillRect(view.Bounds(), PhysEditor::backdropColour);
    PhysEditor::RenderBackground(view);
    PhysEditor::RenderSortedEdObjs(true);
    PhysEditor::RenderSortedEdObjs();
    PhysEditor::Editor_RenderJoints(view);
    level.levelManagerBD = std::make_shared<BitmapData>(thumbnailWidth, thumbnailHeight, false);
    DrawStretched(*level.levelManagerBD, view, level.levelManagerBD->Bounds());

    PhysEditor::currentLevel = editedLevel;
    PhysEditor::scrollX = scrollX;
    PhysEditor::scrollY = scrollY;
    PhysEditor::zoom = zoom;
}

void EditMode_LevelManager::Render(BitmapData& view) {
    const std::vector<PagedGrid::Cell> cells = grid.Cells(Count(Levels::list));
    // Missing thumbnails are made before the grid is drawn, because making one overwrites the
    // editor's view.
    for (const auto& cell : cells) {
        if (Levels::list[cell.index]->levelManagerBD == nullptr) RenderLevelToBitmapData(cell.index);
    }

    grid.Render(view);
    for (const auto& [position, box] : cells) {
        const auto& level = Levels::list[position];
        // Outside a drag dropTarget is null and no cell grows. During one, a cell 100 wide is
        // drawn 110 wide, to the right and down from its corner.
        const double scale = level == dropTarget ? dropTargetScale : 1;
        DrawStretched(view, *level->levelManagerBD, {box.x, box.y, box.width * scale, box.height * scale});
        // The white label could not be read on sand or snow.
        PhysEditor::FillRectangle({box.x, box.Bottom() - labelHeight, box.width, labelHeight}, 0, 0.5);
    }
    // Drawn last, so that the held level lies over the grid, at half the thumbnail size, 100 by
    // 80.
    if (dragPiece != nullptr && dragPiece->levelManagerBD != nullptr) {
        DrawStretched(view, *dragPiece->levelManagerBD,
                      {1.0 * mx, 1.0 * my, thumbnailWidth / 2.0, thumbnailHeight / 2.0});
    }
}

int EditMode_LevelManager::RenderHud(int x, int y) {
    y = grid.RenderSizeLine(x, y);
    for (const auto& cell : grid.Cells(Count(Levels::list))) {
        const Level& level = *Levels::list[cell.index];
        PagedGrid::AddLabel(cell, Caption(level));
    }
    return y;
}

}  // namespace quendral
