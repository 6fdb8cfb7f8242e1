// The plan CSV export and the sample project.

#include "core/atomic_file.h"
#include "core/text_helpers.h"
#include "run/analyzer.h"

// The text is a version line, a line with the number of result sheets, then one block per sheet.
// The three switches are passed on to each sheet, which writes its own list.
std::string t_analyzer::result_sheets_csv(bool with_pieces, bool with_wastes, bool with_cuts,
                                          const t_plan_csv_captions& captions) const
{
    std::string csv = "VERSION;" + version + ";\n";
    // A sheet that stands for several identical sheets counts once.
    csv += delimited_field(captions.txt_number_of_pieces, ';') + ";" + std::to_string(result_sheets.size()) +
           ";\n";
    const std::string sheet_caption = delimited_field(captions.txt_sheet, ';') + ";";
    // Numbers start at 1 and follow the order of the result sheets, so the second block opens with
    // an empty line and, in the default captions, "Sheet;2;".
    int number = 1;
    for (const t_result_sheet& sheet : result_sheets)
    {
        csv += "\n" + sheet_caption + std::to_string(number++) + ";\n";
        csv += sheet.cutting_list_csv(with_pieces, with_wastes, with_cuts, captions.sheet);
    }
    return csv;
}

bool t_analyzer::export_result_sheets_csv(const std::string& path, bool with_pieces, bool with_wastes,
                                          bool with_cuts, const t_plan_csv_captions& captions,
                                          std::string* failure) const
{
    // The whole text is built in memory before the write begins. The outcome and the failure text
    // are those of the atomic write.
    return write_file_atomically(path, result_sheets_csv(with_pieces, with_wastes, with_cuts, captions),
                                 failure);
}

namespace
{

struct t_sample_row
{
    int length;
    int width;
    int quantity;
    unsigned char grain;
    const char* label;
};

// Parts and stock rows share these fields; every other one keeps the default
// of a new record.
template <class Row> Row sample_row(const t_sample_row& r)
{
    Row row;
    row.length = t_fractional_number::from_int(r.length);
    row.width = t_fractional_number::from_int(r.width);
    row.quantity = r.quantity;
    row.grain = r.grain;
    row.label = r.label;
    // Parts and stock get the same material, since the flows plan material by material and parts
    // need stock of their own group.
    row.material = "wood";
    return row;
}

} // namespace

void t_analyzer::create_sample_project()
{
    static const t_sample_row sample_parts[] = {
        {500, 800, 10, 1, "sidepiece"}, {300, 700, 5, 1, "topboard"}, {800, 700, 2, 0, "backboard"}};
    static const t_sample_row sample_stock[] = {{1000, 2000, 10, 2, "window"}, {2000, 1500, 7, 2, "window"}};

    // Rows already listed make way for the sample.
    parts->clear();
    for (const t_sample_row& r : sample_parts)
        parts->rows.push_back(sample_row<t_part>(r));
    stock->clear();
    for (const t_sample_row& r : sample_stock)
        stock->rows.push_back(sample_row<t_stock_item>(r));
    // Filling comes first, so the saved marks are reset on the finished lists.
    parts->saved = 0;
    stock->saved = 0;
}
