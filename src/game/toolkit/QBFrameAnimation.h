// Frame animations from picture names: atlas frames where there are such, else files.
#pragma once

#include "game/Prelude.h"

namespace game {

// Turns a list of picture names into an action that shows them in list order. A name listed twice
// is shown twice. createAnimate looks up the pictures and builds a single pass, and the one-time,
// endless and counted versions all start from that pass.
class QBFrameAnimation {
public:
    using Names = std::vector<std::string>;

    QBFrameAnimation() = delete;

    static Action createAnimate(const Names& names, float secondsEach) {
        std::vector<Picture> pictures;
        for (const std::string& name : names) pictures.push_back(textures().frameOrFile(name));
        return animate(pictures, secondsEach);
    }
    static Action createWithOneTime(const Names& names, float secondsEach) {
        return createAnimate(names, secondsEach);
    }
    static Action createWithForever(const Names& names, float secondsEach) {
        return forever(createAnimate(names, secondsEach));
    }
    static Action createWithTimes(const Names& names, float secondsEach, int times) {
        return repeat(createAnimate(names, secondsEach), times);
    }
};

}  // namespace game
