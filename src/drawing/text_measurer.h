#pragma once
// How wide and high a text comes out on the output device, in pixels. The
// builders choose their text layouts through this seam: the renderer's
// measurer asks the device context, tests give fixed sizes.

#include "app/font_record.h"

class t_text_measurer
{
  public:
    virtual ~t_text_measurer() = default;
    // The text (UTF-8) in the font with its point size multiplied by factor.
    virtual double text_width(const char* text, const t_font_record& font, double factor) = 0;
    virtual double text_height(const char* text, const t_font_record& font, double factor) = 0;
};
