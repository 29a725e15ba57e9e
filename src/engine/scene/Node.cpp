/*
 * Keeps the tree of nodes and carries running, entering and clean-up down through it. A child
 * comes in through adopt, which sorts it in and brings it to its parent's stage of life, and
 * leaves through removeFromParent, which stops it and then cleans it up. Entering takes two
 * passes: startRunning sets a whole subtree running, then finishEntering calls finishedEntering,
 * children first.
 */
#include "engine/scene/Node.h"

#include "engine/Engine.h"

namespace engine {
namespace {

std::size_t nodesAlive = 0;
std::uint64_t arrivals = 0;

}  // namespace

Node::Node() {
    ++nodesAlive;
}

Node::~Node() {
    --nodesAlive;
    for (const Handle<Node>& child : children_) {
        child->parent_ = nullptr;
        if (child->isRunning()) child->stopRunning();  // Somebody else may hold it.
    }
}

std::size_t Node::liveCount() {
    return nodesAlive;
}

Transform Node::toParent() const {
    const Vec2 pivot = size_.at(anchor_);
    // A 100 by 40 node with a centred anchor has its pivot at (50, 20). Placed by corner at (10,
    // 10), it has the pivot put at (60, 30), which scaling and turning leave in place.
    return Transform::placing(pivot, placedByCorner_ ? position_ + pivot : position_, scale_, rotation_);
}

Transform Node::toCanvas() const {
    return parent_ ? parent_->toCanvas() * toParent() : toParent();
}

bool Node::isHitBy(Vec2 point) const {
    for (const Node* node = this; node; node = node->parent_) {
        // An ancestor's box matters only if it clips, but any hidden ancestor rules out a hit.
        const bool limits = node == this || node->clipsChildren_;
        if (!node->visible_ || (limits && !Rect::of(node->size_).contains(node->fromCanvas(point))))
            return false;
    }
    return true;
}

bool Node::isShown() const {
    return visible_ && (!parent_ || parent_->isShown());
}

bool Node::isInside(const Node& ancestor) const {
    return parent_ && (parent_ == &ancestor || parent_->isInside(ancestor));
}

void Node::adopt(Handle<Node> child, Slot slot) {
    // Removal cleans up, so a child that moves from another parent loses its actions and
    // subscriptions.
    child->removeFromParent();
    child->parent_ = this;
    child->z_ = slot.z;
    child->tag_ = slot.tag;
    child->arrival_ = ++arrivals;
    Node& adopted = *child;
    insertInOrder(std::move(child));
    if (isRunning()) adopted.startRunning();
    if (life_ == Life::Entered) adopted.finishEntering();
}

void Node::insertInOrder(Handle<Node> child) {
    // Changing z keeps the arrival number. With (z, arrival) pairs (0, 1), (0, 2), (1, 3), raising
    // the first to z 1 gives (0, 2), (1, 1), (1, 3).
    const auto order = [](const Handle<Node>& node) { return std::pair(node->z_, node->arrival_); };
    const auto place = std::ranges::upper_bound(children_, order(child), {}, order);
    children_.insert(place, std::move(child));
}

// Requires that the child is in children_, as its parent_ pointer implies.
Handle<Node> Node::detach(Node& child) {
    const auto place = std::ranges::find(children_, &child, &Handle<Node>::get);
    Handle<Node> detached = std::move(*place);
    children_.erase(place);
    return detached;
}

Node* Node::findChild(int tag) const {
    const auto found = std::ranges::find(children_, tag, &Node::tag_);
    return found != children_.end() ? found->get() : nullptr;
}

void Node::removeFromParent() {
    if (!parent_) return;
    // Held until idle because this node may be in the middle of its own callback, and the lines
    // below still use it.
    Engine::current().keepUntilIdle(parent_->detach(*this));
    parent_ = nullptr;
    stopRunning();
    cleanUp();
}

void Node::removeChild(int tag) {
    if (Node* found = findChild(tag)) found->removeFromParent();
}

void Node::setZ(int z) {
    z_ = z;
    if (parent_) parent_->insertInOrder(parent_->detach(*this));
}

void Node::runAfter(float seconds, std::function<void()> callback) {
    run(sequence(delay(seconds), call(std::move(callback))));
}

void Node::scheduleOnce(std::string_view name, float seconds, std::function<void()> callback) {
    timeline_.start(sequence(delay(seconds), call(std::move(callback))), name);
}

void Node::scheduleEvery(std::string_view name, float seconds, std::function<void()> callback) {
    timeline_.start(tickEvery(seconds, std::move(callback)), name);
}

void Node::scheduleEveryFrame(std::string_view name, std::function<void(float)> callback) {
    timeline_.start(tickEveryFrame(std::move(callback)), name);
}

void Node::listenToTouches(TouchListener listener) {
    touchListener_ = make<TouchListener>(std::move(listener));
}

void Node::listenToKeys(KeyListener listener) {
    keyListener_ = make<KeyListener>(std::move(listener));
}

void Node::listenToAcceleration(AccelerationListener listener) {
    accelerationListener_ = make<AccelerationListener>(std::move(listener));
}

void Node::subscribe(std::string_view event, EventListener listener) {
    subscriptions_.push_back(Engine::current().events().subscribe(event, std::move(listener)));
}

void Node::startRunning() {
    if (!isRunning()) life_ = Life::Entering;
    timeline_.resume();
    for (const Handle<Node>& child : children_) child->startRunning();
}

void Node::finishEntering() {
    if (life_ != Life::Entering) return;
    // Set before the children's turn, so that a child added during it is finished by adopt; the
    // copy lets them rearrange children_.
    life_ = Life::Entered;
    for (const Handle<Node>& child : std::vector(children_)) child->finishEntering();
    // A child's callback may have removed this node meanwhile.
    if (isRunning()) finishedEntering();
}

void Node::stopRunning() {
    life_ = Life::Resting;
    for (const Handle<Node>& child : children_) child->stopRunning();
}

void Node::cleanUp() {
    timeline_.stopEverything();
    subscriptions_.clear();
    for (const Handle<Node>& child : children_) child->cleanUp();
}

}  // namespace engine
