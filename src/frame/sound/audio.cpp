/*
 * Plays effects and music through a fixed set of slots, with one-shot effects and a local file
 * kept outside them. Names go through GetSoundDefByName, which caches definitions, and a started
 * loop or track takes a free slot that later calls find again by name. InitOnce comes first, as it
 * decides whether sound works at all. UpdateOncePerFrame must then run each frame, or fades stand
 * still and music that was told to stop keeps playing.
 */
#include "frame/sound/audio.h"

#include <array>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "frame/sound/active_sound_effect_item.h"
#include "frame/sound/pitch_control.h"
#include "frame/utils.h"
#include "platform/app/file_dialog.h"
#include "platform/audio/sound.h"
#include "platform/core/numbers.h"
#include "platform/storage/files.h"
#include "platform/storage/package.h"

namespace quendral {
namespace {

// When all are busy, new loops and tracks are dropped without a message.
constexpr int slotCount = 32;

constexpr const char* probeSound = "sfx_click";
constexpr std::string_view soundFolder = "sound/";
constexpr std::string_view soundSuffix = ".ogg";

struct State {
    bool isInitialised = false;
    bool soundAllowed = false;
    std::map<std::string, std::shared_ptr<Sound>, std::less<>> soundDefs;
    std::array<ActiveSoundEffectItem, slotCount> activeSounds;
    std::vector<std::string> activeMusicList;
    // The looping effects that a pause stopped, to be started again where they were.
    struct PausedLoop {
        std::string name;
        double volume;
        double pan;
        double rate;  // NaN for a loop that is not pitch-shifted
    };
    std::vector<PausedLoop> pausedLoops;
    // The local file's channel is not a slot, so muting, fading and StopAllMusic do not reach it.
    std::shared_ptr<SoundChannel> loadedSoundChannel;
};

// Built on the first call, so it does not depend on the order in which static objects are set up.
State& TheState() {
    static State state;
    return state;
}

// The menus ask for their one track under two names.
std::string_view AssetName(std::string_view name) {
    return name == "menus_music" ? "music_menus" : name;
}

// Keeps each sound it finds under the name asked for; failed lookups are not kept and are tried
// again. The pointer holds until InitOnce clears the map, since a map does not move its entries as
// it grows.
const Sound* GetSoundDefByName(std::string_view name) {
    auto& soundDefs = TheState().soundDefs;
    if (const auto known = soundDefs.find(name); known != soundDefs.end()) return known->second.get();
    auto sound = Sound::Find(AssetName(name));
    return sound ? soundDefs.emplace(name, std::move(sound)).first->second.get() : nullptr;
}

template <typename Test>
ActiveSoundEffectItem* FindSlot(Test test) {
    const auto found = std::ranges::find_if(TheState().activeSounds, test);
    return found == TheState().activeSounds.end() ? nullptr : &*found;
}

ActiveSoundEffectItem* GetFreeActiveSound() {
    ActiveSoundEffectItem* slot = FindSlot([](const auto& item) { return !item.active; });
    // A slot left by a faded-out track still has fade level 0 and the music flag, and StartSFX
    // sets neither, so without the reset an effect put here could be silent and count as music.
    if (slot != nullptr) slot->ResetData();
    return slot;
}

void ForEachSlot(bool music, void (ActiveSoundEffectItem::*action)()) {
    for (ActiveSoundEffectItem& slot : TheState().activeSounds) {
        if (slot.active && slot.isMusic == music) (slot.*action)();
    }
}

void ToggleMute(bool& muted, bool music) {
    // Without working sound the flag ends up true whatever it was.
    muted = !muted || !TheState().soundAllowed;
    ForEachSlot(music, muted ? &ActiveSoundEffectItem::Mute : &ActiveSoundEffectItem::UnMute);
}

template <typename Names>
std::string_view AnyOf(const Names& names) {
    // An empty list would ask for a random index from 0 to -1.
    if (std::empty(names)) return {};
    return std::data(names)[Utils::RandBetweenInt(0, Count(names) - 1)];
}

}  // namespace

void Audio::InitOnce() {
    State& state = TheState();
    // Playing slots are silenced before the definitions they came from are dropped.
    for (ActiveSoundEffectItem& slot : state.activeSounds) slot.ResetData();
    DontPlayLocalAnyMore();
    state.soundDefs.clear();
    state.activeMusicList.clear();
    state.pausedLoops.clear();
    state.isInitialised = true;

    const Sound* probe = GetSoundDefByName(probeSound);
    // A trial at volume 0: if the sound is missing or no channel comes back, effects and music
    // both start muted.
    state.soundAllowed = probe != nullptr && probe->Play(1, 0, 0) != nullptr;
    muteSFX = muteMusic = !state.soundAllowed;
    // Every packed sound is known from the start, so that playing one for the first time allocates nothing.
    for (const std::string& file : Package::List(soundFolder)) {
        if (!file.ends_with(soundSuffix)) continue;
        // "sound/sfx_click.ogg" has 19 characters; taking off 6 and 4 leaves the 9 of "sfx_click".
        GetSoundDefByName(
            std::string_view(file).substr(soundFolder.size(), file.size() - soundFolder.size() - soundSuffix.size()));
    }
}

void Audio::UpdateOncePerFrame() {
    for (ActiveSoundEffectItem& slot : TheState().activeSounds) slot.UpdateOncePerFrame();
}

ActiveSoundEffectItem* Audio::GetActiveSoundByName(std::string_view name) {
    // Slots hold the asset name, so the name asked for is translated before the comparison. Where
    // several slots share a name, the first is returned.
    return FindSlot([name](const auto& slot) { return slot.active && slot.name == AssetName(name); });
}

ActiveSoundEffectItem* Audio::GetActiveMusic() {
    return FindSlot([](const auto& slot) { return slot.active && slot.isMusic; });
}

// The channel is not kept, so a one-shot cannot be stopped, faded or muted from here once it has
// begun.
void Audio::OneShot(std::string_view name, double pan, double volume) {
    if (!TheState().isInitialised || muteSFX) return;
    if (const Sound* sound = GetSoundDefByName(name)) sound->Play(1, volume, pan);
}

void Audio::OneShot_Random(std::span<const std::string> names, double pan, double volume) {
    OneShot(AnyOf(names), pan, volume);
}

void Audio::OneShot_Random(std::initializer_list<std::string_view> names, double pan, double volume) {
    OneShot(AnyOf(names), pan, volume);
}

// Nothing is queued while effects are muted, so unmuting later does not start the loop.
void Audio::Loop(std::string_view name, int loops, double pan, double volume, bool unique) {
    if (muteSFX || (unique && GetActiveSoundByName(name) != nullptr)) return;
    const Sound* sound = GetSoundDefByName(name);
    ActiveSoundEffectItem* slot = GetFreeActiveSound();
    if (sound == nullptr || slot == nullptr) return;
    // If no channel comes back, the slot stays inactive and therefore free.
    if (auto channel = sound->Play(loops, volume, pan)) slot->StartSFX(AssetName(name), std::move(channel));
}

void Audio::StartPitchControlSound(std::string_view name, double volume, bool unique) {
    if (unique && GetActiveSoundByName(name) != nullptr) return;
    const Sound* sound = GetSoundDefByName(name);
    ActiveSoundEffectItem* slot = GetFreeActiveSound();
    if (sound != nullptr && slot != nullptr) slot->StartPitchControlSound(AssetName(name), *sound, volume);
}

void Audio::SetSoundVolume(std::string_view name, double volume) {
    if (ActiveSoundEffectItem* slot = GetActiveSoundByName(name)) slot->SetVolume(volume);
}

void Audio::SetSoundPan(std::string_view name, double pan) {
    if (ActiveSoundEffectItem* slot = GetActiveSoundByName(name)) slot->SetPan(pan);
}

void Audio::SetSoundPitch(std::string_view name, double rate) {
    // Unlike volume and pan, the rate goes to every pitch-shifted slot with this name.
    for (ActiveSoundEffectItem& slot : TheState().activeSounds) {
        if (slot.pitchControl && slot.name == AssetName(name)) slot.pitchControl->SetRate(rate);
    }
}

void Audio::StopSFX(std::string_view name) {
    if (ActiveSoundEffectItem* slot = GetActiveSoundByName(name)) slot->Stop();
}

void Audio::StopAllSFX() {
    ForEachSlot(false, &ActiveSoundEffectItem::Stop);
}

void Audio::PlayMusic(std::string_view name, double volume, bool loop) {
    if (muteMusic || playingLocalFile || GetActiveSoundByName(name) != nullptr) return;
    const Sound* sound = GetSoundDefByName(name);
    if (sound == nullptr) return;
    // The old track fades only once the new one is known to exist, so an unknown name leaves the
    // music alone.
    StopMusic();
    // The old track keeps its slot while it fades, so a change of music needs a second one.
    ActiveSoundEffectItem* slot = GetFreeActiveSound();
    if (slot == nullptr) return;
    // It starts silent: the sound thread may mix a block before the first step of the fade.
    if (auto channel = sound->Play(loop ? endlessLoops : 1, 0, 0)) {
        slot->StartMusic(AssetName(name), std::move(channel));
        // This has to follow StartMusic, which copies the channel's volume of 0 into the slot. The
        // fade level is still 0, so nothing is heard yet.
        slot->SetVolume(volume);
    }
}

void Audio::StopMusic() {
    ForEachSlot(true, &ActiveSoundEffectItem::StartFadeOut);
}

void Audio::StopAllMusic() {
    ForEachSlot(true, &ActiveSoundEffectItem::Stop);
}

void Audio::ToggleMuteSFX() {
    ToggleMute(muteSFX, false);
}

void Audio::ToggleMuteMusic() {
    ToggleMute(muteMusic, true);
}

// The mute flags stay as they are, so this does not keep new sounds from starting.
void Audio::MuteAll(bool music) {
    ForEachSlot(music, &ActiveSoundEffectItem::Mute);
}

void Audio::UnMuteAll(bool music) {
    ForEachSlot(music, &ActiveSoundEffectItem::UnMute);
}

// A second pause before the first has ended finds nothing playing, and keeps what the first one stopped.
void Audio::PauseEverything() {
    State& state = TheState();
    for (const ActiveSoundEffectItem& slot : state.activeSounds) {
        if (!slot.active || slot.isMusic) continue;
        // Pan is read from the channel because the slot does not store it; a pitch-shifted loop
        // has no channel and gets 0.
        state.pausedLoops.push_back({slot.name, slot.volume, slot.sc ? slot.sc->Pan() : 0,
                                     slot.pitchControl ? slot.pitchControl->Rate() : notANumber});
    }
    StopAllSFX();
    // The effects are stopped by now, so whatever is still active is music.
    for (const ActiveSoundEffectItem& slot : state.activeSounds) {
        if (slot.active) state.activeMusicList.push_back(slot.name);
    }
    StopAllMusic();
}

// Every effect that loops in the game loops for ever, so the stopped ones start again as endless loops.
void Audio::UnPauseEverything() {
    State& state = TheState();
    // The list is emptied as it is taken, so a second call does not start the same tracks again.
    for (const std::string& name : std::exchange(state.activeMusicList, {})) PlayMusic(name);
    for (const State::PausedLoop& loop : std::exchange(state.pausedLoops, {})) {
        if (std::isnan(loop.rate)) {
            // Unique, so that a loop already started again during the pause does not play twice.
            Loop(loop.name, endlessLoops, loop.pan, loop.volume, true);
        } else {
            StartPitchControlSound(loop.name, loop.volume, true);
            // The rate belongs to the new pitch control, so it can be set only after the start.
            SetSoundPitch(loop.name, loop.rate);
        }
    }
}

void Audio::PlayLocalFile(std::function<void()> onDone) {
    if (const auto path = FileDialog::Open("MP3 files", "*.mp3")) {
        if (const auto sound = Sound::FromMp3(ReadFile(*path).value_or(""))) {
            // Reached only once the file is decoded, so a cancelled or unplayable choice leaves
            // the present music running.
            StopAllMusic();
            StopLocalFilePlayback();
            TheState().loadedSoundChannel = sound->Play(endlessLoops, 1, 0);
            playingLocalFile = true;
        } else {
            Utils::traceerror("Cannot play " + path->string());
        }
    }
    // Called in each case, also after a cancel or a failure.
    if (onDone) onDone();
}

void Audio::StopLocalFilePlayback() {
    // The playingLocalFile flag is left set, so game music stays blocked until
    // DontPlayLocalAnyMore clears it.
    if (const auto& channel = TheState().loadedSoundChannel) channel->Stop();
}

void Audio::DontPlayLocalAnyMore() {
    StopLocalFilePlayback();
    TheState().loadedSoundChannel.reset();
    playingLocalFile = false;
}

}  // namespace quendral
