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

// A saw cut the producer reports, from one end of its line to the other; it
// removes a kerf-wide band beside that line.
struct cut
{
    double x0 = 0;
    double y0 = 0;
    double x1 = 0;
    double y1 = 0;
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
    int stock = -1;       // index into the stock rows, -1 not given
    std::vector<placed_piece> pieces;
    std::vector<waste> wastes; // may be empty when the producer reports none
    std::vector<cut> cuts;     // may be empty when the producer reports none
};

// A row of the stock the plan could draw on. Lower priority values are to be
// used first; rows of different materials never stand in for each other.
struct stock_row
{
    double length = 0;
    double width = 0;
    double trim_top = 0;
    double trim_left = 0;
    double trim_bottom = 0;
    double trim_right = 0;
    int grain = -1;
    int priority = 0;
    int quantity = 1;
    int material = 0;
};

// What the user set for the cutting; a limit of 0 is no limit.
struct options
{
    double kerf = 0;
    bool check_guillotine = true;
    double eps = 1e-6;
    double maximal_cut_length = 0;
    double break_length = 0; // least offcut beside a piece along x
    double break_width = 0;  // the same along y
    int stages = 0;
    int first_direction = 0; // 0: the first stage cuts along x, 1: along y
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
//
// On sheets held to guillotine cuts, what the user set for the saw: beside
// every piece, up to the next piece, the sheet's edge or the first reported
// cut line past the piece's own, either at most a kerf is left (the saw takes
// it) or after the kerf at least the minimal break (a narrower strip breaks off
// under the saw); a strip towards a trimmed edge may go off with the trim, and
// past a cut on the piece's edge that bounds a region of other pieces those
// pieces' strips are judged instead. Every reported cut straight, within the
// maximal cut length and across no piece; the pieces separable by cuts none
// longer than it; and no more stages of cuts than allowed (a layout of S
// stages needs cut levels 0 to S, the last level freeing the pieces of a line).
report check_plan(const std::vector<part>& demand, const std::vector<sheet>& sheets, const options& opt);

// The same, and the sheets against the stock they were drawn from: each sheet
// is its row's size, no row is used more often than it holds, and no sheet of
// a lower priority (a higher value) is used while a row of a higher priority
// and the same material that would take one of its pieces stays unused.
report check_plan(const std::vector<part>& demand, const std::vector<stock_row>& stock,
                  const std::vector<sheet>& sheets, const options& opt);

// Whether the pieces can be separated recursively by straight cuts across the
// whole current region, each cut at least kerf wide.
bool is_guillotine(const std::vector<placed_piece>& pieces, double kerf, double eps);

// The cut levels that the sheet's pieces need when stage 0 cuts run across the
// whole usable sheet in the first direction, stage 1 across each of the
// resulting slabs in the other direction and so on, every stage cutting at
// every gap it can; the piece-free space around the usable part of a sheet is
// cut away at no cost. -1: no cut needed; pieces that no staged cutting
// separates give a large number. When `watched_level` is not negative,
// `most_in_watched` receives the most pieces one slab of that level holds.
int stage_levels_needed(const sheet& s, int first_direction, int watched_level = -1,
                        int* most_in_watched = nullptr);

} // namespace sheet_check
