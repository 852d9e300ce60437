/*
 * Turns the command line into one played script and an exit status. The script is read before the
 * options are final, because its first line may add some; then a Runner is made from both and
 * plays the text. Script and fatal errors are logged in main and set the status.
 */
#include <iostream>
#include <iterator>

#include "platform/core/log.h"
#include "platform/storage/files.h"
#include "playtest/commands.h"
#include "playtest/runner.h"

namespace quendral {
namespace {

std::string ReadScript(const std::string& name) {
    if (name.empty()) throw FatalError("no script was given (see --help)");
    if (name == "-") return {std::istreambuf_iterator<char>(std::cin), {}};
    if (auto script = ReadFile(name)) return *script;
    throw FatalError(name + ": cannot be read");
}

// A first line "#! OPTIONS" holds options that the script needs. Those of the command line come after them and win.
std::vector<std::string> OwnOptions(std::string_view script) {
    std::vector<std::string> options;
    if (!script.starts_with("#! ")) return options;
    // Word 0 is the "#!" itself, so the options start at word 1.
    const Arguments words(script.substr(0, script.find_first_of("\r\n")));
    for (int i = 1; i < words.Size(); ++i) options.push_back(words.Word(i));
    return options;
}

int Play(const std::vector<std::string>& commandLine) {
    // This parse serves to find the script; the one below gives the options that are used.
    const auto given = RunnerOptions::Parse(commandLine);
    if (!given) return 0;
    const std::string script = ReadScript(given->script);
    std::vector<std::string> arguments = OwnOptions(script);
    arguments.insert(arguments.end(), commandLine.begin(), commandLine.end());
    const auto options = RunnerOptions::Parse(arguments);
    if (!options) return 0;
    // The Runner is a temporary, so its destructor has stopped the app before the status is read.
    Runner(*options).Play(script, given->script);
    return App::ExitStatus();
}

}  // namespace
}  // namespace quendral

int main(int argc, char** argv) {
    using namespace quendral;
    try {
        return Play({argv + 1, argv + argc});
    } catch (const ScriptError& error) {
        Log::Error(error.what());
        return 1;
    } catch (const FatalError& error) {
        Log::Error(std::string("playtest: ") + error.what());
        return error.status;
    }
}
