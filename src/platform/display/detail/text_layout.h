#pragma once

#include <pango/pangocairo.h>

#include <memory>
#include <string>

#include "platform/display/detail/handles.h"
#include "platform/display/text_field.h"

namespace quendral {

// The shaped text of a field. Positions count characters; lengths are in the field's units.
class TextLayout {
public:
    // Layouts are cached by content, since the editor makes its fields anew on every frame. The answer is good until
    // the thread's next call.
    static const TextLayout& Of(const TextField& field);

    explicit TextLayout(const TextField& field);

    Point Size() const { return size; }
    int NumLines() const { return pango_layout_get_line_count(layout.get()); }
    // Of no width.
    Rect CaretAt(int position) const;
    int PositionAt(Point point) const;
    void Paint(Canvas& canvas) const;

private:
    int ByteOffset(int position) const;

    GObjectHandle<PangoLayout> layout;
    Point size;
    double left = 0;
};

}  // namespace quendral
