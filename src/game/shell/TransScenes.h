// Every change of scene goes through here: each screen is a layer in a scene of its own, reached by a fade
// through black.
#pragma once

#include "game/Prelude.h"
#include "game/main/MainLayer.h"
#include "game/narrative/databook/DatabookLayer.h"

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
    void toEndingScene(int ending);
    // Lays a replay over the main screen.
    void toDatabookScene(DatabookLayer::DATA_TYPE entry, int stage, int number);

    void toDebugScene();
    void toDebugLogScene();

    // Frees the pictures that nothing shows, and saves.
    void removeAllCacheData();

private:
    void transMainScene(TransType type, float seconds, MainLayer::FromType from);
    void transEndingScene(TransType type, float seconds, int ending);
    void transDatabookScene(TransType type, float seconds, DatabookLayer::DATA_TYPE entry, int stage,
                            int number);
    void transDebugScene(TransType type, float seconds);
    void transDebugLogScene(TransType type, float seconds);
};

}  // namespace game
