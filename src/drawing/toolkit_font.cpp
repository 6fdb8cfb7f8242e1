#include "drawing/toolkit_font.h"

#include <wx/settings.h>

#include <algorithm>
#include <cmath>

namespace
{
std::string utf8_of(const wxString& text)
{
    const wxScopedCharBuffer bytes = text.utf8_str();
    return bytes.data() != nullptr ? std::string(bytes.data(), bytes.length()) : std::string();
}

void apply_record(wxFont& font, const t_font_record& record, int point_size)
{
    font.SetStyle(wxFONTSTYLE_NORMAL);
    font.SetWeight(wxFONTWEIGHT_NORMAL);
    font.SetPointSize(point_size);
    font.SetUnderlined(false);
    // A face the desktop does not have leaves the font invalid, which is how
    // set_default_font_record and the renderer learn of it.
    if (!font.SetFaceName(wxString::FromUTF8(record.name.c_str())))
        return;
    if (record.bold)
        font.SetWeight(wxFONTWEIGHT_BOLD);
    if (record.italic)
        font.SetStyle(wxFONTSTYLE_ITALIC);
}
} // namespace

int scaled_point_size(int32_t size, double factor)
{
    const double scaled = double(size) * factor;
    if (std::isnan(scaled))
        return 1;
    return static_cast<int>(std::clamp(std::trunc(scaled), 1.0, double(max_font_point_size)));
}

void store_font_in_record(const wxFont& font, t_font_record& record)
{
    record.size = font.GetPointSize();
    record.name = utf8_of(font.GetFaceName());
    record.bold = font.GetWeight() == wxFONTWEIGHT_BOLD;
    record.italic = font.GetStyle() == wxFONTSTYLE_ITALIC;
}

void make_font_from_record(wxFont& font, const t_font_record& record)
{
    apply_record(font, record, scaled_point_size(record.size, 1.0));
}

void make_scaled_font_from_record(wxFont& font, const t_font_record& record, double factor)
{
    apply_record(font, record, scaled_point_size(record.size, factor));
}

void set_default_font_record(t_font_record& record)
{
    const wxFont gui_font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    if (record.name.empty())
    {
        record.name = utf8_of(gui_font.GetFaceName());
        record.size = gui_font.GetPointSize();
    }
    wxFont test_font = gui_font;
    make_font_from_record(test_font, record);
    if (test_font.IsOk())
        return;
    const wxFont fallback(wxFontInfo(12).Family(wxFONTFAMILY_DEFAULT).FaceName("Times New Roman"));
    record.name = utf8_of(fallback.GetFaceName());
    record.size = fallback.GetPointSize();
    test_font = gui_font;
    make_font_from_record(test_font, record);
    // Desktops without that face would be left with a record that draws no
    // text: the desktop's own face always exists.
    if (!test_font.IsOk())
        record.name = utf8_of(gui_font.GetFaceName());
}

double fractional_point_size(int32_t size, double factor)
{
    const double scaled = double(size) * factor;
    if (std::isnan(scaled))
        return 1;
    return std::clamp(scaled, 1.0, double(max_font_point_size));
}

wxFont make_drawable_scaled_font(const t_font_record& record, double factor)
{
    const wxFont desktop = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    wxFont font = desktop;
    make_scaled_font_from_record(font, record, factor);
    if (!font.IsOk())
    {
        t_font_record substitute = record;
        substitute.name = desktop.GetFaceName().utf8_str().data();
        font = desktop;
        make_scaled_font_from_record(font, substitute, factor);
    }
    // A page drawn into a preview's bitmap scales its fonts by a factor far
    // from whole points; cut to whole points its texts would take another
    // share of the page than on paper.
    if (font.IsOk())
        font.SetFractionalPointSize(fractional_point_size(record.size, factor));
    return font;
}
