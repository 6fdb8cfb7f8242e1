#pragma once
// An outer shape with its holes, and the true shape of a part or stock item:
// such an outline with the name of the drawing file it came from.

#include "core/cstring.h"
#include "core/shape.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <vector>

struct t_shape_with_holes
{
    // May be null after reading an outline without "main_shape".
    std::unique_ptr<t_shape> main_shape = std::make_unique<t_shape>();
    // An outline without a hole list differs from one with an empty list.
    std::optional<std::vector<t_shape>> holes = std::vector<t_shape>();

    t_shape_with_holes() = default;
    t_shape_with_holes(const t_shape_with_holes& other) { assign(other); }
    t_shape_with_holes& operator=(const t_shape_with_holes& other)
    {
        assign(other);
        return *this;
    }

    void init();
    // The contour with the largest box becomes the outline, the others its
    // holes in list order. False, with no outline, when no contour has a box
    // of positive area.
    static bool from_contours(std::vector<t_shape>& contours, std::unique_ptr<t_shape_with_holes>& out);
    void copy_construct(const t_shape_with_holes& other) { assign(other); }
    void assign(const t_shape_with_holes& other);
    void clear();
    void destroy() { clear(); }
    static void delete_owned(std::unique_ptr<t_shape_with_holes>& outline);
    bool has_holes() const { return holes && !holes->empty(); }
    void update_bounding_boxes();
    void refresh_arcs(double tolerance);
    bool equals(const t_shape_with_holes& other) const;

    void write_xml(pugi::xml_node parent) const;
    bool read_xml(pugi::xml_node element);
    void dump(FILE* file) const;
    // The text carries no kind marker: the main shape is read as the kind it
    // already holds, every hole as a circle.
    bool read_text(FILE* file);
};

struct t_true_shape
{
    std::unique_ptr<t_shape_with_holes> shape;
    t_cstring filename;

    t_true_shape() = default;
    t_true_shape(const t_true_shape& other) { assign(other); }
    t_true_shape& operator=(const t_true_shape& other)
    {
        assign(other);
        return *this;
    }

    void init();
    void copy_construct(const t_true_shape& other) { assign(other); }
    void assign(const t_true_shape& other);
    void destroy() { init(); }
    static bool outline_equals(const t_shape_with_holes* a, const t_shape_with_holes* b);
    static bool outline_differs(const t_shape_with_holes* a, const t_shape_with_holes* b)
    {
        return !outline_equals(a, b);
    }
    void write_xml(pugi::xml_node parent) const;
    bool read_xml(pugi::xml_node element);
};
