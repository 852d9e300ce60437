#pragma once

#include <memory>
#include <vector>

#include "render/pages/texture_page.h"

namespace quendral {

struct PreparingObject;

// All texture pages: ready-made from the package as shipped, or packed from freshly baked frames in an authoring run.
class TexturePages {
public:
    static void InitOnce();

    // The frame waits for Create. It must be removed if it dies before that.
    static void AddDobjFrame(DisplayObjFrame* frame);
    static void RemoveDobjFrame(const DisplayObjFrame* frame);

    static void Create();
    static void LoadGraphicObjectsForPreparing();

    // Puts one baked frame of the entry's graphic on a page of its own.
    static void CreateSeparate(const PreparingObject& entry, int frameIndex);

    // Null when there is no such page or it has no texture.
    static s3dTex* GetTexture(int pageIndex);

    static inline std::vector<std::unique_ptr<TexturePage>> pages;
    static inline std::vector<DisplayObjFrame*> dobjFrames;
    static inline int numUnplacedFrames = 0;  // that Create found no room for
};

}  // namespace quendral
