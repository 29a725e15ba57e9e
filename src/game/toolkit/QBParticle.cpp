/*
 * Creates particle systems under a parent node and later finds them again by tag. showOnce is
 * showForever plus self-removal.
 */
#include "game/toolkit/QBParticle.h"

namespace game {

ParticleSystem& QBParticle::showOnce(std::string_view file, Node& parent, Vec2 position, float scale,
                                     Slot slot) {
    ParticleSystem& system = showForever(file, parent, position, scale, slot);
    // Callers should not hold on to the returned reference, since the system leaves its parent
    // when finished.
    system.setRemovesItself(true);
    return system;
}

ParticleSystem& QBParticle::showForever(std::string_view file, Node& parent, Vec2 position, float scale,
                                        Slot slot) {
    ParticleSystem& system = parent.add(ParticleSystem::create(file), slot);
    system.setPosition(position);
    system.setScale(scale);
    return system;
}

void QBParticle::removeParticle(Node* parent, int tag) {
    if (parent) parent->removeChild(tag);
}

// Several children can share a tag, so the search is repeated after each removal until none is
// left.
void QBParticle::removeParticleAll(Node* parent, int tag) {
    while (parent && parent->child(tag)) removeParticle(parent, tag);
}

void QBParticle::changeParticleMaxCount(Node* parent, int tag, int count) {
    if (auto* system = parent ? parent->child<ParticleSystem>(tag) : nullptr) system->setMaxParticles(count);
}

}  // namespace game
