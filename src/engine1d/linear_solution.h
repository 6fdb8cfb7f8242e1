#pragma once
// A solution of the bar engine: the cut bars in cutting order, which bar holds
// each demand piece and which bar was cut from each stock record, and the totals
// by which two solutions are ranked.

#include "engine1d/bar_records.h"

#include <cstdint>
#include <cstdio>
#include <list>
#include <string>
#include <vector>

struct t_utilized_bar
{
    int32_t num_utilized = 0;
    // The pieces in laying order; `num_utilized` entries.
    std::vector<t_bar_piece_slot> pieces;
    int32_t stock_index = 0;
    int32_t length = 0;
    int32_t utilized_part_length = 0;
    double waste = 0;
    double cost = 0;
    double utility = 0;
    double last_blade_thick = 0;
    double waste_without_blade = 0;
    int32_t number = -1;

    void init() { *this = t_utilized_bar(); }
    void destroy() { init(); }
    void assign(const t_utilized_bar& source) { *this = source; }
    // The bar's lines of the solution dump; false when writing failed.
    bool write(std::FILE* file) const;
};

using t_utilized_bar_list = std::list<t_utilized_bar>;

// Copies of the source bars go after the target's, numbered on from the bars the
// target held.
void append_bar_copies(t_utilized_bar_list& target, const t_utilized_bar_list& source);

// Writes one entry of an index map; an index outside the map is left alone.
inline void set_map_entry(std::vector<int32_t>& map, int32_t at, int32_t value)
{
    if (at >= 0 && static_cast<std::size_t>(at) < map.size())
        map[static_cast<std::size_t>(at)] = value;
}

struct t_linear_solution
{
    int32_t utilized_part_length = 0;
    int32_t utilized_stock_length = 0;
    int32_t num_wastes = 0;
    // Indexed by a demand piece's `index`: the `index` of the stock record of the
    // bar holding it, or -1.
    std::vector<int32_t> repository_index_where_a_demand_piece_is_placed;
    // Indexed by a stock record's `index`: the position in `bars` of the bar cut
    // from it, or -1.
    std::vector<int32_t> utilized_stocks;
    int32_t num_stock = 0;
    int32_t num_parts = 0;
    int32_t allocated_num_stock = 0;
    int32_t allocated_num_parts = 0;
    double waste = 0;
    double cost = 0;
    double utility = 0;
    double waste_fara_lama = 0;
    t_utilized_bar_list bars;

    void init() { *this = t_linear_solution(); }
    void destroy() { release(); }
    // Every bar and both maps gone, every counter and total 0.
    void release() { init(); }
    // No bars, both maps sized by their allocated counts and all -1, totals 0;
    // the four size counters stay.
    void clear();
    void assign(const t_linear_solution& source);
    // Moves other's bars to the end of this one's and merges maps and totals;
    // other keeps its maps and totals. Both are expected to have maps of the
    // same lengths; entries beyond the shorter are left alone. The moved bars
    // are numbered on from this one's last unless `renumber` is false: the
    // bars of a later stock group keep the numbers their group gave them.
    void append(t_linear_solution& other, bool renumber = true);
    // type: 0 least stock length, 1 least cost, 2 greatest utility.
    bool is_better_than(const t_linear_solution& other, int type, double tolerance) const;
    // Adds a bar's placed length, waste, cost and utility to the totals, and
    // counts its remainder when it has one.
    void count_bar(const t_utilized_bar& bar)
    {
        utilized_part_length += bar.utilized_part_length;
        waste += bar.waste;
        cost += bar.cost;
        utility += bar.utility;
        if (bar.waste > 0)
            num_wastes++;
    }
    // First fit of square pieces in demand order, one bar opened per stock bar
    // and the unused ones dropped; piece_limit 0 means any number per bar.
    void fill_first_fit(const t_demand_piece_list& d, const t_repository_piece_list& r, int32_t piece_limit,
                        int32_t blade_width);
    // The key=value dump; the file holds the old bytes or the whole dump.
    bool write(const std::string& path) const;
};

// The pieces of d, in their order, that the solution places on no bar.
t_demand_piece_list unplaced_pieces(const t_demand_piece_list& d, const t_linear_solution& s);

// The target cleared with the source's four size counters, so that its maps
// have the same lengths.
void size_like(t_linear_solution& target, const t_linear_solution& source);
