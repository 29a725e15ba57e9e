// Shows and removes particle systems.
#pragma once

#include "engine/scene/ParticleSystem.h"
#include "game/Prelude.h"

namespace game {

class QBParticle {
public:
    QBParticle() = delete;

    // Removes itself when it has finished.
    static ParticleSystem& showOnce(std::string_view file, Node& parent, Vec2 position, float scale,
                                    Slot slot);
    static ParticleSystem& showForever(std::string_view file, Node& parent, Vec2 position, float scale,
                                       Slot slot);

    // Without a parent, or a child of that tag, these do nothing.
    static void removeParticle(Node* parent, int tag);
    static void removeParticleAll(Node* parent, int tag);
    static void changeParticleMaxCount(Node* parent, int tag, int count);
};

}  // namespace game
