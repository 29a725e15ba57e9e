// Hears the Back key on the main screen, and has the player asked whether to quit: by the game, or by the
// Java side once that has said it will.
#pragma once

#include "game/Prelude.h"

namespace game {

class AndroidKeyController : public Layer {
public:
    static Handle<AndroidKeyController> create() { return make<AndroidKeyController>(); }
    AndroidKeyController() { initKeyPad(); }
    ~AndroidKeyController() override { removeKeyPad(); }

    // Ends at once, without saving.
    static void callbackExitApp() { Engine::current().end(); }

private:
    void initKeyPad();
    void removeKeyPad() {}  // The listener goes with the layer.
    static void askToQuit();
};

}  // namespace game
