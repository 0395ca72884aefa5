/*
 * Sets up cairo drawing targets: the two frame functions replace the context's whole transform, so
 * they belong before any further transform, while Canvas holds a surface with its context until
 * destruction and hands the surface to writePng for saving.
 */
#include "Canvas.h"
#include "Catalog.h"
#include "toolkit/PngFile.h"
#include "toolkit/Stamps.h"

#include <cstdio>

namespace art {

void useDesignCut(cairo_t* cr, Pt centre, Size size)
{
    cairo_matrix_t m;
    // A 200 x 100 canvas centred on (512, 384) gets offsets -412 and 434, so that point lands on
    // pixel (100, 50).
    cairo_matrix_init(&m, 1, 0, 0, -1, size.width * 0.5 - centre.x, size.height * 0.5 + centre.y);
    cairo_set_matrix(cr, &m);
}

void useLocalFrame(cairo_t* cr, Size size, double onScreenScaleX, double onScreenScaleY)
{
    cairo_identity_matrix(cr);
    // Translating before scaling keeps the origin at the canvas centre whatever the scale; both
    // scales must be non-zero.
    cairo_translate(cr, size.width * 0.5, size.height * 0.5);
    cairo_scale(cr, 1.0 / onScreenScaleX, 1.0 / onScreenScaleY);
}

Canvas::Canvas(Size size)
    : size_(size)
    , surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.width, size.height))
    , cr_(cairo_create(surface_))
{
    cairo_set_antialias(cr_, CAIRO_ANTIALIAS_GOOD);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas()
{
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

bool Canvas::savePng(const std::string& path)
{
    std::string error;
    if (!writePng(surface_, path, error)) {
        std::fprintf(stderr, "asset_generator: cannot write %s: %s (is the output folder writable?)\n", path.c_str(),
            error.c_str());
        return false;
    }
    return true;
}

}  // namespace art

const char* const art::stamps::kCanvas = ART_SOURCE_STAMP;
