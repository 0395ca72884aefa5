/*
 * Composes one screen from PNG files already in the folder, painting the placements in list order
 * so that later ones cover earlier ones. One unreadable picture fails the whole preview.
 */
#include "Preview.h"

#include <cmath>
#include <cstdio>

namespace art {

bool writePreview(const PreviewDef& preview, const std::string& folder)
{
    Canvas screen({1024, 768});
    cairo_t* cr = screen.context();
    cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
    cairo_paint(cr);
    for (const Placement& p : preview.placements) {
        cairo_surface_t* image = cairo_image_surface_create_from_png((folder + "/" + p.name).c_str());
        if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
            std::fprintf(stderr, "asset_generator: preview %s: %s is missing\n", preview.name.c_str(), p.name.c_str());
            cairo_surface_destroy(image);
            return false;
        }
        const double w = cairo_image_surface_get_width(image), h = cairo_image_surface_get_height(image);
        cairo_save(cr);
        // Design points count y from the bottom and cairo from the top, so y = 100 becomes 668.
        // The image is then drawn from (-w / 2, -h / 2), which makes it turn and scale about its
        // centre.
        cairo_translate(cr, p.point.x, 768 - p.point.y);
        cairo_rotate(cr, p.rotation * 3.14159265358979323846 / 180);
        cairo_scale(cr, p.scaleX, p.scaleY);
        cairo_set_source_surface(cr, image, -w / 2, -h / 2);
        cairo_paint(cr);
        cairo_restore(cr);
        cairo_surface_destroy(image);
    }
    return screen.savePng(folder + "/preview-" + preview.name + ".png");
}

}  // namespace art
