// velloquin-bake: turns content/ into the assets that the game loads.
#include <CLI/CLI.hpp>
#include <iostream>
#include <thread>

#include "BuildSettings.h"
#include "bake/Bake.h"

int main(int argc, char** argv) {
    bake::Path content;
    // hardware_concurrency gives 0 when it cannot tell, and an oven with no threads would bake
    // nothing.
    bake::OvenSettings settings{.threads = std::max(1u, std::thread::hardware_concurrency())};

    CLI::App app("Bakes Velloquin's pictures, sounds, tables and fonts.");
    app.add_option("content", content, "The folder of sources")->required()->check(CLI::ExistingDirectory);
    app.add_option("assets", settings.assets, "The folder to bring up to date")->required();
    app.add_option("--cache", settings.cache, "Where to keep expensive results; builds may share it")
        ->envname("VELLOQUIN_BAKE_CACHE");
    app.add_option("-j,--jobs", settings.threads, "How many files to make at a time")
        ->envname("VELLOQUIN_BAKE_JOBS")
        ->check(CLI::Range(1, 1024));
    CLI11_PARSE(app, argc, argv);
    // Decided only after parsing, when the option and the environment variable have both had their
    // turn. The default lies beside the assets: build/assets gives build/bake-cache.
    if (settings.cache.empty()) settings.cache = (settings.assets / "../bake-cache").lexically_normal();

    const engine::TextureKey key{game::TEP1, game::TEP2, game::TEP3, game::TEP4};
    const bake::Report report = bake::bakeContent(content, key, settings);
    for (const std::string& problem : report.problems) std::cerr << "error: " << problem << '\n';
    // Silent when nothing was written or removed.
    if (report.written + report.removed > 0) {
        std::cout << "Assets: " << report.written << " written, " << report.removed << " removed.\n";
    }
    // One problem is enough for a failing exit code, even though the assets that could be made
    // have been written by now.
    return report.problems.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
