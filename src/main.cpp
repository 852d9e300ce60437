/*
 * Parses the command line, starts the game and runs it, and turns a FatalError into a log line and
 * an exit status. App::Stop follows a caught failure too, but not an empty parse result, which
 * exits with 0.
 */
#include "frame/start/launch.h"
#include "platform/core/log.h"

int main(int argc, char** argv) {
    using namespace quendral;
    int status = 0;
    try {
        const auto options = Launch::Parse("quendral", {argv + 1, argv + argc});
        if (!options) return 0;
        Launch::Start(*options);
        status = App::Run();
    } catch (const FatalError& error) {
        Log::Error(std::string("quendral: ") + error.what());
        status = error.status;
    }
    App::Stop();
    return status;
}
