// A voice file for each spoken line of the tables, from its speaker and its English text.
#pragma once

#include "bake/Job.h"

namespace bake {

void addVoiceJobs(const Path& content, Jobs& jobs);

}  // namespace bake
