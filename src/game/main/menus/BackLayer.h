// One of a stage's two room pictures: the one behind the character, or the one in front of it.
#pragma once

#include "game/toolkit/QBBaseLayer.h"

namespace game {

class BackLayer : public QBBaseLayer {
public:
    enum class Type { Back = 0, Front = 1 };

    static Handle<BackLayer> create() { return make<BackLayer>(); }
    void init(Type type, int stage);

    void replaceBg(Type type, int stage);

    // Empty for a stage without that picture.
    static std::string getFileName(Type type, int stage);
};

}  // namespace game
