#pragma once
// Where the desktop host keeps its files, by the desktop conventions.

#include <string>

namespace desktop {

class HostFolders {
public:
    // The game's own folder name under the data folder.
    static constexpr const char* kGameName = "makeover-salon";

    // $XDG_DATA_HOME/makeover-salon/, else ~/.local/share/makeover-salon/; empty
    // when neither is known. Ends with '/'.
    static std::string dataFolder();
    // $XDG_PICTURES_DIR, else ~/Pictures; empty when neither is known.
    static std::string picturesFolder();
    // `folder` with one '/' at its end.
    static std::string withSlash(std::string folder);
};

}  // namespace desktop
