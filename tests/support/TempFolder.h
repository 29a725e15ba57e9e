// A folder of a test's own, gone when the test ends.
#pragma once

#include <string>
#include <string_view>

namespace support {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return path_; }
    std::string path(std::string_view name) const { return path_ + '/' + std::string(name); }

    bool has(std::string_view name) const;
    std::string read(std::string_view name) const;
    // Makes the folders on the way.
    void write(std::string_view name, std::string_view content) const;

private:
    std::string path_;
};

}  // namespace support
