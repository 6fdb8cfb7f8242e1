/*
 * Owns a list of shapes and keeps a selection of raw pointers into it. Because the selection owns
 * nothing, dropping entries has to empty it as well, which clear and remove_selected do. Marked
 * entries are passed over when copying, searching and dumping, but still count for the box, the
 * orientation and the arcs. The list's box changes only where it is set outright, so after moving
 * or adding shapes update_bounding_box has to be called.
 */
#include "core/shape_list.h"

#include "core/c_locale.h"
#include "core/intersections.h"

#include <algorithm>

void t_shape_list::init()
{
    clear();
    bounding_box.init();
}

void t_shape_list::clear()
{
    entries.clear();
    // The selected pointers would otherwise point at entries that were just destroyed.
    clear_selection();
}

void t_shape_list::assign(const t_shape_list& other)
{
    // Clearing would empty the source when a list is assigned to itself.
    if (this == &other)
        return;
    clear();
    // Marked entries stay behind, so the copy can be shorter and positions can differ from the
    // source. The selection is not carried over.
    for (const auto& entry : other.entries)
        if (!entry->marked)
            entries.push_back(std::make_unique<t_shape_list_entry>(*entry));
    bounding_box = other.bounding_box;
}

// The main shape goes in before the holes, so it is entry 0 whenever there is one. The list's box
// is left as it was.
bool t_shape_list::from_shape_with_holes(const t_shape_with_holes& outline)
{
    clear();
    auto add = [this](const t_shape& shape)
    {
        auto entry = std::make_unique<t_shape_list_entry>();
        entry->shape = shape;
        entries.push_back(std::move(entry));
    };
    if (outline.main_shape)
        add(*outline.main_shape);
    if (outline.holes)
        for (const t_shape& hole : *outline.holes)
            add(hole);
    return true;
}

void t_shape_list::update_bounding_box()
{
    if (entries.empty())
    {
        // An empty list gets a box of zeros, not the starting state that init() leaves for
        // include_point to grow.
        bounding_box.init_all(0, 0, 0, 0, 0, 0);
        return;
    }
    bounding_box.init();
    for (const auto& entry : entries)
    {
        entry->shape.update_bounding_box();
        // Two opposite corners are enough to take in a whole box. The extent is derived once,
        // after the last of them.
        const t_bounding_box& box = entry->shape.bounding_box;
        bounding_box.include_point(box.min_x, box.min_y);
        bounding_box.include_point(box.max_x, box.max_y);
    }
    bounding_box.update_extent();
}

void t_shape_list::orient_counter_clockwise(double tolerance)
{
    // Outlines of fewer than two vertices have no direction to turn and are left alone.
    for (const auto& entry : entries)
        if (entry->shape.polygon && entry->shape.polygon->num_vertices > 1)
            entry->shape.polygon->orient_counter_clockwise(tolerance);
}

void t_shape_list::refresh_arcs(double tolerance)
{
    for (const auto& entry : entries)
        if (entry->shape.polygon)
            entry->shape.polygon->refresh_arcs(tolerance);
}

// Returns the first entry in list order that is near enough, not the nearest one. The result still
// belongs to the list and is valid only while its entry is.
t_shape_list_entry* t_shape_list::find_near(const t_point& point, double distance, double tolerance)
{
    for (const auto& entry : entries)
    {
        if (entry->marked)
            continue;
        const t_shape& shape = entry->shape;
        if (shape.circle && shape.circle->distance_to_rim(point) <= distance)
            return entry.get();
        if (!shape.polygon)
            continue;
        const t_polygon& polygon = *shape.polygon;
        for (int i = 0; i < polygon.num_vertices; ++i)
        {
            const t_edge& e = polygon.edges[i];
            double d = 0;
            // The arc branch stores its distance and then yields true; the straight branch reports
            // by itself whether it could measure. Without a measurement d is still 0 and would
            // pass for a hit, hence the check below.
            const bool measured =
                e.is_arc ? (d = e.distance_to_point(point, tolerance), true)
                         : segment_distance_to_point(polygon.vertices[i], polygon.vertices[polygon.next(i)],
                                                     point, d);
            if (measured && d <= distance)
                return entry.get();
        }
    }
    return nullptr;
}

int t_shape_list::find_selected(const t_shape_list_entry* entry) const
{
    int previous = -1;
    return find_selected_with_previous(entry, previous);
}

// The index is a position in the selection, not in the list. For the first selected entry previous
// is -1, the same as for one not found.
int t_shape_list::find_selected_with_previous(const t_shape_list_entry* entry, int& previous) const
{
    const auto found = std::find(selection.begin(), selection.end(), entry);
    if (found == selection.end())
    {
        previous = -1;
        return -1;
    }
    const int index = static_cast<int>(found - selection.begin());
    previous = index - 1;
    return index;
}

void t_shape_list::toggle_selected(t_shape_list_entry* entry)
{
    if (!entry)
        return;
    // Looking first keeps an entry from being in the selection twice, so translate moves it only
    // once.
    const int index = find_selected(entry);
    if (index >= 0)
        selection.erase(selection.begin() + index);
    else
        selection.push_back(entry);
}

void t_shape_list::clear_selection()
{
    selection.clear();
    selection_counter = 0;
}

void t_shape_list::remove_selected()
{
    // The test looks entries up in the selection, so the selection may be cleared only after the
    // removal; until then it holds pointers to destroyed entries.
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [this](const std::unique_ptr<t_shape_list_entry>& entry)
                                 { return find_selected(entry.get()) >= 0; }),
                  entries.end());
    clear_selection();
}

void t_shape_list::translate(double dx, double dy)
{
    // Moves the selected shapes and their own boxes, but not the box of the list.
    for (t_shape_list_entry* entry : selection)
        entry->shape.translate(dx, dy);
}

void t_shape_list::dump(FILE* file) const
{
    // Counted beforehand with the same condition as the loop below, so that the number written
    // first agrees with the shapes after it.
    const auto unmarked =
        std::count_if(entries.begin(), entries.end(), [](const auto& entry) { return !entry->marked; });
    std::fprintf(file, "%d\n", static_cast<int>(unmarked));
    for (const auto& entry : entries)
        if (!entry->marked)
            entry->shape.dump_geometry(file);
}

bool t_shape_list::read_text(FILE* file)
{
    clear();
    c_locale_scope scope;
    int count = 0;
    if (std::fscanf(file, "%d", &count) != 1)
        return false;
    // Entries are added as they are read, never ahead of the text.
    for (int i = 0; i < count; ++i)
    {
        int ignored = 0;
        // On failure the entries added so far stay in the list.
        if (std::fscanf(file, "%d", &ignored) != 1)
            return false;
        entries.push_back(std::make_unique<t_shape_list_entry>());
    }
    return true;
}
