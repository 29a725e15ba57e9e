/*
 * Sets layers up as canvas-sized nodes placed by their corner; scenes and flat colour fills build
 * on that.
 */
#include "engine/scene/Layer.h"

#include "engine/Engine.h"
#include "engine/graphics/Painter.h"

namespace engine {

Layer::Layer() {
    placeByCorner();
    setSize(canvasSize());
}

Handle<Scene> Scene::holding(Handle<Node> content) {
    auto scene = create();
    scene->add(std::move(content));
    return scene;
}

Handle<ColourLayer> ColourLayer::create(Colour colour, Size size) {
    auto layer = create(colour);
    layer->setSize(size);
    return layer;
}

ColourLayer::ColourLayer(Colour colour) {
    setTint(colour);
    // The tint ignores alpha, so it is set separately: a colour with alpha 128 gives opacity 128.
    setOpacity(colour.a);
}

void ColourLayer::draw(Painter& painter, const Pen& pen) {
    painter.fill(Rect::of(size()), pen);
}

}  // namespace engine
