#pragma once
// One complete answer of the rectangular engine: the filled sheets in cutting
// order with their totals and the two placement maps.

#include "engine2d/engine_records.h"
#include "engine2d/sheet_layout.h"

#include <cstdint>
#include <cstdio>
#include <vector>

struct t_cutting_solution
{
    std::vector<t_sheet_layout> sheets;
    double waste = 0;
    double surfmax1 = 0;
    double surfmax2 = 0;
    double surfmax3 = 0;
    int32_t num_wastes = 0;
    int32_t num_pieces = 0;
    int32_t num_cuts = 0;
    // Per part record (by its index): the index of the stock record holding it, -1 none.
    std::vector<int32_t> repository_index_where_a_demand_piece_is_placed;
    // Per stock record (by its index): the sheet cut from it, -1 none.
    std::vector<int32_t> sheet_index_of_a_repository_piece;
    int32_t num_stocks = 0;
    int32_t num_parts = 0;
    double covered_area = 0;
    double waste_plus_cuts_coverage = 0;
    int32_t last_sheet_last_x = 0;
    int32_t last_sheet_last_y = 0;
    int32_t last_sheet_Length = 0;
    int32_t last_sheet_Width = 0;

    void init();
    void clear();
    void destroy() { clear(); }
    void reset();
    void copy_from(const t_cutting_solution& other);
    void append(t_cutting_solution& other);
    void compute_totals(int32_t minimal_useful_size);
    bool is_better_than(const t_cutting_solution& other, bool strategy_0, bool strategy_1, uint8_t waste_type,
                        uint8_t first_direction_multi_stages) const;
    // False when the file cannot be opened.
    bool dump(const char* file_name) const;
    int32_t number_of_sheets() const { return static_cast<int32_t>(sheets.size()); }
};

struct t_part_type
{
    int32_t length = 0;
    int32_t width = 0;
    int32_t quantity = 1;
    int32_t first_position = 0;
    uint8_t flag_a = 1;
    uint8_t flag_b = 255;
};

struct t_stock_type
{
    int32_t length = 0;
    int32_t width = 0;
    uint8_t grain = 255;
    t_engine_trims trims;
    int32_t quantity = 1;
    double price = 0;
    int32_t first_position = 0;
};

// Neighbours equal by t_rectangular_part::equals (t_rectangular_stock::equals)
// form one type. map_to_type is indexed by the records' index field.
void merge_part_types(const std::vector<t_rectangular_part>& sorted_parts, std::vector<t_part_type>& types,
                      std::vector<int32_t>& map_to_type);
void merge_stock_types(const std::vector<t_rectangular_stock>& sorted_stock, std::vector<t_stock_type>& types,
                       std::vector<int32_t>& map_to_type);

void dump_part_type(FILE* file, const t_part_type& type);
void dump_part_types(FILE* file, const std::vector<t_part_type>& types);
void dump_stock_type(FILE* file, const t_stock_type& type);
void dump_stock_types(FILE* file, const std::vector<t_stock_type>& types);
