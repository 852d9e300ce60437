#pragma once

#include <memory>
#include <string>

namespace quendral {

class Clip;

// A developer overlay that tunes the selected bike and rider in place, over a running level.
class BikeEditor {
public:
    static constexpr int totalWheels = 9;
    static constexpr int totalFrames = 9;
    static constexpr int totalChars = 1;

    // The game's own way in, which is switched off: it does nothing.
    static void Start() {}
    // Shows the HUD over the level.
    static void Open();
    static void Update();
    // Rebuilds the vehicle, and puts the tables on the clipboard.
    static void Stop();
    // Only refreshes the HUD's texts.
    static void SetPlayerBike();

    // The buttons. Each ends with that refresh.
    static void StatClicked(int statIndex);
    static void StatDownClicked();
    static void StatUpClicked();
    static void BackClicked();
    static void Wheel1Clicked();
    static void Wheel2Clicked();
    static void PrevBikeClicked();
    static void NextBikeClicked();
    static void PrevFrameClicked();
    static void NextFrameClicked();
    static void PrevCharClicked();
    static void NextCharClicked();
    static void FrameDepthClicked();
    static void WheelDepthClicked();
    static void PrevWheelClicked();
    static void NextWheelClicked();

    static void ExportBikeData();
    static std::string ExportBikeDataXML();
    static void SaveBikeDataXML();

    static inline std::shared_ptr<Clip> hudMC;
    static inline bool active = false;
    static inline int wheelIndex = 0;
    static inline int currentStat = 0;
};

}  // namespace quendral
