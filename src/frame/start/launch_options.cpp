// Launch: reading the command line.
#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <charconv>

#include "frame/start/launch.h"
#include "platform/core/log.h"
#include "platform/core/text.h"

namespace quendral {
namespace {

constexpr int smallestSide = 64;  // pixels
constexpr int largestSide = 8192;

// Gives 0 for anything but a whole number in range, which is unambiguous because 0 is below the
// smallest side. "640px" stops at the p, and a number too big for an int leaves side at 0.
int ReadSide(std::string_view text) {
    int side = 0;
    const bool whole = std::from_chars(text.data(), text.data() + text.size(), side).ptr == text.data() + text.size();
    return whole && side >= smallestSide && side <= largestSide ? side : 0;
}

void ReadSize(const std::string& text, AppOptions& app) {
    const std::vector<std::string> sides = Split(text, 'x');
    app.width = ReadSide(sides.front());
    app.height = ReadSide(sides.back());
    // The count is needed as well: 1280x720x60 has a good first and last piece, and a lone 800
    // would serve as both sides.
    if (sides.size() != 2 || app.width == 0 || app.height == 0) {
        throw FatalError(
            fmt::format("--size {}: expected WIDTHxHEIGHT, each from {} to {}", text, smallestSide, largestSide));
    }
    // Equal sides pass, so 512x512 is accepted.
    if (app.height > app.width) throw FatalError(fmt::format("--size {}: the game is shown in landscape", text));
}

// A bool becomes a flag that needs no value, and the other types become options that take one. The
// parser writes through the caller's pointer, so the target must live until parsing ends.
void AddExtra(CLI::App& parser, const ExtraOption& extra) {
    if (bool* const* flag = std::get_if<bool*>(&extra.value)) {
        parser.add_flag(extra.name, **flag, extra.help);
    } else {
        std::visit([&](auto* value) { parser.add_option(extra.name, *value, extra.help); }, extra.value);
    }
}

}  // namespace

std::optional<LaunchOptions> Launch::Parse(const std::string& program, std::vector<std::string> arguments,
                                           std::span<const ExtraOption> extras) {
    LaunchOptions options;
    std::string size;
    std::string storage;
    std::string data;
    std::string exportFolder;

    CLI::App parser("Bring the flags home against the clock.", program);
    // Options inherit this only if they are added later, so it stands first. A repeated --storage
    // then uses the last value instead of being an error.
    parser.option_defaults()->take_last();
    parser.set_version_flag("--version", "Quendral " QUENDRAL_VERSION);
    parser.add_option("--size", size, "The size of the window, in pixels")->type_name("WxH");
    parser.add_flag("--fullscreen", options.app.fullscreen, "Fill the screen");
    parser.add_option("--storage", storage, "Where progress is kept")->type_name("DIR");
    parser.add_option("--data", data, "Files in DIR replace the packed data files of the same name")->type_name("DIR");
    parser.add_option("--export", exportFolder, "Saved files go into DIR without a dialog")->type_name("DIR");
    parser.add_flag("--developer", options.developer, "Turn on the debug keys and the editor");
    // Each --set takes one value, so a positional argument after it is not swallowed. Collecting
    // all of them overrides the default above, and repeated settings are kept in order.
    parser.add_option("--set", options.settings, "Set a switch, such as using30fps=true or edition=16")
        ->type_name("NAME=VALUE")
        ->allow_extra_args(false)
        ->take_all();
    for (const ExtraOption& extra : extras) AddExtra(parser, extra);

    try {
        // CLI11 takes arguments from the back of the vector, so it expects them in reverse.
        std::ranges::reverse(arguments);
        parser.parse(arguments);
    } catch (const CLI::Success& answer) {
        // Help and version requests arrive as exceptions. Success derives from ParseError, so its
        // handler must come first.
        parser.exit(answer);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw FatalError(fmt::format("{} (see --help)", error.what()));
    }
    // Without the option, the width and height keep the defaults of AppOptions.
    if (parser.count("--size") > 0) ReadSize(size, options.app);
    options.storageFolder = storage;
    options.dataFolder = data;
    options.exportFolder = exportFolder;
    return options;
}

}  // namespace quendral
