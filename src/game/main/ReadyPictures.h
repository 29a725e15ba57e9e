// The large pictures that the main screen may have to show at a moment's notice. Holding them has them
// unpacked in the background, so that the frame which first shows one does not stall.
#pragma once

#include <vector>

#include "game/Prelude.h"

namespace game {

std::vector<Picture> readyPicturesFor(int stage);

}  // namespace game
