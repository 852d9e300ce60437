/*
 * Holds the constants that steer baking: the sizes of the shared pages, the names to bake and the
 * modifiers that say how. Preparing pairs names with modifiers, and TexturePages matches a
 * modifier's page number to a size. Bake entries keep plain pointers to the modifiers, which works
 * because these are static and live as long as the program.
 */
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "render/pages/preparing_modifier.h"

namespace quendral {

// What is baked, and how.
class PreparingData {
public:
    struct PageSize {
        int width;
        int height;
    };
    // The name must equal a bake entry's name exactly, and the modifier then replaces the one that
    // entry had.
    struct ModifyRow {
        std::string_view name;
        const PreparingModifier* modifier;
    };

    // The position is the page's index, one less than the number in a modifier: "2" means the
    // second size, page index 1. Each size gets a page, even if no frame asks for it.
    static constexpr std::array<PageSize, 2> predefinedTextureSizes{{{2048, 2048}, {2048, 2048}}};

    // The first page holds what every level draws.
    static bool CanDisposePage(int pageIndex) { return pageIndex != 0; }

    // The bake list is the font, these graphics, and then those of the UI layout.
    static constexpr std::string_view fontName = "titalium_bold_64";
    static std::span<const std::string_view> GraphicNames();

    // The names that do not take their usual modifier.
    static std::span<const ModifyRow> ModifyList();

    static constexpr PreparingCompression compression_normal_both{};
    static constexpr PreparingCompression compression_none_both{PreparingCompression::COMPRESSION_NONE,
                                                                PreparingCompression::COMPRESSION_NONE};
    // Static, because a modifier's frameList only views the array.
    static constexpr int firstTwoFrames[] = {1, 2};

    static constexpr PreparingModifier mod_default{"page", "1", true, {}, compression_none_both};
    static constexpr PreparingModifier mod_cars = mod_default;
    static constexpr PreparingModifier mod_parkingbays{"page", "1", true, {}, compression_none_both, 1, firstTwoFrames};
    static constexpr PreparingModifier mod_ui{"page", "2", true, {}, compression_none_both, 1.5};
    static constexpr PreparingModifier mod_ui_noscale{"page", "2", true, {}, compression_none_both};
    static constexpr PreparingModifier mod_hud = mod_ui_noscale;
    static constexpr PreparingModifier mod_background = mod_default;
    static constexpr PreparingModifier mod_back = mod_default;
    // With no compression given, the separate modifiers ask for the normal one, unlike those for
    // shared pages.
    static constexpr PreparingModifier mod_separate{"page", "separate"};
    // Sides that are powers of two let the page match the rectangle with no margin.
    static constexpr PreparingModifier mod_separate_background{"page", "separate", false, Rect{0, 0, 1024, 512}};
    static constexpr PreparingModifier mod_separate_surface{"page", "separate", false, Rect{0, 0, 512, 64}};
    static constexpr PreparingModifier mod_separate_2048{"page", "separate", false, Rect{0, 0, 2048, 2048}};
    static constexpr PreparingModifier mod_separate_scale_up{"page", "separate_scale_up"};
    static constexpr PreparingModifier mod_separate_2048_scale_up{"page", "separate_scale_up", false,
                                                                  Rect{0, 0, 2048, 2048}};
    static constexpr PreparingModifier mod_skipbitmapcreate{"skip_bitmap_create"};
    static constexpr PreparingModifier mod_skip{"skip"};
};

}  // namespace quendral
