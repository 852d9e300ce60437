/*
 * Checks that progress survives being saved, loaded, damaged, blocked and interrupted. A save
 * takes two forms: the copy holds the compressed record as raw bytes, and the store entry holds
 * the same bytes as hexadecimal inside a data element. The tests set the game's static variables,
 * save them and mostly load them back after a reset, comparing whole records rather than each
 * variable. Those statics belong to the process, so the Saving fixture points storage at its own
 * temporary folder and resets the game before each test. The Base64 test at the end uses none of
 * this.
 */
#include "flow/save/save_data.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>

#include "flow/achievements/achievements.h"
#include "flow/game.h"
#include "flow/game_vars.h"
#include "flow/missions.h"
#include "flow/save/base64.h"
#include "flow/stats.h"
#include "platform/core/log.h"
#include "platform/storage/files.h"
#include "support/fixtures.h"
#include "world/level/levels.h"

namespace quendral {
namespace {

namespace fs = std::filesystem;

// Wraps a raw record as the store entry does, so that a test can damage the record and still have
// sound compression, digits and XML around it.
std::string Entry(std::string_view record) {
    return fmt::format("<data str=\"{}\"/>", ToHex(Compress(record)));
}

// Counts bytes of the record, not characters: each gives two hexadecimal digits.
std::string ZeroBytes(size_t count) {
    return std::string(2 * count, '0');
}

class Saving : public testing::Test {
protected:
    // The single level is the Levels::list[0] that MakeProgress changes, and makes the level count
    // in the record 1.
    Saving() {
        Storage::SetFolder(folder.Path());
        Levels::list = {std::make_shared<Level>()};
        Levels::list[0]->id = "1";
        Achievements::InitOnce();
        Game::ResetEverything();
    }

    // Something in every section.
    static void MakeProgress() {
        Levels::list[0]->beenPlayed = true;
        Missions::list[0].missionLevels[0].levelDifficultyData[1] = {
            .passed = true, .available = true, .result = 2, .score = 600, .bestScore = 700};
        GameVars::CurrentControlLayoutIndex = 3;
        GameVars::useFeature2 = true;
        GameVars::upgradeLevels = {1, 2, 3, 4};
        GameVars::cash = -2;
        GameVars::currentScore = 700;
        GameVars::missionSelectXPos = 12.75;
        GameVars::playerBikeDefIndex = 1;
        GameVars::overallNumZombiesKilled = 256;
        Stats::Add("Total Nitro Time", 17);
        Achievements::list[29].complete = true;
    }

    // Saves, and gives the record that was written.
    Bytes SavedRecord() const {
        // Saves anew on each call, so calling this also replaces the entry and the copy on disk.
        SaveData::Save();
        return Uncompress(ReadFile(copy).value_or(""), 1 << 20).value_or("");
    }

    // Must stay declared before entry and copy: members are initialised in this order, and both
    // paths are built from it.
    TempDir folder;
    fs::path entry = folder.Path() / "store/quendral/quendral_9998.xml";
    fs::path copy = folder.Path() / "savedata/quendral/quendral_9998";
};

TEST_F(Saving, WritesTheRecordByteForByte) {
    MakeProgress();
    const std::string levels =
        "00000001"
        "000131"
        "00000000"
        "010000"
        "3B9AC9FF3B9AC9FF"
        "0101"
        "000000000001869F00000000"
        "00";
    // Each difficulty takes 16 bytes, three of them to a mission level. The second holds the
    // result 2, the score 600 (0x258) and the best score 700 (0x2BC); after it come the third and
    // 17 untouched levels of 48 bytes.
    const std::string missions =
        "0100"
        "01010000" +
        ZeroBytes(12) +
        "01000100"
        "0000000200000258000002BC" +
        ZeroBytes(16 + 17 * 48);
    // The last line is cash -2 as FFFFFFFE, score 700, the position 12.75 cut to 12 (0x0C), bike 1
    // and 256 kills (0x100).
    const std::string rules =
        "00000003"
        "01"
        "0001000000000000"
        "00000001000000020000000300000004"
        "FFFFFFFE000002BC0000000C0000000100000100";
    // Five bytes a stat: the second has the value 17 (0x11) and a byte of 1. Achievements take one
    // byte each, so index 29 follows 29 zeros.
    const std::string stats = ZeroBytes(5) + "0000001101" + ZeroBytes(8 * 5);
    const std::string achievements = ZeroBytes(29) + "01";

    EXPECT_EQ(ToHex(SavedRecord()), ZeroBytes(16) + levels + missions + rules + stats + achievements);
    EXPECT_EQ(ReadFile(entry), "<data str=\"" + ToHex(*ReadFile(copy)) + "\"/>");
}

TEST_F(Saving, LoadsWhatItSavedWithoutTheFileCopy) {
    MakeProgress();
    const Bytes saved = SavedRecord();
    // With the copy gone, only the store entry can supply the progress.
    fs::remove(copy);
    Game::ResetEverything();
    SaveData::Load();
    EXPECT_EQ(GameVars::missionSelectXPos, 12);
    EXPECT_EQ(SavedRecord(), saved);
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(Saving, ADamagedEntryIsSetAsideAndChangesNothing) {
    const Bytes newGame = SavedRecord();
    MakeProgress();
    const Bytes good = SavedRecord();
    const std::string goodEntry = Entry(good);
    // The level count is the four bytes after the 16-byte header.
    const auto withLevelCount = [&](const char* hex) { return Entry(Bytes(good).replace(16, 4, *FromHex(hex))); };

    // The edits at offset 20 fall among the digits, which start at 11. The cut stream loses the 8
    // digits before the closing three characters, so the XML and the digits stay valid while the
    // stream is four bytes short. The levels lie in bytes 16 to 52, so a cut at 40 ends inside
    // them.
    const std::pair<const char*, std::string> cases[] = {
        {"not XML", "\x01\x02 rubbish"},
        {"cut file", goodEntry.substr(0, goodEntry.size() / 2)},
        {"bad digit", std::string(goodEntry).replace(20, 1, "G")},
        {"odd length", std::string(goodEntry).erase(20, 1)},
        {"cut stream", std::string(goodEntry).erase(goodEntry.size() - 11, 8)},
        {"not zlib", "<data str=\"0011223344\"/>"},
        {"cut in the header", Entry(good.substr(0, 7))},
        {"cut in the levels", Entry(good.substr(0, 40))},
        {"last byte missing", Entry(good.substr(0, good.size() - 1))},
        {"huge level count", withLevelCount("7FFFFFFF")},
        {"negative level count", withLevelCount("FFFFFFFF")},
        {"oversized record", Entry(good + Bytes(2 << 20, '\0'))},
        {"oversized file", goodEntry + std::string(4 << 20, ' ')},
    };
    for (const auto& [damage, text] : cases) {
        SCOPED_TRACE(damage);
        Game::ResetEverything();
        Levels::list[0]->beenPlayed = false;
        Log::Reset();
        ASSERT_FALSE(WriteFile(entry, text));
        SaveData::Load();
        EXPECT_EQ(Log::ErrorCount(), 1);
        // This also writes a good entry again, showing that a damaged one, once set aside, does
        // not block saving.
        EXPECT_TRUE(SavedRecord() == newGame);
    }
    EXPECT_EQ(ReadFile(fs::path(entry).concat(".damaged")), cases[0].second);
    // Each damaged entry keeps a file of its own: 13 set aside, plus the entry just saved, make
    // 14.
    EXPECT_EQ(std::distance(fs::directory_iterator(entry.parent_path()), {}), std::ssize(cases) + 1);
}

// Unlike a damaged entry, one that cannot be read may still hold good progress, so neither Save
// nor Clear may replace or remove it.
TEST_F(Saving, AnEntryThatCannotBeReadIsReportedAndKept) {
    struct Fault {
        const char* reason;
        std::function<void()> make;
        bool (*isKept)(const fs::path&);
    };
    std::vector<Fault> faults = {
        {"Is a directory", [&] { fs::create_directories(entry / "inside"); },
         [](const fs::path& path) { return fs::exists(path / "inside"); }},
        {"Too many levels of symbolic links", [&] { fs::create_symlink(entry.filename(), entry); },
         [](const fs::path& path) { return fs::is_symlink(path); }},
        // Unlike the two above, this stops no write, and stops the superuser too.
        {"No such device or address", [&] { ASSERT_EQ(mknod(entry.c_str(), S_IFSOCK | 0600, 0), 0); },
         [](const fs::path& path) { return fs::is_socket(path); }},
    };
    // Access rights do not stop the superuser.
    if (geteuid() != 0) {
        faults.push_back({"Permission denied",
                          [&] {
                              ASSERT_FALSE(WriteFile(entry, "<data/>"));
                              // Replaces all the rights, leaving the file writable but not
                              // readable: a save that only tried to write would succeed.
                              fs::permissions(entry, fs::perms::owner_write);
                          },
                          [](const fs::path& path) { return ReadFile(path) == std::nullopt && fs::exists(path); }});
    }
    fs::create_directories(entry.parent_path());
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.reason);
        fault.make();
        Log::Reset();
        SaveData::Load();
        EXPECT_EQ(Log::ErrorCount(), 1);
        EXPECT_TRUE(ErrorLogged(fmt::format("{} cannot be read: {}", entry.string(), fault.reason)));
        MakeProgress();
        SaveData::Save();
        SaveData::Clear();
        EXPECT_TRUE(fault.isKept(entry));
        // Only the faulty entry is there: no temporary file, and nothing set aside.
        EXPECT_EQ(std::distance(fs::directory_iterator(entry.parent_path()), {}), 1);
        EXPECT_FALSE(fs::exists(copy));

        fs::remove_all(entry);
        // Loading with the fault gone finds no entry, after which saving has to work again.
        SaveData::Load();
        SaveData::Save();
        EXPECT_TRUE(fs::exists(copy)) << "a readable entry is saved again";
        // The next fault needs the path free, and its check that no copy was written needs this
        // one gone.
        fs::remove_all(entry);
        fs::remove(copy);
    }
}

TEST_F(Saving, AnEntryThatIsASymbolicLinkIsSavedThroughIt) {
    const fs::path target = folder.Path() / "elsewhere/progress.xml";
    fs::create_directories(entry.parent_path());
    // The link dangles, and its target's folder does not exist either, so the save has to make
    // both the folder and the file.
    fs::create_symlink(target, entry);
    MakeProgress();
    const Bytes saved = SavedRecord();
    EXPECT_TRUE(fs::is_symlink(entry));
    EXPECT_EQ(ReadFile(target), "<data str=\"" + ToHex(*ReadFile(copy)) + "\"/>");
    Game::ResetEverything();
    SaveData::Load();
    EXPECT_EQ(SavedRecord(), saved);
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(Saving, AMissingOrClearedEntryIsNoError) {
    SaveData::Load();
    EXPECT_FALSE(SaveData::Exists());
    SaveData::Save();
    EXPECT_TRUE(SaveData::Exists());
    SaveData::Clear();
    EXPECT_FALSE(SaveData::Exists());
    SaveData::Load();
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(Saving, WalkthroughModeLeavesTheSaveAlone) {
    SaveData::Save();
    const std::optional<Bytes> before = ReadFile(entry);
    Game::doWalkthrough = true;
    GameVars::cash = 5;
    SaveData::Save();
    SaveData::Clear();
    SaveData::Load();
    // Cash would have gone back to the saved value had Load read the entry; the unchanged file
    // speaks for Save and Clear.
    EXPECT_EQ(GameVars::cash, 5);
    EXPECT_EQ(ReadFile(entry), before);
}

TEST_F(Saving, AKillAtAnyMomentLeavesAWholeSave) {
    GameVars::cash = 1;
    // Gives the first pass a whole save to find, even if its child dies before writing anything.
    SaveData::Save();
    // 80 passes, with delays from 0 to 11850 microseconds, spread the kill over different steps of
    // a save.
    for (int microseconds = 0; microseconds < 12000; microseconds += 150) {
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        // Only the child enters this loop, and only the kill ends it. It raises its own copy of
        // cash, so the parent's keeps the value last loaded.
        while (saver == 0) {
            ++GameVars::cash;
            SaveData::Save();
        }
        usleep(microseconds);
        kill(saver, SIGKILL);
        // Waits until the child is gone, so that nothing writes while the parent loads.
        waitpid(saver, nullptr, 0);

        const int before = GameVars::cash;
        Game::ResetEverything();
        SaveData::Load();
        // Cash only grows from save to save, so a lower value means that a finished save was lost.
        // If 3 was saved and the kill falls while 4 is being written, 3 and 4 are both right.
        ASSERT_GE(GameVars::cash, before) << "killed after " << microseconds << " microseconds";
    }
    EXPECT_EQ(Log::ErrorCount(), 0);

    // The next save clears away what the killed ones left.
    SaveData::Save();
    EXPECT_EQ(std::distance(fs::directory_iterator(entry.parent_path()), {}), 1);
    EXPECT_EQ(std::distance(fs::directory_iterator(copy.parent_path()), {}), 1);
}

// The bytes FB FF FE split into the six-bit values 62, 63, 63 and 62, which covers both signs of
// the standard alphabet, "+" and "/".
TEST(StandardBase64, PadsAndSkipsForeignCharacters) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xFB\xFF\xFE", "+//+"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Base64::encode1(bytes), text);
        EXPECT_EQ(Base64::decode1(text), bytes);
    }
    // The line break and the space are skipped, "Zm9v" gives "foo" and "Yg==" gives "b"; decoding
    // ends at the padding, so the last "Zg" adds nothing.
    EXPECT_EQ(Base64::decode1("Zm\n9v Yg==Zg"), "foob");
}

}  // namespace
}  // namespace quendral
