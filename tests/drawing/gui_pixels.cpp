/*
 * Paints a drawing into a bitmap in memory and judges the result by counting pixels that pass a
 * colour test. render_to_image makes the image, and check_probes turns drawing points into pixel
 * positions and hands the squares around them to count_pixels. Scale and margin must be the same
 * for painting and probing, or the probes land elsewhere.
 */
#include "gui_pixels.h"

#include "drawing/renderer.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

wxImage render_to_image(const std::string& name, const t_drawing& drawing, int width, int height,
                        double scale, int margin, bool turned)
{
    wxBitmap bitmap(width, height, 24);
    {
        // The inner block ends the device context, which releases the bitmap before it is
        // converted to an image.
        wxMemoryDC dc(bitmap);
        paint_drawing(true, drawing, dc, width, height, 0, 0, scale, 1.0, 0, 0, margin, turned);
    }
    const wxImage image = bitmap.ConvertToImage();
    const std::filesystem::path folder = QUIL_SCREENSHOT_DIR;
    // With an error code the call does not throw, and the checks use the returned image and not
    // the saved file.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    image.SaveFile((folder / (name + ".png")).string(), wxBITMAP_TYPE_PNG);
    return image;
}

bool is_black(unsigned char r, unsigned char g, unsigned char b)
{
    return r < 90 && g < 90 && b < 90;
}
bool is_white(unsigned char r, unsigned char g, unsigned char b)
{
    return r > 240 && g > 240 && b > 240;
}
bool is_red(unsigned char r, unsigned char g, unsigned char b)
{
    return r > 200 && g < 80 && b < 80;
}
bool is_green(unsigned char r, unsigned char g, unsigned char b)
{
    return g > 150 && r < 110 && b < 110;
}
bool is_blue(unsigned char r, unsigned char g, unsigned char b)
{
    return b > 200 && r < 80 && g < 80;
}
bool is_light_grey(unsigned char r, unsigned char g, unsigned char b)
{
    // 0xe0 is 224, so each channel may lie from 217 to 231. The bytes are widened to int, so the
    // difference can be negative.
    return std::abs(r - 0xe0) < 8 && std::abs(g - 0xe0) < 8 && std::abs(b - 0xe0) < 8;
}

int count_pixels(const wxImage& image, int x, int y, int radius, const t_pixel_test& test)
{
    int count = 0;
    for (int py = y - radius; py <= y + radius; ++py)
        for (int px = x - radius; px <= x + radius; ++px)
            if (px >= 0 && py >= 0 && px < image.GetWidth() && py < image.GetHeight() &&
                test(image.GetRed(px, py), image.GetGreen(px, py), image.GetBlue(px, py)))
                ++count;
    return count;
}

bool all_pixels(const wxImage& image, int x, int y, int radius, const t_pixel_test& test)
{
    // Pixels outside the image are not counted, so a square that sticks out over the edge fails.
    // Radius 3 needs all 49 pixels.
    return count_pixels(image, x, y, radius, test) == (2 * radius + 1) * (2 * radius + 1);
}

void check_probes(const wxImage& image, const t_drawing& drawing, double scale, int margin,
                  const std::vector<t_probe>& probes)
{
    ASSERT_TRUE(image.IsOk());
    for (const t_probe& p : probes)
    {
        SCOPED_TRACE(p.what);
        // Pixel rows count downwards, so y is taken from the bottom edge. With scale 1.31, margin
        // 20, height 1100 and a box starting at 0, the point (450, 60) lands at pixel (609, 1001),
        // fractions cut off.
        const int x = static_cast<int>(margin + scale * (p.x - drawing.box.min_x));
        const int y = static_cast<int>(image.GetHeight() - margin - scale * (p.y - drawing.box.min_y));
        const int side = 2 * p.radius + 1;
        EXPECT_GE(count_pixels(image, x, y, p.radius, p.test), p.at_least > 0 ? p.at_least : side * side)
            << "at pixel " << x << ", " << y;
    }
}
