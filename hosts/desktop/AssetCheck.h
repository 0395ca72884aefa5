#pragma once
// The start check of the asset folder against its manifest.txt, which the asset
// build writes beside the pictures and sounds: one "NAME WIDTH HEIGHT" line each
// (0 0 for sounds). A folder that fails it would start a game of magenta boxes or
// silence with a page of "not found" lines; the host stops at start instead.

#include <string>

namespace desktop {

class AssetCheck {
public:
    // Empty when every file the manifest lists is there and sound; otherwise one line
    // naming the first that is not (names printed with their odd bytes escaped).
    static std::string firstFault(const std::string& folder);

    // `text` with control and non-ASCII bytes written as \xNN, so that a line on a
    // terminal shows what the file holds and nothing else.
    static std::string printable(const std::string& text);

    static constexpr const char* kManifest = "manifest.txt";
    // A manifest lists about a thousand short lines.
    static constexpr unsigned long kMaxManifestBytes = 1 << 20;
};

}  // namespace desktop
