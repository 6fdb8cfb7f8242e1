#pragma once
// The bridge between the result sheet shown in the main window (exact numbers)
// and the layout editor (integers). Every hand edit loads the shown sheet into
// the editor, runs one editor operation, and lets the editor's completion hook
// rebuild the cuts, the wastes and the edited piece of the shown sheet. The
// bridge keeps the demand list and the material totals in step.
//
// Editor units: every length times the unit factor, a power of ten found for
// the sheet being loaded (its board, pieces, wastes, cuts, the technical values
// and, for an insertion, the new part), rounded to the nearest integer; back
// again as integer / factor, as a fraction on that denominator when the
// project uses fractions, else rounded to the factor's decimals. A sheet that
// no factor makes integral is refused, so nothing is edited in approximations.
//
// Material totals: a sheet is taken out of the run controller's totals once,
// before its first change, and put back once after the edit; a refused edit
// changes neither the sheet nor the totals.
//
// GUI thread only. The bridge owns nothing: it works on the run controller,
// the editor and the fields of the UI state it is given.

#include "model/part.h"
#include "model/result_sheet.h"

#include <cstdint>

class t_analyzer;
struct t_layout_editor;

// The fields of the UI state that the bridge reads and writes.
struct t_sheet_edit_fields
{
    t_result_sheet*& current_sheet;
    int32_t& dragged_piece_index;
    int32_t& selected_piece_index;
    int32_t& selected_waste_index;
    int32_t& selected_cut_index;
    double& unit_factor;
    int32_t& decimals;
    bool& parts_modified;
};

// Results of insert_piece_into_sheet.
enum t_insert_piece_result
{
    insert_piece_done = 0,
    // The sheet and the part have no common power of ten that makes them integral.
    insert_piece_not_scalable = 5,
    // The piece does not fit the selected waste.
    insert_piece_does_not_fit = 6,
    // The editor is not in normal editing, or a booked plan forbids changing
    // the demand.
    insert_piece_editor_not_normal = 7,
    // The part would be a row of the demand past what a parts file takes
    // (max_file_units); nothing changed.
    insert_piece_past_the_parts_rows = 8,
    // The plan would hold more pieces, cuts or offcuts than a project file
    // takes; nothing changed.
    insert_piece_past_the_plan_elements = 9
};

class t_sheet_bridge
{
  public:
    t_sheet_bridge(t_analyzer& analyzer, t_layout_editor& editor, const t_sheet_edit_fields& fields);
    ~t_sheet_bridge();
    t_sheet_bridge(const t_sheet_bridge&) = delete;
    t_sheet_bridge& operator=(const t_sheet_bridge&) = delete;

    // Copies the shown sheet and the technical parameters into the editor and
    // installs the rebuild as its hook. False, changing nothing, while a run
    // is active, when no sheet is shown, or when the sheet (and the extra
    // part, when given) cannot be scaled to integers.
    bool load_sheet_into_layout_editor(const t_part* extra_part = nullptr);
    // The editor's completion hook: takes the sheet out of the totals and
    // writes its cuts, wastes and the edited piece back in exact numbers.
    void rebuild_sheet_from_layout_editor();

    // Sheet units to editor units with the factor of the last load.
    int32_t to_editor_units(const t_fractional_number& value) const;
    int32_t to_editor_units(double value) const;
    t_fractional_number from_editor_units(int64_t value) const;

    // Puts the sheet back into the material totals when an edit took it out.
    void put_sheet_back();

    // The questions of the diagram's cut menu, each on a freshly loaded sheet;
    // points in sheet units.
    bool can_remove_cut(int32_t cut);
    bool can_change_cut_direction(int32_t cut, double x, double y);
    // The diagram's edits, each on a freshly loaded sheet, followed by the
    // material totals. False when the editor refused (nothing changed).
    bool remove_cut(int32_t cut);
    bool change_cut_direction(int32_t cut, double x, double y);
    // Moves piece `index` so that its corner of the least coordinates lies at
    // (x, y) in sheet units, turned when `turned`; the piece's far corner
    // follows from its own size in editor units.
    bool move_piece(int32_t index, double x, double y, bool turned);

    // The selected piece goes; its demand row loses the sheet's quantity (never
    // below 0; at 0 the row goes and the demand indexes of every result are
    // renumbered). Returns the demand row, -1 when the piece named no row
    // (then `remaining` is -1 too) and -2 when nothing was removed (no such
    // piece, a sheet without a factor, or a booked plan).
    int32_t remove_selected_piece_from_sheet(int32_t& remaining);
    // Whether the shown sheet and the part's sizes have a common factor within
    // the editor's integers, as an insertion of the part requires; when not,
    // `offending` holds the value at fault where one is known. True when no
    // sheet is shown: there is nothing to check against.
    bool sheet_takes_sizes_of(const t_part& part, t_fractional_number& offending) const;
    // The part goes into the selected waste; `part` receives the sheet's
    // quantity, material and grain, `row` the demand row it was added to.
    int32_t insert_piece_into_sheet(t_part& part, int32_t& row);

  private:
    static void rebuild_hook();
    void activate();
    void take_sheet_out();
    void clear_selections();
    // The unit factor and its decimals for the shown sheet and the part;
    // false when none keeps every value within the editor's integers.
    bool scale_for(const t_part* extra_part, double& scale, int& digits,
                   t_fractional_number& offending) const;
    bool find_scale(const t_part* extra_part);
    t_fractional_number extent(int32_t from, int32_t to) const;
    template <class Rectangle>
    void write_rectangle(Rectangle& r, int32_t tx, int32_t ty, int32_t bx, int32_t by) const;
    void renumber_demand(int32_t removed_row);

    t_analyzer& analyzer;
    t_layout_editor& editor;
    t_sheet_edit_fields fields;
    // The sheet whose amounts are out of the material totals, or null.
    t_result_sheet* taken_out = nullptr;
    // The piece of the shown sheet that the rebuild writes, -1 none.
    int32_t edited_piece = -1;
    bool fractions = false;
};
