/*
 * Queues changes of scene and carries them out one at a time. advance() takes a request only when
 * no fade is under way; begin() rearranges the stack at once and starts the top scene, while the
 * fade holds on to the old one until finish() stops it. A change without a fade takes the same
 * path, within one advance().
 */
#include "engine/scene/SceneStack.h"

namespace engine {

void SceneStack::push(Handle<Scene> scene, float fadeSeconds) {
    requests_.push_back({std::move(scene), false, fadeSeconds});
}

void SceneStack::replace(Handle<Scene> scene, float fadeSeconds) {
    requests_.push_back({std::move(scene), true, fadeSeconds});
}

void SceneStack::popBack(float fadeSeconds) {
    requests_.push_back({nullptr, true, fadeSeconds});
}

void SceneStack::clear() {
    requests_.clear();
    fade_.reset();
    for (; !scenes_.empty(); scenes_.pop_back()) {
        scenes_.back()->stopRunning();
        scenes_.back()->cleanUp();
    }
}

Scene* SceneStack::running() const {
    if (fade_ && fade_->outgoing && fade_->elapsed < fade_->seconds / 2) return fade_->outgoing.get();
    return scenes_.empty() ? nullptr : scenes_.back().get();
}

Scene* SceneStack::previous() const {
    return scenes_.size() < 2 ? nullptr : scenes_[scenes_.size() - 2].get();
}

float SceneStack::darkness() const {
    // Rises to 1 at half time and falls back: a quarter of the way through, it is 1 - |0.5 - 1| =
    // 0.5.
    return fade_ ? 1 - std::abs(2 * fade_->elapsed / fade_->seconds - 1) : 0;
}

void SceneStack::advance(float seconds) {
    constexpr float kRoundingSlack = 1e-4f;
    constexpr float kLongestFirstFrame = 1.0f / 60;
    if (!fade_ && !requests_.empty()) {
        Request request = std::move(requests_.front());
        requests_.pop_front();
        // This frame's time went into building the new scene; it should not eat the fade.
        seconds = std::min(seconds, kLongestFirstFrame);
        begin(std::move(request));
    }
    if (!fade_) return;
    fade_->elapsed += seconds;
    // The fade is emptied before finish() runs, so scenes called from there no longer find it
    // under way.
    if (fade_->elapsed + kRoundingSlack >= fade_->seconds) finish(*std::exchange(fade_, std::nullopt));
}

void SceneStack::begin(Request request) {
    // Popping the last scene is ignored, so the stack has a top whenever a fade exists.
    if (!request.scene && !previous()) return;
    fade_ = Fade{scenes_.empty() ? nullptr : scenes_.back(), request.dropsTop, request.fadeSeconds};
    if (request.dropsTop && !scenes_.empty()) scenes_.pop_back();
    if (request.scene) scenes_.push_back(std::move(request.scene));
    scenes_.back()->startRunning();
}

void SceneStack::finish(Fade fade) {
    const Handle<Scene> incoming = scenes_.back();
    if (fade.outgoing && fade.outgoing != incoming) {
        fade.outgoing->stopRunning();
        if (fade.dropsOutgoing) fade.outgoing->cleanUp();
        fade.outgoing.reset();
    }
    incoming->finishEntering();
}

}  // namespace engine
