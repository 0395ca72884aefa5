/*
 * Joins bare file names to the asset root or the writable folder. The constructor settles the
 * trailing slashes once, so the lookups can simply concatenate.
 */
#include "FileUtils.h"

#include <filesystem>
#include <system_error>

namespace engine {

FileUtils::FileUtils(std::string resourceRoot, std::string writablePath)
    : resourceRoot_(std::move(resourceRoot)), writablePath_(std::move(writablePath)) {
    while (resourceRoot_.size() > 1 && resourceRoot_.back() == '/') resourceRoot_.pop_back();
    if (!writablePath_.empty()) {
        if (writablePath_.back() != '/') writablePath_ += '/';
        std::error_code ec;
        std::filesystem::create_directories(writablePath_, ec);  // a failure shows later, when a write fails
    }
}

bool FileUtils::isBareFileName(const std::string& file) {
    if (file.empty()) return false;
    // The explicit length 3 keeps the NUL in the searched set; a plain literal would end before
    // it.
    if (file.find_first_of(std::string("/\\\0", 3)) != std::string::npos) return false;
    return file.find("..") == std::string::npos;
}

std::string FileUtils::fullPathForFilename(const std::string& file) const {
    if (!isBareFileName(file)) return {};
    if (resourceRoot_.empty()) return file;
    // The constructor leaves a lone "/" as it is, so the general join would give "//name" here.
    if (resourceRoot_ == "/") return "/" + file;
    return resourceRoot_ + "/" + file;
}

std::string FileUtils::writablePathFor(const std::string& file) const {
    if (!isBareFileName(file) || writablePath_.empty()) return {};
    return writablePath_ + file;
}

}  // namespace engine
