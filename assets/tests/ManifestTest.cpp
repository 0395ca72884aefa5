// Every file the game loads is made, and pictures that stand in for each other on one sprite
// (animation frames, items of one category) share one canvas size.
#include "TestSupport.h"

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

namespace {

using namespace assettest;

std::vector<std::string> series(const std::string& prefix, int first, int last, const std::string& suffix)
{
    std::vector<std::string> out;
    for (int i = first; i <= last; ++i) out.push_back(prefix + std::to_string(i) + suffix);
    return out;
}

void append(std::vector<std::string>& to, const std::vector<std::string>& more) { to.insert(to.end(), more.begin(), more.end()); }

const char* const kCreamWords[] = {"red", "green", "purple"};

// The names as the game's screens write them.
std::vector<std::string> namesTheGameLoads()
{
    std::vector<std::string> n{"splash_tulvex_landscape.png", "play_portrait.png", "main_bg_ipad.png", "play_ipad.png", "BTN_Setting.png",
        "BTN_Soundon.png", "BTN_Soundoff.png", "share.png", "Level_BG_IPAD.png", "shop_home.png", "MAKEOVER1_IPAD.png", "MAKEOVER2_IPAD.png",
        "MAKEOVER3_IPAD.png", "MAKEOVER4_IPAD.png", "MAIN.mp3", "other buttons.mp3"};
    append(n, series("girl", 1, 4, "_ipad.png"));
    append(n, series("soundon", 1, 13, "_ipad.png"));
    // MakeOver facial stage.
    for (const char* word :
        {"bg", "hair7back", "body", "mask5", "mask6", "mask7", "mask8", "top1", "hair7", "eyeball1", "eyelash1", "eyebro", "eyehair", "lips1",
            "btnmenu", "btnhome", "btnsoundon", "btnsoundoff", "btnshare", "btnnext", "product1", "product2", "product3", "product4",
            "product5", "product6", "product7", "product8", "product9", "product11", "product13"})
        n.push_back(std::string("Makeover2_") + word + "_ipad.png");
    n.push_back("makeover2_arrow_ipad.png");
    append(n, series("Makeover2_eyebrow", 1, 6, "_ipad.png"));
    for (const char* colour : kCreamWords)
        for (int k = 1; k <= 5; ++k) append(n, series("Makeover2_part" + std::to_string(k) + "_" + colour, 1, 7, "_ipad.png"));
    append(n, series("Makeover2_part2wash_red", 1, 7, "_ipad.png"));
    append(n, series("Makeover2_part3wash_green", 1, 7, "_ipad.png"));
    append(n, series("Makeover2_part1wash_purple", 1, 7, "_ipad.png"));
    // MakeOver dress-up stage.
    for (const char* word : {"box", "btntop", "btnearring", "btneyeball", "btneyelash", "btneyeshade", "btnblush", "btnhair", "btnlipsstik", "btnnacklaces"})
        n.push_back(std::string("Makeover2_") + word + "_ipad.png");
    append(n, series("Makeover2_top", 2, 8, "_ipad.png"));
    append(n, series("Makeover2_earring", 1, 6, "_ipad.png"));
    append(n, series("Makeover2_eyeball", 1, 7, "_ipad.png"));
    append(n, series("Makeover2_eyelash", 1, 6, "_ipad.png"));
    append(n, series("Makeover2_eyeshade", 1, 6, "_ipad.png"));
    append(n, series("Makeover2_blush", 1, 6, "_ipad.png"));
    append(n, series("Makeover2_hair", 1, 7, "_ipad.png"));
    append(n, series("Makeover2_lips", 1, 10, "_ipad.png"));
    append(n, series("Makeover2_nacklaces", 1, 6, "_ipad.png"));
    return n;
}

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
        if (name.ends_with(".mp3")) continue;
        const Image image(name);
        ASSERT_TRUE(image.ok()) << name << " cannot be read as PNG";
        EXPECT_EQ(image.width(), size.width) << name;
        EXPECT_EQ(image.height(), size.height) << name;
    }
}

TEST(Manifest, FullScreenPicturesFillTheScreenAsShown)
{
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
        {"Makeover2_btnsoundon_ipad.png", "Makeover2_btnsoundoff_ipad.png"},
        {"Makeover2_product5_ipad.png", "Makeover2_product6_ipad.png"},  // the tweezers open and shut
        series("Makeover2_part2wash_red", 1, 7, "_ipad.png"),
        series("Makeover2_part3wash_green", 1, 7, "_ipad.png"),
        series("Makeover2_part1wash_purple", 1, 7, "_ipad.png"),
        series("Makeover2_top", 1, 8, "_ipad.png"),
        series("Makeover2_hair", 1, 7, "_ipad.png"),
        series("Makeover2_eyeball", 1, 7, "_ipad.png"),
        series("Makeover2_eyelash", 1, 6, "_ipad.png"),
        series("Makeover2_eyeshade", 1, 6, "_ipad.png"),
        series("Makeover2_blush", 1, 6, "_ipad.png"),
        series("Makeover2_lips", 1, 10, "_ipad.png"),
        series("Makeover2_nacklaces", 1, 6, "_ipad.png"),
        series("Makeover2_earring", 1, 6, "_ipad.png"),
        series("Makeover2_eyebrow", 1, 6, "_ipad.png"),
    };
    for (const char* colour : kCreamWords)
        for (int k = 1; k <= 5; ++k) f.push_back(series("Makeover2_part" + std::to_string(k) + "_" + colour, 1, 7, "_ipad.png"));
    return f;
}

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

TEST(Manifest, EveryPictureButTheUntreatedRegionsShowsSomething)
{
    for (const auto& [name, size] : manifest()) {
        if (name.ends_with(".mp3")) continue;
        static const std::regex untreatedRegion("Makeover2_part[1-5]_(red|green|purple)7_ipad\\.png");
        const bool untreated = std::regex_match(name, untreatedRegion);
        const Image image(name);
        if (untreated)
            EXPECT_TRUE(image.blank()) << name << " must be transparent: the engine also stretches it over the whole-cream layer";
        else
            EXPECT_GT(image.coverage(), 0.0) << name << " is empty";
    }
}

}  // namespace
