// velloquin-drive: the game without a window, played by commands on standard input.
#include <cstdlib>
#include <iostream>

#include "hosts/common/GameFolders.h"
#include "hosts/drive/Protocol.h"

int main(int argc, char** argv) {
    constexpr hosts::Program kProgram{
        .name = "velloquin-drive",
        .purpose = "Runs Velloquin without a window: one command a line in, one line of JSON out.",
        .scripted = true};

    hosts::Options options;
    if (const auto exitCode = kProgram.parse(argc, argv, options)) return *exitCode;
    const auto assets = hosts::findAssetsFolder(options.assetsFolder);
    if (!assets) return kProgram.giveUp(assets.failure().reason);
    options.assetsFolder = *assets;
    const auto claim = hosts::SaveFolderClaim::take(options.saveFolder);
    if (!claim) return kProgram.giveUp(claim.failure().reason);

    hosts::Driver driver(options);
    for (std::string line; std::getline(std::cin, line);) std::cout << hosts::obey(driver, line) << std::endl;

    // As a killed app would: no destructor gets the chance to save anything.
    std::_Exit(driver.engine().exitCode());
}
