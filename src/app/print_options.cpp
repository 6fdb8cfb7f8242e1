/*
 * Stores the margins, the sheet layout and the statistics choices as child elements and reads them
 * back. Each record works on an element its caller supplies; t_print_options makes a
 * "print_margins" child and passes it on to t_margins. Reading gives missing numbers and flags
 * fixed defaults. The read and write methods return true in every case, so the result does not
 * tell whether defaults were used.
 */
#include "app/print_options.h"

#include "app/interface_layout.h"
#include "core/xml_values.h"

#include <algorithm>

// The tags must match those in read_xml: a margin saved under another tag would read back as 5.
bool t_margins::write_xml(pugi::xml_node element) const
{
    write_xml_int(element, "top", top);
    write_xml_int(element, "left", left);
    write_xml_int(element, "bottom", bottom);
    write_xml_int(element, "right", right);
    return true;
}

bool t_margins::read_xml(pugi::xml_node element)
{
    // Held as the window sizes of the same file are: a margin no page shows
    // (negative, or 2^31 - 1) would leave the printout no room or overflow it.
    top = read_xml_layout_extent(element, "top", 5);
    left = read_xml_layout_extent(element, "left", 5);
    bottom = read_xml_layout_extent(element, "bottom", 5);
    right = read_xml_layout_extent(element, "right", 5);
    return true;
}

// Assigns a newly made record, so the member initializers in the header are the one list of
// defaults, print_margins included.
void t_print_options::reset()
{
    *this = t_print_options();
}

bool t_print_options::write_xml(pugi::xml_node element) const
{
    write_xml_int(element, "sheets_per_page_horizontal", sheets_per_page_horizontal);
    write_xml_int(element, "sheets_per_page_vertical", sheets_per_page_vertical);
    write_xml_flag(element, "print_only_usable_parts", print_only_usable_parts);
    write_xml_flag(element, "fill_wastes", fill_wastes);
    write_xml_real(element, "print_magnification", print_magnification);
    print_margins.write_xml(element.append_child("print_margins"));
    return true;
}

bool t_print_options::read_xml(pugi::xml_node element)
{
    // The fallback covers a missing element and std::max a stored one that is too small: 0 or -3
    // becomes 1, while 4 stays 4. No upper limit is applied here.
    sheets_per_page_horizontal = std::max(1, read_xml_int(element, "sheets_per_page_horizontal", 1));
    sheets_per_page_vertical = std::max(1, read_xml_int(element, "sheets_per_page_vertical", 1));
    print_only_usable_parts = read_xml_flag(element, "print_only_usable_parts", false);
    fill_wastes = read_xml_flag(element, "fill_wastes", true);
    print_magnification = read_xml_real(element, "print_magnification", 100.0);
    // Without this child print_margins keep the values they had, which are not necessarily 5; call
    // reset first where the defaults are wanted.
    if (const pugi::xml_node margins = element.child("print_margins"))
        print_margins.read_xml(margins);
    return true;
}

// Afterwards title is false and the other flags are true. Reading an empty element gives a
// different state, so the two do not stand in for each other.
void t_print_statistics_options::reset()
{
    *this = t_print_statistics_options();
}

// Every flag is written, even one at its default. Since a missing flag reads as true, leaving out
// a false one would turn it on at the next read.
bool t_print_statistics_options::write_xml(pugi::xml_node element) const
{
    write_xml_flag(element, "utilized_parts", utilized_parts);
    write_xml_flag(element, "utilized_stock", utilized_stock);
    write_xml_flag(element, "garbage_waste", garbage_waste);
    write_xml_flag(element, "reused_waste", reused_waste);
    write_xml_flag(element, "materials", materials);
    write_xml_flag(element, "cuts", cuts);
    write_xml_flag(element, "misc", misc);
    write_xml_flag(element, "summary", summary);
    write_xml_flag(element, "title", title);
    write_xml_flag(element, "edge_bands", edge_bands);
    write_xml_flag(element, "extra_components", extra_components);
    return true;
}

bool t_print_statistics_options::read_xml(pugi::xml_node element)
{
    utilized_parts = read_xml_flag(element, "utilized_parts", true);
    utilized_stock = read_xml_flag(element, "utilized_stock", true);
    garbage_waste = read_xml_flag(element, "garbage_waste", true);
    reused_waste = read_xml_flag(element, "reused_waste", true);
    materials = read_xml_flag(element, "materials", true);
    cuts = read_xml_flag(element, "cuts", true);
    misc = read_xml_flag(element, "misc", true);
    summary = read_xml_flag(element, "summary", true);
    title = read_xml_flag(element, "title", true);
    edge_bands = read_xml_flag(element, "edge_bands", true);
    extra_components = read_xml_flag(element, "extra_components", true);
    return true;
}
