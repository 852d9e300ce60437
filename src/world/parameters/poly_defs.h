#pragma once

#include <string>
#include <vector>

namespace quendral {

// The parameters that every level line carries, with the values of a new line.
class PolyDefs {
public:
    // Needs the line materials and the parameter kinds.
    static void InitOnce();

    static inline std::vector<std::string> instanceParams;
    static inline std::vector<std::string> instanceParamsDefaults;
};

}  // namespace quendral
