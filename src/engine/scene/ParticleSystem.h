// Particle effects, described by property lists (docs/content.md lists the keys).
//
// A particle's whole flight follows from its birth, so a frame's update only gives birth and buries; where
// each one is gets worked out when it is drawn.
#pragma once

#include <map>
#include <string>

#include "engine/core/Value.h"
#include "engine/graphics/Picture.h"
#include "engine/scene/Node.h"

namespace engine {

class Files;

struct ParticleEffect {
    static constexpr int kMostParticles = 2000;

    struct Range {
        float low = 0;
        float high = 0;
    };

    // Whatever the map holds, the result is safe to run.
    static ParticleEffect from(const Value::Map& map);

    std::string picture;
    bool additive = false;
    int maxParticles = 0;
    float duration = 0;  // Of the emission; negative for endless.
    float rate = 0;
    int burst = 0;
    Range life, x, y, angle, speed, startSize, endSize, rotation, spin;
    bool changesSize = false;
    Vec2 gravity;
    float drag = 0;
    float fadeIn = 0;
    float fadeOut = 0;
    float opacity = 1;
    std::vector<Colour> colours;
};

// Reads each file once.
class ParticleLibrary {
public:
    explicit ParticleLibrary(Files& files) : files_(files) {}

    const ParticleEffect& effect(std::string_view file);

private:
    Files& files_;
    std::map<std::string, ParticleEffect, std::less<>> effects_;
};

class ParticleSystem : public Node {
public:
    static Handle<ParticleSystem> create(std::string_view file) { return make<ParticleSystem>(file); }
    explicit ParticleSystem(std::string_view file);

    void setRemovesItself(bool whenFinished) { removesItself_ = whenFinished; }
    void setMaxParticles(int count);
    std::size_t particleCount() const { return particles_.size(); }

    void draw(Painter& painter, const Pen& pen) override;

private:
    struct Particle {
        float age = 0;
        float life;
        Vec2 start;
        Vec2 velocity;
        float startSize;
        float endSize;
        float rotation;
        float spin;
        Colour colour;
    };

    void advance(float seconds);
    void emit();
    Vec2 positionOf(const Particle& particle) const;
    float opacityAt(float fractionOfLife) const;

    const ParticleEffect& effect_;
    Picture picture_;
    std::vector<Particle> particles_;
    std::size_t maxParticles_ = 0;
    float elapsed_ = 0;
    float due_;  // Particles owed, including the part of one.
    bool emitting_ = true;
    bool removesItself_ = false;
};

}  // namespace engine
