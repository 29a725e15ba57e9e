/*
 * Tells which outputs are up to date by comparing their stamps in the ledger with stamps worked
 * out afresh from key and file. The ledger is read once, on construction; after that keepOnly()
 * and write() change only the map, and saveLedger() must be called to keep the changes.
 */
#include "bake/AssetFolder.h"

#include <fstream>

#include "bake/Digest.h"
#include "bake/Disk.h"
#include "engine/core/Format.h"

namespace bake {

namespace fs = std::filesystem;

AssetFolder::AssetFolder(const Path& folder)
    : folder_((fs::absolute(folder) / "").lexically_normal().parent_path()),
      ledger_(folder_.string() + ".ledger") {
    std::ifstream ledger(ledger_);
    for (std::string output, stamp; std::getline(ledger, output, '\t') && std::getline(ledger, stamp);) {
        stamps_[output] = stamp;
    }
}

bool AssetFolder::isCurrent(const Job& job) const {
    const auto entry = stamps_.find(job.output);
    return entry != stamps_.end() && entry->second == stampOf(job);
}

// Outputs already listed keep their stamps. A new one gets "unmade", which no digest can equal, so
// isCurrent() refuses it.
int AssetFolder::keepOnly(const std::set<std::string>& outputs) {
    const auto removed = std::erase_if(stamps_, [&](const auto& entry) {
        if (outputs.contains(entry.first)) return false;
        remove(entry.first);
        return true;
    });
    // Listed before they are written, so that an interrupted bake leaves no file unaccounted for.
    for (const std::string& output : outputs) stamps_.try_emplace(output, "unmade");
    return static_cast<int>(removed);
}

Result<> AssetFolder::write(const Job& job, const Bytes& bytes) {
    // The file goes first, because its stamp includes its size and time on disk.
    if (auto written = publishFile(folder_ / job.output, bytes); !written) return written;
    const std::scoped_lock lock(writing_);
    stamps_[job.output] = stampOf(job);
    return {};
}

Result<> AssetFolder::saveLedger() const {
    std::string text;
    for (const auto& [output, stamp] : stamps_) text += engine::formatted("%s\t%s\n", output, stamp);
    return publishFile(ledger_, text);
}

std::string AssetFolder::stampOf(const Job& job) const {
    std::error_code ignored;
    const Path file = folder_ / job.output;
    const auto written = fs::last_write_time(file, ignored).time_since_epoch().count();
    // The time goes in as text, since Digest turns numbers into doubles, which would round so
    // large a count.
    return digestOf(job.key, fs::file_size(file, ignored), std::to_string(written));
}

void AssetFolder::remove(const std::string& output) const {
    std::error_code ignored;
    fs::remove(folder_ / output, ignored);
    // Its folders go too, as far as they are empty.
    for (Path parent = Path(output).parent_path(); parent.has_filename(); parent = parent.parent_path()) {
        // Removing a folder that still holds something fails, and so leaves it in place.
        fs::remove(folder_ / parent, ignored);
    }
}

}  // namespace bake
