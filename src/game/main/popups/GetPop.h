// The reward notice: a hopping icon and a line or two on what was received. It closes with code 1.
#pragma once

#include "game/toolkit/QBBasePopup.h"

namespace game {

class GetPop : public QBBasePopup {
public:
    // The numbers of both travel in CUSTOM_EVENT_POP_GET_OPEN.
    enum class ItemType { Gems = 0, SpecialFood = 1, Talks = 2, TalkUnlocked = 3 };
    enum class SceneType { Plain = 0, AfterVideo = 1, AfterPayment = 2, TalkUnlocked = 3 };

    static Handle<GetPop> create() { return make<GetPop>(); }
    static Handle<GetPop> create(ItemType item, SceneType scene);
    // Asks the main screen to show one. With `resume`, its close restarts play.
    static void announce(ItemType item, SceneType scene, bool resume);

    GetPop() : QBBasePopup("popup_m.png") {}
    void init(ItemType item, SceneType scene);

    void setMenuEnabled(bool on);

private:
    void initIcon(std::string_view icon);
    void initContents(std::string_view title, std::string_view body);
};

}  // namespace game
