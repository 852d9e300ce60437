#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/geometry.h"

namespace quendral {

class BitmapData;

// Shows a list one page of cells at a time, in one of five sizes. It keeps no entries: a `count` is the length of the
// list as it is now. Positions are view pixels, whatever the editor's scroll and zoom.
class PagedGrid {
public:
    struct Cell {
        int index;  // in the list
        Rect box;

        // What a picture may fill.
        Rect Inner() const { return box.Inflated(-8, -8); }
    };

    static constexpr Rect pickerRectangle{0, 60, 800, 432};
    static constexpr int numLibrarySizes = 5;

    int NumPages(int count) const;
    // To the next page for a positive direction and the previous for a negative one, wrapping at both ends.
    void TurnPage(int direction, int count);
    void NextLibrarySize(int count);
    // Down and Up turn the page, and 2 takes the next size.
    void ReadKeys(int count);

    // A place past the last entry stands for the last entry. -1 for an empty list, and before the first entry.
    int IndexAt(double x, double y, int count) const;
    // The same in whole pixels, and -1 over the side panel.
    int IndexAtPointer(Point pointer, int count) const;
    // The filled cells of the page shown, row by row.
    std::vector<Cell> Cells(int count) const;

    // Fills the view, and draws the grid's lines into the overlay.
    void Render(BitmapData& view) const;
    // The side panel's lines on the filter and the size. Gives the y below them.
    int RenderHud(int x, int y, std::span<const std::string> filters, int filterIndex) const;
    int RenderSizeLine(int x, int y) const;
    static void AddLabel(const Cell& cell, std::string_view text);

    int Columns() const;
    int Rows() const;

    int library_page = 0;
    int librarySizeIndex = 0;

private:
    int PerPage() const { return Columns() * Rows(); }
    double CellWidth() const { return pickerRectangle.width / Columns(); }
    double CellHeight() const { return pickerRectangle.height / Rows(); }
};

}  // namespace quendral
