// The picture that is shown while the atlases load.
#pragma once

#include "game/toolkit/QBBaseLayer.h"

namespace game {

class Loading : public QBBaseLayer {
public:
    static constexpr std::string_view kPicture = "loading00.png";

    static Handle<Loading> create() { return make<Loading>(); }
    Loading();

    void stop() { stopAnime(); }
    void remove() { removeFromParent(); }

    // Three dots beside the picture's middle; each `loading` shows one more, and after all three none.
    void initAnime();
    void loading();

private:
    void initBackLayer();
    void startAnime() {}
    void stopAnime() {}

    std::vector<Sprite*> dots_;
    std::size_t dotsShown_ = 0;
};

}  // namespace game
