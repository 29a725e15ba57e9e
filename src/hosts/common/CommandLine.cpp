/*
 * Reads the command line into `Options` with CLI11. `describe` declares the options and their
 * checks, and the `faultOf` functions follow the library's rule for a check: an empty string
 * accepts the text, anything else is the complaint. `Program::parse` then returns nothing when the
 * program should run, or the code to exit with; errors end in `giveUp`.
 */
#include "hosts/common/CommandLine.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <iostream>

#include "engine/graphics/Image.h"
#include "hosts/common/Device.h"

namespace hosts {
namespace {

constexpr int kSmallestSide = 16;

std::optional<float> parseSide(std::string_view text) {
    int side = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
    // `from_chars` stops at the first character that is no digit, so "640px" yields 640 but leaves
    // the end unreached and is refused. A number too large for an int sets the error.
    const bool whole = error == std::errc() && end == text.data() + text.size();
    if (!whole || side < kSmallestSide || side > engine::Image::kMaxSide) return std::nullopt;
    return static_cast<float>(side);
}

std::optional<engine::Size> parseSize(std::string_view text) {
    // Splits at the first cross only: "640x480x2" leaves "480x2" as the height, which `parseSide`
    // refuses.
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos) return std::nullopt;
    const auto width = parseSide(text.substr(0, cross));
    const auto height = parseSide(text.substr(cross + 1));
    if (!width || !height) return std::nullopt;
    return engine::Size{*width, *height};
}

std::string faultOfSize(const std::string& text) {
    if (parseSize(text)) return "";
    return text + " is not WIDTHxHEIGHT with sides from " + std::to_string(kSmallestSide) + " to " +
           std::to_string(engine::Image::kMaxSide);
}

std::string faultOfClock(const std::string& text) {
    // Empty text would read as 0, a valid time, and is therefore refused by itself. A NaN fails
    // the comparisons in `isClockTime`.
    const double seconds = std::strtod(text.c_str(), nullptr);
    return !text.empty() && isClockTime(seconds) ? "" : text + " is not a time from 1970 on";
}

std::string faultOfFolder(const std::string& text) {
    return text.empty() ? "the folder has no name" : "";
}

// An option takes over the defaults in force when it is added, so they are set before the first
// one. Values reach `options` during the later parse, not here, so it has to live until then.
void describe(CLI::App& app, const Program& program, Options& options) {
    // The last of a repeated option holds, so that a launcher's defaults can be overridden.
    app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    app.set_version_flag("--version", std::string(program.name) + " " VELLOQUIN_VERSION);
    app.add_option("--save-dir", options.saveFolder,
                   program.scripted ? "Where the saves are kept"
                                    : "Where the saves are kept (default: $XDG_DATA_HOME/velloquin)")
        ->type_name("DIR")
        ->check(faultOfFolder)
        ->required(program.scripted);
    app.add_option("--assets", options.assetsFolder, "The baked assets (default: beside the program)")
        ->type_name("DIR")
        ->check(faultOfFolder);
    app.add_option_function<std::string>(
           "--size",
           [&](const std::string& text) { options.size = parseSize(text).value_or(engine::Size{}); },
           "The picture's size in pixels")
        ->type_name("WxH")
        ->check(faultOfSize);
    app.add_option("--language", options.language, "Play in this language from now on")
        ->type_name("LANG")
        ->check(CLI::IsMember({"ja", "en", "zh-Hans", "zh-Hant", "ko"}));
    if (program.scripted) {
        app.add_option("--clock", options.clock, "The wall clock at launch (default: now)")
            ->type_name("UNIX_SECONDS")
            ->check(faultOfClock);
    }
    app.add_flag("--verbose", options.verbose, "Write the log to standard error");
}

}  // namespace

std::optional<int> Program::parse(int argc, const char* const* argv, Options& options) const {
    CLI::App app(purpose, name);
    describe(app, *this, options);
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // `CLI::Success` is itself a `ParseError`, so it has to be caught first. `exit` prints the
        // help or the version and returns 0.
        return app.exit(request);
    } catch (const CLI::ParseError& error) {
        return giveUp(std::string(error.what()) + " (see --help)", kMisused);
    }
    return std::nullopt;
}

int Program::giveUp(std::string reason, int exitCode) const {
    // Line breaks become spaces so that the complaint stays a single line, whatever the reason
    // contains.
    std::ranges::replace(reason, '\n', ' ');
    std::cerr << name << ": " << reason << '\n';
    return exitCode;
}

}  // namespace hosts
