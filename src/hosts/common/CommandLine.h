// The options that the window and the driver share, and the one line with which either gives up.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Geometry.h"

namespace hosts {

struct Options {
    std::string saveFolder;
    std::string assetsFolder;  // Empty for the one that was built with the program.
    engine::Size size;         // In pixels; empty for the host's own choice.
    std::string language;      // Empty to keep the saved one.
    std::optional<double> clock;
    bool verbose = false;
};

struct Program {
    static constexpr int kFailed = 1;
    static constexpr int kMisused = 2;

    const char* name;
    const char* purpose;
    bool scripted = false;  // It takes --clock, and never picks a save folder by itself.

    // An exit code when there is nothing to run: the options were bad, or asked for help or the version.
    std::optional<int> parse(int argc, const char* const* argv, Options& options) const;
    // Prints the reason and returns the exit code.
    int giveUp(std::string reason, int exitCode = kFailed) const;
};

}  // namespace hosts
