// The first picture. It is shown twice without a seam: alone, and then inside the start scene.
#pragma once

#include "game/Prelude.h"

namespace game {

// A picture file in the middle of the canvas, as wide as the canvas.
Handle<Sprite> createCanvasWidePicture(std::string_view file);

class SplashLayer : public Layer {
public:
    static Handle<SplashLayer> create() { return make<SplashLayer>(); }

    // With `goOn`, it hands over to the start scene as soon as it is on screen.
    void init(bool goOn);
    void endSplash() { removeFromParent(); }

private:
    void finishedEntering() override;
    void toStandup() { standup(); }
    void standup();

    bool goOn_ = false;
};

}  // namespace game
