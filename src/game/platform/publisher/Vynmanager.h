// The publisher's module: the canvas fit, and the line to the Java side for reward videos and quitting.
#pragma once

#include "game/Prelude.h"

namespace game {

class Vynmanager {
public:
    // Made on first use.
    static Vynmanager& getInstance();
    static void release();

    // Chooses the canvas for a screen whose width / height is `aspect`: the screen's own shape where the
    // limits allow it, else the nearest. `width` and `height` keep their values only for an aspect that is no
    // number.
    static void SHOW_ALL(float minWidth, float maxWidth, float minHeight, float maxHeight, float aspect,
                         float& width, float& height);

    void initJni();
    void VynManagerCallJni(const std::string& command);
    void JavaCallBack(int code);
};

}  // namespace game
