#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace quendral {

class Clip;

struct HintPopup {
    std::string_view text;
    bool shown = false;
    // Updates until its box leaves; it runs on below 0 while the box does.
    int timer = 0;
    bool active = false;
    std::shared_ptr<Clip> box;
};

// Gameplay hints, each shown once for five seconds in a box whose button switches them off. The game's update neither
// asks for a hint nor runs the queue, and the save record does not hold them.
class HintPopups {
public:
    struct StoreObject {
        bool active = true;
        std::optional<std::vector<bool>> shown;
    };

    static inline std::vector<HintPopup> list;
    // Copies of hints; the first is the one on screen.
    static inline std::vector<HintPopup> displayQueue;
    static inline bool active = true;

    static void InitOnce();
    static void ResetEverything() { InitOnce(); }
    static void InitForLevel();
    static void ExitForLevel();

    // Queues the first hint that has not been shown.
    static void ShowNext();
    // One update. False when the queue was empty.
    static bool UpdateDisplayQueue();
    static bool IsDisplayQueueActive() { return !displayQueue.empty(); }
    static void buttonNoMorePressed();

    static StoreObject ToStoreObject();
    static void FromStoreObject(const std::optional<StoreObject>& stored);
};

}  // namespace quendral
