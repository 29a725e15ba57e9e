// Nodes that show a picture. One whose picture is missing still exists, and shows nothing.
#pragma once

#include "engine/graphics/Picture.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite : public Node {
public:
    static Handle<Sprite> create(Picture picture) { return make<Sprite>(std::move(picture)); }
    explicit Sprite(Picture picture) { setPicture(std::move(picture)); }

    const Picture& picture() const { return picture_; }
    // Shows the whole picture, and takes its size.
    void setPicture(Picture picture);
    // Shows only this part, counted from the picture's top left, and takes its size.
    void setCrop(const Rect& crop);

    void setFlipped(bool leftToRight) { flipped_ = leftToRight; }

    void draw(Painter& painter, const Pen& pen) override;

private:
    Picture picture_;
    Rect crop_;
    bool flipped_ = false;
};

// Fills whatever size it is given by stretching only the picture's middle.
class NineSliceSprite : public Sprite {
public:
    // `middle` counts from the picture's top left.
    static Handle<NineSliceSprite> create(Picture picture, const Rect& middle) {
        return make<NineSliceSprite>(std::move(picture), middle);
    }
    NineSliceSprite(Picture picture, const Rect& middle) : Sprite(std::move(picture)), middle_(middle) {}

    void draw(Painter& painter, const Pen& pen) override;

private:
    Rect middle_;
};

}  // namespace engine
