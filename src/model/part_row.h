#pragma once
// A demand part whose length and width are kept as the text the user typed,
// with the other properties of a part row, and a list of such rows with its
// own parts files, CSV exports and delimited-text import.

#include "core/cstring.h"
#include "core/file_reading.h"
#include "core/grinding.h"
#include "core/shape_with_holes.h"
#include "model/part_edge_bands.h"

#include <pugixml.hpp>

#include <cstdint>
#include <string>
#include <vector>

class t_part_row
{
  public:
    unsigned char kind = 2; // 2: a rectangular part
    t_cstring length_text;
    t_cstring width_text;
    int32_t quantity = 1;
    unsigned char grain = 255;          // 255 not set
    unsigned char allow_rotation = 255; // 255 not set
    t_cstring label;
    int32_t index = -1; // position in the file it was read from
    int32_t id = -1;
    t_cstring material;
    unsigned char use_it = 1;
    t_cstring customer;
    t_part_edge_bands edge_bands;
    double angle_1 = 90.0;
    double angle_2 = 90.0;
    t_grinding grinding;
    // The outline for true-shape nesting with its drawing file name.
    t_true_shape shape;
    double rotation_step = 0.0;
    unsigned char allow_mirror = 0;
    // Kept in memory only, as in the part record.
    unsigned char length_notation = 2;
    unsigned char width_notation = 2;
    int32_t color = 0xFFFFFF;

    void init() { *this = t_part_row(); }
    void destroy() { init(); }
    void copy_from(const t_part_row& other) { *this = other; }
    void assign(const t_part_row& other)
    {
        if (&other != this)
            *this = other;
    }
    // The same part: kind, quantity, index and id are not compared; texts
    // without regard to case, reals within 1e-6.
    bool equals(const t_part_row& other) const;

    bool write_xml_rectangular(pugi::xml_node row) const;
    bool write_xml_true_shape(pugi::xml_node row) const;
    bool write_xml_linear(pugi::xml_node row) const;
    // Any of the three forms; an outline gives the sizes its box, cut to whole
    // numbers.
    bool read_xml(pugi::xml_node row);
};

class t_part_row_list
{
  public:
    std::vector<t_part_row> rows;

    int count() const { return static_cast<int>(rows.size()); }

    void init() { rows.clear(); }
    void clear() { rows.clear(); }
    void destroy() { rows.clear(); }
    void assign(const t_part_row_list& other);
    void append(const t_part_row& row) { rows.push_back(row); }
    void append_list(const t_part_row_list& other);
    // Out-of-range indexes change nothing.
    void remove_at(int index);
    // Room for n more rows ahead of a run of appends; the rows do not change.
    void reserve(int n);
    // Adds the quantity to the first equal row, or appends a copy holding it;
    // the list grows as needed.
    void add_or_merge(const t_part_row& row, int32_t quantity);
    // Every later row equal to an earlier one gives it its quantity and goes.
    bool merge_duplicates();

    bool write_xml_rectangular(pugi::xml_node element) const;
    bool write_xml_true_shape(pugi::xml_node element) const;
    bool write_xml_linear(pugi::xml_node element) const;
    // The "row" children, each with its position as `index`.
    bool read_xml(pugi::xml_node element);

    // "data" > "parts", replaced atomically with tab indentation.
    bool save_file_rectangular(const std::string& path) const;
    bool save_file_true_shape(const std::string& path) const;
    // False, changing nothing, without "data" > "parts".
    bool load_file(const std::string& path);

    // Every field followed by the separator, no byte order mark, no captions.
    // Fifteen fields; the fifth is the grain with the grain flag, else the
    // rotation permission.
    bool write_csv(const std::string& path, char separator, char decimal_character, bool grain) const;
    bool write_csv_true_shape(const std::string& path, char separator) const;
    // The fifteen columns of write_csv without grain; replaces the rows. A file
    // that cannot be read, holds no rows or has a line whose numbers do not
    // read is refused with that line, changing nothing (`import_rows`).
    t_file_result import_text(const std::string& path, char separator, char decimal_character);
};
