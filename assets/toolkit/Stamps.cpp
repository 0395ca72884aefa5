/*
 * Joins the stamps of the drawing sources in a fixed order, one per line, so a change in one
 * changes the result.
 */
#include "Catalog.h"
#include "toolkit/Stamps.h"

namespace art {

std::string toolkitStamp()
{
    std::string all;
    for (const char* s : {stamps::kCanvas, stamps::kPngFile, stamps::kShapes, stamps::kProps, stamps::kBadges, stamps::kCreams, stamps::kGirl, stamps::kHair, stamps::kArms, stamps::kMakeup,
             stamps::kOutfit, stamps::kCreamBed}) {
        all += s;
        all += '\n';
    }
    return all;
}

}  // namespace art
