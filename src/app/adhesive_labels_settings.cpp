/*
 * Saves and loads the page layout of adhesive labels as child elements of one XML node. Writing
 * puts the values out as they are held; the limits are applied on reading, where the percentage
 * margins pass through bound_label_margins and the rows and columns are clamped. The font is left
 * to its own record, in a nested element.
 */
#include "app/adhesive_labels_settings.h"

#include "core/xml_values.h"

#include <algorithm>
#include <cmath>

namespace
{

// Turns a negative number, NaN or an infinity into 0, so that the arithmetic in bound_pair starts
// from finite operands.
double non_negative(double value)
{
    // The finite test is there for +inf, which would pass value > 0.
    return std::isfinite(value) && value > 0 ? value : 0.0;
}

// Two margins of one side of the page that leave no room between them are
// scaled down together, so neither is favoured.
void bound_pair(double& first, double& second)
{
    first = non_negative(first);
    second = non_negative(second);
    // A sum of exactly 100 is scaled as well, since it leaves no room; 99.5 stays as it is.
    const double sum = first + second;
    if (sum < 100.0)
        return;
    // Both finite, so the sum is finite or +inf; halves never overflow.
    const double share = first / 2 / (first / 2 + second / 2);
    // With 150 and 50 the share is 75 / (75 + 25) = 0.75, which gives 74.25 and 24.75. The second
    // margin is taken as the remainder, so the pair still adds up to 99 when the share was
    // rounded.
    first = max_paper_margins_percent * share;
    second = max_paper_margins_percent - first;
}

} // namespace

void bound_label_margins(t_adhesive_labels_settings& settings)
{
    bound_pair(settings.paper_top_margin_percent, settings.paper_bottom_margin_percent);
    bound_pair(settings.paper_left_margin_percent, settings.paper_right_margin_percent);
    // The clean-up to 0 comes before the cap, so an infinite margin becomes 0 and not 49, while 60
    // becomes 49.
    settings.label_margin_percent = std::min(non_negative(settings.label_margin_percent), 49.0);
}

// Appends to the element without clearing it, so it needs a fresh one: on a second call another
// "font" child would land behind the first, and read_xml takes the first.
bool t_adhesive_labels_settings::write_xml(pugi::xml_node element) const
{
    font.write_xml(element.append_child("font"));
    write_xml_real(element, "paper_top_margin_percent", paper_top_margin_percent);
    write_xml_real(element, "paper_left_margin_percent", paper_left_margin_percent);
    write_xml_real(element, "paper_bottom_margin_percent", paper_bottom_margin_percent);
    write_xml_real(element, "paper_right_margin_percent", paper_right_margin_percent);
    write_xml_real(element, "label_margin_percent", label_margin_percent);
    write_xml_real(element, "paper_top_margin", paper_top_margin);
    write_xml_real(element, "paper_left_margin", paper_left_margin);
    write_xml_real(element, "paper_bottom_margin", paper_bottom_margin);
    write_xml_real(element, "paper_right_margin", paper_right_margin);
    write_xml_real(element, "label_margin", label_margin);
    write_xml_int(element, "num_rows", num_rows);
    write_xml_int(element, "num_cols", num_cols);
    write_xml_flag(element, "show_company", show_company);
    write_xml_flag(element, "show_customer", show_customer);
    write_xml_flag(element, "show_label", show_label);
    write_xml_flag(element, "show_size", show_size);
    write_xml_flag(element, "show_edge_band", show_edge_band);
    write_xml_flag(element, "show_material", show_material);
    write_xml_flag(element, "show_date", show_date);
    write_xml_flag(element, "show_custom_text1", show_custom_text1);
    write_xml_flag(element, "print_1d", print_1d);
    write_xml_flag(element, "print_2d", print_2d);
    write_xml_text(element, "text1", text1.c_str());
    write_xml_flag(element, "print_all_parts", print_all_parts);
    write_xml_int(element, "distance_between_rows", distance_between_rows);
    return true;
}

bool t_adhesive_labels_settings::read_xml(pugi::xml_node element)
{
    // Without this test the font's reader would run on a null node and replace the size and style
    // held with its own defaults.
    if (const pugi::xml_node font_element = element.child("font"))
        font.read_xml(font_element);
    paper_top_margin_percent = read_xml_real(element, "paper_top_margin_percent", 0.0);
    paper_left_margin_percent = read_xml_real(element, "paper_left_margin_percent", 0.0);
    paper_bottom_margin_percent = read_xml_real(element, "paper_bottom_margin_percent", 0.0);
    paper_right_margin_percent = read_xml_real(element, "paper_right_margin_percent", 0.0);
    label_margin_percent = read_xml_real(element, "label_margin_percent", 0.0);
    // Runs once both margins of each pair are in, because they are judged together: 60 and 60 from
    // a file become 49.5 each.
    bound_label_margins(*this);
    paper_top_margin = read_xml_real(element, "paper_top_margin", 0.0);
    paper_left_margin = read_xml_real(element, "paper_left_margin", 0.0);
    paper_bottom_margin = read_xml_real(element, "paper_bottom_margin", 0.0);
    paper_right_margin = read_xml_real(element, "paper_right_margin", 0.0);
    label_margin = read_xml_real(element, "label_margin", 0.0);
    // A count of 0 or less becomes 1, which keeps the printout's division by it defined; 250
    // becomes 100.
    num_rows = std::clamp(read_xml_int(element, "num_rows", 8), 1, max_label_rows);
    num_cols = std::clamp(read_xml_int(element, "num_cols", 3), 1, max_label_columns);
    show_company = read_xml_flag(element, "show_company", true);
    show_customer = read_xml_flag(element, "show_customer", true);
    show_label = read_xml_flag(element, "show_label", true);
    show_size = read_xml_flag(element, "show_size", true);
    show_edge_band = read_xml_flag(element, "show_edge_band", true);
    show_material = read_xml_flag(element, "show_material", true);
    show_date = read_xml_flag(element, "show_date", true);
    show_custom_text1 = read_xml_flag(element, "show_custom_text1", true);
    print_1d = read_xml_flag(element, "print_1d", false);
    print_2d = read_xml_flag(element, "print_2d", false);
    text1 = read_xml_text(element, "text1", t_cstring());
    print_all_parts = read_xml_flag(element, "print_all_parts", true);
    distance_between_rows = read_xml_int(element, "distance_between_rows", 0);
    return true;
}
