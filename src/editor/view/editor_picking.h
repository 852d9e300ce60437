#pragma once

#include "editor/level/editor_level.h"

namespace quendral {

// Finding the current level's items at a point or in a box. Positions are in the world unless named for the view.
class EditorPicking {
public:
    static std::shared_ptr<EdJoint> HitTestJoint(double x, double y);
    // The object drawn on top of the others whose art covers the point. Locked layers are skipped, hidden ones not.
    static std::shared_ptr<EdObj> HitTestPhysObjGraphics(double viewX, double viewY, bool onlyPhysical = false);

    // A line on a hidden layer holds no point, and an outline only those on its edge.
    static bool LineHolds(EdLine& line, double x, double y);
    // Where the line holds points, in the view, as the polygon that its highlight fills: the line's own outline, or a
    // ground's strip and the fill below it.
    static std::vector<Point> PickedArea(const EdLine& line);
    // The first line that holds the point, or -1.
    static int FindLineIndexAt(double x, double y);
    // The same line, which also becomes the line mode's current one.
    static std::shared_ptr<EdLine> HitTestLineArea(double x, double y);

    // A joint, else an object, else a line.
    static EdItemPtr HitTestAnyObject(double x, double y, double viewX, double viewY);
    static EdItemPtr HitTestAnyObjectNoJoints(double x, double y, double viewX, double viewY);

    // Joints, then lines, then objects.
    static EdItemList DragBoxAnyObject(const Rect& area);
    static EdObjList ObjectsHitTestRectangle(const Rect& area);

    static void Lines_GetCurrentPointUnderCursor(double x, double y);
    static inline int hoverLineIndex = -1;
    static inline int hoverPointIndex = -1;
};

}  // namespace quendral
