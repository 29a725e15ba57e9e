// One run of the game inside a Java program, from NativeGame.start to NativeGame.stop.
#pragma once

#include <cstddef>
#include <span>

#include "hosts/common/GameFolders.h"
#include "hosts/common/RunningGame.h"
#include "hosts/jni/JniHost.h"

namespace hosts {

class JniSession {
public:
    struct Setup {
        engine::Folders folders;
        std::string locale;
        engine::Size size;
    };

    // Takes `app` only when the game can start.
    static engine::Result<std::unique_ptr<JniSession>> open(const JavaMachine& java, const Setup& setup,
                                                            std::unique_ptr<engine::App>& app);
    JniSession(const JavaMachine& java, const Setup& setup, std::unique_ptr<Surface> surface,
               std::unique_ptr<SaveFolderClaim> claim, std::unique_ptr<engine::App> app);

    RunningGame& game() { return game_; }
    engine::Engine& engine() { return game_.engine(); }

    void advance(float seconds);
    // False when `pixels` is too small for the surface.
    bool drawInto(std::span<std::byte> pixels);

private:
    std::unique_ptr<Surface> surface_;
    std::unique_ptr<SaveFolderClaim> claim_;
    JniHost host_;
    RunningGame game_;
};

}  // namespace hosts
