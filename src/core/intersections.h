#pragma once
// Crossings between polygon sides (straight or arcs), point-to-segment
// distances and the turn test. Every comparison uses the caller's eps.

#include "core/edge.h"
#include "core/point.h"

// Twice the signed area of the triangle; > 0 for a counter-clockwise turn.
double cross_product(double x1, double y1, double x2, double y2, double x3, double y3);

// Whether (x, y) lies within the span of segment ab; along a horizontal or
// vertical segment only the coordinate along it is tested.
bool within_segment_box(double x, double y, const t_point& a, const t_point& b, double eps);

// The crossing point of the two lines is written whenever they are not parallel.
bool intersect_segments(const t_point& p1, const t_point& p2, const t_point& p3, const t_point& p4,
                        t_point& out, double eps);

// Crossing of segment p1p2 with edge e (straight q1q2, or an arc): of two
// candidates the one nearer to reference r. angle: on the arc, -1 or untouched.
bool intersect_segment_edge(const t_vertex& p1, const t_vertex& p2, const t_vertex& q1, const t_vertex& q2,
                            const t_vertex& r, const t_edge& e, double eps, t_vertex& out, double& angle);

// First crossing of arc a, walked in its direction from angle f, with edge e
// (straight q1q2, or an arc).
bool intersect_arc_edge(const t_vertex& q1, const t_vertex& q2, const t_edge& a, const t_edge& e,
                        t_vertex& out, double f, double eps, double& angle_on_a, double& angle_on_e);

// Twins without reference point and angles: the first valid candidate.
bool intersect_segment_edge_at(const t_point& p1, const t_point& p2, const t_point& q1, const t_point& q2,
                               const t_edge& e, t_point& out, double eps);
bool intersect_arc_edge_at(const t_edge& a, const t_point& q1, const t_point& q2, const t_edge& e,
                           t_point& out, double eps);

// True with the perpendicular distance when p projects onto segment ab.
bool distance_to_segment_interior(const t_point& a, const t_point& b, const t_point& p, double& distance);
bool segment_distance_to_point(const t_point& a, const t_point& b, const t_point& p, double& distance);
// Perpendicular distance, or the distance to the nearer end.
double segment_point_distance(const t_point& a, const t_point& b, const t_point& p);
