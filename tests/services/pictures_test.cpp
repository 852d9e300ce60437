// Downloaded pictures: what their headers may state, and how much work their decode may take.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <ctime>

#include "platform/display/bitmap_data.h"
#include "platform/storage/codecs.h"
#include "platform/storage/files.h"
#include "services/deployed.h"
#include "services/service_helpers.h"
#include "support/game_state.h"
#include "support/running_game.h"

namespace quendral {
namespace {

using namespace std::string_literals;

std::string Fixture(std::string_view name) {
    return ReadFile(fmt::format("tests/fixtures/pictures/{}", name)).value();
}

std::string BigEndian(uint32_t number) {
    return {static_cast<char>(number >> 24), static_cast<char>(number >> 16), static_cast<char>(number >> 8),
            static_cast<char>(number)};
}

// A PNG file cut after its header chunk, which is all that the size check reads.
std::string PngHeader(uint32_t width, uint32_t height) {
    return "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR"s + BigEndian(width) + BigEndian(height) + "\x08\x00\x00\x00\x00"s +
           "\0\0\0\0"s;
}

uint32_t Crc32(std::string_view bytes) {
    uint32_t crc = 0xffffffff;
    for (const char byte : bytes) {
        crc ^= static_cast<unsigned char>(byte);
        for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (crc & 1 ? 0xedb88320 : 0);
    }
    return ~crc;
}

std::string Chunk(std::string_view type, std::string_view data) {
    const std::string typed = std::string(type).append(data);
    return BigEndian(static_cast<uint32_t>(data.size())) + typed + BigEndian(Crc32(typed));
}

// A grey PNG file of this size, with these chunks before its pixels.
std::string GreyPng(uint32_t side, const std::string& before) {
    const std::string rows(size_t{side} * (side + 1), '\0');
    return "\x89PNG\r\n\x1a\n"s + Chunk("IHDR", BigEndian(side) + BigEndian(side) + "\x08\x00\x00\x00\x00"s) + before +
           Chunk("IDAT", Compress(rows)) + Chunk("IEND", "");
}

// The file with its last scan, a refinement of 16 bytes, repeated: each repeat asks for another pass over every
// block of the picture.
std::string RepeatLastScan(const std::string& jpeg, size_t repeats) {
    const size_t last = jpeg.rfind("\xff\xda");
    const std::string scan = jpeg.substr(last, jpeg.size() - 2 - last);
    std::string bomb = jpeg.substr(0, jpeg.size() - 2);
    for (size_t i = 0; i < repeats; ++i) bomb += scan;
    return bomb + "\xff\xd9";
}

// Processor time, which a busy machine does not stretch as it stretches the wall clock.
double CpuSeconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

double ThreadSeconds() {
    return CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
}

TEST(DownloadedPictures, AreRefusedBeforeTheyAreDecodedWhenEitherSideIsTooLong) {
    const struct {
        std::string bytes;
        bool tooLarge;
    } cases[] = {
        {PngHeader(0xffffffff, 0x80000001), true},  // an area that no signed 64 bits hold
        {PngHeader(1, 4'194'304), true},            // no more pixels than 2048 x 2048, in one strip
        {PngHeader(2049, 1), true},
        {PngHeader(2048, 2048), false},
        {PngHeader(1, 2048), false},
        {"\xff\xd8\xff\xc0\0\x11\x08\x07\xd0\x0b\xb8\3\1\x22\0\2\x11\1\3\x11\1"s, true},  // a JPEG of 3000 x 2000
    };
    for (const auto& [bytes, tooLarge] : cases) {
        const DownloadedPicture download = DecodeDownload(bytes);
        EXPECT_EQ(download.tooLarge, tooLarge) << testing::PrintToString(bytes);
        EXPECT_FALSE(download.picture) << "none of them holds any pixels";
        EXPECT_FALSE(download.problem.empty());
    }
    EXPECT_EQ(PictureSizeOf(PngHeader(0xffffffff, 0x80000001))->Pixels(), 0xffffffffULL * 0x80000001ULL);
}

TEST(DownloadedPictures, ARefusalNamesTheLimitThatThePicturePassed) {
    const struct {
        std::string bytes;
        int64_t pixelsLeft;
        std::string_view problem;
    } cases[] = {
        {PngHeader(4096, 4096), maxPicturePixels, "its size of 4096 x 4096 pixels is above 2048 x 2048"},
        {PngHeader(4096, 1), 0, "its size of 4096 x 1 pixels is above 2048 x 2048"},
        {PngHeader(2048, 1024), 1000,
         "its 2048 x 1024 pixels are more than the 1000 left in the budget for downloaded "
         "pictures"},
        {PngHeader(2048, 2048), 0, "the budget for downloaded pictures is full"},
        {PngHeader(1, 1), -4, "the budget for downloaded pictures is full"},
    };
    for (const auto& [bytes, pixelsLeft, problem] : cases) {
        const DownloadedPicture download = DecodeDownload(bytes, pixelsLeft);
        EXPECT_TRUE(download.tooLarge);
        EXPECT_EQ(download.problem, problem);
    }
}

TEST(DownloadedPictures, AJpegIsDecodedInAFewScansOrRefused) {
    const std::string plain = Fixture("progressive.jpg");
    const DownloadedPicture picture = DecodeDownload(plain);
    ASSERT_TRUE(picture.picture);
    EXPECT_EQ(picture.picture->Width(), 2048);
    EXPECT_EQ(picture.picture->GetPixel32(0, 0) >> 24, 0xffU);
    EXPECT_EQ(BitmapData::DecodeFile(plain).scans, 10);

    const struct {
        const char* name;
        std::string bytes;
    } refused[] = {
        // Each repeat of the scan is damaged data, which a lenient decoder would only warn of.
        {"a repeated scan", RepeatLastScan(plain, 10'000)},
        {"a repeated scan that fills a reply", RepeatLastScan(plain, (Http::maxReplyBytes - plain.size()) / 16)},
        // 253 scans, each of them valid.
        {"many scans", Fixture("many_scans.jpg")},
        {"a cut file", plain.substr(0, plain.size() / 2)},
        // A plain 64 x 64 file whose scan has six bytes of stuffed 0xff in its middle, which no Huffman code reads:
        // the decoder only warns of them, and would go on to a whole picture of grey blocks.
        {"a bad Huffman code", Fixture("bad_huffman_code.jpg")},
    };
    for (const auto& [name, bytes] : refused) {
        ASSERT_LE(bytes.size(), Http::maxReplyBytes);
        const PictureDecode decode = BitmapData::DecodeFile(bytes, {.maxSide = maxPictureSide});
        EXPECT_FALSE(decode.picture) << name;
        EXPECT_LE(decode.scans, PictureLimits{}.maxScans + 1) << name;
        EXPECT_FALSE(DecodeDownload(bytes).problem.empty()) << name;
    }
}

// The work of a refused bomb is bounded by its scans, whatever its length, so it costs a few times what a plain
// picture of that size costs. Measured in the thread's own time, with a wide margin for a busy machine.
TEST(DownloadedPictures, ABombCostsLittleMoreThanAPlainPictureOfItsSize) {
    const std::string plain = Fixture("progressive.jpg");
    const auto cost = [](const std::string& bytes) {
        const double start = ThreadSeconds();
        (void)DecodeDownload(bytes);
        return ThreadSeconds() - start;
    };
    const double plainCost = cost(plain);
    for (const std::string& bomb : {RepeatLastScan(plain, 200'000), Fixture("many_scans.jpg")}) {
        EXPECT_LT(cost(bomb), 5 * plainCost + 0.5) << "a plain picture took " << plainCost << " s";
    }

    // Compressed text of 8 MB each, which a decoder that reads text would inflate chunk by chunk: 4 GB in all.
    const std::string plainPng = GreyPng(maxPictureSide, "");
    const std::string text = Chunk("zTXt", "Comment\0\0"s + Compress(std::string(8 << 20, 'x')));
    std::string texts;
    while (plainPng.size() + texts.size() + text.size() <= Http::maxReplyBytes) texts += text;
    const std::string pngBomb = GreyPng(maxPictureSide, texts);
    const double plainPngCost = cost(plainPng);
    const DownloadedPicture decoded = DecodeDownload(pngBomb);
    ASSERT_TRUE(decoded.picture) << decoded.problem;
    EXPECT_EQ(decoded.picture->GetPixel32(5, 5), 0xff000000U);
    EXPECT_LT(cost(pngBomb), 5 * plainPngCost + 0.5) << "a plain picture took " << plainPngCost << " s";
}

class PictureBombs : public Deployed {
protected:
    struct Start {
        std::string state;  // the runner's, at the first menu
        double seconds;     // of the processor's time, the decode's thread included
    };

    // A start-up in the maker's edition, whose list names the picture for an advert and for the loading screen.
    Start StartWith(const std::string& picture) {
        ResetGameState();
        Deploy();
        peer.Serve("/Ads_Quendral.php", WithPeer(R"(<ads><ad id="A" swfurl="a" swfurl_mobile_google="{peer}/a.jpg"/>
                                                    <pread id="P" swfurl="{peer}/p.jpg"/></ads>)"));
        for (const char* path : {"/a.jpg", "/p.jpg"}) peer.Serve(path, picture);
        testing::internal::CaptureStdout();
        const double started = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
        {
            RunningGame game({"--set", fmt::format("edition={}", LicDef::LICENSOR_HALVORN)});
            EXPECT_TRUE(game.Play("state"));
        }
        const double took = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - started;
        return {testing::internal::GetCapturedStdout(), took};
    }
};

// The runner waits for every reply and its decode before each frame, so the frames are those of a plain picture, and
// the time that the bombs add is the work of their decode.
TEST_F(PictureBombs, CostTheStartUpLessThanASecondMoreThanAPlainPicture) {
    const std::string plain = Fixture("progressive.jpg");
    const Start expected = StartWith(plain);
    ASSERT_THAT(expected.state, testing::HasSubstr(R"("screen":"title")"));
    for (const std::string& bomb :
         {RepeatLastScan(plain, (Http::maxReplyBytes - plain.size()) / 16), Fixture("many_scans.jpg")}) {
        const Start start = StartWith(bomb);
        EXPECT_LT(start.seconds, expected.seconds + 1) << "with a plain picture: " << expected.seconds << " s";
        EXPECT_EQ(start.state, expected.state);
    }
}

}  // namespace
}  // namespace quendral
