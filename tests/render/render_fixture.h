#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "platform/display/bitmap_data.h"
#include "render/gpu/s3d.h"
#include "render/graphic_objects.h"
#include "render/pages/preparing_data.h"

namespace quendral {

inline constexpr uint32_t black = 0x000000;
inline constexpr uint32_t red = 0xff0000;
inline constexpr uint32_t green = 0x00ff00;
inline constexpr uint32_t blue = 0x0000ff;
inline constexpr uint32_t white = 0xffffff;

inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << rect.x << ", " << rect.y << ", " << rect.width << " x " << rect.height;
}

// An authoring run with empty registries and no screen.
class Baking : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // `frames` is the inside of an SVG file.
    static DisplayObj* Bake(const std::string& name, std::string_view frames,
                            const PreparingModifier& modifier = PreparingData::mod_default);

    // A frame that is one rectangle.
    static std::string Box(const Rect& box, uint32_t colour, std::string_view attributes = "");
};

// The same on a real GL context of 800 x 512.
class Drawing : public Baking {
protected:
    void SetUp() override;

    static void StartRenderer();
    static void Open(int blendMode = s3d::BLENDMODE_ALPHA, std::string_view shader = "normal");
    void Close();

    // Whether the last closed frame has this colour there, give or take rounding.
    testing::AssertionResult Shows(int x, int y, uint32_t colour) const;

    // The smallest rectangle round all that is bright.
    Rect Painted() const;

    std::shared_ptr<BitmapData> picture;
};

}  // namespace quendral
