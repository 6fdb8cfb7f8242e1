#include "drawing/sheet_drawing.h"

#include "app/interface_settings.h"
#include "core/c_locale.h"
#include "core/visible_text.h"
#include "drawing/device_mapping.h"
#include "drawing/drawing.h"
#include "drawing/piece_texts.h"
#include "drawing/text_measurer.h"
#include "model/result_sheet.h"
#include "texts/ui_texts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string_view>
#include <unordered_map>
#include <vector>

void build_sheet_drawing(const t_result_sheet& sheet, t_drawing& drawing,
                         const t_interface_settings& settings)
{
    const int layer = drawing.add_layer("draw");
    const bool coloured = settings.show_color_pieces_2d;
    drawing.add_rectangle_with_pen(layer, 1, 0, no_colour, fill_none, 0, 0, sheet.board.length.to_double(),
                                   sheet.board.width.to_double());
    for (const t_cut_line& cut : sheet.cuts)
        drawing.add_line_with_pen(layer, 1, cut_colour, cut.top_x.to_double(), cut.top_y.to_double(),
                                  cut.bottom_x.to_double(), cut.bottom_y.to_double());
    const auto add_box = [&](const auto& r, int32_t colour, int32_t fill)
    {
        // The sizes are taken exactly before they become reals.
        const double w = t_fractional_number::difference(r.bottom_x, r.top_x).to_double();
        const double h = t_fractional_number::difference(r.bottom_y, r.top_y).to_double();
        drawing.add_rectangle_with_pen(layer, 1, 0, colour, fill, r.top_x.to_double(), r.top_y.to_double(), w,
                                       h);
    };
    for (const t_placed_piece& piece : sheet.pieces)
        add_box(piece, coloured ? piece.color : no_colour, fill_solid);
    for (const t_waste_piece& waste : sheet.wastes)
        add_box(waste, coloured ? shaded_waste_colour : 0, coloured ? fill_solid : fill_hatch);
}

double cut_percentage(double thousandths)
{
    if (std::isnan(thousandths))
        return 0;
    const double limit = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(std::clamp(thousandths, -limit, limit)) / 1000.0;
}

double covered_percentage(double area_covered, double length, double width)
{
    const double thousandth_of_percent = length * width / 100000;
    if (!(thousandth_of_percent > 0))
        return 0;
    return cut_percentage(area_covered / thousandth_of_percent);
}

namespace
{
// The longest prefix of at most `bytes` bytes that ends on a UTF-8 character.
std::string utf8_prefix(const std::string& text, std::size_t bytes)
{
    if (text.size() <= bytes)
        return text;
    std::size_t end = bytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xc0) == 0x80)
        --end;
    return text.substr(0, end);
}
} // namespace

t_sheet_title_lines sheet_title_lines(int32_t quantity, double percentage, const char* label)
{
    char number[64];
    {
        const c_locale_scope c_numbers;
        std::snprintf(number, sizeof number, "%.3f", percentage);
    }
    std::string area = std::string(txt_area_of_utilized_parts) + "=" + number + "%";
    // The label as every label is drawn: on one line, each letter with no
    // more than its first 30 marks. A character takes at least a byte, so
    // the cut to the title's bytes below still decides how much shows.
    if (label != nullptr && *label != '\0')
        area += "  " + visible_line(label, max_title_bytes);
    return {std::string(txt_quantity) + "=" + std::to_string(quantity), utf8_prefix(area, max_title_bytes)};
}

std::string compose_sheet_title(int32_t quantity, const char* separator, double percentage, const char* label)
{
    const t_sheet_title_lines lines = sheet_title_lines(quantity, percentage, label);
    return utf8_prefix(lines.quantity + separator + lines.area, max_title_bytes);
}

namespace
{
// Measures in drawing units for one rebuild.
struct t_unit_measurer
{
    t_text_measurer& measurer;
    const t_font_record& font;
    double font_factor;
    double pixels_per_unit;

    double width(const std::string& text) const
    {
        return measurer.text_width(text.c_str(), font, font_factor) / pixels_per_unit;
    }
    double height(const std::string& text) const
    {
        return measurer.text_height(text.c_str(), font, font_factor) / pixels_per_unit;
    }
};

// `font`, or the largest smaller size of it whose `text` is at most `room`
// pixels wide (never below the smallest title size).
t_font_record font_fitting(t_text_measurer& measurer, const std::string& text, const t_font_record& font,
                           double font_factor, double room)
{
    t_font_record fitted = font;
    const double width = measurer.text_width(text.c_str(), font, font_factor);
    if (width <= room || font.size <= smallest_title_size)
        return fitted;
    // Widths grow about in step with the size: a first guess, then a few
    // steps down for what rounding leaves over.
    const double guess = room > 0 ? std::floor(font.size * room / width) : 0.0;
    fitted.size = std::max(smallest_title_size, std::min(font.size - 1, static_cast<int32_t>(guess)));
    while (fitted.size > smallest_title_size && measurer.text_width(text.c_str(), fitted, font_factor) > room)
        --fitted.size;
    return fitted;
}

// The title's lines as drawn in `room` pixels and the font they take.
struct t_fitted_title
{
    std::vector<std::string> lines;
    t_font_record font;
};

const char* const label_gap = "  ";
const char* const ellipsis = "\xE2\x80\xA6";

// `figures` followed by the longest start of `label` that leaves the line
// within `room` pixels with an ellipsis after it; `figures` alone where not
// even the ellipsis fits beside them.
std::string line_with_cut_label(t_text_measurer& measurer, const std::string& figures, std::string_view label,
                                const t_font_record& font, double font_factor, double room)
{
    const auto line_of = [&](std::size_t characters)
    {
        std::string start(visible_start(label, characters));
        start.erase(start.find_last_not_of(' ') + 1);
        return figures + label_gap + start + ellipsis;
    };
    const auto fits = [&](const std::string& line)
    { return measurer.text_width(line.c_str(), font, font_factor) <= room; };
    if (!fits(line_of(0)))
        return figures;
    // Every character shows at least a pixel wide (core/visible_text.h): no
    // more of them than the room has pixels fit.
    std::size_t fitting = 0;
    std::size_t too_many = characters_in_line(room) + 1;
    while (too_many - fitting > 1)
    {
        const std::size_t middle = fitting + (too_many - fitting) / 2;
        (fits(line_of(middle)) ? fitting : too_many) = middle;
    }
    return line_of(fitting);
}

// A title that fits shows whole: on one line, its font shrunk as far as
// the smallest title size, else broken after the quantity. A label too
// long for that is what gives way: the figures keep their line (the
// quantity and the covered area on one line whenever they fit on one at
// the smallest size, at the largest size that holds them with the
// ellipsis) and the label is cut to what is left of it, so that they show
// whatever the label. The caller measures, and so cuts, in the font and
// on the device it draws with.
t_fitted_title fitted_sheet_title(t_text_measurer& measurer, int32_t quantity, double percentage,
                                  const char* label, const t_font_record& font, double font_factor,
                                  double room)
{
    const t_sheet_title_lines figures = sheet_title_lines(quantity, percentage, "");
    const std::string one_line = figures.quantity + " " + figures.area;
    const auto width = [&](const std::string& text, const t_font_record& in)
    { return measurer.text_width(text.c_str(), in, font_factor); };
    const auto fitted_to = [&](const std::string& first, const std::string& second)
    {
        return font_fitting(measurer, width(first, font) > width(second, font) ? first : second, font,
                            font_factor, room);
    };
    // The label as the title holds it, within the title's bytes.
    bool cut = false;
    std::string held;
    if (label != nullptr && *label != '\0')
    {
        held = visible_line(label, max_title_bytes, &cut);
        const std::size_t bytes = max_title_bytes - one_line.size() - std::strlen(label_gap);
        if (held.size() > bytes)
        {
            held = utf8_prefix(held, bytes);
            cut = true;
        }
    }
    if (!cut)
    {
        const std::string shown_label = held.empty() ? std::string() : label_gap + held;
        const std::string whole = one_line + shown_label;
        t_fitted_title title{{whole}, font_fitting(measurer, whole, font, font_factor, room)};
        if (width(whole, title.font) <= room)
            return title;
        const std::string second = figures.area + shown_label;
        title = {{figures.quantity, second}, fitted_to(figures.quantity, second)};
        // Without a label there is nothing to give way: the figures stand
        // as they are.
        if (held.empty() ||
            (width(figures.quantity, title.font) <= room && width(second, title.font) <= room))
            return title;
    }
    const std::string least = one_line + label_gap + ellipsis;
    t_fitted_title title{{}, font_fitting(measurer, least, font, font_factor, room)};
    if (width(least, title.font) <= room)
    {
        title.lines = {line_with_cut_label(measurer, one_line, held, title.font, font_factor, room)};
        return title;
    }
    const std::string second = figures.area + label_gap + ellipsis;
    title.font = fitted_to(figures.quantity, second);
    title.lines = {figures.quantity,
                   line_with_cut_label(measurer, figures.area, held, title.font, font_factor, room)};
    return title;
}

t_size_texts size_texts(const t_fractional_number& length, const t_fractional_number& width)
{
    return {length.to_text('.'), width.to_text('.')};
}

// Which of a piece's label and customer go on past what is drawn of them.
struct t_piece_cuts
{
    bool label = false;
    bool customer = false;
};

// A piece's label and customer as they are drawn: cut to `characters` on
// one line, marks left out. The pieces of a part follow each other and share
// its texts, which are cut once for them.
class t_visible_piece_texts
{
  public:
    explicit t_visible_piece_texts(std::size_t characters) : characters(characters) {}

    // The piece, or where its label or customer is drawn otherwise than it
    // is held, `copy` with them as they are drawn.
    const t_placed_piece& with_visible_texts(const t_placed_piece& piece, t_placed_piece& copy,
                                             t_piece_cuts& cut)
    {
        const t_line& shown_label = line_of(piece.label.str(), label);
        const t_line& shown_customer = line_of(piece.customer.str(), customer);
        cut = {shown_label.cut, shown_customer.cut};
        if (shown_label.shown == piece.label.str() && shown_customer.shown == piece.customer.str())
            return piece;
        copy = piece;
        copy.label = t_cstring(shown_label.shown.c_str());
        copy.customer = t_cstring(shown_customer.shown.c_str());
        return copy;
    }

  private:
    struct t_line
    {
        const std::string* text = nullptr;
        std::string shown;
        bool cut = false;
    };

    const t_line& line_of(const std::string& text, t_line& last)
    {
        if (!last.text || *last.text != text)
            last.shown = visible_line(text, characters, &last.cut);
        last.text = &text;
        return last;
    }

    std::size_t characters;
    t_line label;
    t_line customer;
};
} // namespace

void build_sheet_texts(t_text_measurer& measurer, const t_result_sheet& sheet, t_drawing& drawing,
                       const t_interface_settings& settings, const t_font_record& font, int32_t area_width,
                       double zoom_ratio, double font_factor, int32_t area_height, int32_t margin)
{
    const t_text_target target{drawing, drawing.add_layer("text"), font};
    drawing.compute_bounds();
    double s = 1.0;
    compute_fit_scale(area_width, area_height, margin, s, drawing);
    const double ratio = zoom_ratio > 0 && std::isfinite(zoom_ratio) ? zoom_ratio : 1.0;
    const t_unit_measurer units{measurer, font, font_factor, s * ratio};

    const double L = sheet.board.length.to_double();
    const double W = sheet.board.width.to_double();
    const t_size_texts sheet_sizes = size_texts(sheet.board.length, sheet.board.width);
    const double wL = units.width(sheet_sizes.length);
    const double wW = units.width(sheet_sizes.width);
    const double H = units.height("W");
    const double M = units.width("W");
    const double X = units.width("x");

    const double percentage = covered_percentage(sheet.area_covered.to_double(), L, W);
    const char* const label = sheet.board.label.c_str();
    target.add(sheet_sizes.length, L / 2 - wL / 2, W + H, 0);
    target.add(sheet_sizes.width, -H, W / 2 - wW / 2, 90);
    // The title runs along the sheet's longer side, centred on it. The sheet
    // sits in a corner of the area, so a title longer than that side on the
    // screen would run out of the area past the corner (a square sheet on a
    // narrow panel, a long language, a long label): it is fitted to the side
    // instead (fitted_sheet_title). A sheet without extent there has no side
    // to keep to.
    const bool across = t_fractional_number::greater(sheet.board.length, sheet.board.width);
    const double side = s * (across ? L : W);
    const double area_room = (across ? area_width : area_height) - 2.0 * margin;
    const double room = side > 0 ? std::min(area_room, side) : area_room;
    const t_fitted_title title =
        fitted_sheet_title(measurer, sheet.quantity, percentage, label, font, font_factor, room);
    const t_text_target title_target{drawing, target.layer, title.font};
    const double line_height = measurer.text_height("W", title.font, font_factor) / (s * ratio);
    for (std::size_t i = 0; i < title.lines.size(); ++i)
    {
        const double wT = measurer.text_width(title.lines[i].c_str(), title.font, font_factor) / (s * ratio);
        const double below = static_cast<double>(i) * line_height;
        if (across)
            title_target.add(title.lines[i], L / 2 - wT / 2, -below, 0);
        else
            title_target.add(title.lines[i], L + below, W / 2 - wT / 2, 90);
    }

    const bool sizes = settings.show_part_size_2d;
    // A piece's text is drawn in a font whose size on the screen does not
    // change with the zoom, and where it is drawn alone it is centred on its
    // piece: twice the area's larger side of it covers the area from any
    // centre inside it, whatever the zoom.
    const double area_side = std::max<double>(area_width, area_height);
    const std::size_t seen = characters_in_line(2 * area_side);
    // A text cut there is wider than any piece at the zoom that shows the
    // whole sheet. At a higher zoom a piece may be wider than what is left of
    // it but not than the whole text, which would show a label ending inside
    // its piece: a cut text fits no layout that tests its width.
    constexpr double unfitting = std::numeric_limits<double>::infinity();
    if (sizes || settings.show_part_label_2d || settings.show_customer_name)
    {
        t_visible_piece_texts visible(seen);
        t_placed_piece copy;
        t_piece_cuts cut;
        // The pieces of a part share its label: each text is measured once.
        std::unordered_map<std::string, double> widths;
        const auto width_of = [&](const std::string& text)
        {
            const auto found = widths.find(text);
            return found != widths.end() ? found->second
                                         : widths.emplace(text, units.width(text)).first->second;
        };
        // Alone, a cut text is measured and drawn only as far as it covers
        // twice the area's side: its start, grown from a few characters.
        // Characters are mostly far wider than a pixel, and a cut text laid
        // out whole at every notch of the wheel held the window.
        const double covered = 2 * area_side / (s * ratio);
        const auto covering_start = [&](t_cstring& text)
        {
            std::string start;
            double width = 0;
            for (std::size_t characters = 64;; characters *= 2)
            {
                start = visible_start(text.str(), characters);
                width = width_of(start);
                if (width >= covered || start.size() == text.str().size())
                    break;
            }
            text = t_cstring(start.c_str());
            return width;
        };
        for (const t_placed_piece& whole : sheet.pieces)
        {
            const t_placed_piece& piece = visible.with_visible_texts(whole, copy, cut);
            const t_size_texts texts = size_texts(piece.length, piece.width);
            const double a = units.width(texts.length);
            const double b = units.width(texts.width);
            const bool label = settings.show_part_label_2d && !piece.label.is_empty();
            const bool customer = settings.show_customer_name && !piece.customer.is_empty();
            // One text alone is centred on its piece without a test of its width.
            const bool alone = !sizes && label != customer;
            // A cut text is held by the copy, which the piece then is.
            const auto width = [&](const t_cstring& text, t_cstring& held, bool text_cut) {
                return !text_cut ? width_of(text.str()) : alone ? covering_start(held) : unfitting;
            };
            const double c = label ? width(piece.label, copy.label, cut.label) : unfitting;
            const double d = customer ? width(piece.customer, copy.customer, cut.customer) : unfitting;
            if (sizes && label && customer)
                place_piece_sizes_label_and_customer(target, piece, texts, a, b, c, d, M, H);
            else if (sizes && label)
                place_piece_sizes_and_label(target, piece, texts, a, b, c, M, H);
            else if (sizes && customer)
                place_piece_sizes_and_customer(target, piece, texts, a, b, d, M, H);
            else if (sizes)
                place_piece_sizes(target, piece, texts, a, b, M, H);
            else if (label && customer)
                place_piece_label_and_customer(target, piece, c, d, H);
            else if (label)
                place_piece_label(target, piece, c, H);
            else if (customer)
                place_piece_customer(target, piece, d, H);
        }
    }

    if (settings.show_waste_size_2d)
    {
        for (const t_waste_piece& waste : sheet.wastes)
        {
            const t_size_texts texts = size_texts(waste.length, waste.width);
            place_waste_sizes(target, waste, texts, units.width(texts.length), units.width(texts.width), M, H,
                              X);
        }
    }
}

double narrowest_title_width(t_text_measurer& measurer, const t_font_record& font, double font_factor)
{
    t_font_record smallest = font;
    smallest.size = std::min(font.size, smallest_title_size);
    const t_sheet_title_lines lines = sheet_title_lines(1, 100.0, "");
    return std::max(measurer.text_width(lines.quantity.c_str(), smallest, font_factor),
                    measurer.text_width(lines.area.c_str(), smallest, font_factor));
}
