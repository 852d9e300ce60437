/*
 * Bakes graphics for one level into a list that owns them, until InitForLevel disposes of them all
 * and the pointers from Add go dead.
 */
#include "render/level_dobj_cache.h"

#include <fmt/format.h>

#include "frame/utils.h"
#include "platform/display/art.h"

namespace quendral {

void LevelDobjCache::InitOnce() {
    InitForLevel();
}

void LevelDobjCache::InitForLevel() {
    for (const auto& graphic : list) graphic->DisposeOf();
    list.clear();
}

DisplayObj* LevelDobjCache::Add(std::string_view mcName, const PreparingModifier& modifier, double scale,
                                const DisplayObj::FrameCallback& frameCallback) {
    const auto clip = Art::Create(mcName);
    // Nothing is added for missing art, so InitForLevel can go through the list without null
    // checks.
    if (clip) return list.emplace_back(std::make_unique<DisplayObj>(clip, scale, modifier, frameCallback)).get();
    Utils::traceerror(fmt::format("LevelDobjCache - can't find obj: {}", mcName));
    return nullptr;
}

}  // namespace quendral
