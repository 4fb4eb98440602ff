// A folder that exists for the length of one test.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace quorbly {

class TempFolder {
public:
    TempFolder() {
        // mkdtemp writes the folder's real name over the X's, so the string must be writable and
        // path_ is set only afterwards.
        std::string pattern = std::filesystem::temp_directory_path() / "quorbly-XXXXXX";
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
        path_ = pattern;
    }
    // A copy would remove the same folder when it is destroyed.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        // With an error code, a failed removal does not throw out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    [[nodiscard]] const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace quorbly
