// Replays one scene from the data book, in a scene of its own over the kept main screen, and then goes back.
#pragma once

#include "game/Prelude.h"

namespace game {

class DatabookLayer : public Layer {
public:
    // The first three are also StoryController's kinds.
    enum class DATA_TYPE { Opening = 0, Stage = 1, Ending = 2, Fork = 3 };

    static Handle<DatabookLayer> create() { return make<DatabookLayer>(); }
    // `number` is the event or the ending, from 1. What a kind does not have is 0.
    void init(DATA_TYPE type, int stage, int number);

private:
    void initBackLayer(DATA_TYPE type, int stage, int number);
    void initImage(int ending);
    void showStory(DATA_TYPE type, int stage, int number);
    void showFork();
    void callbackCloseStory(DATA_TYPE type);
    void fadeInImage();
    static void transMainScene();

    Sprite* endingPicture_ = nullptr;
};

}  // namespace game
