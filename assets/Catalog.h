// The list of everything the generator makes: pictures grouped by the screen they belong to
// (one contact sheet per group) and the sounds. Drawing files fill it; the generator renders it.
#pragma once

#include "toolkit/Canvas.h"

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace art {

struct PictureDef {
    std::string name;  // file name exactly as the game loads it
    Size size;
    std::function<void(cairo_t*)> draw;  // draws on a transparent canvas of `size`
};

struct SoundDef {
    std::string name;
    std::function<std::vector<std::uint8_t>()> encode;  // the finished file's bytes
};

// One picture shown the way the game shows it, for the preview of a screen.
struct Placement {
    std::string name;
    Pt point;            // design point of the picture's centre
    double rotation = 0; // degrees, clockwise on screen
    double scaleX = 1, scaleY = 1;
};

// A screen put together from the finished pictures: preview-<name>.png, for a person to check
// that the layers line up.
struct PreviewDef {
    std::string name;
    std::vector<Placement> placements;  // back to front
};

struct PictureGroup {
    std::string sheet;  // contact sheet name: contact-sheet-<sheet>.png
    std::string stamp;  // changes whenever the group's drawing code was rebuilt
    std::vector<PictureDef> pictures;
    std::vector<PreviewDef> previews;
};

struct Catalog {
    std::vector<PictureGroup> groups;
    std::string soundStamp;
    std::vector<SoundDef> sounds;

    // Starts a group; `stamp` is the drawing file's ART_SOURCE_STAMP.
    PictureGroup& beginGroup(std::string sheet, std::string stamp);
};

// When a source file was compiled. The build recompiles a file exactly when it or a header it
// includes changed, so this tells the generator which drawings may look different now.
#define ART_SOURCE_STAMP (__FILE__ " " __DATE__ " " __TIME__)

// Stamps of the shared drawing code (toolkit and girls): a change there redraws everything.
std::string toolkitStamp();

// The shell's pictures (splash, home, story selection with every story's card) and the sounds.
void addShellPictures(Catalog& catalog);
void addSounds(Catalog& catalog);

// [SECTION] the stories' groups
//
// A story's drawing files register their groups themselves, so a new story joins the
// catalogue without an edit here. Each file declares one registrar at namespace scope:
//     const StoryGroupRegistrar kRegistered{{.story = 1, .screen = StoryScreen::Facial, .add = addMakeOverFacialPictures}};
// The drawings are linked as objects (see CMakeLists.txt), so no registrar is dropped.

// What files register before main: one list per kind of row, in the order the registrars ran
// (which is the linker's: the readers sort it).
template <class Row>
std::vector<Row>& registered()
{
    static std::vector<Row> rows;
    return rows;
}

enum class StoryScreen { Facial, DressUp };

// Where a group comes in the catalogue, and so in the manifest: by `story`, the story's number
// (the stories in the order they were drawn, a new one taking the next), its facial group
// before its dress-up group. Fixed, so the files come out the same whatever the link order.
struct StoryGroup {
    int story = 0;
    StoryScreen screen = StoryScreen::Facial;
    void (*add)(Catalog& catalog) = nullptr;
};

class StoryGroupRegistrar {
public:
    explicit StoryGroupRegistrar(StoryGroup group);
};

// Every registered group in catalogue order; throws std::logic_error when two files claim
// the same place, as the order would then be the linker's.
std::vector<StoryGroup> storyGroups();

// The shell, then every story's groups, then the sounds.
Catalog buildCatalog();

}  // namespace art
