/*
 * Plays to an ending five times in one process and expects no later count of nodes, listeners or
 * textures to exceed the first.
 */
#include <iostream>

#include "engine/graphics/Picture.h"
#include "play/Journey.h"

namespace play {
namespace {

// The initialisers count when a Census is made, so emplace is itself the measurement.
struct Census {
    std::size_t nodes = engine::Node::liveCount();
    std::size_t listeners = engine::Engine::current().events().listenerCount();
    std::size_t textures = engine::Texture::liveCount();
};

using Growth = Journey;

// Counted at the ending's last popup, where no food lies and nobody walks about.
TEST_F(Growth, FivePlayThroughsEndWithNoMoreThanTheFirst) {
    std::vector<Census> counts;
    std::optional<Census> latest;
    const auto countAtTheEnd = [&] {
        if (!sees(ofClass("NadeNadePop"))) return;
        wait(3s);  // For the taps' sparkles to fade.
        latest.emplace();
    };
    startAt();
    for (const int ending : {1, 3, 2, 3, 1}) {
        player({.beforeTap = countAtTheEnd}).playToEnding(ending);
        // exchange empties latest for the next round, and value throws if the popup was never
        // seen, so an old count cannot pass for a new one.
        counts.push_back(std::exchange(latest, std::nullopt).value());
    }

    for (const Census& count : counts) {
        std::cout << count.nodes << " nodes, " << count.listeners << " listeners, " << count.textures
                  << " textures\n";
        EXPECT_LE(count.nodes, counts.front().nodes);
        EXPECT_LE(count.listeners, counts.front().listeners);
        EXPECT_LE(count.textures, counts.front().textures);
    }
}

}  // namespace
}  // namespace play
