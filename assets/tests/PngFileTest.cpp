// The pictures' PNG writer: what a file holds once read back, against cairo's own writer.
#include "toolkit/Canvas.h"
#include "toolkit/PngFile.h"

#include <cairo.h>
#include <gtest/gtest.h>
#include <png.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// When the file cannot be opened as a PNG the fields stay at these defaults, so the size is 0 by 0
// and there are no pixels.
struct ReadBack {
    int width = 0, height = 0;
    bool hasAlpha = false;
    std::vector<png_byte> rgba;  // straight alpha, 4 bytes a pixel
};

// Reading takes two steps: the first call reads the header, the second decodes into a buffer sized
// from it. Failures are recorded on the running test, not thrown.
ReadBack readPng(const std::string& path)
{
    ReadBack out;
    png_image image{};
    // libpng refuses the structure unless the version is set before the first call.
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        ADD_FAILURE() << path << ": " << image.message;
        return out;
    }
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    // This has to be read before the format is overwritten below; afterwards the alpha flag would
    // be set for every file.
    out.hasAlpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    // Asking for RGBA makes libpng convert whatever the file stores, and PNG_IMAGE_SIZE depends on
    // it: 256 x 24 pixels need 24576 bytes.
    image.format = PNG_FORMAT_RGBA;
    out.rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr)) ADD_FAILURE() << path << ": " << image.message;
    return out;
}

class PngFile : public testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test runs that go on at the same time out of each other's folder.
        folder_ = fs::temp_directory_path() / ("png-file-test-" + std::to_string(::getpid()));
        fs::create_directories(folder_);
    }
    // This runs after a failed ASSERT too, so no pictures are left behind.
    void TearDown() override { fs::remove_all(folder_); }
    std::string path(const std::string& name) const { return (folder_ / name).string(); }

    fs::path folder_;
};

// Every alpha from clear to opaque over saturated and dark colours, where rounding the
// premultiplied channels back shows.
void paintEveryAlpha(cairo_t* cr, int width, int height)
{
    // With a width of 256 the alpha is x / 255, so each column has one of the 256 possible 8-bit
    // values. The width must be above 1, or the division is by zero.
    for (int x = 0; x < width; ++x) {
        const double alpha = x / double(width - 1);
        cairo_set_source_rgba(cr, 0.9, 0.2 + 0.6 * alpha, 0.05, alpha);
        cairo_rectangle(cr, x, 0, 1, height / 2.0);
        cairo_fill(cr);
        cairo_set_source_rgba(cr, 0.1, 0.02, 0.3 * alpha, alpha);
        cairo_rectangle(cr, x, height / 2.0, 1, height / 2.0);
        cairo_fill(cr);
    }
}

TEST_F(PngFile, HoldsThePixelsCairosOwnWriterGives)
{
    struct Case {
        const char* name;
        bool opaque;
    };
    for (const Case c : {Case{"half-transparent", false}, Case{"opaque", true}}) {
        SCOPED_TRACE(c.name);
        art::Canvas canvas({256, 24});
        cairo_t* cr = canvas.context();
        // Painting over a solid ground leaves every pixel fully opaque, whatever the alpha of the
        // paint, while the colours still vary from column to column.
        if (c.opaque) {
            cairo_set_source_rgb(cr, 0.3, 0.7, 0.9);
            cairo_paint(cr);
        }
        paintEveryAlpha(cr, 256, 24);
        ASSERT_TRUE(canvas.savePng(path("ours.png")));
        ASSERT_EQ(cairo_surface_write_to_png(canvas.surface(), path("cairo.png").c_str()), CAIRO_STATUS_SUCCESS);
        const ReadBack ours = readPng(path("ours.png")), theirs = readPng(path("cairo.png"));
        EXPECT_EQ(ours.width, 256);
        EXPECT_EQ(ours.height, 24);
        EXPECT_EQ(ours.hasAlpha, !c.opaque) << "an opaque picture is stored without an alpha channel";
        EXPECT_EQ(ours.hasAlpha, theirs.hasAlpha);
        // Both files are compared after decoding, so they may differ in compression or row
        // filters, but not in a single pixel value.
        EXPECT_TRUE(ours.rgba == theirs.rgba);
    }
}

TEST_F(PngFile, AFileThatCannotBeWrittenIsReported)
{
    art::Canvas canvas({8, 8});
    std::string error;
    // The folder is never made, so opening the file must fail; the writer has to return false with
    // a message.
    EXPECT_FALSE(art::writePng(canvas.surface(), path("no-such-folder/picture.png"), error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(fs::exists(path("no-such-folder/picture.png")));
}

}  // namespace
