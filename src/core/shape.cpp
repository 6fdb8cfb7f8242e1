/*
 * Passes each operation on an outline to the polygon or circle that the shape owns, and keeps a
 * copy of its box beside it. Where a single answer is needed the polygon is asked first.
 * Translating moves the copied box along, but rotating and mirroring do not touch it, so
 * update_bounding_box has to follow them before the box is read. Holes wrap a shape with their own
 * settings, and the hole array keeps a count next to its vector.
 */
#include "core/shape.h"

#include "core/c_locale.h"
#include "core/polygon_offset.h"

#include <algorithm>

void t_shape::assign(const t_shape& other)
{
    // Releasing first would destroy the source when a shape is assigned to itself.
    if (this == &other)
        return;
    release();
    // Polygon and circle are copied in full, so the two shapes share nothing. If the source holds
    // both, only the polygon is taken.
    if (other.polygon)
        polygon = std::make_unique<t_polygon>(*other.polygon);
    else if (other.circle)
        circle = std::make_unique<t_circle>(*other.circle);
    bounding_box = other.bounding_box;
}

void t_shape::release()
{
    polygon.reset();
    circle.reset();
    bounding_box.init();
}

// Recomputes the box of the geometry first and then copies it. An empty shape keeps the box it
// had.
void t_shape::update_bounding_box()
{
    if (polygon)
    {
        polygon->update_bounding_box();
        bounding_box = polygon->bounding_box;
    }
    else if (circle)
    {
        circle->update_bounding_box();
        bounding_box = circle->bounding_box;
    }
}

// For a polygon this is the middle of its box, not its centre of area; an empty shape gives a
// default point.
t_point t_shape::centre() const
{
    if (polygon)
        return polygon->box_centre();
    if (circle)
        return circle->center;
    return t_point();
}

void t_shape::translate(double dx, double dy)
{
    if (polygon)
        polygon->translate(dx, dy);
    if (circle)
        circle->translate(dx, dy);
    // A shift changes no extent, so moving the limits spares a full recomputation.
    bounding_box.min_x += dx;
    bounding_box.max_x += dx;
    bounding_box.min_y += dy;
    bounding_box.max_y += dy;
}

// Turning changes the extents, and the box here still describes the old position until
// update_bounding_box is called.
void t_shape::rotate(const t_point& point, double angle)
{
    if (polygon)
        polygon->rotate(point, angle);
    if (circle)
        circle->rotate(point, angle);
}

void t_shape::mirror_x()
{
    if (polygon)
        polygon->mirror_x();
    if (circle)
        circle->mirror_x();
}

void t_shape::mirror_y()
{
    if (polygon)
        polygon->mirror_y();
    if (circle)
        circle->mirror_y();
}

bool t_shape::equals(const t_shape& other, double tolerance) const
{
    if (polygon && other.polygon)
        return polygon->equals(*other.polygon, tolerance);
    // A shape that also holds a polygon is not compared by its circle.
    if (circle && other.circle && !polygon && !other.polygon)
        return circle->equals(*other.circle, tolerance);
    // A polygon never equals a circle, and two empty shapes do not equal each other either.
    return false;
}

bool t_shape::circle_inside(const t_shape& other, double tolerance) const
{
    return circle && other.circle && circle->inside(*other.circle, tolerance);
}

// 0 also stands for "not two circles", so callers have to know the kinds before they read it as
// touching. The tolerance is not used.
double t_shape::circle_gap(const t_shape& other, double) const
{
    return circle && other.circle ? circle->gap(*other.circle) : 0;
}

bool t_shape::circles_overlap(const t_shape& other, double tolerance) const
{
    return circle && other.circle && circle->overlaps(*other.circle, tolerance);
}

std::unique_ptr<t_shape> t_shape::offset_copy(double d, double eps1, double eps2) const
{
    auto grown = std::make_unique<t_shape>();
    if (polygon)
    {
        // The offsetter gets a copy, so nothing it does to its input reaches this shape.
        t_polygon input = *polygon;
        std::unique_ptr<t_inflated_polygon> raw;
        std::unique_ptr<t_inflated_polygon> result = input.offset_outline(1, raw, d, eps1, eps2);
        // Only the polygon part of the result is kept; the second extent of t_inflated_polygon is
        // dropped here.
        grown->polygon = std::make_unique<t_polygon>(static_cast<const t_polygon&>(*result));
    }
    else if (circle)
    {
        grown->circle = std::make_unique<t_circle>(*circle);
        grown->circle->grow(d);
    }
    grown->update_bounding_box();
    return grown;
}

std::unique_ptr<t_shape> t_shape::offset_old(double d, double eps1, double eps2)
{
    auto grown = std::make_unique<t_shape>();
    if (polygon)
    {
        std::unique_ptr<t_inflated_polygon> raw;
        // Runs on this shape's own polygon, unlike offset_copy, as the shape is replaced below
        // anyway.
        std::unique_ptr<t_inflated_polygon> result = polygon->offset_outline_old(1, raw, d, eps1, eps2);
        grown->polygon = std::make_unique<t_polygon>(static_cast<const t_polygon&>(*result));
    }
    else if (circle)
    {
        grown->circle = std::make_unique<t_circle>(*circle);
        grown->circle->grow(d);
    }
    grown->update_bounding_box();
    // Copies the result back, so this shape and the returned one are equal but independent.
    assign(*grown);
    return grown;
}

void t_shape::write_xml(pugi::xml_node parent) const
{
    if (polygon)
        polygon->write_xml(parent.append_child("polygon"));
    if (circle)
        circle->write_xml(parent.append_child("circle"));
}

bool t_shape::read_xml(pugi::xml_node element)
{
    release();
    bool ok = true;
    if (const pugi::xml_node node = element.child("circle"))
    {
        circle = std::make_unique<t_circle>();
        ok = circle->read_xml(node);
    }
    // Skipped once the circle has failed, so that ok keeps the failure. An element with neither
    // child leaves an empty shape and returns true.
    if (const pugi::xml_node node = element.child("polygon"); ok && node)
    {
        polygon = std::make_unique<t_polygon>();
        ok = polygon->read_xml(node);
    }
    update_bounding_box();
    return ok;
}

void t_shape::dump(FILE* file) const
{
    if (polygon)
    {
        std::fprintf(file, "POLYGON=\n");
        polygon->dump(file);
    }
    else if (circle)
    {
        std::fprintf(file, "CIRCLE=\n");
        circle->dump_compact(file);
    }
    std::fprintf(file, "BOUNDING BOX=\n");
    bounding_box.dump(file);
}

void t_shape::dump_geometry(FILE* file) const
{
    if (polygon)
        polygon->dump(file);
    else if (circle)
        circle->dump_compact(file);
}

// The geometry already held decides what is read, so the caller has to set the kind beforehand.
// The new object replaces the old one even when reading fails, and the box is not refreshed.
bool t_shape::read_text(FILE* file)
{
    if (polygon)
    {
        auto read = std::make_unique<t_polygon>();
        const bool ok = read->read_text(file);
        polygon = std::move(read);
        return ok;
    }
    auto read = std::make_unique<t_circle>();
    const bool ok = read->read_text(file);
    circle = std::move(read);
    return ok;
}

// _AllowFillHole, UserDefinedData and trim take no part. Holes without any geometry are unequal,
// as their shapes are.
bool t_hole::equals(const t_hole& other, double tolerance) const
{
    return AllowFillHole == other.AllowFillHole &&
           (shape.polygon != nullptr) == (other.shape.polygon != nullptr) &&
           shape.equals(other.shape, tolerance);
}

void t_hole::dump(FILE* file) const
{
    {
        // The block ends the locale scope before the shape is written.
        c_locale_scope scope;
        std::fprintf(file, "AllowFillHole=%d\n_AllowFillHole=%d\n,UserDefinedData=%ld\ntrim=%lf\n",
                     AllowFillHole, _AllowFillHole, static_cast<long>(UserDefinedData), trim);
        std::fprintf(file, "SHAPE=\n");
    }
    shape.dump(file);
}

void t_hole_array::resize(int n)
{
    // A negative size counts as 0. Holes already present below n are kept and new ones have
    // default values; count is then read back from the vector so that the two agree.
    items.resize(static_cast<std::size_t>(std::max(n, 0)));
    count = static_cast<int32_t>(items.size());
}

void t_hole_array::destroy()
{
    items.clear();
    count = 0;
}

void t_hole_array::dump(FILE* file) const
{
    std::fprintf(file, "HOLE COUNT = %d\n", count);
    // Runs to count, not to the vector's size, so count must not be larger than the vector.
    for (int i = 0; i < count; ++i)
    {
        std::fprintf(file, "HOLE #%d\n", i);
        items[static_cast<std::size_t>(i)].dump(file);
    }
}
