#pragma once
// The sheet layout editor: edits one cut stock sheet by hand in integer engine
// units. It holds one engine sheet layout, a copy of the rectangular technical
// parameters and the sheet description, and offers the guillotine edits: remove
// a cut, change a cut's direction, remove, insert or move a piece. It knows
// nothing of result sheets or the demand list: its owner loads it through the
// loader interface and reads the layout back when a completion callback says
// that an edit ended.
//
// Geometry: x runs along the sheet length L, y along its width W; a piece or
// free rectangle covers top_x..bottom_x by top_y..bottom_y; a cut is stored on
// the low-coordinate edge of its kerf, horizontal when its bottom_y equals its
// top_y. A piece's demand_index holds its position in the piece array.
//
// Precondition of the edits: the loaded pieces, cuts and free rectangles tile
// the sheet as a guillotine layout (a sheet of the rectangular engine).
// Operations report through out arguments; nothing throws.

#include "engine2d/engine_records.h"
#include "engine2d/sheet_layout.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

struct t_insertion_plan;

struct t_layout_editor
{
    t_layout_editor() { construct(); }
    ~t_layout_editor() { destroy(); }
    t_layout_editor(const t_layout_editor&) = delete;
    t_layout_editor& operator=(const t_layout_editor&) = delete;

    bool ready = true;
    bool busy = false;
    std::unique_ptr<t_sheet_layout> layout;
    bool notify_changes = true;
    // One mark per cut while a removal pass runs: 1 when the pass takes it out.
    std::vector<uint8_t> cut_marks;
    void (*edit_done_hook)() = nullptr;
    char version[13] = "2020.05.11.0";
    t_rectangular_parameters parameters;
    t_rectangular_stock sheet;
    // 0 normal editing, 1 no placement and no change of direction, 2 staged
    // placement into whole first-stage strips.
    int32_t mode = 0;
    void (*edit_done_callback)(int64_t data) = nullptr;
    int64_t edit_done_data = 0;

    void construct();
    void destroy();

    // Loader interface, in the order pieces, free rectangles, cuts.
    void allocate_pieces(int32_t n);
    void allocate_wastes(int32_t n);
    void allocate_cuts(int32_t n);
    void set_piece(int32_t i, int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint8_t rotated, int64_t id);
    void set_waste(int32_t i, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    void set_cut(int32_t i, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t thickness);

    void set_sheet(int32_t length, int32_t width, int32_t top, int32_t left, int32_t bottom, int32_t right);
    void get_sheet(int32_t& length, int32_t& width, int32_t& top, int32_t& left, int32_t& bottom,
                   int32_t& right) const;

    // Reading the edited layout: without a layout the counts are 0 and nothing
    // is written.
    int32_t get_cut_count() const;
    int32_t get_piece_count() const;
    int32_t get_waste_count() const;
    void get_cut(int32_t i, int32_t& top_x, int32_t& top_y, int32_t& bottom_x, int32_t& bottom_y,
                 int32_t& thickness) const;
    void get_piece(int32_t i, int32_t& top_x, int32_t& top_y, int32_t& bottom_x, int32_t& bottom_y,
                   uint8_t& rotated, int64_t& id) const;
    void get_waste(int32_t i, int32_t& top_x, int32_t& top_y, int32_t& bottom_x, int32_t& bottom_y) const;
    void get_covered_area(double& area) const;

    // Property interface: the setters clamp and act only while ready.
    void set_cutter_thickness(int32_t v);
    void set_minimal_break_width(int32_t v);
    void set_minimal_break_length(int32_t v);
    void set_size_tolerance(int32_t v);
    void set_maximal_cut_length(int32_t v);
    void set_minimal_useful_size(int32_t v);
    void set_number_of_stages(int32_t v);
    void set_first_direction_multi_stages(uint8_t v);
    void set_cut_all_strips_first(uint8_t v);
    void set_single_piece_strips(uint8_t v);
    void set_only_pieces_of_the_same_size_in_a_strip(uint8_t v);
    void set_mode(int32_t v);
    void get_cutter_thickness(int32_t& v) const { v = parameters.cutter_thickness; }
    void get_minimal_break_width(int32_t& v) const;
    void get_minimal_break_length(int32_t& v) const;
    void get_size_tolerance(int32_t& v) const { v = parameters.size_tolerance; }
    void get_maximal_cut_length(int32_t& v) const { v = parameters.maximal_cut_length; }
    void get_minimal_useful_size(int32_t& v) const { v = parameters.minimal_useful_size; }
    void get_number_of_stages(int32_t& v) const { v = parameters.number_of_stages; }
    void get_first_direction_multi_stages(uint8_t& v) const { v = parameters.first_direction_multi_stages; }
    void get_cut_all_strips_first(uint8_t& v) const { v = parameters.cut_all_strips_first; }
    void get_only_pieces_of_the_same_size_in_a_strip(uint8_t& v) const
    {
        v = parameters.only_pieces_of_the_same_size_in_a_strip;
    }
    void get_single_piece_strips(bool& v) const { v = parameters.single_piece_strips != 0; }
    void get_mode(int32_t& v) const { v = mode; }
    // The buffer holds at least 13 characters.
    void get_version_text(char* buffer) const;

    // Cut editing. Side codes of a neighbour R of a cut: 0 R after a horizontal
    // cut, 2 before it, 3 after a vertical cut, 1 before it.
    bool cut_touches_piece(const t_layout_cut& c, const t_layout_piece& p, int& side) const;
    bool cut_touches_free_rectangle(const t_layout_cut& c, const t_layout_waste& r, int& side) const;
    bool cut_touches_no_piece(const t_layout_cut& c) const;
    static bool rectangle_within_cut_span(const t_layout_cut& c, const t_layout_waste& r);
    // Whether cut a ends against cut b, which passes a's line.
    bool cut_ends_on_cut(const t_layout_cut& a, const t_layout_cut& b) const;
    bool is_cut_removable(const t_layout_cut& c) const;
    void can_remove_cut(int32_t i, bool& removable);
    void remove_cut(int32_t i);
    // Takes out every cut that separates nothing, innermost first.
    void recompute_cuts();
    // Joins the free space on the two sides of a cut taken out; false, changing
    // nothing, when it cannot be joined into whole rectangles without overlap
    // (the cut then has to stay).
    bool merge_free_rectangles_across_cut(const t_layout_cut& c);
    void remove_cut_record(int32_t i);
    void remove_free_rectangle(int32_t i);

    // Piece removal and the fit test; direction 0 automatic, 1 first cut
    // horizontal, 2 first cut vertical.
    void remove_piece(int32_t i);
    void remove_piece_record(int32_t i);
    void can_insert_piece(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint8_t direction, bool& fits);
    // The fit test and the insertion for free rectangle `rectangle` alone,
    // which must hold (x1, y1). The insert command knows which free area the
    // user chose; with a cut of 0 its corner also lies on the edges of its
    // neighbours, the first of which the search by corner would take.
    void can_insert_piece_into(int32_t rectangle, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                               uint8_t direction, bool& fits);
    bool is_first_stage_rectangle(const t_layout_waste& r) const;

    // Insertion into the free rectangle under (x1, y1), pushed into its nearest
    // corner. The out indexes are -1 for what was not made.
    void insert_piece(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint8_t rotated, uint8_t direction,
                      int64_t id, int32_t& rectangle, int32_t& first_rectangle, int32_t& second_rectangle,
                      int32_t& first_cut, int32_t& second_cut, uint8_t& done);
    void insert_piece_into(int32_t rectangle, int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint8_t rotated,
                           uint8_t direction, int64_t id, int32_t& first_rectangle, int32_t& second_rectangle,
                           int32_t& first_cut, int32_t& second_cut, uint8_t& done);
    void insert_piece_staged(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint8_t rotated, int64_t id,
                             int32_t& rectangle, int32_t& first_rectangle, int32_t& second_rectangle,
                             int32_t& first_cut, int32_t& second_cut, uint8_t& done);
    // 2 (and the kerf in thickness) when a cut must separate the piece from the
    // rest of the free extent along one axis, else 0. e: the piece lies at the
    // far end; f: selects the break size (1 the break length, 0 the width).
    int plan_separating_cut(int32_t piece_extent, int32_t free_extent, int32_t near_trim, int32_t far_trim,
                            int e, int32_t& thickness, int f) const;

    // Moves a piece as a transaction: inserted at the new place, or the layout
    // left exactly as it was.
    void move_piece(int32_t index, int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint8_t rotated,
                    uint8_t direction, uint8_t& done);

    // Cut direction change at the junction nearest the pointer (x, y).
    void can_change_cut_direction(int32_t a, int32_t x, int32_t y, bool& possible);
    void change_cut_direction(int32_t a, int32_t x, int32_t y, bool& done);
    void can_split_free_rectangle(int32_t x, int32_t y, uint8_t direction, int32_t thickness, bool& possible);
    void split_free_rectangle(int32_t x, int32_t y, uint8_t direction, int32_t thickness, bool& done,
                              int32_t& cut, int32_t& split, int32_t& first, int32_t& second);
    void swap_junction(int32_t a, int32_t b, int32_t c, int32_t& o1, int32_t& o2, int32_t& o3, bool& done);
    void has_flippable_junction(int32_t a, bool& found);
    void flip_all_junctions(int32_t a, bool& done);

    // Read-only view of the edited layout (null before the first load).
    const t_sheet_layout* get_layout() const { return layout.get(); }

  private:
    bool can_work() const { return ready && !busy; }
    void notify() const;
    void ensure_layout();
    void default_maximal_cut_length();
    void refresh_largest_free_area();
    void append_cut(const t_layout_cut& c);
    void append_waste(const t_layout_waste& w);
    std::vector<int32_t> removal_order(const std::vector<int32_t>& candidates) const;
    void prune_candidates(const std::vector<int32_t>& candidates);
    // The rectangle that the join across cut c makes of free rectangle f (and
    // g, -1 when there is none to join); false when no clean join exists.
    bool plan_merge(const t_layout_cut& c, int32_t& f, int32_t& g, t_layout_waste& result) const;
    // Whether r overlaps a piece or a free rectangle other than the two named.
    bool overlaps_layout(const t_layout_waste& r, int32_t skip_1, int32_t skip_2) const;
    // `only`, when given, is the one free rectangle that may take the piece.
    bool plan_insertion(int32_t x1, int32_t y1, int32_t length, int32_t width, uint8_t direction, bool staged,
                        std::optional<int32_t> only, t_insertion_plan& plan) const;
    void test_insertion(std::optional<int32_t> only, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                        uint8_t direction, bool& fits);
    void insert(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint8_t rotated, uint8_t direction,
                bool staged, std::optional<int32_t> only, int64_t id, int32_t& rectangle,
                int32_t& first_rectangle, int32_t& second_rectangle, int32_t& first_cut, int32_t& second_cut,
                uint8_t& done);
    // Whether a cut joined through A from `from` to `to` ends where the region
    // that A divides ends.
    bool runs_across_region_of(const t_layout_cut& a, int32_t from, int32_t to) const;
    bool swap_junction_records(int32_t a, int32_t b, int32_t c, int32_t& o1, int32_t& o2, int32_t& o3);
    int32_t find_flippable_pair(int32_t a, int32_t& j) const;
};
