/*
 * Checks the basic tools under the game: number and text conversion, matrices, listeners, a
 * block-recycling allocator and the pacing of ticks. The conversions and the pacer run through
 * tables of inputs and expected results, while the listener and allocator tests depend on the
 * exact order of their calls. The allocator keeps its freed blocks per thread, so its tests share
 * that state and hand back what they take. No game is started here.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <utility>
#include <vector>

#include "platform/app/tick_pacer.h"
#include "platform/core/listeners.h"
#include "platform/core/matrix3d.h"
#include "platform/core/numbers.h"
#include "platform/core/recycling_allocator.h"
#include "platform/core/text.h"

namespace quendral {
namespace {

// Blank text counts as 0 and surrounding white space is ignored, but a trailing letter, a
// hexadecimal prefix or another spelling of infinity spoils the whole text.
TEST(Numbers, AreReadFromDecimalTextOnly) {
    const std::pair<const char*, double> numbers[] = {
        {"12", 12},          {" -3.5\n", -3.5},        {".5", 0.5},   {"5.", 5}, {"+1e3", 1000}, {"", 0}, {" \t", 0},
        {"1e999", infinity}, {"-Infinity", -infinity}, {"1e-999", 0},
    };
    for (const auto& [text, value] : numbers) EXPECT_EQ(TextToNumber(text), value) << text;
    for (const char* text : {"12abc", "1,5", "true", "inf", "nan", "infinity", "-", ".", "--1", "1e", "0x10"}) {
        // NaN is unequal even to itself, so EXPECT_EQ could not check it.
        EXPECT_TRUE(std::isnan(TextToNumber(text))) << text;
    }
}

// The cases sit on both sides of the switch to exponents: 1e-6 and 1e20 are written out, 1e-7 and
// 1.5e21 are not. Negative zero loses its sign.
TEST(Numbers, AreWrittenInTheShortestFormThatReadsBack) {
    const std::pair<double, const char*> cases[] = {
        {12, "12"},
        {-12.25, "-12.25"},
        {0.5, "0.5"},
        {-0.0, "0"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1e-7, "1e-7"},
        {1e-6, "0.000001"},
        {1.5e21, "1.5e+21"},
        {notANumber, "NaN"},
        {1e20, "100000000000000000000"},
        {-infinity, "-Infinity"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(NumberToText(value), text);
}

TEST(Numbers, AreCutTowardZeroAndWrapAt32Bits) {
    // 4294967301 is 2^32 + 5 and wraps to 5; 2^31 wraps to the lowest int. 1e300 is a multiple of
    // 2^32, so it gives 0, as infinity and NaN do.
    const std::pair<double, int> cases[] = {
        {3.9, 3},          {-3.9, -3},          {2147483648.0, -2147483647 - 1},
        {4294967301.0, 5}, {-4294967297.0, -1}, {infinity, 0},
        {1e300, 0},        {notANumber, 0},
    };
    for (const auto& [value, whole] : cases) EXPECT_EQ(ToInt(value), whole) << value;
}

TEST(Text, KeepsEmptyPiecesAndSurvivesBadUtf8) {
    // Three separators always make four pieces, even at the ends.
    EXPECT_EQ(Split(",a,,", ','), (std::vector<std::string>{"", "a", "", ""}));
    EXPECT_EQ(DecodeUtf8("aß€\U0001F6A9"), U"aß€\U0001F6A9");
    EXPECT_EQ(EncodeUtf8(U"aß€\U0001F6A9"), "aß€\U0001F6A9");
    // The cut-off sequence becomes one replacement character and leaves the z after it intact; the
    // stray continuation byte becomes another.
    EXPECT_EQ(DecodeUtf8("\xe2\x82z\x80"), U"\ufffdz\ufffd");
}

TEST(Matrix3D, AppliesEachStepAfterTheOneBefore) {
    // (1, 1) is scaled to (2, 3), turned to (-3, 2) and moved to (7, 22); another order would end
    // elsewhere.
    const Vector3D point =
        Matrix3D().AppendScale(2, 3).AppendRotation(90).AppendTranslation(10, 20).TransformPoint({1, 1, 0});
    EXPECT_NEAR(point.x, 7, 1e-12);
    EXPECT_NEAR(point.y, 22, 1e-12);
}

TEST(Listeners, ChangesDuringADispatchFollowTheRules) {
    Listeners<> listeners;
    std::string calls;
    const int a = 0, b = 0, c = 0;
    listeners.Add(&a, [&] {
        // The callback removes itself and then goes on using its captures, so Dispatch must keep a
        // running function alive. The removed b is not called, and the added c waits for the next
        // dispatch.
        listeners.Remove(&a);
        listeners.Remove(&b);
        listeners.Add(&c, [&] { calls += 'c'; });
        calls += 'a';
    });
    // The key a is already taken, so this second callback is ignored.
    listeners.Add(&a, [&] { calls += '!'; });
    listeners.Add(&b, [&] { calls += 'b'; });
    listeners.Dispatch();
    calls += '|';
    listeners.Dispatch();
    EXPECT_EQ(calls, "a|c");
}

TEST(RecyclingAllocator, GivesAFreedBlockToTheNextOfItsSizeOnly) {
    struct Record {
        double values[5];
    };
    RecyclingAllocator<Record> records;
    Record* first = records.allocate(1);
    records.deallocate(first, 1);
    // Twice the size, so the block just freed must not be used for it.
    Record* pair = records.allocate(2);
    EXPECT_NE(pair, first);
    EXPECT_EQ(records.allocate(1), first);
    records.deallocate(first, 1);
    records.deallocate(pair, 2);

    // Shared records and growing lists draw on the same blocks, and a list too long for them still works.
    const auto shared = std::allocate_shared<Record>(records, Record{{1, 2, 3, 4, 5}});
    EXPECT_EQ(shared->values[4], 5);
    std::vector<int, RecyclingAllocator<int>> list;
    for (int i = 0; i < 1000; ++i) list.push_back(i);
    EXPECT_EQ(list[999], 999);
}

TEST(RecyclingAllocator, CutsNewBlocksOfAnySizeFromTheRoomReserved) {
    // Without the blocks that other tests freed on this thread; they are put back at the end.
    const auto freedBefore = std::exchange(recycling::freeBlocks, {});
    constexpr std::size_t room = 4096;
    recycling::Reserve(room);
    char* const first = static_cast<char*>(recycling::Take(40));
    std::vector<std::pair<char*, std::size_t>> blocks{{first, 48}};
    for (std::size_t bytes : {16, 100, 512, 7, 300}) {
        // Sizes are rounded up to a multiple of 16: 100 becomes 115 / 16 * 16 = 112, and 7 becomes
        // 16.
        blocks.emplace_back(static_cast<char*>(recycling::Take(bytes)), (bytes + 15) / 16 * 16);
    }
    // Side by side, within the room, and each whole.
    for (std::size_t i = 1; i < blocks.size(); ++i)
        EXPECT_EQ(blocks[i].first, blocks[i - 1].first + blocks[i - 1].second);
    EXPECT_LE(blocks.back().first + blocks.back().second, first + room);
    for (const auto& [block, bytes] : blocks) std::memset(block, 0xab, bytes);

    // Room that is left counts, and a freed block goes before the room.
    recycling::Reserve(64);
    char* const next = static_cast<char*>(recycling::Take(64));
    EXPECT_EQ(next, blocks.back().first + blocks.back().second);
    recycling::Give(blocks[1].first, 16);
    EXPECT_EQ(recycling::Take(16), blocks[1].first);
    for (const auto& [block, bytes] : blocks) recycling::Give(block, bytes);
    recycling::Give(next, 64);
    recycling::freeBlocks = freedBefore;
}

#if defined(__SANITIZE_ADDRESS__)
TEST(RecyclingAllocatorDeathTest, TheSanitizerStillSeesFreedBlocksAndTheUncutRoom) {
    recycling::Reserve(1024);
    // Volatile keeps the compiler from dropping reads whose values are not used.
    auto* const block = static_cast<volatile char*>(recycling::Take(32));
    block[31] = 1;
    // Byte 40 lies past the 32 taken, in room not yet handed out.
    EXPECT_DEATH(static_cast<void>(block[40]), "use-after-poison");
    recycling::Give(const_cast<char*>(block), 32);
    EXPECT_DEATH(static_cast<void>(block[8]), "use-after-poison");
}
#endif

TEST(TickPacer, HoldsTheRateWhateverTheDisplayDoes) {
    constexpr double period = 1000 / 60.0;
    const struct {
        const char* what;
        bool locked;
        double refresh;  // 0 for a swap that returns at once
        double stall;
        int ticks;
    } cases[] = {
        {"by the clock", false, 0, 0, 600},
        {"vsync", true, 1000 / 59.94, 0, 600},
        {"vsync that does not wait", true, 0, 0, 603},
        {"a stall is not made up for", false, 0, 5000, 303},
    };
    for (const auto& test : cases) {
        TickPacer pacer;
        int ticks = 0;
        // Simulates ten seconds in milliseconds, with 2 of work per tick. Where there is a
        // refresh, the swap then waits for its next multiple. After a stall of 5000 only half the
        // time is left, so about 300 ticks are due and not 600.
        for (double now = test.stall; now < 10000; ++ticks) {
            now += 2;
            if (test.refresh > 0) now = std::ceil(now / test.refresh) * test.refresh;
            now = std::max(now, pacer.NextTickTime(now, period, test.locked));
        }
        EXPECT_NEAR(ticks, test.ticks, 2) << test.what;
    }
}

}  // namespace
}  // namespace quendral
