// The game's particle effects, by name: `ParticleController::tapIcon(layer, point)`.
#pragma once

#include "game/toolkit/QBParticle.h"

namespace game {

// Holds what differs between effects, the file and the tag; the call operator lets each constant
// be used like a function, and all share one z.
struct NamedEffect {
    static constexpr int kZ = 1000;

    std::string_view file;
    int tag;

    ParticleSystem& operator()(Node& layer, Vec2 point) const {
        return QBParticle::showOnce(file, layer, point, 1, {kZ, tag});
    }
};

class ParticleController {
public:
    // Everything here is static, so no object is ever needed.
    ParticleController() = delete;

    static constexpr NamedEffect evolution{"par_evolution01.plist", 5556};
    static constexpr NamedEffect emoCount{"par_emocounter.plist", 5558};
    static constexpr NamedEffect expCount{"par_expcounter.plist", 5557};
    // Has the same tag as expCount, just as talkLike, talkHate and bonus share 5555, so a tag
    // alone does not tell these effects apart.
    static constexpr NamedEffect expLarge{"par_explarge.plist", 5557};
    static constexpr NamedEffect tapIcon{"par_tapIcon.plist", 5560};
    static constexpr NamedEffect talkLike{"par_talk_like.plist", 5555};
    static constexpr NamedEffect talkHate{"par_talk_hate.plist", 5555};

    // These two run until they are ended.
    static constexpr NamedEffect bonus{"par_bonus.plist", 5555};
    static constexpr NamedEffect esakira{"par_esakira.plist", 5562};
    // Finds the effect by its tag, so it needs the layer in which the effect was shown.
    static void endBonus(Node& layer) { QBParticle::removeParticle(&layer, bonus.tag); }
    static void endEsakira(Node& layer) { QBParticle::removeParticle(&layer, esakira.tag); }
};

}  // namespace game
