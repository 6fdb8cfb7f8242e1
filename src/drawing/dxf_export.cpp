#include "drawing/dxf_export.h"

#include <algorithm>
#include <string>

namespace
{
constexpr double sheet_gap_in_heights = 1.4;
constexpr double title_factor = 1.2;

std::string length_text(const t_fractional_number& value)
{
    return value.to_text('.');
}

std::string size_text(const t_fractional_number& length, const t_fractional_number& width)
{
    return length_text(length) + "x" + length_text(width);
}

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
    static const double offsets[3][3] = {{-0.5, 0, 0}, {0.1, -1.1, 0}, {0.6, -0.5, -1.6}};
    return c + offsets[n - 1][line] * h;
}
} // namespace

void write_rectangular_sheet_dxf(t_dxf_writer& writer, const t_result_sheet& sheet,
                                 const t_dxf_export_options& options, double y_offset, double title_factor_)
{
    const double d = y_offset;
    const double h = options.font_height;
    const char* text_layer = options.text_layer_name.c_str();
    const double length = sheet.board.length.to_double();
    const double width = sheet.board.width.to_double();

    if (options.export_sheet)
    {
        writer.add_rectangle(options.sheet_layer_name.c_str(), 0, width + d, length, d);
        std::string title;
        if (options.export_sheet_size)
            title = size_text(sheet.board.length, sheet.board.width);
        if (options.export_sheet_label && !sheet.board.label.is_empty())
            append_title_part(title, sheet.board.label.str());
        if (options.export_sheet_quantity)
            append_title_part(title, std::to_string(sheet.quantity) + "x");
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
        std::vector<std::string> piece_lines;
        if (options.export_parts_size)
            piece_lines.push_back(size_text(piece.length, piece.width));
        if (options.export_parts_label && !piece.label.is_empty())
            piece_lines.push_back(piece.label.str());
        if (options.export_customer_name && !piece.customer.is_empty())
            piece_lines.push_back(piece.customer.str());
        const int n = static_cast<int>(piece_lines.size());
        const double c = (top_y + bottom_y) / 2 + d;
        for (int line = 0; line < n; ++line)
            writer.add_text(text_layer, piece_lines[line].c_str(), 0, top_x, piece_line_y(n, line, c, h), h,
                            0, 0);
    }
}

void export_sheet_dxf(t_dxf_writer& writer, const t_result_sheet& sheet, const t_dxf_export_options& options)
{
    writer.set_units(options.measurement_unit);
    writer.set_extents(0, 0, sheet.board.length.to_double(), sheet.board.width.to_double());
    write_rectangular_sheet_dxf(writer, sheet, options, 0, title_factor);
}

void export_all_sheets_dxf(t_dxf_writer& writer, const std::vector<t_result_sheet>& sheets,
                           const t_dxf_export_options& options)
{
    writer.set_units(options.measurement_unit);
    double y_offset = 0;
    double largest_length = 0;
    for (const t_result_sheet& sheet : sheets)
    {
        write_rectangular_sheet_dxf(writer, sheet, options, y_offset, title_factor);
        y_offset += sheet.board.width.to_double() + sheet_gap_in_heights * options.font_height;
        largest_length = std::max(largest_length, sheet.board.length.to_double());
    }
    writer.set_extents(0, 0, largest_length, y_offset);
}
