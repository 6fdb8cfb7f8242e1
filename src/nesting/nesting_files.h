#pragma once
// Files the nesting component writes for inspection: its input as XML (with
// a reader for it) and a text dump of parts, sheets, grids and parameters.
// Both writers replace the target whole or leave it as it was.

#include "nesting/part_stock_grids.h"
#include "nesting/true_shape_part.h"
#include "nesting/true_shape_results.h"
#include "nesting/true_shape_stock.h"

#include <string>

class t_true_shape_technical_parameters;

// The nester's version text, written into both files.
extern const char true_shape_nester_version[];

// What the component holds at the moment it writes.
struct t_nesting_file_content
{
    const t_true_shape_part_list& parts;
    const t_true_shape_stock_list& stock;
    const t_true_shape_technical_parameters& parameters;
    const t_true_shape_results& results;
};

// False, with the reason in `failure` when given, when the file could not be
// written; the target is then left as it was.
bool write_nesting_input_xml(const std::string& path, const t_nesting_file_content& content,
                             std::string* failure = nullptr);

// Reads a file written by write_nesting_input_xml. On failure, with a reason
// naming what was wrong, every output is left as it was.
bool read_nesting_input_xml(const std::string& path, t_true_shape_part_list& parts,
                            t_true_shape_stock_list& stock, t_true_shape_technical_parameters& parameters,
                            t_true_shape_results& results, std::string& failure);

struct t_nesting_dump_sections
{
    bool part_grids = false;
    bool offset_part_grids = false;
    bool stock_grids = false;
    bool parts = false;
    bool stocks = false;
    bool parameters = false;
    bool solution_mark = false;
    // Also the parts (sheets) identical to the one before them.
    bool all_parts = false;
    bool all_stocks = false;
};

struct t_nesting_grids
{
    const t_raster_grid_set& outline_grids;
    const t_raster_grid_set& offset_grids;
    const t_raster_grid_set& stock_grids;
};

bool write_nesting_dump(const std::string& path, const t_nesting_file_content& content,
                        const t_nesting_grids& grids, const t_nesting_dump_sections& sections,
                        std::string* failure = nullptr);

// "// <text>\n".
void comment_line(const std::string& text, std::string& buffer);
