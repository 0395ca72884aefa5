// Sections: texture handles | frame | kept picture | textures | render targets | mapping

#include "SdlRenderer.h"

#include "../QuadClipper.h"
#include "../Texture.h"
#include "DecodeAhead.h"
#include "ImageDecoder.h"
#include "SdlLog.h"
#include "ShaderSharingPixels.h"

#include <algorithm>
#include <new>
#include <cmath>
#include <cstring>
#include <unordered_set>

namespace engine::sdl {

// [SECTION] texture handles
// A Texture's handle points at one of these. It keeps the renderer's texture set
// alive, so a texture released after its renderer is gone (SDL freed the SDL
// texture with the renderer) finds that out instead of freeing it twice.
struct TextureHandle;

struct SdlRenderer::Textures {
    SDL_Renderer* renderer = nullptr;  // nullptr once the renderer is gone
    std::unordered_set<TextureHandle*> live;
};

struct TextureHandle {
    SDL_Texture* texture = nullptr;  // null: nothing of the picture can be seen
    std::shared_ptr<SdlRenderer::Textures> owner;
    bool opaque = false;  // every pixel has full alpha
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    // The part of the picture that needs drawing (its uv, 0..1), when it has fully
    // transparent margins, and the picture's share of the texture.
    bool clipped = false;
    float u0 = 0.0f, v0 = 0.0f, u1 = 1.0f, v1 = 1.0f;
    float uScale = 1.0f, vScale = 1.0f;
};

namespace {

void releaseTextureHandle(void* raw) {
    auto* handle = static_cast<TextureHandle*>(raw);
    if (handle->owner->renderer && handle->texture) SDL_DestroyTexture(handle->texture);
    handle->owner->live.erase(handle);
    delete handle;
}

// A target cleared to transparent and drawn with SDL's blend holds premultiplied
// colour (c * a + dst * (1 - a) is exactly the premultiplied "over"). Reading it
// back as straight alpha would darken every half-transparent pixel, so divide.
void unpremultiply(Image& image) {
    for (size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
        const unsigned a = image.rgba[i + 3];
        if (a == 0 || a == 255) continue;
        for (size_t k = i; k < i + 3; ++k)
            image.rgba[k] = static_cast<std::uint8_t>(std::min(255u, (image.rgba[k] * 255u + a / 2) / a));
    }
}

Color premultiplied(Color c) {
    auto times = [a = c.a](std::uint8_t v) { return static_cast<std::uint8_t>((v * a + 127) / 255); };
    return {times(c.r), times(c.g), times(c.b), c.a};
}

Uint8 toByte(float unit) { return static_cast<Uint8>(std::lround(std::clamp(unit, 0.0f, 1.0f) * 255.0f)); }

// The corners (bl, br, tl, tr) of the part [u0, u1] x [v0, v1] of a quad (v = 0 at its top).
void partOf(const Vec2 corners[4], float u0, float v0, float u1, float v1, Vec2 out[4]) {
    const Vec2 tl = corners[2], across = corners[3] - corners[2], down = corners[0] - corners[2];
    const auto at = [&](float u, float v) { return tl + across * u + down * v; };
    out[0] = at(u0, v1);
    out[1] = at(u1, v1);
    out[2] = at(u0, v0);
    out[3] = at(u1, v0);
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, bool owns, SDL_Surface* surface)
    : renderer_(renderer), owns_(owns), surface_(surface), textures_(std::make_shared<Textures>()) {
    textures_->renderer = renderer_;
    shareShaders_ = !surface_ && std::strcmp(name(), "software") != 0;
    applyViewport();
}

SdlRenderer::~SdlRenderer() {
    decodeAhead_.reset();
    if (target_) SDL_DestroyTexture(target_);
    if (picture_) SDL_DestroyTexture(picture_);
    if (fillTexture_) SDL_DestroyTexture(fillTexture_);
    for (TextureHandle* handle : textures_->live) {
        if (handle->texture) SDL_DestroyTexture(handle->texture);
        handle->texture = nullptr;
    }
    textures_->live.clear();
    textures_->renderer = nullptr;
    if (owns_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

// [SECTION] frame
void SdlRenderer::beginFrame(Color clear) {
    counts_ = {};
    uploadDecoded();
    SDL_GetRendererOutputSize(renderer_, &drawnW_, &drawnH_);
    if (!bindPicture()) applyViewport();  // which lifts any clip, so the clear reaches every pixel
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(renderer_);
    lastClear_ = clear;
    intact_ = true;
    overlaid_ = false;
}

void SdlRenderer::uploadDecoded() {
    if (!decodeAhead_) return;
    for (DecodeAhead::Ready& ready : decodeAhead_->takeReady(kUploadsPerFrame, kUploadPixelsPerFrame)) {
        if (ready.texture->handle()) continue;  // drawn meanwhile by another way
        if (upload(*ready.texture, std::move(ready.image))) ++counts_.uploads;
    }
}

void SdlRenderer::drawTexture(Texture& texture, const Vec2 corners[4], float alpha) {
    const Uint8 a = toByte(alpha);
    // A refused picture (too large to draw) is never decoded.
    if (a == 0 || texture.isRefused()) return;
    const Rect area = target_ ? Rect{0, 0, static_cast<float>(targetW_), static_cast<float>(targetH_)}
                              : Rect{0, 0, design_.width, design_.height};
    ClippedQuad quad = QuadClipper::clip(corners, area);
    if (quad.empty()) return;
    TextureHandle* handle = textureFor(texture);
    if (!handle || !handle->texture) return;
    SDL_Texture* sdlTexture = handle->texture;
    if (!clipTo(*handle, corners)) return;  // its visible part falls outside the output (or the area)
    const SDL_BlendMode blend = handle->opaque && a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    if (blend != handle->blend) {
        SDL_SetTextureBlendMode(sdlTexture, blend);
        handle->blend = blend;
    }
    SDL_Vertex vertices[ClippedQuad::kMaxPoints];
    for (size_t i = 0; i < quad.count; ++i) {
        const TexturedPoint& p = quad.points[i];
        vertices[i] = {toOutput(p.position), SDL_Color{255, 255, 255, a},
                       SDL_FPoint{p.uv.x * handle->uScale, p.uv.y * handle->vScale}};
    }
    if (quad.whole) {
        static constexpr int kQuad[6] = {0, 1, 2, 2, 1, 3};
        SDL_RenderGeometry(renderer_, sdlTexture, vertices, 4, kQuad, 6);
        return;
    }
    int fan[(ClippedQuad::kMaxPoints - 2) * 3];
    int n = 0;
    for (int i = 1; i + 1 < static_cast<int>(quad.count); ++i) {
        fan[n++] = 0;
        fan[n++] = i;
        fan[n++] = i + 1;
    }
    SDL_RenderGeometry(renderer_, sdlTexture, vertices, static_cast<int>(quad.count), fan, n);
}

bool SdlRenderer::clipTo(const TextureHandle& handle, const Vec2 corners[4]) {
    if (areaClip_ && (areaClip_->w <= 0 || areaClip_->h <= 0)) return false;
    if (!handle.clipped) {
        setClip(nullptr);
        return true;
    }
    Vec2 part[4];
    partOf(corners, handle.u0, handle.v0, handle.u1, handle.v1, part);
    float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    for (const Vec2& corner : part) {
        const SDL_FPoint p = toOutput(corner);
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    // Whole pixels around it and one more, inside the output (in floats first: a
    // sprite may reach millions of pixels past it).
    const float w = static_cast<float>(areaW_), h = static_cast<float>(areaH_);
    const int x0 = static_cast<int>(std::floor(std::clamp(minX, 0.0f, w))) - 1;
    const int y0 = static_cast<int>(std::floor(std::clamp(minY, 0.0f, h))) - 1;
    const int x1 = static_cast<int>(std::ceil(std::clamp(maxX, 0.0f, w))) + 1;
    const int y1 = static_cast<int>(std::ceil(std::clamp(maxY, 0.0f, h))) + 1;
    const SDL_Rect box{x0, y0, x1 - x0, y1 - y0}, output{0, 0, areaW_, areaH_};
    SDL_Rect inside;
    if (!(maxX >= 0.0f && minX <= w && maxY >= 0.0f && minY <= h) || !SDL_IntersectRect(&box, &output, &inside))
        return false;
    if (areaClip_ && !SDL_IntersectRect(&inside, &*areaClip_, &inside)) return false;
    setClip(&inside);
    return true;
}

// No rect: the area a partial frame redraws, or none.
void SdlRenderer::setClip(const SDL_Rect* rect) {
    if (!rect && areaClip_) rect = &*areaClip_;
    if (!rect && !clip_) return;
    if (rect && clip_ && SDL_RectEquals(rect, &*clip_)) return;
    SDL_RenderSetClipRect(renderer_, rect);
    clip_ = rect ? std::optional<SDL_Rect>(*rect) : std::nullopt;
}

void SdlRenderer::fillOutput(Color color) {
    if (color.a == 0) return;
    if (areaClip_ && (areaClip_->w <= 0 || areaClip_->h <= 0)) return;
    setClip(nullptr);
    if (shareShaders_) {
        fillWithTexture(color);
        return;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderFillRect(renderer_, nullptr);
}

bool SdlRenderer::makeFillTexture() {
    if (fillTexture_) return true;
    DecodedImage white;
    white.pixels.reset(SDL_CreateRGBSurfaceWithFormat(0, 3, 3, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!white.pixels) return false;
    SDL_FillRect(white.pixels.get(), nullptr, 0xFFFFFFFFu);
    white.visible = {0, 0, 3, 3};
    TextureHandle shape;
    bool blank = false;
    fillTexture_ = makeTexture(white, shape, blank);
    if (!fillTexture_) return false;
    SDL_SetTextureBlendMode(fillTexture_, SDL_BLENDMODE_BLEND);
    return true;
}

void SdlRenderer::fillWithTexture(Color color) {
    if (!makeFillTexture()) return;
    SDL_Rect area{0, 0, targetW_, targetH_};
    if (!target_) SDL_RenderGetViewport(renderer_, &area);
    const float w = static_cast<float>(area.w), h = static_cast<float>(area.h);
    const SDL_Color c{color.r, color.g, color.b, color.a};
    const SDL_FPoint middle{0.5f, 0.5f};  // every texel is white
    const SDL_Vertex vertices[4] = {{{0, 0}, c, middle}, {{w, 0}, c, middle}, {{0, h}, c, middle}, {{w, h}, c, middle}};
    static constexpr int kQuad[6] = {0, 1, 2, 2, 1, 3};
    SDL_RenderGeometry(renderer_, fillTexture_, vertices, 4, kQuad, 6);
}

void SdlRenderer::endFrame() {
    areaClip_.reset();
    if (pictureBound_) {
        SDL_SetRenderTarget(renderer_, nullptr);
        pictureBound_ = false;
        applyViewport();
        copyPicture();
    }
    setClip(nullptr);  // whatever draws on the output next (the host's overlay) draws all of it
    if (surface_) SDL_RenderFlush(renderer_);
    else if (present_) SDL_RenderPresent(renderer_);
}

void SdlRenderer::invalidateStateCache() {
    intact_ = false;
    applyViewport();
}

int SdlRenderer::largestTextureSide() const {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) != 0) return 0;
    // SDL gives 0 for a side it does not limit (the software renderer).
    if (info.max_texture_width <= 0) return info.max_texture_height;
    if (info.max_texture_height <= 0) return info.max_texture_width;
    return std::min(info.max_texture_width, info.max_texture_height);
}

const char* SdlRenderer::name() const {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer_, &info) == 0 ? info.name : "unknown";
}

// [SECTION] kept picture
void SdlRenderer::keepPicture(bool on, bool wholeFrames, bool inBackBuffer) {
    keepPicture_ = on && !surface_;
    wholeFrames_ = wholeFrames;
    intact_ = false;
    if (keepPicture_ && inBackBuffer && !backBufferTried_) {
        backBufferTried_ = true;
        backBufferSurvives_ = backBufferSurvivesPresents();
    }
    backBufferKept_ = keepPicture_ && inBackBuffer && backBufferSurvives_;
    if (!on && picture_) {
        SDL_DestroyTexture(picture_);
        picture_ = nullptr;
    }
}

// Three presents of three colours, each read back from the back buffer after its
// present: a driver that presents by copying keeps it (GL on a software rasteriser
// does), one that flips between buffers hands back another.
bool SdlRenderer::backBufferSurvivesPresents() {
    if (surface_ || target_) return false;
    static constexpr Color kMarks[] = {{1, 2, 3, 255}, {4, 5, 6, 255}, {7, 8, 9, 255}};
    SDL_RenderSetViewport(renderer_, nullptr);
    bool kept = true;
    for (const Color& mark : kMarks) {
        SDL_SetRenderDrawColor(renderer_, mark.r, mark.g, mark.b, mark.a);
        SDL_RenderClear(renderer_);
        SDL_RenderPresent(renderer_);
        std::uint8_t pixel[4] = {};
        const SDL_Rect corner{0, 0, 1, 1};
        kept = kept && SDL_RenderReadPixels(renderer_, &corner, SDL_PIXELFORMAT_RGBA32, pixel, 4) == 0 &&
               pixel[0] == mark.r && pixel[1] == mark.g && pixel[2] == mark.b;
    }
    applyViewport();
    return kept;
}

void SdlRenderer::drawnOver() {
    if (backBufferKept_) overlaid_ = true;
}

bool SdlRenderer::outputIntact() const {
    if (!intact_ || target_) return false;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w == drawnW_ && h == drawnH_;
}

bool SdlRenderer::keepsPicture() const {
    if (!keepPicture_ || wholeFrames_ || !outputIntact()) return false;
    return backBufferKept_ ? !overlaid_ : picture_ != nullptr;
}

SDL_Rect SdlRenderer::windowArea() const {
    if (viewport_.w > 0 && viewport_.h > 0) return viewport_;
    SDL_Rect area{0, 0, 0, 0};
    SDL_GetRendererOutputSize(renderer_, &area.w, &area.h);
    return area;
}

bool SdlRenderer::bindPicture() {
    if (!keepPicture_ || backBufferKept_ || surface_ || target_) return false;
    const SDL_Rect area = windowArea();
    int w = 0, h = 0;
    if (picture_) SDL_QueryTexture(picture_, nullptr, nullptr, &w, &h);
    if (!picture_ || w != area.w || h != area.h) {
        if (picture_) SDL_DestroyTexture(picture_);
        intact_ = false;
        picture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, area.w, area.h);
        if (!picture_) {
            sdlLog("the picture of the window could not be made (frames are drawn whole): %s", SDL_GetError());
            keepPicture_ = false;
            return false;
        }
        SDL_SetTextureBlendMode(picture_, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(picture_, SDL_ScaleModeNearest);
    }
    if (SDL_SetRenderTarget(renderer_, picture_) != 0) {
        sdlLog("the picture of the window could not be bound (frames are drawn whole): %s", SDL_GetError());
        keepPicture(false);
        return false;
    }
    pictureBound_ = true;
    applyViewport();
    return true;
}

void SdlRenderer::beginPartialFrame() {
    counts_ = {};
    uploadDecoded();
    if (!bindPicture()) applyViewport();
}

void SdlRenderer::redrawArea(const Rect& area, Color clear) {
    // Whole pixels around the area, inside the output (y runs down on the output).
    const SDL_FPoint a = toOutput({area.minX(), area.maxY()});
    const SDL_FPoint b = toOutput({area.maxX(), area.minY()});
    const float w = static_cast<float>(areaW_), h = static_cast<float>(areaH_);
    const int x0 = static_cast<int>(std::floor(std::clamp(std::min(a.x, b.x), 0.0f, w)));
    const int y0 = static_cast<int>(std::floor(std::clamp(std::min(a.y, b.y), 0.0f, h)));
    const int x1 = static_cast<int>(std::ceil(std::clamp(std::max(a.x, b.x), 0.0f, w)));
    const int y1 = static_cast<int>(std::ceil(std::clamp(std::max(a.y, b.y), 0.0f, h)));
    if (x1 <= x0 || y1 <= y0) {
        areaClip_ = SDL_Rect{0, 0, 0, 0};  // nothing of it on the output: nothing is drawn
        return;
    }
    areaClip_ = SDL_Rect{x0, y0, x1 - x0, y1 - y0};
    setClip(nullptr);
    clearArea(clear);
}

// Sets the area's pixels to `clear` exactly, as a clear of the whole output would.
void SdlRenderer::clearArea(Color clear) {
    if (shareShaders_ && makeFillTexture()) {
        SDL_SetTextureBlendMode(fillTexture_, SDL_BLENDMODE_NONE);
        fillWithTexture(clear);
        SDL_SetTextureBlendMode(fillTexture_, SDL_BLENDMODE_BLEND);
        return;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderFillRect(renderer_, nullptr);
}

void SdlRenderer::showPicture() {
    if (!keepsPicture()) return;
    if (backBufferKept_) {  // the window's buffer is the picture
        if (present_) SDL_RenderPresent(renderer_);
        return;
    }
    applyViewport();
    copyPicture();
    setClip(nullptr);
    if (present_) SDL_RenderPresent(renderer_);
}

void SdlRenderer::copyPicture() {
    SDL_SetRenderDrawColor(renderer_, lastClear_.r, lastClear_.g, lastClear_.b, lastClear_.a);
    SDL_RenderClear(renderer_);  // the bars around the viewport
    const SDL_Rect inViewport{0, 0, areaW_, areaH_};
    SDL_RenderCopy(renderer_, picture_, nullptr, &inViewport);
}

// [SECTION] textures
TextureHandle* SdlRenderer::textureFor(Texture& texture) {
    if (void* raw = texture.handle()) {
        auto* handle = static_cast<TextureHandle*>(raw);
        if (handle->owner == textures_) return handle;
        texture.releaseHandle();  // made by another renderer: decode again for this one
    }
    DecodedImage image;
    if (decodeAhead_ && decodeAhead_->take(texture, image)) {
        const DecodeAhead::Stalls stalls = decodeAhead_->takeStalls();
        counts_.decodes += stalls.decodes;
        counts_.waits += stalls.waits;
    } else {
        image = ImageDecoder::decode(ImageSource::of(texture));
        ++counts_.decodes;
    }
    return upload(texture, std::move(image));
}

SDL_Texture* SdlRenderer::makeTexture(DecodedImage& image, TextureHandle& shape, bool& blank) const {
    if (!shareShaders_) return SDL_CreateTextureFromSurface(renderer_, image.pixels.get());
    ShaderSharingPixels::layOut(image);
    if (!image.layout) return nullptr;
    const TextureLayout& laid = *image.layout;
    blank = image.visible.w <= 0 || image.visible.h <= 0;
    if (!image.pixels) return nullptr;
    SDL_Surface* pixels = image.pixels.get();
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, pixels->w, pixels->h);
    if (!texture) return nullptr;
    if (SDL_UpdateTexture(texture, nullptr, pixels->pixels, pixels->pitch) != 0) {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    const float w = static_cast<float>(laid.pictureWidth), h = static_cast<float>(laid.pictureHeight);
    shape.clipped = laid.drawn.w < laid.pictureWidth || laid.drawn.h < laid.pictureHeight;
    shape.u0 = static_cast<float>(laid.drawn.x) / w;
    shape.v0 = static_cast<float>(laid.drawn.y) / h;
    shape.u1 = static_cast<float>(laid.drawn.x + laid.drawn.w) / w;
    shape.v1 = static_cast<float>(laid.drawn.y + laid.drawn.h) / h;
    shape.uScale = laid.uScale;
    shape.vScale = laid.vScale;
    return texture;
}

TextureHandle* SdlRenderer::upload(Texture& texture, DecodedImage image) {
    if (!image.pixels && !image.layout) return nullptr;
    auto handle = std::make_unique<TextureHandle>();
    bool blank = false;
    handle->texture = makeTexture(image, *handle, blank);
    image.pixels.reset();
    if (!handle->texture && !blank) {
        sdlLog("image '%s' could not be uploaded: %s", texture.file().c_str(), SDL_GetError());
        return nullptr;
    }
    if (handle->texture) {
        SDL_SetTextureBlendMode(handle->texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(handle->texture, SDL_ScaleModeLinear);
    }
    handle->owner = textures_;
    handle->opaque = image.opaque;
    TextureHandle* raw = handle.release();
    textures_->live.insert(raw);
    texture.setHandle(raw, releaseTextureHandle);
    return raw;
}

void SdlRenderer::decodeAhead(unsigned workers) {
    decodeAhead_.reset();
    // The workers lay the pixels out too, leaving the game thread only the upload.
    if (workers > 0)
        decodeAhead_ = std::make_unique<DecodeAhead>(workers, shareShaders_ ? &ShaderSharingPixels::layOut : nullptr);
    // No thread could be made: every picture is decoded on the game thread when drawn.
    if (decodeAhead_ && decodeAhead_->workers() == 0) decodeAhead_.reset();
}

void SdlRenderer::shareShaders(bool on) {
    if (on == shareShaders_) return;
    shareShaders_ = on;
    // Images decoded ahead were laid out for the other way.
    if (decodeAhead_) decodeAhead(decodeAhead_->workers());
}

void SdlRenderer::prepare(const std::shared_ptr<Texture>& texture) {
    if (!decodeAhead_ || !texture || texture->isRefused()) return;
    if (void* raw = texture->handle(); raw && static_cast<TextureHandle*>(raw)->owner == textures_) return;
    decodeAhead_->request(texture);
}

SdlRenderer::FrameCounts SdlRenderer::frameCounts() const { return counts_; }

// [SECTION] render targets
bool SdlRenderer::beginTarget(int width, int height, Color clear) {
    if (target_ || width <= 0 || height <= 0 || !SDL_RenderTargetSupported(renderer_)) return false;
    SDL_Texture* target =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!target) {
        sdlLog("render target %d x %d could not be made: %s", width, height, SDL_GetError());
        return false;
    }
    previousTarget_ = SDL_GetRenderTarget(renderer_);
    if (SDL_SetRenderTarget(renderer_, target) != 0) {
        sdlLog("render target could not be bound: %s", SDL_GetError());
        SDL_DestroyTexture(target);
        return false;
    }
    target_ = target;
    targetW_ = width;
    targetH_ = height;
    applyViewport();
    const Color start = premultiplied(clear);
    SDL_SetRenderDrawColor(renderer_, start.r, start.g, start.b, start.a);
    SDL_RenderClear(renderer_);
    return true;
}

namespace {
// A read-back under a low memory limit gives an empty image, which every caller takes
// for a failed read, instead of an exception out of the frame.
bool allocatePixels(Image& image) {
    try {
        image.rgba.resize(static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4);
        return true;
    } catch (const std::bad_alloc&) {
        image = {};
        return false;
    }
}
}  // namespace

Image SdlRenderer::endTarget() {
    Image image;
    if (!target_) return image;
    image.width = targetW_;
    image.height = targetH_;
    if (!allocatePixels(image)) {
        sdlLog("render target could not be read: out of memory");
    } else if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), targetW_ * 4) != 0) {
        sdlLog("render target could not be read: %s", SDL_GetError());
        image = {};
    }
    unpremultiply(image);
    SDL_SetRenderTarget(renderer_, previousTarget_);
    SDL_DestroyTexture(target_);
    target_ = nullptr;
    previousTarget_ = nullptr;
    applyViewport();
    return image;
}

Image SdlRenderer::readOutput() {
    Image image;
    if (target_) return image;
    SDL_GetRendererOutputSize(renderer_, &image.width, &image.height);
    if (!allocatePixels(image)) {
        sdlLog("output could not be read: out of memory");
        return image;
    }
    // SDL reads the viewport's area only: read the whole output, bars included.
    SDL_RenderSetViewport(renderer_, nullptr);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), image.width * 4) != 0) {
        sdlLog("output could not be read: %s", SDL_GetError());
        image = {};
    }
    applyViewport();
    return image;
}

// [SECTION] mapping
void SdlRenderer::setDesignSize(Size design) {
    if (!(design == design_)) intact_ = false;
    design_ = design;
    applyViewport();
}

void SdlRenderer::setViewport(int x, int y, int w, int h) {
    const SDL_Rect viewport{x, y, w, h};
    if (!SDL_RectEquals(&viewport, &viewport_)) intact_ = false;
    viewport_ = viewport;
    applyViewport();
}

// Binds the viewport and works out the design-to-pixel scale for the output or
// the bound target (1:1, design (0, 0) on the bottom-left pixel).
void SdlRenderer::applyViewport() {
    if (!renderer_) return;
    setClip(nullptr);
    if (target_) {
        SDL_RenderSetViewport(renderer_, nullptr);
        scaleX_ = scaleY_ = 1.0f;
        flipY_ = static_cast<float>(targetH_);
        areaW_ = targetW_, areaH_ = targetH_;
        return;
    }
    SDL_Rect area{0, 0, 0, 0};
    SDL_GetRendererOutputSize(renderer_, &area.w, &area.h);
    const bool letterboxed = viewport_.w > 0 && viewport_.h > 0;
    if (letterboxed) area = viewport_;
    // The kept picture is the viewport's area alone, mapped as the viewport would be.
    SDL_RenderSetViewport(renderer_, letterboxed && !pictureBound_ ? &viewport_ : nullptr);
    scaleX_ = design_.width > 0 ? area.w / design_.width : 1.0f;
    scaleY_ = design_.height > 0 ? area.h / design_.height : 1.0f;
    flipY_ = static_cast<float>(area.h);
    areaW_ = area.w, areaH_ = area.h;
}

SDL_FPoint SdlRenderer::toOutput(Vec2 p) const { return {p.x * scaleX_, flipY_ - p.y * scaleY_}; }

}  // namespace engine::sdl
