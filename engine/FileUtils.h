#pragma once
// Where files are found: the read-only asset folder and the app's writable folder.

#include <string>

namespace engine {

class FileUtils {
public:
    FileUtils(std::string resourceRoot, std::string writablePath);

    const std::string& resourceRoot() const { return resourceRoot_; }
    // Ends with '/'. Created when missing.
    const std::string& getWritablePath() const { return writablePath_; }
    // The path of an asset by file name: root + "/" + name for a bare name; empty
    // for any other name (the texture cache then gives a placeholder).
    std::string fullPathForFilename(const std::string& file) const;
    // The path of a file in the writable folder; empty for names that would leave it.
    std::string writablePathFor(const std::string& file) const;
    // Not empty, and no '/', '\\', ".." or NUL in it.
    static bool isBareFileName(const std::string& file);

private:
    std::string resourceRoot_;
    std::string writablePath_;
};

}  // namespace engine
