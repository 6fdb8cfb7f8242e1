#include "run_test_support.h"

#include <pugixml.hpp>

#include <cctype>
#include <cmath>
#include <sstream>

t_fractional_number number(const char* text)
{
    t_fractional_number value;
    value.parse(text, '.');
    return value;
}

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

void use_fast_settings(t_analyzer& analyzer)
{
    analyzer.technical_parameters->rectangular.optimization_level = 1;
    analyzer.technical_parameters->rectangular.random_seed = 1;
}

t_run_summary run_now(t_analyzer& analyzer)
{
    analyzer.prepare_run();
    return analyzer.run(nullptr);
}

int placed_units(const t_analyzer& analyzer)
{
    int units = 0;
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
