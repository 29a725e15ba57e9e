// The fonts that the game opens as assets, copied from the ones installed.
#pragma once

#include "bake/Job.h"

namespace bake {

void addSystemFontJobs(Jobs& jobs);

}  // namespace bake
