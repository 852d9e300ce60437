// Every input that once broke a reader of outside input, replayed. Each folder also holds a sound example, so that
// the reader's ordinary path runs here too.
#include <gtest/gtest.h>

#include <filesystem>

#include "fuzz/inputs.h"
#include "platform/storage/files.h"
#include "support/fixtures.h"

namespace quendral {
namespace fuzzing {

void PrintTo(const Reader& reader, std::ostream* out) {
    *out << reader.name;
}

}  // namespace fuzzing
namespace {

namespace fs = std::filesystem;

class Findings : public testing::TestWithParam<fuzzing::Reader> {};

// The game that a test plays its inputs in, ended even when an assertion ends the test early, so that the next test
// starts one of its own.
struct InputsGame {
    InputsGame() { fuzzing::StartGame(); }
    ~InputsGame() { fuzzing::StopGame(); }
    InputsGame(const InputsGame&) = delete;
    InputsGame& operator=(const InputsGame&) = delete;
};

TEST_P(Findings, AreReadWithoutFault) {
    const InputsGame game;
    const fs::path folder = fs::path("tests/fixtures/fuzz") / GetParam().name;
    int inputs = 0;
    // In one order on every disk: an input may leave state behind for the next.
    for (const fs::path& file : FilesIn(folder)) {
        SCOPED_TRACE(file.string());
        const auto bytes = ReadFile(file, 1 << 24);
        ASSERT_TRUE(bytes);
        GetParam().read(*bytes);
        ++inputs;
    }
    EXPECT_GT(inputs, 0);
}

INSTANTIATE_TEST_SUITE_P(Readers, Findings, testing::ValuesIn(fuzzing::Readers().begin(), fuzzing::Readers().end()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quendral
