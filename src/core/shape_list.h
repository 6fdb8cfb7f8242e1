#pragma once
// The shapes read from a drawing, with a selection of them. A marked entry
// counts as removed.

#include "core/bounding_box.h"
#include "core/shape.h"
#include "core/shape_with_holes.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

struct t_shape_list_entry
{
    t_shape shape;
    uint8_t marked = 0;
    double value = 0;
};

struct t_shape_list
{
    std::vector<std::unique_ptr<t_shape_list_entry>> entries;
    // Points into entries, never owning them.
    std::vector<t_shape_list_entry*> selection;
    // Reset to 0 whenever the selection is cleared.
    int32_t selection_counter = 0;
    t_bounding_box bounding_box;

    t_shape_list() = default;
    t_shape_list(const t_shape_list&) = delete;
    t_shape_list& operator=(const t_shape_list&) = delete;

    void init();
    void clear();
    void destroy() { clear(); }
    // Unmarked entries only; the selection of the copy is empty.
    void assign(const t_shape_list& other);
    bool from_shape_with_holes(const t_shape_with_holes& outline);
    void update_bounding_box();
    void orient_counter_clockwise(double tolerance);
    void refresh_arcs(double tolerance);
    t_shape_list_entry* find_near(const t_point& point, double distance, double tolerance);
    // Index in the selection, -1 when the entry is not selected.
    int find_selected(const t_shape_list_entry* entry) const;
    // The same, with the index of its predecessor (-1 for the first).
    int find_selected_with_previous(const t_shape_list_entry* entry, int& previous) const;
    void toggle_selected(t_shape_list_entry* entry);
    void clear_selection();
    void remove_selected();
    void translate(double dx, double dy);
    void dump(FILE* file) const;
    bool read_text(FILE* file);
};
