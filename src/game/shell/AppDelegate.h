// The game as a host sees it: what happens at launch, on leaving for the background, and on coming back.
#pragma once

#include <optional>

#include "engine/Engine.h"
#include "game/data/Localisation.h"

namespace game {

struct LaunchOptions {
    // Stored as the player's choice, before any table is read.
    std::optional<LOCALIZE_LANG> language;
};

class AppDelegate : public engine::App {
public:
    explicit AppDelegate(LaunchOptions options = {});
    // Forgets everything that the game keeps for a run, so that one process can launch it again.
    ~AppDelegate() override;

    engine::SurfaceFormat surfaceFormat() const override;
    bool launched() override;
    void enteredBackground() override;
    void enteredForeground() override;

private:
    LaunchOptions options_;
    bool launched_ = false;
};

}  // namespace game
