// Takes touches, keys and accelerometer readings to the nodes of a scene that listen for them.
#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/input/Input.h"

namespace engine {

class Node;

class InputRouter {
public:
    // There is one finger: a new touch cancels one that never ended.
    void beginTouch(Node& scene, Vec2 point);
    void moveTouch(Vec2 point);
    void endTouch(Vec2 point);
    void cancelTouch();
    // Cancels the touch for one node, or for all but one.
    void cancelTouchFor(const Node& node);
    void takeOverTouch(const Node& node);

    static void releaseKey(Node& scene, Key key);
    static void accelerate(Node& scene, const Acceleration& reading);

private:
    struct Claim {
        WeakHandle<Node> node;
        Handle<const TouchListener> listener;

        // False once the node has gone, stopped running or stopped listening.
        bool stands() const;
    };

    template <class Predicate>
    void cancelIf(Predicate matches);
    bool holds(const Claim& claim) const;

    std::vector<Claim> claims_;
};

}  // namespace engine
