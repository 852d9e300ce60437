/*
 * Turns held keys into a sub-mode and mouse presses into edits of the outlines. Update picks a row
 * of the table in SubModes, OnMouseDown runs that row's function, and OnMouseMove carries on a
 * drag or a scale. They share objLines and the two current indexes, which GetCurrentLine and
 * GetCurrentPoint turn into a pointer or null. Render draws the art below the outlines, and Print
 * writes out the first outline. Code that empties objLines must also clear scaledLine, which
 * points into it without owning anything.
 */
#include "editor/modes/lines/edit_mode_obj_col.h"

#include <fmt/format.h>

#include <utility>

#include "editor/modes/mode_tools.h"
#include "editor/shell/phys_editor.h"
#include "flow/game.h"
#include "frame/defs.h"
#include "frame/input/key_reader.h"
#include "frame/input/mouse_control.h"
#include "frame/utils.h"
#include "platform/app/app.h"
#include "world/definitions/phys_objs.h"
#include "world/lookups.h"

namespace quendral {
namespace {

using Key = KeyCodes;

// A pointer 250 units right of the press gives a factor of 1.25, and one 500 units left gives 0.5.
constexpr double scalePerUnit = 0.001;  // for each world unit that the pointer is right of the press
constexpr size_t maxPointsPerText = 100'000;

constexpr std::uint32_t lineColour = 0xffffff;
constexpr std::uint32_t pointColour = 0xffff0000;
constexpr std::uint32_t currentPointColour = 0xffffff00;

// This mode ignores the zoom.
Point ToView(Point world) {
    // With scrollX at 50, world x 400 is drawn at 350.
    return world - Point{PhysEditor::scrollX, PhysEditor::scrollY};
}

}  // namespace

// The first whose key is held wins.
std::span<const EditMode_ObjCol::SubMode> EditMode_ObjCol::SubModes() {
    // The row without a key must stay last: it matches whenever addlineActive is on, so rows below
    // it could not be reached. Rows that share a name must share a function too, because
    // OnMouseDown searches by name and takes the first. With T and SHIFT both held, the scale row
    // wins.
    static constexpr SubMode table[] = {
        {"scaleline", "scale line", Key::KEY_T, &EditMode_ObjCol::StartScale},
        {"pick", "pick line", Key::KEY_L, &EditMode_ObjCol::PickLine},
        {"newline", "new line", Key::KEY_N, &EditMode_ObjCol::NewLine},
        {"dragpoint", "drag point", Key::KEY_SHIFT, &EditMode_ObjCol::SelectPoint},
        {"dragline", "drag line", Key::KEY_CONTROL, &EditMode_ObjCol::SelectPoint},
        {"deleteline", "delete line", Key::KEY_DELETE, &EditMode_ObjCol::DeleteLine},
        {"deleteline", "delete line", Key::KEY_SQUIGGLE, &EditMode_ObjCol::DeleteLine},
        {"deletepoint", "delete point", Key::KEY_D, &EditMode_ObjCol::DeletePoint},
        {"insertpoint", "insert on line", Key::KEY_S, &EditMode_ObjCol::InsertOnLine},
        {"selectpoint", "select point", Key::KEY_Q, &EditMode_ObjCol::SelectPoint},
        {"insertafter", "insert after selected", Key::KEY_A, &EditMode_ObjCol::InsertAfter},
        {"addpoint", "add point", 0, &EditMode_ObjCol::AddPoint},
    };
    return table;
}

Point EditMode_ObjCol::ObjCol_GetCentrePos() {
    return Defs::screenRect.Centre();
}

PhysLine* EditMode_ObjCol::GetCurrentLine() const {
    return ItemAt(objLines, currentLineIndex);
}

// The pointer goes into the outline's vector, so it is stale once points are added or removed.
Point* EditMode_ObjCol::GetCurrentPoint() const {
    PhysLine* line = GetCurrentLine();
    return line != nullptr && HasIndex(line->points, currentPointIndex) ? &line->points[currentPointIndex] : nullptr;
}

void EditMode_ObjCol::EnterMode() {
    EditMode_Base::EnterMode();
    PhysEditor::CursorText_Show();
    subMode = "null";
    objLines.clear();
    scaledLine = nullptr;
    // With no scroll, the art's origin lies at the centre of the screen rectangle.
    PhysEditor::scrollX = PhysEditor::scrollY = 0;
}

void EditMode_ObjCol::Update() {
    ChooseSubMode();
    ReadKeys();
}

void EditMode_ObjCol::ChooseSubMode() {
    const auto chosen = std::ranges::find_if(SubModes(), [&](const SubMode& row) {
        // A row without a key depends on the addlineActive switch instead.
        return row.heldKey != 0 ? KeyReader::Down(row.heldKey) : addlineActive;
    });
    // Each call to SubModes gives a span over the same static table, which is why an iterator from
    // one call can be compared with the end of another.
    const bool isIdle = chosen == SubModes().end();
    subMode = isIdle ? "null" : chosen->name;
    PhysEditor::CursorText_Set(isIdle ? "" : chosen->cursorText);
    // Letting go of T ends the scale even while the button is still down.
    if (subMode != "scaleline") scaledLine = nullptr;
}

void EditMode_ObjCol::ReadKeys() {
    PhysLine* line = GetCurrentLine();
    if (KeyReader::Pressed(Key::KEY_9)) addlineActive = !addlineActive;
    if (KeyReader::Pressed(Key::KEY_R)) {
        PhysEditor::UndoTakeSnapshot();
        if (line != nullptr) std::ranges::reverse(line->points);
        // Reversing, like entering an ID, leaves the other keys below unread in this update.
        return;
    }
    if (KeyReader::Pressed(Key::KEY_I)) return EnterID();

    // An outline goes with its last point, so none is empty.
    if (line != nullptr && KeyReader::Pressed(Key::KEY_LEFTSQUAREBRACKET)) PhysEditor::ScrollTo(line->points.front());
    if (line != nullptr && KeyReader::Pressed(Key::KEY_RIGHTSQUAREBRACKET)) PhysEditor::ScrollTo(line->points.back());
    // Stepping destroys the outlines, so it has to come after the last use of line. A P pressed in
    // the same update as a step prints nothing.
    if (KeyReader::Pressed(Key::KEY_1)) StepDefinition(-1);
    if (KeyReader::Pressed(Key::KEY_2)) StepDefinition(1);
    if (KeyReader::Pressed(Key::KEY_P)) Print();
}

void EditMode_ObjCol::OnMouseDown(const DisplayEvent& event) {
    EditMode_Base::OnMouseDown(event);
    const auto row = std::ranges::find(SubModes(), subMode, &SubMode::name);
    // The sub-mode "null" has no row, so an idle press edits nothing.
    if (row == SubModes().end()) return;
    // Picking changes only the selection, so it takes no snapshot.
    if (subMode != "pick") PhysEditor::UndoTakeSnapshot();
    (this->*row->press)();
}

void EditMode_ObjCol::OnMouseMove(const DisplayEvent& event) {
    EditMode_Base::OnMouseMove(event);
    if (!event.buttonDown) return;
    // Scaling comes before the point test because it needs a current outline but no current point.
    Scale();

    Point* point = GetCurrentPoint();
    if (point == nullptr) return;
    if (subMode == "dragpoint") *point = Pointer();
    if (subMode == "dragline") {
        // The step is worked out before the loop, since the loop moves the current point as well.
        // With the point at (10, 10) and the pointer at (15, 12), the whole outline moves by (5,
        // 2), which puts that point under the pointer.
        const Point step = Pointer() - *point;
        for (Point& each : GetCurrentLine()->points) each += step;
    }
}

void EditMode_ObjCol::OnMouseUp(const DisplayEvent& event) {
    EditMode_Base::OnMouseUp(event);
    // One last scale takes in the release position; clearing scaledLine then stops later moves
    // from scaling.
    Scale();
    scaledLine = nullptr;
}

void EditMode_ObjCol::StartScale() {
    scaledLine = GetCurrentLine();
    // Pointer() at the press becomes shapeDrag.centre, from which Scale measures the distance.
    if (scaledLine != nullptr) shapeDrag = {Pointer(), scaledLine->points};
}

void EditMode_ObjCol::Scale() {
    // If another outline has been selected since the press, the scale stops. The pointers are only
    // compared here, and the points are reached through the current index.
    if (scaledLine == nullptr || scaledLine != GetCurrentLine()) return;
    shapeDrag.Scale(GetCurrentLine()->points, 1 + (mxs - shapeDrag.centre.x) * scalePerUnit);
}

void EditMode_ObjCol::SelectLine(int index) {
    currentLineIndex = index;
    // A miss can leave the old point index behind, because GetCurrentPoint gives null without an
    // outline.
    if (index >= 0) currentPointIndex = -1;
}

void EditMode_ObjCol::PickLine() {
    SelectLine(FindLineByEdge(objLines, Pointer()));
}

void EditMode_ObjCol::Lines_SelectLineByPoint(double x, double y) {
    SelectLine(FindLineByPoint(objLines, {x, y}));
}

void EditMode_ObjCol::SelectPoint() {
    // A miss clears the point but keeps the outline selected, so a drag that starts on empty
    // ground moves nothing.
    currentPointIndex = -1;
    const int owner = FindLineByPoint(objLines, Pointer());
    if (owner < 0) return;
    currentLineIndex = owner;
    currentPointIndex = FindPointNear(objLines[owner]->points, Pointer(), pointReach);
}

void EditMode_ObjCol::NewLine() {
    addlineActive = true;
    // The index is taken before the push: with three outlines present, the new one is number 3.
    // AddPoint then gives it its first point at once, which keeps outlines from being empty.
    SelectLine(Count(objLines));
    objLines.push_back(std::make_shared<PhysLine>());
    AddPoint();
    Utils::print(fmt::format("New line {}", currentLineIndex));
}

void EditMode_ObjCol::AddPoint() {
    if (PhysLine* line = GetCurrentLine()) line->points.push_back(Pointer());
}

void EditMode_ObjCol::DeleteLine() {
    // What goes is the outline under the pointer, whatever was selected before. A miss deletes
    // nothing but drops the selection.
    PickLine();
    if (GetCurrentLine() == nullptr) return;
    objLines.erase(objLines.begin() + std::exchange(currentLineIndex, -1));
}

void EditMode_ObjCol::DeletePoint() {
    // The point may belong to an outline other than the current one. Removal shifts the points
    // after it, so the point index is dropped in either case; when RemovePoint reports true, the
    // outline index is dropped as well.
    const LinePoint found = FindLastPointNear(objLines, Pointer(), pointReach);
    if (found.line < 0) return;
    currentPointIndex = -1;
    if (RemovePoint(objLines, found)) currentLineIndex = -1;
}

void EditMode_ObjCol::InsertOnLine() {
    const PhysLine* line = GetCurrentLine();
    const int segment = line != nullptr ? FindOpenSegmentAt(line->points, Pointer()) : -1;
    if (segment < 0) return;
    // A segment has the index of its first point, so selecting that point and inserting after it
    // puts the new point inside the segment.
    currentPointIndex = segment;
    InsertAfter();
}

void EditMode_ObjCol::InsertAfter() {
    if (GetCurrentPoint() == nullptr) return;
    std::vector<Point>& points = GetCurrentLine()->points;
    // Nothing is inserted after the last point; AddPoint is what extends the end. Of four points
    // with 1 current, the new one becomes number 2 and is selected; with 3 current, nothing
    // happens.
    if (currentPointIndex + 1 < Count(points)) points.insert(points.begin() + ++currentPointIndex, Pointer());
}

void EditMode_ObjCol::Lines_MovePoints(double x, double y) {
    if (PhysLine* line = GetCurrentLine()) PushApart(line->points, {x, y});
}

void EditMode_ObjCol::Lines_Subdivide(double x, double y) {
    const LinePoint picked = FindLastPointNear(objLines, {x, y}, pointReach);
    if (picked.line < 0 || GetCurrentPoint() == nullptr) return;
    std::vector<Point>& points = objLines[picked.line]->points;
    if (!HasIndex(points, currentPointIndex)) return;
    // The two points may be given in either order: 5 and 2 become first 2 and last 5.
    const auto [first, last] = std::minmax(currentPointIndex, picked.point);
    points = Subdivided(points, first, last);
}

void EditMode_ObjCol::EnterID() {
    PhysEditor::UndoTakeSnapshot();
    if (GetCurrentLine() == nullptr) return;
    PhysEditor::AddTextEntry(100, 100, "Outline ID", GetCurrentLine()->id, [this](const std::string& text) {
        // The outline is looked up again when the text arrives, because the selection may have
        // changed or gone by then.
        if (PhysLine* outline = GetCurrentLine()) outline->id = text;
    });
}

void EditMode_ObjCol::StepDefinition(int step) {
    for (EditorPiece& piece : PhysEditor::currentPieceList)
        piece.id = StepIndex(piece.id, step, Game::objectDefs.GetNum());
    // The outlines were drawn over the previous definition's art, so they are dropped with it.
    objLines.clear();
    scaledLine = nullptr;
}

void EditMode_ObjCol::Print() const {
    if (objLines.empty()) return;
    std::string all;
    // Long outlines are written in runs: 250,000 points give runs of 100,000, 100,000 and 50,000.
    // Each run gets its own vertices text, with positions taken from the art's origin, and the
    // clipboard receives them joined without a separator.
    for (std::span<const Point> rest = objLines[0]->points; !rest.empty();) {
        const auto run = rest.first(std::min(rest.size(), maxPointsPerText));
        const std::string text = fmt::format("vertices =\"{}\"", VerticesText(run, ObjCol_GetCentrePos()));
        Utils::print(text);
        all += text;
        rest = rest.subspan(run.size());
    }
    App::SetClipboard(all);
}

void EditMode_ObjCol::Render(BitmapData& view) {
    view.FillRect(view.Bounds(), PhysEditor::backdropColour);
    // Art is drawn only when exactly one piece is chosen, and an id without a definition draws
    // none.
    if (PhysEditor::currentPieceList.size() == 1) {
        if (const PhysObj* definition = Game::objectDefs.GetByIndex(PhysEditor::currentPieceList[0].id)) {
            const Point centre = ToView(ObjCol_GetCentrePos());
            definition->RenderAt(centre.x, centre.y, 0, 1, view);
        }
    }
    Editor_RenderObjectCollisionLines();
}

void EditMode_ObjCol::Editor_RenderObjectCollisionLines() const {
    for (int line = 0; line < Count(objLines); ++line) {
        const std::vector<Point>& points = objLines[line]->points;
        const bool isCurrent = line == currentLineIndex;
        // Starting at 1 joins each point to the one before it. The outline stays open, and a
        // single point has no segment.
        for (size_t i = 1; i < points.size(); ++i) {
            PhysEditor::RenderLine(ToView(points[i - 1]), ToView(points[i]), lineColour, isCurrent ? 2 : 1);
        }
        for (int i = 0; i < Count(points); ++i) {
            const Point at = ToView(points[i]);
            const double radius = line == PhysEditor::hoverLineIndex && i == PhysEditor::hoverPointIndex ? 3 : 2;
            // An empty rectangle grown by the radius on each side gives a square 4 wide, or 6 for
            // the hovered point.
            PhysEditor::RenderRectangle(Rect{at.x, at.y, 0, 0}.Inflated(radius, radius),
                                        isCurrent && i == currentPointIndex ? currentPointColour : pointColour);
        }
    }
}

int EditMode_ObjCol::RenderHud(int x, int y) {
    const PhysLine* line = GetCurrentLine();
    y = AddHudLines(x, y,
                    {
                        "I: Line ID: " + (line != nullptr ? line->id : "NONE"),
                        "L: Select Line",
                        "DEL: Delete Line",
                        "D: Delete Point",
                        "SHIFT Drag Point",
                        "CTRL Drag Line",
                        "N: New line",
                        "S: Insert Point On Line",
                        "Q: Select Point",
                        "A: Insert Point After",
                        "T: Scale Line (drag)",
                        "R: Reverse Line Direction",
                        "[ and ]: Move to first / last point of selected line",
                    });

    // The mouse is measured from where the art's origin appears in the view. With the origin at x
    // 350 and the mouse at 360, it shows 10. As zoom is ignored, this matches the offsets that
    // Print writes.
    const Point pointer = Point{MouseControl::x, MouseControl::y} - ToView(ObjCol_GetCentrePos());
    return AddHudLines(x, y,
                       {
                           ScrollPosText(),
                           fmt::format("CursorPos: {} {}", ToInt(pointer.x), ToInt(pointer.y)),
                       });
}

}  // namespace quendral
