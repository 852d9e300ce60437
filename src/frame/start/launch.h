// The command line, and starting the game with it. Options only set the game's static switches before start-up.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "platform/app/app.h"

namespace quendral {

struct LaunchOptions {
    AppOptions app;
    std::filesystem::path storageFolder;
    std::filesystem::path dataFolder;
    std::filesystem::path exportFolder;
    bool developer = false;
    std::vector<std::string> settings;  // NAME=VALUE
};

// An option that a program adds to the game's own. A name without dashes is a positional argument.
struct ExtraOption {
    std::string name;
    std::string help;
    std::variant<bool*, int*, std::string*> value;
};

class Launch {
public:
    // Nothing when --help or --version has been answered. Throws FatalError for a bad option.
    static std::optional<LaunchOptions> Parse(const std::string& program, std::vector<std::string> arguments,
                                              std::span<const ExtraOption> extras = {});

    // Applies the options, opens the window and begins start-up, which the ticks of App carry on.
    static void Start(const LaunchOptions& options);

    // Sets one switch from NAME=VALUE. Throws FatalError for an unknown name or a value of the wrong kind.
    static void Set(const std::string& assignment);
};

}  // namespace quendral
