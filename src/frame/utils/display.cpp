// Utils: the logs, colours and clips.
#include "flow/game.h"
#include "frame/utils.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/display/bitmap.h"
#include "platform/display/clip.h"
#include "platform/display/text_field.h"

namespace quendral {
namespace {

// The platform layer's name and version: major, minor, build, revision.
constexpr std::string_view runtimeVersion = "Desktop 12,0,0,0";

}  // namespace

void Utils::print(std::string_view text) {
    if (Game::debugPrint) Log::Info(text);
}

void Utils::traceerror(std::string_view text) {
    if (Game::debugPrintError) Log::Error(text);
}

// Null gives an empty optional; otherwise the result is a copy that later changes to the source do
// not reach.
std::optional<ColorTransform> Utils::CopyColorTransform(const ColorTransform* transform) {
    return transform != nullptr ? std::optional(*transform) : std::nullopt;
}

// The offsets play no part and the top eight bits stay 0. Clamping keeps a multiplier such as 2,
// which gives 510, from spilling into the neighbouring colour; red 1, green 0 and blue 1 give
// 0xFF00FF.
std::uint32_t Utils::ColorTransformMultiplyToARGB(const ColorTransform& transform) {
    const auto byte = [](double multiplier) -> std::uint32_t { return std::clamp(ToInt(multiplier * 255), 0, 255); };
    return byte(transform.redMultiplier) << 16 | byte(transform.greenMultiplier) << 8 | byte(transform.blueMultiplier);
}

void Utils::RemoveClipEntirely(Clip* clip) {
    if (clip == nullptr) return;
    if (clip->NumChildren() == 0) clip->Stop();
    // Going from the last child to the first keeps the indexes still to be visited valid after a
    // removal. Bitmaps and text fields are left in place.
    for (int i = clip->NumChildren() - 1; i >= 0; --i) {
        const auto child = clip->GetChildAt(i);
        if (dynamic_cast<Bitmap*>(child.get()) != nullptr || dynamic_cast<TextField*>(child.get()) != nullptr) continue;
        // A child of another kind casts to null, which the check at the top of the method absorbs;
        // the child is still removed below.
        RemoveClipEntirely(dynamic_cast<Clip*>(child.get()));
        clip->RemoveChild(child);
    }
}

void Utils::CacheAsBitmapRecursive(Clip& clip, bool cache) {
    clip.animated = cache;
    for (const auto& child : clip.Children()) {
        child->animated = cache;
        if (auto* childClip = dynamic_cast<Clip*>(child.get())) {
            CacheAsBitmapRecursive(*childClip, cache);
        } else {
            print(dynamic_cast<TextField*>(child.get()) != nullptr ? "child is text" : "child is picture");
        }
    }
}

std::vector<std::string> Utils::GetRuntimeVersion() {
    // The part after the blank is split again, which gives "12", "0", "0", "0".
    return Split(Split(runtimeVersion, ' ')[1], ',');
}

void Utils::GetRuntime11_3() {
    const std::vector<std::string> version = GetRuntimeVersion();
    // Pairs compare the major number first and the minor one only on a tie, so 12,0 passes
    // although its minor number is below 3.
    Game::is_11_3 = std::pair(TextToInt(version[0]), TextToInt(version[1])) >= std::pair(11, 3);
}

}  // namespace quendral
