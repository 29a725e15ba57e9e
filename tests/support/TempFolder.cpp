/*
 * Makes a folder under the system's temporary one, reads and writes whole files in it, and deletes
 * it all at the end.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace support {

namespace fs = std::filesystem;

TempFolder::TempFolder() : path_(fs::temp_directory_path() / "velloquin-XXXXXX") {
    // mkdtemp() replaces the X's in path_ itself, which then names the real folder.
    if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make " + path_);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

bool TempFolder::has(std::string_view name) const {
    return fs::exists(path(name));
}

std::string TempFolder::read(std::string_view name) const {
    std::ostringstream content;
    // A missing file reads as empty text; has() tells the two apart.
    content << std::ifstream(path(name), std::ios::binary).rdbuf();
    return content.str();
}

void TempFolder::write(std::string_view name, std::string_view content) const {
    fs::create_directories(fs::path(path(name)).parent_path());
    std::ofstream(path(name), std::ios::binary) << content;
}

}  // namespace support
