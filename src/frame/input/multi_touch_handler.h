#pragma once

#include <array>

#include "platform/core/geometry.h"

namespace quendral {

struct InputEvent;

struct MultiTouchItem {
    static constexpr int noTouch = -1;

    void MakeInactive() { *this = {noTouch, x, y, false}; }
    bool IsActive() const { return touchID != noTouch; }

    int touchID = noTouch;
    double x = 0;
    double y = 0;
    bool justPressed = false;
};

// The fingers on the screen while a level runs, in design units.
class MultiTouchHandler {
public:
    static constexpr int maxItems = 10;

    static void Init();
    static void Exit();
    static void InitForLevel();

    // Whether a finger is in the area now. A hit fills the lastTouchPoint fields.
    static bool TestAreaDown(const Rect& area);

    // Whether a new finger came down in the area. Every new finger that it looks at stops being new, hit or not.
    static bool TestAreaPressed(const Rect& area);

    static inline std::array<MultiTouchItem, maxItems> items{};

    // The first finger, for callers that want only one. The position follows any finger.
    static inline int singleID = MultiTouchItem::noTouch;
    static inline bool singleDown = false;
    static inline bool singleReleased = false;
    static inline double singleX = 0, singleY = 0;

    static inline double lastTouchPointNormalisedX = 0, lastTouchPointNormalisedY = 0;  // -1 to 1 across the area
    static inline double lastTouchPointX = 0, lastTouchPointY = 0;                      // from the area's centre
    static inline double lastTouchPointScreenX = 0, lastTouchPointScreenY = 0;

private:
    static MultiTouchItem* GetItemByTouchID(int id);
    static MultiTouchItem* GetOrAddItemByTouchID(int id);
    static void MoveSingle(const InputEvent& event);
    static MultiTouchItem* Track(const InputEvent& event);
    static void OnTouchBegin(const InputEvent& event);
    static void OnTouchMove(const InputEvent& event);
    static void OnTouchEnd(const InputEvent& event);
};

}  // namespace quendral
