#pragma once

#include <string>
#include <vector>

#include "render/pages/preparing_modifier.h"

namespace quendral {

class DisplayObj;

// One entry of the bake list.
struct PreparingObject {
    std::string type;  // "gfx" or "font"
    std::string name;
    const PreparingModifier* modifier = nullptr;
};

// Walks the bake list at start-up. With ready-made pages only the font's metrics are left to load.
class Preparing {
public:
    static const std::vector<PreparingObject>& GetPreparingList();

    // Makes the list afresh, with the UI's graphics at its end, and gives every entry its modifier.
    static void Modify();
    static void DoPreparingObject(const PreparingObject& entry);

    static void RemoveUnwantedClip(DisplayObj* graphic);
    static void RemoveAllUnwantedClips();

    // The whole preparation in one call, unless the pages exist already.
    static void Start();
};

}  // namespace quendral
