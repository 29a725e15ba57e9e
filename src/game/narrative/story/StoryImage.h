// Shows one numbered story picture, placed and scaled for where it is used.
#pragma once

#include "game/Prelude.h"

namespace game {

class StoryImage : public Layer {
public:
    enum class Type { MainScreen = 0, Story = 1, EvolutionPop = 2 };

    static Handle<StoryImage> create() { return make<StoryImage>(); }
    void init(Type type) { type_ = type; }

    // On the main screen it comes with sparkles and a sound, and goes again by itself.
    void show(int number);
    void hide();

private:
    void setPicture(int number);
    void celebrate();

    Type type_ = Type::MainScreen;
    int lastNumber_ = 0;
    std::string sound_;
    Sprite* picture_ = nullptr;
};

}  // namespace game
