// The delimited text files of the stock list.

#include "core/real_helpers.h"
#include "model/delimited_text.h"
#include "model/library_lists.h"
#include "model/stock_list.h"

bool t_stock_list::write_csv(const std::string& path, char separator, char decimal_character) const
{
    return write_size_rows(path, rows, separator, decimal_character);
}

bool t_stock_list::write_text(const std::string& path, char separator, char decimal_character,
                              const t_csv_captions& c, std::string* failure) const
{
    // Twelve captions that must keep the order and number of the cells built in the loop below,
    // since the two are matched by position only. The trim caption stands four times, for top,
    // left, bottom and right, and the texture caption stands over the grain value.
    const std::vector<std::string> captions = {c.txt_length,  c.txt_width, c.txt_quantity, c.txt_material,
                                               c.txt_texture, c.txt_label, c.txt_price,    c.txt_trim,
                                               c.txt_trim,    c.txt_trim,  c.txt_trim,     c.txt_priority};
    // All lines are gathered in memory before the single write, so an empty list still reaches the
    // writer, with its captions and no lines.
    std::string lines;
    const char d = decimal_character;
    for (const t_stock_item& s : rows)
        lines += csv_line({s.length.to_text(d), s.width.to_text(d), integer_text(s.quantity),
                           s.material.str(), signed_byte_text(s.grain), s.label.str(),
                           real_to_text(d, s.price), s.trims.top.to_text(d), s.trims.left.to_text(d),
                           s.trims.bottom.to_text(d), s.trims.right.to_text(d), integer_text(s.priority)},
                          separator);
    return write_library_csv(path, captions, separator, lines, failure);
}

bool t_stock_list::write_text_true_shape(const std::string& path, char separator,
                                         char decimal_character) const
{
    // Seven cells per row, without captions, grain or trims. The order is length, width, quantity,
    // material, label, price, priority, which whoever reads the text has to know because nothing
    // in this call names the columns.
    return write_delimited_rows(path, rows, separator,
                                [decimal_character](const t_stock_item& s)
                                {
                                    return std::vector<std::string>{s.length.to_text(decimal_character),
                                                                    s.width.to_text(decimal_character),
                                                                    integer_text(s.quantity),
                                                                    s.material.str(),
                                                                    s.label.str(),
                                                                    real_to_text(decimal_character, s.price),
                                                                    integer_text(s.priority)};
                                });
}

bool t_stock_list::write_text_linear(const std::string& path, char separator, char decimal_character) const
{
    return write_delimited_rows(path, rows, separator,
                                [decimal_character](const t_stock_item& s)
                                {
                                    // Quantity comes before width and price before label, the
                                    // reverse of the true-shape text. A row of length 3000, width
                                    // 40 and quantity 5 starts 3000, 5, 40 here and 3000, 40, 5
                                    // there, so one layout cannot stand in for the other.
                                    return std::vector<std::string>{s.length.to_text(decimal_character),
                                                                    integer_text(s.quantity),
                                                                    s.width.to_text(decimal_character),
                                                                    s.material.str(),
                                                                    real_to_text(decimal_character, s.price),
                                                                    s.label.str(),
                                                                    integer_text(s.priority)};
                                });
}

t_file_result t_stock_list::import_sizes(const std::string& path, char separator, char decimal_character)
{
    // Only the rows are handed over, so `saved` keeps its value through an import.
    return import_size_rows(path, separator, decimal_character, rows);
}
