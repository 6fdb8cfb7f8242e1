#pragma once
// Rendering into memory bitmaps and probing a few of their pixels.

#include "drawing/drawing.h"

#include <wx/image.h>

#include <functional>
#include <string>
#include <vector>

// paint_drawing into a white-initialised width x height bitmap, saved as
// build/screenshots/<name>.png for people to look at.
wxImage render_to_image(const std::string& name, const t_drawing& drawing, int width, int height,
                        double scale, int margin, bool turned = false);

using t_pixel_test = std::function<bool(unsigned char r, unsigned char g, unsigned char b)>;

bool is_black(unsigned char r, unsigned char g, unsigned char b);
bool is_white(unsigned char r, unsigned char g, unsigned char b);
bool is_red(unsigned char r, unsigned char g, unsigned char b);
bool is_green(unsigned char r, unsigned char g, unsigned char b);
bool is_blue(unsigned char r, unsigned char g, unsigned char b);
bool is_light_grey(unsigned char r, unsigned char g, unsigned char b);

// How many pixels of the square of the given radius about (x, y) pass.
int count_pixels(const wxImage& image, int x, int y, int radius, const t_pixel_test& test);
// Every pixel of the square passes.
bool all_pixels(const wxImage& image, int x, int y, int radius, const t_pixel_test& test);

struct t_probe
{
    const char* what;
    double x, y; // a drawing point
    int radius;
    t_pixel_test test;
    int at_least; // pixels of the square that must pass; 0: every one
};

// Each probe at its drawing point as painted at `scale` pixels per unit with
// the margin, from the drawing box's minimum corner, y upwards.
void check_probes(const wxImage& image, const t_drawing& drawing, double scale, int margin,
                  const std::vector<t_probe>& probes);
