#pragma once
// The working layout of the one sheet the single-sheet engine is filling. Its
// arrays are sized once per sheet for the worst case, so that the many
// decodings of a search reset and refill it without allocating.

#include "engine2d/sheet_layout.h"

struct t_sheet_plan : t_layout_base
{
    int32_t last_x = 0;
    int32_t last_y = 0;
    int32_t number_of_used_priorities = 0;
    std::vector<double> surface_covered_by_priorities;
    std::vector<int32_t> distinct_priorities;
    double covered_area = 0;
    double area_max1 = 0;
    double area_max2 = 0;
    double area_max3 = 0;
    double waste_area = 0;
    // Per piece: -1 not on this sheet, 0 placed on it, c > 0 on its c-th repetition.
    std::vector<int32_t> piece_state;
    int32_t num_relative_cuts = 0;
    std::vector<t_layout_cut> relative_cuts;

    void init();
    // Sizes every array from piece_capacity.
    void allocate();
    void reset();
    t_sheet_plan& assign(const t_sheet_plan& other);
    void destroy();
    void detach_arrays();
    void add_waste_slots(int n);
    void remove_covered_cuts();
    // Puts the cuts of the rectangle into guillotine (depth-first) order; false
    // and the old order kept when some cut does not fit that order.
    bool order_cuts(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    // Orders the cuts by attaching each to two already attached crossing cuts,
    // starting from the four sheet borders; false and the old order kept when
    // some cut can never be attached.
    bool order_cuts_by_attachment(int32_t sheet_length, int32_t sheet_width, int first_direction);
    void build_relative_cuts();
    void shift_strips(int32_t level, const t_int_rectangle& rectangle, int32_t last_level, bool along_x);

  private:
    void order_cuts_step(int32_t x1, int32_t y1, int32_t x2, int32_t y2, std::vector<uint8_t>& used,
                         std::vector<t_layout_cut>& output);
};

// Mirror a plan across x = a (or y = a); a cut keeps its kerf on the same side
// of its line.
void mirror_plan_x(t_sheet_plan& plan, int32_t a);
void mirror_plan_y(t_sheet_plan& plan, int32_t a);
