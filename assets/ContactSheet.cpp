/*
 * Lays a group's finished PNG files out in a grid, reading them back from the folder instead of
 * drawing them again. The pictures therefore have to be on disk before the sheets are made. Each
 * page gets a canvas of its own, every cell is filled with a checkerboard, a scaled picture and a
 * caption, and the names of the pages that could be saved are returned.
 */
#include "ContactSheet.h"

#include "toolkit/Shapes.h"

#include <algorithm>
#include <cstdio>

namespace art {

namespace {

constexpr int kColumns = 6;
constexpr int kRows = 7;
constexpr int kCellWidth = 230;
constexpr int kCellHeight = 210;
constexpr int kLabelHeight = 26;

// The clip cuts the last squares to the area: a height of 174 takes 18 rows, of which the last
// shows only 4 pixels.
void checkerboard(cairo_t* cr, double x, double y, double w, double h)
{
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    for (int j = 0; j * 10 < h; ++j)
        for (int i = 0; i * 10 < w; ++i) {
            const double shade = (i + j) % 2 ? 0.86 : 0.97;
            cairo_set_source_rgb(cr, shade, shade, shade);
            cairo_rectangle(cr, x + i * 10, y + j * 10, 10, 10);
            cairo_fill(cr);
        }
    cairo_restore(cr);
}

void drawCell(cairo_t* cr, const PictureDef& picture, const std::string& folder, double x, double y)
{
    const double w = kCellWidth - 10, h = kCellHeight - kLabelHeight - 10;
    checkerboard(cr, x + 5, y + 5, w, h);
    // A file that cannot be read gives a surface with an error status, so the cell keeps its board
    // and caption but shows no picture. The surface is destroyed in either case.
    cairo_surface_t* image = cairo_image_surface_create_from_png((folder + "/" + picture.name).c_str());
    if (cairo_surface_status(image) == CAIRO_STATUS_SUCCESS) {
        const double iw = cairo_image_surface_get_width(image), ih = cairo_image_surface_get_height(image);
        // Shrinks to fit but never enlarges: a 1024 x 768 picture in the 220 x 174 area gets k =
        // 220 / 1024, about 0.215, and comes out 220 x 165.
        const double k = std::min({1.0, w / iw, h / ih});
        cairo_save(cr);
        cairo_translate(cr, x + 5 + (w - iw * k) / 2, y + 5 + (h - ih * k) / 2);
        cairo_scale(cr, k, k);
        cairo_set_source_surface(cr, image, 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
        // The canvas edge, so transparent margins show.
        cairo_set_source_rgba(cr, 0.3, 0.5, 0.9, 0.7);
        cairo_set_line_width(cr, 1);
        cairo_rectangle(cr, x + 5 + (w - iw * k) / 2, y + 5 + (h - ih * k) / 2, iw * k, ih * k);
        cairo_stroke(cr);
    }
    cairo_surface_destroy(image);
    char size[32];
    std::snprintf(size, sizeof size, " %dx%d", picture.size.width, picture.size.height);
    // Drops the four characters of ".png" from the caption.
    const std::string text = picture.name.substr(0, picture.name.size() - 4) + size;
    cairo_save(cr);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, text.size() > 34 ? 8.5 : 10.5);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    // Subtracting x_bearing as well centres the visible ink, not the pen's starting point.
    cairo_move_to(cr, x + kCellWidth / 2.0 - e.width / 2 - e.x_bearing, y + kCellHeight - 10);
    cairo_set_source_rgb(cr, 0.2, 0.12, 0.08);
    cairo_show_text(cr, text.c_str());
    cairo_restore(cr);
}

}  // namespace

std::vector<std::string> writeContactSheets(const PictureGroup& group, const std::string& folder)
{
    std::vector<std::string> written;
    const size_t perPage = kColumns * kRows;
    for (size_t first = 0, page = 1; first < group.pictures.size(); first += perPage, ++page) {
        const size_t count = std::min(perPage, group.pictures.size() - first);
        // Rounds up, so the last page is only as tall as it needs to be: 43 pictures give a full
        // page of 7 rows and a second page of 1 row.
        const int rows = static_cast<int>((count + kColumns - 1) / kColumns);
        Canvas sheet({kColumns * kCellWidth, rows * kCellHeight});
        cairo_t* cr = sheet.context();
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        // Fills row by row: i = 8 lands in column 2, row 1, at (460, 210).
        for (size_t i = 0; i < count; ++i)
            drawCell(cr, group.pictures[first + i], folder, double(i % kColumns) * kCellWidth, double(i / kColumns) * kCellHeight);
        const std::string name = "contact-sheet-" + group.sheet + "-" + std::to_string(page) + ".png";
        if (sheet.savePng(folder + "/" + name)) written.push_back(name);
    }
    return written;
}

}  // namespace art
