// The head of many popups: the guide on the left, saying something in a balloon.
#pragma once

#include "game/Prelude.h"

namespace game {

struct GuideSpeechLayout {
    Slot guide{.z = 10, .tag = 0};
    Slot balloon{.z = 10, .tag = 1};
    Slot text{.z = 10, .tag = 2};  // On the balloon.
    float textHeight = 230;
    float textSize = 30;
};

// Returns the balloon.
Sprite& addGuideSpeech(Node& popupPicture, std::string_view speech, const GuideSpeechLayout& layout = {});
// Shows what the speech is about, hopping below the text.
Sprite& addBalloonIcon(Sprite& balloon, std::string_view icon, Slot slot);

}  // namespace game
