// The game on its engine: the one place where a host meets the game's own code.
#pragma once

#include <memory>
#include <string>

#include "engine/Engine.h"

namespace hosts {

// Where saves are written.
enum class Saving {
    // Before the game goes on, so that a test may read the files at once.
    OnTheGamesThread,
    // On another thread, for a host with frames to keep up: syncing a file can take several of them on a
    // busy disk. Going to the background and the end of the game wait until everything is on the disk.
    InBackground,
};

class RunningGame {
public:
    // Launches the game. With an empty language it keeps the saved one. The host must outlive this.
    RunningGame(engine::Host& host, const std::string& language, Saving saving);
    // For a host that has made the application delegate beforehand.
    RunningGame(engine::Host& host, std::unique_ptr<engine::App> app, Saving saving);

    engine::Engine& engine() { return engine_; }

    // Systems repeat themselves; the game hears only of a change. Every call for the background, also while
    // the game is there already, acts first on what other threads have handed over, unless the game has
    // ended, and returns once every save has been written, or has failed. So a host that was answered while
    // the game was paused pauses it once more, and the reward then outlasts a kill.
    void setInBackground(bool inBackground);
    bool isInBackground() const { return inBackground_; }
    // For the end of the game, before it is destroyed: goes to the background, and acts on, and saves, every
    // answer that comes meanwhile, unless the game has ended. An answer after that is dropped, as though no
    // game ran, once the host lets go of what this returns: keep it until the game has been destroyed.
    engine::Stopping stop();

    // The Java side's answer to the publisher module, from any thread.
    static void deliverJavaCode(int code);

private:
    engine::Engine engine_;
    std::unique_ptr<engine::App> app_;
    bool inBackground_ = false;
};

}  // namespace hosts
