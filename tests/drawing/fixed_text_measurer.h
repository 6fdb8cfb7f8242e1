#pragma once
// Text sizes without a device: every byte is 10 pixels wide and every text 20
// pixels high, both times the font factor.

#include "drawing/text_measurer.h"

#include <cstring>

class t_fixed_text_measurer : public t_text_measurer
{
  public:
    double text_width(const char* text, const t_font_record&, double factor) override
    {
        return 10.0 * std::strlen(text) * factor;
    }
    double text_height(const char*, const t_font_record&, double factor) override { return 20.0 * factor; }
};
