/*
 * Saves the nesting component's state in two forms, an XML document and a text dump, and loads the
 * XML form again. Both writers only read the content they are given and leave replacing the target
 * to the atomic file helpers. The reader checks the row count, loads the document, looks for the
 * data element and its version, and then fills local objects that reach the caller once every
 * section has been read. It takes the parameters before parts and stock, because their precision
 * is an argument of those two readers.
 */
#include "nesting/nesting_files.h"

#include "model/true_shape_technical_parameters.h"
#include "model/unit_bound.h"
#include "nesting/shape_preparation.h"

#include "core/atomic_file.h"
#include "core/c_locale.h"
#include "core/file_reading.h"
#include "core/geometry_xml.h"

#include <cstdio>

// The reader only asks that a version element exists and does not compare its text, so changing
// this string does not turn away files written before.
const char true_shape_nester_version[] = "2020.02.23.0";

namespace
{

// The centre mode and tolerance with which the file groups identical parts
// into rows.
constexpr int row_centre_mode = 0;
// Fixed here and separate from the precision in the parameters, so the grouping into rows does not
// change when the user's precision does.
constexpr double row_tolerance = 1e-6;

const char* const rule = "---------------------------------------------------------------";

// A list section: every item followed by the rule, an item like the one
// before it written only when all are asked for.
template <typename Item, typename Same>
void dump_list(FILE* file, const char* title, const char* count_format, int32_t count,
               const char* item_format, const std::vector<Item>& items, bool all, const Same& same)
{
    // Title and rule share one line. The two formats that follow come from the caller, and each
    // must hold exactly one integer conversion.
    std::fprintf(file, "%s%s\n", title, rule);
    std::fprintf(file, count_format, count);
    for (size_t i = 0; i < items.size(); ++i)
    {
        // An item is compared with its direct predecessor, not with the last one written. For the
        // items A A B A without all, the headings are #0, #2 and #3: the last A is written again,
        // and the rule after #1 stands alone.
        if (all || i == 0 || !same(items[i], items[i - 1]))
        {
            std::fprintf(file, item_format, static_cast<int>(i));
            items[i].dump(file);
        }
        std::fprintf(file, "%s\n", rule);
    }
}

// Unlike dump_list, this opens with a rule on a line of its own and writes each grid in full, even
// one equal to its predecessor.
void dump_grids(FILE* file, const t_raster_grid_set& set, const char* count_format, const char* title_format)
{
    std::fprintf(file, "%s\n", rule);
    std::fprintf(file, count_format, static_cast<int>(set.grids.size()));
    for (size_t i = 0; i < set.grids.size(); ++i)
    {
        std::fprintf(file, title_format, static_cast<int>(i));
        set.grids[i].dump(file);
        std::fprintf(file, "%s\n", rule);
    }
}

} // namespace

// The element names used here are looked up again in read_nesting_input_xml, so a renamed or moved
// element has to change in both.
bool write_nesting_input_xml(const std::string& path, const t_nesting_file_content& content,
                             std::string* failure)
{
    pugi::xml_document document;
    pugi::xml_node data = document.append_child("data");
    data.append_child("version").text().set(true_shape_nester_version);
    content.parts.write_xml(data.append_child("parts"), row_centre_mode, row_tolerance);
    content.stock.write_xml(data.append_child("stock"));
    content.parameters.write_xml(data.append_child("technical_parameters").append_child("true_shape"));
    content.results.write_xml(data.append_child("results").append_child("true_shape"));
    return save_xml_file_atomically(path, document, "\t", failure);
}

bool read_nesting_input_xml(const std::string& path, t_true_shape_part_list& parts,
                            t_true_shape_stock_list& stock, t_true_shape_technical_parameters& parameters,
                            t_true_shape_results& results, std::string& failure)
{
    // As for a project file: rows past what a run takes refuse the file
    // before its document is built.
    if (const t_file_result rows = check_xml_file_row_count(path); !rows)
    {
        failure = rows.message;
        return false;
    }
    pugi::xml_document document;
    const t_file_result loaded = load_xml_file(path, document);
    if (!loaded)
    {
        failure = loaded.message;
        return false;
    }
    const pugi::xml_node data = document.child("data");
    if (!data || !data.child("version"))
    {
        failure = path + ": not a nesting input file (no \"data\" element with a version).";
        return false;
    }
    // Starts as a copy of the caller's parameters, so a file without the technical_parameters
    // section keeps the caller's values, and a later failure leaves the originals untouched.
    t_true_shape_technical_parameters read_parameters = parameters;
    if (const pugi::xml_node section = data.child("technical_parameters").child("true_shape"))
        read_parameters.read_xml(section);
    // Bounded before the part and stock readers use it. The bound also applies to a precision that
    // came from the caller because the file had no section.
    read_parameters.precision = bounded_true_shape_precision(read_parameters.precision);
    t_true_shape_part_list read_parts;
    t_true_shape_stock_list read_stock;
    t_true_shape_results read_results;
    std::string reason;
    // Evaluation stops at the first section that fails, so the reason belongs to that section and
    // later ones are not read.
    if (!read_parts.read_xml(data.child("parts"), read_parameters.precision, reason) ||
        !read_stock.read_xml(data.child("stock"), read_parameters.precision, reason) ||
        !read_results.read_xml(data.child("results").child("true_shape"), reason))
    {
        failure = path + ": " + reason;
        return false;
    }
    // Nothing below can return false, so the outputs change together. Of the results, only the
    // sheets and the placed count are taken over.
    parts = std::move(read_parts);
    stock = std::move(read_stock);
    parameters = read_parameters;
    results.sheets = std::move(read_results.sheets);
    results.placed_count = read_results.placed_count;
    return true;
}

bool write_nesting_dump(const std::string& path, const t_nesting_file_content& content,
                        const t_nesting_grids& grids, const t_nesting_dump_sections& sections,
                        std::string* failure)
{
    const t_true_shape_technical_parameters& p = content.parameters;
    return write_file_atomically(
        path,
        [&](FILE* file)
        {
            // Lives until the callback returns, so it covers the numbers printed here as well as
            // those printed by the dump methods called below.
            c_locale_scope scope;
            std::fprintf(file, "%s\n", true_shape_nester_version);
            if (sections.parts)
                dump_list(file, "PARTS", "optimizer.parts count=%d\n", content.parts.count, "PART #%d\n",
                          content.parts.parts, sections.all_parts,
                          [&p](const t_true_shape_part& a, const t_true_shape_part& b)
                          { return t_true_shape_part::same_shape(a, b, p.rotation_center, p.precision); });
            if (sections.stocks)
                dump_list(file, "STOCKS", "optimizer.stock count=%d\n", content.stock.count, "STOCK #%d\n",
                          content.stock.items, sections.all_stocks,
                          [&p](const t_true_shape_stock& a, const t_true_shape_stock& b)
                          { return t_true_shape_stock::same_stock(a, b, p.precision); });
            if (sections.part_grids && !grids.outline_grids.grids.empty())
                dump_grids(file, grids.outline_grids, "num_part_grids %d\n", "PART GRID #%d\n");
            if (sections.offset_part_grids && !grids.offset_grids.grids.empty())
                dump_grids(file, grids.offset_grids, "num_part_grids %d\n", "PART GRID WITH OFFSET #%d\n");
            if (sections.parameters)
            {
                std::fprintf(file, "  CutterDiameter=%.15lf\n", p.cutter_diameter);
                std::fprintf(file, "  Resolution=%.15lf\n", p.resolution);
                std::fprintf(file, "  Precision=%.15lf\n", p.precision);
                std::fprintf(file, "  RotationCenter=%d\n", p.rotation_center);
                std::fprintf(file, "  CutterType=%d\n", p.cutter_type);
                std::fprintf(file, "  RandomSeed=%d\n", p.random_seed);
                std::fprintf(file, "  OptimizationLevel=%d\n", p.optimization_level);
                std::fprintf(file, "  OptimizationStartingDirection=%d\n", p.starting_direction);
                std::fprintf(file, "  OptimizationStartingDirection=%d\n", p.starting_direction);
            }
            if (sections.solution_mark)
                std::fprintf(file, "%s\nSOLUTION\n%s\n", rule, rule);
            // An empty set is still written here, as the line "num_stock_grids 0", whereas the
            // part grid sections are left out when they have no grids.
            if (sections.stock_grids)
                dump_grids(file, grids.stock_grids, "num_stock_grids %d\n", "STOCK GRID #%d\n");
            // The results of the single fprintf calls are ignored; the stream's error flag stays
            // set after a failed write, so this one test reports a failure from any of them.
            return std::ferror(file) == 0;
        },
        failure);
}

// Replaces what the buffer held instead of appending to it. The text is copied unchanged, so it
// has to be a single line to stay inside the comment.
void comment_line(const std::string& text, std::string& buffer)
{
    buffer = "// " + text + "\n";
}
