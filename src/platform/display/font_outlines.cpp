/*
 * Reads a font file with HarfBuzz and turns its characters into SVG path text with a box and an
 * advance. ReadGlyphOutlines sets up the font at 64 steps to the unit and a pen whose callbacks,
 * made from AddSegment, append to the path of the glyph being drawn. Lengths are divided by 64 on
 * the way out, and y is turned to grow downward.
 */
#include "platform/display/font_outlines.h"

#include <fmt/format.h>
#include <hb.h>

#include <algorithm>
#include <initializer_list>
#include <memory>

#include "platform/core/log.h"
#include "platform/core/numbers.h"

namespace quendral {
namespace {

constexpr double stepsPerUnit = 64;  // HarfBuzz measures in whole steps

template <typename T>
std::unique_ptr<T, void (*)(T*)> Owned(T* object, void (*destroy)(T*)) {
    return {object, destroy};
}

// A font's y grows upward.
template <char command, typename... Coordinates>
void AddSegment(hb_draw_funcs_t*, void* path, hb_draw_state_t*, Coordinates... coordinates, void*) {
    std::string& text = *static_cast<std::string*>(path);
    text += command;
    double sign = -1;
    // The sign flips before each value, so x keeps its sign and y is negated: a line to (128, 640)
    // adds "L2.00 -10.00 ".
    for (const float value : std::initializer_list<float>{coordinates...}) {
        sign = -sign;
        text += fmt::format("{:.2f} ", sign * value / stepsPerUnit);
    }
}

}  // namespace

std::vector<GlyphOutline> ReadGlyphOutlines(const std::filesystem::path& fontFile, double size, int firstCode,
                                            int lastCode) {
    const auto blob = Owned(hb_blob_create_from_file(fontFile.c_str()), hb_blob_destroy);
    const auto face = Owned(hb_face_create(blob.get(), 0), hb_face_destroy);
    // HarfBuzz gives an empty blob for a file it cannot open, and a face without glyphs from that,
    // so a missing file ends here too.
    if (hb_face_get_glyph_count(face.get()) == 0) throw FatalError(fmt::format("{} is not a font", fontFile.string()));
    const auto font = Owned(hb_font_create(face.get()), hb_font_destroy);
    hb_font_set_scale(font.get(), ToInt(size * stepsPerUnit), ToInt(size * stepsPerUnit));

    const auto pen = Owned(hb_draw_funcs_create(), hb_draw_funcs_destroy);
    hb_draw_funcs_set_move_to_func(pen.get(), AddSegment<'M', float, float>, nullptr, nullptr);
    hb_draw_funcs_set_line_to_func(pen.get(), AddSegment<'L', float, float>, nullptr, nullptr);
    // With no callback for quadratic curves, HarfBuzz passes them on as cubic ones.
    hb_draw_funcs_set_cubic_to_func(pen.get(), AddSegment<'C', float, float, float, float, float, float>, nullptr,
                                    nullptr);
    hb_draw_funcs_set_close_path_func(pen.get(), AddSegment<'Z'>, nullptr, nullptr);

    std::vector<GlyphOutline> outlines;
    for (int code = firstCode; code <= lastCode; ++code) {
        hb_codepoint_t glyph = 0;
        if (!hb_font_get_nominal_glyph(font.get(), code, &glyph)) continue;
        hb_glyph_extents_t box{};
        hb_font_get_glyph_extents(font.get(), glyph, &box);
        GlyphOutline& outline = outlines.emplace_back(code);
        // HarfBuzz measures the box from its top edge, with a negative height: 640 and -640 become
        // y -10 and height 10.
        outline.bounds = {box.x_bearing / stepsPerUnit, -box.y_bearing / stepsPerUnit, box.width / stepsPerUnit,
                          -box.height / stepsPerUnit};
        outline.advance = hb_font_get_glyph_h_advance(font.get(), glyph) / stepsPerUnit;
#if HB_VERSION_ATLEAST(7, 0, 0)
        hb_font_draw_glyph(font.get(), glyph, pen.get(), &outline.svgPath);
#else
        hb_font_get_glyph_shape(font.get(), glyph, pen.get(), &outline.svgPath);
#endif
    }
    return outlines;
}

}  // namespace quendral
