/*
 * Converts between bytes and base64 text by passing bits through a small queue, eight at a time on
 * one side and six on the other.
 */
#include "flow/save/base64.h"

namespace quendral {
namespace {

constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char padding = '=';
constexpr int bitsPerLetter = 6;
constexpr int bitsPerByte = 8;

// Bits go in and come out in groups of any size, highest first.
class BitQueue {
public:
    int Size() const { return size; }

    void Push(unsigned value, int count) {
        // The value must fit in count bits, or it would spoil those already queued.
        bits = bits << count | value;
        size += count;
    }

    unsigned Pop(int count) {
        size -= count;
        // Popped bits are not erased, so the mask removes what remains above the wanted ones.
        return bits >> size & ((1u << count) - 1);
    }

private:
    unsigned bits = 0;
    int size = 0;
};

}  // namespace

std::string Base64::encode1(std::string_view bytes) {
    std::string text;
    BitQueue queue;
    for (const char byte : bytes) {
        // Without the cast, a negative char would set all the higher bits.
        queue.Push(static_cast<unsigned char>(byte), bitsPerByte);
        while (queue.Size() >= bitsPerLetter) text += alphabet[queue.Pop(bitsPerLetter)];
    }
    // Two or four bits can be left, and zeros fill the letter: "M" becomes "TQ==".
    if (queue.Size() > 0) {
        queue.Push(0, bitsPerLetter - queue.Size());
        text += alphabet[queue.Pop(bitsPerLetter)];
    }
    while (text.size() % 4 != 0) text += padding;
    return text;
}

Bytes Base64::decode1(std::string_view text) {
    Bytes bytes;
    BitQueue queue;
    for (const char letter : text.substr(0, text.find(padding))) {
        const size_t value = alphabet.find(letter);
        if (value == std::string_view::npos) continue;
        queue.Push(static_cast<unsigned>(value), bitsPerLetter);
        // One letter completes at most one byte, so no loop is needed. Bits left at the end are
        // dropped.
        if (queue.Size() >= bitsPerByte) bytes += static_cast<char>(queue.Pop(bitsPerByte));
    }
    return bytes;
}

}  // namespace quendral
