/*
 * Stamps a group of pieces into the level at the pointer. The group lives in
 * PhysEditor::currentPieceList, shared with the rest of the editor: keys and wheel change its
 * pieces, PickPiece replaces them with one taken from the level, and a press makes an instance of
 * each. Pieces hold an index into the object library, which is looked up at each use, so pieces
 * without a definition are skipped when placing, drawing and listing names.
 */
#include "editor/modes/objects/edit_mode_placement.h"

#include <fmt/format.h>

#include "editor/modes/mode_tools.h"
#include "editor/shell/phys_editor.h"
#include "flow/game.h"
#include "frame/input/key_reader.h"
#include "frame/input/mouse_control.h"
#include "frame/utils.h"
#include "world/definitions/phys_objs.h"
#include "world/level/levels.h"

namespace quendral {
namespace {

using Key = KeyCodes;

constexpr double scalePerNotch = 0.1;

// Null for a piece whose index a deletion has left outside the library.
const PhysObj* DefinitionOf(const EditorPiece& piece) {
    return Game::objectDefs.GetByIndex(piece.id);
}

// Each piece steps from its own index, so a mixed group stays mixed.
void StepCurrentPiece(int direction) {
    for (EditorPiece& piece : PhysEditor::currentPieceList) {
        piece.id = StepIndex(piece.id, direction, Game::objectDefs.GetNum());
    }
}

// Each piece turns about its own origin; xoff and yoff stay, so the group keeps its layout. The
// same holds for scaling.
void CurrenPiece_AddRot(double degrees) {
    for (EditorPiece& piece : PhysEditor::currentPieceList) piece.rot += degrees;
}

void CurrenPiece_AddScale(double change) {
    for (EditorPiece& piece : PhysEditor::currentPieceList) piece.scale += change;
}

void TurnPieces(int direction) {
    // Control gives the finer step here: direction -1 turns by -1 degree with it and by -10
    // without.
    const int degrees = KeyReader::Down(Key::KEY_CONTROL) ? 1 : 10;
    CurrenPiece_AddRot(direction * degrees);
}

void ReadShiftArrows() {
    // All keys are read before any change is made. Up and Down step once per press, while Left and
    // Right turn in each tick they are held. Several rows can apply in one tick; Left and Right
    // together cancel out.
    const struct {
        bool applies;
        void (*change)(int direction);
        int direction;
    } arrows[] = {
        {KeyReader::Pressed(Key::KEY_UP), StepCurrentPiece, 1},
        {KeyReader::Pressed(Key::KEY_DOWN), StepCurrentPiece, -1},
        {KeyReader::Down(Key::KEY_LEFT), TurnPieces, -1},
        {KeyReader::Down(Key::KEY_RIGHT), TurnPieces, 1},
    };
    for (const auto& arrow : arrows) {
        if (!arrow.applies) continue;
        PhysEditor::UndoTakeSnapshot();
        arrow.change(arrow.direction);
    }
}

}  // namespace

Point EditMode_Placement::GetPlacingPoint() const {
    // Snapping needs 1 held and a point found; otherwise the pointer's own position is used.
    const auto snapped = KeyReader::Down(Key::KEY_1) ? PhysEditor::SnapToObjects(mxs, mys) : std::nullopt;
    if (!snapped) return Point(mxs, mys);
    Utils::print(fmt::format("snapped to point :{} {}   ->   {} {}", mxs, mys, snapped->x, snapped->y));
    return *snapped;
}

void EditMode_Placement::OnMouseDown(const DisplayEvent& event) {
    EditMode_Base::OnMouseDown(event);
    // Taken once before the loop, so one undo takes back the whole group.
    PhysEditor::UndoTakeSnapshot();
    const Point at = GetPlacingPoint();
    for (const EditorPiece& piece : PhysEditor::currentPieceList) {
        const PhysObj* definition = DefinitionOf(piece);
        if (definition == nullptr) continue;
        // Offsets are added to the placing point: a piece with xoff 20 placed at x 100 lands at
        // 120.
        GetCurrentLevelInstances().push_back(
            Levels::CreateLevelObjInstanceAt(definition->name, at.x + piece.xoff, at.y + piece.yoff, piece.rot,
                                             piece.scale, "", definition->GetInstanceParamsAsString()));
    }
}

void EditMode_Placement::OnMouseWheel(int delta) {
    // Only the sign of the wheel counts: a delta of 3 gives 1, and 0 gives 0.
    const int direction = (delta > 0) - (delta < 0);
    // Shift is tested first, so Shift with Control turns by single degrees instead of scaling.
    if (KeyReader::Down(Key::KEY_SHIFT)) {
        PhysEditor::UndoTakeSnapshot();
        TurnPieces(direction);
    } else if (KeyReader::Down(Key::KEY_CONTROL)) {
        PhysEditor::UndoTakeSnapshot();
        CurrenPiece_AddScale(direction * scalePerNotch);
    } else {
        StepCurrentPiece(direction);
    }
}

void EditMode_Placement::Update() {
    if (KeyReader::Down(Key::KEY_P)) PickPiece();
    if (KeyReader::Down(Key::KEY_SHIFT)) ReadShiftArrows();
}

void EditMode_Placement::PickPiece() const {
    const auto hit = PhysEditor::HitTestPhysObjGraphics(mx, my);
    // Returns before the list is cleared, so a miss keeps the current pieces.
    if (!hit) return;
    PhysEditor::ClearCurrentPieces();
    PhysEditor::AddCurrentPiece(Game::objectDefs.FindIndexByName(hit->typeName), 0, 0, 0, hit->x, hit->y,
                                hit->objParameters->ToString());
}

void EditMode_Placement::Render(BitmapData& view) {
    PhysEditor::RenderScene(view);
    for (const EditorPiece& piece : PhysEditor::currentPieceList) {
        if (const PhysObj* definition = DefinitionOf(piece)) {
            // Drawn at the pointer itself, not at a snapped point.
            RenderDefinitionAt(*definition, {mxs + piece.xoff, mys + piece.yoff}, piece.rot, piece.scale);
        }
    }
}

int EditMode_Placement::RenderHud(int x, int y) {
    std::string names;
    for (const EditorPiece& piece : PhysEditor::currentPieceList) {
        if (const PhysObj* definition = DefinitionOf(piece)) names += definition->name + " ";
    }
    const Point scroll{PhysEditor::scrollX, PhysEditor::scrollY};
    return AddHudLines(
        x, y,
        {names, ScrollPosText(),
         fmt::format("CursorPos: {} {}", ToInt(MouseControl::x + scroll.x), ToInt(MouseControl::y + scroll.y)),
         "P: Pick a piece"});
}

}  // namespace quendral
