// Compile stamps of the shared drawing sources; see ART_SOURCE_STAMP in Catalog.h.
#pragma once

namespace art::stamps {
extern const char* const kCanvas;
extern const char* const kPngFile;
extern const char* const kShapes;
extern const char* const kProps;
extern const char* const kBadges;
extern const char* const kCreams;
extern const char* const kGirl;
extern const char* const kHair;
extern const char* const kArms;
extern const char* const kMakeup;
extern const char* const kOutfit;
extern const char* const kCreamBed;
}  // namespace art::stamps
