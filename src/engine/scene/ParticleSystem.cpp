/*
 * Turns a property list into bounded numbers and flies particles by them. The library keeps each
 * parsed effect by file name, and systems made from that file share it by reference. Every frame
 * advance() ages the particles, removes the spent ones and has emit() create those owed, with
 * their random values drawn once at birth. After that only the age changes, so draw() works out
 * place, size, angle and opacity from it.
 */
#include "engine/scene/ParticleSystem.h"

#include <charconv>
#include <random>

#include "engine/Engine.h"
#include "engine/graphics/TextureCache.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

float readNumber(const Value& value) {
    constexpr float kLargest = 1e5f;
    return std::clamp(value.asFloat(), -kLargest, kLargest);
}

// A list gives the two ends of the range. A single number serves as both, so pick() then returns
// just that number.
ParticleEffect::Range readRange(const Value& value) {
    if (value.is<Value::List>()) return {readNumber(value.at(0)), readNumber(value.at(1))};
    return {readNumber(value), readNumber(value)};
}

// "#ff8000" parses to 0xff8000, which splits into 255, 128 and 0. Text without the # or without
// hex digits after it leaves the white set at the start.
Colour readColour(const Value& value) {
    const std::string text = value.asText();
    unsigned rgb = 0xffffff;
    if (text.starts_with('#')) std::from_chars(text.data() + 1, text.data() + text.size(), rgb, 16);
    return {std::uint8_t(rgb >> 16), std::uint8_t(rgb >> 8), std::uint8_t(rgb)};
}

// One generator serves all the effects. It has the default seed, so its sequence is the same in
// each run of the program.
std::minstd_rand& dice() {
    static std::minstd_rand generator;
    return generator;
}

float pick(ParticleEffect::Range range) {
    return std::lerp(range.low, range.high, std::uniform_real_distribution<float>()(dice()));
}

}  // namespace

ParticleEffect ParticleEffect::from(const Value::Map& map) {
    const Value keys(map);
    const auto fraction = [&](const char* key) { return std::clamp(readNumber(keys.at(key)), 0.0f, 1.0f); };
    const auto count = [&](const char* key) { return std::clamp(keys.at(key).asInt(), 0, kMostParticles); };
    ParticleEffect effect{
        .picture = keys.at("picture").asText(),
        .additive = keys.at("additive").asBool(),
        .maxParticles = count("maxParticles"),
        .duration = readNumber(keys.at("duration")),
        .rate = std::max(0.0f, readNumber(keys.at("rate"))),
        .burst = count("burst"),
        .life = readRange(keys.at("life")),
        .x = readRange(keys.at("x")),
        .y = readRange(keys.at("y")),
        .angle = readRange(keys.at("angle")),
        .speed = readRange(keys.at("speed")),
        .startSize = readRange(keys.at("startSize")),
        .endSize = readRange(keys.at("endSize")),
        .rotation = readRange(keys.at("rotation")),
        .spin = readRange(keys.at("spin")),
        .changesSize = map.contains("endSize"),
        .gravity = {readNumber(keys.at("gravityX")), readNumber(keys.at("gravityY"))},
        .drag = std::max(0.0f, readNumber(keys.at("drag"))),
        .fadeIn = fraction("fadeIn"),
        .fadeOut = fraction("fadeOut"),
        .opacity = map.contains("opacity") ? fraction("opacity") : 1,
    };
    for (const Value& colour : keys.at("colours").asList()) effect.colours.push_back(readColour(colour));
    // emit() divides by the length of this list to choose a colour, so it must not be empty.
    if (effect.colours.empty()) effect.colours.push_back(kWhite);
    return effect;
}

// A file that cannot be read is kept too, as the effect of an empty map, and is not tried again.
// Map entries stay in place when others are added, so the reference returned here can be held.
const ParticleEffect& ParticleLibrary::effect(std::string_view file) {
    auto known = effects_.find(file);
    if (known == effects_.end())
        known = effects_.emplace(file, ParticleEffect::from(files_.readAssetMap(file))).first;
    return known->second;
}

// The burst is owed from the start and comes out in the first advance(). The effect must be bound
// first, since the picture and the particles owed are both taken from it.
ParticleSystem::ParticleSystem(std::string_view file)
    : effect_(Engine::current().particles().effect(file)),
      picture_(textures().frameOrFile(effect_.picture)),
      // Endless effects start out of step, so that a floor full of them does not twinkle in unison.
      due_(float(effect_.burst) + (effect_.duration < 0 ? pick({0, 1}) : 0)) {
    setMaxParticles(effect_.maxParticles);
    scheduleEveryFrame("particles", [this](float seconds) { advance(seconds); });
}

void ParticleSystem::setMaxParticles(int count) {
    maxParticles_ = std::clamp(count, 0, ParticleEffect::kMostParticles);
    // New particles go to the end, so lowering the limit cuts off the youngest.
    if (particles_.size() > maxParticles_) particles_.resize(maxParticles_);
    particles_.reserve(maxParticles_);
}

void ParticleSystem::advance(float seconds) {
    for (Particle& particle : particles_) particle.age += seconds;
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });

    if (emitting_) {
        const bool endless = effect_.duration < 0;
        // The last frame of a timed effect counts only up to its end: with a duration of 1 and
        // 0.99 elapsed, a frame of 0.02 adds 0.01 seconds' worth.
        due_ += effect_.rate * (endless ? seconds : std::min(seconds, effect_.duration - elapsed_));
        for (; due_ >= 1 && particles_.size() < maxParticles_; --due_) emit();
        // Only the fraction carries over. With 3.4 owed and room for one, 0.4 remains, so a full
        // system does not save up a burst for when room returns.
        due_ -= std::floor(due_);
        elapsed_ += seconds;
        emitting_ = endless || elapsed_ < effect_.duration;
    }
    if (!emitting_ && particles_.empty() && removesItself_) removeFromParent();
}

void ParticleSystem::emit() {
    const float life = pick(effect_.life);
    // A particle needs a life above zero, because draw() divides by it. One refused here still
    // counts as paid for in advance().
    if (life <= 0) return;
    const float angle = radians(pick(effect_.angle));
    const float startSize = pick(effect_.startSize);
    particles_.push_back({
        .life = life,
        .start = {pick(effect_.x), pick(effect_.y)},
        .velocity = Vec2{std::cos(angle), std::sin(angle)} * pick(effect_.speed),
        .startSize = startSize,
        .endSize = effect_.changesSize ? pick(effect_.endSize) : startSize,
        .rotation = pick(effect_.rotation),
        .spin = pick(effect_.spin),
        .colour = effect_.colours[dice()() % effect_.colours.size()],
    });
}

Vec2 ParticleSystem::positionOf(const Particle& particle) const {
    // The formula with drag divides by it, so a drag near zero takes the plain parabola instead.
    constexpr float kNoDrag = 0.01f;
    const float t = particle.age;
    const float drag = effect_.drag;
    if (drag < kNoDrag) return particle.start + particle.velocity * t + effect_.gravity * (t * t / 2);
    // The seconds of undragged flight that would cover the same distance. With a drag of 2 after 1
    // second this is about 0.43, and gravity then counts for about 0.28 instead of 0.5.
    const float coasted = (1 - std::exp(-drag * t)) / drag;
    return particle.start + particle.velocity * coasted + effect_.gravity * ((t - coasted) / drag);
}

// The two ramps multiply, so they may overlap. With fadeIn 0.2 and fadeOut 0.5, a tenth of the way
// through life gives 0.5 * 1, and three quarters gives 1 * 0.5. A length of zero means no fade,
// and is never divided by.
float ParticleSystem::opacityAt(float fractionOfLife) const {
    const auto ramp = [](float distance, float length) { return distance < length ? distance / length : 1; };
    return effect_.opacity * ramp(fractionOfLife, effect_.fadeIn) * ramp(1 - fractionOfLife, effect_.fadeOut);
}

void ParticleSystem::draw(Painter& painter, const Pen& pen) {
    if (!picture_) return;
    for (const Particle& particle : particles_) {
        const float lived = particle.age / particle.life;
        // Sizes are widths: a size of 32 with a picture 64 wide gives 0.5, and the height follows
        // in proportion.
        const float scale = std::lerp(particle.startSize, particle.endSize, lived) / picture_.size.width;
        Pen own = pen.through(Transform::placing(picture_.size.centre(), positionOf(particle), {scale, scale},
                                                 particle.rotation + particle.spin * particle.age));
        own.colour = particle.colour.withAlpha(std::uint8_t(pen.colour.a * opacityAt(lived)));
        own.additive = effect_.additive;
        painter.draw(picture_, Rect::of(picture_.size), own);
    }
}

}  // namespace engine
