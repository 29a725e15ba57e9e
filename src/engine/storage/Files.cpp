/*
 * Reads whole files and replaces them by way of a temporary one, and builds the asset and save
 * folders on top of that. Names pass through pathInside(), whose empty answer makes the later
 * steps fail as for a file that is not there. Writes run at once or, after
 * writeSavesInBackground(), on a worker; hasSave() waits for that worker, so reading and backing
 * up a save see what was last written.
 */
#include "engine/storage/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Worker.h"
#include "engine/storage/PropertyList.h"

namespace engine {
namespace {

// 256 MiB, checked before readFile() allocates room for the content.
constexpr off_t kMaxFileBytes = 256 << 20;

class Descriptor {
public:
    Descriptor(const std::string& path, int flags) : number_(::open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    ~Descriptor() {
        if (isOpen()) ::close(number_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    bool isOpen() const { return number_ >= 0; }
    int number() const { return number_; }

private:
    int number_;
};

// Reads errno, so it must be called before anything else can change it.
Failure systemFailure() {
    return {std::generic_category().message(errno)};
}

Result<> writeAndSync(const std::string& path, std::string_view content) {
    // O_NOFOLLOW makes the open fail if the last part of the path is a symbolic link, rather than
    // write to where it points.
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
    if (!file.isOpen()) return systemFailure();
    // One write may take only part of the content, so the rest is offered again. A write
    // interrupted by a signal is simply retried.
    while (!content.empty()) {
        const ssize_t written = ::write(file.number(), content.data(), content.size());
        if (written < 0 && errno != EINTR) return systemFailure();
        if (written > 0) content.remove_prefix(written);
    }
    // The content must reach the disk before replaceFile() renames the file, or a power cut could
    // leave the new name on an incomplete file.
    if (::fdatasync(file.number()) != 0) return systemFailure();
    return {};
}

// Empty, which names no file, when the name would leave the folder.
std::string pathInside(const std::string& folder, std::string_view name) {
    const std::filesystem::path relative(name);
    // Compares whole parts of the path, so "a/../b" is refused but "a..b" is allowed.
    const bool climbs = std::find(relative.begin(), relative.end(), "..") != relative.end();
    // A zero byte would end the name early once it is passed on as a C string.
    if (name.empty() || name.find('\0') != std::string_view::npos || relative.is_absolute() || climbs)
        return {};
    return std::filesystem::path(folder) / relative;
}

bool exists(const std::string& path) {
    return ::access(path.c_str(), F_OK) == 0;
}

// The path itself, or else the first free one of PATH.2, PATH.3 and so on.
std::string unusedPath(const std::string& path) {
    std::string candidate = path;
    for (int number = 2; exists(candidate); ++number) candidate = path + '.' + std::to_string(number);
    return candidate;
}

Result<Value::Map> readMapFile(const std::string& path) {
    const Result<std::string> content = readFile(path);
    if (!content) return content.failure();
    return readPropertyList(*content);
}

}  // namespace

Result<std::string> readFile(const std::string& path) {
    // Without O_NONBLOCK, opening a named pipe would wait for ever.
    const Descriptor file(path, O_RDONLY | O_NONBLOCK);
    struct stat status {};
    if (!file.isOpen() || ::fstat(file.number(), &status) != 0) return systemFailure();
    if (!S_ISREG(status.st_mode)) return Failure{"not a file"};
    if (status.st_size > kMaxFileBytes) return Failure{"too large"};

    // The size is the one at opening. Should the file shrink meanwhile, the read returns 0 and the
    // content is cut to what arrived; what is added later is not read.
    std::string content(status.st_size, '\0');
    std::size_t filled = 0;
    while (filled < content.size()) {
        const ssize_t count = ::read(file.number(), &content[filled], content.size() - filled);
        if (count < 0 && errno != EINTR) return systemFailure();
        if (count == 0) break;
        if (count > 0) filled += count;
    }
    content.resize(filled);
    return content;
}

Result<> replaceFile(const std::string& path, std::string_view content) {
    if (path.empty()) return Failure{"not a usable file name"};
    // Equal content needs no write or sync. An old file that cannot be read counts as different.
    if (const Result<std::string> old = readFile(path); old && *old == content) return {};

    // In the same folder, so the rename stays within one file system and swaps the files in a
    // single step.
    const std::string temporary = path + ".tmp";
    Result<> outcome = writeAndSync(temporary, content);
    if (outcome && std::rename(temporary.c_str(), path.c_str()) != 0) outcome = systemFailure();
    if (!outcome) ::unlink(temporary.c_str());
    return outcome;
}

Files::Files(Host& host) : host_(host), folders_(host.folders()) {}

// Defined here because destroying the writer needs the whole Worker type, which the header only
// declares.
Files::~Files() = default;

bool Files::hasAsset(std::string_view name) const {
    // With an error code, a path that cannot be examined gives false instead of an exception.
    std::error_code ignored;
    return std::filesystem::is_regular_file(pathInside(folders_.assets, name), ignored);
}

std::optional<std::string> Files::findAsset(std::string_view name) {
    if (hasAsset(name)) return pathInside(folders_.assets, name);
    reportMissing(name);
    return std::nullopt;
}

std::optional<std::string> Files::readAsset(std::string_view name) {
    const std::optional<std::string> path = findAsset(name);
    if (!path) return std::nullopt;
    Result<std::string> content = readFile(*path);
    if (content) return std::move(*content);
    reportBroken(name, content.failure());
    return std::nullopt;
}

Value::Map Files::readAssetMap(std::string_view name) {
    const std::optional<std::string> path = findAsset(name);
    if (!path) return {};
    Result<Value::Map> map = readMapFile(*path);
    if (map) return std::move(*map);
    reportBroken(name, map.failure());
    return {};
}

void Files::reportMissing(std::string_view name) {
    // Missing and broken assets share this set, so a name reported as one is not reported later as
    // the other.
    if (!reported_.emplace(name).second) return;
    logLine("Missing asset: %s", name);
    host_.assetMissing(std::string(name));
}

void Files::reportBroken(std::string_view name, const Failure& failure) {
    if (reported_.emplace(name).second) logLine("Cannot use %s: %s", name, failure.reason);
}

std::string Files::savePath(std::string_view name) const {
    return pathInside(folders_.saves, name);
}

bool Files::hasSave(std::string_view name) const {
    // A save still waiting in the queue may not be on disk yet.
    finishWriting();
    return exists(savePath(name));
}

Value::Map Files::readSave(std::string_view name) {
    if (!hasSave(name)) return {};
    const std::string path = savePath(name);
    Result<Value::Map> map = readMapFile(path);
    if (map) return std::move(*map);

    logLine("Cannot read %s: %s", path, map.failure().reason);
    // Moving the damaged file away keeps the next writeSave() from replacing it, so its content
    // can still be recovered.
    const std::string aside = unusedPath(path + ".damaged");
    if (std::rename(path.c_str(), aside.c_str()) != 0) {
        logLine("Cannot move it to %s: %s", aside, systemFailure().reason);
    }
    return {};
}

void Files::writeSave(std::string_view name, const Value::Map& map, std::function<void(bool)> done) {
    // The map becomes text now, on the caller's thread, so the caller may change it while the
    // write waits. A name that leaves the folder gives an empty path, which replaceFile() refuses,
    // and `done` hears false.
    auto write = [name = std::string(name), path = savePath(name), content = writePropertyList(map),
                  done = std::move(done)] {
        const Result<> outcome = replaceFile(path, content);
        if (!outcome) logLine("Cannot write %s: %s", name, outcome.failure().reason);
        if (done) done(static_cast<bool>(outcome));
    };
    if (writer_) {
        writer_->add(std::move(write));
    } else {
        write();
    }
}

void Files::writeSavesInBackground() {
    writer_ = std::make_unique<Worker>();
}

void Files::finishWriting() const {
    if (writer_) writer_->finish();
}

void Files::backUpSave(std::string_view name) {
    if (!hasSave(name)) return;
    const std::string path = savePath(name);
    // Copies the bytes without parsing them, so even a damaged save is backed up as it stands.
    const Result<std::string> content = readFile(path);
    const Result<> outcome =
        content ? replaceFile(unusedPath(path + ".backup"), *content) : content.failure();
    if (!outcome) logLine("Cannot back up %s: %s", path, outcome.failure().reason);
}

}  // namespace engine
