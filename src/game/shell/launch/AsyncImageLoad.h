// Loads the game's atlases in the background, one after another. The game cannot run without them, so one
// that fails is named in a message box and the program ends.
#pragma once

#include "game/Prelude.h"

namespace game {

class AsyncImageLoad : public Layer {
public:
    static Handle<AsyncImageLoad> create() { return make<AsyncImageLoad>(); }

    void addEndEventListener(std::function<void()> listener) { endListener_ = std::move(listener); }
    void startLoad();

private:
    int initLoadTexture();
    void loadNext();
    void loadTextureAsync();
    void didLoadTexture(const Picture& atlas);
    void loadEnd();

    std::vector<std::string> atlases_;
    int count_ = 0;
    int index_ = -1;
    std::function<void()> endListener_;
};

}  // namespace game
