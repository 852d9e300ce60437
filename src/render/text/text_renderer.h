#pragma once

#include <string_view>

#include "platform/core/geometry.h"

namespace quendral {

class BitmapData;

// Draws one line of UTF-8 text with a bitmap font. At scale 1 the game's font has capitals about 32 units high, centred
// on the given y. A character that the font lacks is a space, and a font that is not loaded draws nothing.
class TextRenderer {
public:
    static constexpr int JUSTIFY_LEFT = 0;
    static constexpr int JUSTIFY_CENTRE = 1;
    static constexpr int JUSTIFY_RIGHT = 2;

    static void InitOnce() {}

    // Through the GPU, or into the target if there is one. Only the characters from `firstChar` to `lastChar` (-1 for
    // the last) are drawn, each where it stands in the whole text.
    static void RenderAt(int font, BitmapData* target, double x, double y, std::string_view text, double rotation = 0,
                         double scale = 1, int justify = JUSTIFY_CENTRE, const ColorTransform* colour = nullptr,
                         int firstChar = 0, int lastChar = -1);

    // The width is before scaling: on the screen the text is `scale` times as wide. The height is always 20.
    static Rect GetStringDimensions(int font, std::string_view text, double rotation = 0, double scale = 1,
                                    int justify = JUSTIFY_CENTRE);
    static double GetStringWidth(int font, std::string_view text, double rotation = 0, double scale = 1,
                                 int justify = JUSTIFY_CENTRE);
    static double GetStringHeight(int font, std::string_view text);

    // Where the pen stood after the last text.
    static inline double stringCharX = 0;
    static inline double stringCharY = 0;
};

}  // namespace quendral
