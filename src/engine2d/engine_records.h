#pragma once
// The rectangular engine's parameter block and its part and stock records, all
// in engine units (integers: the caller's lengths scaled by one power of ten per
// material).

#include <cstdint>
#include <vector>

namespace pugi
{
class xml_node;
}

// A byte field that the caller has not set.
constexpr uint8_t engine_byte_unset = 255;

struct t_rectangular_parameters
{
    int32_t cutter_thickness = 0;
    int32_t minimal_break_width = 0;     // -1 unset
    int32_t minimal_break_length_2d = 0; // -1 unset
    int32_t optimization_level = 100;
    uint8_t cut_all_strips_first = 0;
    uint8_t first_direction_multi_stages = 0;
    int32_t size_tolerance = 0;
    int32_t maximal_cut_length = 7000; // 0: no limit
    int32_t minimal_useful_size = 0;
    int32_t number_of_stages = 0;
    uint8_t only_pieces_of_the_same_size_in_a_strip = 0;
    uint8_t single_piece_strips = 0;
    uint8_t waste_type = 0;
    uint8_t which_optimization_engine = 0;
    int32_t random_seed = 0;

    void init();
    void write_xml(pugi::xml_node parent) const;
    // False when an element holds no number; the block is then left unchanged.
    bool read_xml(pugi::xml_node parent);
};

struct t_engine_trims
{
    int32_t top = 0;    // at y = 0
    int32_t left = 0;   // at x = 0
    int32_t bottom = 0; // at y = sheet width
    int32_t right = 0;  // at x = sheet length

    void set_all(int32_t value);
    void set(int32_t top_value, int32_t left_value, int32_t bottom_value, int32_t right_value);
    void copy_from(const t_engine_trims& other);
    bool equals(const t_engine_trims& other) const;
    bool differs(const t_engine_trims& other) const { return !equals(other); }
    bool is_zero() const;
    void clear();
    void write_xml(pugi::xml_node parent) const;
    bool read_xml(pugi::xml_node parent);
};

struct t_rectangular_part
{
    int32_t length = 0;
    int32_t width = 0;
    uint8_t allow_rotation = engine_byte_unset; // 0 not allowed, any other value allowed
    uint8_t rotated = 0;
    int32_t index = 0;
    int64_t id = 0;
    int32_t priority = 0; // lower first
    int32_t fitting_stock_count = 0;
    uint8_t grain = engine_byte_unset; // 0 no grain, other values a direction code

    void init();
    void copy_from(const t_rectangular_part& other);
    bool equals(const t_rectangular_part& other) const;
    bool differs(const t_rectangular_part& other) const { return !equals(other); }
    void write_xml(pugi::xml_node parent) const;
    // Takes the values written by write_xml back (the id as written, 32 bits).
    bool read_xml(pugi::xml_node parent);

    // Priority ascending, fitting_stock_count ascending, area descending (0.001).
    static void sort_by_priority_fit_area(t_rectangular_part* parts, int count);
};

struct t_rectangular_stock
{
    int32_t length = 0;
    int32_t width = 0;
    int64_t id = 0;
    t_engine_trims trims;
    int32_t priority = 0; // lower first
    int32_t index = 0;
    uint8_t grain = engine_byte_unset;
    double price = 0;

    void init();
    void copy_from(const t_rectangular_stock& other);
    bool equals(const t_rectangular_stock& other) const;
    bool differs(const t_rectangular_stock& other) const { return !equals(other); }
    void destroy() {}
    void write_xml(pugi::xml_node parent) const;
    bool read_xml(pugi::xml_node parent);

    // Priority ascending, area ascending (1e-4), index ascending.
    static void sort_by_priority_area(t_rectangular_stock* stock, int count);
};

void write_parts_xml(pugi::xml_node parent, const std::vector<t_rectangular_part>& parts);
void write_stock_xml(pugi::xml_node parent, const std::vector<t_rectangular_stock>& stock);
// Replaces the array by one initialised record per "row" child; takes no values.
void read_parts_xml(pugi::xml_node parent, std::vector<t_rectangular_part>& parts);
// Take the row values back; false (and the array unchanged) when a row is broken.
bool read_part_rows_xml(pugi::xml_node parent, std::vector<t_rectangular_part>& parts);
bool read_stock_rows_xml(pugi::xml_node parent, std::vector<t_rectangular_stock>& stock);
