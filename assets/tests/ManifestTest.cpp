// Every file the game loads is made, and pictures that stand in for each other on one sprite
// (animation frames, items of one category) share one canvas size.
#include "SheetFiles.h"
#include "TestSupport.h"

#include "game/dressup/MakeOver_2Sheet.h"
#include "game/facial/MakeOver_1Sheet.h"

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace assettest;

// Both ends are included and the numbers are not padded with zeros: series("girl", 1, 4,
// "_ipad.png") gives girl1_ipad.png to girl4_ipad.png. When last is below first the list is empty.
std::vector<std::string> series(const std::string& prefix, int first, int last, const std::string& suffix)
{
    std::vector<std::string> out;
    for (int i = first; i <= last; ++i) out.push_back(prefix + std::to_string(i) + suffix);
    return out;
}

// The two lists must be different vectors, since inserting a vector's own range into itself is not
// allowed.
void append(std::vector<std::string>& to, const std::vector<std::string>& more) { to.insert(to.end(), more.begin(), more.end()); }

// The names as the game's screens write them.
std::vector<std::string> namesTheGameLoads()
{
    // These names are typed in by hand, so a picture that a screen starts to load is checked only
    // once it is added here. The stages further down are read from their sheets and follow them by
    // themselves.
    std::vector<std::string> n{"splash_tulvex_landscape.png", "play_portrait.png", "main_bg_ipad.png", "play_ipad.png", "BTN_Setting.png",
        "BTN_Soundon.png", "BTN_Soundoff.png", "share.png", "Level_BG_IPAD.png", "shop_home.png", "MAKEOVER1_IPAD.png", "MAKEOVER2_IPAD.png",
        "MAKEOVER3_IPAD.png", "MAKEOVER4_IPAD.png", "MAIN.mp3", "other buttons.mp3"};
    append(n, series("girl", 1, 4, "_ipad.png"));
    append(n, series("soundon", 1, 13, "_ipad.png"));
    // The MakeOver stages, as their sheets name them.
    namespace facial = game::MakeOver_1Sheet;
    namespace dressUp = game::MakeOver_2Sheet;
    addFacialSheet(n, facial::kSprites, facial::kCreams, facial::kWipes);
    // The tweezers' frames are in none of the tables passed to addFacialSheet, so they are added
    // run by run.
    for (const auto& run : facial::kTweezersFrames) addRun(n, run);
    addTopBar(n, facial::kTopBar);
    addDressUpSheet(n, dressUp::kLayers, dressUp::kWardrobe);
    return n;
}

// The two checks catch different failures: a file that was written but not listed, and one that is
// listed but not on disk. A name that occurs twice in the list is merely checked twice.
TEST(Manifest, ListsEveryFileTheGameLoadsAndTheFileIsThere)
{
    for (const std::string& name : namesTheGameLoads()) {
        EXPECT_TRUE(manifest().count(name)) << name << " is missing from manifest.txt";
        EXPECT_TRUE(std::filesystem::exists(kFolder + "/" + name)) << name << " was not written";
    }
}

TEST(Manifest, SizesMatchThePicturesOnDisk)
{
    for (const auto& [name, size] : manifest()) {
        // Sounds have no width or height to compare.
        if (name.ends_with(".mp3")) continue;
        const Image image(name);
        // An unreadable picture has no size worth comparing, so the test ends here and the names
        // after it are not looked at in that run.
        ASSERT_TRUE(image.ok()) << name << " cannot be read as PNG";
        EXPECT_EQ(image.width(), size.width) << name;
        EXPECT_EQ(image.height(), size.height) << name;
    }
}

TEST(Manifest, FullScreenPicturesFillTheScreenAsShown)
{
    // The sizes are those of the files, not of the screen: main_bg_ipad.png is 576 high and fills
    // the screen's 768 because 576 x 4/3 = 768.
    struct Case { const char* name; int width, height; };
    const Case cases[] = {
        {"splash_tulvex_landscape.png", 1024, 768},
        {"Level_BG_IPAD.png", 1024, 768},
        {"Makeover2_bg_ipad.png", 1024, 768},
        {"main_bg_ipad.png", 1024, 576},  // stretched by 4/3 on screen
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sizeOf(c.name).width, c.width) << c.name;
        EXPECT_EQ(sizeOf(c.name).height, c.height) << c.name;
    }
}

// Families of pictures shown on one sprite in turn.
std::vector<std::vector<std::string>> swapFamilies()
{
    std::vector<std::vector<std::string>> f{
        series("girl", 1, 4, "_ipad.png"),
        series("soundon", 1, 13, "_ipad.png"),
        {"BTN_Soundon.png", "BTN_Soundoff.png", "BTN_Setting.png", "share.png"},
    };
    namespace facial = game::MakeOver_1Sheet;
    namespace dressUp = game::MakeOver_2Sheet;
    f.push_back({facial::kTopBar.soundOn, facial::kTopBar.soundOff});
    // The tools and removals go in along with the tables because they too can change the picture
    // on a sprite, through a tool's looped frames or a removal's swap image.
    addFacialFamilies(f, facial::kSprites, facial::kCreams, facial::kWipes,
        {{facial::kBrushTool, facial::kTowelTool, facial::kDotCutterTool, facial::kTweezersTool}},
        {{facial::kSpots, facial::kBrowHairs}});
    addDressUpFamilies(f, dressUp::kLayers, dressUp::kWardrobe);
    return f;
}

// The first name of a family sets the size for the rest, so no family may be empty. A picture may
// belong to several families and then ties their sizes together.
TEST(Manifest, PicturesThatReplaceEachOtherShareOneSize)
{
    for (const auto& family : swapFamilies()) {
        const art::Size first = sizeOf(family.front());
        for (const std::string& name : family) {
            EXPECT_EQ(sizeOf(name).width, first.width) << name << " differs from " << family.front();
            EXPECT_EQ(sizeOf(name).height, first.height) << name << " differs from " << family.front();
        }
    }
}

// Pictures that are empty on purpose: untreated regions (also stretched over a washed
// whole-cream layer), a layer that shows nothing until an image is swapped in, the
// sparkle's last frame, which stays shown, and LastMinute's invisible brush tip.
std::set<std::string> emptyOnPurpose()
{
    // Names must match the manifest exactly, including upper and lower case. An entry that the
    // manifest does not list has no effect, because the test below walks the manifest and not this
    // set.
    std::set<std::string> names{"babysitterfacial_cream6_ipad.png", "animation_29.png",
                                "facialyoga_5greentrans_ipad.png", "whitetransparent_ipad.png"};
    for (int part = 1; part <= 5; ++part) {
        const std::string n = std::to_string(part);
        // Gives names such as Makeover2_part1_red7_ipad.png, three creams for each of the five
        // parts.
        for (const char* cream : {"red", "green", "purple"}) names.insert("Makeover2_part" + n + "_" + cream + "7_ipad.png");
        names.insert("babysitterfacial_part" + n + "trans_ipad.png");
        names.insert("facialyoga_" + n + "cream2_ipad.png");
        names.insert("lastminute_transpart" + n + "_ipad.png");
    }
    return names;
}

// The list works in both directions: a picture on it must be fully blank, and a picture not on it
// must show something. Drawing into a listed picture therefore fails just as an accidentally empty
// one does.
TEST(Manifest, EveryPictureButTheUntreatedRegionsShowsSomething)
{
    const std::set<std::string> untreatedRegions = emptyOnPurpose();
    for (const auto& [name, size] : manifest()) {
        if (name.ends_with(".mp3")) continue;
        const bool untreated = untreatedRegions.count(name) > 0;
        const Image image(name);
        if (untreated)
            EXPECT_TRUE(image.blank()) << name << " must be transparent: the engine also stretches it over the whole-cream layer";
        else
            EXPECT_GT(image.coverage(), 0.0) << name << " is empty";
    }
}

}  // namespace
