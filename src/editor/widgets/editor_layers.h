#pragma once

#include <array>
#include <memory>

namespace quendral {

class Clip;

struct EditorLayer {
    bool visible = true;
    bool locked = false;
    std::shared_ptr<Clip> mc;  // its row in the panel
};

// Eight groups of items that can be hidden or locked. Data holds a layer's number, 1 to 8; the queries take that number
// less one, and read anything outside the eight as the first.
class EditorLayers {
public:
    static constexpr int count = 8;

    static void InitOnce();
    static void UpdateUI();
    static std::shared_ptr<Clip> GetContainer() { return layersMC; }
    static void ToggleUIVisibility();

    static void SetActive(int index);
    // The number of the layer that new items go into.
    static int GetActive() { return activeIndex + 1; }

    static bool IsVisible(int index) { return Get(index).visible; }
    static bool IsLocked(int index) { return Get(index).locked; }
    static bool CanSelect(int index) { return IsVisible(index) && !IsLocked(index); }

    static inline std::array<EditorLayer, count> layers;

private:
    static int Valid(int index) { return index >= 0 && index < count ? index : 0; }
    static const EditorLayer& Get(int index) { return layers[Valid(index)]; }

    static inline int activeIndex = 0;
    static inline std::shared_ptr<Clip> layersMC;
};

}  // namespace quendral
