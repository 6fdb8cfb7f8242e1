#pragma once
// An independent checker of nested sheets. It knows nothing of the nesting
// engine: callers describe each sheet and every placed part as plain
// outlines (straight and circular-arc edges, circles, holes), already turned,
// mirrored and moved where the producer put them, and get every fault found,
// in words. Faults are judged by signed distances sampled on a fine grid, so
// an overlap shallower than the allowed step is never reported and one deeper
// than about 1.4 steps always is.

#include <map>
#include <string>
#include <vector>

namespace nest_check
{

// The edge that leaves a vertex: straight, or an arc about a centre.
struct vertex
{
    double x = 0;
    double y = 0;
    bool arc = false;
    double cx = 0;
    double cy = 0;
    bool clockwise = false;
};

// A closed outline: a circle when radius > 0, else the vertices.
struct outline
{
    std::vector<vertex> vertices;
    double cx = 0;
    double cy = 0;
    double radius = 0;

    static outline circle(double cx, double cy, double r);
    static outline polygon(const std::vector<std::pair<double, double>>& points);
};

// The solid part of a shape: inside the outer outline and outside every hole.
struct region
{
    outline outer;
    std::vector<outline> holes;
};

struct placed_part
{
    int id = -1; // the demand row it fills
    region shape;
};

struct sheet
{
    region shape;
    std::vector<placed_part> parts;
};

struct demand
{
    int count = 0;
    // The part's net area; a placed copy must keep it (negative: not checked).
    double area = -1;
};

struct report
{
    std::vector<std::string> faults;
    // Per demand row, how many copies were not placed.
    std::map<int, int> shortfall;
    int placed = 0;
    double placed_area = 0;

    bool valid() const { return faults.empty(); }
    std::string text() const;
};

// `step`: how deep an overlap (or a crossing of a sheet edge) may be;
// `clearance`: the gap every part keeps from other parts and from the sheet's
// edges and holes.
report check(const std::vector<sheet>& sheets, const std::map<int, demand>& demands, double step,
             double clearance = 0);
// The same with its own gap from the sheet's edges and holes: a cutter that
// may run outside the sheet lets parts touch its edges.
report check(const std::vector<sheet>& sheets, const std::map<int, demand>& demands, double step,
             double clearance, double edge_clearance);

// The net area of a region.
double area(const region& r);

} // namespace nest_check
