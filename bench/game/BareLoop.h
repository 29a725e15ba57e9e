// The yardstick: what is on the screen now, drawn by SDL alone in the plainest way. Each picture has a
// texture of its own and is copied whole and blended. It has no texts, particles or game to run.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "Sitting.h"

namespace bench {

class BareLoop {
public:
    explicit BareLoop(hosts::Surface& surface);

    Milliseconds drawFrame();
    int drawCalls() const { return int(copies_.size()); }

private:
    struct Copy {
        SDL_Texture* texture;
        SDL_FRect target;
    };

    SDL_Texture* textureOf(const std::string& picture);

    hosts::Surface& surface_;
    std::map<std::string, std::shared_ptr<SDL_Texture>> textures_;
    std::vector<Copy> copies_;
};

}  // namespace bench
