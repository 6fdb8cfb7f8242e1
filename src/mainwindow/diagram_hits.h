#pragma once
// What the pointer hits on the shown sheet's diagram, in pixels of the
// diagram panel: a piece or waste strictly inside its outline, a cut within
// five pixels of its line between its ends. Elements are tried in their order
// on the sheet; the first hit wins. Plain numbers, tested without a window.

#include "drawing/device_mapping.h"
#include "model/result_sheet.h"

#include <cstdint>

// Pixels either side of a cut's line that still hit it.
constexpr int32_t cut_hit_distance = 5;

// -1 when nothing is hit.
int32_t hit_piece(const t_result_sheet& sheet, const t_device_mapping& view, int32_t px, int32_t py);
int32_t hit_waste(const t_result_sheet& sheet, const t_device_mapping& view, int32_t px, int32_t py);
int32_t hit_cut(const t_result_sheet& sheet, const t_device_mapping& view, int32_t px, int32_t py);

// Grain that forbids turning a piece: set on both the piece and its board.
inline bool grain_is_set(unsigned char grain)
{
    return grain == 1 || grain == 2;
}
