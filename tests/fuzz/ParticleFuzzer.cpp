/*
 * Loads the bytes as a particle effect, then runs and draws it, aborting if it holds more
 * particles than allowed.
 */
#include "Fuzzer.h"
#include "engine/scene/ParticleSystem.h"

using namespace engine;

// Runs and draws the effect.
void fuzz(std::string_view bytes) {
    static const std::string picture = *encodePng(Image(2, 2));
    support::FakeHost& host = fuzzedHost();
    host.assets.write("par_star.png", picture);
    host.assets.write("effect", bytes);

    Engine engine(host);
    const auto system = ParticleSystem::create("effect");
    system->startRunning();
    // Covers no time at all, about one frame, and jumps far longer than a frame.
    for (const float seconds : {0.0f, 0.016f, 0.5f, 30.0f}) {
        engine.advance(seconds);
        engine.capture(*system, {-4, -4, 8, 8});
        require(system->particleCount() <= ParticleEffect::kMostParticles);
    }
}
