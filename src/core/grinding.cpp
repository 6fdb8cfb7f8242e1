/*
 * Keeps, compares, turns and stores the lengths of four sides. Both records hand their sides to
 * shared helpers as arrays of pointers, so parsing, comparing and XML work the same for either.
 * The arrays run top, left, bottom, right, and that order ties a side to its text and its element
 * name. Only the grinding can turn; its flag records the last turn asked for and stays out of
 * comparison and XML.
 */
#include "core/grinding.h"

#include "core/xml_lengths.h"

namespace
{
// The order must match the pointer arrays built in the methods below, since a side finds its
// element by index alone.
const char* const side_elements[4] = {"top_thick", "left_thick", "bottom_thick", "right_thick"};

bool parse_four(t_fractional_number* const sides[4], const char* const texts[4])
{
    bool valid = true;
    // parse stands before valid, so the remaining sides are still parsed after one has failed.
    for (int i = 0; i < 4; ++i)
        valid = sides[i]->parse(texts[i], '.') && valid;
    return valid;
}

bool four_equal(const t_fractional_number* const a[4], const t_fractional_number* const b[4])
{
    for (int i = 0; i < 4; ++i)
        if (!t_fractional_number::equals(*a[i], *b[i]))
            return false;
    return true;
}
} // namespace

bool write_four_sides_xml(pugi::xml_node parent, const t_fractional_number* const sides[4])
{
    for (int i = 0; i < 4; ++i)
        parent.append_child(side_elements[i]).text().set(xml_length_text(*sides[i]).c_str());
    return true;
}

bool read_four_sides_xml(pugi::xml_node element, t_fractional_number* const sides[4])
{
    bool valid = true;
    for (int i = 0; i < 4; ++i)
    {
        // Clearing first means that a side without an element does not keep its value from before
        // the call.
        sides[i]->init();
        pugi::xml_node child = element.child(side_elements[i]);
        // A missing element is no error, and a bad one does not stop the sides after it from being
        // read.
        if (child && !read_xml_length(child, *sides[i]))
            valid = false;
    }
    return valid;
}

void t_grinding::init_sides(const t_fractional_number& t, const t_fractional_number& l,
                            const t_fractional_number& b, const t_fractional_number& r)
{
    top = t;
    left = l;
    bottom = b;
    right = r;
    rotated = 0;
}

bool t_grinding::parse_sides(const char* t, const char* l, const char* b, const char* r)
{
    rotated = 0;
    t_fractional_number* const sides[4] = {&top, &left, &bottom, &right};
    const char* const texts[4] = {t, l, b, r};
    return parse_four(sides, texts);
}

// The flag copied from other is overwritten by rotate, so flag 0 gives the sides as they are in
// other with rotated 0, whatever other had.
void t_grinding::init_rotated(const t_grinding& other, unsigned char flag)
{
    *this = other;
    rotate(flag);
}

// Sides 1, 2, 3, 4 for top, left, bottom, right become 4, 1, 2, 3. The turn does not look at the
// old value of rotated, so two calls with a flag set make a half turn. A flag of 0 leaves the
// sides alone and only clears rotated.
void t_grinding::rotate(unsigned char flag)
{
    if (flag)
    {
        const t_fractional_number old_top = top;
        top = right;
        right = bottom;
        bottom = left;
        left = old_top;
    }
    rotated = flag;
}

// The inverse order of moves: 4, 1, 2, 3 goes back to 1, 2, 3, 4.
void t_grinding::rotate_back(unsigned char flag)
{
    if (flag)
    {
        const t_fractional_number old_top = top;
        top = left;
        left = bottom;
        bottom = right;
        right = old_top;
    }
    rotated = flag;
}

// Only the sides count; two records that differ just in rotated are equal.
bool t_grinding::equals(const t_grinding& other) const
{
    const t_fractional_number* const a[4] = {&top, &left, &bottom, &right};
    const t_fractional_number* const b[4] = {&other.top, &other.left, &other.bottom, &other.right};
    return four_equal(a, b);
}

bool t_grinding::write_xml(pugi::xml_node parent) const
{
    const t_fractional_number* const sides[4] = {&top, &left, &bottom, &right};
    return write_four_sides_xml(parent, sides);
}

bool t_grinding::read_xml(pugi::xml_node element)
{
    t_fractional_number* const sides[4] = {&top, &left, &bottom, &right};
    return read_four_sides_xml(element, sides);
}

void t_trim::init_sides(const t_fractional_number& t, const t_fractional_number& l,
                        const t_fractional_number& b, const t_fractional_number& r)
{
    top = t;
    left = l;
    bottom = b;
    right = r;
}

bool t_trim::parse_sides(const char* t, const char* l, const char* b, const char* r)
{
    t_fractional_number* const sides[4] = {&top, &left, &bottom, &right};
    const char* const texts[4] = {t, l, b, r};
    return parse_four(sides, texts);
}

void t_trim::set_all(const t_fractional_number& value)
{
    top = left = bottom = right = value;
}

bool t_trim::equals(const t_trim& other) const
{
    const t_fractional_number* const a[4] = {&top, &left, &bottom, &right};
    const t_fractional_number* const b[4] = {&other.top, &other.left, &other.bottom, &other.right};
    return four_equal(a, b);
}

// Compares without a tolerance, so even a tiny trim counts as not zero.
bool t_trim::is_zero() const
{
    return top.to_double() == 0.0 && left.to_double() == 0.0 && bottom.to_double() == 0.0 &&
           right.to_double() == 0.0;
}

bool t_trim::write_xml(pugi::xml_node parent) const
{
    const t_fractional_number* const sides[4] = {&top, &left, &bottom, &right};
    return write_four_sides_xml(parent, sides);
}

bool t_trim::read_xml(pugi::xml_node element)
{
    t_fractional_number* const sides[4] = {&top, &left, &bottom, &right};
    return read_four_sides_xml(element, sides);
}
