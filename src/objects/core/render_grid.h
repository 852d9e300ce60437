// Keeps a level's static objects and lines out of play until the driven vehicle comes near, and tells the draw pass
// which of them are near.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "objects/lines/line_drawing.h"

namespace quendral {

class BitmapData;
class EdLine;
class EdObj;
class GameObj;
struct Level;
struct ParsedParams;

// One static thing of the level: a placed object or a line.
struct RenderGridItem {
    std::shared_ptr<EdObj> edObj;
    std::shared_ptr<EdLine> lineObj;
    double grid_x0 = 0;
    double grid_x1 = 0;
    double grid_y0 = 0;
    double grid_y1 = 0;
    bool instantiated = false;  // its creation has been tried, whatever came of it
    GameObj* go = nullptr;
    // A placed object's parameters, written out and split at the level's start.
    std::string params;
    std::shared_ptr<const ParsedParams> parsed;
    // A line's fill and edge, uploaded at the level's start.
    PreparedLineDrawing lineDrawing;
    // How far a placed object's picture reaches beyond its position, so that it is made before any of it shows.
    double reach = 0;
};

struct RenderGridCell {
    struct Candidate {
        RenderGridItem* item = nullptr;
        bool listed = false;  // its object is in `objs`
    };

    int gridIndex = 0;
    int gridX = 0;
    int gridY = 0;
    double x0 = 0;
    double y0 = 0;
    std::vector<Candidate> instobjs;  // the items within BOUNDARY_SIZE of the cell
    std::vector<GameObj*> objs;       // drawn while the vehicle is in this cell
    bool instantiated = false;        // the vehicle has been here
};

class RenderGrid {
public:
    static constexpr int CELL_SIZE = 500;
    static constexpr int BOUNDARY_SIZE = 700;

    static void Clear();
    // Call once the driven vehicle is placed.
    static void InitForLevel();
    // Creates all that is near the vehicle on the level's first update, and later one object an update.
    static void Update();

    // Null outside the grid.
    static RenderGridCell* GetCellFromPos(double x, double y);
    static RenderGridCell* GetCellFromGridXY(int column, int row);
    // The driven vehicle's cell. A level without a vehicle is shown around the centre of the view.
    static RenderGridCell* GetPlayerCell();

    // Tells the objects of the visited cells next to this one that the vehicle has left them.
    static void UpdateAroundCurrent(const RenderGridCell& cell);
    static void DebugRender(BitmapData* target, double originX, double originY, double px, double py);

    static inline std::vector<RenderGridItem> items;
    static inline std::vector<RenderGridCell> cells;  // row by row
    static inline int numCellsX = 0;
    static inline int numCellsY = 0;
    static inline double minx = 0;
    static inline double maxx = 0;
    static inline double miny = 0;
    static inline double maxy = 0;
    static inline bool firstTimeForLevel = true;
    static inline bool renderDebug = false;

private:
    // Gives the cells their candidates, one cell a step, moving away from the vehicle's first row.
    struct Sweep {
        int row;
        int column;
        int rowStep;

        void FillNextCell();
        void FillRow();
    };

    static void Init_AddLevelObjects(const Level& level);
    static void AddObjectsToCellsFirstTime();

    static inline Sweep upward{-1, 0, -1};
    static inline Sweep downward{0, 0, 1};
};

}  // namespace quendral
