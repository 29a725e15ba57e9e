// The game's two folders: assets to read and saves to write. No name reaches outside its folder.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/Host.h"
#include "engine/core/Result.h"
#include "engine/core/Value.h"

namespace engine {

class Worker;

// Safe on any thread.
Result<std::string> readFile(const std::string& path);
// A kill at any moment leaves the old file or the new one, and so does a failure.
Result<> replaceFile(const std::string& path, std::string_view content);

class Files {
public:
    explicit Files(Host& host);
    ~Files();

    bool hasAsset(std::string_view name) const;
    // These two report an asset that is not there.
    std::optional<std::string> findAsset(std::string_view name);
    std::optional<std::string> readAsset(std::string_view name);
    // Empty, and reported, when the asset is missing or is not a property list.
    Value::Map readAssetMap(std::string_view name);

    // Each logs a name once; the host also hears of a missing one.
    void reportMissing(std::string_view name);
    void reportBroken(std::string_view name, const Failure& failure);

    // Empty for a name that would leave the folder.
    std::string savePath(std::string_view name) const;
    bool hasSave(std::string_view name) const;
    // Empty when there is no such file. One that cannot be parsed is moved aside, as NAME.damaged.
    Value::Map readSave(std::string_view name);
    // A failure is logged. `done` hears whether it worked, on whichever thread did the writing.
    void writeSave(std::string_view name, const Value::Map& map, std::function<void(bool)> done = {});
    // Copies a save, if there is one, to NAME.backup. Like NAME.damaged, never over an earlier such file.
    void backUpSave(std::string_view name);

    // For a host with frames to keep up, since a busy disk can take several of them to sync a file. Saves are
    // still written in order, and before one is read or this is destroyed.
    void writeSavesInBackground();
    void finishWriting() const;

private:
    Host& host_;
    Folders folders_;
    std::set<std::string, std::less<>> reported_;
    std::unique_ptr<Worker> writer_;
};

}  // namespace engine
