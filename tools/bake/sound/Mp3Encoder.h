// Writes a recording as an MP3 file whose header gives its exact length, so that a loop has no gap.
#pragma once

#include "bake/Job.h"
#include "bake/sound/Recording.h"

namespace bake {

Result<Bytes> encodeMp3(const Recording& sound);

}  // namespace bake
