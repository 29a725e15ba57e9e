// The text box of stories, talks and the fork: who speaks, what they say, and the buttons that turn the page.
#pragma once

#include "game/toolkit/QBUI.h"
#include "game/toolkit/Taps.h"

namespace game {

class StoryText : public Layer {
public:
    // Only a talk's box has the video button and the badge of talks left.
    enum class TYPE { Story = 1, Talk = 2, Fork = 3 };

    // Whoever the buttons speak to.
    class Owner {
    public:
        virtual void btnLeftTapped() = 0;
        virtual void btnRightTapped() = 0;
        virtual void btnSkipTapped() = 0;
        virtual void btnCloseTapped() = 0;
        virtual void btnMovieTapped() {}

    protected:
        ~Owner() = default;
    };

    static Handle<StoryText> create() { return make<StoryText>(); }
    void init(Owner* owner, TYPE type);
    // From now on the buttons do nothing.
    void forgetOwner() { owner_ = nullptr; }

    void setFlameVisible(bool visible) { frame_->setVisible(visible); }
    void setUnderBarVisibele(bool visible) { underBar_->setVisible(visible); }
    void setTitle(std::string_view title);
    void setStory(std::string_view story);
    void setRemain(int talks);

    void setMenuVisibleClose(bool visible) { close_->setVisible(visible); }
    void setMenuVisibleSkip(bool visible) { skip_->setVisible(visible); }
    void setMenuVisibleArrow(bool left, bool right);
    void setMenuVisibleMovie(bool visible);

private:
    void initFlame();
    void initMenu(TYPE type);
    void initRemain();
    void startArrowAnimation();
    Button& addButton(Handle<Button> button, Slot slot, void (Owner::*handler)(), TapGuard* guard);

    Owner* owner_ = nullptr;
    TapGuard guard_{*this, 0.2f};
    Sprite* frame_ = nullptr;
    Sprite* underBar_ = nullptr;
    Sprite* badge_ = nullptr;
    Button* left_ = nullptr;
    Button* right_ = nullptr;
    Button* skip_ = nullptr;
    Button* close_ = nullptr;
    Button* movie_ = nullptr;
};

}  // namespace game
