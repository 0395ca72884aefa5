// The shell screens: the studio splash, the home screen (background, the waving girl, the play
// button, the settings panel and the little sound animation) and the story selection screen
// (background, home button and every story's card: the card is drawn here, what makes it the
// story's own comes from the story's card file, drawings/<Story>Card.cpp).
//
// Sections: [tables] [splash] [home] [story selection] [catalogue].
#include "Catalog.h"
#include "drawings/MakeOverGirl.h"
#include "Sizes.h"
#include "drawings/Pictures.h"
#include "drawings/StoryCard.h"
#include "girls/Looks.h"
#include "toolkit/Badges.h"
#include "toolkit/Shapes.h"
#include "game/screens/HelloWorldSheet.h"
#include "game/screens/LevelScreenSheet.h"

#include <cmath>

namespace art {

namespace {

using namespace palette;
constexpr double kPi = 3.14159265358979323846;

// [SECTION] tables

// The home girl's little animation: frames 1 to 4 raise her hand and wink.
struct HomePose {
    Expression face;
    double handRaise;  // 0 = hand down, 1 = waving beside her face
};
constexpr std::array<HomePose, 4> kHomePoses{{
    {.face = {.smile = 0.5}, .handRaise = 0.0},                           // girl1: smiling
    {.face = {.smile = 0.8}, .handRaise = 0.45},                          // girl2: the hand comes up
    {.face = {.smile = 1.0}, .handRaise = 0.8},                           // girl3: the hand nearly up
    {.face = {.rightEyeOpen = 0.0, .smile = 1.0}, .handRaise = 1.0},      // girl4: wink and wave
}};

struct PanelButton {
    const char* file;
    Icon icon;
    Rgba colour;
};
constexpr std::array<PanelButton, 4> kPanelButtons{{
    {.file = "BTN_Setting.png", .icon = Icon::Settings, .colour = hex(0x8f9dff)},  // setting
    {.file = "BTN_Soundon.png", .icon = Icon::SoundOn, .colour = hex(0xff8fb8)},   // sound on
    {.file = "BTN_Soundoff.png", .icon = Icon::SoundOff, .colour = hex(0xc0b0c8)}, // sound off
    {.file = "share.png", .icon = Icon::Share, .colour = hex(0x6fcf6a)},           // share
}};

namespace home = game::HelloWorldSheet;
constexpr double kPanelShownScaleX = home::kPanelItemScaleX;
constexpr double kHomeStretchY = home::kDesignStretchY;  // the home screen stretches its background and sound sprite
constexpr double kHomePlayScaleX = home::kDesignMeanScale * home::kPlayScaleX;
constexpr double kHomePlayScaleY = home::kDesignMeanScale;
constexpr int kSoundFrames = 13;

// Screen pixels (1024 x 768, y down) for the full-screen pictures.
void useScreenFrame(cairo_t* cr, double shownScaleY = 1)
{
    cairo_identity_matrix(cr);
    cairo_scale(cr, 1, 1 / shownScaleY);
}

void sparkles(cairo_t* cr, int count, double seed, Rgba colour)
{
    for (int i = 0; i < count; ++i) {
        const double x = std::fmod(i * 173.3 + seed * 31, 1024), y = std::fmod(i * 97.7 + seed * 53, 768);
        fill(cr, star({x, y}, 7 + (i % 3) * 3, 3 + (i % 3)), colour);
    }
}

// Fat letters with the warm outline, filled from `top` to `bottom` colour: titles and names.
void outlinedText(cairo_t* cr, const char* text, Pt centre, double size, double outline, Rgba top, Rgba bottom)
{
    cairo_save(cr);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text, &e);
    const double x = centre.x - e.width / 2 - e.x_bearing, y = centre.y - e.height / 2 - e.y_bearing;
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, text);
    cairo_set_source_rgba(cr, kOutline.r, kOutline.g, kOutline.b, 1);
    cairo_set_line_width(cr, outline);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y + e.y_bearing, 0, y + e.y_bearing + e.height);
    cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

// [SECTION] splash

void drawSplash(cairo_t* cr)
{
    useScreenFrame(cr);
    gradientFill(cr, roundedRect({512, 384}, 1024, 768, 0), {0, 0}, {0, 768}, hex(0xfff0d8), hex(0xffc9dc));
    for (int i = 0; i < 12; ++i) {
        const double a = i * kPi / 6;
        fill(cr, polygon({{512, 250}, {512 + std::cos(a) * 900, 250 + std::sin(a) * 900}, {512 + std::cos(a + 0.26) * 900, 250 + std::sin(a + 0.26) * 900}}),
            hex(0xffffff, 0.22));
    }
    sparkles(cr, 26, 3, hex(0xffffff, 0.8));
    // The studio's mascot: a round smiling sun-drop above the name.
    // Everything sits above the play button, which the splash shows at (538, 203).
    const Pt m{512, 150};
    paint(cr, circle(m, 92), {.fill = hex(0xffb52e)});
    for (int i = 0; i < 8; ++i)
        paint(cr, circle({m.x + std::cos(i * kPi / 4) * 104, m.y + std::sin(i * kPi / 4) * 104}, 18), {.fill = hex(0xff8fb8)});
    paint(cr, circle(m, 80), {.fill = hex(0xffd34f)});
    for (int side : {-1, 1}) {
        fill(cr, ellipse({m.x + side * 28, m.y - 10}, 11, 15), kOutline);
        fill(cr, circle({m.x + side * 28 - 4, m.y - 16}, 4.5), kWhite);
        softFill(cr, {m.x + side * 50, m.y + 18}, 16, 10, hex(0xff6f6f, 0.5));
    }
    stroke(cr, [=](cairo_t* k) { cairo_arc(k, m.x, m.y + 12, 26, 0.3, kPi - 0.3); }, kOutline, 5);
    // The studio name in fat outlined letters.
    cairo_save(cr);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 150);
    cairo_text_extents_t e;
    cairo_text_extents(cr, "Tulvex", &e);
    cairo_move_to(cr, 512 - e.width / 2 - e.x_bearing, 400);
    cairo_text_path(cr, "Tulvex");
    cairo_set_source_rgba(cr, kOutline.r, kOutline.g, kOutline.b, 1);
    cairo_set_line_width(cr, 16);
    cairo_stroke_preserve(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 290, 0, 400);
    cairo_pattern_add_color_stop_rgb(g, 0, 1.0, 0.56, 0.72);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.95, 0.35, 0.55);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
    label(cr, "games for little stars", {512, 440}, 34, kOutline);
}

// [SECTION] home

void drawHomeBackground(cairo_t* cr)
{
    // Drawn in screen pixels and squeezed: the game stretches it by 4/3 vertically.
    useScreenFrame(cr, kHomeStretchY);
    // A bedroom wall with soft stripes and a garland of hearts.
    gradientFill(cr, roundedRect({512, 384}, 1024, 768, 0), {0, 0}, {0, 620}, hex(0xd9efff), hex(0xffe3ef));
    for (int x = 0; x < 1024; x += 80) fill(cr, roundedRect({x + 20.0, 310}, 36, 640, 0), hex(0xffffff, 0.22));
    stroke(cr, curve({{0, 40}, {256, 90}, {512, 50}, {768, 90}, {1024, 40}}), kOutline, 2);
    for (int i = 0; i < 11; ++i) {
        const double x = 30 + i * 96;
        const double y = 58 + 26 * std::abs(std::sin((i + 0.5) * kPi / 4));
        paint(cr, heart({x, y + 12}, 26), {.fill = (i % 2) ? hex(0xff8fb8) : hex(0xffd34f), .outlineWidth = 2});
    }
    // A round vanity mirror behind the girl, with bulbs on its frame.
    const Pt mirror{757, 330};
    paint(cr, circle(mirror, 250), {.fill = hex(0xffd36e), .highlight = false});
    gradientFill(cr, circle(mirror, 226), {0, 100}, {0, 560}, hex(0xeaf8ff), hex(0xc8e6f8));
    stroke(cr, circle(mirror, 226), kOutline, 2.5);
    fill(cr, polygon({{640, 150}, {690, 130}, {560, 420}, {545, 380}}), hex(0xffffff, 0.45));
    for (int i = 0; i < 12; ++i) {
        const Pt bulb{mirror.x + std::cos(i * kPi / 6) * 238, mirror.y + std::sin(i * kPi / 6) * 238};
        softFill(cr, bulb, 20, 20, hex(0xfff6c0, 0.8));
        paint(cr, circle(bulb, 10), {.fill = hex(0xfffbe0), .outlineWidth = 2});
    }
    // The game's name at the top left, above the play button and clear of the mirror.
    paint(cr, roundedRect({272, 232}, 470, 190, 60), {.fill = hex(0xffffff, 0.6), .outlineWidth = 0, .shade = false, .highlight = false});
    outlinedText(cr, "Makeover", {272, 188}, 84, 14, hex(0xff9cc8), hex(0xf2557f));
    outlinedText(cr, "Salon", {250, 282}, 84, 14, hex(0xffe07a), hex(0xffa32e));
    paint(cr, heart({424, 276}, 40), {.fill = hex(0xff6f9a), .outlineWidth = 3});
    for (const Pt& p : {Pt{70, 140}, Pt{480, 150}, Pt{96, 300}})
        paint(cr, star(p, 18, 8), {.fill = hex(0xffd34f), .outlineWidth = 2, .shade = false, .highlight = false});
    // Floor and a round rug.
    paint(cr, roundedRect({512, 700}, 1060, 180, 0), {.fill = hex(0xf0c9a0), .outlineWidth = 0, .highlight = false});
    stroke(cr, curve({{0, 612}, {1024, 612}}), kOutline, 2);
    paint(cr, ellipse({560, 690}, 400, 56), {.fill = hex(0xcbe8ff), .highlight = false});
    stroke(cr, ellipse({560, 690}, 360, 42), hex(0xffffff, 0.8), 4);
    sparkles(cr, 18, 7, hex(0xffffff, 0.9));
}

void drawHomeGirl(cairo_t* cr, const HomePose& pose)
{
    // The MakeOver girl, scaled into the picture; the game shows it at 7/6 around (757, 347).
    cairo_identity_matrix(cr);
    cairo_translate(cr, sizes::kHomeGirl.width * 0.5, sizes::kHomeGirl.height * 0.5);
    cairo_scale(cr, 0.94, -0.94);
    cairo_translate(cr, -765, -306);
    const GirlLook& look = looks::kMakeOver;
    const FaceGeometry& g = makeover::kGeometry;
    drawBackHair(cr, g, look.hair);
    drawBody(cr, g, look.skin, false);
    drawTop(cr, g, look.top);
    drawBrows(cr, g, {.colour = makeover::kBrowColour});
    drawFrontHair(cr, g, look.hair, false);
    drawEyes(cr, g, look.iris, pose.face);
    drawLashes(cr, g, look.lashes, pose.face);
    drawLips(cr, g, {.colour = look.lips.colour, .open = true}, pose.face.smile);
    drawBlush(cr, g, {.colour = hex(0xff8aa0, 0.8)});
    // Her right arm comes up over her top to wave.
    drawArm(cr, g, look.skin, 1, pose.handRaise);
    drawSleeve(cr, g, look.top, 1, pose.handRaise);
}

// A little speaker with notes rising out of it, in the quarter of the picture that shows on
// screen (the sprite is centred on the screen's corner).
void drawSoundFrame(cairo_t* cr, int frame)
{
    useLocalFrame(cr, sizes::kSoundAnimation, 1, kHomeStretchY);
    const double phase = double(frame) / kSoundFrames;
    const Pt speaker{36, -34};
    paint(cr, roundedRect(speaker, 44, 52, 12), {.fill = hex(0x8f9dff)});
    paint(cr, circle({speaker.x, speaker.y + 8}, 13), {.fill = hex(0xfff6f0), .outlineWidth = 2});
    paint(cr, circle({speaker.x, speaker.y - 14}, 6), {.fill = hex(0xfff6f0), .outlineWidth = 2});
    for (int i = 0; i < 2; ++i) {
        const double r = 34 + i * 14 + 6 * std::sin((phase + i * 0.25) * 2 * kPi);
        stroke(cr, [=](cairo_t* k) { cairo_arc(k, speaker.x, speaker.y, r, -1.2, -0.1); }, withAlpha(kOutline, 0.8), 4);
    }
    for (int i = 0; i < 3; ++i) {
        const double t = std::fmod(phase + i / 3.0, 1.0);
        const Pt note{60 + t * 44 + 6 * std::sin(t * 6), -50 - t * 62};
        const Rgba colour = (i == 0) ? hex(0xff6f9a) : (i == 1) ? hex(0xffb52e) : hex(0x4fbf6a);
        const double fade = t < 0.8 ? 1 : (1 - t) / 0.2;
        stroke(cr, curve({{note.x + 7, note.y}, {note.x + 7, note.y - 22}}), withAlpha(kOutline, fade), 3);
        stroke(cr, curve({{note.x + 7, note.y - 22}, {note.x + 15, note.y - 15}}), withAlpha(kOutline, fade), 3);
        paint(cr, ellipse(note, 8, 6), {.fill = withAlpha(colour, fade), .outlineWidth = 2, .outline = withAlpha(kOutline, fade), .highlight = false});
    }
}

// [SECTION] story selection

void drawLevelBackground(cairo_t* cr)
{
    useScreenFrame(cr);
    gradientFill(cr, roundedRect({512, 384}, 1024, 768, 0), {0, 0}, {0, 768}, hex(0xe6dcff), hex(0xffe0ee));
    for (int i = 0; i < 9; ++i) {
        const Pt c{60.0 + i * 120, 730.0 - (i % 2) * 20};
        fill(cr, unite({circle(c, 50), circle({c.x + 45, c.y + 10}, 45), circle({c.x - 45, c.y + 12}, 40)}), hex(0xffffff, 0.7));
    }
    // Stage curtains at the top, as if the stories were shows.
    for (int i = 0; i < 16; ++i)
        paint(cr, blob({{i * 66.0, -4}, {i * 66.0 + 66, -4}, {i * 66.0 + 58, 40}, {i * 66.0 + 33, 56}, {i * 66.0 + 8, 40}}),
            {.fill = (i % 2) ? hex(0xff8fb8) : hex(0xffb0cc), .outlineWidth = 2, .highlight = false});
    sparkles(cr, 30, 11, hex(0xffffff, 0.9));
}

// The corner badge: the story's own little scene on its disc in a yellow ring.
void drawStoryBadge(cairo_t* cr, const StoryCard& card, Pt c, double r)
{
    paint(cr, circle(c, r), {.fill = hex(0xffd34f), .highlight = false});
    paint(cr, circle(c, r * 0.8), {.fill = card.sceneColour, .shade = false, .highlight = false});
    card.drawScene(cr, c, r);
    stroke(cr, circle(c, r * 0.8), kOutline, 2.5);
    stroke(cr, circle(c, r), kOutline, 2.5);
}

void drawStoryButton(cairo_t* cr, const StoryCard& b)
{
    const Size s = sizes::kStoryButton;
    useLocalFrame(cr, s);
    const Shape card = roundedRect({0, 0}, s.width - 10, s.height - 10, 38);
    paint(cr, card, {.fill = b.colour, .highlight = false});
    clipped(cr, card, [&] {
        for (int i = 0; i < 8; ++i) fill(cr, circle({-150.0 + i * 44, 100.0 - (i % 2) * 30}, 26), hex(0xffffff, 0.35));
        // The girl from the chin up to her shoulders, on the left of the card.
        cairo_save(cr);
        // Each girl's head is shown at one size, whatever her story's scale.
        const FaceGeometry& g = *b.face;
        const double scale = 0.56 * makeover::kGeometry.headRx / g.headRx;
        cairo_translate(cr, -50, 8);
        cairo_scale(cr, scale, -scale);
        cairo_translate(cr, -g.headCentre.x, -(g.headCentre.y - 60 * g.headRx / makeover::kGeometry.headRx));
        drawGirl(cr, g, *b.look);
        drawBlush(cr, g, {.colour = hex(0xff8aa0, 0.7)});
        cairo_restore(cr);
        // The story's name on a ribbon across the bottom of the card.
        paint(cr, roundedRect({-36, 104}, 290, 50, 18), {.fill = hex(0xffffff), .highlight = false});
        outlinedText(cr, b.title, {-36, 104}, 32, 7, hex(0xff8fb8), hex(0xf2557f));
    });
    stroke(cr, card, kOutline, 3);
    drawStoryBadge(cr, b, {118, -62}, 48);
    // A play mark saying "tap to start".
    drawBadge(cr, {.centre = {118, 62}, .radius = 38, .colour = hex(0x6fcf6a), .icon = Icon::Play});
}

// [SECTION] previews

std::vector<PreviewDef> shellPreviews()
{
    PreviewDef splash{.name = "shell-splash", .placements = {{"splash_tulvex_landscape.png", {512, 384}}, {"play_portrait.png", {538, 203}}}};
    // Home with the panel open and the sound animation showing (as with the sound switched off).
    const Pt girl{home::kGirlPoint.x, home::kGirlPoint.y};
    const Pt play{home::kPlayOnDesign.x, home::kPlayOnDesign.y};
    PreviewDef homeScreen{.name = "shell-home", .placements = {{home::kBackground, {512, 384}, 0, 1, kHomeStretchY},
                                              {"girl4_ipad.png", girl, 0, home::kDesignMeanScale, home::kDesignMeanScale},
                                              {home::kSoundFirstFrame, {0, 0}, 0, 1, kHomeStretchY},
                                              {home::kPlay, play, 0, kHomePlayScaleX, kHomePlayScaleY}}};
    for (int i = 2; i >= 0; --i) {
        const char* files[] = {home::kSettingImage, home::kSoundOnImage, home::kShareImage};
        const double x = home::kSettingOnDesign.x + i * (sizes::kPanelButton.width * kPanelShownScaleX + home::kPanelGap);
        homeScreen.placements.push_back({files[i], {x, home::kSettingOnDesign.y}, 0, kPanelShownScaleX, 1});
    }
    namespace level = game::LevelScreenSheet;
    PreviewDef stories{.name = "shell-stories", .placements = {{level::kBackground, {512, 384}},
                                                               {level::kHomeButton.image, {level::kHomeButton.point.x, level::kHomeButton.point.y}}}};
    for (const StoryCard& card : storyCards()) stories.placements.push_back({card.button.image, {card.button.point.x, card.button.point.y}});
    return {splash, homeScreen, stories};
}

}  // namespace

// [SECTION] catalogue

void addShellPictures(Catalog& catalog)
{
    const std::vector<StoryCard> cards = storyCards();
    std::string stamp = std::string(ART_SOURCE_STAMP) + toolkitStamp();
    for (const StoryCard& card : cards) stamp += card.stamp;
    PictureGroup& group = catalog.beginGroup("shell", stamp);
    auto& out = group.pictures;

    out.push_back({.name = "splash_tulvex_landscape.png", .size = sizes::kScreen, .draw = drawSplash});
    out.push_back(localPicture("play_portrait.png", sizes::kSplashPlay, [](cairo_t* cr) {
        drawBadge(cr, {.centre = {0, 0}, .radius = 98, .colour = hex(0x6fcf6a), .icon = Icon::Play});
    }));

    out.push_back({.name = "main_bg_ipad.png", .size = sizes::kHomeBackground, .draw = drawHomeBackground});
    for (int i = 0; i < 4; ++i)
        out.push_back({.name = numbered("girl", i + 1, "_ipad.png"), .size = sizes::kHomeGirl, .draw = [i](cairo_t* cr) { drawHomeGirl(cr, kHomePoses[i]); }});
    for (int f = 1; f <= kSoundFrames; ++f)
        out.push_back({.name = numbered("soundon", f, "_ipad.png"), .size = sizes::kSoundAnimation, .draw = [f](cairo_t* cr) { drawSoundFrame(cr, f - 1); }});
    out.push_back(localPicture("play_ipad.png", sizes::kHomePlay, [](cairo_t* cr) {
        drawBadge(cr, {.centre = {0, 0}, .radius = 98, .colour = hex(0x6fcf6a), .icon = Icon::Play});
    }, kHomePlayScaleX, kHomePlayScaleY));
    for (const PanelButton& b : kPanelButtons)
        out.push_back(localPicture(b.file, sizes::kPanelButton, [b](cairo_t* cr) {
            drawBadge(cr, {.centre = {0, 0}, .radius = sizes::kPanelButton.height * 0.5 - 1, .colour = b.colour, .icon = b.icon});
        }, kPanelShownScaleX));

    out.push_back({.name = "Level_BG_IPAD.png", .size = sizes::kScreen, .draw = drawLevelBackground});
    out.push_back(localPicture(game::LevelScreenSheet::kHomeButton.image, sizes::kStoryHome, [](cairo_t* cr) {
        drawBadge(cr, {.centre = {0, 0}, .radius = sizes::kStoryHome.height * 0.5 - 1, .colour = hex(0xffa34f), .icon = Icon::Home});
    }));
    for (const StoryCard& card : cards) out.push_back({.name = card.button.image, .size = sizes::kStoryButton, .draw = [card](cairo_t* cr) { drawStoryButton(cr, card); }});

    group.previews = shellPreviews();
}

}  // namespace art
