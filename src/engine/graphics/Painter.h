// Turns a tree of nodes into quads, batched so that a run of quads from one texture is one draw call.
// Its lists are reused from frame to frame, so painting allocates nothing.
#pragma once

#include <span>
#include <vector>

#include "engine/graphics/Picture.h"

namespace engine {

class Node;

// How a node's own points reach the target's pixels, and in what colour.
struct Pen {
    Transform toPixels;
    Colour colour;
    bool additive = false;

    Pen through(const Transform& inner) const { return {toPixels * inner, colour, additive}; }
};

class Painter {
public:
    struct Vertex {
        Vec2 position;
        Pixel colour;
        Vec2 inTexture;  // From 0 to 1.
    };
    struct Batch {
        Texture* texture = nullptr;  // Null for flat colour.
        bool blends = true;
        Rect clip;
        std::size_t firstVertex = 0;
        std::size_t quadCount = 0;
    };
    static constexpr std::size_t kQuadVertices = 4;

    // The map that makes `area` of the canvas fill `pixels` of the target, counted from its top left.
    static Transform mapping(const Rect& area, const Rect& pixels);

    void begin(const Rect& area, const Rect& pixels);
    void paint(Node& node);
    void veil(Colour colour);

    // For nodes to draw themselves with. `part` counts from the picture's top left.
    void fill(const Rect& target, const Pen& pen);
    void draw(const Picture& picture, const Rect& part, const Rect& target, const Pen& pen);
    void draw(const Picture& picture, const Rect& target, const Pen& pen);
    bool canShow(const Rect& target, const Pen& pen) const {
        return pen.toPixels.bounds(target).touches(clip_);
    }
    float pixelsPerPoint() const { return canvasToPixels_.xAxis.x; }

    std::span<const Batch> batches() const { return batches_; }
    std::span<const Vertex> vertices() const { return vertices_; }

private:
    struct Visit {
        Node* node;
        Pen pen;
        Rect clip;
        std::size_t order;
    };

    void gather(Node& node, const Transform& parentToPixels, int inheritedOpacity, const Rect& clip);
    void addQuad(Texture* texture, const Rect& inTexture, const Rect& target, const Pen& pen);

    Transform canvasToPixels_;
    Rect viewport_;
    Rect clip_;
    std::vector<Visit> visits_;
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
};

}  // namespace engine
