#pragma once
// The single-bar filler: which loaded demand pieces go on one bar, in which
// order and turned how. This file holds its settings and the mitre-angle bar
// evaluation the filler's searches call for every candidate order.

#include "engine1d/bar_records.h"

#include <cstdint>

struct t_bar_filler
{
    int32_t filling_budget = 200000;
    // The closing cut follows the last piece's end angle.
    int32_t angled_end_cut = 0;
    double bar_cost = 0;
    double SpaceBetweenCuts = 0;
    uint8_t OxRotationAllowed = 1;
    uint8_t OyRotationAllowed = 1;
    uint8_t OzRotationAllowed = 1;
    double tolerance = 1e-6;
    uint32_t seed = 0;
    int32_t MaxPiecesPerBar = 0;
    int32_t bar_length = 0;
    int32_t Width = 0;
    int32_t BladeWidth = 0;
    int32_t MaxGarbageWaste = 0;
    int32_t MinReusedWaste = 0;

    // Lays candidate.order (up to `count` entries, -1 ends it) on the bar and
    // keeps the longest prefix whose remainder the waste limits accept.
    // Preconditions: `pieces` holds every index of the order, `slots` at least
    // `count` entries, and no piece is longer than the bar (the first piece is
    // laid without a fit test). Writes `placed`, the slots and the candidate's
    // three lengths; reads its order and first_rotated.
    void evaluate_bar(int32_t count, const t_demand_piece* pieces, t_bar_candidate& candidate,
                      int32_t& placed, t_bar_piece_slot* slots) const;
    void evaluate_bar_fixed(int32_t count, const t_demand_piece* pieces, t_bar_candidate& candidate,
                            int32_t& placed, t_bar_piece_slot* slots) const;
    void evaluate_bar_ox(int32_t count, const t_demand_piece* pieces, t_bar_candidate& candidate,
                         int32_t& placed, t_bar_piece_slot* slots) const;
    void evaluate_bar_oy(int32_t count, const t_demand_piece* pieces, t_bar_candidate& candidate,
                         int32_t& placed, t_bar_piece_slot* slots) const;
    void evaluate_bar_oz(int32_t count, const t_demand_piece* pieces, t_bar_candidate& candidate,
                         int32_t& placed, t_bar_piece_slot* slots) const;
    void evaluate_bar_ox_oz(int32_t count, const t_demand_piece* pieces, t_bar_candidate& candidate,
                            int32_t& placed, t_bar_piece_slot* slots) const;
    void evaluate_bar_ox_oy(int32_t count, const t_demand_piece* pieces, t_bar_candidate& candidate,
                            int32_t& placed, t_bar_piece_slot* slots) const;
    void evaluate_bar_oy_oz(int32_t count, const t_demand_piece* pieces, t_bar_candidate& candidate,
                            int32_t& placed, t_bar_piece_slot* slots) const;
    void evaluate_bar_all(int32_t count, const t_demand_piece* pieces, t_bar_candidate& candidate,
                          int32_t& placed, t_bar_piece_slot* slots) const;
};

// The far-end angle of a piece after the rotations Ox, Oy, Oz in that order.
double end_angle_after_rotation(uint8_t rotated_ox, uint8_t rotated_oy, uint8_t rotated_oz,
                                const t_demand_piece& piece);
t_turned_angles rotate_piece_angles(uint8_t rotated_ox, uint8_t rotated_oy, uint8_t rotated_oz,
                                    t_demand_piece& piece);

// What is left of the bar after the placed pieces and the closing cut, never
// negative; waste_without_blade is the bar less the pieces' net length.
double bar_remainder(int32_t angled_closing_cut, int32_t bar_length, int32_t blade_width,
                     const t_bar_candidate& candidate, const t_bar_piece_slot* slots, int32_t placed,
                     const t_demand_piece* last_piece, double& waste_without_blade);

// An angle folded into (0, 90].
inline double folded_angle(double a)
{
    return a <= 90 ? a : 180 - a;
}
