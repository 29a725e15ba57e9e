/*
 * Draws a cropped picture at the node's size, or cuts a picture into nine parts so that its border
 * keeps its thickness.
 */
#include "engine/scene/Sprite.h"

#include <array>

#include "engine/graphics/Painter.h"

namespace engine {

void Sprite::setPicture(Picture picture) {
    picture_ = std::move(picture);
    setCrop(Rect::of(picture_.size));
}

void Sprite::setCrop(const Rect& crop) {
    crop_ = crop;
    setSize(crop.size());
}

void Sprite::draw(Painter& painter, const Pen& pen) {
    // Maps x to width - x: in a sprite 100 wide, 10 lands on 90.
    const Transform mirror{.xAxis = {-1, 0}, .origin = {size().width, 0}};
    painter.draw(picture_, crop_, Rect::of(size()), flipped_ ? pen.through(mirror) : pen);
}

void NineSliceSprite::draw(Painter& painter, const Pen& pen) {
    const Size source = picture().size;
    const Size target = size();
    // The cuts, from the left and from the top.
    const std::array sourceX{0.0f, middle_.x, middle_.maxX(), source.width};
    const std::array sourceY{0.0f, middle_.y, middle_.maxY(), source.height};
    const std::array targetX{0.0f, middle_.x, target.width - (source.width - middle_.maxX()), target.width};
    // The target's y runs upwards while the source's runs down, so these cuts descend. A source 30
    // high with its middle from 10 to 20, drawn 100 high, gives 100, 90, 10, 0: borders of 10 and
    // a middle of 80.
    const std::array targetY{target.height, target.height - middle_.y, source.height - middle_.maxY(), 0.0f};

    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            painter.draw(picture(),
                         {sourceX[col], sourceY[row], sourceX[col + 1] - sourceX[col],
                          sourceY[row + 1] - sourceY[row]},
                         {targetX[col], targetY[row + 1], targetX[col + 1] - targetX[col],
                          targetY[row] - targetY[row + 1]},
                         pen);
        }
    }
}

}  // namespace engine
