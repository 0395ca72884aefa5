// The MakeOver facial stage: its data tables, its creation, its chain of step
// starters and checks, and its touch tests in their fixed order.
//
// Sections: data tables | scene and creation | step starters | checks | touches | helpers

#include "game/facial/MakeOver_1.h"

#include "game/dressup/MakeOver_2.h"
#include "game/facial/FrameRun.h"
#include "game/platform/demoClass.h"
#include "game/screens/HelloWorld.h"
#include "game/screens/LevelScreen.h"

#include <engine/Actions.h>
#include <engine/Context.h>
#include <engine/Log.h>

#include <span>

namespace game {

using engine::Vec2;
using facial::FrameRun;

namespace {

// [SECTION] data tables

enum class Place { Design, Raw };  // Raw: the point as it is, not times the window factors

struct SpriteRow {
    const char* file;
    Vec2 at;                      // design point, or a parking point
    int z = 0;
    float rotation = 0.0f;        // degrees, clockwise
    float xScale = 1.0f;          // times the x factor
    Place place = Place::Design;
    bool hidden = false;
};

// Every sprite of the stage, in the order it is created and added (row 1 is the background).
constexpr SpriteRow kSprites[] = {
    {.file = "Makeover2_bg_ipad.png",                .at = {512, 384}},                       //  1 background
    {.file = "Makeover2_part2wash_red1_ipad.png",    .at = kParked, .z = 2},                  //  2 red whole-cream layer
    {.file = "Makeover2_part3wash_green1_ipad.png",  .at = kParked, .z = 2},                  //  3 green whole-cream layer
    {.file = "Makeover2_part1wash_purple1_ipad.png", .at = kParked, .z = 2},                  //  4 blue whole-cream layer
    {.file = "Makeover2_part1_red7_ipad.png",        .at = {724, 536}, .z = 1},               //  5 red region 1
    {.file = "Makeover2_part2_red7_ipad.png",        .at = {711, 431}, .z = 1},               //  6 red region 2
    {.file = "Makeover2_part3_red7_ipad.png",        .at = {654, 368}, .z = 1},               //  7 red region 3
    {.file = "Makeover2_part4_red7_ipad.png",        .at = {794, 381}, .z = 1},               //  8 red region 4
    {.file = "Makeover2_part5_red7_ipad.png",        .at = {726, 314}, .z = 1},               //  9 red region 5
    {.file = "Makeover2_part1_green7_ipad.png",      .at = {724, 539}, .z = 1},               // 10 green region 1
    {.file = "Makeover2_part2_green7_ipad.png",      .at = {725, 410}, .z = 1},               // 11 green region 2
    {.file = "Makeover2_part3_green7_ipad.png",      .at = {661, 369}, .z = 1},               // 12 green region 3
    {.file = "Makeover2_part4_green7_ipad.png",      .at = {790, 378}, .z = 1},               // 13 green region 4
    {.file = "Makeover2_part5_green7_ipad.png",      .at = {728, 318}, .z = 1},               // 14 green region 5
    {.file = "Makeover2_part1_purple7_ipad.png",     .at = {722, 537}, .z = 1},               // 15 blue region 1
    {.file = "Makeover2_part2_purple7_ipad.png",     .at = {712, 433}, .z = 1},               // 16 blue region 2
    {.file = "Makeover2_part3_purple7_ipad.png",     .at = {660, 369}, .z = 1},               // 17 blue region 3
    {.file = "Makeover2_part4_purple7_ipad.png",     .at = {788, 382}, .z = 1},               // 18 blue region 4
    {.file = "Makeover2_part5_purple7_ipad.png",     .at = {729, 319}, .z = 1},               // 19 blue region 5
    {.file = "Makeover2_btnmenu_ipad.png",           .at = {200, 715}, .xScale = 0.8f},       // 20 menu sprite
    {.file = "Makeover2_btnhome_ipad.png",           .at = kNeverSeen, .place = Place::Raw},  // 21 home sprite
    {.file = "Makeover2_btnsoundon_ipad.png",        .at = kNeverSeen, .place = Place::Raw},  // 22 sound sprite
    {.file = "Makeover2_hair7back_ipad.png",         .at = {813, 439}},                       // 23 back hair
    {.file = "Makeover2_body_ipad.png",              .at = {732, 318}},                       // 24 body
    {.file = "Makeover2_mask7_ipad.png",             .at = {725, 427}},                       // 25 face overlay, red cream
    {.file = "Makeover2_mask6_ipad.png",             .at = {725, 427}},                       // 26 face overlay, green cream
    {.file = "Makeover2_mask5_ipad.png",             .at = {698, 462}},                       // 27 face overlay, blue cream
    {.file = "Makeover2_top1_ipad.png",              .at = {738, 128}},                       // 28 top
    {.file = "Makeover2_hair7_ipad.png",             .at = {751, 438}},                       // 29 hair
    {.file = "Makeover2_eyeball1_ipad.png",          .at = {715, 426}},                       // 30 eyes
    {.file = "Makeover2_eyelash1_ipad.png",          .at = {714, 458}},                       // 31 eyelashes
    {.file = "Makeover2_eyebro_ipad.png",            .at = {714, 460}},                       // 32 eyebrows
    {.file = "Makeover2_eyebrow5_ipad.png",          .at = {644, 488}},                       // 33 eyebrow hair 1
    {.file = "Makeover2_eyebrow6_ipad.png",          .at = {642, 487}},                       // 34 eyebrow hair 2
    {.file = "Makeover2_eyebrow1_ipad.png",          .at = {742, 496}},                       // 35 eyebrow hair 3
    {.file = "Makeover2_eyebrow2_ipad.png",          .at = {762, 507}},                       // 36 eyebrow hair 4
    {.file = "Makeover2_eyebrow3_ipad.png",          .at = {788, 503}},                       // 37 eyebrow hair 5
    {.file = "Makeover2_eyebrow4_ipad.png",          .at = {687, 490}},                       // 38 eyebrow hair 6
    {.file = "Makeover2_eyehair_ipad.png",           .at = kParked, .hidden = true},          // 39 tweezers tip
    {.file = "Makeover2_mask8_ipad.png",             .at = {700, 532}},                       // 40 spot 1
    {.file = "Makeover2_mask8_ipad.png",             .at = {796, 376}},                       // 41 spot 2
    {.file = "Makeover2_mask8_ipad.png",             .at = {732, 380}},                       // 42 spot 3
    {.file = "Makeover2_mask8_ipad.png",             .at = {670, 368}},                       // 43 spot 4
    {.file = "Makeover2_mask8_ipad.png",             .at = {733, 305}},                       // 44 spot 5
    {.file = "Makeover2_mask8_ipad.png",             .at = {693, 455}},                       // 45 spot 6
    {.file = "Makeover2_mask8_ipad.png",             .at = {661, 524}},                       // 46 spot 7
    {.file = "Makeover2_mask8_ipad.png",             .at = kParked, .hidden = true},          // 47 dot cutter tip
    {.file = "Makeover2_lips1_ipad.png",             .at = {711, 335}},                       // 48 lips
    {.file = "Makeover2_product8_ipad.png",          .at = {110, 179}},                       // 49 red tray item
    {.file = "makeover2_arrow_ipad.png",             .at = kParked, .z = 3},                  // 50 arrow
    {.file = "Makeover2_product3_ipad.png",          .at = {303, 91}, .rotation = 90},        // 51 brush picture in the tray
    {.file = "Makeover2_product3_ipad.png",          .at = {303, 91}, .z = 3, .rotation = 90},// 52 brush (tool)
    {.file = "Makeover2_mask8_ipad.png",             .at = kParked, .hidden = true},          // 53 brush tip
    {.file = "Makeover2_product1_ipad.png",          .at = {212, 233}},                       // 54 green tray item
    {.file = "Makeover2_product7_ipad.png",          .at = {292, 230}},                       // 55 blue tray item
    {.file = "Makeover2_product2_ipad.png",          .at = {371, 248}},                       // 56 spray tray item
    {.file = "Makeover2_product4_ipad.png",          .at = {144, 89}, .rotation = 90},        // 57 dot cutter tray item
    {.file = "Makeover2_product6_ipad.png",          .at = {91, 52}, .rotation = 90},         // 58 tweezers tray item
    {.file = "Makeover2_product9_ipad.png",          .at = {431, 118}},                       // 59 chips tray item
    {.file = "Makeover2_product13_ipad.png",         .at = kParked, .z = 3, .hidden = true},  // 60 wiping tool
    {.file = "Makeover2_product4_ipad.png",          .at = kParked, .z = 3, .rotation = -135, .hidden = true},  // 61 dot cutter (tool)
    {.file = "Makeover2_product11_ipad.png",         .at = kParked},                          // 62 chip 1
    {.file = "Makeover2_product11_ipad.png",         .at = kParked},                          // 63 chip 2
    {.file = "Makeover2_product5_ipad.png",          .at = kParked, .z = 1, .rotation = 45, .hidden = true},    // 64 tweezers (tool)
    {.file = "Makeover2_btnnext_ipad.png",           .at = kParked},                          // 65 next button
};
static_assert(std::size(kSprites) == 65, "one row per sprite, rows 1 to 65");

// Rows that the logic names.
namespace row {
constexpr int kBackground = 1, kRedLayer = 2, kGreenLayer = 3, kBlueLayer = 4;
constexpr int kRedRegion1 = 5, kGreenRegion1 = 10, kBlueRegion1 = 15;
constexpr int kMenu = 20, kHome = 21, kSound = 22;
constexpr int kRedOverlay = 25, kGreenOverlay = 26, kBlueOverlay = 27;
constexpr int kHair1 = 33, kTweezersTip = 39, kSpot1 = 40, kDotCutterTip = 47;
constexpr int kRedTray = 49, kArrow = 50, kBrush = 52, kBrushTip = 53;
constexpr int kGreenTray = 54, kBlueTray = 55, kSprayTray = 56, kDotCutterTray = 57, kTweezersTray = 58, kChipsTray = 59;
constexpr int kTowel = 60, kDotCutter = 61, kChip1 = 62, kChip2 = 63, kTweezers = 64, kNext = 65;
constexpr int kLast = 65;
}  // namespace row

constexpr int kSpotCount = 7, kHairCount = 6, kRemovalFlags = 10;

// The steps: number, where the hint jump stands, and the tray item that answers.
struct StepRow {
    int step;
    Vec2 arrowAt;
    int trayRow;
};
constexpr float kHintRotation = 90;
constexpr StepRow kSteps[] = {
    {.step = 1, .arrowAt = {110, 310}, .trayRow = row::kRedTray},        // RedCreamAction
    {.step = 2, .arrowAt = {363, 439}, .trayRow = row::kSprayTray},      // sprayAction
    {.step = 3, .arrowAt = {208, 413}, .trayRow = row::kGreenTray},      // GreenCreamAction
    {.step = 4, .arrowAt = {153, 220}, .trayRow = row::kDotCutterTray},  // dotcutterAction
    {.step = 5, .arrowAt = {288, 413}, .trayRow = row::kBlueTray},       // BlueCreamAction
    {.step = 6, .arrowAt = {427, 237}, .trayRow = row::kChipsTray},      // chipsShowAction
    {.step = 7, .arrowAt = {52, 164},  .trayRow = row::kTweezersTray},   // eyebroCutterAction
};
static_assert(std::size(kSteps) == 7);

// The hint swing at every pick-up, at red region 1 and at each wipe.
constexpr facial::SwingDef kSwing{.a = {445, 490}, .b = {485, 490}, .rotation = 0};

// Tip offsets from the finger.
constexpr Vec2 kBrushTipOffset{0, 0};
constexpr Vec2 kDotCutterTipOffset{43, 40};
constexpr Vec2 kTweezersTipOffset{43, 40};

// The brush strokes of regions 1 to 5, the same for the three creams (0.3 s per point).
constexpr Vec2 kStroke1[] = {{584, 504}, {614, 540}, {656, 522}, {700, 529}, {747, 537}};
constexpr Vec2 kStroke2[] = {{696, 480}, {699, 426}, {699, 387}};
constexpr Vec2 kStroke3[] = {{594, 384}, {642, 375}, {611, 340}};
constexpr Vec2 kStroke4[] = {{861, 401}, {785, 371}, {786, 337}};
constexpr Vec2 kStroke5[] = {{802, 316}, {771, 301}, {721, 286}};
constexpr std::span<const Vec2> kBrushStrokes[] = {kStroke1, kStroke2, kStroke3, kStroke4, kStroke5};

// The creams: first region row, whole-cream layer and where its check lays it, region frames.
struct CreamRow {
    int firstRegionRow;
    int layerRow;
    Vec2 layerPoint;
    FrameRun regionFrames[facial::Cream::kRegions];  // the last frame is the region's final image
};
constexpr CreamRow kRed{
    .firstRegionRow = row::kRedRegion1, .layerRow = row::kRedLayer, .layerPoint = {733, 440},
    .regionFrames = {{"Makeover2_part1_red<N>_ipad.png", 1, 6}, {"Makeover2_part2_red<N>_ipad.png", 1, 6},
                     {"Makeover2_part3_red<N>_ipad.png", 1, 6}, {"Makeover2_part4_red<N>_ipad.png", 1, 6},
                     {"Makeover2_part5_red<N>_ipad.png", 1, 6}}};
constexpr CreamRow kGreen{
    .firstRegionRow = row::kGreenRegion1, .layerRow = row::kGreenLayer, .layerPoint = {722, 442},
    .regionFrames = {{"Makeover2_part1_green<N>_ipad.png", 1, 6}, {"Makeover2_part2_green<N>_ipad.png", 1, 6},
                     {"Makeover2_part3_green<N>_ipad.png", 1, 6}, {"Makeover2_part4_green<N>_ipad.png", 1, 6},
                     {"Makeover2_part5_green<N>_ipad.png", 1, 6}}};
constexpr CreamRow kBlue{
    .firstRegionRow = row::kBlueRegion1, .layerRow = row::kBlueLayer, .layerPoint = {722, 442},
    .regionFrames = {{"Makeover2_part1_purple<N>_ipad.png", 1, 6}, {"Makeover2_part2_purple<N>_ipad.png", 1, 6},
                     {"Makeover2_part3_purple<N>_ipad.png", 1, 6}, {"Makeover2_part4_purple<N>_ipad.png", 1, 6},
                     {"Makeover2_part5_purple<N>_ipad.png", 1, 6}}};

// The wipes: the layer's removal frames (0.2 s each) and the face overlay they park.
struct WipeRow {
    FrameRun frames[2];  // frames 1 to 7, then frame 8
    int overlayRow;
};
constexpr WipeRow kRedWipe{
    .frames = {{"Makeover2_part2wash_red<N>_ipad.png", 1, 7}, {"Makeover2_part5_red7_ipad.png"}},
    .overlayRow = row::kRedOverlay};
constexpr WipeRow kGreenWipe{
    .frames = {{"Makeover2_part3wash_green<N>_ipad.png", 1, 7}, {"Makeover2_part5_green7_ipad.png"}},
    .overlayRow = row::kGreenOverlay};
constexpr WipeRow kBlueWipe{
    .frames = {{"Makeover2_part1wash_purple<N>_ipad.png", 1, 7}, {"Makeover2_part5_purple7_ipad.png"}},
    .overlayRow = row::kBlueOverlay};
// The wiping tool's strokes over the face (0.5 s each), then off to the design point (10000, 10000).
constexpr Vec2 kWipeStrokes[] = {{766, 568}, {845, 530}, {714, 484}, {827, 440}, {722, 432}, {779, 399}};
constexpr double kWipeFrameDelay = 0.2;

// Chips on the eyes.
constexpr Vec2 kChip1OnEye{648, 449};
constexpr Vec2 kChip2OnEye{770, 446};

// The tweezers snap open and shut while they are out.
constexpr FrameRun kTweezersFrames[] = {{"Makeover2_product5_ipad.png"}, {"Makeover2_product6_ipad.png"}};
constexpr double kTweezersFrameDelay = 0.1;

// Sound sprite images (its test never fires: the sprite lies outside the window).
constexpr const char* kSoundOn = "Makeover2_btnsoundon_ipad.png";
constexpr const char* kSoundOff = "Makeover2_btnsoundoff_ipad.png";

// Delays, in seconds.
constexpr double kCheckInterval = 1.0;     // completion and removal checks
constexpr double kArrowJumpDelay = 1.2;    // step starter to hint jump
constexpr double kAfterCream = 1.0;        // completion check to the next starter
constexpr double kAfterWipe = 3.7;         // wipe to the next starter
constexpr double kChipsOnEyes = 2.0;       // chips tap to hideChipsAction
constexpr double kSprayAfterChips = 1.0;   // chips tap to sprayAction
constexpr double kBackKeyDelay = 1.0;
constexpr double kFade = 1.0;

}  // namespace

// [SECTION] scene and creation

std::unique_ptr<engine::Scene> MakeOver_1::scene() { return sceneWith<MakeOver_1>(); }

std::unique_ptr<MakeOver_1> MakeOver_1::create() { return createLayer<MakeOver_1>(); }

bool MakeOver_1::init() {
    if (!Layer::init()) return false;
    sendScreenName(className());
    demoClass::Promotion_ShowHomeScreenPopup(false);
    setTouchEnabled(true);
    factors_ = WindowFactors::read();
    stepNumber_ = 0;
    brush_.hasDragLock = true;
    brush_.dragLock = 1;
    spots_.clear();
    hairs_.clear();
    placeBackground();
    defaultCharacter();
    RedCreamAction();
    scheduleOnce(&MakeOver_1::keyback_delay, kBackKeyDelay);
    return true;
}

void MakeOver_1::placeBackground() {
    rows_[row::kBackground] = addBackground(*this, kSprites[0].file, factors_);
}

void MakeOver_1::defaultCharacter() {
    createRows();
    wireToolkit();
    spots_.clear();
    hairs_.clear();
    tweezers_.sprite->runAction(engine::RepeatForever::create(
        engine::Animate::create({facial::frameFiles(kTweezersFrames), kTweezersFrameDelay})));
}

void MakeOver_1::createRows() {
    for (int n = row::kBackground + 1; n <= row::kLast; ++n) {
        const SpriteRow& r = kSprites[n - 1];
        engine::Sprite* s = addSprite(*this, r.file, r.at, factors_, r.z);
        if (r.place == Place::Raw) s->setPosition(r.at);
        s->setScaleX(factors_.xFactor * r.xScale);
        s->setRotation(r.rotation);
        s->setVisible(!r.hidden);
        rows_[n] = s;
    }
}

namespace {

facial::Cream::Region regionOf(engine::Sprite* sprite, const FrameRun& frames, int k) {
    std::vector<std::string> files = facial::frameFiles(frames);
    std::string finalImage = files.back();
    return {.sprite = sprite, .frames = std::move(files), .finalImage = std::move(finalImage),
            .brushPath = kBrushStrokes[k], .tipAfterHit = kParked};
}

void wireCream(facial::Cream& cream, const CreamRow& def, const std::array<engine::Sprite*, 66>& rows) {
    for (int k = 0; k < facial::Cream::kRegions; ++k)
        cream.regions[k] = regionOf(rows[def.firstRegionRow + k], def.regionFrames[k], k);
    cream.wholeLayer = rows[def.layerRow];
    cream.layerPoint = def.layerPoint;
    cream.regionPark = kParked;
}

void wireWipe(facial::Wipe& wipe, const WipeRow& def, const facial::Tool& towel, const facial::Cream& cream,
              const std::array<engine::Sprite*, 66>& rows, Vec2 toolPark) {
    wipe.tool = &towel;
    wipe.cream = &cream;
    wipe.frames = facial::frameFiles(def.frames);
    wipe.frameDelay = kWipeFrameDelay;
    wipe.path = kWipeStrokes;
    wipe.toolPark = toolPark;
    wipe.overlay = rows[def.overlayRow];
    wipe.overlayPark = kParked;
}

void wireRemovals(facial::RemovalSet& set, const std::array<engine::Sprite*, 66>& rows, int first, int count) {
    set.targets.assign(rows.begin() + first, rows.begin() + first + count);
    set.flagCount = kRemovalFlags;
    set.park = kParked;
}

}  // namespace

void MakeOver_1::wireToolkit() {
    topBar_ = {.menu = row(row::kMenu), .home = row(row::kHome), .sound = row(row::kSound),
               .soundOnImage = kSoundOn, .soundOffImage = kSoundOff};
    arrow_.arrow = row(row::kArrow);
    brush_.sprite = row(row::kBrush);
    brush_.tip = row(row::kBrushTip);
    brush_.tipOffset = kBrushTipOffset;
    towel_ = {.sprite = row(row::kTowel)};
    dotCutter_ = {.sprite = row(row::kDotCutter), .tip = row(row::kDotCutterTip), .tipOffset = kDotCutterTipOffset};
    tweezers_ = {.sprite = row(row::kTweezers), .tip = row(row::kTweezersTip), .tipOffset = kTweezersTipOffset};
    wireCream(red_, kRed, rows_);
    wireCream(green_, kGreen, rows_);
    wireCream(blue_, kBlue, rows_);
    const Vec2 towelPark = factors_.at(kParked.x, kParked.y);
    wireWipe(redWipe_, kRedWipe, towel_, red_, rows_, towelPark);
    wireWipe(greenWipe_, kGreenWipe, towel_, green_, rows_, towelPark);
    wireWipe(blueWipe_, kBlueWipe, towel_, blue_, rows_, towelPark);
    wireRemovals(spots_, rows_, row::kSpot1, kSpotCount);
    wireRemovals(hairs_, rows_, row::kHair1, kHairCount);
    chips_.slices = {{row(row::kChip1), kChip1OnEye}, {row(row::kChip2), kChip2OnEye}};
    facial::TrayItem* trays[] = {&redTray_, &sprayTray_, &greenTray_, &dotCutterTray_,
                                 &blueTray_, &chipsTray_, &tweezersTray_};
    for (size_t i = 0; i < std::size(kSteps); ++i) *trays[i] = {row(kSteps[i].trayRow), kSteps[i].step};
    next_.sprite = row(row::kNext);
}

// [SECTION] step starters

void MakeOver_1::RedCreamAction() {
    beginStep(1);
    schedule(&MakeOver_1::redcremcomplete, kCheckInterval);
}

void MakeOver_1::sprayAction() {
    putArrowAway();
    brush_.parkAndHide(kParkedFar);
    beginStep(2);
}

void MakeOver_1::GreenCreamAction() {
    putArrowAway();
    setTouchEnabled(true);
    towel_.parkAndHide(kParkedFar);
    red_.wholeLayer->setPosition(kParkedFar);
    red_.wholeLayer->setVisible(false);
    beginStep(3);
    schedule(&MakeOver_1::greencremcomplete, kCheckInterval);
}

void MakeOver_1::dotcutterAction() {
    putArrowAway();
    setTouchEnabled(true);
    towel_.parkAndHide(kParkedFar);
    beginStep(4);
    schedule(&MakeOver_1::dotSpotHideAction, kCheckInterval);
}

void MakeOver_1::BlueCreamAction() {
    putArrowAway();
    dotCutter_.parkAndHide(kParkedFar);
    beginStep(5);
    schedule(&MakeOver_1::bluecremcomplete, kCheckInterval);
}

void MakeOver_1::chipsShowAction() {
    putArrowAway();
    setTouchEnabled(true);
    brush_.parkAndHide(kParkedFar);
    brush_.parkTip(kParkedFar);
    towel_.parkAndHide(kParkedFar);
    green_.wholeLayer->setPosition(kParkedFar);
    green_.wholeLayer->setVisible(false);
    brush_.dragLock = 1;
    beginStep(6);
}

void MakeOver_1::eyebroCutterAction() {
    putArrowAway();
    setTouchEnabled(true);
    towel_.parkAndHide(kParkedFar);
    beginStep(7);
    schedule(&MakeOver_1::hideEyebroAction, kCheckInterval);
}

void MakeOver_1::nextAction() {
    tweezers_.parkAndHide(kParked);
    tweezers_.sprite->stopAllActions();
    arrow_.parkAndHide(kParked);
    next_.showAt(factors_.centre());
}

void MakeOver_1::beginStep(int step) {
    stepNumber_ = step;
    const StepRow& s = kSteps[step - 1];
    arrow_.pointAt(factors_.at(s.arrowAt.x, s.arrowAt.y), kHintRotation);
    scheduleOnce(&MakeOver_1::arrowAction, kArrowJumpDelay);
}

void MakeOver_1::putArrowAway() { arrow_.stopAndPark(kParked); }

// [SECTION] checks and timers

void MakeOver_1::redcremcomplete() {
    if (!red_.checkComplete(*this)) return;
    brush_.dragLock = 1;
    brush_.parkTip(kParked);
    scheduleOnce(&MakeOver_1::sprayAction, kAfterCream);
    unschedule(&MakeOver_1::redcremcomplete);
}

void MakeOver_1::greencremcomplete() {
    if (!green_.checkComplete(*this)) return;
    scheduleOnce(&MakeOver_1::sprayAction, kAfterCream);
    unschedule(&MakeOver_1::greencremcomplete);
}

void MakeOver_1::bluecremcomplete() {
    if (!blue_.checkComplete(*this)) return;
    brush_.parkTip(kParkedFar);
    scheduleOnce(&MakeOver_1::chipsShowAction, kAfterCream);
    unschedule(&MakeOver_1::bluecremcomplete);
}

void MakeOver_1::dotSpotHideAction() {
    engine::log("call dotspotHide");
    if (!spots_.allTaken()) return;
    spots_.clear();
    BlueCreamAction();
    unschedule(&MakeOver_1::dotSpotHideAction);
}

void MakeOver_1::hideEyebroAction() {
    if (!hairs_.allTaken()) return;
    hairs_.clear();
    nextAction();
    unschedule(&MakeOver_1::hideEyebroAction);
}

void MakeOver_1::hideChipsAction() { chips_.slideOff(kParked); }

void MakeOver_1::arrowAction() { arrow_.jump(); }

void MakeOver_1::keyback_delay() { setKeypadEnabled(true); }

// [SECTION] touches and back key

void MakeOver_1::ccTouchesBegan(const engine::TouchSet& touches) {
    if (!readTouchInLayer(touches, *this, touchPoint_)) return;
    const Vec2 p = touchPoint_;
    if (topBar_.homeTouched(p)) engine::director().replaceScene(HelloWorld::scene(), kFade);  //  1
    if (topBar_.soundTouched(p)) topBar_.switchSound();                                      //  2
    if (topBar_.menuTouched(p)) leaveStageToLevelScreen(*this);                              //  3
    if (redTray_.answers(p, stepNumber_)) pickUpCream(red_, p);                              //  4
    paintRegions(red_, true);                                                                //  5
    tryWipe(redWipe_, &MakeOver_1::GreenCreamAction);                                        //  6
    if (greenTray_.answers(p, stepNumber_)) pickUpCream(green_, p);                          //  7
    paintRegions(green_, false);                                                             //  8
    tryWipe(greenWipe_, &MakeOver_1::dotcutterAction);                                       //  9
    if (dotCutterTray_.answers(p, stepNumber_)) {                                            // 10
        arrow_.swing(kSwing);
        dotCutter_.pickUp(p);
    }
    spots_.takeUnderTip(dotCutter_);                                                         // 11
    if (blueTray_.answers(p, stepNumber_)) pickUpCream(blue_, p);                            // 12
    paintRegions(blue_, false);                                                              // 13
    tryWipe(blueWipe_, &MakeOver_1::eyebroCutterAction);                                     // 14
    if (chipsTray_.answers(p, stepNumber_)) tapChips();                                      // 15
    if (sprayTray_.answers(p, stepNumber_)) {                                                // 16
        arrow_.swing(kSwing);
        towel_.pickUp(p);
    }
    if (tweezersTray_.answers(p, stepNumber_)) {                                             // 17
        arrow_.swing(kSwing);
        tweezers_.pickUp(p);
    }
    hairs_.takeUnderTip(tweezers_);                                                          // 18
    if (next_.touched(p)) leaveToNextStage();                                                // 19
}

void MakeOver_1::ccTouchesMoved(const engine::TouchSet& touches) {
    Vec2 p;
    if (!readTouchGL(touches, p)) return;
    touchPoint_ = p;
    dragTool(brush_, p);
    dragTool(towel_, p);
    dragTool(dotCutter_, p);
    dragTool(tweezers_, p);
}

void MakeOver_1::ccTouchesEnded(const engine::TouchSet& touches) {
    touchInGL(touches, touchPoint_);
    topBar_.showMenu();
}

void MakeOver_1::keyBackClicked() { engine::director().replaceScene(LevelScreen::scene()); }

// [SECTION] helpers

void MakeOver_1::pickUpCream(facial::Cream& cream, Vec2 p) {
    arrow_.swing(kSwing);
    brush_.dragLock = 0;
    cream.pick();
    brush_.pickUp(p);
}

void MakeOver_1::paintRegions(facial::Cream& cream, bool swingsAtFirstRegion) {
    const int painted = cream.paintUnderTip(*this, brush_);
    if (swingsAtFirstRegion && painted == 0) arrow_.swing(kSwing);
}

void MakeOver_1::tryWipe(const facial::Wipe& wipe, Starter next) {
    if (!wipe.ready()) return;
    arrow_.swing(kSwing);
    wipe.run(*this);
    scheduleOnce(next, kAfterWipe);
}

void MakeOver_1::tapChips() {
    arrow_.swing(kSwing);
    chips_.layOn();
    brush_.sprite->setPosition(kParked);
    scheduleOnce(&MakeOver_1::hideChipsAction, kChipsOnEyes);
    scheduleOnce(&MakeOver_1::sprayAction, kSprayAfterChips);
}

void MakeOver_1::leaveToNextStage() { engine::director().replaceScene(MakeOver_2::scene(), kFade); }

void MakeOver_1::dragTool(const facial::Tool& tool, Vec2 p) {
    if (tool.follow(p)) topBar_.hideMenu();
}

}  // namespace game
