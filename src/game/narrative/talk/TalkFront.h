// The curtain that hides the screen before and between talks, and asks whether to have another.
#pragma once

#include "game/Prelude.h"

namespace game {

class TalkFront : public Layer {
public:
    enum class Choice { Continue = 0, Cancel = 1 };
    using MenuListener = std::function<void(Choice)>;

    static Handle<TalkFront> create() { return make<TalkFront>(); }
    // It starts closed, without its buttons.
    TalkFront();

    void addMenuEventListener(MenuListener listener) { listener_ = std::move(listener); }
    void startOpen();
    // The buttons appear once it is down.
    void startClose();

    void setMenuContinueVisible(bool visible) { continue_.setVisible(visible); }
    void setMenuCancelVisible(bool visible) { cancel_.setVisible(visible); }

private:
    Button& addButton(Choice choice, std::string title, float y, Slot slot);
    void setMenuVisible(bool visible);

    MenuListener listener_;
    Sprite& curtain_;
    Button& continue_;
    Button& cancel_;
};

}  // namespace game
