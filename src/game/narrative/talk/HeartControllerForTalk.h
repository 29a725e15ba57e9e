// The hearts that fly from the large character to the emotion gauge after a talk. They are only for show.
#pragma once

#include "game/Prelude.h"

namespace game {

class Heart;

class HeartControllerForTalk : public Layer {
public:
    static Handle<HeartControllerForTalk> create() { return make<HeartControllerForTalk>(); }
    HeartControllerForTalk() : likeHearts_(addHearts(true)), hateHearts_(addHearts(false)) {}

    // Every heart of that kind, and just one.
    void riseHigh(bool like);
    void riseLow(bool like);

private:
    using Hearts = std::array<Heart*, 8>;

    Hearts addHearts(bool like);
    const Hearts& hearts(bool like) const { return like ? likeHearts_ : hateHearts_; }

    Hearts likeHearts_;
    Hearts hateHearts_;
};

}  // namespace game
