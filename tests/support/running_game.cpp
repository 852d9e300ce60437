/*
 * Builds a playtest runner from the given options, adding --no-draw unless drawing is wanted, and
 * turns a ScriptError into a failed assertion that carries its message. Other exceptions pass
 * through to the test.
 */
#include "support/running_game.h"

namespace quendral {
namespace {

RunnerOptions ReadOptions(std::vector<std::string> options, bool draw) {
    if (!draw) options.emplace_back("--no-draw");
    return RunnerOptions::Parse(options).value();
}

}  // namespace

RunningGame::RunningGame(std::vector<std::string> options, bool draw) : runner(ReadOptions(std::move(options), draw)) {}

testing::AssertionResult RunningGame::Play(std::string_view script) {
    try {
        runner.Play(script, "script");
    } catch (const ScriptError& error) {
        return testing::AssertionFailure() << error.what();
    }
    return testing::AssertionSuccess();
}

void RunningGame::Run(int frames) {
    runner.Run(frames);
}

}  // namespace quendral
