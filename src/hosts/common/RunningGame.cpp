#include "hosts/common/RunningGame.h"

#include <cstdlib>
#include <utility>

#include "engine/storage/Files.h"
#include "game/platform/publisher/VynBridge.h"
#include "game/shell/AppDelegate.h"

namespace hosts {

RunningGame::RunningGame(engine::Host& host, const std::string& language, Saving saving)
    : RunningGame(host,
                  std::make_unique<game::AppDelegate>(game::LaunchOptions{game::parseLanguageTag(language)}),
                  saving) {}

RunningGame::RunningGame(engine::Host& host, std::unique_ptr<engine::App> app, Saving saving)
    : engine_(host), app_(std::move(app)) {
    if (saving == Saving::InBackground) engine_.files().writeSavesInBackground();
    if (!engine_.launch(*app_)) engine_.end(EXIT_FAILURE);
}

void RunningGame::setInBackground(bool inBackground) {
    if (!engine_.hasEnded()) {
        // A program in the background may be killed before another frame.
        if (inBackground) engine_.runHandedOver();
        if (std::exchange(inBackground_, inBackground) != inBackground) {
            if (inBackground) {
                engine_.enterBackground();
            } else {
                engine_.enterForeground();
            }
        }
    }
    // What the game saved on its way out, or since it went, may still be on its way to the disk.
    if (inBackground) engine_.files().finishWriting();
}

engine::Stopping RunningGame::stop() {
    // An answer may come while the disk is waited for: one more round acts on it and saves it.
    for (;;) {
        setInBackground(true);
        if (auto stopping = engine_.stopTakingWork()) return std::move(*stopping);
    }
}

void RunningGame::deliverJavaCode(int code) {
    game::receiveJavaCode(code);
}

}  // namespace hosts
