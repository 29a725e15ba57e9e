/*
 * Offers input to a scene's nodes, front to back. beginTouch records as claims the listeners that
 * accept a touch; later moves, the end or a cancellation go to those claims without searching the
 * scene again. Since listeners may rearrange the scene or cancel claims, the loops walk copies and
 * check again before each call.
 */
#include "engine/input/InputRouter.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine {
namespace {

template <class Predicate>
void collect(Node& node, Predicate wanted, std::vector<Handle<Node>>& found) {
    node.inDrawingOrder([&](Node& child) { collect(child, wanted, found); },
                        [&] {
                            if (wanted(node)) found.push_back(handleTo(node));
                        });
}

// A list of its own, so that listeners are free to rearrange the scene.
template <class Predicate>
std::vector<Handle<Node>> frontToBack(Node& scene, Predicate wanted) {
    std::vector<Handle<Node>> nodes;
    collect(scene, wanted, nodes);
    // For A, B, C drawn in that order with global z 0, 1, 0, the stable sort gives A, C, B and the
    // reversal B, C, A: the frontmost comes first.
    std::ranges::stable_sort(nodes, {}, [](const auto& node) { return node->globalZ(); });
    std::ranges::reverse(nodes);
    return nodes;
}

template <class Listener, class Argument>
void broadcast(Node& scene, Handle<const Listener> Node::*slot, const Argument& argument) {
    for (const auto& node : frontToBack(scene, [&](const Node& n) { return n.*slot != nullptr; })) {
        // Holding the handle keeps the listener alive while it runs, even if it replaces itself.
        const Handle<const Listener> listener = (*node).*slot;
        if (listener && node->isRunning()) (*listener)(argument);
    }
}

}  // namespace

bool InputRouter::Claim::stands() const {
    const Handle<Node> claimant = node.lock();
    // A replacement listener is a new object, so it does not inherit the touch.
    return claimant && claimant->isRunning() && claimant->touchListener_ == listener;
}

bool InputRouter::holds(const Claim& claim) const {
    return std::ranges::find(claims_, claim.listener, &Claim::listener) != claims_.end();
}

void InputRouter::beginTouch(Node& scene, Vec2 point) {
    cancelTouch();
    const Node* swallower = nullptr;
    for (const auto& node : frontToBack(scene, [](const Node& n) { return n.touchListener_ != nullptr; })) {
        const Handle<const TouchListener> listener = node->touchListener_;
        if (!listener || !node->isRunning()) continue;
        // If a button inside a list swallows the touch, the list is still offered it when it
        // watches descendants, while a node beside them is not.
        if (swallower && !(listener->watchesDescendants && swallower->isInside(*node))) continue;
        if (listener->began && !listener->began(point)) continue;
        claims_.push_back({node, listener});
        if (listener->swallows && !swallower) swallower = node.get();
    }
}

void InputRouter::moveTouch(Vec2 point) {
    for (const Claim& claim : std::vector(claims_)) {
        // An earlier listener may have taken the touch over, so a claim in the copy must still be
        // in claims_.
        if (holds(claim) && claim.stands() && claim.listener->moved) claim.listener->moved(point);
    }
}

void InputRouter::endTouch(Vec2 point) {
    for (const Claim& claim : std::exchange(claims_, {})) {
        if (claim.stands() && claim.listener->ended) claim.listener->ended(point);
    }
}

template <class Predicate>
void InputRouter::cancelIf(Predicate matches) {
    // The matching claims end up behind the others, each group in its old order, and are taken out
    // before any listener is told.
    const auto cancelled = std::ranges::stable_partition(claims_, std::not_fn(matches));
    const std::vector<Claim> toTell(cancelled.begin(), cancelled.end());
    claims_.erase(cancelled.begin(), cancelled.end());
    for (const Claim& claim : toTell) {
        if (claim.stands() && claim.listener->cancelled) claim.listener->cancelled();
    }
}

void InputRouter::cancelTouch() {
    cancelIf([](const Claim&) { return true; });
}

void InputRouter::cancelTouchFor(const Node& node) {
    cancelIf([&](const Claim& claim) { return claim.node.lock().get() == &node; });
}

void InputRouter::takeOverTouch(const Node& node) {
    cancelIf([&](const Claim& claim) { return claim.node.lock().get() != &node; });
}

void InputRouter::releaseKey(Node& scene, Key key) {
    broadcast(scene, &Node::keyListener_, key);
}

void InputRouter::accelerate(Node& scene, const Acceleration& reading) {
    broadcast(scene, &Node::accelerationListener_, reading);
}

}  // namespace engine
