/*
 * Builds parts, stock rows, placed pieces, waste and result sheets from short literals, so that a
 * test can fill an analyzer or write a plan by hand. Sizes given as text go through number(), and
 * far corners are added up from the exact values it returns. Other helpers run the analyzer, count
 * what it placed and turn lists into text, so that a test can compare the rows before and after a
 * run or a booking.
 */
#include "run_test_support.h"

#include <pugixml.hpp>

#include <cctype>
#include <cmath>
#include <memory>
#include <sstream>

// The decimal character is fixed here, so the literals read the same whatever a project uses.
// Nothing checks the parse, so the text must be well formed.
t_fractional_number number(const char* text)
{
    t_fractional_number value;
    value.parse(text, '.');
    return value;
}

// Fields not set here keep the defaults of t_part; a test that needs another kind or rotation step
// sets it on the returned part.
t_part make_part(const char* length, const char* width, int quantity, const char* material, const char* label,
                 unsigned char allow_rotation, unsigned char grain)
{
    t_part part;
    part.length = number(length);
    part.width = number(width);
    part.quantity = quantity;
    part.material = material;
    part.label = label;
    part.allow_rotation = allow_rotation;
    part.grain = grain;
    return part;
}

t_stock_item make_stock(const char* length, const char* width, int quantity, const char* material,
                        double price, const char* label)
{
    t_stock_item item;
    item.length = number(length);
    item.width = number(width);
    item.quantity = quantity;
    item.material = material;
    item.price = price;
    item.label = label;
    return item;
}

t_part drawn_l_part(int quantity, const char* material)
{
    // The 6 x 4 size has to match the outer extent of the outline set below.
    t_part part = make_part("6", "4", quantity, material, "L");
    part.shape.shape = std::make_unique<t_shape_with_holes>();
    // The polygon must exist before its outline can be set, and the bounding box is updated last
    // because it follows from the outline.
    part.shape.shape->main_shape->polygon = std::make_unique<t_polygon>();
    part.shape.shape->main_shape->polygon->set_l_shape(6, 4, 3, 2);
    part.shape.shape->main_shape->update_bounding_box();
    part.rotation_step = 90;
    return part;
}

void use_fast_settings(t_analyzer& analyzer)
{
    analyzer.technical_parameters->rectangular.optimization_level = 1;
    analyzer.technical_parameters->rectangular.random_seed = 1;
}

t_run_summary run_now(t_analyzer& analyzer)
{
    // The summary holds the status, while the plan itself stays in the analyzer's result lists.
    analyzer.prepare_run();
    return analyzer.run(nullptr);
}

int placed_units(const t_analyzer& analyzer)
{
    int units = 0;
    // A sheet of quantity 2 with 4 pieces adds 8. Bars and nested sheets have their own lists and
    // are not counted.
    for (const t_result_sheet& sheet : analyzer.result_sheets)
        units += sheet.quantity * sheet.num_pieces();
    return units;
}

namespace
{
template <class List> std::string list_text(const List& list)
{
    pugi::xml_document document;
    pugi::xml_node element = document.append_child("rows");
    list.write_xml_rectangular(element);
    int i = 0;
    // Pairs the i-th "row" element with rows[i], which relies on the list writing one element per
    // row, in order. Index and kind are added so that lists differing only in these print
    // differently.
    for (pugi::xml_node row = element.child("row"); row; row = row.next_sibling("row"), ++i)
    {
        row.append_child("index").text().set(list.rows[static_cast<std::size_t>(i)].index);
        row.append_child("kind").text().set(list.rows[static_cast<std::size_t>(i)].kind);
    }
    std::ostringstream out;
    document.save(out);
    return out.str();
}
} // namespace

std::string rows_text(const t_parts_list& parts)
{
    return list_text(parts);
}

std::string rows_text(const t_stock_list& stock)
{
    return list_text(stock);
}

std::string test_name_of(const char* description)
{
    std::string name = description;
    for (char& c : name)
        if (!isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

std::string text_of(const t_fractional_number& value)
{
    return value.to_text('.');
}

t_placed_piece piece_of(const t_part& part, int demand_index, const char* x, const char* y)
{
    t_placed_piece piece;
    piece.length = part.length;
    piece.width = part.width;
    piece.top_x = number(x);
    piece.top_y = number(y);
    // The part is placed unturned: a 600 x 400 part at (100, 50) ends at (700, 450).
    piece.bottom_x = t_fractional_number::sum(piece.top_x, piece.length);
    piece.bottom_y = t_fractional_number::sum(piece.top_y, piece.width);
    piece.grain = part.grain;
    piece.allow_rotation = part.allow_rotation;
    piece.label = part.label;
    piece.customer = part.customer;
    piece.color = part.color;
    piece.demand_index = demand_index;
    return piece;
}

t_waste_piece waste_of(const char* x, const char* y, const char* length, const char* width)
{
    t_waste_piece waste;
    waste.top_x = number(x);
    waste.top_y = number(y);
    waste.length = number(length);
    waste.width = number(width);
    waste.bottom_x = t_fractional_number::sum(waste.top_x, waste.length);
    waste.bottom_y = t_fractional_number::sum(waste.top_y, waste.width);
    return waste;
}

t_result_sheet sheet_of(const t_stock_list& stock, int row, int quantity)
{
    t_result_sheet sheet;
    // The row must exist in the list, as the access is unchecked.
    const t_stock_item& item = stock.rows[static_cast<std::size_t>(row)];
    sheet.quantity = quantity;
    sheet.board.length = item.length;
    sheet.board.width = item.width;
    // The far corner equals the size, as for a board that starts at (0, 0).
    sheet.board.bottom_x = item.length;
    sheet.board.bottom_y = item.width;
    sheet.board.trim = item.trims;
    sheet.board.sheet_price = item.price;
    sheet.board.grain = item.grain;
    sheet.board.label = item.label;
    sheet.board.material = item.material;
    sheet.board.stock_index = row;
    sheet.board.id = item.id;
    return sheet;
}
