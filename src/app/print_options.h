#pragma once
// How result sheets are printed, and which statistics tables are printed or
// saved.

#include <pugixml.hpp>

#include <cstdint>

struct t_margins
{
    int32_t top = 5;
    int32_t bottom = 5;
    int32_t left = 5;
    int32_t right = 5;

    // Children "top", "left", "bottom", "right"; each missing one, or one
    // outside 0..max_layout_extent, reads as 5.
    bool write_xml(pugi::xml_node element) const;
    bool read_xml(pugi::xml_node element);
};

struct t_print_options
{
    int32_t sheets_per_page_horizontal = 1;
    int32_t sheets_per_page_vertical = 1;
    double print_magnification = 100.0; // percent
    bool print_only_usable_parts = false;
    bool fill_wastes = true;
    t_margins print_margins;

    void reset();
    bool write_xml(pugi::xml_node element) const;
    // Sheets per page are at least 1: the printout divides the page by them.
    bool read_xml(pugi::xml_node element);
};

struct t_print_statistics_options
{
    bool edge_bands = true;
    bool extra_components = true;
    bool utilized_parts = true;
    bool utilized_stock = true;
    bool garbage_waste = true;
    bool reused_waste = true;
    bool materials = true;
    bool cuts = true;
    bool misc = true;
    bool summary = true;
    bool title = false;

    void reset();
    bool write_xml(pugi::xml_node element) const;
    // Every missing flag reads as true, `title` included.
    bool read_xml(pugi::xml_node element);
};
