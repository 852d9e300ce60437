#include "platform/audio/sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "platform/audio/ogg_stream.h"
#include "platform/core/numbers.h"
#include "platform/storage/package.h"

namespace quendral {
namespace {

constexpr int bufferFrames = 1024;

// Sounds that play once have channels of their own, so that a burst of them cannot keep a loop from starting.
constexpr int briefChannels = 32;
constexpr int channelCount = briefChannels + 40;

// What a voice plays of a Sound: its Ogg bytes or its frames, so many times. It is kept with the voice, so that
// starting a sound allocates nothing.
struct Playback {
    std::shared_ptr<const std::vector<SoundFrame>> frames;  // null when it plays Ogg bytes
    OggStream ogg;
    size_t oggFrames = 0;
    int times = 0;
    size_t position = 0;  // in the frames, or, when only counted, in the Ogg bytes' frames

    bool Fill(std::span<SoundFrame> output);
    // As Fill, but only counts the frames: it decodes nothing and allocates nothing.
    bool Skip(size_t count);
    void Release() {
        frames.reset();
        ogg.Open({});
    }
};

// Every mixer channel loops silence, which an effect replaces with what the channel's generator gives.
struct Voice {
    std::shared_ptr<SoundChannel> channel;
    // The channel of the voice's last sound, which the next one reuses when no one holds it any more.
    std::shared_ptr<SoundChannel> spare;
    SoundGenerator generator;
    Playback playback;
    bool playsBack = false;  // the generator only fills from the playback
    std::atomic<bool> ended = false;
};

struct Mixer {
    std::array<Voice, channelCount> voices;
    std::array<SoundFrame, bufferFrames> silence{};
    std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> carrier{nullptr, Mix_FreeChunk};
    double framesOwed = 0;  // by Advance
    std::vector<SoundFrame> discarded;
};

Mixer* mixer = nullptr;
// Set only while no device is open, so that the sound thread reads it safely.
bool followsTicks = false;

void FillVoice(int, void* stream, int size, void* data) {
    Voice& voice = *static_cast<Voice*>(data);
    if (followsTicks || voice.ended) return;
    voice.ended = !voice.generator({static_cast<SoundFrame*>(stream), size / sizeof(SoundFrame)});
}

void AdvanceVoice(Voice& voice, size_t count) {
    if (!voice.channel || voice.ended) return;
    if (voice.playsBack) {
        voice.ended = !voice.playback.Skip(count);
        return;
    }
    mixer->discarded.resize(count);
    voice.ended = !voice.generator(mixer->discarded);
}

// The first voice of its kind that plays nothing, or null.
Voice* FreeVoice(bool brief) {
    if (mixer == nullptr) return nullptr;
    for (int index = brief ? 0 : briefChannels; index < (brief ? briefChannels : channelCount); ++index) {
        if (!mixer->voices[index].channel) return &mixer->voices[index];
    }
    return nullptr;
}

// Starts the voice on its generator.
std::shared_ptr<SoundChannel> Start(Voice& voice, double volume, double pan) {
    const int index = static_cast<int>(&voice - mixer->voices.data());
    voice.ended = false;
    Mix_RegisterEffect(index, FillVoice, nullptr, &voice);
    if (voice.spare && voice.spare.use_count() == 1) {
        voice.channel = std::move(voice.spare);
        *voice.channel = SoundChannel(index, volume, pan);
    } else {
        voice.spare.reset();
        voice.channel = std::make_shared<SoundChannel>(index, volume, pan);
    }
    Mix_PlayChannel(index, mixer->carrier.get(), -1);
    return voice.channel;
}

int ToLevel(double gain, int fullLevel) {
    return ToInt(Round(std::clamp(gain, 0.0, 1.0) * fullLevel));
}

bool Playback::Fill(std::span<SoundFrame> output) {
    if (frames) {
        for (SoundFrame& frame : output) {
            frame = (*frames)[position++];
            if (position < frames->size()) continue;
            position = 0;
            if (--times <= 0) return false;
        }
        return true;
    }
    output = output.subspan(ogg.Read(output));
    while (!output.empty()) {
        if (--times <= 0) return false;
        ogg.Rewind();
        const size_t count = ogg.Read(output);
        if (count == 0) return false;
        output = output.subspan(count);
    }
    return true;
}

bool Playback::Skip(size_t count) {
    if (frames) {
        while (count > 0) {
            const size_t step = std::min(count, frames->size() - position);
            position += step;
            count -= step;
            if (position < frames->size()) return true;
            position = 0;
            if (--times <= 0) return false;
        }
        return true;
    }
    const auto pass = [&] {
        const size_t step = std::min(count, oggFrames - std::min(position, oggFrames));
        position += step;
        count -= step;
        return step;
    };
    pass();
    while (count > 0) {
        if (--times <= 0) return false;
        position = 0;
        if (pass() == 0) return false;
    }
    return true;
}

}  // namespace

SoundChannel::SoundChannel(int index, double volume, double pan) : index(index) {
    SetVolume(volume);
    SetPan(pan);
}

void SoundChannel::SetVolume(double newVolume) {
    volume = newVolume;
    if (IsPlaying()) Mix_Volume(index, ToLevel(volume, MIX_MAX_VOLUME));
}

void SoundChannel::SetPan(double newPan) {
    pan = newPan;
    if (IsPlaying()) Mix_SetPanning(index, ToLevel(1 - pan, 255), ToLevel(1 + pan, 255));
}

void SoundChannel::Stop() {
    if (!IsPlaying()) return;
    Mix_HaltChannel(index);
    Voice& voice = mixer->voices[std::exchange(index, -1)];
    voice.generator = nullptr;
    voice.playback.Release();
    voice.spare = std::move(voice.channel);
}

std::shared_ptr<Sound> Sound::Find(std::string_view name) {
    // Formatted in place: a name that has no asset is looked for again each time it is asked to play.
    std::array<char, 96> path;
    const auto formatted = fmt::format_to_n(path.data(), path.size(), "sound/{}.ogg", name);
    const auto bytes = formatted.size <= path.size() ? Package::Find({path.data(), formatted.size})
                                                     : Package::Find(fmt::format("sound/{}.ogg", name));
    if (!bytes) return nullptr;
    auto sound = std::make_shared<Sound>();
    sound->name = name;
    sound->ogg = *bytes;
    sound->oggFrames = OggStream::Frames(sound->ogg);
    return sound;
}

std::shared_ptr<Sound> Sound::FromMp3(std::string_view bytes) {
    if (mixer == nullptr) return nullptr;
    const decltype(Mixer::carrier) chunk(Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), Count(bytes)), SDL_TRUE),
                                         Mix_FreeChunk);
    if (!chunk || chunk->alen < sizeof(SoundFrame)) return nullptr;
    const auto* first = reinterpret_cast<const SoundFrame*>(chunk->abuf);
    auto sound = std::make_shared<Sound>();
    sound->frames.assign(first, first + chunk->alen / sizeof(SoundFrame));
    return sound;
}

std::shared_ptr<SoundChannel> Sound::Play(int times, double volume, double pan) const {
    SoundOutput::requested.Dispatch(name);
    Voice* voice = FreeVoice(times <= 1);
    if (voice == nullptr) return nullptr;
    Playback& playback = voice->playback;
    playback.times = times;
    playback.position = 0;
    if (frames.empty()) {
        playback.frames.reset();
        playback.ogg.Open(ogg);
        playback.oggFrames = oggFrames;
    } else {
        playback.frames = {shared_from_this(), &frames};
        playback.ogg.Open({});
    }
    // Small enough to be kept inside the function.
    voice->generator = [&playback](std::span<SoundFrame> output) { return playback.Fill(output); };
    voice->playsBack = true;
    return Start(*voice, volume, pan);
}

std::vector<SoundFrame> Sound::Decode() const {
    std::vector<SoundFrame> decoded = frames;
    OggStream stream(ogg);
    std::array<SoundFrame, bufferFrames> block;
    while (const size_t count = stream.Read(block)) decoded.insert(decoded.end(), block.data(), block.data() + count);
    return decoded;
}

void SoundOutput::Open(bool byTicks) {
    if (mixer != nullptr || SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    followsTicks = byTicks;
    if (Mix_OpenAudioDevice(framesPerSecond, AUDIO_F32SYS, 2, bufferFrames, nullptr, 0) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    static Mixer theMixer;
    theMixer.framesOwed = 0;
    mixer = &theMixer;
    // Made now, so that starting a sound need not make one.
    for (Voice& voice : mixer->voices) {
        if (!voice.spare) voice.spare = std::make_shared<SoundChannel>(-1, 0, 0);
    }
    Mix_AllocateChannels(channelCount);
    mixer->carrier.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(mixer->silence.data()), sizeof mixer->silence));
}

void SoundOutput::Close() {
    if (mixer == nullptr) return;
    for (Voice& voice : mixer->voices) {
        if (const auto channel = voice.channel) channel->Stop();
    }
    mixer->carrier.reset();
    mixer = nullptr;
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundOutput::Advance(double seconds) {
    if (mixer == nullptr || !followsTicks) return;
    mixer->framesOwed += seconds * framesPerSecond;
    const double whole = std::floor(mixer->framesOwed);
    mixer->framesOwed -= whole;
    if (!(whole >= 1)) return;
    for (Voice& voice : mixer->voices) AdvanceVoice(voice, ToInt(whole));
}

void SoundOutput::Poll() {
    if (mixer == nullptr) return;
    for (Voice& voice : mixer->voices) {
        if (!voice.channel || !voice.ended) continue;
        const auto channel = voice.channel;
        channel->Stop();
        if (const auto onComplete = channel->onComplete) onComplete();
    }
}

std::shared_ptr<SoundChannel> SoundOutput::PlayGenerated(SoundGenerator generator, double volume, double pan) {
    Voice* voice = FreeVoice(false);
    if (voice == nullptr) return nullptr;
    voice->generator = std::move(generator);
    voice->playsBack = false;
    return Start(*voice, volume, pan);
}

}  // namespace quendral
