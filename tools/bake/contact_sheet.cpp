/*
 * Paints every frame of the named assets and lays them out in rows on one bitmap, each under its
 * caption and with marks that show where the clip's origin lies. All cells are painted and placed
 * before the sheet is made, because its size follows from their places. An unknown asset or a
 * frame too large to paint throws, so there is no partial sheet.
 */
#include "contact_sheet.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/numbers.h"
#include "platform/display/art.h"
#include "platform/display/text_field.h"
#include "render/frame_picture.h"
#include "render/pages/preparing_data.h"

namespace quendral {
namespace {

constexpr double gap = 12;
constexpr double captionHeight = 22;
// Must stay below the gap, since the marks are drawn in the space left of and below a picture.
constexpr double markLength = 5;
constexpr uint32_t markColour = 0xffff00ff;

struct Cell {
    FramePicture picture;
    BitmapData caption;
    Point place;
};

BitmapData Caption(const std::string& text) {
    TextField field;
    field.format = {.size = 12, .color = 0xffffff, .bold = true};
    field.autoSize = TextField::AutoSize::Left;
    field.SetText(text);
    BitmapData caption(ToInt(field.Bounds().width) + 1, ToInt(field.Bounds().height), false, 0x1d2317);
    caption.Draw(field);
    return caption;
}

std::vector<Cell> PaintCells(const ContactSheetOptions& options) {
    std::vector<Cell> cells;
    for (const std::string& name : options.names) {
        const auto clip = Art::Create(name);
        if (!clip) throw FatalError(fmt::format("There is no asset {}", name));
        for (int frame = 1; frame <= clip->TotalFrames(); ++frame) {
            clip->GotoAndStop(frame);
            FramePicture picture = FramePicture::Paint(*clip, options.scale, PreparingData::mod_default);
            if (!picture.bitmap) throw FatalError(fmt::format("{} is too large at this scale", name));
            // The name stands on an asset's first frame, which also shows where the next asset
            // begins.
            cells.push_back({std::move(picture), Caption(frame == 1 ? name + " 1" : std::to_string(frame))});
        }
    }
    return cells;
}

// Fills rows from the left, and gives the room that they take.
Point Arrange(std::vector<Cell>& cells, double sheetWidth) {
    Point pen{gap, gap};
    Point extent;
    for (Cell& cell : cells) {
        const double width = std::max<double>(cell.picture.area.width, cell.caption.Width()) + gap;
        // The first test keeps a cell that is wider than the sheet in a row of its own instead of
        // wrapping for ever lower. At a sheet width of 100, a 40 wide cell takes 52 with its gap:
        // the first ends at 64, and the second would end at 116, so it starts a new row below the
        // lowest cell so far.
        if (pen.x > gap && pen.x + width > sheetWidth) pen = {gap, extent.y};
        cell.place = pen;
        pen.x += width;
        extent = {std::max(extent.x, pen.x),
                  std::max(extent.y, pen.y + captionHeight + cell.picture.area.height + gap)};
    }
    return extent;
}

void DrawCell(BitmapData& sheet, const Cell& cell) {
    const Rect& area = cell.picture.area;
    const Point corner = cell.place + Point{0, captionHeight};
    sheet.CopyPixels(cell.caption, cell.caption.Bounds(), cell.place);
    sheet.CopyPixels(*cell.picture.bitmap, cell.picture.bitmap->Bounds(), corner, true);
    // The area is measured from the clip's origin, so an x of -20 puts the origin 20 pixels right
    // of the picture's left edge. An origin outside the picture's span gets no mark on that axis.
    if (area.x <= 0 && area.Right() >= 0)
        sheet.FillRect({corner.x - area.x, corner.y + area.height, 1, markLength}, markColour);
    if (area.y <= 0 && area.Bottom() >= 0)
        sheet.FillRect({corner.x - markLength, corner.y - area.y, markLength, 1}, markColour);
}

}  // namespace

BitmapData MakeContactSheet(const ContactSheetOptions& options) {
    std::vector<Cell> cells = PaintCells(options);
    const Point size = Arrange(cells, options.width);
    BitmapData sheet(ToInt(size.x), ToInt(size.y), false, options.background);
    for (const Cell& cell : cells) DrawCell(sheet, cell);
    return sheet;
}

}  // namespace quendral
