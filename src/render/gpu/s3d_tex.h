#pragma once

#include <memory>
#include <string>

#include "platform/gpu/page_file.h"

namespace quendral {

class GpuTexture;

// A texture handle. It keeps its packed bytes, so that it can reach the GPU late, and again after a lost context.
class s3dTex {
public:
    s3dTex(PageFile byteArray, int id);

    bool BeenUploaded() const;

    // Creates the GPU texture and starts to fill it, unless that has been done on this context. It does not wait.
    void Upload();

    PageFile byteArray;
    std::shared_ptr<GpuTexture> texture;
    int width;
    int height;
    TextureFormat format;
    int id;  // the batch tells textures apart by this alone; a page's texture has the page's index
};

}  // namespace quendral
