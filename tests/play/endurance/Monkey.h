// Does at random whatever a finger, a phone and a Java side can do to the game. It writes each step to the
// standard error as a command of the driver, before taking it.
#pragma once

#include "hosts/drive/Driver.h"
#include "play/Look.h"
#include "play/endurance/Dice.h"

namespace play {

class Monkey {
public:
    Monkey(hosts::Driver& driver, Dice& dice) : driver_(driver), dice_(dice) {}

    // One action, and a pause that is often no time at all.
    void act();

private:
    void hurry();
    void tapFrontButton();
    void tapAnyButton();
    void tapThing();
    void tapAnywhere();
    void tapAgainAndAgain();
    void tapTwoButtons();
    void holdButton();
    void sweep();
    void stroke();
    void slideAnywhere();
    void pressBack();
    void shake();
    void sendCode();
    void goAway();
    void jumpClock();
    void idle();

    void interrupt();
    void pause();

    std::vector<engine::Node*> all(const Look& look);
    engine::Vec2 anywhere();
    // Anywhere, when there is none.
    engine::Vec2 onOneOf(const std::vector<engine::Node*>& nodes);
    engine::Vec2 onFrontButton();

    void tap(engine::Vec2 point);
    void slide(const std::vector<engine::Vec2>& path);
    void touch(engine::TouchPhase phase, engine::Vec2 point);
    void wait(int frames);

    hosts::Driver& driver_;
    Dice& dice_;
};

}  // namespace play
