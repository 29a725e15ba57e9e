/*
 * Builds the jobs that need no real work: one reports a failure, the other copies a file.
 */
#include "bake/Job.h"

#include "bake/Digest.h"
#include "engine/storage/Files.h"

namespace bake {

Job failedJob(std::string output, const std::string& source, const Failure& failure) {
    return {.output = std::move(output),
            .source = source,
            .key = digestOf("failure", source, failure.reason),
            .make = [failure] { return failure; },
            .cached = false};
}

// The bytes are read now for the key, so changed content gives a new key. The job keeps only the
// path and reads again when run.
Job copyJob(std::string output, const Path& source) {
    const auto bytes = engine::readFile(source);
    if (!bytes) return failedJob(std::move(output), source, bytes.failure());
    return {.output = std::move(output),
            .source = source,
            .key = digestOf("copy", *bytes),
            .make = [source] { return engine::readFile(source); },
            .cached = false};
}

}  // namespace bake
