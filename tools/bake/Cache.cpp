#include "bake/Cache.h"

#include <fcntl.h>
#include <unistd.h>

#include "bake/Digest.h"
#include "bake/Disk.h"
#include "engine/storage/Files.h"

namespace bake {
namespace {

// Locks the byte of the lock file that a key stands for. The system lets go of it if the baker is killed.
// It only saves work: without it, two bakers make the same bytes twice.
class KeyLock {
public:
    KeyLock(const Path& file, const std::string& key)
        : descriptor_(open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666)) {
        const auto offset = static_cast<off_t>(std::hash<std::string>{}(key) >> 2);
        flock range{.l_type = F_WRLCK, .l_whence = SEEK_SET, .l_start = offset, .l_len = 1};
        if (descriptor_ >= 0) fcntl(descriptor_, F_OFD_SETLKW, &range);
    }
    ~KeyLock() {
        if (descriptor_ >= 0) close(descriptor_);
    }
    KeyLock(const KeyLock&) = delete;
    KeyLock& operator=(const KeyLock&) = delete;

private:
    int descriptor_;
};

}  // namespace

Cache::Cache(Path folder) : folder_(std::move(folder)) {
    std::error_code ignored;
    std::filesystem::create_directories(folder_, ignored);
}

// An entry is its bytes followed by their digest, so a damaged one counts as absent.
std::optional<Bytes> Cache::find(const std::string& key) const {
    auto entry = engine::readFile(folder_ / digestOf(key));
    if (!entry || entry->size() < Digest::kLength) return std::nullopt;
    const std::size_t size = entry->size() - Digest::kLength;
    if (!entry->ends_with(digestOf(std::string_view(*entry).substr(0, size)))) return std::nullopt;
    entry->resize(size);
    return std::move(*entry);
}

Result<Bytes> Cache::obtain(const std::string& key, const std::function<Result<Bytes>()>& make) const {
    const KeyLock lock(folder_ / "lock", key);
    if (auto kept = find(key)) return std::move(*kept);

    auto made = make();
    if (!made) return made;
    if (const auto stored = publishFile(folder_ / digestOf(key), *made + digestOf(*made)); !stored) {
        return stored.failure();
    }
    return made;
}

}  // namespace bake
