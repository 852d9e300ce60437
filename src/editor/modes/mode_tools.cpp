/*
 * Shared helpers that place the view and side panel text, step through lists and follow drags and
 * held keys. The view functions work through PhysEditor's shared scroll and zoom, while HeldChange
 * and DragBox carry their own state from one call to the next.
 */
#include "editor/modes/mode_tools.h"

#include <fmt/format.h>

#include "editor/shell/phys_editor.h"
#include "frame/defs.h"
#include "world/definitions/phys_obj.h"

namespace quendral {

int AddHudLines(int x, int y, std::initializer_list<std::string_view> lines) {
    for (const std::string_view line : lines) y += PhysEditor::AddInfoText("hud", x, y, line);
    return y;
}

void CentreViewOn(Point world) {
    // ResetView is given the world position for the view's top left corner, hence the half display
    // taken off each way.
    PhysEditor::ResetView(world.x - Defs::displayarea_w2, world.y - Defs::displayarea_h2);
}

void RenderDefinitionAt(const PhysObj& definition, Point world, double rotation, double scale, bool xflip) {
    const Point at = PhysEditor::GetMapPos(world);
    definition.RenderAt(at.x, at.y, rotation, scale * PhysEditor::zoom, *PhysEditor::screenBD,
                        {.canvas = &PhysEditor::Overlay(), .xflip = xflip});
}

std::string ScrollPosText() {
    return fmt::format("ScrollPos: {} {}", ToInt(Round(PhysEditor::scrollX)), ToInt(Round(PhysEditor::scrollY)));
}

int StepIndex(int index, int direction, int count) {
    // Without the count test, a step back in an empty list would give -1.
    if (count == 0 || direction == 0) return index;
    if (direction > 0) return index + 1 < count ? index + 1 : 0;
    return index > 0 ? index - 1 : count - 1;
}

void HeldChange::Update(bool changing) {
    // Only the tick that goes from idle to changing takes a snapshot. A call with false is needed
    // before the next one can.
    if (changing && !active) PhysEditor::UndoTakeSnapshot();
    active = changing;
}

void DragBox::BeginDragRectangle(int x, int y) {
    dragRectX0 = dragRectX1 = x;
    dragRectY0 = dragRectY1 = y;
}

Rect DragBox::GetDragRectangle() const {
    // Sorting the corners keeps the size from going negative: a drag from x 50 to x 20 gives left
    // 20 and width 30.
    const auto [left, right] = std::minmax<double>({1.0 * dragRectX0, 1.0 * dragRectX1});
    const auto [top, bottom] = std::minmax<double>({1.0 * dragRectY0, 1.0 * dragRectY1});
    return {left, top, right - left, bottom - top};
}

}  // namespace quendral
