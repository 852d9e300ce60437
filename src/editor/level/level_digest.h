// A digest of what the levels file and the templates file would hold, to tell an edit without writing either out.
#pragma once

#include <cstdint>

namespace quendral {

// Each changes with any change to what the writers of the levels file and the templates file would write, and
// otherwise stays the same. They read every item once, which is far cheaper than writing the files' text.
std::uint64_t LevelsDigest();
std::uint64_t TemplatesDigest();

}  // namespace quendral
