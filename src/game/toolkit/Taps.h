// How the game's buttons answer a finger: a sparkle as it lands; the button sound and the deed as it lifts.
#pragma once

#include <optional>

#include "game/Prelude.h"

namespace game {

// Keeps a double tap from acting twice. Several buttons may share one.
class TapGuard {
public:
    // Lets one tap through, for good.
    TapGuard() = default;
    // Opens again this long after each tap, by an action of its owner.
    TapGuard(Node& owner, float seconds) : owner_(&owner), seconds_(seconds) {}

    bool isOpen() const { return open_; }
    // True when the tap may act; the guard then closes.
    bool admit();
    void reopen() { open_ = true; }

private:
    Node* owner_ = nullptr;
    float seconds_ = 0;
    bool open_ = true;
};

struct TapManner {
    bool sparkle = true;
    bool sound = true;
    TapGuard* guard = nullptr;      // A tap that it turns away is silent.
    std::optional<Vec2> sparkleAt;  // In the button's parent; else wherever the button then stands.
};

// Both return the button.
Button& onTap(Button& button, TapManner manner, std::function<void()> deed);
Button& onTap(Button& button, std::function<void()> deed);

}  // namespace game
