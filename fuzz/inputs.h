// The game's readers of outside input, each fed as the game feeds it. The fuzz targets and the test that replays
// their findings share them.
#pragma once

#include <span>
#include <string_view>

namespace quendral::fuzzing {

struct Reader {
    const char* name;  // also the folder of its findings
    void (*read)(std::string_view bytes);
};

// Starts the game headless at its first menu, once a process; every reader expects it. The game must be stopped
// before the program's own objects go at exit.
void StartGame();
void StopGame();

// Any bytes at all are valid input for each of them.
std::span<const Reader> Readers();
const Reader* FindReader(std::string_view name);

}  // namespace quendral::fuzzing
