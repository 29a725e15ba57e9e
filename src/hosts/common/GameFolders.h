// Finds the assets and claims the save folder, before the game touches either.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Result.h"

namespace hosts {

// The chosen folder, or with none chosen the one built with the program, as an absolute path.
engine::Result<std::string> findAssetsFolder(const std::string& chosen);

// The chosen folder, or with none chosen $XDG_DATA_HOME/velloquin. It need not exist.
engine::Result<std::string> findSaveFolder(const std::string& chosen);

// Two games on one folder would overwrite each other's progress. The claim ends with this object or with
// the process, however that dies, and leaves no file behind.
class SaveFolderClaim {
public:
    // Makes the folder when it is not there.
    static engine::Result<std::unique_ptr<SaveFolderClaim>> take(const std::string& folder);

    explicit SaveFolderClaim(int descriptor) : descriptor_(descriptor) {}
    ~SaveFolderClaim();
    SaveFolderClaim(const SaveFolderClaim&) = delete;
    SaveFolderClaim& operator=(const SaveFolderClaim&) = delete;

private:
    int descriptor_;
};

}  // namespace hosts
