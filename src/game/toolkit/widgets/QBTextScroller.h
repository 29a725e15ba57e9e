// Lines of text that roll up the screen, like a film's credits.
#pragma once

#include "game/Prelude.h"

namespace game {

class QBTextScroller : public Layer {
public:
    static Handle<QBTextScroller> create() { return make<QBTextScroller>(); }
    QBTextScroller();

    void init(const std::vector<std::string>& lines, float size, const std::string& font, Colour colour);
    void init(const Value::List& lines, float size, const std::string& font, Colour colour);

    // How far above the bottom of the screen the text's top starts.
    void setTextInitialPositionH(float height);
    void setBackGroundColor(Colour colour);
    // Makes the layer that moves visible.
    void setDebugBgColor();

    void start();
    void stop() { roll_.stopActions(); }

protected:
    // For a subclass to set: the last line has reached the middle of the screen, and then its top.
    std::function<void()> halfwayListener_;
    std::function<void()> finishedListener_;

private:
    Layer& roll_;
    float textHeight_ = 0;
    float startHeight_ = 0;
};

}  // namespace game
