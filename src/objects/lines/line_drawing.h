// The GPU lists of a line's fill and edge strip.
#pragma once

namespace quendral {

class EdLine;

// What a static line's object would upload for its fill, and an edge as wide as its material says, made as the level
// starts so that bringing the line into play later uploads nothing.
struct PreparedLineDrawing {
    int fillList = -1;
    int edgeList = -1;
    int edgeWidth = 0;  // of edgeList
    bool made = false;  // false leaves the building to the object, for a line that cannot be cut and must be reported
};

class LineDrawing {
public:
    // For the start of the level, after its lists have been released.
    static PreparedLineDrawing Prepare(EdLine& line);

    // Lends what was prepared for the line to the object that takes it into play next, until Withdraw.
    static void Offer(const EdLine& line, const PreparedLineDrawing& prepared);
    static void Withdraw();
    // Null unless this line's lists are on offer.
    static const PreparedLineDrawing* OfferFor(const EdLine& line);

private:
    static inline const EdLine* offeredLine = nullptr;
    static inline const PreparedLineDrawing* offered = nullptr;
};

}  // namespace quendral
