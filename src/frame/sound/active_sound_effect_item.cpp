/*
 * Runs one playing sound, through either a sound channel or a pitch control, with an output volume
 * of base volume times fade level. A start method fills the slot, UpdateOncePerFrame moves a
 * running fade along, and Stop releases the player and frees the slot. Stop leaves volume, fade
 * and music flag as they were, so ResetData has to come before the slot is used again.
 */
#include "frame/sound/active_sound_effect_item.h"

#include "frame/sound/audio.h"

namespace quendral {
namespace {

constexpr double fadePerUpdate = 0.05;

}  // namespace

void ActiveSoundEffectItem::ResetData() {
    Stop();
    *this = {};
}

void ActiveSoundEffectItem::StartSFX(std::string_view soundName, std::shared_ptr<SoundChannel> channel) {
    active = true;
    name = soundName;
    sc = std::move(channel);
    // The callback holds this slot's address, so the slot must stay where it is while the channel
    // plays.
    sc->onComplete = [this] { Stop(); };
    volume = sc->Volume();
}

void ActiveSoundEffectItem::StartMusic(std::string_view soundName, std::shared_ptr<SoundChannel> channel) {
    StartSFX(soundName, std::move(channel));
    isMusic = true;
    StartFadeIn();
    UpdateVolume();
}

void ActiveSoundEffectItem::StartPitchControlSound(std::string_view soundName, const Sound& sound, double baseVolume) {
    active = true;
    name = soundName;
    pitchControl = std::make_unique<PitchControl>(sound.Decode());
    pitchControl->Start();
    SetVolume(baseVolume);
}

void ActiveSoundEffectItem::Stop() {
    if (sc) sc->Stop();
    sc.reset();
    pitchControl.reset();
    active = false;
    name.clear();
}

void ActiveSoundEffectItem::SetVolume(double baseVolume) {
    volume = baseVolume;
    UpdateVolume();
}

void ActiveSoundEffectItem::SetPan(double pan) {
    // A pitch-shifted loop has no channel, so this does nothing for it.
    if (sc) sc->SetPan(pan);
}

void ActiveSoundEffectItem::StartFadeIn() {
    fadeLevel = 0;
    fadeVel = fadePerUpdate;
}

void ActiveSoundEffectItem::StartFadeOut() {
    fadeVel = -fadePerUpdate;
}

void ActiveSoundEffectItem::UpdateOncePerFrame() {
    if (!active || fadeVel == 0) return;
    // Clamping gives exactly 0 or 1 at the ends, which the tests below rely on. A full fade takes
    // about 20 updates.
    fadeLevel = std::clamp(fadeLevel + fadeVel, 0.0, 1.0);
    UpdateVolume();
    if (fadeLevel == 0 || fadeLevel == 1) fadeVel = 0;
    if (fadeLevel == 0) Stop();
}

void ActiveSoundEffectItem::UpdateVolume() {
    // While muted, only the stored values change; UnMute applies them later.
    if (!(isMusic ? Audio::IsMuteMusic() : Audio::IsMuteSFX())) UnMute();
}

void ActiveSoundEffectItem::SetOutputVolume(double outputVolume) {
    if (sc) sc->SetVolume(outputVolume);
    if (pitchControl) pitchControl->volume = outputVolume;
}

}  // namespace quendral
