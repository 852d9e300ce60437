#pragma once

#include "editor/level/editor_level.h"
#include "platform/display/bitmap_data.h"

namespace quendral {

class EdLine;

// Draws the current level into the view.
class EditorScene {
public:
    // The usual picture under a mode's highlights: backdrop, grids, background level, level and joints.
    static void RenderScene(BitmapData& target);

    // Objects and lines, farthest first.
    static void RenderSortedEdObjs(bool backgroundLevel = false);
    static void Editor_RenderJoints(BitmapData& target);

    // The objects as the view draws them: by draw layer, farthest first, and in list order within a layer, so that
    // the last one is drawn on top.
    static EdObjList InDrawOrder(const EdObjList& objects);
    // Those of the objects, in their order, whose pictures may reach into the area, in view units. Nothing beyond it is
    // ever drawn there.
    static EdObjList ReachingInto(const EdObjList& objects, const Rect& area);

    // The objects in draw order, the lines in list order.
    static void Editor_RenderObjects();
    static void Editor_RenderLines();

    static void HighlightLinePoly(const EdLine* line);
};

}  // namespace quendral
