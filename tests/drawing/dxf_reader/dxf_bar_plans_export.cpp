// Plans bar projects with mitred parts through the run controller, so the bar
// engine nests their ends as it does for a user, and exports each plan into a
// DXF file of its own, with a list of what the engine laid, for the
// independent reader check (check_dxf_bars.py).
// Usage: dxf_bar_plans_export <folder>
//
// Each <case>.txt lists, per bar in the file's order, a line
//   bar <y offset> <height> <length> <left trim> <right trim>
// followed by one line per piece
//   piece <start> <length>
// with the start as the engine laid it, from the bar's trimmed end.
#include "drawing/dxf_bar_export.h"
#include "drawing/dxf_export.h"
#include "run_test_support.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace
{
struct t_mitred_part
{
    const char* length;
    double angle_1;
    double angle_2;
    int quantity;
};

struct t_bar_case
{
    const char* name;
    std::vector<t_mitred_part> parts;
    const char* bar_length;
    int bars;
    const char* trim; // left and right
};

const t_bar_case cases[] = {
    // Four pieces on one bar, each end nesting in the next.
    {"parallel_45_135", {{"500", 45, 135, 4}}, "3000", 1, "0"},
    {"parallel_135_45", {{"500", 135, 45, 4}}, "3000", 1, "0"},
    // Trapezoids: every second piece is turned so that its ends nest.
    {"trapezoids_45_45", {{"500", 45, 45, 5}}, "3000", 1, "0"},
    // Ends of several angles, square ones among them, over several bars.
    {"mixed_angles",
     {{"600", 60, 120, 3}, {"400", 30, 90, 2}, {"700", 90, 90, 2}, {"350", 120, 75, 3}, {"450", 135, 135, 2}},
     "3000",
     4,
     "0"},
    // The same nesting pieces on bars whose ends are trimmed.
    {"trimmed", {{"500", 45, 135, 4}, {"300", 90, 45, 2}}, "3020", 2, "10"},
};

bool export_case(const t_bar_case& c, const std::string& folder)
{
    t_analyzer analyzer;
    t_technical_parameters& technical = *analyzer.technical_parameters;
    technical.linear.cutter_thickness = number("3");
    technical.linear.optimization_level = 1;
    technical.linear.random_seed = 1;
    use_fast_settings(analyzer);
    for (const t_mitred_part& p : c.parts)
    {
        t_part part;
        part.kind = 1;
        part.length = number(p.length);
        part.width = number("40");
        part.angle_1 = p.angle_1;
        part.angle_2 = p.angle_2;
        part.quantity = p.quantity;
        part.material = "alu";
        const std::string label = std::string(p.length) + "/" + std::to_string(static_cast<int>(p.angle_1)) +
                                  "/" + std::to_string(static_cast<int>(p.angle_2));
        part.label = label.c_str();
        analyzer.parts->rows.push_back(part);
    }
    t_stock_item bar;
    bar.kind = 1;
    bar.length = number(c.bar_length);
    bar.width = number("40");
    bar.quantity = c.bars;
    bar.material = "alu";
    bar.label = "bar";
    bar.trims.left = number(c.trim);
    bar.trims.right = number(c.trim);
    analyzer.stock->rows.push_back(bar);
    run_now(analyzer);
    if (analyzer.result_bars.empty())
    {
        std::fprintf(stderr, "%s: no bars were planned\n", c.name);
        return false;
    }

    t_dxf_export_options options;
    options.export_parts_label = true;
    options.sheet_layer_name = "sheets";
    options.parts_layer_name = "parts";
    options.text_layer_name = "texts";
    options.font_height = 10;
    t_dxf_writer writer;
    writer.init();
    export_all_bars_dxf(writer, analyzer.result_bars, options);
    std::string failure;
    if (!writer.write_file(folder + c.name + ".dxf", &failure))
    {
        std::fprintf(stderr, "%s: %s\n", c.name, failure.c_str());
        return false;
    }

    std::ofstream list(folder + c.name + ".txt");
    list.precision(17);
    double y = 0;
    for (const t_result_bar& b : analyzer.result_bars)
    {
        const double height = dxf_bar_height(b, options);
        list << "bar " << y << ' ' << height << ' ' << b.length.to_double() << ' ' << b.trim.left.to_double()
             << ' ' << b.trim.right.to_double() << '\n';
        for (const t_bar_piece& p : b.pieces)
            list << "piece " << p.start_x.to_double() << ' ' << p.length.to_double() << '\n';
        y += height + dxf_sheet_gap_in_heights * options.font_height;
    }
    return static_cast<bool>(list);
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: dxf_bar_plans_export <folder>\n");
        return 2;
    }
    const std::string folder = std::string(argv[1]) + "/";
    bool written = true;
    for (const t_bar_case& c : cases)
        written = export_case(c, folder) && written;
    return written ? 0 : 1;
}
