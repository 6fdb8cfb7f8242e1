#pragma once
// One cut stock sheet in engine units: its pieces, guillotine cuts and waste
// rectangles, and the totals by which layouts are ranked. x runs along the sheet
// length from the left edge, y along the width from the top edge; a cut is
// stored on the low-coordinate edge of its kerf.

#include "engine2d/int_rectangle.h"

#include <cstdint>
#include <cstdio>
#include <vector>

namespace pugi
{
class xml_node;
}

struct t_layout_cut
{
    int32_t top_x = 0;
    int32_t top_y = 0;
    int32_t bottom_x = 0;
    int32_t bottom_y = 0;
    int32_t thickness = 0;
    int32_t level = 0;
    uint8_t cut_flag = 0;
    int32_t cut_extra = 0;
    int32_t cut_tag = 0;

    void init() { *this = t_layout_cut(); }
    bool is_horizontal() const { return bottom_y == top_y; }
    bool is_vertical() const { return bottom_x == top_x; }
    bool equals(const t_layout_cut& o) const;
    bool lies_within(const t_int_rectangle& r) const;
    bool crosses_interior(const t_int_rectangle& r) const;
    void dump(FILE* file) const;
    // Whether two collinear cuts continue each other across a crossing cut:
    // one starts exactly the crossing cut's thickness after the other ends.
    static bool continues_across(const t_layout_cut& first, const t_layout_cut& second,
                                 const t_layout_cut& crossing);
};

struct t_layout_piece
{
    int32_t top_x = 0;
    int32_t top_y = 0;
    int32_t bottom_x = 0;
    int32_t bottom_y = 0;
    int32_t length = 0;
    int32_t width = 0;
    uint8_t rotated = 0;
    int32_t demand_index = 0;
    int64_t id = 0;

    void init() { *this = t_layout_piece(); }
    bool equals(const t_layout_piece& o) const;
    bool lies_within(const t_int_rectangle& r) const;
    void write_xml(pugi::xml_node parent) const;
    bool read_xml(pugi::xml_node parent);
};

struct t_layout_waste
{
    int32_t top_x = 0;
    int32_t top_y = 0;
    int32_t bottom_x = 0;
    int32_t bottom_y = 0;
    int32_t W = 0;
    int32_t H = 0;
    int32_t waste_level = 0;
    uint8_t waste_flag = 0;
    // Cuts along the top, left, bottom and right edge (indexes into the cut list).
    int32_t neighbour_0 = 0;
    int32_t neighbour_1 = 0;
    int32_t neighbour_2 = 0;
    int32_t neighbour_3 = 0;
    int32_t owner_index = -1;

    void init() { *this = t_layout_waste(); }
    bool equals(const t_layout_waste& o) const;
    bool lies_within(const t_int_rectangle& r) const;
    static bool overlaps(const t_layout_waste& a, const t_layout_waste& b);
    t_int_rectangle rectangle() const { return {top_x, top_y, bottom_x, bottom_y, W, H}; }
    void dump(FILE* file) const;
    void write_xml(pugi::xml_node parent) const;
};

// The head shared by sheet layouts, the working layout and the search candidates.
struct t_layout_base
{
    int32_t L = 0;
    int32_t W = 0;
    int32_t piece_capacity = 0;
    std::vector<t_layout_piece> pieces;
    int32_t num_pieces = 0;
    std::vector<t_layout_cut> cuts;
    int32_t num_cuts = 0;
    std::vector<t_layout_waste> wastes;
    int32_t num_wastes = 0;

    void init();
    void destroy();
    void assign(const t_layout_base& other);
    bool equals(const t_layout_base& other) const;
    void dump(FILE* file) const;
    // Keeps the wastes of positive extents, in their order.
    void drop_empty_wastes();
};

struct t_sheet_layout : t_layout_base
{
    int32_t last_x = 0;
    int32_t last_y = 0;
    int32_t number_of_used_priorities = 0;
    std::vector<double> surface_covered_by_priorities;
    std::vector<int32_t> distinct_priorities;
    double covered_area_by_parts_full = 0;
    double covered_area_percent = 0;
    double area_max1 = 0;
    double area_max2 = 0;
    double area_max3 = 0;
    double cut_waste = 0;
    double garbage_waste = 0;
    double waste_surface = 0;
    double cut_length = 0;
    int32_t index_repository = -1;
    std::vector<t_layout_cut> backup_cuts;
    int32_t num_backup_cuts = 0;

    void init();
    void allocate();
    void clear();
    void detach_arrays();
    void add_cut_slot();
    void add_waste_slot();
    void add_waste_slots(int n);
    void copy_construct(const t_sheet_layout& source) { *this = t_sheet_layout(), assign(source); }
    t_sheet_layout& assign(const t_sheet_layout& other);

    // The sheet-layout order: -1 when this (the candidate) is better than the
    // reference. Flags: strategy 0 running, strategy 1 running, waste_type,
    // first_direction_multi_stages.
    int compare_by_percent(const t_sheet_layout& reference, bool strategy_0, bool strategy_1,
                           uint8_t waste_type, bool first_direction) const;
    int compare_by_area(const t_sheet_layout& reference, bool strategy_0, bool strategy_1, uint8_t waste_type,
                        bool first_direction) const;
    int compare_priorities(const t_sheet_layout& other) const;
    void dump(FILE* file) const;
};
