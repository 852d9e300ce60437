#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/gpu/texels.h"

namespace quendral {

enum class TextureFormat { bgra, compressed, compressedAlpha };

// The container of a texture page: a 12-byte signature, the format, the base-2 logarithms of the width and the height,
// and then the texels as one zlib stream. Copies share the bytes, which never change.
class PageFile {
public:
    static constexpr int maxSide = 4096;

    // The sides must be powers of two.
    static PageFile Pack(const Texels& texels);

    // The bytes must outlive the result. Nothing for a file too short, too large or of an unknown format.
    static std::optional<PageFile> View(std::string_view bytes);

    // Nothing when the stream is damaged.
    std::optional<Texels> Unpack() const;
    // False when the stream is damaged or does not fill the words exactly.
    bool UnpackInto(std::span<uint32_t> words) const;

    std::string_view Bytes() const { return bytes; }
    int Width() const;
    int Height() const;
    TextureFormat Format() const;

private:
    PageFile() = default;

    std::shared_ptr<const std::string> owner;
    std::string_view bytes;
};

}  // namespace quendral
