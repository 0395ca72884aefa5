/*
 * Assembles the complete list of pictures and sounds by handing one empty catalog to the add
 * functions in turn.
 */
#include "Catalog.h"

namespace art {

PictureGroup& Catalog::beginGroup(std::string sheet, std::string stamp)
{
    // The reference returned below holds only until the next group is begun, since a growing
    // vector moves its elements.
    groups.push_back({.sheet = std::move(sheet), .stamp = std::move(stamp), .pictures = {}, .previews = {}});
    return groups.back();
}

Catalog buildCatalog()
{
    Catalog catalog;
    addShellPictures(catalog);
    addMakeOverFacialPictures(catalog);
    addMakeOverDressUpPictures(catalog);
    addBabySitterFacialPictures(catalog);
    addBabySitterDressUpPictures(catalog);
    addFunMakeupFacialPictures(catalog);
    addFunMakeupDressUpPictures(catalog);
    addLastMinuteFacialPictures(catalog);
    addLastMinuteDressUpPictures(catalog);
    addSounds(catalog);
    return catalog;
}

}  // namespace art
