#pragma once

#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace quendral {

class ActiveSoundEffectItem;

// The sound manager. Sounds are found by name in sound/, and a name without an asset plays nothing.
// Volumes run from 0 to 1, and pan from -1 (left) to 1.
class Audio {
public:
    static constexpr int endlessLoops = 99999999;
    static constexpr double musicVolume = 0.3;

    static void InitOnce();
    static void UpdateOncePerFrame();

    // A one-shot takes no slot, so nothing stops or mutes it once it has started.
    static void OneShot(std::string_view name, double pan = 0, double volume = 1);
    static void OneShot_Random(std::span<const std::string> names, double pan = 0, double volume = 1);
    static void OneShot_Random(std::initializer_list<std::string_view> names, double pan = 0, double volume = 1);

    static void Loop(std::string_view name, int loops, double pan = 0, double volume = 1, bool unique = true);
    static void StartPitchControlSound(std::string_view name, double volume = 0.3, bool unique = true);
    static void SetSoundVolume(std::string_view name, double volume);
    static void SetSoundPan(std::string_view name, double pan);
    static void SetSoundPitch(std::string_view name, double rate);
    static void StopSFX(std::string_view name);
    static void StopAllSFX();

    // Cross-fades. The track that already plays is never restarted, not even while it fades out.
    static void PlayMusic(std::string_view name, double volume = musicVolume, bool loop = true);
    static void StopMusic();
    static void StopAllMusic();

    static bool IsMuteSFX() { return muteSFX; }
    static bool IsMuteMusic() { return muteMusic; }
    static void ToggleMuteSFX();
    static void ToggleMuteMusic();
    static void MuteAll(bool music);
    static void UnMuteAll(bool music);

    // A pause stops the music and the looping effects, and its end starts them again: the music from its beginning, and
    // each loop afresh and endless, with its volume and its pan or, when it is pitch-shifted, its pitch.
    static void PauseEverything();
    static void UnPauseEverything();

    // Lets the player choose an MP3 file that takes the place of the game's music.
    static void PlayLocalFile(std::function<void()> onDone);
    static void StopLocalFilePlayback();
    static void DontPlayLocalAnyMore();

    // The first slot that plays the sound, or null.
    static ActiveSoundEffectItem* GetActiveSoundByName(std::string_view name);
    static ActiveSoundEffectItem* GetActiveMusic();

    static inline bool muteSFX = false;
    static inline bool muteMusic = false;
    static inline bool playingLocalFile = false;
};

}  // namespace quendral
