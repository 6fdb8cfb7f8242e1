// Moving a piece as a transaction: taken out, tested and inserted at the new
// place, or the layout put back exactly as it was.

#include "editor/layout_editor.h"

void t_layout_editor::move_piece(int32_t index, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                                 uint8_t rotated, uint8_t direction, uint8_t& done)
{
    done = 0;
    if (!layout || index < 0 || index >= layout->num_pieces)
        return;
    // The removal and the insertion inside the move tell the owner nothing;
    // the move tells it once, and only when the piece moved.
    notify_changes = false;
    const t_sheet_layout saved = *layout;
    const int64_t id = layout->pieces[index].id;
    remove_piece(index);
    bool fits = false;
    can_insert_piece(x1, y1, x2, y2, direction, fits);
    if (fits)
    {
        int32_t rectangle, first_rectangle, second_rectangle, first_cut, second_cut;
        insert_piece(x1, y1, x2, y2, rotated, direction, id, rectangle, first_rectangle, second_rectangle,
                     first_cut, second_cut, done);
    }
    notify_changes = true;
    if (done != 1)
    {
        // Record for record, counters and statistics included; no pruning
        // afterwards, which could change the restored cuts.
        *layout = saved;
        return;
    }
    recompute_cuts();
    notify();
}
