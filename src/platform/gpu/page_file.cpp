/*
 * Packs texels into a page of bytes and unpacks them again. A page is a 15-byte header, with the
 * signature, a format code and the base-2 logarithms of both sides, followed by a zlib stream.
 * Pack makes a page that owns its bytes, while View borrows the caller's, which must outlive it
 * and its copies.
 */
#include "platform/gpu/page_file.h"

#include <zlib.h>

#include <bit>
#include <stdexcept>

namespace quendral {
namespace {

constexpr std::string_view signature = "QuendralPage";
constexpr size_t formatByte = 12;
constexpr size_t widthByte = 13;
constexpr size_t heightByte = 14;
constexpr size_t headerSize = 15;

// Two codes for each format; the byte's top bit is no part of the code.
constexpr TextureFormat formats[] = {TextureFormat::bgra, TextureFormat::compressed, TextureFormat::compressedAlpha};

// Higher levels take several times as long for a few per cent.
constexpr int compressionLevel = 3;

unsigned ByteAt(std::string_view bytes, size_t index) {
    // Where char is signed, a byte from 0x80 up would otherwise turn into a huge number.
    return static_cast<unsigned char>(bytes[index]);
}

size_t FormatIndex(std::string_view bytes) {
    // Codes 0 and 1 give index 0, 4 and 5 give 2, and 0x85 also gives 2. Code 6 gives 3, which
    // View rejects.
    return (ByteAt(bytes, formatByte) & 0x7f) / 2;
}

unsigned Log2(int side) {
    // Exact for powers of two only: 256 gives 8, but 96 would give 5, which reads back as 32.
    return std::countr_zero(static_cast<unsigned>(side));
}

}  // namespace

PageFile PageFile::Pack(const Texels& texels) {
    const uLong size = texels.words.size() * sizeof(uint32_t);
    uLongf packedSize = compressBound(size);
    const auto packed = std::make_unique_for_overwrite<Bytef[]>(packedSize);
    if (compress2(packed.get(), &packedSize, reinterpret_cast<const Bytef*>(texels.words.data()), size,
                  compressionLevel) != Z_OK) {
        throw std::bad_alloc();
    }

    std::string bytes{signature};
    bytes += {0, static_cast<char>(Log2(texels.width)), static_cast<char>(Log2(texels.height))};
    bytes.append(reinterpret_cast<const char*>(packed.get()), packedSize);

    PageFile file;
    file.owner = std::make_shared<const std::string>(std::move(bytes));
    // The view must be of the shared string, not of the local one, which has been moved from.
    file.bytes = *file.owner;
    return file;
}

std::optional<PageFile> PageFile::View(std::string_view bytes) {
    // The length is tested first, as the other tests read header bytes. Bounding the exponents
    // keeps the shifts in Width and Height in range.
    if (bytes.size() < headerSize || FormatIndex(bytes) >= std::size(formats)) return std::nullopt;
    if (ByteAt(bytes, widthByte) > Log2(maxSide) || ByteAt(bytes, heightByte) > Log2(maxSide)) return std::nullopt;
    PageFile file;
    file.bytes = bytes;
    return file;
}

std::optional<Texels> PageFile::Unpack() const {
    Texels texels{Width(), Height(), std::vector<uint32_t>(static_cast<size_t>(Width()) * Height())};
    if (!UnpackInto(texels.words)) return std::nullopt;
    return texels;
}

bool PageFile::UnpackInto(std::span<uint32_t> words) const {
    if (words.size() != static_cast<size_t>(Width()) * Height()) return false;
    const uLong expected = words.size_bytes();
    const std::string_view stream = bytes.substr(headerSize);
    uLongf size = expected;
    const int status = uncompress(reinterpret_cast<Bytef*>(words.data()), &size,
                                  reinterpret_cast<const Bytef*>(stream.data()), stream.size());
    // A stream that is too long fails in zlib, and one that is too short is caught by the size.
    // After a failure `words` may be partly written.
    return status == Z_OK && size == expected;
}

int PageFile::Width() const {
    return 1 << ByteAt(bytes, widthByte);
}

int PageFile::Height() const {
    return 1 << ByteAt(bytes, heightByte);
}

TextureFormat PageFile::Format() const {
    return formats[FormatIndex(bytes)];
}

}  // namespace quendral
