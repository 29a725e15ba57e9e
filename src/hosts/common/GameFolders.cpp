/*
 * Settles where the game reads its assets and keeps its saves. The two `find` functions change
 * nothing on the disk, while `SaveFolderClaim::take` creates the folder, locks it and then tries a
 * write. The lock lives in an open descriptor of the folder itself, which the claim owns and
 * closes.
 */
#include "hosts/common/GameFolders.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

namespace hosts {
namespace {

namespace fs = std::filesystem;
using engine::Failure;

fs::path builtAssetsFolder() {
    std::error_code ignored;
    // The link names the running program itself, whatever the working directory or the way it was
    // started.
    const fs::path beside = fs::read_symlink("/proc/self/exe", ignored).parent_path() / "assets";
    return fs::is_directory(beside, ignored) ? beside : VELLOQUIN_ASSETS;
}

// Permission bits do not tell of a read-only disk or of what root may do; only trying does.
bool canWriteIn(const std::string& folder) {
    std::string name = folder + "/.probeXXXXXX";
    const int probe = ::mkstemp(name.data());
    if (probe < 0) return false;
    ::close(probe);
    ::unlink(name.c_str());
    return true;
}

Failure unwritable(const std::string& folder, int error) {
    return {"cannot write to the save folder " + folder + ": " + std::generic_category().message(error)};
}

}  // namespace

engine::Result<std::string> findAssetsFolder(const std::string& chosen) {
    const fs::path folder = chosen.empty() ? builtAssetsFolder() : fs::path(chosen);
    std::error_code ignored;
    if (!fs::is_directory(folder, ignored)) return Failure{"there is no assets folder at " + folder.string()};
    return fs::absolute(folder, ignored).string();
}

engine::Result<std::string> findSaveFolder(const std::string& chosen) {
    if (!chosen.empty()) return chosen;
    const char* data = std::getenv("XDG_DATA_HOME");
    // A relative path is passed over, as the XDG rules ask.
    if (data && data[0] == '/') return (fs::path(data) / "velloquin").string();
    const char* home = std::getenv("HOME");
    if (home && home[0] != '\0') return (fs::path(home) / ".local/share/velloquin").string();
    return Failure{"there is no home folder to keep the saves in; name one with --save-dir"};
}

engine::Result<std::unique_ptr<SaveFolderClaim>> SaveFolderClaim::take(const std::string& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) return unwritable(folder, error.value());

    // Without O_CLOEXEC a program started from the game would inherit the descriptor and could
    // hold the lock after the game has ended.
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return unwritable(folder, errno);
    // From here on the claim closes the descriptor, and so drops the lock, on every early return.
    auto claim = std::make_unique<SaveFolderClaim>(descriptor);
    // A file system without locks is no reason not to play.
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        return Failure{"another Velloquin is already running on the save folder " + folder};
    }
    // A failed probe returns straight after `mkstemp`, so `errno` still gives its reason.
    if (!canWriteIn(folder)) return unwritable(folder, errno);
    return claim;
}

SaveFolderClaim::~SaveFolderClaim() {
    ::close(descriptor_);
}

}  // namespace hosts
