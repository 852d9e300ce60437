#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/geometry.h"
#include "render/gpu/s3d_tex.h"

namespace quendral {

class BitmapData;
class DisplayObjFrame;

// A node of a page's guillotine packing tree.
struct TexturePageNode {
    // Null when the frame fits nowhere below this node.
    TexturePageNode* Insert(DisplayObjFrame* frame);

    Rect rect{0, 0, 1, 1};
    std::array<std::unique_ptr<TexturePageNode>, 2> child;
    DisplayObjFrame* theDof = nullptr;
};

// One texture, and the frames that lie on it.
class TexturePage {
public:
    TexturePage(int index, int width, int height) : index(index), width(width), height(height) {}

    // False when the frame does not fit.
    bool AddDOF(DisplayObjFrame* frame);

    // Composes the page from its frames, which give up their bitmaps and get their texture. It touches nothing else, so
    // several pages can be composed at once.
    void Create(bool useFullTexture = false);

    // Takes size, format and texels from a page file, which must outlive the page. A bad one leaves it without texture.
    void CreateFromInclude(std::string_view bytes);

    // A bitmap of the frame's size with what the frame shows of this page.
    std::shared_ptr<BitmapData> CutOut(const DisplayObjFrame& frame);

    int index;
    int width;
    int height;
    std::vector<DisplayObjFrame*> items;  // from placing until the page is composed
    std::shared_ptr<s3dTex> s3dTexture;

private:
    std::unique_ptr<TexturePageNode> firstNode;
    std::optional<Texels> unpacked;  // kept by CutOut while other frames may follow
};

}  // namespace quendral
