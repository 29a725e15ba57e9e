// Nodes as large as the canvas: positioned by their lower-left corner, scaled about their centre.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Layer : public Node {
public:
    static Handle<Layer> create() { return make<Layer>(); }
    Layer();
};

// The root of what is on screen.
class Scene : public Layer {
public:
    static Handle<Scene> create() { return make<Scene>(); }
    static Handle<Scene> holding(Handle<Node> content);
};

// A flat colour; the colour's alpha becomes the layer's opacity.
class ColourLayer : public Layer {
public:
    static Handle<ColourLayer> create(Colour colour) { return make<ColourLayer>(colour); }
    static Handle<ColourLayer> create(Colour colour, Size size);
    explicit ColourLayer(Colour colour);

    void draw(Painter& painter, const Pen& pen) override;
};

}  // namespace engine
