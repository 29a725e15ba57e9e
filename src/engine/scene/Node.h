// A thing in a scene: it has a place, children, and perhaps actions, schedules and listeners.
//
// A parent holds its children. Any callback may remove any node, its own included: a removed node is never
// called again, but lives on until the engine has finished the frame or the input that it is busy with.
#pragma once

#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/action/Timeline.h"
#include "engine/core/Geometry.h"
#include "engine/core/Handle.h"
#include "engine/input/EventBus.h"
#include "engine/input/Input.h"

namespace engine {

class Painter;
struct Pen;

// Where a child sits among its siblings, and the number by which it is found again.
struct Slot {
    static constexpr int kNoTag = -1;

    int z = 0;
    int tag = kNoTag;
};

class Node : public std::enable_shared_from_this<Node> {
public:
    static constexpr int kOpaque = 255;

    static Handle<Node> create() { return make<Node>(); }
    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    static std::size_t liveCount();

    // --- Place. A child is placed from its parent's lower-left corner.

    Vec2 position() const { return position_; }
    void setPosition(Vec2 position) { position_ = position; }
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    Size size() const { return size_; }
    void setSize(Size size) { size_ = size; }
    Vec2 scale() const { return scale_; }
    void setScale(Vec2 scale) { scale_ = scale; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    float rotation() const { return rotation_; }
    void setRotation(float clockwiseDegrees) { rotation_ = clockwiseDegrees; }

    Transform toParent() const;
    Transform toCanvas() const;
    Vec2 fromCanvas(Vec2 point) const { return toCanvas().inverse()(point); }
    Rect boxInParent() const { return toParent().bounds(Rect::of(size_)); }
    Rect boxOnCanvas() const { return toCanvas().bounds(Rect::of(size_)); }
    // Whether a canvas point lies on this node while it is shown, and is not clipped away by an ancestor.
    bool isHitBy(Vec2 point) const;

    // --- Look

    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    // Visible, and so are all its ancestors.
    bool isShown() const;
    int opacity() const { return colour_.a; }
    void setOpacity(int opacity) { colour_.a = std::uint8_t(std::clamp(opacity, 0, kOpaque)); }
    bool cascadesOpacity() const { return cascadesOpacity_; }
    void setCascadesOpacity(bool cascades) { cascadesOpacity_ = cascades; }
    // Never reaches children. Its alpha is ignored.
    Colour tint() const { return colour_.withAlpha(kOpaque); }
    void setTint(Colour tint) { colour_ = tint.withAlpha(colour_.a); }
    bool clipsChildren() const { return clipsChildren_; }
    void setClipsChildren(bool clips) { clipsChildren_ = clips; }

    virtual void draw(Painter&, const Pen&) {}

    // --- Family. Children draw by z, equal z in the order added, negative z behind the parent.

    template <class T>
    T& add(Handle<T> child, Slot slot) {
        T& added = *child;
        adopt(std::move(child), slot);
        return added;
    }
    template <class T>
    T& add(Handle<T> child, int z = 0, int tag = Slot::kNoTag) {
        return add(std::move(child), Slot{z, tag});
    }
    // The first child with that tag; null when there is none, or when it is not a T.
    template <class T = Node>
    T* child(int tag) const {
        return dynamic_cast<T*>(findChild(tag));
    }
    const std::vector<Handle<Node>>& children() const { return children_; }
    Node* parent() const { return parent_; }
    bool isInside(const Node& ancestor) const;

    // Both clean up what they remove, and do nothing when there is nothing to remove.
    void removeFromParent();
    void removeChild(int tag);

    int tag() const { return tag_; }
    int z() const { return z_; }
    void setZ(int z);
    // Lifts this node, but not its children, above everything with a lower one.
    int globalZ() const { return globalZ_; }
    void setGlobalZ(int globalZ) { globalZ_ = globalZ; }

    template <class VisitChild, class VisitSelf>
    void inDrawingOrder(VisitChild visitChild, VisitSelf visitSelf) {
        auto next = children_.begin();
        for (; next != children_.end() && (*next)->z_ < 0; ++next) visitChild(**next);
        visitSelf();
        for (; next != children_.end(); ++next) visitChild(**next);
    }

    // --- Time. Actions and schedules wait while the node is not running.

    void run(const Action& action) { timeline_.start(action); }
    void runAfter(float seconds, std::function<void()> callback);
    void stop(const Action& action) { timeline_.stop(action); }
    void stopActions() { timeline_.stopActions(); }

    // A schedule replaces the one of the same name, and is not stopped with the actions.
    void scheduleOnce(std::string_view name, float seconds, std::function<void()> callback);
    void scheduleEvery(std::string_view name, float seconds, std::function<void()> callback);
    void scheduleEveryFrame(std::string_view name, std::function<void(float seconds)> callback);
    void cancelSchedule(std::string_view name) { timeline_.cancel(name); }

    // --- Listening. Input is heard while the node is running, even hidden; a new listener replaces the old.

    void listenToTouches(TouchListener listener);
    void stopListeningToTouches() { touchListener_.reset(); }
    void listenToKeys(KeyListener listener);
    void listenToAcceleration(AccelerationListener listener);
    void stopListeningToAcceleration() { accelerationListener_.reset(); }

    // Hears a custom event, running or not, until clean-up. The listener may take the payload or nothing.
    template <class Listener>
    void listen(std::string_view event, Listener listener) {
        if constexpr (std::is_invocable_v<Listener>) {
            subscribe(event, [listener = std::move(listener)](const Value&) { listener(); });
        } else {
            subscribe(event, std::move(listener));
        }
    }

    // --- Life. The scene stack calls these; a node outside any scene can be set running by hand.

    bool isRunning() const { return life_ != Life::Resting; }
    void startRunning();
    void finishEntering();
    void stopRunning();
    // Ends the actions, schedules and event subscriptions of this node and its descendants.
    void cleanUp();

protected:
    virtual void finishedEntering() {}
    // The position then means the lower-left corner, while scaling and turning stay about the anchor.
    void placeByCorner() { placedByCorner_ = true; }

private:
    friend class InputRouter;
    enum class Life : std::uint8_t { Resting, Entering, Entered };

    void adopt(Handle<Node> child, Slot slot);
    void insertInOrder(Handle<Node> child);
    Handle<Node> detach(Node& child);
    Node* findChild(int tag) const;
    void subscribe(std::string_view event, EventListener listener);

    Vec2 position_;
    Vec2 anchor_ = anchor::kCentre;
    Size size_;
    Vec2 scale_{1, 1};
    float rotation_ = 0;
    Colour colour_;
    bool visible_ = true;
    bool cascadesOpacity_ = false;
    bool clipsChildren_ = false;
    bool placedByCorner_ = false;
    Life life_ = Life::Resting;

    int tag_ = Slot::kNoTag;
    int z_ = 0;
    int globalZ_ = 0;
    std::uint64_t arrival_ = 0;
    Node* parent_ = nullptr;
    std::vector<Handle<Node>> children_;

    Timeline timeline_{*this};
    std::vector<Subscription> subscriptions_;
    Handle<const TouchListener> touchListener_;
    Handle<const KeyListener> keyListener_;
    Handle<const AccelerationListener> accelerationListener_;
};

}  // namespace engine
