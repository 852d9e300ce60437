// Every input that once broke a reader of outside input, replayed. Each folder also holds a sound example, so that
// the reader's ordinary path runs here too.
#include <gtest/gtest.h>

#include <filesystem>

#include "fuzz/inputs.h"
#include "platform/storage/files.h"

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
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        SCOPED_TRACE(entry.path().string());
        const auto bytes = ReadFile(entry.path(), 1 << 24);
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
