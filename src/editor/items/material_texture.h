#pragma once

#include <memory>

namespace quendral {

class BitmapData;
struct PolyMaterial;

// The picture that a line material fills with. Null for no material, and for one without art.
std::shared_ptr<const BitmapData> FillTextureOf(const PolyMaterial* material);

}  // namespace quendral
