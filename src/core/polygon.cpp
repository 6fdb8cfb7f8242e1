/*
 * Builds, measures, transforms, compares and stores closed outlines whose sides are straight or
 * arcs. Edge i runs from vertex i to the next one, so both vectors and num_vertices must keep the
 * same length. Arcs hold their own centre, end points and angles besides the vertices, and a
 * transform has to carry these along. Bounding box, area and perimeter are stored results that
 * many changes leave as they were, so they must be recomputed before use. The readers clear the
 * polygon first and can leave it partly filled when they fail.
 */
#include "core/polygon.h"

#include "core/c_locale.h"
#include "core/geometry_xml.h"
#include "core/real_helpers.h"

#include <algorithm>
#include <cmath>

void t_polygon::init_sized(int n)
{
    init();
    resize(std::max(n, 0));
}

// Places the corners on a circle of radius r, counter-clockwise for a positive r: n = 4, r = 1 and
// start 0 give (1, 0), (0, 1), (-1, 0), (0, -1). With n at or below zero the loop does not run, so
// nothing is divided by zero. The bounding box is not updated.
void t_polygon::init_regular(int n, double r, double start_angle)
{
    init_sized(n);
    for (int i = 0; i < num_vertices; ++i)
    {
        const double a = degrees_to_radians(start_angle + i * 360.0 / n);
        vertices[i].set(r * std::cos(a), r * std::sin(a));
    }
}

void t_polygon::init_triangle(const t_vertex& a, const t_vertex& b, const t_vertex& c)
{
    // Supplies the three edges that go with the vertices assigned next.
    init_sized(3);
    vertices = {a, b, c};
    update_bounding_box();
}

void t_polygon::init_quadrilateral(const t_vertex& a, const t_vertex& b, const t_vertex& c, const t_vertex& d)
{
    init_sized(4);
    vertices = {a, b, c, d};
    update_bounding_box();
}

// The far sides come from L and W, not from max_x and max_y, so the extent of the box must be
// current.
void t_polygon::set_rectangle_from_box(const t_bounding_box& box)
{
    vertices = {t_vertex(box.min_x, box.min_y), t_vertex(box.min_x + box.L, box.min_y),
                t_vertex(box.min_x + box.L, box.min_y + box.W), t_vertex(box.min_x, box.min_y + box.W)};
    edges.assign(4, t_edge());
    num_vertices = 4;
}

// An a by b rectangle with a c by d notch at its top right corner, counter-clockwise. For 10, 8,
// 4, 3 the corners are (0, 0), (10, 0), (10, 5), (6, 5), (6, 8) and (0, 8).
void t_polygon::set_l_shape(double a, double b, double c, double d)
{
    vertices = {t_vertex(0, 0),         t_vertex(a, 0),     t_vertex(a, b - d),
                t_vertex(a - c, b - d), t_vertex(a - c, b), t_vertex(0, b)};
    edges.assign(6, t_edge());
    num_vertices = 6;
}

// Negating x moves the notch to the top left and the shape to x from -a to 0. The vertex order is
// kept, so the outline now runs clockwise.
void t_polygon::set_mirrored_l_shape(double a, double b, double c, double d)
{
    set_l_shape(a, b, c, d);
    for (t_vertex& v : vertices)
        v.x = -v.x;
}

void t_polygon::assign(const t_polygon& other)
{
    if (this != &other)
        *this = other;
}

// The stored area and perimeter keep their values until they are computed again.
void t_polygon::clear()
{
    vertices.clear();
    vertices.shrink_to_fit();
    edges.clear();
    edges.shrink_to_fit();
    num_vertices = 0;
    bounding_box.L = 0;
    bounding_box.W = 0;
}

void t_polygon::resize(int n)
{
    vertices.resize(static_cast<std::size_t>(n));
    edges.resize(static_cast<std::size_t>(n));
    num_vertices = n;
}

// The edge leaving vertex i goes with it, so the edge before it now ends at the following vertex.
// The index must be valid, and the stored measures are not updated.
void t_polygon::remove_at(int i)
{
    vertices.erase(vertices.begin() + i);
    edges.erase(edges.begin() + i);
    --num_vertices;
}

void t_polygon::update_bounding_box()
{
    if (num_vertices == 0)
    {
        bounding_box.init_all(0, 0, 0, 0, 0, 0);
        return;
    }
    bounding_box.min_x = bounding_box.max_x = vertices[0].x;
    bounding_box.min_y = bounding_box.max_y = vertices[0].y;
    for (const t_vertex& v : vertices)
        bounding_box.include_point(v.x, v.y);
    for (int i = 0; i < num_vertices; ++i)
    {
        if (!edges[i].is_arc)
            continue;
        double min_x, min_y, max_x, max_y;
        // An arc can bulge past both of its end points, so its own extremes are added as two
        // opposite corners.
        edges[i].arc_bounds(vertices[i], vertices[next(i)], min_x, min_y, max_x, max_y);
        bounding_box.include_point(min_x, min_y);
        bounding_box.include_point(max_x, max_y);
    }
    bounding_box.update_extent();
}

// Half the sum of cross products gives the signed area inside the chords, positive when
// counter-clockwise: a unit square at the origin sums to 2 and yields 1. Each arc then adds the
// segment between chord and curve for direction 0 and subtracts it otherwise.
void t_polygon::compute_area()
{
    double sum = 0;
    for (int i = 0; i < num_vertices; ++i)
    {
        const t_vertex& a = vertices[i];
        const t_vertex& b = vertices[next(i)];
        sum += a.x * b.y - a.y * b.x;
    }
    area = sum / 2;
    for (const t_edge& e : edges)
        if (e.is_arc)
            area += e.direction == 0 ? e.segment_area() : -e.segment_area();
}

void t_polygon::compute_perimeter()
{
    perimeter = 0;
    for (int i = 0; i < num_vertices; ++i)
        perimeter += edges[i].is_arc ? edges[i].arc_length() : vertices[i].distance(vertices[next(i)]);
}

t_point t_polygon::centroid()
{
    // Refreshes the stored area as a side effect, which is why this method is not const.
    compute_area();
    if (num_vertices == 0)
        return t_point();
    if (area == 0)
    {
        // No area to weigh by: the mean of the vertices.
        t_point mean;
        for (const t_vertex& v : vertices)
            mean.set(mean.x + v.x / num_vertices, mean.y + v.y / num_vertices);
        return mean;
    }
    // For straight sides the sign of the area cancels against that of the sums, so either
    // orientation gives the same point.
    double x = 0, y = 0;
    for (int i = 0; i < num_vertices; ++i)
    {
        const t_vertex& a = vertices[i];
        const t_vertex& b = vertices[next(i)];
        const double c = a.x * b.y - b.x * a.y;
        x += c * (a.x + b.x);
        y += c * (a.y + b.y);
    }
    return t_point(x / (6 * area), y / (6 * area));
}

t_point t_polygon::box_centre() const
{
    return t_point((bounding_box.min_x + bounding_box.max_x) / 2,
                   (bounding_box.min_y + bounding_box.max_y) / 2);
}

// Any mode other than 0 and 1 means the centroid, which also recomputes the area. Mode 1 relies on
// a current bounding box.
t_point t_polygon::rotation_centre(int mode, const t_point& given)
{
    if (mode == 0)
        return given;
    if (mode == 1)
        return box_centre();
    return centroid();
}

void t_polygon::translate(double dx, double dy)
{
    for (t_vertex& v : vertices)
        v.set(v.x + dx, v.y + dy);
    for (t_edge& e : edges)
        if (e.is_arc)
        {
            e.center.set(e.center.x + dx, e.center.y + dy);
            e.start_point.set(e.start_point.x + dx, e.start_point.y + dy);
            e.end_point.set(e.end_point.x + dx, e.end_point.y + dy);
        }
    // A shift leaves the extent unchanged, so the box is moved along instead of being rebuilt from
    // the vertices.
    bounding_box.min_x += dx;
    bounding_box.max_x += dx;
    bounding_box.min_y += dy;
    bounding_box.max_y += dy;
}

// Arc angles do not depend on size and stay as they are. The bounding box, area and perimeter are
// not scaled.
void t_polygon::scale(double f)
{
    for (t_vertex& v : vertices)
        v.set(v.x * f, v.y * f);
    for (t_edge& e : edges)
        if (e.is_arc)
        {
            e.center.set(e.center.x * f, e.center.y * f);
            e.start_point.set(e.start_point.x * f, e.start_point.y * f);
            e.end_point.set(e.end_point.x * f, e.end_point.y * f);
            e.radius *= f;
        }
}

namespace
{
// One correction each way, enough for turns of at most 360 degrees.
double wrap_turned_angle(double a)
{
    // 350 turned by 20 gives 370 and comes back as 10; 10 turned by -30 gives -20 and becomes 340.
    // A value less than 1e-6 below zero is kept, so rounding does not throw it to almost 360.
    if (a >= 360)
        a -= 360;
    if (a + 1e-6 < 0)
        a += 360;
    return a;
}
} // namespace

// Vertices turn first because the arcs copy their end points from them afterwards. Radius,
// direction and sweep survive a rotation, but the bounding box is not updated.
void t_polygon::rotate(const t_point& pivot, double angle)
{
    for (t_vertex& v : vertices)
        v.rotate(pivot, angle);
    for (int i = 0; i < num_vertices; ++i)
    {
        t_edge& e = edges[i];
        if (!e.is_arc)
            continue;
        rotate_point(e.center, pivot, angle);
        e.start_angle = wrap_turned_angle(e.start_angle + angle);
        e.end_angle = wrap_turned_angle(e.end_angle + angle);
        e.start_point = vertices[i];
        e.end_point = vertices[next(i)];
    }
}

namespace
{
// Mirrors one coordinate (member pointer) of every vertex and arc; the vertex
// order is kept, so the orientation flips.
void mirror_coordinate(t_polygon& polygon, double t_point::*coordinate, double (*mirror_angle)(double))
{
    for (t_vertex& v : polygon.vertices)
        v.*coordinate = -(v.*coordinate);
    for (t_edge& e : polygon.edges)
        if (e.is_arc)
        {
            e.center.*coordinate = -(e.center.*coordinate);
            e.start_point.*coordinate = -(e.start_point.*coordinate);
            e.end_point.*coordinate = -(e.end_point.*coordinate);
            // A mirrored arc runs the other way round. The subtraction relies on direction being 0
            // or 1.
            e.direction = static_cast<uint8_t>(1 - e.direction);
            e.start_angle = mirror_angle(e.start_angle);
            e.end_angle = mirror_angle(e.end_angle);
        }
}
} // namespace

void t_polygon::mirror_x()
{
    mirror_coordinate(*this, &t_point::x, mirror_angle_x);
}

void t_polygon::mirror_y()
{
    mirror_coordinate(*this, &t_point::y, mirror_angle_y);
}

// Works from the stored bounding box, which must be current for the lower left corner to land on
// (0, 0).
void t_polygon::move_to_origin()
{
    translate(-bounding_box.min_x, -bounding_box.min_y);
}

// Judges by the chords alone, without the arc segments. A sum that compares equal to zero counts
// as clockwise, so an empty or flat outline gives true.
bool t_polygon::is_clockwise(double eps) const
{
    double sum = 0;
    for (int i = 0; i < num_vertices; ++i)
    {
        const t_vertex& a = vertices[i];
        const t_vertex& b = vertices[next(i)];
        sum += a.x * b.y - a.y * b.x;
    }
    return compare_eps(sum, 0, eps) <= 0;
}

// Reverses the vertex order without moving the outline, so the bounding box stays valid while the
// stored area keeps its old sign.
void t_polygon::orient_counter_clockwise(double eps)
{
    if (!is_clockwise(eps))
        return;
    const int n = num_vertices;
    std::vector<t_vertex> new_vertices(vertices.rbegin(), vertices.rend());
    std::vector<t_edge> new_edges(static_cast<std::size_t>(n));
    for (int j = 0; j < n; ++j)
    {
        // New edge j joins the same vertices as old edge n - 2 - j, reversed.
        const int old = j == n - 1 ? n - 1 : n - 2 - j;
        t_edge e = edges[old];
        if (e.is_arc)
        {
            // Walked backwards, an arc starts where it used to end and turns the other way.
            std::swap(e.start_point, e.end_point);
            std::swap(e.start_angle, e.end_angle);
            e.direction = static_cast<uint8_t>(1 - e.direction);
        }
        new_edges[j] = e;
    }
    vertices = std::move(new_vertices);
    edges = std::move(new_edges);
}

// Trusts the centre and the vertices: the radius is measured from the centre to the start vertex
// before the angles are recomputed. refresh_arcs instead keeps the radius and renews the stored
// end points.
void t_polygon::repair_arcs(double eps)
{
    for (int i = 0; i < num_vertices; ++i)
        if (edges[i].is_arc)
        {
            edges[i].radius = edges[i].center.distance(vertices[i]);
            edges[i].compute_angles(eps);
        }
}

void t_polygon::refresh_arcs(double eps)
{
    for (int i = 0; i < num_vertices; ++i)
        if (edges[i].is_arc)
        {
            edges[i].start_point = vertices[i];
            edges[i].end_point = vertices[next(i)];
            edges[i].compute_angles(eps);
        }
}

// Accepts the same outline with a different starting vertex. Both stored areas must have been
// computed beforehand, and two empty polygons do not count as equal.
bool t_polygon::equals(const t_polygon& other, double eps) const
{
    const int n = num_vertices;
    if (n != other.num_vertices || !equal_eps(area, other.area, eps) || n == 0)
        return false;
    auto same_point = [eps](const t_point& a, const t_point& b)
    { return equal_eps(a.x, b.x, eps) && equal_eps(a.y, b.y, eps); };
    int j = 0;
    while (j < n && !same_point(other.vertices[j], vertices[0]))
        ++j;
    if (j == n)
        return false;
    for (int k = 0; k < n; ++k)
    {
        // If the first vertex matches number 2 of 4 in the other polygon, the partners are 2, 3,
        // 0, 1.
        const int o = (j + k) % n;
        if (!same_point(vertices[k], other.vertices[o]) || edges[k].is_arc != other.edges[o].is_arc)
            return false;
        if (edges[k].is_arc && !same_point(edges[k].center, other.edges[o].center))
            return false;
    }
    return true;
}

// The end points of an arc are left out because they repeat the vertices of its edge. read_xml
// does not fill them in either; refresh_arcs does, from the vertices.
void t_polygon::write_xml(pugi::xml_node element) const
{
    append_int_child(element, "num_vertices", num_vertices);
    for (int i = 0; i < num_vertices; ++i)
    {
        pugi::xml_node vertex = element.append_child("vertex");
        append_real_child(vertex, "x", vertices[i].x);
        append_real_child(vertex, "y", vertices[i].y);
        const t_edge& e = edges[i];
        append_int_child(vertex, "is_arc", e.is_arc);
        if (!e.is_arc)
            continue;
        pugi::xml_node arc = vertex.append_child("arc");
        append_int_child(arc, "direction", e.direction);
        append_real_child(arc, "center_x", e.center.x);
        append_real_child(arc, "center_y", e.center.y);
        append_real_child(arc, "radius", e.radius);
        append_real_child(arc, "start_angle", e.start_angle);
        append_real_child(arc, "end_angle", e.end_angle);
        append_real_child(arc, "sweep_angle", e.sweep_angle);
    }
}

namespace
{
bool read_vertex_xml(pugi::xml_node node, t_vertex& v, t_edge& e)
{
    long is_arc = 0;
    if (!read_real_child(node, "x", v.x) || !read_real_child(node, "y", v.y) ||
        !read_int_child(node, "is_arc", is_arc))
        return false;
    // A straight side needs no arc element, whereas a positive is_arc makes that element and each
    // of its values mandatory.
    if (is_arc <= 0)
        return true;
    e.is_arc = 1;
    const pugi::xml_node arc = node.child("arc");
    long direction = 0;
    if (!arc || !read_int_child(arc, "direction", direction))
        return false;
    e.direction = direction > 0 ? 1 : 0;
    return read_real_child(arc, "center_x", e.center.x) && read_real_child(arc, "center_y", e.center.y) &&
           read_real_child(arc, "radius", e.radius) && read_real_child(arc, "start_angle", e.start_angle) &&
           read_real_child(arc, "end_angle", e.end_angle) &&
           read_real_child(arc, "sweep_angle", e.sweep_angle);
}
} // namespace

// A missing num_vertices or a count of zero or less gives an empty polygon and true. Vertex
// elements beyond the count are ignored; with too few, those present are read but the result is
// false.
bool t_polygon::read_xml(pugi::xml_node element)
{
    clear();
    long count = 0;
    if (element.child("num_vertices") && !read_int_child(element, "num_vertices", count))
        return false;
    if (count <= 0)
        return true;
    // The children present bound the count: a file that claims more vertices
    // than it holds does not make the reader allocate for them.
    long present = 0;
    for (pugi::xml_node node = element.child("vertex"); node && present < count;
         node = node.next_sibling("vertex"))
        ++present;
    resize(static_cast<int>(present));
    int i = 0;
    for (pugi::xml_node node = element.child("vertex"); node && i < num_vertices;
         node = node.next_sibling("vertex"), ++i)
        if (!read_vertex_xml(node, vertices[i], edges[i]))
            return false;
    return present == count;
}

void t_polygon::dump(FILE* file) const
{
    c_locale_scope scope;
    std::fprintf(file, "num vertices = %d\n", num_vertices);
    for (int i = 0; i < num_vertices; ++i)
    {
        const t_edge& e = edges[i];
        std::fprintf(file, "x = %10lf y = %10lf isarc = %d", vertices[i].x, vertices[i].y, e.is_arc);
        if (e.is_arc)
            std::fprintf(file, " dir = %d cx = %10lf cy = %10lf radius = %10lf\n", e.direction, e.center.x,
                         e.center.y, e.radius);
        else
            std::fprintf(file, "\n");
    }
}

// One line per vertex, starting with its index and, for arcs, ending with the angles. This is not
// the layout that read_text takes.
void t_polygon::dump_compact(FILE* file) const
{
    c_locale_scope scope;
    std::fprintf(file, "%d\n", num_vertices);
    for (int i = 0; i < num_vertices; ++i)
    {
        const t_edge& e = edges[i];
        std::fprintf(file, "%d %10lf %10lf %d", i, vertices[i].x, vertices[i].y, e.is_arc);
        if (e.is_arc)
            std::fprintf(file, " %d %10lf %10lf %lf %lf %lf %lf\n", e.direction, e.center.x, e.center.y,
                         e.radius, e.start_angle, e.end_angle, e.sweep_angle);
        else
            std::fprintf(file, "\n");
    }
}

void t_polygon::dump_from(FILE* file, int k) const
{
    c_locale_scope scope;
    std::fprintf(file, "num vertices = %d\n", num_vertices);
    for (int index = 0; index < num_vertices; ++index)
    {
        // The double remainder lets k be negative or larger than the count: k = -1 with 4 vertices
        // gives -1, then 3, so the dump starts at the last vertex. The printed index is the
        // position in the dump, not that of the vertex.
        const int i = ((k + index) % num_vertices + num_vertices) % num_vertices;
        const t_edge& e = edges[i];
        std::fprintf(file, "index = %d x = %lf y = %lf isarc = %d", index, vertices[i].x, vertices[i].y,
                     e.is_arc);
        if (e.is_arc)
            std::fprintf(file,
                         " dir = %d cx = %lf cy = %lf radius = %lf start_angle = %lf stop_angle = %lf "
                         "sweep_angle = %lf\n",
                         e.direction, e.center.x, e.center.y, e.radius, e.start_angle, e.end_angle,
                         e.sweep_angle);
        else
            std::fprintf(file, "\n");
    }
}

// Reads a count, then x, y and an arc flag per vertex, followed for arcs by direction, centre and
// radius. When the text breaks off, the vertices completed so far are kept and the result is
// false. The arc angles are not part of the text and still have to be computed.
bool t_polygon::read_text(FILE* file)
{
    c_locale_scope scope;
    clear();
    int count = 0;
    if (std::fscanf(file, "%d\n", &count) != 1)
        return false;
    // Vertices are added as they are read, so a count larger than the text
    // allocates nothing for the missing ones.
    bool complete = true;
    for (int i = 0; i < count; ++i)
    {
        t_vertex v;
        t_edge e;
        int arc = 0;
        if (std::fscanf(file, "%lf%lf%d", &v.x, &v.y, &arc) != 3)
        {
            complete = false;
            break;
        }
        if (arc > 0)
        {
            int direction = 0;
            e.is_arc = 1;
            if (std::fscanf(file, "%d%lf%lf%lf", &direction, &e.center.x, &e.center.y, &e.radius) != 4)
            {
                complete = false;
                break;
            }
            e.direction = direction > 0 ? 1 : 0;
        }
        vertices.push_back(v);
        edges.push_back(e);
        ++num_vertices;
    }
    // End points wait until the loop is done, since an edge ends at a vertex that is read later
    // and the last one returns to the first.
    for (int i = 0; i < num_vertices; ++i)
        if (edges[i].is_arc)
        {
            edges[i].start_point = vertices[i];
            edges[i].end_point = vertices[next(i)];
        }
    return complete;
}
