// The four services that the whole game shares. The start scene owns them and fills this in; a test can do
// the same without a scene.
#pragma once

namespace game {

class AudioEnginePX;
class GameDM;
class QBRandom;
class TransScenes;

struct Services {
    GameDM* saveStore = nullptr;
    AudioEnginePX* audio = nullptr;
    TransScenes* switcher = nullptr;
    QBRandom* random = nullptr;
};

// Whoever fills a pointer in clears it before the service goes.
inline Services& services() {
    static Services shared;
    return shared;
}

inline bool hasSaveStore() {
    return services().saveStore != nullptr;
}

inline GameDM& gdm() {
    return *services().saveStore;
}

inline AudioEnginePX& gam() {
    return *services().audio;
}

inline TransScenes& gts() {
    return *services().switcher;
}

inline QBRandom& grd() {
    return *services().random;
}

}  // namespace game
