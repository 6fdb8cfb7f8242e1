#pragma once
// The demand: the part rows in order with the `saved` flag.

#include "core/file_reading.h"
#include "model/csv_captions.h"
#include "model/delimited_text.h"
#include "model/part.h"
#include "model/row_list.h"

#include <pugixml.hpp>

#include <cstdint>
#include <string>
#include <vector>

class t_parts_list : public t_row_list<t_part>
{
  public:
    void init() { *this = t_parts_list(); }
    // Adds q to the first row equal to the part, or appends a copy of the part
    // holding q; returns the index of the row that took the quantity.
    int add_or_merge(const t_part& part, int32_t q);
    // Every later row equal to an earlier one gives it its quantity and goes.
    bool merge_duplicates();
    // Nothing, the flag included, when the other list is empty.
    void append_list(const t_parts_list& other);

    bool material_has_true_shape_part(const t_cstring& material) const;
    bool has_true_shape_part() const;
    int32_t used_rectangle_quantity() const;
    int32_t used_linear_quantity() const;

    // XML: one "row" per part in the form of each flow.
    bool write_xml_rectangular(pugi::xml_node element) const;
    bool write_xml_true_shape(pugi::xml_node element) const;
    bool write_xml_linear(pugi::xml_node element) const;

    // Parts file: "data" > "parts" > "row", replaced atomically with tab
    // indentation. `saved` becomes the result.
    bool save_file(const std::string& path, std::string* failure = nullptr);
    bool save_file_true_shape(const std::string& path);
    bool save_file_linear(const std::string& path);
    // Fails, telling a missing file from one that does not read or lacks
    // "data" > "parts"; the rows and `saved` then stay as they were. On
    // success `saved` is 1.
    t_file_result load_file(const std::string& path);

    // Delimited text (fields split at the separator, numbers with the given
    // decimal character). The import replaces the rows. A file that cannot be
    // read, holds no rows or has a line whose numbers do not read is refused
    // with that line, changing nothing (`import_rows`). With `form`, the
    // file's form is recorded there, and a file of a caption alone or of
    // nothing reads as an empty list.
    t_file_result import_text(const std::string& path, char separator, char decimal_character,
                              t_delimited_form* form = nullptr);
    // Length, width and quantity, each followed by the separator.
    bool write_csv(const std::string& path, char separator, char decimal_character,
                   std::string* failure = nullptr) const;
    // The lines of part_csv_line, so that a file opened and saved again reads
    // back the same, in the form of the file (byte order marks, caption, line
    // ends, code page). The file is replaced atomically; false, with `failure`
    // saying why, when it was not written: a character the form's code page
    // has no byte for, or a file the open would refuse (parts_csv_reopen_refusal),
    // among the reasons.
    bool write_columns_csv(const std::string& path, char separator, char decimal_character,
                           std::string* failure = nullptr,
                           const t_delimited_form& form = t_delimited_form()) const;
    // The bytes write_columns_csv writes; false when a character has no byte
    // in the form's code page.
    bool columns_csv_bytes(char separator, char decimal_character, const t_delimited_form& form,
                           std::string& bytes) const;
    // Doubled byte order mark, a caption line, then every row; `failure`, when
    // given, says why it was not written.
    bool write_text(const std::string& path, char separator, char decimal_character,
                    const t_csv_captions& captions = t_csv_captions(), std::string* failure = nullptr) const;
    bool write_text_true_shape(const std::string& path, char separator, char decimal_character) const;
    bool write_text_linear(const std::string& path, char separator, char decimal_character) const;
    // Exactly length, width and quantity per line; refused at the first line
    // that is not, and the rows then stay as they were.
    t_file_result import_sizes(const std::string& path, char separator, char decimal_character);

    // Stable sorts by one column; `saved` becomes 0 only when a row moved.
    void sort_by_length_ascending();
    void sort_by_length_descending();
    void sort_by_width_ascending();
    void sort_by_width_descending();
    void sort_by_quantity_ascending();
    void sort_by_quantity_descending();
    void sort_by_material_ascending();
    void sort_by_material_descending();
    void sort_by_label_ascending();
    void sort_by_label_descending();
    void sort_by_customer_ascending();
    void sort_by_customer_descending();
    void sort_by_grain_ascending();
    void sort_by_grain_descending();
    void sort_by_allow_rotation_ascending();
    void sort_by_allow_rotation_descending();
    void sort_by_band_top_ascending();
    void sort_by_band_top_descending();
    void sort_by_band_left_ascending();
    void sort_by_band_left_descending();
    void sort_by_band_bottom_ascending();
    void sort_by_band_bottom_descending();
    void sort_by_band_right_ascending();
    void sort_by_band_right_descending();
    void sort_by_grinding_top_ascending();
    void sort_by_grinding_top_descending();
    void sort_by_grinding_left_ascending();
    void sort_by_grinding_left_descending();
    void sort_by_grinding_bottom_ascending();
    void sort_by_grinding_bottom_descending();
    void sort_by_grinding_right_ascending();
    void sort_by_grinding_right_descending();
    void sort_by_area_ascending();
    void sort_by_area_descending();
};

// One line of the parts CSV: length, width and the columns of
// for_each_part_column, the rotation column saying whether the part may be
// turned a quarter turn ("1") or not ("0").
std::vector<std::string> part_csv_fields(const t_part& part, char decimal_character);
std::string csv_rotation_text(const t_part& part);
// The whole line in a file of that form: those fields, each followed by the
// separator, then the fields of the line it was read from that no column
// reads; a row read with fifteen fields, or written anew into a file whose
// rows all end at the last column, without a separator after the last. A
// text still holding what it was read from stands as its field did in
// csv_line, where it reads back so (field_stands_as_written); one written
// anew is quoted as csv_field quotes it, and, in a file of quoted texts,
// whenever it is not empty.
std::string part_csv_line(const t_part& part, char separator, char decimal_character,
                          const t_delimited_form& form = t_delimited_form());
// Why the open would refuse a parts CSV file of these bytes named `path`, in
// the open's own words (the line and what is wrong with it); empty when it
// opens. A save measures every line so, its caption and byte order marks
// among them, as it will be written.
std::string parts_csv_reopen_refusal(const std::string& bytes, const std::string& path, char separator,
                                     char decimal_character);
// The row reader of import_text: the fields of one row into a fresh part;
// returns what was wrong, or an empty text.
std::string read_part_csv_fields(t_part& part, const t_delimited_row& row, char separator,
                                 char decimal_character);
