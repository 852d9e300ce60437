// One libFuzzer target; the build names its reader.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "fuzz/inputs.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    quendral::fuzzing::StartGame();
    // Registered after StartGame returns. Exit handlers run in reverse order, so StopGame runs
    // before the destructors of any static object built earlier.
    std::atexit(quendral::fuzzing::StopGame);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const quendral::fuzzing::Reader* reader = quendral::fuzzing::FindReader(QUENDRAL_FUZZ_READER);
    // An unknown reader name stops the run at its first input.
    if (reader == nullptr) std::abort();
    reader->read({reinterpret_cast<const char*>(data), size});
    return 0;
}
