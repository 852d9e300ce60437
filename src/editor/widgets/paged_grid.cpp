/*
 * Turns a list's length, the page and the cell size into boxes to draw, and a position in the view
 * back into an index of the list. The page and the size are the only state, and callers pass the
 * current count each time. IndexAt and Cells number the places alike, along each row, then down,
 * then on to the next page, so a change to one needs the same change in the other.
 */
#include "editor/widgets/paged_grid.h"

#include <fmt/format.h>

#include "editor/shell/editor_hud.h"
#include "editor/view/editor_canvas.h"
#include "frame/defs.h"
#include "frame/input/key_reader.h"
#include "platform/core/numbers.h"

namespace quendral {
namespace {

// There must be an entry for each of numLibrarySizes: one left out would be zero by zero, and
// NumPages and the cell sizes divide by these.
constexpr struct {
    int columns, rows;
} librarySizes[PagedGrid::numLibrarySizes] = {{4, 3}, {5, 4}, {7, 5}, {9, 7}, {12, 10}};

constexpr std::uint32_t backgroundColour = 0xff6040c0;
constexpr std::uint32_t lineColour = 0xff40c040;

}  // namespace

int PagedGrid::Columns() const {
    return librarySizes[librarySizeIndex].columns;
}

int PagedGrid::Rows() const {
    return librarySizes[librarySizeIndex].rows;
}

int PagedGrid::NumPages(int count) const {
    // Rounds up, so a part-filled page counts: 25 entries at 12 a page give (25 + 11) / 12 = 3,
    // and no entries give 0.
    return (count + PerPage() - 1) / PerPage();
}

void PagedGrid::TurnPage(int direction, int count) {
    // An empty list has 0 pages; without the max, turning back would set the page to -1.
    const int lastPage = std::max(NumPages(count) - 1, 0);
    if (direction > 0) library_page = library_page < lastPage ? library_page + 1 : 0;
    if (direction < 0) library_page = library_page > 0 ? library_page - 1 : lastPage;
}

void PagedGrid::NextLibrarySize(int count) {
    librarySizeIndex = (librarySizeIndex + 1) % numLibrarySizes;
    // A bigger page means fewer of them, so the page may have to come down. With 30 entries, page
    // 2 at 4 by 3 becomes page 1 at 5 by 4, where 20 fit and two pages are enough. The page number
    // is what is kept, not the entries on view.
    library_page = std::min(library_page, std::max(NumPages(count) - 1, 0));
}

void PagedGrid::ReadKeys(int count) {
    if (KeyReader::Pressed(KeyReader::KEY_DOWN)) TurnPage(1, count);
    if (KeyReader::Pressed(KeyReader::KEY_UP)) TurnPage(-1, count);
    if (KeyReader::Pressed(KeyReader::KEY_2)) NextLibrarySize(count);
}

int PagedGrid::IndexAt(double x, double y, int count) const {
    const int column = ToInt((x - pickerRectangle.x) / CellWidth());
    const int row = ToInt((y - pickerRectangle.y) / CellHeight());
    // At 4 by 3 on page 1, the point (450, 250) is in column 2 and row 1, so the index is 2 + 1 *
    // 4 + 1 * 12 = 18.
    const int index = column + row * Columns() + library_page * PerPage();
    // For an empty list count - 1 is itself -1, so the min gives that answer without a case of its
    // own.
    return index < 0 ? -1 : std::min(index, count - 1);
}

int PagedGrid::IndexAtPointer(Point pointer, int count) const {
    const int x = ToInt(pointer.x);
    return x > Defs::displayarea_w ? -1 : IndexAt(x, ToInt(pointer.y), count);
}

// Cells and lines step by whole pixels, so they stay crisp.
std::vector<PagedGrid::Cell> PagedGrid::Cells(int count) const {
    std::vector<Cell> cells;
    const int first = library_page * PerPage();
    // The second test ends a part-filled last page: with 30 entries at 12 a page, page 2 starts at
    // 24 and gets 6 cells.
    for (int place = 0; place < PerPage() && first + place < count; ++place) {
        const int column = place % Columns();
        const int row = place / Columns();
        // Only the step is cut to whole pixels. At seven columns a cell is about 114.3 wide, yet
        // the columns start at 0, 114 and 228.
        cells.push_back({first + place,
                         {pickerRectangle.x + column * std::trunc(CellWidth()),
                          pickerRectangle.y + row * std::trunc(CellHeight()), CellWidth(), CellHeight()}});
    }
    return cells;
}

void PagedGrid::Render(BitmapData& view) const {
    const Rect& area = pickerRectangle;
    view.FillRect(view.Bounds(), backgroundColour);
    // One line more than there are columns, to close the last one.
    for (int column = 0; column <= Columns(); ++column) {
        const double x = area.x + column * std::trunc(CellWidth());
        EditorCanvas::RenderLine(x, area.y, x, area.Bottom(), lineColour);
    }
    for (int row = 0; row <= Rows(); ++row) {
        const double y = area.y + row * std::trunc(CellHeight());
        EditorCanvas::RenderLine(area.x, y, area.Right(), y, lineColour);
    }
}

int PagedGrid::RenderHud(int x, int y, std::span<const std::string> filters, int filterIndex) const {
    // filterIndex counts from 0 and must be within filters, which therefore cannot be empty; the
    // text counts from 1.
    y += EditorHud::AddInfoText(
        "filter", x, y, fmt::format("1: Filter [{}] {}/{}", filters[filterIndex], filterIndex + 1, filters.size()));
    return RenderSizeLine(x, y);
}

int PagedGrid::RenderSizeLine(int x, int y) const {
    const std::string text = fmt::format("2: Scale {}/{}", librarySizeIndex + 1, numLibrarySizes);
    return y + EditorHud::AddInfoText("scale", x, y, text);
}

void PagedGrid::AddLabel(const Cell& cell, std::string_view text) {
    EditorHud::AddInfoText("label", ToInt(cell.box.x + 8), ToInt(cell.box.Bottom() - 16), text);
}

}  // namespace quendral
