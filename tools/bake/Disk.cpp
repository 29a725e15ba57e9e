/*
 * Lists files in a repeatable order, and replaces a file in one step by renaming a finished draft
 * over it.
 */
#include "bake/Disk.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>

namespace bake {

namespace fs = std::filesystem;

std::vector<Path> filesUnder(const Path& folder, std::string_view extension) {
    std::vector<Path> files;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename();
        if (entry->is_directory(error) || name.starts_with('.') || !name.ends_with(extension)) continue;
        files.push_back(entry->path());
    }
    // The system lists a folder in no fixed order.
    std::ranges::sort(files);
    return files;
}

Result<> publishFile(const Path& path, std::string_view bytes) {
    std::error_code error;
    fs::create_directories(path.parent_path(), error);

    // The thread's id keeps writers of the same path from sharing a draft. It lies beside its
    // target, since a rename cannot cross file systems.
    const Path draft = path.string() + ".draft" + std::to_string(gettid());
    std::ofstream file(draft, std::ios::binary);
    file.write(bytes.data(), std::ssize(bytes));
    // Closing flushes the last bytes, so a full disk shows in the test below.
    file.close();
    if (file) {
        fs::rename(draft, path, error);
    } else {
        error.assign(errno, std::generic_category());
    }
    if (file && !error) return {};

    // Put together before the removal overwrites the error.
    const Failure failure{"cannot write " + path.string() + ": " + error.message()};
    fs::remove(draft, error);
    return failure;
}

}  // namespace bake
