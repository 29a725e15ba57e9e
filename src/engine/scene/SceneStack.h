// The scenes, of which the top one runs. A change begins with the next frame and may fade through black;
// during a fade both scenes run and neither takes input.
#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "engine/scene/Layer.h"

namespace engine {

class SceneStack {
public:
    // The scene that is pushed over is paused, not cleaned up.
    void push(Handle<Scene> scene, float fadeSeconds = 0);
    void replace(Handle<Scene> scene, float fadeSeconds = 0);
    // Drops the top scene and resumes the previous one; does nothing when there is none.
    void popBack(float fadeSeconds = 0);
    void clear();

    // The scene on show: in a fade, the old one until the screen is black. Null before the first.
    Scene* running() const;
    Scene* previous() const;
    std::size_t depth() const { return scenes_.size(); }
    bool isChanging() const { return fade_ || !requests_.empty(); }
    // How far a fade has darkened the screen, from 0 to 1.
    float darkness() const;

    void advance(float seconds);

private:
    struct Request {
        Handle<Scene> scene;  // Null to pop back.
        bool dropsTop = false;
        float fadeSeconds = 0;
    };
    struct Fade {
        Handle<Scene> outgoing;
        bool dropsOutgoing = false;
        float seconds = 0;
        float elapsed = 0;
    };

    void begin(Request request);
    void finish(Fade fade);

    std::vector<Handle<Scene>> scenes_;
    std::deque<Request> requests_;
    std::optional<Fade> fade_;
};

}  // namespace engine
