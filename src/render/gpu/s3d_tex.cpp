/*
 * Ties a page's size and format to a GPU texture made at the first Upload and replaced once lost.
 */
#include "render/gpu/s3d_tex.h"

#include "platform/gpu/gpu_resources.h"

namespace quendral {

// The size and format come from `byteArray`, as `page` has been moved from; this relies on
// `byteArray` being declared first.
s3dTex::s3dTex(PageFile page, int id)
    : byteArray(std::move(page)),
      width(byteArray.Width()),
      height(byteArray.Height()),
      format(byteArray.Format()),
      id(id) {}

bool s3dTex::BeenUploaded() const {
    return texture && !texture->IsLost();
}

void s3dTex::Upload() {
    if (BeenUploaded()) return;
    texture = std::make_shared<GpuTexture>(width, height);
    texture->Upload(byteArray);
}

}  // namespace quendral
