// Screen previews: the finished pictures composed at their design points, rotations and scales,
// as the game will show them.
#pragma once

#include "Catalog.h"

#include <string>

namespace art {

// Writes preview-<name>.png (1024 x 768) into `folder` from the pictures there.
bool writePreview(const PreviewDef& preview, const std::string& folder);

}  // namespace art
