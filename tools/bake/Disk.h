// The baker's two needs of the file system, beyond reading.
#pragma once

#include <string_view>
#include <vector>

#include "bake/Job.h"

namespace bake {

// In order of name, from subfolders too, leaving out hidden files. A missing folder has none.
std::vector<Path> filesUnder(const Path& folder, std::string_view extension = "");

// Makes the folders on the way. Readers and other writers see the old file or the new one, whole.
// Unlike a save it is not synced: whatever a power cut spoils is baked again.
Result<> publishFile(const Path& path, std::string_view bytes);

}  // namespace bake
