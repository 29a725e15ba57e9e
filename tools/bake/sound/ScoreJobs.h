// Music and effects: each score in content/music/ becomes a loop, each in content/sound/ a single sound.
// A line "%%loudness -30" in a score sets its level, in LUFS.
#pragma once

#include "bake/Job.h"

namespace bake {

void addScoreJobs(const Path& content, Jobs& jobs);

}  // namespace bake
