// Expensive results, kept under their keys. Any number of threads and bakers may share one folder, and the
// folder may be deleted at any time.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "bake/Job.h"

namespace bake {

class Cache {
public:
    explicit Cache(Path folder);

    std::optional<Bytes> find(const std::string& key) const;
    // Makes and keeps what is not there yet. Whoever wants the same key meanwhile waits for that result.
    Result<Bytes> obtain(const std::string& key, const std::function<Result<Bytes>()>& make) const;

private:
    Path folder_;
};

}  // namespace bake
