#pragma once
// The settings' font records as toolkit fonts and back. The functions never
// own a font: the caller passes one in and keeps it.

#include "app/font_record.h"

#include <wx/font.h>

// Weight 700 counts as bold and the italic style as italic; anything else as
// normal. The size is the point size rounded to an integer.
void store_font_in_record(const wxFont& font, t_font_record& record);
// Normal style and weight, the record's size and face, then bold and italic
// as the record says; the font's family stays. A face the desktop does not
// have leaves the font invalid (wxFont::IsOk false).
void make_font_from_record(wxFont& font, const t_font_record& record);
// The same with the point size multiplied by factor and cut to an integer,
// never below 1 point (a tiny factor would otherwise ask for an invalid font).
void make_scaled_font_from_record(wxFont& font, const t_font_record& record, double factor);
// The scaled font of a record, starting from the desktop's GUI font; a face
// the desktop lacks is replaced by the desktop font's face, so a device
// context always gets a font that draws (one without a valid font draws no
// text). Its point size is the record's times factor, not cut to whole points
// (fractional_point_size), so texts keep their proportions at any factor.
wxFont make_drawable_scaled_font(const t_font_record& record, double factor);
// A record without a face name takes the desktop's default GUI font; a record
// that does not make a valid font takes what the toolkit reports for a
// 12-point "Times New Roman", and the desktop font's face when that is no
// valid font either. Bold and italic stay.
void set_default_font_record(t_font_record& record);

// The point size of a scaled record as the fonts above use it.
int scaled_point_size(int32_t size, double factor);
// The same without cutting to whole points: within 1 .. max_font_point_size.
double fractional_point_size(int32_t size, double factor);
