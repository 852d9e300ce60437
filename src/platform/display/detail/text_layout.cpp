/*
 * Shapes the text of fields with Pango and answers where its characters lie. TextLayout::Of finds
 * a layout by a digest of the field or builds it; the constructor sets text, font, wrapping and
 * colours before it measures. Callers count characters while Pango counts UTF-8 bytes, so
 * positions are converted on the way in and out. Caret, hit test and painting share the offset
 * `left`, which puts the text's left edge at 0.
 */
#include "platform/display/detail/text_layout.h"

#include <unordered_map>

#include "platform/core/numbers.h"
#include "platform/display/detail/canvas.h"
#include "platform/display/detail/fingerprint.h"

namespace quendral {
namespace {

constexpr size_t maxCachedLayouts = 512;

// Unhinted, so that a text measures the same at every scale.
GObjectHandle<PangoContext> MakeContext() {
    // The default font map belongs to Pango and is not released here; the new context is ours, and
    // the handle owns it.
    GObjectHandle<PangoContext> context(pango_font_map_create_context(pango_cairo_font_map_get_default()));
    const Handle<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context.get(), options.get());
    pango_context_set_round_glyph_positions(context.get(), FALSE);
    return context;
}

void SetFormat(PangoLayout* layout, const TextFormat& format) {
    const Handle<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
    pango_font_description_set_family(font.get(), format.font.c_str());
    pango_font_description_set_weight(font.get(), format.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    // An absolute size does not depend on the font map's resolution. Pango counts in 1024ths, so
    // 12 becomes 12288.
    pango_font_description_set_absolute_size(font.get(), format.size * PANGO_SCALE);
    pango_layout_set_font_description(layout, font.get());

    constexpr PangoAlignment alignments[] = {PANGO_ALIGN_LEFT, PANGO_ALIGN_CENTER, PANGO_ALIGN_RIGHT};
    // Indexed by the value of TextAlign, so the table must keep the order of that enum.
    pango_layout_set_alignment(layout, alignments[static_cast<int>(format.align)]);
}

Rect FromPango(const PangoRectangle& rect) {
    return {pango_units_to_double(rect.x), pango_units_to_double(rect.y), pango_units_to_double(rect.width),
            pango_units_to_double(rect.height)};
}

}  // namespace

const TextLayout& TextLayout::Of(const TextField& field) {
    thread_local std::unordered_map<uint64_t, TextLayout> cache;
    // Empties the whole cache, which ends all earlier references. It happens before the lookup, so
    // the layout returned below is not affected.
    if (cache.size() > maxCachedLayouts) cache.clear();
    Fingerprint key;
    field.AddLayoutTo(key);
    // A layout is built only if the key is new. Growth of the map does not move its elements, so
    // the reference stays good.
    return cache.try_emplace(key.Value(), field).first->second;
}

TextLayout::TextLayout(const TextField& field) {
    thread_local const GObjectHandle<PangoContext> context = MakeContext();
    layout.reset(pango_layout_new(context.get()));
    pango_layout_set_text(layout.get(), field.Text().c_str(), -1);
    SetFormat(layout.get(), field.format);
    if (field.wordWrap) {
        // The text may fill the box less a gutter on either side. Without word wrap no width is
        // set, and lines end only at breaks in the text.
        pango_layout_set_width(layout.get(), pango_units_from_double(field.boxWidth - 2 * TextField::gutter));
        // A word longer than the line, such as a file's path, is broken where it runs over rather than cut off.
        pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
    }

    const Handle<PangoAttrList, pango_attr_list_unref> colors(pango_attr_list_new());
    for (const auto& range : field.ColorRanges()) {
        const auto channel = [&range](int shift) {
            // Widens 8 bits to 16 so that the ends of the range match: 0xff becomes 0xffff and
            // 0x80 becomes 0x8080.
            return static_cast<guint16>((range.color >> shift & 0xff) * 0x101);
        };
        PangoAttribute* color = pango_attr_foreground_new(channel(16), channel(8), channel(0));
        color->start_index = ByteOffset(range.begin);
        color->end_index = ByteOffset(range.end);
        // The list takes ownership of the attribute, and where ranges overlap, the later one wins.
        // ByteOffset reads the layout's text, so that must be set by now.
        pango_attr_list_change(colors.get(), color);
    }
    pango_layout_set_attributes(layout.get(), colors.get());

    PangoRectangle logical;
    pango_layout_get_extents(layout.get(), nullptr, &logical);
    const Rect extent = FromPango(logical);
    // Not 0 when centred or right-aligned lines leave room at the left of a set width.
    left = extent.x;
    // Rounded up so that a fraction of a unit is not cut off: 40.2 becomes 41.
    size = {std::ceil(extent.width), std::ceil(extent.height)};
}

// A position outside the text goes to its nearer end. In "éa" position 1 is byte 2, since the
// first letter takes two bytes.
int TextLayout::ByteOffset(int position) const {
    const char* text = pango_layout_get_text(layout.get());
    const int limited = std::clamp(position, 0, pango_layout_get_character_count(layout.get()));
    return static_cast<int>(g_utf8_offset_to_pointer(text, limited) - text);
}

Rect TextLayout::CaretAt(int position) const {
    PangoRectangle caret;
    pango_layout_get_cursor_pos(layout.get(), ByteOffset(position), &caret, nullptr);
    Rect place = FromPango(caret);
    place.x -= left;
    return place;
}

int TextLayout::PositionAt(Point point) const {
    int offset = 0;
    int trailing = 0;
    pango_layout_xy_to_index(layout.get(), pango_units_from_double(point.x + left), pango_units_from_double(point.y),
                             &offset, &trailing);
    // `trailing` is above 0 when the point lies on the far half of a character, and the position
    // then falls behind it.
    return static_cast<int>(g_utf8_strlen(pango_layout_get_text(layout.get()), offset)) + trailing;
}

void TextLayout::Paint(Canvas& canvas) const {
    cairo_move_to(canvas.Context(), -left, 0);
    pango_cairo_show_layout(canvas.Context(), layout.get());
    // Clears the current point, from which a later path would otherwise start.
    cairo_new_path(canvas.Context());
}

}  // namespace quendral
