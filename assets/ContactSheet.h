// Contact sheets: every picture of a group on a checkerboard with its file name under it, so a
// person can look the art over at a glance.
#pragma once

#include "Catalog.h"

#include <string>
#include <vector>

namespace art {

// Writes contact-sheet-<group>-<page>.png files into `folder` from the pictures already written
// there; returns the file names written.
std::vector<std::string> writeContactSheets(const PictureGroup& group, const std::string& folder);

}  // namespace art
