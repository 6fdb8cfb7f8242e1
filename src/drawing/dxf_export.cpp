/*
 * Writes rectangular sheets and their pieces to a DXF writer, and supplies the titles, piece texts
 * and stacking that the bar export uses as well. The text functions pick strings by the export
 * options, and the writing functions then place whatever is left. A sheet is drawn in its own
 * coordinates with one offset added to every y. A single sheet knows its extents beforehand, while
 * a stack of sheets gathers them and writes them after the last one.
 */
#include "drawing/dxf_export.h"

#include <algorithm>
#include <string>

namespace
{
std::string length_text(const t_fractional_number& value)
{
    return value.to_text('.');
}

std::string size_text(const t_fractional_number& length, const t_fractional_number& width)
{
    return length_text(length) + "x" + length_text(width);
}

// The colon goes in only when something stands before it, so a title whose size is left out does
// not begin with one.
void append_title_part(std::string& title, const std::string& part)
{
    if (!title.empty())
        title += ":";
    title += part;
}

// Baselines of a piece's n text lines (n from 1 to 3) around its centre c:
// the block of lines stands centred on the piece.
double piece_line_y(int n, int line, double c, double h)
{
    // Row n - 1 serves n lines, and its trailing zeros are never read for a smaller n. With c = 50
    // and h = 10, three lines get the baselines 56, 45 and 34; with the top line's height added
    // the block reaches from 34 to 66, centred on 50.
    static const double offsets[3][3] = {{-0.5, 0, 0}, {0.1, -1.1, 0}, {0.6, -0.5, -1.6}};
    return c + offsets[n - 1][line] * h;
}
} // namespace

std::string dxf_sheet_title(const std::string& size, const t_cstring& label, int32_t quantity,
                            const t_dxf_export_options& options)
{
    // Size "200x100", label "A" and quantity 3 give "200x100:A:3x". The size option is not looked
    // at here: the caller passes an empty string when no size is wanted.
    std::string title = size;
    if (options.export_sheet_label && !label.is_empty())
        append_title_part(title, label.str());
    if (options.export_sheet_quantity)
        append_title_part(title, std::to_string(quantity) + "x");
    return title;
}

std::vector<std::string> dxf_piece_lines(const std::string& size, const t_cstring& label,
                                         const t_cstring& customer, const t_dxf_export_options& options)
{
    // The order of the tests is the order of the lines from top to bottom. A part that is left out
    // leaves no blank line, since the layout depends on the number of lines.
    std::vector<std::string> lines;
    if (options.export_parts_size && !size.empty())
        lines.push_back(size);
    if (options.export_parts_label && !label.is_empty())
        lines.push_back(label.str());
    if (options.export_customer_name && !customer.is_empty())
        lines.push_back(customer.str());
    return lines;
}

void write_dxf_piece_lines(t_dxf_writer& writer, const t_dxf_export_options& options,
                           const std::vector<std::string>& lines, double x, double c)
{
    // The offset table has rows for one to three lines, so further lines are dropped. An empty
    // list gives n = 0 and the loop never asks for a position.
    const int n = static_cast<int>(std::min<std::size_t>(lines.size(), 3));
    for (int line = 0; line < n; ++line)
        writer.add_text(options.text_layer_name.c_str(), lines[static_cast<std::size_t>(line)].c_str(), 0, x,
                        piece_line_y(n, line, c, options.font_height), options.font_height, 0, 0);
}

void write_rectangular_sheet_dxf(t_dxf_writer& writer, const t_result_sheet& sheet,
                                 const t_dxf_export_options& options, double y_offset, double title_factor_)
{
    const double d = y_offset;
    const double h = options.font_height;
    const char* text_layer = options.text_layer_name.c_str();
    const double length = sheet.board.length.to_double();
    const double width = sheet.board.width.to_double();

    // This option governs the outline and the title together; the pieces below are written either
    // way.
    if (options.export_sheet)
    {
        writer.add_rectangle(options.sheet_layer_name.c_str(), 0, width + d, length, d);
        const std::string title = dxf_sheet_title(
            options.export_sheet_size ? size_text(sheet.board.length, sheet.board.width) : std::string(),
            sheet.board.label, sheet.quantity, options);
        // For a width of 100, font height 10 and factor 1.2 the baseline is at 102, plus the
        // offset.
        if (!title.empty())
            writer.add_text(text_layer, title.c_str(), 0, 0, width + (title_factor_ - 1) * h + d, h, 0, 0);
    }

    for (const t_placed_piece& piece : sheet.pieces)
    {
        const double top_x = piece.top_x.to_double();
        const double top_y = piece.top_y.to_double();
        const double bottom_y = piece.bottom_y.to_double();
        writer.add_rectangle(options.parts_layer_name.c_str(), top_x, top_y + d, piece.bottom_x.to_double(),
                             bottom_y + d);
        // The texts start at the piece's top_x and are centred on the middle of its two y values,
        // whichever of them is larger.
        write_dxf_piece_lines(
            writer, options,
            dxf_piece_lines(size_text(piece.length, piece.width), piece.label, piece.customer, options),
            top_x, (top_y + bottom_y) / 2 + d);
    }
}

void export_sheet_dxf(t_dxf_writer& writer, const t_result_sheet& sheet, const t_dxf_export_options& options)
{
    writer.set_units(options.measurement_unit);
    writer.set_extents(0, 0, sheet.board.length.to_double(), sheet.board.width.to_double());
    write_rectangular_sheet_dxf(writer, sheet, options, 0, dxf_title_factor);
}

void export_all_sheets_dxf(t_dxf_writer& writer, const std::vector<t_result_sheet>& sheets,
                           const t_dxf_export_options& options)
{
    writer.set_units(options.measurement_unit);
    t_dxf_stack stack(options);
    for (const t_result_sheet& sheet : sheets)
        write_rectangular_sheet_dxf(
            writer, sheet, options,
            stack.add(0, sheet.board.length.to_double(), sheet.board.width.to_double()), dxf_title_factor);
    stack.set_extents(writer);
}

// The gap is fixed here, 14 for a font height of 10; a later change to the options does not alter
// a stack already begun.
t_dxf_stack::t_dxf_stack(const t_dxf_export_options& options)
    : gap(dxf_sheet_gap_in_heights * options.font_height)
{
}

// Returns the old top and moves it past the band and its gap: with a gap of 14, heights 100 and 50
// give 0 and 114, and the top ends at 178. Each result must therefore be added exactly once, in
// drawing order.
double t_dxf_stack::add(double from_x, double to_x, double height)
{
    const double base = top;
    top += height + gap;
    // The first result sets the range outright; compared with the initial zeros, a span of 20 to
    // 80 would wrongly grow to start at 0.
    min_x = empty ? from_x : std::min(min_x, from_x);
    max_x = empty ? to_x : std::max(max_x, to_x);
    empty = false;
    return base;
}

void t_dxf_stack::set_extents(t_dxf_writer& writer) const
{
    // Without any result every extent is 0.
    writer.set_extents(min_x, 0, max_x, top);
}
