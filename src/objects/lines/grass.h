// The tufts that stand along the shallow edges of a level's ground lines. They are placed and hidden here; nothing
// draws them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/core/numbers.h"

namespace quendral {

class DisplayObjFrame;

// The variants of one frame of a grass graphic.
struct GrassFrame {
    void AddDof(DisplayObjFrame* displayFrame, double scale, int rot);
    // The first of equally near variants; 0 when there are none.
    int GetNearestScaleFrame(double scale) const;

    std::string mcName;
    int frameIndex = 0;
    std::vector<DisplayObjFrame*> dofs;
    std::vector<double> scales;
    std::vector<int> rots;
};

struct GrassItem {
    // A new tuft, placed where this one stands now.
    GrassItem Clone() const { return {xpos, ypos, xpos, ypos, gf, frameIndex, visible}; }

    double origx = 0;
    double origy = 0;
    double xpos = 0;
    double ypos = 0;
    const GrassFrame* gf = nullptr;
    int frameIndex = 0;
    bool visible = true;
    double rot = 0;
    int timer = 0;
};

class Grass {
public:
    static void InitOnce();
    static void InitForLevel();

    // Only a shallow edge that runs from left to right gets tufts.
    static void AddLine(Point p0, Point p1, std::string_view artName);
    // Hides the tufts that have something above them in the second physics space.
    static void RemoveHiddenGrass();
    static std::optional<Point> GetRandomPoint();
    static const GrassFrame* GetGrassFrame(std::string_view artName, int frameIndex);

    static inline std::vector<GrassItem> list;
    static inline std::vector<GrassFrame> frames;
    // The extent that flying birds cross.
    static inline double minX = notANumber;
    static inline double maxX = notANumber;
};

}  // namespace quendral
