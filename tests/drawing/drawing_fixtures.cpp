/*
 * Builds small sheets, pieces and shapes with known coordinates for the drawing tests. Plain
 * numbers pass through number and set_box into the rectangular pieces and wastes that make up
 * fixture_sheet. polygon_shape and circle_shape supply the outlines and holes of the two true
 * shape fixtures. Each call returns a new object, so a test may change its own.
 */
#include "drawing_fixtures.h"

namespace
{
t_fractional_number number(double value)
{
    t_fractional_number n;
    n.from_double(value);
    return n;
}

// A template because pieces and wastes are separate types with the same member names. They hold
// corners as well as sizes, and setting both here keeps them in agreement: length runs along x,
// width along y.
template <typename T> void set_box(T& r, double x, double y, double length, double width)
{
    r.top_x = number(x);
    r.top_y = number(y);
    r.bottom_x = number(x + length);
    r.bottom_y = number(y + width);
    r.length = number(length);
    r.width = number(width);
}
} // namespace

t_placed_piece fixture_piece(double x, double y, double length, double width, int32_t colour)
{
    t_placed_piece piece;
    set_box(piece, x, y, length, width);
    piece.color = colour;
    return piece;
}

t_waste_piece fixture_waste(double x, double y, double length, double width)
{
    t_waste_piece waste;
    set_box(waste, x, y, length, width);
    return waste;
}

// The layout fills the 1000 by 500 board exactly: pieces of 600 by 300 and 600 by 200 one above
// the other, and a waste of 400 by 500 beside them.
t_result_sheet fixture_sheet()
{
    t_result_sheet sheet;
    sheet.board.length = number(1000);
    sheet.board.width = number(500);
    sheet.board.bottom_x = sheet.board.length;
    sheet.board.bottom_y = sheet.board.width;
    sheet.board.label = "Oak 18";
    sheet.quantity = 2;
    sheet.pieces = {fixture_piece(0, 0, 600, 300, 0x0000ff), fixture_piece(0, 300, 600, 200, 0xff0000)};
    sheet.wastes = {fixture_waste(600, 0, 400, 500)};
    // The first cut, at x = 600, parts the waste from the pieces; the second, at y = 300, parts
    // the two pieces and ends at the first. Coordinates not set here keep their defaults.
    t_cut_line along_y, along_x;
    along_y.top_x = number(600);
    along_y.bottom_x = number(600);
    along_y.bottom_y = number(500);
    along_x.top_y = number(300);
    along_x.bottom_x = number(600);
    along_x.bottom_y = number(300);
    sheet.cuts = {along_y, along_x};
    sheet.area_covered = number(600 * 500);
    return sheet;
}

// The bounding boxes are computed last, the polygon's before the shape's, since they depend on the
// vertices.
t_shape polygon_shape(const std::vector<t_vertex>& vertices)
{
    t_shape shape;
    shape.polygon = std::make_unique<t_polygon>();
    shape.polygon->resize(static_cast<int>(vertices.size()));
    shape.polygon->vertices = vertices;
    shape.polygon->update_bounding_box();
    shape.update_bounding_box();
    return shape;
}

t_shape circle_shape(double x, double y, double radius)
{
    t_shape shape;
    shape.circle = std::make_unique<t_circle>();
    shape.circle->init_at(x, y, radius);
    shape.update_bounding_box();
    return shape;
}

t_shape_with_holes fixture_outline_with_arcs()
{
    t_shape main = polygon_shape({{0, 0}, {200, 0}, {200, 100}, {0, 100}});
    // Edge 1 runs from 200, 0 to 200, 100. The half circle about 200, 50 starts at 270 degrees,
    // its lower end, and after 180 more ends at 90, the upper one, so it meets both vertices and
    // reaches out to x = 250.
    t_edge& bulge = main.polygon->edges[1];
    bulge.is_arc = 1;
    bulge.direction = 0;
    bulge.center = t_point(200, 50);
    bulge.radius = 50;
    bulge.start_angle = 270;
    bulge.end_angle = 90;
    bulge.sweep_angle = 180;
    // The boxes made by polygon_shape were for straight edges and have to be computed again with
    // the arc.
    main.polygon->update_bounding_box();
    main.update_bounding_box();

    t_shape_with_holes outline;
    *outline.main_shape = main;
    outline.holes->push_back(circle_shape(60, 50, 25));
    outline.holes->push_back(polygon_shape({{120, 30}, {160, 30}, {160, 70}, {120, 70}}));
    return outline;
}

namespace
{
t_placed_shape placed_square(double corner, double size, int32_t colour, int32_t depth)
{
    t_placed_shape part;
    const double far = corner + size;
    part.main_shape = polygon_shape({{corner, corner}, {far, corner}, {far, far}, {corner, far}});
    part.color = colour;
    part.inside_other_part = depth;
    return part;
}
} // namespace

t_result_true_shape_sheet fixture_true_shape_sheet()
{
    t_result_true_shape_sheet sheet;
    sheet.main_shape = polygon_shape({{0, 0}, {300, 0}, {300, 200}, {0, 200}});
    t_hole sheet_hole;
    sheet_hole.shape = circle_shape(250, 150, 20);
    sheet.holes.push_back(sheet_hole);

    t_placed_shape outer = placed_square(10, 100, 0x0000ff, 0);
    t_hole outer_hole;
    outer_hole.shape = circle_shape(60, 60, 20);
    outer.holes.push_back(outer_hole);
    // The inner square spans 52 to 68, centred on the hole at 60, 60. Its corners are about 11.3
    // from the centre, within the radius of 20, so it lies wholly in the hole, as its depth of 1
    // says.
    const t_placed_shape inner = placed_square(52, 16, 0xff0000, 1);
    sheet.pieces = {outer, inner};
    sheet.quantity = 1;
    sheet.area_covered = 0.25;
    sheet.label = "Steel";
    return sheet;
}
