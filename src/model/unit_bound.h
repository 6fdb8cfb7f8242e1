#pragma once
// The most rows of a parts or stock list, and the most sheets and bars of
// saved results, the program takes in from one file. A run hands at most
// this many units to the engine, so nothing a run could plan or make is
// refused, while a hostile file (a quantity of 1e9 in a saved result, a
// million rows) is refused at the door instead of being copied unit by unit
// into memory or multiplied past 32 bits further on. The quantities of
// parts and stock rows build nothing when read: Start refuses more units
// than a run takes, so a list the grids or Accept hold past the bound is
// still saved and read back.

#include "core/file_reading.h"

#include <pugixml.hpp>

#include <cstdint>
#include <initializer_list>
#include <string>

constexpr int64_t max_file_units = 100000;

// What one project file may hold in all. A run reads one parts and one stock
// list of max_file_units rows each and places at most max_file_units pieces;
// products and the other lists hold rows as well, given room for as many
// again. Each cut and each offcut parts a piece from the rest, so a plan
// holds few more of them than pieces and sheets. The parts and stock
// sections each hold at most max_file_units rows, as their own files do, so
// a project that opens can always be written back to a parts or stock file.
constexpr int64_t max_project_rows = 3 * max_file_units;
constexpr int64_t max_project_pieces = max_file_units;
constexpr int64_t max_project_cuts = 4 * max_file_units;
constexpr int64_t max_project_wastes = 4 * max_file_units;

// Adds what one row of a file stands for to a running total of units and
// says whether the total is still within max_file_units: its quantity, and
// at least one (the row itself, which fills a grid row or a result of its
// own; a negative quantity is left to the run's input check to name). The
// caller stops at the first false, so the total never grows past one count
// over the bound.
bool add_file_units(int64_t& total, int64_t quantity);

// The most outline points (vertices of the drawn parts' or sheets' outlines
// and holes) a parts or stock file may hold. Each point costs some hundred
// bytes once read (20 000 drawn sheets of 100 points took 1.5 GB at start-up),
// far more than the nester is ever handed for one plan.
constexpr int64_t max_file_outline_points = 250000;

// Counts the "row" and "vertex" elements of a parts or stock file in its
// text as the parser will read it, before any parse: a file with more rows than max_file_units or more
// points than max_file_outline_points is refused without building its
// document, which takes several times the file's size. A file that cannot be
// read passes, for the reader to report.
t_file_result check_xml_file_row_count(const std::string& path);

// The most elements of one name a file may hold; `list_rows` when they are
// the rows of one list, which the refusal then names as such.
struct t_element_bound
{
    const char* name;
    int64_t most;
    bool list_rows = false;
};
// The same count for elements of several names, each against its own bound;
// elements inside comments and CDATA sections are not counted.
t_file_result check_xml_file_element_counts(const std::string& path,
                                            std::initializer_list<t_element_bound> bounds);

// The refusal of a file whose results stand for `units` sheets or bars,
// more than `most`: nothing of it is taken.
t_file_result too_many_file_units(const std::string& path, int64_t units, int64_t most = max_file_units);
// The refusal of a file holding `rows` rows of one list, more than `most`;
// `where` names the list inside the file (a project's "stock"), or is empty.
t_file_result too_many_file_rows(const std::string& path, int64_t rows, int64_t most = max_file_units,
                                 const std::string& where = std::string());
// The refusal of a file holding `count` elements called `name`, more than `most`.
t_file_result too_many_file_elements(const std::string& path, const char* name, int64_t count, int64_t most);
