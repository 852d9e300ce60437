#pragma once

#include <atomic>
#include <bit>
#include <cstdint>
#include <functional>
#include <string_view>

namespace quendral {

// A digest of everything that decides a picture, by which the stage knows that it need not draw again.
class Fingerprint {
public:
    template <typename... Values>
    void Add(const Values&... values) {
        (Mix(Bits(values)), ...);
    }
    uint64_t Value() const { return value; }

private:
    static uint64_t Bits(double number) { return std::bit_cast<uint64_t>(number); }
    static uint64_t Bits(std::integral auto number) { return static_cast<uint64_t>(number); }
    static uint64_t Bits(std::string_view text) { return std::hash<std::string_view>{}(text); }

    void Mix(uint64_t bits) {
        value = (value ^ bits) * 0x9e3779b97f4a7c15;
        value ^= value >> 29;
    }

    uint64_t value = 0xcbf29ce484222325;
};

// Never 0, and never the same twice.
inline uint64_t NewRevision() {
    static constinit std::atomic<uint64_t> latest = 0;
    return ++latest;
}

}  // namespace quendral
