// Runs jobs: brings a folder of assets up to date, doing no work that has been done before.
#pragma once

#include <set>
#include <string>

#include "bake/Job.h"

namespace bake {

struct OvenSettings {
    Path assets;
    Path cache;
    unsigned threads = 1;
};

struct Report {
    int written = 0;
    int removed = 0;
    std::set<std::string> problems;  // Each is "FILE: reason".
};

// Jobs start in the order given. One that fails leaves its earlier output and does not hold up the others.
Report runJobs(const Jobs& jobs, const OvenSettings& settings);

}  // namespace bake
