// The steps and looks that the journeys on the main screen share.
#pragma once

#include "game/data/Numbers.h"
#include "game/data/ParamLoader.h"
#include "game/main/MainLayer.h"
#include "game/main/food/Esa.h"
#include "play/Journey.h"

namespace play {

class MainScreenJourney : public Journey {
protected:
    // Stage 1's numbers.
    static constexpr int kPerFood = 10;
    static constexpr int kFirstMark = 118;
    static constexpr int kSecondMark = 237;
    static constexpr int kFull = 360;

    static Look story() { return ofClass("StoryController"); }
    static Look lyingFood() {
        return withPicture("esa_0*").in({"lying", [](const Node& node) {
                                             const auto* food = dynamic_cast<const game::Esa*>(&node);
                                             return food && food->getStatus() == game::Esa::Status::Lying;
                                         }});
    }

    bool isPlaying() { return find<game::MainLayer>().isPlaying(); }
    // A place on Quin that no food covers.
    static Vec2 onQuin(float offset = 0) { return engine::canvasCentre() + Vec2{13 + offset, 100}; }

    // By a slide from the wall, since food may lie under a button.
    void eatOneFood() {
        waitUntil(lyingFood());
        const Vec2 food = centreOf(lyingFood());
        down(engine::canvasCentre() + Vec2{0, 420});
        move(food);
        up(food);
    }

    void stroke(int hearts = 1) {
        down(onQuin());
        for (int side = 0; side < 3 * hearts; ++side) move(onQuin(side % 2 ? 40 : -40));
        up(onQuin());
    }

    // Reads that event to its end, and closes it.
    void readEvent(int stage, int event) {
        waitUntil(story());
        EXPECT_EQ(count(story()), 1);
        waitUntil(withText(game::ParamLoader::getStoryStageText(stage, event).front()), 3s);
        EXPECT_FALSE(isPlaying());
        player().goOnUntil(withPicture("talk_02.png"));
        wait(0.3s);
        tap(withPicture("talk_02.png"));
    }
};

}  // namespace play
