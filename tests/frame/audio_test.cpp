/*
 * Drives the sound code from request to freed slot: music fades, muting, pausing, mixing, and the
 * length of a sound in ticks. The fixture's tests pick an SDL driver, open the output and then
 * read what plays through the slot that a sound holds, so a missing slot means that the sound has
 * ended or never began. Time moves in three ways here: by calls of the per-frame update for fades,
 * by the device's own thread, or by simulated ticks. The remaining tests need no open output of
 * their own: they check Ogg lengths, decoded sounds and pitch shifting, and that a simulated tick
 * finishes the texture uploads.
 */
#include "frame/sound/audio.h"

#include <gtest/gtest.h>

#include <thread>

#include "frame/sound/active_sound_effect_item.h"
#include "frame/sound/pitch_control.h"
#include "platform/audio/ogg_stream.h"
#include "platform/core/numbers.h"
#include "platform/gpu/gpu_device.h"
#include "platform/storage/files.h"
#include "platform/storage/package.h"
#include "render/gpu/s3d_tex.h"
#include "render/pages/texture_pages.h"
#include "support/fixtures.h"
#include "support/running_game.h"

namespace quendral {
namespace {

class SoundManager : public testing::Test {
protected:
    // The output is shared by the whole process, so it is closed after each test and the next one
    // can open it with another driver.
    ~SoundManager() override { SoundOutput::Close(); }

    // The driver is set before Open because SDL reads this variable when its audio starts; set
    // later, it would change nothing.
    static void Start(const char* driver = "dummy", bool byTicks = false) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        SoundOutput::Open(byTicks);
        Audio::InitOnce();
    }

    static void Update(int times) {
        while (times-- > 0) Audio::UpdateOncePerFrame();
    }

    // Of the channel; -1 when the sound is not playing.
    static double Volume(const char* name) {
        const ActiveSoundEffectItem* slot = Audio::GetActiveSoundByName(name);
        return slot != nullptr ? slot->sc->Volume() : -1;
    }
};

// A full fade is 20 updates to a volume of 0.3, so 0.015 an update. After 19 of them the old track
// is at 0.3 - 0.285 = 0.015 and the new one at 0.285; the twentieth frees the old track's slot.
TEST_F(SoundManager, MusicCrossFadesOverTwentyUpdates) {
    Start();
    Audio::PlayMusic("music_menus");
    Update(20);
    // Neither request may start a fade: five updates later the first track still has its full
    // volume.
    Audio::PlayMusic("menus_music");
    Audio::PlayMusic("no_such_track");
    Update(5);
    EXPECT_EQ(Volume("music_menus"), 0.3);

    Audio::PlayMusic("music_ingame1");
    Update(19);
    EXPECT_NEAR(Volume("music_menus"), 0.015, 1e-9);
    EXPECT_NEAR(Volume("music_ingame1"), 0.285, 1e-9);
    Update(1);
    EXPECT_EQ(Volume("music_menus"), -1);
}

// Two updates bring the fade to only 0.03. The muted track keeps its slot, so its volume reads 0
// and not -1, and unmuting gives 0.3 at once, with no update in between.
TEST_F(SoundManager, MusicMutedWhileFadingInComesBackAtFullVolume) {
    Start();
    Audio::PlayMusic("music_menus");
    Update(2);
    Audio::ToggleMuteMusic();
    Update(30);
    EXPECT_EQ(Volume("music_menus"), 0);
    Audio::ToggleMuteMusic();
    EXPECT_EQ(Volume("music_menus"), 0.3);
}

// A request made while muted is dropped, not kept for later: unmuting alone starts nothing, and
// the track is asked for again.
TEST_F(SoundManager, MusicAskedForWhileMutedOrWhileItFadesOutDoesNotStart) {
    Start();
    Audio::ToggleMuteMusic();
    Audio::PlayMusic("music_menus");
    Update(5);
    EXPECT_EQ(Audio::GetActiveMusic(), nullptr);

    Audio::ToggleMuteMusic();
    Audio::PlayMusic("music_menus");
    Update(20);
    Audio::PlayMusic("music_ingame1");
    Update(2);
    // This track is still fading out, two updates into its 20. Asking for it again neither turns
    // the fade round nor queues it, so the other track goes on to full volume.
    Audio::PlayMusic("music_menus");
    Update(20);
    EXPECT_EQ(Volume("music_menus"), -1);
    EXPECT_NEAR(Volume("music_ingame1"), 0.3, 1e-9);
}

// Pausing frees the slots, hence the -1. On return the loops have their old volume and pitch rate
// at once, while the music begins at 0.
TEST_F(SoundManager, AfterAPauseTheMusicAndTheLoopsReturnAsTheyWere) {
    Start();
    Audio::PlayMusic("music_ingame1");
    Audio::Loop("sfx_engine_loop_1", Audio::endlessLoops, 0, 0.4);
    Audio::StartPitchControlSound("sfx_engine_loop_2", 0.5);
    Audio::SetSoundPitch("sfx_engine_loop_2", 1.5);
    Audio::PauseEverything();
    Audio::PauseEverything();  // a second one keeps what the first stopped
    EXPECT_EQ(Volume("music_ingame1"), -1);
    EXPECT_EQ(Volume("sfx_engine_loop_1"), -1);
    Audio::UnPauseEverything();
    EXPECT_EQ(Volume("music_ingame1"), 0);
    EXPECT_EQ(Volume("sfx_engine_loop_1"), 0.4);
    const ActiveSoundEffectItem* shifted = Audio::GetActiveSoundByName("sfx_engine_loop_2");
    ASSERT_NE(shifted, nullptr);
    ASSERT_NE(shifted->pitchControl, nullptr);
    EXPECT_EQ(shifted->pitchControl->Rate(), 1.5);
    EXPECT_EQ(shifted->volume, 0.5);
}

TEST_F(SoundManager, WithoutADeviceTheGameStaysMuted) {
    Start("no_such_driver");
    Audio::ToggleMuteSFX();
    Audio::PlayMusic("music_menus");
    EXPECT_TRUE(Audio::IsMuteSFX());
    EXPECT_EQ(Audio::GetActiveMusic(), nullptr);
}

// The disk driver writes the mix to a file, whose path must be set before Start. The click plays
// twice on the left at full volume, the beep once on the right at half.
TEST_F(SoundManager, TwoSoundsAreMixedIntoTheirOwnSidesAndFreeTheirSlots) {
    const TempDir folder;
    const auto file = folder.Path() / "output.raw";
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    Start("disk");
    Audio::Loop("sfx_click", 2, -1);
    Audio::Loop("sfx_beep", 1, 1, 0.5);
    // Bounded at 3000 waits of 10 ms, about 30 seconds, so a sound that never ends fails the test
    // instead of hanging it.
    for (int wait = 0; wait < 3000 && (Volume("sfx_click") >= 0 || Volume("sfx_beep") >= 0); ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        SoundOutput::Poll();
    }
    // Closed before the file is read, so that nothing is still being written to it.
    SoundOutput::Close();

    // The sum of squares does not depend on where a sound starts or on the silence around it. Two
    // plays double it, and half the volume gives 0.5 * 0.5 = 0.25 of it.
    const auto energy = [](std::span<const SoundFrame> frames, float SoundFrame::*side) {
        double sum = 0;
        for (const SoundFrame& frame : frames) sum += frame.*side * frame.*side;
        return sum;
    };
    const Bytes raw = ReadFile(file).value();
    const std::span output(reinterpret_cast<const SoundFrame*>(raw.data()), raw.size() / sizeof(SoundFrame));
    const double click = energy(Sound::Find("sfx_click")->Decode(), &SoundFrame::left);
    const double beep = energy(Sound::Find("sfx_beep")->Decode(), &SoundFrame::right);
    EXPECT_NEAR(energy(output, &SoundFrame::left) / click, 2, 0.05);
    EXPECT_NEAR(energy(output, &SoundFrame::right) / beep, 0.25, 0.02);
}

// As on the runner's clock: the sound thread mixes silence, and a sound lasts its length in ticks, however fast they
// come.
TEST_F(SoundManager, OnTheClockOfTheTicksASoundEndsAfterItsOwnLength) {
    Start("dummy", true);
    constexpr int framesPerTick = SoundOutput::framesPerSecond / 60;
    const int length = Count(Sound::Find("sfx_click")->Decode());
    for (const int times : {1, 3}) {
        Audio::Loop("sfx_click", times);
        // The tick in which the last frame falls. If a tick were 800 frames and the sound 2000,
        // three plays would be 6000 / 800 + 1 = 8 ticks: 7 ticks cover 5600 frames, so it still
        // plays before the eighth.
        const int ticks = times * length / framesPerTick + 1;
        for (int tick = 1; tick <= ticks; ++tick) {
            EXPECT_EQ(Volume("sfx_click"), 1) << tick << " of " << ticks;
            SoundOutput::Advance(1.0 / 60);
            SoundOutput::Poll();
        }
        EXPECT_EQ(Volume("sfx_click"), -1);
    }
}

// "OggS" is the mark that opens an Ogg page, here with no header behind it; the long text has room
// for a header but lacks the mark.
TEST(SoundAssets, BytesThatAreNoOggFileHaveNoFrames) {
    for (const std::string_view bytes : {"", "OggS", "not a sound at all, but long enough to hold a page"}) {
        EXPECT_EQ(OggStream::Frames(bytes), 0U) << bytes;
    }
}

// A sound played by the ticks is counted against its length, which its last page gives without a decoder: here none
// could open the file, whose stream has lost its identification.
TEST(SoundAssets, TheirLengthIsReadFromThePagesAlone) {
    std::string bytes(*Package::Find("sound/sfx_click.ogg"));
    const size_t identification = bytes.find("\x01vorbis");
    ASSERT_NE(identification, std::string::npos);
    // The replacement is as long as the six letters it overwrites, so the later pages stay where
    // they were.
    bytes.replace(identification + 1, 6, "broken");
    EXPECT_EQ(OggStream::Frames(bytes), Sound::Find("sfx_click")->Decode().size());
}

// The runner's clock: a tick plays its share of every sound, however fast the ticks come, so that a sound ends.
TEST(SimulatedTick, PlaysItsShareOfEverySound) {
    RunningGame game;
    const size_t length = OggStream::Frames(*Package::Find("sound/sfx_click.ogg"));
    // Just over one play. Were a tick 800 frames and the sound 2000, this would be 3: two plays
    // need 5 ticks, so the sound is there after 3 and gone after 7 in all.
    const int ticks = ToInt(length * 60 / SoundOutput::framesPerSecond) + 1;
    Audio::Loop("sfx_click", 2);
    game.Run(ticks);
    EXPECT_NE(Audio::GetActiveSoundByName("sfx_click"), nullptr);
    game.Run(ticks + 1);
    EXPECT_EQ(Audio::GetActiveSoundByName("sfx_click"), nullptr);
}

// Pages are unpacked on other threads; a simulated tick hands over all that began before its end.
TEST(SimulatedTick, EndsWithEveryTexturePageUnpacked) {
    RunningGame game({}, true);
    int started = 0;
    for (int page = 0; page < Count(TexturePages::pages); ++page) {
        s3dTex* texture = TexturePages::GetTexture(page);
        if (texture == nullptr) continue;
        // Dropping the finished texture and uploading again gives the tick real work to wait for;
        // the count below proves that there was some.
        texture->texture.reset();
        texture->Upload();
        ++started;
    }
    ASSERT_GT(started, 0);
    game.Run(1);
    EXPECT_TRUE(GpuDevice::Get().uploading.empty());
}

// The output starts at 9, so silence must be written, not just left. At rate 3.5 over three frames
// the positions are 0, 3.5, 7 and 10.5, which wrap to 0, 0.5, 1 and 1.5; blending neighbouring
// frames gives 0, -0.5, -1 and -1.5 on the right.
TEST(PitchControl, WrapsRoundAShortSoundAndIsSilentWithoutOne) {
    std::vector<SoundFrame> output(4, {9, 9});
    PitchControl empty({});
    empty.Fill(output);
    EXPECT_EQ(output[3].left, 0);

    PitchControl player({{0, 0}, {1, -1}, {2, -2}});
    player.volume = 1;
    player.SetRate(3.5);
    player.Fill(output);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(output[i].right, -0.5 * i);
}

TEST(SoundAssets, AllDecodeAndNoneIsSilentOrClips) {
    const std::vector<std::string> files = Package::List("sound/");
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files) {
        const std::string name = std::filesystem::path(file).stem();
        const std::vector<SoundFrame> frames = Sound::Find(name)->Decode();
        // What a sound played by the ticks lasts, known without decoding it.
        EXPECT_EQ(OggStream::Frames(*Package::Find(file)), frames.size()) << name;
        // Only the left side is measured.
        float peak = 0;
        for (const SoundFrame& frame : frames) peak = std::max(peak, std::abs(frame.left));
        EXPECT_TRUE(peak > 0.05 && peak < 1) << name << " peaks at " << peak;
        if (name.starts_with("music")) {
            EXPECT_GT(Count(frames), 45 * SoundOutput::framesPerSecond) << name;
        }
    }
}

}  // namespace
}  // namespace quendral
