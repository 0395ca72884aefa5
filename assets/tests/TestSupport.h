// What the asset tests share: the generated folder, the manifest, pictures read back from disk,
// and the axis-aligned boxes the game's hit tests use.
#pragma once

#include "toolkit/Canvas.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

namespace assettest {

inline const std::string kFolder = ZV_ASSET_DIR;

// manifest.txt: "NAME WIDTH HEIGHT" per line; names may hold spaces, so read from the right.
inline std::map<std::string, art::Size> readManifest()
{
    std::map<std::string, art::Size> out;
    std::ifstream in(kFolder + "/manifest.txt");
    std::string line;
    while (std::getline(in, line)) {
        const size_t b = line.rfind(' ');
        const size_t a = line.rfind(' ', b - 1);
        if (a == std::string::npos || b == std::string::npos) continue;
        out[line.substr(0, a)] = {std::stoi(line.substr(a + 1, b - a - 1)), std::stoi(line.substr(b + 1))};
    }
    return out;
}

inline const std::map<std::string, art::Size>& manifest()
{
    static const std::map<std::string, art::Size> m = readManifest();
    return m;
}

inline art::Size sizeOf(const std::string& name)
{
    const auto it = manifest().find(name);
    if (it == manifest().end()) {
        ADD_FAILURE() << name << " is not in manifest.txt: run the asset build";
        return {};
    }
    return it->second;
}

// A PNG read back from the output folder.
class Image {
public:
    explicit Image(const std::string& name)
        : surface_(cairo_image_surface_create_from_png((kFolder + "/" + name).c_str()), cairo_surface_destroy)
    {
    }
    bool ok() const { return cairo_surface_status(surface_.get()) == CAIRO_STATUS_SUCCESS; }
    int width() const { return cairo_image_surface_get_width(surface_.get()); }
    int height() const { return cairo_image_surface_get_height(surface_.get()); }
    // Alpha 0..255 of the pixel at (x, y), picture pixels, y down; 0 outside.
    int alpha(int x, int y) const
    {
        if (x < 0 || y < 0 || x >= width() || y >= height()) return 0;
        const unsigned char* row = cairo_image_surface_get_data(surface_.get()) + y * cairo_image_surface_get_stride(surface_.get());
        return (reinterpret_cast<const std::uint32_t*>(row)[x] >> 24) & 0xff;
    }
    // Lightness 0..255 of the pixel at (x, y) as drawn (colour un-premultiplied); 0 outside or clear.
    int luminance(int x, int y) const
    {
        const int a = alpha(x, y);
        if (a == 0) return 0;
        const unsigned char* row = cairo_image_surface_get_data(surface_.get()) + y * cairo_image_surface_get_stride(surface_.get());
        const std::uint32_t p = reinterpret_cast<const std::uint32_t*>(row)[x];
        const int r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
        return (r * 299 + g * 587 + b * 114) / 1000 * 255 / a;
    }
    // Red, green and blue 0..255 of the pixel at (x, y) as drawn (un-premultiplied); 0 outside or clear.
    std::array<int, 3> colour(int x, int y) const
    {
        const int a = alpha(x, y);
        if (a == 0) return {0, 0, 0};
        const unsigned char* row = cairo_image_surface_get_data(surface_.get()) + y * cairo_image_surface_get_stride(surface_.get());
        const std::uint32_t p = reinterpret_cast<const std::uint32_t*>(row)[x];
        return {int((p >> 16) & 0xff) * 255 / a, int((p >> 8) & 0xff) * 255 / a, int(p & 0xff) * 255 / a};
    }
    // Whether any pixel within `radius` of (x, y) is clearly visible.
    bool visibleNear(int x, int y, int radius) const
    {
        for (int dy = -radius; dy <= radius; ++dy)
            for (int dx = -radius; dx <= radius; ++dx)
                if (alpha(x + dx, y + dy) > 128) return true;
        return false;
    }
    bool blank() const
    {
        for (int y = 0; y < height(); ++y)
            for (int x = 0; x < width(); ++x)
                if (alpha(x, y) != 0) return false;
        return true;
    }
    // Share of the canvas that is clearly visible (alpha > 64).
    double coverage() const
    {
        long visible = 0;
        for (int y = 0; y < height(); ++y)
            for (int x = 0; x < width(); ++x) visible += alpha(x, y) > 64;
        return static_cast<double>(visible) / (static_cast<double>(width()) * height());
    }
    // Alpha at a design point, for a picture whose centre is shown at design point `centre`.
    int alphaAtDesign(art::Pt centre, art::Pt p) const
    {
        return alpha(static_cast<int>(std::lround(p.x - centre.x + width() / 2.0)), static_cast<int>(std::lround(centre.y - p.y + height() / 2.0)));
    }
    // Lightness at a design point, the same way.
    int luminanceAtDesign(art::Pt centre, art::Pt p) const
    {
        return luminance(static_cast<int>(std::lround(p.x - centre.x + width() / 2.0)), static_cast<int>(std::lround(centre.y - p.y + height() / 2.0)));
    }

private:
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface_;
};

struct Box {
    double left, bottom, right, top;
    bool intersects(const Box& o) const { return left < o.right && o.left < right && bottom < o.top && o.bottom < top; }
    bool inside(const Box& o) const { return left >= o.left && right <= o.right && bottom >= o.bottom && top <= o.top; }
};

// The axis-aligned box of a picture of `size` centred on `centre`, scaled then rotated, as the
// engine computes a sprite's bounding box.
inline Box boxOf(art::Pt centre, art::Size size, double scaleX = 1, double scaleY = 1, double rotationDegrees = 0)
{
    const double a = rotationDegrees * 3.14159265358979323846 / 180;
    const double w = size.width * scaleX, h = size.height * scaleY;
    const double halfW = (std::abs(std::cos(a)) * w + std::abs(std::sin(a)) * h) / 2;
    const double halfH = (std::abs(std::sin(a)) * w + std::abs(std::cos(a)) * h) / 2;
    return {centre.x - halfW, centre.y - halfH, centre.x + halfW, centre.y + halfH};
}

inline std::ostream& operator<<(std::ostream& os, const Box& b)
{
    return os << "[" << b.left << ".." << b.right << " x " << b.bottom << ".." << b.top << "]";
}

}  // namespace assettest
