// Text dumps of the nester's parts and sheets, for inspection. The texts are
// formats of the stream's formatted print, spaces and flags included.

#include "nesting/true_shape_part.h"
#include "nesting/true_shape_stock.h"

#include "core/c_locale.h"

#include <cstdio>

namespace
{

// Each loop stops at the end of the array it reads, whatever count the record
// claims.
void dump_holes(FILE* file, const std::vector<t_hole>& holes, int32_t count, const char* format)
{
    // k is tested against count first, so a negative count prints nothing and the cast sees no
    // negative index.
    for (int32_t k = 0; k < count && static_cast<size_t>(k) < holes.size(); ++k)
    {
        // format has to take exactly one int, the hole's index counted from zero.
        std::fprintf(file, format, k);
        holes[static_cast<size_t>(k)].dump(file);
    }
}

// Returns a reference, so the fallback is a static empty list that outlives the call. A rotation
// without a hole list then prints its heading and no holes.
const std::vector<t_hole>& holes_of_rotation(const std::vector<std::vector<t_hole>>& holes, size_t j)
{
    static const std::vector<t_hole> none;
    return j < holes.size() ? holes[j] : none;
}

} // namespace

// Writes the part in the order in which preprocessing makes its data: input shapes, normalised
// rotations, offset rotations, then the position table and the scalar fields. A shape that is not
// set is left out, so a part can be dumped at any stage.
void t_true_shape_part::dump(FILE* file) const
{
    // The decimal sign of printf follows the current locale, so the scope is opened before the
    // first number and lasts until the method returns.
    c_locale_scope scope;
    std::fprintf(file, "type=%d\n", type);
    if (type == 1 && initial_circle)
    {
        std::fprintf(file, "INITIAL CIRCLE=\n");
        initial_circle->dump(file);
    }
    else if (type == 0 && initial_polygon)
    {
        std::fprintf(file, "INITIAL POLYGON=\n");
        initial_polygon->dump_compact(file);
    }
    // The stored count is printed as it stands and may exceed the number of holes listed below it.
    std::fprintf(file, "num_holes=%d\n", num_holes);
    dump_holes(file, initial_holes, num_holes, "HOLE #%d\n");
    std::fprintf(file, "num_rotations=%d\n", num_rotations);
    std::fprintf(file, "num_positions_1x=%d\n", num_positions_1x);
    std::fprintf(file, "num_positions_2x=%d\n", num_positions_2x);
    std::fprintf(file, "----------------------------------------------------done initial shapes\n");
    std::fprintf(file, "NORMALIZED PARTS\n");
    // A negative count would become a huge size_t, so it is cut to zero. A part without rotations
    // prints the section headings with nothing under them.
    const size_t kept = static_cast<size_t>(num_rotations > 0 ? num_rotations : 0);
    for (size_t j = 0; j < kept; ++j)
    {
        // The space flag puts a blank before a number that is not negative, so rotation 3 prints
        // as "#  3" with two blanks. The blank after the newline opens the next line of the dump.
        std::fprintf(file, " ROTATION # % d = \n ", static_cast<int>(j));
        // A circle has one normalised shape, printed again under each rotation, while polygons
        // have one outline per rotation.
        if (type == 1 && normalized_circle)
        {
            std::fprintf(file, " NORMALIZED CIRCLE = \n ");
            normalized_circle->dump(file);
        }
        else if (type == 0 && j < normalized_polygons.size())
        {
            std::fprintf(file, " NORMALIZED POLYGON = \n ");
            normalized_polygons[j].dump_compact(file);
        }
        std::fprintf(file, " HOLES - parent normalized ========================= \n ");
        dump_holes(file, holes_of_rotation(normalized_holes, j), num_holes,
                   " HOLE # % d - parent normalized \n ");
        std::fprintf(file, "----------------------------------------------------done normalized rotation\n");
    }
    std::fprintf(file, " OFFSETTED  PARTS \n ");
    // A second pass over the same rotations, so all normalised shapes come before the first offset
    // one.
    for (size_t j = 0; j < kept; ++j)
    {
        std::fprintf(file, " ROTATION # % d - parent offseted = \n ", static_cast<int>(j));
        if (type == 1 && offsetted_circle)
        {
            std::fprintf(file, " OFFSETTED CIRCLE = \n ");
            offsetted_circle->dump(file);
        }
        else if (type == 0 && j < offsetted_polygons.size())
        {
            std::fprintf(file, " OFFSETTED POLYGON = \n ");
            // Offset outlines are written with dump, the normalised ones above with dump_compact.
            offsetted_polygons[j].dump(file);
        }
        std::fprintf(file, " HOLES - parent offsetted ========================= \n ");
        dump_holes(file, holes_of_rotation(offsetted_holes, j), num_holes,
                   " HOLE # % d - parent offseted \n ");
        std::fprintf(file, "----------------------------------------------------done offseted rotation\n");
    }
    std::fprintf(file, "----------------------------------------------------\n ");
    std::fprintf(file, " allow_mirror = %d \n ", allow_mirror);
    // The cast makes the argument match the long that the format expects, whatever integer type
    // the field has.
    std::fprintf(file, " UserDefinedData = %ldd \n ", static_cast<long>(UserDefinedData));
    std::fprintf(file, " absolute_rotation_index = ");
    // Bounded by the rotations and by the array, as the two may differ in length.
    for (size_t j = 0; j < kept && j < absolute_rotation_index.size(); ++j)
        std::fprintf(file, " %lf ", absolute_rotation_index[j]);
    std::fprintf(file, " \n ");
    std::fprintf(file, " index_grid = \n ");
    // Positions are counted per rotation and mirror state: 4 rotations give 4 entries with
    // allow_mirror 0 and 8 with allow_mirror 1.
    const size_t positions = static_cast<size_t>(allow_mirror + 1) * kept;
    for (size_t i = 0; i < positions && i < index_grid.size(); ++i)
        std::fprintf(file, "relative_rotation_index=%d grid_index=%d mirrored=%d\n",
                     index_grid[i].relative_rotation_index, index_grid[i].grid_index, index_grid[i].mirrored);
    std::fprintf(file, " area = % lf \n ", area);
    std::fprintf(file, " area_without_holes = % lf \n ", area_without_holes);
    std::fprintf(file, " rotation_step = % lf \n ", rotation_step);
    std::fprintf(file, " perimeter = % lf \n ", perimeter);
    std::fprintf(file, " rot_center_x = % lf \n rot_center_y = % lf \n ", rot_center.x, rot_center.y);
    std::fprintf(file, "----------------------------------------------------done part parameters \n ");
}

// The heading shows the stored count while the loop follows the array itself, so a difference
// between them can be seen in the dump.
void t_true_shape_part_list::dump(FILE* file) const
{
    c_locale_scope scope;
    std::fprintf(file, " PARTS COUNT = % d \n ", count);
    for (size_t i = 0; i < parts.size(); ++i)
    {
        std::fprintf(file, " PART # % d \n ", static_cast<int>(i));
        std::fprintf(file,
                     "-- -- -- -- -- -- -- -- -- -- -- -- -- -- -- -- -- -- -- -- -- -- -- -- -- --done "
                     "print part \n ");
        parts[i].dump(file);
    }
}

// Type 0 prints the polygon forms and every other type the circle forms, in the order initial,
// normalised, offset. Forms that have not been made yet are skipped, so a sheet can be dumped
// before preprocessing.
void t_true_shape_stock::dump(FILE* file) const
{
    c_locale_scope scope;
    std::fprintf(file, "type=%d\n", type);
    if (type == 0)
    {
        if (initial_polygon)
        {
            std::fprintf(file, "INITIAL POLYGON=\n");
            initial_polygon->dump_compact(file);
        }
        if (normalized_polygon)
        {
            std::fprintf(file, "NORMALIZED POLYGON=\n");
            normalized_polygon->dump(file);
        }
        if (offsetted_polygon)
        {
            std::fprintf(file, "OFFSETTED POLYGON=\n");
            offsetted_polygon->dump(file);
        }
    }
    else
    {
        if (initial_circle)
        {
            std::fprintf(file, "INITIAL CIRCLE=\n");
            initial_circle->dump(file);
        }
        if (normalized_circle)
        {
            std::fprintf(file, "NORMALIZED CIRCLE=\n");
            normalized_circle->dump(file);
        }
        if (offsetted_circle)
        {
            std::fprintf(file, "OFFSETTED CIRCLE=\n");
            offsetted_circle->dump(file);
        }
    }
    std::fprintf(file, "num_holes=%d\n", num_holes);
    // The same holes are listed again further down under a slightly different caption, so a reader
    // of the text meets them twice.
    dump_holes(file, initial_holes, num_holes, "HOLE #%d\n");
    std::fprintf(file, "UserDefinedData=%ld\n", static_cast<long>(UserDefinedData));
    std::fprintf(file, "initial holes=\n");
    std::fprintf(file, "num_holes=%d\n", num_holes);
    dump_holes(file, initial_holes, num_holes, "HOLE=#%d\n");
    std::fprintf(file, "parent normalized holes=\n");
    // Runs to the array's own size instead of num_holes, so before preprocessing this section is
    // empty.
    dump_holes(file, normalized_holes, static_cast<int32_t>(normalized_holes.size()), "HOLE=#%d\n");
    // A sheet refers to a single grid, unlike a part with its table of positions; -1 stands for no
    // grid.
    std::fprintf(file, "index_grid=%d\n", index_grid);
    std::fprintf(file, "priority=%d\n", priority);
    std::fprintf(file, "TrimMargin=%lf\n", TrimMargin);
    std::fprintf(file, "area=%lf\n", area);
    std::fprintf(file, "area_without_holes=%lf\n", area_without_holes);
}

// Prints the stored count, then the sheets actually in the array, numbered by their input index
// and not by the order in which they are filled.
void t_true_shape_stock_list::dump(FILE* file) const
{
    c_locale_scope scope;
    std::fprintf(file, "STOCK COUNT = %d\n", count);
    for (size_t i = 0; i < items.size(); ++i)
    {
        std::fprintf(file, "STOCK #%d\n", static_cast<int>(i));
        items[i].dump(file);
    }
}
