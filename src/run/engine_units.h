#pragma once
// Lengths between the exact project values and the integers of the
// rectangular and linear engines, one power-of-ten scale per material.

#include "core/fractional_number.h"

#include <climits>
#include <cmath>
#include <cstdint>

// floor(value x scale + 0.5), the engine integer of a length. The input check
// and the scale search have kept every value positive and within the cap; the
// clamp only keeps the conversion defined whatever happens.
inline int32_t to_engine(double value, double scale)
{
    const double scaled = std::floor(value * scale + 0.5);
    if (!(scaled > INT32_MIN))
        return INT32_MIN;
    if (scaled > INT32_MAX)
        return INT32_MAX;
    return static_cast<int32_t>(scaled);
}

inline int32_t to_engine(const t_fractional_number& value, double scale)
{
    return to_engine(value.to_double(), scale);
}

// An engine length in the project's units: with fractions in use a reduced
// fraction of the given denominator, otherwise a real. A value computed this
// way and then shifted by an exact trim keeps the project's notation: the trim
// is added to the fraction, not to a real that the fraction would then sit
// beside.
inline t_fractional_number from_engine(double engine_value, double scale, bool fractions, double denominator)
{
    t_fractional_number value;
    value.from_double(engine_value / scale);
    if (fractions)
        value.real_to_fraction(denominator);
    return value;
}
