// Plays a score in ABC notation: abc2midi reads it, and FluidSynth performs it with the sound font.
#pragma once

#include "bake/Job.h"
#include "bake/sound/Recording.h"

namespace bake {

struct Performance {
    Recording sound;        // It goes on until the last note has died away.
    std::size_t lastFrame;  // Where the score's last bar ends.
};

// Whatever abc2midi would only warn of, such as a bar of the wrong length, is a failure here.
Result<Performance> perform(const Path& score);

}  // namespace bake
