#pragma once
// The inventory: the stock rows in order with the `saved` flag.

#include "core/file_reading.h"
#include "model/csv_captions.h"
#include "model/row_list.h"
#include "model/stock_item.h"

#include <pugixml.hpp>

#include <cstdint>
#include <string>
#include <vector>

class t_stock_list : public t_row_list<t_stock_item>
{
  public:
    void init() { *this = t_stock_list(); }
    // Adds q to the first row equal to the item, or appends a copy of the item
    // holding q.
    void add_or_merge(const t_stock_item& item, int32_t q);
    // `saved` becomes 0 even when the other list is empty.
    void append_list(const t_stock_list& other);

    bool material_has_true_shape_stock(const t_cstring& material) const;
    bool has_true_shape_stock() const;
    int32_t used_quantity() const;
    int32_t used_linear_quantity() const;
    int32_t used_rectangular_quantity() const;

    bool write_xml_rectangular(pugi::xml_node element) const;
    bool write_xml_true_shape(pugi::xml_node element) const;
    bool write_xml_linear(pugi::xml_node element) const;

    // Stock file: "data" > "stock" > "row", replaced atomically with tab
    // indentation, so a crash or a full disk never leaves half a file.
    // `saved` becomes the result.
    bool save_file(const std::string& path, std::string* failure = nullptr);
    bool save_file_true_shape(const std::string& path);
    bool save_file_linear(const std::string& path);
    // Fails, telling a missing file from one that does not read or lacks
    // "data" > "stock", so that start-up can keep an unreadable stock file
    // instead of writing over it; the rows then stay as they were. `saved`
    // is not touched.
    t_file_result load_file(const std::string& path);

    bool write_csv(const std::string& path, char separator, char decimal_character) const;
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
    void sort_by_priority_ascending();
    void sort_by_priority_descending();
    void sort_by_price_ascending();
    void sort_by_price_descending();
    void sort_by_label_ascending();
    void sort_by_label_descending();
    void sort_by_material_ascending();
    void sort_by_material_descending();
    void sort_by_grain_ascending();
    void sort_by_grain_descending();
    void sort_by_trim_top_ascending();
    void sort_by_trim_top_descending();
    void sort_by_trim_left_ascending();
    void sort_by_trim_left_descending();
    void sort_by_trim_bottom_ascending();
    void sort_by_trim_bottom_descending();
    void sort_by_trim_right_ascending();
    void sort_by_trim_right_descending();
    void sort_by_area_ascending();
    void sort_by_area_descending();
};
