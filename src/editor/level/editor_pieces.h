#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/geometry.h"

namespace quendral {

class EdObj;

struct EditorPiece {
    int id = 0;  // the definition's index in the library
    double rot = 0;
    double xoff = 0;
    double yoff = 0;
    double origx = 0;
    double origy = 0;
    double scale = 1;
    std::string initParams;
};

struct PhysEd_GuideLine {
    static constexpr int Type_Horizontal = 0;
    static constexpr int Type_Vertical = 1;

    int type = Type_Horizontal;
    double x0 = 0;
    double y0 = 0;
    double x1 = 0;
    double y1 = 0;
};

// The pieces that the placement mode holds, and their snapping to the corners of placed objects.
class EditorPieces {
public:
    static void AddCurrentPiece(int id, double rot, double xoff, double yoff, double origx = 0, double origy = 0,
                                std::string_view initParams = "");
    static void ClearCurrentPieces() { currentPieceList.clear(); }
    static Point GetCurrentPieceInitialPos();
    static void Editor_RenderPickedObjectsHilight();

    // Where the nearest two guides cross. Nothing unless there is exactly one piece, and a guide of each kind.
    static std::optional<Point> SnapToObjects(double x, double y);
    static void Editor_GetNearbyGuidelines(const EdObj* except, double x, double y, double alongDistance);

    static inline std::vector<EditorPiece> currentPieceList;
    static inline std::vector<PhysEd_GuideLine> guideLines;
};

}  // namespace quendral
