// Things that fly apart.
#pragma once

#include <string>
#include <vector>

namespace quendral {

struct BreakablePieceDef {
    double x = 0;  // from the centre of the unturned object
    double y = 0;
    std::string objname;  // the piece's graphic
};

struct BreakableFields {
    std::vector<BreakablePieceDef> breakable_piece_def_list;
};

}  // namespace quendral
