// Exports the plan of the run controller's sample project (one file per sheet
// and all sheets in one file) and a large plan of several thousand entities,
// and lists what each file must hold, for the independent reader check
// (check_dxf_export.py). Usage: dxf_sample_export <folder>
#include "drawing/dxf_export.h"
#include "run/analyzer.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace
{
// Writes the list for the reader check, one tab-separated record per line: its kind, the file it
// belongs to, then the values. The caller opens the stream and sets its precision before the first
// record.
struct t_expectations
{
    std::ofstream out;

    void rectangle(const std::string& file, const std::string& layer, double x1, double y1, double x2,
                   double y2)
    {
        out << "rect\t" << file << "\t" << layer << "\t" << x1 << "\t" << y1 << "\t" << x2 << "\t" << y2
            << "\n";
    }
    // Lists what one sheet adds to a file when it stands at height d, which is 0 in a file of its
    // own. Of the texts only the piece labels are listed, with their x alone; sheet titles and
    // customer names are not.
    void sheet(const std::string& file, const t_result_sheet& sheet, const t_dxf_export_options& options,
               double d)
    {
        rectangle(file, options.sheet_layer_name.str(), 0, d, sheet.board.length.to_double(),
                  sheet.board.width.to_double() + d);
        for (const t_placed_piece& p : sheet.pieces)
        {
            // Piece positions count from their own sheet, so only y moves with the stack.
            rectangle(file, options.parts_layer_name.str(), p.top_x.to_double(), p.top_y.to_double() + d,
                      p.bottom_x.to_double(), p.bottom_y.to_double() + d);
            if (options.export_parts_label && !p.label.is_empty())
                out << "text\t" << file << "\t" << p.label.str() << "\t" << p.top_x.to_double() << "\n";
        }
    }
};

// Leaves the writer filled; the caller has to clear it before the next export.
bool write(const t_dxf_writer& writer, const std::string& path)
{
    std::string failure;
    if (writer.write_file(path, &failure))
        return true;
    std::fprintf(stderr, "%s\n", failure.c_str());
    return false;
}

// A full plan built as result records: 40 sheets of 12 x 8 pieces.
std::vector<t_result_sheet> large_plan()
{
    // 40 sheets of 96 pieces make 3840 piece outlines and as many labels, besides the 40 sheet
    // outlines.
    std::vector<t_result_sheet> sheets(40);
    for (size_t s = 0; s < sheets.size(); ++s)
    {
        t_result_sheet& sheet = sheets[s];
        sheet.board.length = t_fractional_number::from_int(2800);
        // Each sheet is 10 narrower than the one before, from 2070 down to 1680, so the stacking
        // offsets do not grow by a constant step.
        sheet.board.width = t_fractional_number::from_int(2070 - static_cast<int>(s) * 10);
        sheet.board.label = ("S" + std::to_string(s)).c_str();
        sheet.quantity = 1;
        for (int row = 0; row < 8; ++row)
            for (int column = 0; column < 12; ++column)
            {
                t_placed_piece piece;
                piece.length.parse("230 1/2", '.');
                piece.width = t_fractional_number::from_int(240);
                // The steps leave 3 between neighbours: 230.5 + 3 = 233.5 across and 240 + 3 = 243
                // up. The last column ends at 11 * 233.5 + 230.5 = 2799, within the length of
                // 2800.
                piece.top_x.from_double(column * 233.5);
                piece.top_y.from_double(row * 243.0);
                piece.bottom_x = t_fractional_number::sum(piece.top_x, piece.length);
                piece.bottom_y = t_fractional_number::sum(piece.top_y, piece.width);
                piece.label = ("P" + std::to_string(row * 12 + column)).c_str();
                sheet.pieces.push_back(piece);
            }
    }
    return sheets;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: dxf_sample_export <folder>\n");
        return 2;
    }
    const std::string folder = std::string(argv[1]) + "/";

    t_analyzer analyzer;
    analyzer.create_sample_project();
    // A label beyond ASCII and a customer, to be read back as written.
    analyzer.parts->rows[0].label = "Seitenteil Küche";
    analyzer.technical_parameters->rectangular.optimization_level = 1;
    analyzer.technical_parameters->rectangular.random_seed = 1;
    analyzer.prepare_run();
    const t_run_summary summary = analyzer.run(nullptr);
    // A finished run without sheets counts as a failure too, as the loops below would then have no
    // planned sheet to export.
    if (summary.status != run_status_done || analyzer.result_sheets.empty())
    {
        std::fprintf(stderr, "the sample project gave no plan (status %d)\n",
                     static_cast<int>(summary.status));
        return 1;
    }

    t_dxf_export_options options;
    options.export_parts_label = true;
    options.export_customer_name = true;
    options.sheet_layer_name = "sheets";
    options.parts_layer_name = "parts";
    options.text_layer_name = "texts";
    options.measurement_unit = 4;

    t_expectations expected;
    expected.out.open(folder + "expected.txt");
    // 17 significant digits are enough to read a double back unchanged.
    expected.out.precision(17);
    t_dxf_writer writer;
    writer.init();
    for (size_t i = 0; i < analyzer.result_sheets.size(); ++i)
    {
        const std::string file = "sheet_" + std::to_string(i + 1) + ".dxf";
        export_sheet_dxf(writer, analyzer.result_sheets[i], options);
        if (!write(writer, folder + file))
            return 1;
        // The same writer serves all files, so without this the next file would also hold this
        // sheet.
        writer.clear();
        // The 4 repeats options.measurement_unit from above; the two have to change together.
        expected.out << "units\t" << file << "\t4\n";
        expected.sheet(file, analyzer.result_sheets[i], options, 0);
    }

    // Exports the sheets as one stack and lists them at the heights where they must stand. It sets
    // the unit in the shared options, where it remains after the call.
    const auto export_all = [&](const std::vector<t_result_sheet>& sheets, const std::string& file, int units)
    {
        options.measurement_unit = units;
        export_all_sheets_dxf(writer, sheets, options);
        const bool written = write(writer, folder + file);
        writer.clear();
        expected.out << "units\t" << file << "\t" << units << "\n";
        double d = 0;
        for (const t_result_sheet& sheet : sheets)
        {
            expected.sheet(file, sheet, options, d);
            // Must agree with the gap the export leaves between sheets. At a font height of 50, a
            // sheet 2070 wide puts the next one at 2070 + 70 = 2140.
            d += sheet.board.width.to_double() + 1.4 * options.font_height;
        }
        return written;
    };
    // If the first file cannot be written, the large plan is not exported at all.
    if (!export_all(analyzer.result_sheets, "all_sheets.dxf", 4) ||
        !export_all(large_plan(), "large_plan.dxf", 1))
        return 1;
    // Closing writes out what is still buffered, so the check after it also catches a failure at
    // that point, as well as a list that could not be opened.
    expected.out.close();
    return expected.out.fail() ? 1 : 0;
}
