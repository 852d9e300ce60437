#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "render/frame_picture.h"
#include "render/pages/preparing.h"

namespace quendral {

// Keeps each asset's painted frames on disk, so that a bake paints only the art that has changed. Its files are named
// after the art and the modifier; the build empties the folder when the code that paints changes.
class PictureCache {
public:
    // With an empty path nothing is kept.
    explicit PictureCache(std::filesystem::path folder);

    // Empty for an asset that is broken. Several threads may call this at once.
    std::vector<FramePicture> Paint(const PreparingObject& entry) const;

    // Deletes the files that none of these entries would read.
    void KeepOnly(const std::vector<const PreparingObject*>& entries) const;

private:
    std::filesystem::path FileFor(const PreparingObject& entry) const;

    std::filesystem::path folder;
};

}  // namespace quendral
