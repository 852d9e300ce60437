#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "frame/sound/pitch_control.h"

namespace quendral {

// One slot of the sound manager: a looping effect, a music track or a pitch-shifted loop.
class ActiveSoundEffectItem {
public:
    void ResetData();
    void StartSFX(std::string_view soundName, std::shared_ptr<SoundChannel> channel);
    void StartMusic(std::string_view soundName, std::shared_ptr<SoundChannel> channel);
    void StartPitchControlSound(std::string_view soundName, const Sound& sound, double baseVolume = 1);
    void Stop();

    void SetVolume(double baseVolume);
    void SetPan(double pan);
    void Mute() { SetOutputVolume(0); }
    void UnMute() { SetOutputVolume(volume * fadeLevel); }

    void StartFadeIn();
    void StartFadeOut();
    void UpdateOncePerFrame();

    bool active = false;
    std::string name;
    std::shared_ptr<SoundChannel> sc;
    std::unique_ptr<PitchControl> pitchControl;
    bool isMusic = false;
    double volume = 1;  // before fading and muting
    double fadeLevel = 1;
    double fadeVel = 0;

private:
    void UpdateVolume();
    void SetOutputVolume(double outputVolume);
};

}  // namespace quendral
