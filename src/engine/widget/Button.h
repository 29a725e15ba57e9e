// Pictures that answer a finger.
#pragma once

#include "engine/graphics/Picture.h"
#include "engine/scene/Layer.h"
#include "engine/text/Label.h"

namespace engine {

// Takes touches only while it is enabled and shown. Its size is its normal picture's.
class Button : public Node {
public:
    struct Pictures {
        Picture normal;
        Picture pressed;   // Without one, the normal picture stays.
        Picture disabled;  // Without one, the normal picture is greyed.
    };

    static Handle<Button> create(Pictures pictures) { return make<Button>(std::move(pictures)); }
    explicit Button(Pictures pictures);

    // "Ended" comes only when the finger lifts on the button and it is still enabled; else "Cancelled".
    void setTouchListener(std::function<void(TouchPhase)> listener) { listener_ = std::move(listener); }
    void setSwallowsTouches(bool swallows);

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // A button that is not bright looks disabled, but still answers.
    bool isBright() const { return bright_; }
    void setBright(bool bright) { bright_ = bright; }
    bool isHighlighted() const { return highlighted_; }
    void setHighlighted(bool highlighted) { highlighted_ = highlighted; }
    // Scales the look while it is pressed; the node, its children and its touch area stay as they are.
    void setPressedScale(float scale) { pressedScale_ = scale; }

    void setTitle(std::string_view text, TextStyle style, Colour colour);
    // Null without a title.
    Label* title() const { return title_.get(); }
    const Pictures& pictures() const { return pictures_; }

    void draw(Painter& painter, const Pen& pen) override;

protected:
    virtual bool touchBegan(Vec2 point);
    virtual void touchMoved(Vec2 point);

private:
    void release(bool onButton);
    void report(TouchPhase phase);

    Pictures pictures_;
    Handle<Label> title_;
    std::function<void(TouchPhase)> listener_;
    float pressedScale_ = 1;
    bool enabled_ = true;
    bool bright_ = true;
    bool highlighted_ = false;
};

class MenuItem : public Button {
public:
    using Button::Button;
};

// A group of plain picture buttons, each with one thing to do.
class PictureMenu : public Layer {
public:
    static Handle<PictureMenu> create() { return make<PictureMenu>(); }

    MenuItem& addItem(Picture normal, Picture pressed, Vec2 position, std::function<void()> chosen);
};

}  // namespace engine
