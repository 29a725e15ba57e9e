/*
 * Both calls end in the text form, which adds one line to the debug log and saves it at once.
 */
#include "game/toolkit/Checkpoints.h"

#include "engine/core/Format.h"
#include "game/data/GameDM.h"
#include "game/data/Services.h"

namespace game {

void Checkpoints::operator()(std::string_view text) const {
    gdm().addDebugLog(engine::formatted("[BugCheck]:[%s]%s", operation_, text));
    gdm().saveDebugData();
}

void Checkpoints::operator()(int number) const {
    (*this)(engine::formatted("[%d]", number));
}

}  // namespace game
