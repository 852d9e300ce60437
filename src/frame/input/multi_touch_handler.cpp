/*
 * Follows touches in a fixed set of slots and, beside them, one single finger for simpler use.
 * Begin and move events both pass through Track, which updates the single finger and then finds or
 * takes a slot; an end event frees the slot. The area tests read the slots when called, so they
 * see the state that the last event left.
 */
#include "frame/input/multi_touch_handler.h"

#include <utility>

#include "frame/defs.h"
#include "frame/start/screen_size.h"
#include "frame/utils.h"
#include "platform/display/stage.h"

namespace quendral {

void MultiTouchHandler::Init() {
    items = {};
    Stage& stage = Stage::Get();
    stage.touchBegin.Add(OnTouchBegin);
    stage.touchMove.Add(OnTouchMove);
    stage.touchEnd.Add(OnTouchEnd);
    InitForLevel();
}

void MultiTouchHandler::Exit() {
    Stage& stage = Stage::Get();
    stage.touchBegin.Remove(OnTouchBegin);
    stage.touchMove.Remove(OnTouchMove);
    stage.touchEnd.Remove(OnTouchEnd);
}

// Forgets the single finger only; the slots keep the fingers that are down.
void MultiTouchHandler::InitForLevel() {
    singleReleased = singleDown = false;
    singleID = MultiTouchItem::noTouch;
}

bool MultiTouchHandler::TestAreaDown(const Rect& area) {
    for (const MultiTouchItem& item : items) {
        if (!item.IsActive() || !area.Contains(item.x, item.y)) continue;
        // For an area from 100 to 300 and a finger at 250, the normalised value is 0.5 and the
        // distance from the centre is 50. The first active slot inside the area wins.
        lastTouchPointNormalisedX = Utils::ScaleToPreLimit(-1, 1, area.x, area.Right(), item.x);
        lastTouchPointNormalisedY = Utils::ScaleToPreLimit(-1, 1, area.y, area.Bottom(), item.y);
        lastTouchPointX = item.x - area.Centre().x;
        lastTouchPointY = item.y - area.Centre().y;
        lastTouchPointScreenX = item.x;
        lastTouchPointScreenY = item.y;
        return true;
    }
    return false;
}

bool MultiTouchHandler::TestAreaPressed(const Rect& area) {
    for (MultiTouchItem& item : items) {
        // The flag is cleared before the area is tested, so the order of the two conditions
        // matters. After a hit the later slots are not looked at and stay new for the next call.
        if (std::exchange(item.justPressed, false) && area.Contains(item.x, item.y)) return true;
    }
    return false;
}

MultiTouchItem* MultiTouchHandler::GetItemByTouchID(int id) {
    const auto found = std::ranges::find(items, id, &MultiTouchItem::touchID);
    return found == items.end() ? nullptr : &*found;
}

MultiTouchItem* MultiTouchHandler::GetOrAddItemByTouchID(int id) {
    MultiTouchItem* item = GetItemByTouchID(id);
    // A free slot carries the id noTouch, so the same search finds it. With all 10 taken the
    // result is null and the finger gets no slot.
    if (item == nullptr) item = GetItemByTouchID(MultiTouchItem::noTouch);
    if (item != nullptr) item->touchID = id;
    return item;
}

void MultiTouchHandler::MoveSingle(const InputEvent& event) {
    singleX = ScreenSize::GetScaledMousePosX(event.x);
    singleY = Utils::ScaleToPreLimit(0, Defs::displayarea_h, 0, ScreenSize::gameStageHeight, event.y);
}

MultiTouchItem* MultiTouchHandler::Track(const InputEvent& event) {
    MoveSingle(event);
    // A move can also claim this role: once the single finger has lifted, the next finger to move
    // takes its place.
    if (!singleDown) {
        singleID = event.touchId;
        singleDown = true;
        singleReleased = false;
    }
    MultiTouchItem* item = GetOrAddItemByTouchID(event.touchId);
    if (item != nullptr) {
        item->x = ScreenSize::GetScaledMousePosX(event.x);
        item->y = ScreenSize::GetScaledMousePosY(event.y);
    }
    return item;
}

void MultiTouchHandler::OnTouchBegin(const InputEvent& event) {
    if (MultiTouchItem* item = Track(event)) item->justPressed = true;
}

void MultiTouchHandler::OnTouchMove(const InputEvent& event) {
    Track(event);
}

void MultiTouchHandler::OnTouchEnd(const InputEvent& event) {
    if (singleDown && event.touchId == singleID) {
        singleReleased = true;
        singleDown = false;
    }
    MoveSingle(event);
    // The slot keeps its last position but loses justPressed, so a tap that ends before
    // TestAreaPressed runs is not reported there.
    if (MultiTouchItem* item = GetItemByTouchID(event.touchId)) item->MakeInactive();
}

}  // namespace quendral
