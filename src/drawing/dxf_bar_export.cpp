/*
 * Writes cut bars to a DXF writer, each in a horizontal band of its own. For every bar the export
 * asks t_dxf_stack for the y at which its band starts and passes that to write_bar_dxf as the
 * offset. Stacking and drawing both take the height from dxf_bar_height, which keeps a bar inside
 * its band. The extents are written last, because they are known only once all bars are stacked.
 */
#include "drawing/dxf_bar_export.h"

#include "drawing/dxf_export.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace
{
// The horizontal run of a cut at `angle` degrees across a bar of height h.
double mitre_run(double angle, double h)
{
    // A right angle returns an exact 0 instead of the tiny remainder the tangent would leave; NaN
    // fails the range test and ends here too.
    if (!(angle > 0 && angle < 180) || std::fabs(angle - 90) < 1e-9)
        return 0;
    // Positive for acute angles and negative for obtuse ones: with h = 10, 45 degrees gives 10 and
    // 135 degrees gives -10.
    return h / std::tan(angle * M_PI / 180.0);
}
} // namespace

double dxf_bar_height(const t_result_bar& bar, const t_dxf_export_options& options)
{
    const double width = bar.width.to_double();
    return width > 0 ? width : options.font_height;
}

std::vector<t_point> mitre_outline(double x, double y, double length, double h, double a1, double a2)
{
    // An obtuse end reaches past its lower corner: the lower edge is shorter
    // than the piece by that overhang and starts after the left one.
    const double left = mitre_run(a1, h), right = mitre_run(a2, h);
    // For x = 0, length 100, h = 10, a1 = 135 and a2 = 45 the lower edge runs from 10 to 100 and
    // the upper from 0 to 90.
    const double x0 = x + std::max(0.0, -left);
    const double x1 = x + length - std::max(0.0, -right);
    return {t_point(x0, y), t_point(x1, y), t_point(x1 - right, y + h), t_point(x0 + left, y + h)};
}

void write_bar_dxf(t_dxf_writer& writer, const t_result_bar& bar, const t_dxf_export_options& options,
                   double y_offset, double title_factor)
{
    const double d = y_offset;
    const double h = options.font_height;
    const double height = dxf_bar_height(bar, options);
    const double length = bar.length.to_double();
    if (options.export_sheet)
    {
        writer.add_rectangle(options.sheet_layer_name.c_str(), 0, height + d, length, d);
        const std::string title =
            dxf_sheet_title(options.export_sheet_size ? bar.length.to_text('.') + "x" + bar.width.to_text('.')
                                                      : std::string(),
                            bar.label, bar.quantity, options);
        // At a title factor of 1.2 the baseline lies 0.2 font heights above the bar.
        if (!title.empty())
            writer.add_text(options.text_layer_name.c_str(), title.c_str(), 0, 0,
                            height + (title_factor - 1) * h + d, h, 0, 0);
    }
    for (const t_bar_piece& piece : bar.pieces)
    {
        // With a left trim of 5, a piece starting at 20 is drawn from x = 25.
        const double x = bar.trim.left.to_double() + piece.start_x.to_double();
        // Must precede the corners, which follow as its vertices.
        writer.add_polyline(options.parts_layer_name.c_str(), 0);
        for (const t_point& corner :
             mitre_outline(x, d, piece.length.to_double(), height, piece.a1, piece.a2))
            writer.add_vertex(false, false, corner.x, corner.y, 0, 0);
        write_dxf_piece_lines(
            writer, options, dxf_piece_lines(piece.length.to_text('.'), piece.label, piece.customer, options),
            x, d + height / 2);
    }
}

void export_all_bars_dxf(t_dxf_writer& writer, const std::vector<t_result_bar>& bars,
                         const t_dxf_export_options& options)
{
    writer.set_units(options.measurement_unit);
    t_dxf_stack stack(options);
    for (const t_result_bar& bar : bars)
        write_bar_dxf(writer, bar, options,
                      stack.add(0, bar.length.to_double(), dxf_bar_height(bar, options)), dxf_title_factor);
    stack.set_extents(writer);
}
