// Every change of scene goes through here: each screen is a layer in a scene of its own, reached by a fade
// through black.
#pragma once

#include "game/Prelude.h"
#include "game/main/MainLayer.h"

namespace game {

class TransScenes {
public:
    enum class TransType { PUSH = 0, REPLACE = 1, POP_BACK = 2 };

    static Handle<TransScenes> create() { return make<TransScenes>(); }

    // Needs no instance: the splash calls it before the services exist.
    static void toInitScene();

    void initMainScene();
    void toMainSceneFromOther();
    void toMainSceneFromEnding();
    // Back to the main screen that a replay was laid over.
    void toMainSceneFromMemory();

    // Frees the pictures that nothing shows, and saves.
    void removeAllCacheData();

private:
    void transMainScene(TransType type, float seconds, MainLayer::FromType from);
};

}  // namespace game
