#pragma once
// Settings of the true-shape nester as the user keeps them: the "true_shape"
// section of the technical parameters. The values are stored as read; the
// nester clamps them when they are handed over.

#include <pugixml.hpp>

#include <cstdint>

// The tolerance the nester compares with: 1e-8 or less (or not a number)
// becomes the default 1e-6, and more than one unit becomes 1, so a value
// from a file can neither make every length equal nor ask for more
// rotations a turn than the rotation steps allow.
inline double bounded_true_shape_precision(double precision)
{
    if (!(precision > 1e-8))
        return 1e-6;
    return precision < 1 ? precision : 1;
}

// The search effort the nester takes: 0 or less becomes 1 and more than
// max_true_shape_optimization_level becomes that bound. The layout search
// keeps 2 * level - 26 layouts of every candidate part and decodes `level`
// of them each generation, so memory and time grow with the level: level
// 1 000 000 asked for gigabytes and 2 147 483 647 overflowed the population
// size. The bound is the level the rectangular engine's long run is capped
// at for a thousand pieces; a sheet's search then keeps under 2 000 layouts.
constexpr int32_t max_true_shape_optimization_level = 1000;
inline int32_t bounded_true_shape_level(int32_t level)
{
    if (level < 1)
        return 1;
    return level < max_true_shape_optimization_level ? level : max_true_shape_optimization_level;
}

class t_true_shape_technical_parameters
{
  public:
    int32_t optimization_level = 1;
    double precision = 1e-6;
    double offset_tolerance = 0.1; // for the outline offsetter; not stored in files
    double cutter_diameter = 0.0;
    unsigned char rotation_center = 1;
    double resolution = 1.0;
    unsigned char starting_corner = 0;
    unsigned char starting_direction = 0;
    unsigned char cutter_type = 0;
    int32_t random_seed = 0;
    unsigned char allow_part_in_part = 1;

    void init() { *this = t_true_shape_technical_parameters(); }
    void set_defaults() { init(); }
    bool write_xml(pugi::xml_node element) const;
    // A missing child takes its default; an empty one-digit setting is left as
    // it was. `offset_tolerance` is not touched.
    bool read_xml(pugi::xml_node element);
};
