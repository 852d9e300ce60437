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

TEST_P(Findings, AreReadWithoutFault) {
    fuzzing::StartGame();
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
    fuzzing::StopGame();
    EXPECT_GT(inputs, 0);
}

INSTANTIATE_TEST_SUITE_P(Readers, Findings, testing::ValuesIn(fuzzing::Readers().begin(), fuzzing::Readers().end()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quendral
