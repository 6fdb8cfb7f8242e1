#pragma once
// An independent checker of finished sheet plans. It knows nothing of any
// engine: callers describe the demand, the stock and the placed rectangles with
// the plain records below (lengths as doubles, so that engine integers and
// exact result sizes both fit) and get every fault found, in words.

#include <string>
#include <vector>

namespace sheet_check
{

// Grain codes: negative not set, 0 no grain, positive a direction code.
struct part
{
    double length = 0;
    double width = 0;
    bool rotation_allowed = true;
    int grain = -1;
    int quantity = 1;
};

struct placed_piece
{
    int part = -1; // index into the demand
    double x = 0;  // top-left corner; x along the sheet length
    double y = 0;
    double length = 0; // extent along x
    double width = 0;  // extent along y
    int rotated = -1;  // the producer's own flag: 1 turned, 0 not, -1 not given
};

// A waste (offcut or scrap) rectangle the producer reports.
struct waste
{
    double x = 0;
    double y = 0;
    double length = 0;
    double width = 0;
};

struct sheet
{
    double length = 0;
    double width = 0;
    double trim_top = 0; // band at y = 0
    double trim_left = 0;
    double trim_bottom = 0;
    double trim_right = 0;
    int grain = -1;
    int multiplicity = 1; // identical sheets grouped into one
    std::vector<placed_piece> pieces;
    std::vector<waste> wastes; // may be empty when the producer reports none
};

struct options
{
    double kerf = 0;
    bool check_guillotine = true;
    double eps = 1e-6;
};

struct report
{
    std::vector<std::string> faults;
    std::vector<int> placed;    // per part, units placed
    std::vector<int> shortfall; // per part, units demanded but not placed
    int total_shortfall = 0;

    bool ok() const { return faults.empty(); }
    std::string text() const;
};

// Checks every sheet: pieces inside the sheet within its trims, no overlap,
// facing pieces at least a kerf apart, the pieces separable by guillotine cuts
// of kerf width, each piece of its part's size and turned only where rotation
// and grain allow it; and the demand: no part placed more often than demanded
// (a shortfall is reported, not a fault); every reported waste inside the
// sheet and over no piece, since a workshop books offcuts as material.
report check_plan(const std::vector<part>& demand, const std::vector<sheet>& sheets, const options& opt);

// Whether the pieces can be separated recursively by straight cuts across the
// whole current region, each cut at least kerf wide.
bool is_guillotine(const std::vector<placed_piece>& pieces, double kerf, double eps);

} // namespace sheet_check
