#pragma once
// A folder of its own under the system's temporary folder, for a test's files. Its
// name is made unique by mkdtemp, so tests that run side by side never share one.

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace testing_support {

// A new folder PREFIX-XXXXXX under the temporary folder; throws when it cannot be made.
inline std::filesystem::path makeTempFolder(const std::string& prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make the temporary folder " + pattern);
    return pattern;
}

// The same folder, removed with everything in it when the object goes.
class TempFolder {
public:
    explicit TempFolder(const std::string& prefix) : path_(makeTempFolder(prefix)) {}
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

}  // namespace testing_support
