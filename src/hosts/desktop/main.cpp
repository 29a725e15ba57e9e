// velloquin: the game in a window.
#include <dlfcn.h>

#include <iostream>

#include "engine/core/Log.h"
#include "hosts/common/GameFolders.h"
#include "hosts/common/WarmHeap.h"
#include "hosts/desktop/GameWindow.h"

namespace {

void ignoreComplaint(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* /*format*/, ...) {}

// On a machine without a sound card ALSA, which SDL may have brought along, prints a page of complaints.
void hushAlsa() {
    using SetHandler = int (*)(decltype(&ignoreComplaint));
    const auto setHandler = reinterpret_cast<SetHandler>(dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"));
    if (setHandler) setHandler(ignoreComplaint);
}

}  // namespace

int main(int argc, char** argv) {
    constexpr hosts::Program kProgram{
        .name = "velloquin",
        .purpose = "Velloquin. The mouse is your finger, Esc is Back and Space is a shake."};

    hosts::Options options;
    if (const auto exitCode = kProgram.parse(argc, argv, options)) return *exitCode;
    if (options.verbose) {
        engine::setLogSink([](std::string_view line) { std::cerr << line << '\n'; });
    } else {
        hushAlsa();
    }
    hosts::GameWindow::catchSignals();

    const auto assets = hosts::findAssetsFolder(options.assetsFolder);
    if (!assets) return kProgram.giveUp(assets.failure().reason);
    options.assetsFolder = *assets;
    const auto saves = hosts::findSaveFolder(options.saveFolder);
    if (!saves) return kProgram.giveUp(saves.failure().reason);
    options.saveFolder = *saves;

    hosts::WarmHeap heap;
    // The save folder is made last, so that a start that fails has changed nothing.
    const auto surface = hosts::Surface::openWindow(options.size);
    if (!surface) return kProgram.giveUp(surface.failure().reason);
    const auto claim = hosts::SaveFolderClaim::take(options.saveFolder);
    if (!claim) return kProgram.giveUp(claim.failure().reason);

    heap.startWarming();
    return hosts::GameWindow(options, **surface).run();
}
