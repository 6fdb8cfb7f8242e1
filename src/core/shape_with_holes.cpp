/*
 * Builds, copies, compares and stores outlines made of an outer shape and an optional list of
 * holes, and the true shape that pairs such an outline with a file name. A null main shape and a
 * missing hole list are legal states, so code that uses them tests first, and copies keep them as
 * they are. Reading XML starts from a cleared outline, while reading text builds on what the
 * outline already holds. A reader that returns false leaves in place what it had read so far.
 */
#include "core/shape_with_holes.h"

#include "core/c_locale.h"

#include <limits>

namespace
{
constexpr double outline_tolerance = 1e-6;
} // namespace

// Restores the state of a new object, whatever was held before: a default shape and an empty list.
// After clear there is neither.
void t_shape_with_holes::init()
{
    main_shape = std::make_unique<t_shape>();
    holes.emplace();
}

bool t_shape_with_holes::from_contours(std::vector<t_shape>& contours,
                                       std::unique_ptr<t_shape_with_holes>& out)
{
    // Stays -1 while no box has a positive area. The strict comparison keeps the first of equal
    // boxes: with areas 6, 20 and 20 the index goes to 0, then 1, and contours 0 and 2 become the
    // holes.
    int largest = -1;
    double largest_area = 0;
    for (std::size_t i = 0; i < contours.size(); ++i)
    {
        // Changes the caller's contours, so the copies made below carry an up-to-date box too.
        contours[i].update_bounding_box();
        const double area = contours[i].bounding_box.L * contours[i].bounding_box.W;
        if (area > largest_area)
        {
            largest_area = area;
            largest = static_cast<int>(i);
        }
    }
    // Returns before out is assigned, so an outline the caller already had there survives a
    // failure.
    if (largest < 0)
        return false;
    out = std::make_unique<t_shape_with_holes>();
    *out->main_shape = contours[static_cast<std::size_t>(largest)];
    for (std::size_t i = 0; i < contours.size(); ++i)
        if (static_cast<int>(i) != largest)
            out->holes->push_back(contours[i]);
    return true;
}

void t_shape_with_holes::assign(const t_shape_with_holes& other)
{
    if (this == &other)
        return;
    // An outline read without "main_shape" is copied as it is, without one.
    main_shape = other.main_shape ? std::make_unique<t_shape>(*other.main_shape) : nullptr;
    holes = other.holes;
}

void t_shape_with_holes::clear()
{
    main_shape.reset();
    holes.reset();
}

void t_shape_with_holes::delete_owned(std::unique_ptr<t_shape_with_holes>& outline)
{
    outline.reset();
}

void t_shape_with_holes::update_bounding_boxes()
{
    if (main_shape)
        main_shape->update_bounding_box();
    if (holes)
        for (t_shape& hole : *holes)
            hole.update_bounding_box();
}

void t_shape_with_holes::refresh_arcs(double tolerance)
{
    if (main_shape && main_shape->polygon)
        main_shape->polygon->refresh_arcs(tolerance);
    if (holes)
        for (t_shape& hole : *holes)
            if (hole.polygon)
                hole.polygon->refresh_arcs(tolerance);
}

bool t_shape_with_holes::equals(const t_shape_with_holes& other) const
{
    // Once both sides agree on having a main shape, testing one pointer is enough to dereference
    // both.
    if (static_cast<bool>(main_shape) != static_cast<bool>(other.main_shape))
        return false;
    if (main_shape && !main_shape->equals(*other.main_shape, outline_tolerance))
        return false;
    if (holes.has_value() != other.holes.has_value())
        return false;
    if (!holes)
        return true;
    if (holes->size() != other.holes->size())
        return false;
    // Compared by index: the same holes in another order make the outlines unequal.
    for (std::size_t i = 0; i < holes->size(); ++i)
        if (!(*holes)[i].equals((*other.holes)[i], outline_tolerance))
            return false;
    return true;
}

void t_shape_with_holes::write_xml(pugi::xml_node parent) const
{
    if (main_shape)
        main_shape->write_xml(parent.append_child("main_shape"));
    // An empty list writes no element, just like a missing one, and either is read back as a
    // missing list.
    if (has_holes())
    {
        pugi::xml_node list = parent.append_child("holes");
        for (const t_shape& hole : *holes)
            hole.write_xml(list.append_child("hole"));
    }
}

bool t_shape_with_holes::read_xml(pugi::xml_node element)
{
    clear();
    if (const pugi::xml_node node = element.child("main_shape"))
    {
        main_shape = std::make_unique<t_shape>();
        if (!main_shape->read_xml(node))
            return false;
    }
    if (const pugi::xml_node list = element.child("holes"))
    {
        // A "holes" element without children still gives a list, an empty one.
        holes.emplace();
        for (pugi::xml_node node = list.child("hole"); node; node = node.next_sibling("hole"))
        {
            // Read in place, so a hole that fails to read remains as the last entry.
            holes->emplace_back();
            if (!holes->back().read_xml(node))
                return false;
        }
    }
    return true;
}

void t_shape_with_holes::dump(FILE* file) const
{
    if (main_shape)
        main_shape->dump_geometry(file);
    std::fprintf(file, "%d\n", holes ? static_cast<int>(holes->size()) : 0);
    if (holes)
        for (const t_shape& hole : *holes)
            hole.dump_geometry(file);
}

bool t_shape_with_holes::read_text(FILE* file)
{
    if (!main_shape)
        main_shape = std::make_unique<t_shape>();
    if (!main_shape->read_text(file))
        return false;
    int count = 0;
    {
        c_locale_scope scope;
        if (std::fscanf(file, "%d", &count) != 1)
            return false;
    }
    // Holes already in the list stay, and those read from the text follow them.
    if (!holes)
        holes.emplace();
    // Holes are added as they are read: a count larger than the text
    // allocates nothing for the missing ones, a negative one reads none.
    for (int i = 0; i < count; ++i)
    {
        t_shape hole;
        if (!hole.read_text(file))
            return false;
        holes->push_back(std::move(hole));
    }
    return true;
}

void t_true_shape::init()
{
    shape.reset();
    filename.clear();
}

void t_true_shape::assign(const t_true_shape& other)
{
    if (this == &other)
        return;
    shape = other.shape ? std::make_unique<t_shape_with_holes>(*other.shape) : nullptr;
    filename = other.filename;
}

bool t_true_shape::outline_equals(const t_shape_with_holes* a, const t_shape_with_holes* b)
{
    if (!a || !b)
        return !a && !b;
    return a->equals(*b);
}

void t_true_shape::write_xml(pugi::xml_node parent) const
{
    parent.append_child("filename").text().set(filename.c_str());
    // Written even without an outline, because read_xml fails when the element is missing. An
    // empty one is read back as an outline with neither main shape nor hole list, not as a null
    // pointer.
    pugi::xml_node node = parent.append_child("shape");
    if (shape)
        shape->write_xml(node);
}

bool t_true_shape::read_xml(pugi::xml_node element)
{
    filename.clear();
    const pugi::xml_node name = element.child("filename");
    // Returns while the old outline is still held; a missing "shape" is noticed after it has been
    // dropped.
    if (!name)
        return false;
    filename.assign_text(name.child_value());
    shape.reset();
    const pugi::xml_node node = element.child("shape");
    if (!node)
        return false;
    shape = std::make_unique<t_shape_with_holes>();
    return shape->read_xml(node);
}
