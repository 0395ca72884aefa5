/*
 * Works out the user's folders from environment variables, preferring the XDG ones and falling
 * back to HOME. An empty result means that neither gave an absolute path, and callers must check
 * for it.
 */
#include "HostFolders.h"

#include <cstdlib>

namespace desktop {

namespace {

// Desktop conventions ignore relative values of these variables.
std::string absoluteVariable(const char* name) {
    const char* value = std::getenv(name);
    // Unset, empty and relative values all come back as an empty string.
    return value && value[0] == '/' ? std::string(value) : std::string();
}

}  // namespace

std::string HostFolders::withSlash(std::string folder) {
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}

std::string HostFolders::dataFolder() {
    std::string base = absoluteVariable("XDG_DATA_HOME");
    if (base.empty()) {
        const std::string home = absoluteVariable("HOME");
        if (home.empty()) return {};
        base = withSlash(home) + ".local/share";
    }
    // With only HOME=/home/u set, this gives "/home/u/.local/share/", then kGameName and a final
    // slash.
    return withSlash(withSlash(base) + kGameName);
}

std::string HostFolders::picturesFolder() {
    std::string pictures = absoluteVariable("XDG_PICTURES_DIR");
    // Returned as it stands, so a final slash is not guaranteed.
    if (!pictures.empty()) return pictures;
    const std::string home = absoluteVariable("HOME");
    return home.empty() ? std::string() : withSlash(home) + "Pictures";
}

}  // namespace desktop
