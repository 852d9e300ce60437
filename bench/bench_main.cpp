// The one entry of the editor's benches, each of which defines quendral::Bench.
#include "bench.h"

int main(int argc, char** argv) {
    return quendral::Bench(std::vector<std::string>(argv + 1, argv + argc));
}
