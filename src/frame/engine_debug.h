#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quendral {

class BitmapData;

// Developer aids: debug bits, named timers, overlays and a bank of switches for trying things on devices.
class EngineDebug {
public:
    static constexpr int showCollision = 1;
    static constexpr int showPhysics = 4;

    static void InitOnce();
    static bool IsSet(int mask) { return (debugMode & mask) != 0; }

    // The timers work only while useTimers and Game::usedebug are both set.
    static void StartTimers();
    static void StopTimers();
    static void StartTimer(std::string_view name);
    static void EndTimer(std::string_view name);
    static void CreateGetTimerStrings();
    static std::string GetTimerString(int index);
    static void StartImmediateTimer();
    static void StopImmediateTimer(std::string_view label);
    static void RenderTimers(BitmapData*) {}

    static void RenderPhys(BitmapData* target);
    static void RenderLines(BitmapData* target);

    static inline int debugMode = 0;
    static inline bool useTimers = false;
    static inline std::vector<std::string> timerStrings;
    static inline bool mobileTest[16] = {};
    static inline int mobileTestInt[8] = {};
};

// Hooks for a pointer image of the game's own. The system's pointer is left as it is.
class CustomCursor {
public:
    static void InitOnce() {}
    static void Use(bool) {}
};

}  // namespace quendral
