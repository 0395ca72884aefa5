// Compile stamps of the shared drawing sources; see ART_SOURCE_STAMP in Catalog.h.
#pragma once

namespace art::stamps {
extern const char* const kCanvas;
extern const char* const kShapes;
extern const char* const kProps;
extern const char* const kBadges;
extern const char* const kGirl;
}  // namespace art::stamps
