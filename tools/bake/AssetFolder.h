// The folder of baked files, with a ledger beside it that tells which key each was made from.
// Only what the ledger lists is ever removed.
#pragma once

#include <map>
#include <mutex>
#include <set>
#include <string>

#include "bake/Job.h"

namespace bake {

class AssetFolder {
public:
    explicit AssetFolder(const Path& folder);

    // Whether the job's output was made from its key, and has not been touched since.
    bool isCurrent(const Job& job) const;
    // Removes every other output, and gives their number.
    int keepOnly(const std::set<std::string>& outputs);
    // Safe on any thread.
    Result<> write(const Job& job, const Bytes& bytes);
    Result<> saveLedger() const;

private:
    std::string stampOf(const Job& job) const;
    void remove(const std::string& output) const;

    Path folder_;
    Path ledger_;
    std::map<std::string, std::string> stamps_;
    std::mutex writing_;
};

}  // namespace bake
