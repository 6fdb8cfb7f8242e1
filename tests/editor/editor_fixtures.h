#pragma once
// Small sheets described as lists of rectangles and cuts, loaded into the
// layout editor through its loader interface and read back for comparison, and
// the invariant check that runs the independent sheet checker after an edit.

#include "editor/layout_editor.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

struct box
{
    int32_t x1 = 0;
    int32_t y1 = 0;
    int32_t x2 = 0;
    int32_t y2 = 0;
    bool operator==(const box& o) const { return x1 == o.x1 && y1 == o.y1 && x2 == o.x2 && y2 == o.y2; }
};

struct line
{
    int32_t x1 = 0;
    int32_t y1 = 0;
    int32_t x2 = 0;
    int32_t y2 = 0;
    int32_t thickness = 0;
    bool operator==(const line& o) const
    {
        return x1 == o.x1 && y1 == o.y1 && x2 == o.x2 && y2 == o.y2 && thickness == o.thickness;
    }
};

std::ostream& operator<<(std::ostream& out, const box& b);
std::ostream& operator<<(std::ostream& out, const line& c);

struct sheet_fixture
{
    int32_t length = 1000;
    int32_t width = 500;
    int32_t trim_top = 0;
    int32_t trim_left = 0;
    int32_t trim_bottom = 0;
    int32_t trim_right = 0;
    int32_t kerf = 4;
    int32_t break_width = 0;
    int32_t break_length = 0;
    std::vector<box> pieces;
    std::vector<box> wastes;
    std::vector<line> cuts;
};

// Sets the sheet and the parameters, then loads pieces (ids 100, 101, ...),
// free rectangles and cuts in the bridge's order.
void load(t_layout_editor& editor, const sheet_fixture& sheet);

std::vector<box> pieces_of(const t_layout_editor& editor);
std::vector<box> wastes_of(const t_layout_editor& editor);
std::vector<line> cuts_of(const t_layout_editor& editor);

// Every fault of the edited layout: the sheet checker's (pieces inside the
// sheet within the trims, no overlap, kerf kept between pieces, guillotine, free
// rectangles inside the sheet and over no piece) and the editor's own (records
// consistent with their corners, positions in the index field, free rectangles
// apart from each other, cuts inside the sheet with their kerf over no piece,
// the covered area and the largest free area equal to the records' sums and
// maximum, pieces and free rectangles together within the sheet area).
std::vector<std::string> layout_faults(const t_layout_editor& editor);

// Whether two layouts are the same record for record.
bool same_layout(const t_sheet_layout& a, const t_sheet_layout& b);

// Counts the completion callbacks of the editor it is installed on.
struct callback_counter
{
    explicit callback_counter(t_layout_editor& editor);
    ~callback_counter();
    // "c" for each edit_done_callback, "h" for each edit_done_hook, in order.
    std::string calls() const;
    int64_t last_data() const;
    t_layout_editor& editor;
};
