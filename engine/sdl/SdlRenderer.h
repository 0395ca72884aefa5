#pragma once
// The engine's renderer on SDL_Renderer. Each sprite is two textured triangles
// (SDL_RenderGeometry), so any affine transform is drawn exactly; opacity and
// fades use vertex colour. Quads wholly outside the output are dropped before their
// texture is looked up, and quads reaching far past it are cut to it first
// (QuadClipper). Pixels of a texture are decoded the first time it is drawn, or
// ahead on worker threads when `decodeAhead` is on: then images the director
// prepares are decoded off the game thread and uploaded a few per frame, and an
// image drawn before it was uploaded is taken (or waited for) right then, so
// every frame shows exactly what it would without decoding ahead. An image whose
// pixels are all opaque is drawn without blending when drawn at full opacity.
// On GL every texture and the fade share one shader, so a new scene never waits
// for a shader compile, and a quad fills only the pixels where its picture is not
// fully transparent, so transparent margins cost no fill (ShaderSharingPixels).
//
// Kept picture (keepPicture, window renderers): frames are drawn into a picture
// that persists between them, so a frame may redraw only the areas that changed:
// each is cleared, then drawn with everything clipped to it. GL clips without
// moving a pixel, so such a frame holds the very pixels of the frame drawn whole.
// The picture is the window's own back buffer when a present leaves it as it was
// (checked once, by reading it back after presents: GL on a software rasteriser
// presents by copying); what the host draws over a frame then stays in it, so after
// drawnOver() the next changed frame is drawn whole. Otherwise (the buffers flip)
// the picture is a texture of the viewport's size copied onto the window at
// endFrame; a quad drawn into a texture may filter a sample on a texel edge one
// step apart from the window, so whole frames wanted as a reference are drawn into
// that texture too. SDL's software renderer clips by moving the quads' pixels, so a
// surface renderer keeps no picture.
//
// Render targets: SDL's blend on a target cleared to transparent accumulates
// premultiplied colour; endTarget divides it back out, so the image holds straight
// alpha (a half-transparent red sprite on a clear target reads as red at half
// alpha) and a PNG saved from it composites correctly. Premultiplied blend modes
// are not used: SDL's software renderer refuses them.

#include "../Renderer.h"

#include <SDL.h>

#include <memory>
#include <optional>

namespace engine::sdl {

class DecodeAhead;
struct DecodedImage;
struct TextureHandle;

class SdlRenderer : public Renderer {
public:
    // Does not own `renderer` when `owns` is false. `surface` (owned) backs a software renderer.
    SdlRenderer(SDL_Renderer* renderer, bool owns, SDL_Surface* surface = nullptr);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void beginFrame(Color clear) override;
    void drawTexture(Texture& texture, const Vec2 corners[4], float alpha) override;
    // Fills the design area (the viewport, or the whole target while one is bound).
    void fillOutput(Color color) override;
    // Presents window renderers (unless presenting is off); surface renderers keep the pixels.
    void endFrame() override;
    void setDesignSize(Size design) override;
    // One target at a time; false while one is bound or when the renderer has none.
    bool beginTarget(int width, int height, Color clear) override;
    Image endTarget() override;
    // The output's pixels. On a window, call before endFrame presents (or turn presenting
    // off): after a present the back buffer's contents are undefined.
    Image readOutput() override;
    void invalidateStateCache() override;
    int largestTextureSide() const override;
    bool decodesAhead() const override { return decodeAhead_ != nullptr; }
    void prepare(const std::shared_ptr<Texture>& texture) override;
    bool outputIntact() const override;
    bool keepsPicture() const override;
    void beginPartialFrame() override;
    void redrawArea(const Rect& area, Color clear) override;
    void showPicture() override;
    void idleFrame() override {
        counts_ = {};
        uploadDecoded();
    }

    // Draws frames into a kept picture from now on (see above); off by default. With
    // `wholeFrames` every changed frame is drawn whole into it: the reference that
    // frames redrawn in part must match. `inBackBuffer` false keeps it in a texture
    // even where the back buffer would do.
    void keepPicture(bool on, bool wholeFrames = false, bool inBackBuffer = true);
    // The host drew over the frame on the output (its overlay).
    void drawnOver();
    // The kept picture is the window's back buffer (see above).
    bool picturesInBackBuffer() const { return backBufferKept_; }

    // Decodes prepared images on `workers` threads from now on (0: stops doing so).
    void decodeAhead(unsigned workers);
    // Images decoded ahead are uploaded at most this many a frame (in beginFrame), and
    // none more once their pixels reach about one full-window picture: each texel
    // uploaded costs the GL driver an allocation and a copy.
    static constexpr size_t kUploadsPerFrame = 4;
    static constexpr long kUploadPixelsPerFrame = 800'000;

    // What the last frame (since beginFrame) cost besides drawing.
    struct FrameCounts {
        unsigned decodes = 0;  // images decoded on the game thread
        unsigned waits = 0;    // images drawn while a worker was still decoding them
        unsigned uploads = 0;  // images decoded ahead and uploaded
    };
    FrameCounts frameCounts() const;

    // Where on the output the design space is drawn (letterboxing by the host), in
    // pixels from the top left; a width or height of 0 means the whole output.
    void setViewport(int x, int y, int w, int h);
    // Window renderers present at endFrame while this is on (the default).
    void present(bool enabled) { present_ = enabled; }
    SDL_Renderer* sdl() const { return renderer_; }
    // SDL's name of the renderer driver ("software", "opengl", ...).
    const char* name() const;
    // Textures made from now on are laid out for one shared shader (ShaderSharingPixels):
    // on by default on GL renderers, off on the software one. Off, SDL lays them out.
    void shareShaders(bool on);

    // Live SDL textures of this renderer, shared with their handles so that a texture
    // outliving the renderer is released safely. Defined in SdlRenderer.cpp.
    struct Textures;

private:
    // Uploads a few images decoded ahead (at the start of each frame, drawn or not).
    void uploadDecoded();
    // On a window keeping a picture: binds the picture (made anew at the viewport's
    // size when that changed); false when drawing goes straight to the output.
    bool bindPicture();
    // Copies the kept picture into the viewport, the bars around it cleared.
    void copyPicture();
    // The viewport's area on the window, in output pixels.
    SDL_Rect windowArea() const;
    void clearArea(Color clear);
    bool backBufferSurvivesPresents();
    TextureHandle* textureFor(Texture& texture);
    TextureHandle* upload(Texture& texture, DecodedImage image);
    // The SDL texture of decoded pixels; on GL laid out by ShaderSharingPixels (here
    // unless the decoding thread did), which may find nothing to draw (then `blank`
    // is set and no texture is made).
    SDL_Texture* makeTexture(DecodedImage& image, TextureHandle& shape, bool& blank) const;
    // Clips the next quad's pixels to where the part of its picture that is not fully
    // transparent lands (no clip for a picture without such margins); false when
    // that part lies wholly outside the output.
    bool clipTo(const TextureHandle& handle, const Vec2 corners[4]);
    void setClip(const SDL_Rect* rect);  // null: none
    // The fill as a textured quad, so that it shares the textures' shader.
    void fillWithTexture(Color color);
    bool makeFillTexture();  // white, made on first use
    void applyViewport();
    SDL_FPoint toOutput(Vec2 designPoint) const;

    SDL_Renderer* renderer_;
    bool owns_;
    SDL_Surface* surface_;
    std::shared_ptr<Textures> textures_;
    Size design_{1024, 768};
    SDL_Rect viewport_{0, 0, 0, 0};
    // Design point to output pixel: x * scaleX_, flipY_ - y * scaleY_ (viewport-relative).
    float scaleX_ = 1.0f, scaleY_ = 1.0f, flipY_ = 768.0f;
    int areaW_ = 0, areaH_ = 0;           // the viewport's (or the bound target's) pixels
    std::optional<SDL_Rect> clip_;        // the clip set on SDL's renderer
    std::optional<SDL_Rect> areaClip_;    // the area a partial frame redraws now: every clip lies in it
    SDL_Texture* target_ = nullptr;
    SDL_Texture* previousTarget_ = nullptr;
    int targetW_ = 0, targetH_ = 0;
    bool present_ = true;
    bool shareShaders_ = false;          // a GL renderer: see ShaderSharingPixels
    SDL_Texture* fillTexture_ = nullptr;  // white, for fills while shaders are shared
    std::unique_ptr<DecodeAhead> decodeAhead_;
    FrameCounts counts_;
    bool keepPicture_ = false;
    bool wholeFrames_ = false;
    bool backBufferTried_ = false;
    bool backBufferSurvives_ = false;  // found out once, the first time a picture is kept
    bool backBufferKept_ = false;  // the back buffer is the picture
    bool overlaid_ = false;        // the host drew over the picture in the back buffer
    SDL_Texture* picture_ = nullptr;  // a window's kept picture
    bool pictureBound_ = false;       // frames draw into picture_ now
    bool intact_ = false;             // the output (or picture) holds the last frame drawn
    int drawnW_ = 0, drawnH_ = 0;     // the output's size when it was last drawn whole
    Color lastClear_{0, 0, 0, 255};
};

}  // namespace engine::sdl
