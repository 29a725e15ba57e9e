// The unit of baking: one file, what it depends on, and how to make it.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Result.h"

namespace bake {

using engine::Failure;
using engine::Result;
using Path = std::filesystem::path;
using Bytes = std::string;

struct Job {
    std::string output;  // Its name among the assets.
    std::string source;  // The file to blame for a failure.
    // A Digest of everything that decides the bytes, the recipe's name and version included.
    // Jobs with equal keys are taken to make equal bytes, in this build and in any that shares its cache.
    std::string key;
    // Runs on any thread, beside other jobs, and only when the key is new.
    std::function<Result<Bytes>()> make;
    // Off for what is quicker to make than to fetch.
    bool cached = true;

    // In place of `make`, for a file put together from pieces that are worth caching one by one.
    // A piece has no output and no pieces; `assemble` gets their bytes in order.
    std::vector<Job> pieces;
    std::function<Result<Bytes>(const std::vector<Bytes>&)> assemble;
};

using Jobs = std::vector<Job>;

// Stands in for a job whose source is bad, so that the bake reports it and carries on with the rest.
Job failedJob(std::string output, const std::string& source, const Failure& failure);
Job copyJob(std::string output, const Path& source);

}  // namespace bake
