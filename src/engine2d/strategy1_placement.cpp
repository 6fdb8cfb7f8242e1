// Placement of strategy 1: pieces go in sequence order to the lowest, then
// leftmost, position that two skyline profiles of the work rectangle offer (one
// along its bottom edge, one along its left edge); afterwards the free space
// is split into waste rectangles on a grid of the pieces' edges grown by the
// kerf. Compaction re-places the pieces of a strategy-0 layout on the same
// profiles, each sliding down and left but never past its own right edge.

#include "core/int_ranges.h"
#include "core/real_helpers.h"
#include "engine2d/strategy1_search.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace
{
// The stretch a piece of extent e needs from segment j on: the piece plus a
// kerf, or just the piece where it ends at the profile's end. Gives the
// highest level under the stretch.
bool span_of(const std::vector<t_profile_segment>& profile, int j, int64_t e, int64_t k, int32_t& level)
{
    const int count = static_cast<int>(profile.size());
    int64_t s = 0;
    int32_t highest = INT32_MIN;
    int i = j;
    // Whole segments are added until the stretch holds the piece and a kerf. For e = 90 and k =
    // 10, segments of 60 at level 0 and 70 at level 30 give s = 130 and level 30.
    while (s < e + k && i < count)
    {
        s += profile[i].length;
        highest = std::max(highest, profile[i].level);
        i++;
    }
    // When the stretch ends exactly where the profile's last segment begins, that segment's level
    // counts too, so the reported level can only rise.
    if (k >= 1 && s == e + k && i == count - 1)
    {
        s += profile[i].length;
        highest = std::max(highest, profile[i].level);
        i++;
    }
    level = highest;
    // The second case waives the kerf at the profile's end: with e = 95, k = 10 and one segment of
    // 100, s stays below 105 but the piece still fits. The level is written even when the answer
    // is false.
    return s >= e + k || (i == count && s >= e);
}

void reset_profile(std::vector<t_profile_segment>& profile, int32_t extent)
{
    // The fields are start, length and level, so an empty sheet is one segment at level 0 over the
    // whole extent.
    profile.clear();
    profile.push_back({0, extent, 0});
}
} // namespace

// Compares y first and x second, both strictly, so on a full tie the candidate offered earlier
// stays, and with it the orientation tried first.
bool take_lower_position(int orientation, int32_t x, int32_t y, int32_t& best_x, int32_t& best_y, int& chosen)
{
    if (y < best_y || (y == best_y && x < best_x))
    {
        best_x = x;
        best_y = y;
        chosen = orientation;
        return true;
    }
    return false;
}

// Tries the start of each segment of both profiles, in the gene's orientation and then, if
// allowed, the other one. The bottom profile gives x as the segment's start and y as the span's
// level; the left profile gives them the other way round. The output position is meaningful only
// when the result is true.
bool find_skyline_position(const t_rectangular_part& piece, const std::vector<t_profile_segment>& bottom,
                           const std::vector<t_profile_segment>& left, const t_rectangular_stock& work_sheet,
                           int32_t kerf, int gene, int32_t& best_x, int32_t& best_y, int& orientation)
{
    const int32_t L = work_sheet.length;
    const int32_t W = work_sheet.width;
    // Orientation 1 swaps length and width. A piece that may not rotate is still laid as its gene
    // says, so the gene of such a piece has to be 0.
    int orientations[2] = {gene, 1 - gene};
    const int tried = piece.allow_rotation != 0 && piece.length != piece.width ? 2 : 1;
    // The far corner serves as the starting value to beat: a piece of positive size that fits has
    // y + b <= W, hence y < W.
    best_x = L;
    best_y = W;
    orientation = gene;
    bool found = false;
    for (int t = 0; t < tried; t++)
    {
        const int o = orientations[t];
        const int64_t a = o ? piece.width : piece.length;
        const int64_t b = o ? piece.length : piece.width;
        for (int j = 0; j < static_cast<int>(bottom.size()); j++)
        {
            int32_t y = 0;
            // A span's level is at least that of its first segment, so a segment already at best_y
            // or above cannot give a lower y, and the costlier span sum is skipped.
            if (bottom[j].level >= best_y || !span_of(bottom, j, a, kerf, y))
                continue;
            const int32_t x = bottom[j].start;
            if (y + b <= W && x + a <= L)
                found |= take_lower_position(o, x, y, best_x, best_y, orientation);
        }
    }
    for (int t = 0; t < tried; t++)
    {
        const int o = orientations[t];
        const int64_t a = o ? piece.width : piece.length;
        const int64_t b = o ? piece.length : piece.width;
        // No early skip by level here: this profile's levels are x values, while y, which decides
        // first, is the segment's start.
        for (int j = 0; j < static_cast<int>(left.size()); j++)
        {
            int32_t x = 0;
            if (!span_of(left, j, b, kerf, x))
                continue;
            const int32_t y = left[j].start;
            if (x + a <= L && y + b <= W)
                found |= take_lower_position(o, x, y, best_x, best_y, orientation);
        }
    }
    return found;
}

// Brings a profile back to a usable form after segments were raised, cut or inserted: empty
// segments are absorbed, levels capped, and neighbours of equal level joined. The entries must
// already be ordered by start.
void normalise_profile(std::vector<t_profile_segment>& profile, int32_t extent, int32_t level_cap)
{
    for (t_profile_segment& s : profile)
    {
        // raise_profile may insert tails of zero or negative length; setting the length to 0 keeps
        // them from shortening the neighbour that absorbs them below.
        if (s.level < 0 || s.length < 1)
            s.length = s.level = 0;
        if (s.level > level_cap)
            s.level = level_cap;
    }
    bool changed = true;
    while (changed)
    {
        changed = false;
        size_t i = 0;
        while (i + 1 < profile.size())
        {
            t_profile_segment& s = profile[i];
            const t_profile_segment& next = profile[i + 1];
            if (next.level != s.level && next.length >= 1)
            {
                i++;
                continue;
            }
            // The left segment keeps its start and level and takes over the length. The index
            // stays put, so the grown segment is next compared with its new neighbour.
            s.length += next.length;
            // A piece whose kerf runs over the border is trimmed back here: with extent 100, a
            // piece of 98 at 0 and a kerf of 5 the segment is 103 long until it absorbs the empty
            // tail.
            if (static_cast<int64_t>(s.start) + s.length > extent)
                s.length = extent - s.start;
            profile.erase(profile.begin() + static_cast<std::ptrdiff_t>(i) + 1);
            changed = true;
        }
    }
}

// Records one piece in one profile, where pos and along run along the profile and across_pos and
// across give the piece's position and size in level direction. A piece of 100 by 50 at the origin
// with kerf 5 turns a bottom profile of 1000 at level 0 into 105 at level 55 and 895 at level 0.
void raise_profile(std::vector<t_profile_segment>& profile, int32_t pos, int32_t along, int32_t across_pos,
                   int32_t across, int32_t extent, int32_t level_cap, int32_t kerf)
{
    // The kerf is part of the level, so a later piece may start right at it. The cap lets a piece
    // end less than a kerf from the far border.
    const int32_t raised =
        static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(across_pos) + across + kerf, level_cap));
    const int32_t piece_end = pos + along + kerf;
    const int32_t reach = std::min(extent, piece_end);
    int host = -1;
    int32_t host_level = 0;
    int z = -1;
    int32_t z_level = 0;
    int32_t highest = INT32_MIN;
    for (int j = 0; j < static_cast<int>(profile.size()); j++)
    {
        t_profile_segment& s = profile[j];
        if (s.start <= pos)
        {
            // Starts ascend, so the last match is the segment holding pos. Its level has to be
            // saved before the raise further down overwrites it.
            host = j;
            host_level = s.level;
        }
        if (!ranges_overlap(s.start, s.start + s.length, pos, reach))
            continue;
        highest = std::max(highest, s.level);
        z = j;
        z_level = s.level;
        // Levels are only raised; a segment already higher, because of another piece, keeps its
        // level.
        if (s.level < raised)
            s.level = raised;
    }
    // A piece standing clear above everything under it, begun inside a
    // segment: the host keeps its old level up to a kerf past the piece's edge.
    if (host >= 0 && pos != profile[host].start && across_pos >= highest)
    {
        // The tail takes the host's raised level from split on, and the host gets its saved level
        // back. With pos 40, kerf 5 and a host from 0 to 200, the host ends at 45 and the tail
        // covers 45 to 200.
        const int32_t split = pos + kerf;
        const t_profile_segment tail{split, profile[host].start + profile[host].length - split,
                                     profile[host].level};
        profile[host].level = host_level;
        profile[host].length = split - profile[host].start;
        profile.insert(profile.begin() + host + 1, tail);
        // The insertion moved the later segments up by one. If the host itself was the last one
        // overlapped, its raised part is now the tail, and that is the one to cut at piece_end.
        if (z >= host)
            z++;
    }
    // Beyond the piece and its kerf the last overlapped segment keeps its old level.
    if (z >= 0)
    {
        t_profile_segment& s = profile[z];
        const t_profile_segment tail{piece_end, s.start + s.length - piece_end, z_level};
        // The tail was computed from the old length, so it must be built before this line. The
        // insertion below may move the storage, after which s is no longer valid.
        s.length = piece_end - s.start;
        profile.insert(profile.begin() + z + 1, tail);
    }
    normalise_profile(profile, extent, level_cap);
}

// Empties the layout through its counters; the piece and waste vectors keep their storage, so
// num_pieces and num_wastes, not the vector sizes, tell what is valid.
void t_strip_chromosome::reset_layout(const t_rectangular_stock& work_sheet)
{
    num_pieces = num_wastes = num_cuts = 0;
    covered_area_by_parts_full = 0;
    last_x = last_y = 0;
    reset_profile(bottom_profile, work_sheet.length);
    reset_profile(left_profile, work_sheet.width);
    // 255 marks a piece as not placed and 0 as placed; place_on_skyline clears the mark.
    std::fill(unplaced.begin(), unplaced.end(), 255);
}

// Appends a piece whose position has already been found and does not test it for overlap. The
// storage grows in steps of 16 entries.
void t_strip_chromosome::add_piece(const t_layout_piece& piece, const t_rectangular_stock& work_sheet,
                                   int32_t kerf)
{
    if (static_cast<int>(pieces.size()) <= num_pieces)
        pieces.resize(num_pieces + 16);
    pieces[num_pieces++] = piece;
    last_x = std::max(last_x, piece.bottom_x);
    last_y = std::max(last_y, piece.bottom_y);
    covered_area_by_parts_full += static_cast<double>(piece.length) * piece.width;
    // Both profiles must learn of the piece, with the roles of x and y exchanged; otherwise the
    // one left out would go on offering the space just taken.
    raise_profile(bottom_profile, piece.top_x, piece.length, piece.top_y, piece.width, work_sheet.length,
                  work_sheet.width, kerf);
    raise_profile(left_profile, piece.top_y, piece.width, piece.top_x, piece.length, work_sheet.width,
                  work_sheet.length, kerf);
    bottom_segments = static_cast<int32_t>(bottom_profile.size());
    left_segments = static_cast<int32_t>(left_profile.size());
}

namespace
{
// Places piece i of the list at the best skyline position, if any.
void place_on_skyline(t_strip_chromosome& c, const t_rectangular_part* pieces, int i,
                      const t_rectangular_stock& work_sheet, int32_t kerf)
{
    const t_rectangular_part& part = pieces[i];
    int32_t x = 0;
    int32_t y = 0;
    int o = 0;
    if (!find_skyline_position(part, c.bottom_profile, c.left_profile, work_sheet, kerf, c.rotation[i], x, y,
                               o))
        return;
    t_layout_piece placed;
    placed.top_x = x;
    placed.top_y = y;
    placed.length = o ? part.width : part.length;
    placed.width = o ? part.length : part.width;
    placed.bottom_x = x + placed.length;
    placed.bottom_y = y + placed.width;
    // The list may hold the part already turned, so a second turn brings it back to unrotated: 1 +
    // 1 gives 0.
    placed.rotated = static_cast<uint8_t>((part.rotated + o) % 2);
    placed.demand_index = part.index;
    placed.id = part.id;
    c.unplaced[i] = 0;
    // The orientation used is written back to the gene, so a later decoding of this chromosome
    // tries it first.
    c.rotation[i] = static_cast<uint8_t>(o);
    c.add_piece(placed, work_sheet, kerf);
}
} // namespace

// Turns the sequence into a layout. A piece that finds no position is passed over and keeps its
// mark of 255, while the later ones are still tried. Wastes are not made here but in build_wastes.
void t_strip_chromosome::decode(const t_rectangular_part* pcs, int n, const t_rectangular_stock& work_sheet,
                                int32_t kerf)
{
    reset_layout(work_sheet);
    bottom_segments = left_segments = 1;
    for (int p = 0; p < n; p++)
        place_on_skyline(*this, pcs, order[p], work_sheet, kerf);
    area_max1 = area_max2 = area_max3 = 0;
}

// The bounds are strict, so a point exactly a kerf away counts as outside: for a piece from 100 to
// 200 and kerf 5, x = 95 is outside and 96 inside.
bool point_in_grown_piece(const t_layout_base& layout, int32_t x, int32_t y, int32_t kerf)
{
    for (int i = 0; i < layout.num_pieces; i++)
    {
        const t_layout_piece& p = layout.pieces[i];
        if (x > static_cast<int64_t>(p.top_x) - kerf && x < static_cast<int64_t>(p.bottom_x) + kerf &&
            y > static_cast<int64_t>(p.top_y) - kerf && y < static_cast<int64_t>(p.bottom_y) + kerf)
            return true;
    }
    return false;
}

// Marks the grid cells covered by pieces, joins the free cells first downwards and then sideways
// into rectangles, separates touching ones by a kerf and stores those with an area left in c. The
// grid, cell and rectangle lists are reused members, refilled on each call.
void t_strip_ga::build_wastes(t_strip_chromosome& c, const t_rectangular_stock& work_sheet)
{
    const int32_t L = work_sheet.length;
    const int32_t W = work_sheet.width;
    const int32_t k = parameters.cutter_thickness;
    grid_x.assign({0, L});
    grid_y.assign({0, W});
    for (int i = 0; i < c.num_pieces; i++)
    {
        const t_layout_piece& p = c.pieces[i];
        // Lines outside the sheet are left out, as its borders are in the list already. With L =
        // 100, kerf 5 and a piece from 0 to 40, the x lines are 0, 45 and 100.
        if (static_cast<int64_t>(p.top_x) - k >= 0)
            grid_x.push_back(p.top_x - k);
        if (static_cast<int64_t>(p.bottom_x) + k <= L)
            grid_x.push_back(p.bottom_x + k);
        if (static_cast<int64_t>(p.top_y) - k >= 0)
            grid_y.push_back(p.top_y - k);
        if (static_cast<int64_t>(p.bottom_y) + k <= W)
            grid_y.push_back(p.bottom_y + k);
    }
    // The binary searches below need ascending lines, and dropping duplicates rules out cells of
    // zero width.
    std::sort(grid_x.begin(), grid_x.end());
    grid_x.erase(std::unique(grid_x.begin(), grid_x.end()), grid_x.end());
    std::sort(grid_y.begin(), grid_y.end());
    grid_y.erase(std::unique(grid_y.begin(), grid_y.end()), grid_y.end());
    const int nx = static_cast<int>(grid_x.size()) - 1;
    const int ny = static_cast<int>(grid_y.size()) - 1;

    // A cell is taken when it overlaps a piece grown by the kerf. Every edge of
    // a grown piece that lies inside the sheet is a grid line, so a cell is
    // either wholly inside or wholly outside each grown piece, and the cells a
    // grown piece reaches are exactly the ones it covers. (Probing a cell at
    // its corners and at its centre rounded down misses a cell one unit
    // across: that centre lies on the cell's near edge, which may be the
    // piece's own edge, and a piece would then be handed out as waste.)
    cell_free.assign(static_cast<size_t>(std::max(nx, 0)) * std::max(ny, 0), 1);
    for (int i = 0; i < c.num_pieces; i++)
    {
        const t_layout_piece& p = c.pieces[i];
        const int64_t gx0 = static_cast<int64_t>(p.top_x) - k;
        const int64_t gx1 = static_cast<int64_t>(p.bottom_x) + k;
        const int64_t gy0 = static_cast<int64_t>(p.top_y) - k;
        const int64_t gy1 = static_cast<int64_t>(p.bottom_y) + k;
        // Cells [x1, x2] with x2 > gx0 and x1 < gx1, likewise in y.
        const int xi0 =
            static_cast<int>(std::upper_bound(grid_x.begin(), grid_x.end(), gx0) - grid_x.begin()) - 1;
        // The first line beyond gy0, less one, starts the cell that contains gy0. If the grown
        // piece sticks out over the near border the result is -1, which the loops raise to 0.
        const int yi0 =
            static_cast<int>(std::upper_bound(grid_y.begin(), grid_y.end(), gy0) - grid_y.begin()) - 1;
        for (int xi = std::max(xi0, 0); xi < nx && grid_x[xi] < gx1; xi++)
            for (int yi = std::max(yi0, 0); yi < ny && grid_y[yi] < gy1; yi++)
                cell_free[static_cast<size_t>(xi) * ny + yi] = 0;
    }

    built.clear();
    for (int xi = 0; xi < nx; xi++)
        for (int yi = 0; yi < ny; yi++)
        {
            if (!cell_free[static_cast<size_t>(xi) * ny + yi])
                continue;
            const int32_t x1 = grid_x[xi];
            const int32_t x2 = grid_x[xi + 1];
            const int32_t y1 = grid_y[yi];
            const int32_t y2 = grid_y[yi + 1];
            // Cells are visited column by column from top to bottom, so a free cell directly below
            // the last rectangle just extends it; a taken cell between them breaks the run.
            if (!built.empty() && built.back().top_x == x1 && built.back().bottom_x == x2 &&
                built.back().bottom_y == y1)
            {
                built.back().bottom_y = y2;
                built.back().H = y2 - built.back().top_y;
                continue;
            }
            t_layout_waste w;
            w.top_x = x1;
            w.top_y = y1;
            w.bottom_x = x2;
            w.bottom_y = y2;
            w.W = x2 - x1;
            w.H = y2 - y1;
            w.neighbour_0 = w.neighbour_1 = w.neighbour_2 = w.neighbour_3 = -1;
            built.push_back(w);
        }

    // Wastes of equal top and bottom side by side become one.
    bool changed = true;
    while (changed)
    {
        changed = false;
        for (size_t i = 0; i < built.size(); i++)
            for (size_t j = i + 1; j < built.size() && built[j].top_x <= built[i].bottom_x;)
            {
                // The list is ordered by top_x, which lets the inner loop stop at the first
                // rectangle starting beyond this one's right edge. A merge moves that edge, so the
                // search goes on with the wider rectangle.
                if (built[j].top_x == built[i].bottom_x && built[j].top_y == built[i].top_y &&
                    built[j].bottom_y == built[i].bottom_y)
                {
                    built[i].bottom_x = built[j].bottom_x;
                    built[i].W = built[i].bottom_x - built[i].top_x;
                    built.erase(built.begin() + static_cast<std::ptrdiff_t>(j));
                    changed = true;
                }
                else
                    j++;
            }
    }

    // Of two wastes touching side by side one gives up a kerf at the common
    // edge, so that pieces put into both stay a kerf apart.
    for (t_layout_waste& p : built)
        for (t_layout_waste& q : built)
        {
            // The sums are doubled centres, so the test passes over pairs whose y ranges do not
            // overlap: 0 to 50 and 50 to 100 give 100 >= 100. Only side edges matter, since free
            // cells of one column that touch were joined above.
            if (&p == &q || p.bottom_x != q.top_x ||
                std::abs(static_cast<int64_t>(p.top_y) + p.bottom_y - q.top_y - q.bottom_y) >=
                    static_cast<int64_t>(p.H) + q.H)
                continue;
            // The rectangle that starts further down gives way; with equal tops it is the one that
            // ends first.
            const bool p_gives = p.top_y == q.top_y ? p.bottom_y < q.bottom_y : q.top_y < p.top_y;
            if (p_gives)
            {
                // Moving the edge also ends the contact, so the same pair does not pay twice. A
                // rectangle narrower than the kerf shrinks to width 0 and is dropped below.
                p.bottom_x -= k;
                p.W = p.bottom_x - p.top_x;
                if (p.W < 0)
                    p.W = 0, p.bottom_x = p.top_x;
            }
            else
            {
                q.top_x += k;
                q.W = q.bottom_x - q.top_x;
                if (q.W < 0)
                    q.W = 0, q.top_x = q.bottom_x;
            }
        }

    c.num_wastes = 0;
    for (const t_layout_waste& w : built)
    {
        if (w.W <= 0 || w.H <= 0)
            continue;
        if (static_cast<int>(c.wastes.size()) <= c.num_wastes)
            c.wastes.resize(c.num_wastes + 16);
        c.wastes[c.num_wastes++] = w;
    }
    c.compute_waste_statistics();
}

// Gives -1 when a comes before b and 1 otherwise. Pieces whose y ranges overlap are ordered by
// left edge, the others by top edge, provided they overlap in x.
int compare_by_position(const t_layout_piece& a, const t_layout_piece& b)
{
    const int64_t dy = static_cast<int64_t>(a.top_y) + a.bottom_y - b.top_y - b.bottom_y;
    const int64_t hy = static_cast<int64_t>(a.bottom_y) - a.top_y + b.bottom_y - b.top_y;
    // For y ranges 0 to 50 and 40 to 90, dy is -80 and hy is 100, so they count as lying side by
    // side.
    if ((dy < 0 ? -dy : dy) < hy)
        return a.top_x < b.top_x ? -1 : 1;
    const int64_t dx = static_cast<int64_t>(a.top_x) + a.bottom_x - b.top_x - b.bottom_x;
    const int64_t hx = static_cast<int64_t>(a.bottom_x) - a.top_x + b.bottom_x - b.top_x;
    const bool x_overlap = (dx < 0 ? -dx : dx) < hx;
    // Two pieces that overlap in neither direction give -1 whichever is passed first, so this
    // function must not be handed to std::sort.
    return !x_overlap || a.top_y < b.top_y ? -1 : 1;
}

// Tests piece a at a trial position against the pieces after it, which still stand at their old
// places. The earlier ones are left to the profiles, so the caller has to handle pieces in list
// order.
bool clear_of_later_pieces(const t_layout_base& layout, int a, int32_t x, int32_t y, int32_t kerf)
{
    const t_layout_piece& p = layout.pieces[a];
    const double l = p.length;
    const double w = p.width;
    const double cx = x + l / 2;
    const double cy = y + w / 2;
    for (int j = a + 1; j < layout.num_pieces; j++)
    {
        const t_layout_piece& q = layout.pieces[j];
        const double qx = q.top_x + q.length / 2.0;
        const double qy = q.top_y + q.width / 2.0;
        // Two pieces collide when their centres are too close in both directions. With lengths of
        // 40 and a kerf of 5 the limit is 45, and centres exactly 45 apart are clear.
        if (compare_eps(std::abs(cx - qx), (l + q.length) / 2 + kerf, 0.01) < 0 &&
            compare_eps(std::abs(cy - qy), (w + q.width) / 2 + kerf, 0.01) < 0)
            return false;
    }
    return true;
}

// Looks for a new place for piece a without turning it. Its right edge may not pass right_bound;
// in y only the sheet's width limits it.
bool find_compaction_position(const t_layout_base& layout, int a,
                              const std::vector<t_profile_segment>& bottom,
                              const std::vector<t_profile_segment>& left,
                              const t_rectangular_stock& work_sheet, int32_t right_bound, int32_t kerf,
                              int32_t& best_x, int32_t& best_y)
{
    const int32_t L = work_sheet.length;
    const int32_t W = work_sheet.width;
    const int64_t l = layout.pieces[a].length;
    const int64_t w = layout.pieces[a].width;
    best_x = L;
    best_y = W;
    bool found = false;
    // Segments run from left to right, so this pass takes the leftmost place that fits, not the
    // lowest; the left profile below may still replace it by a lower one.
    for (int j = 0; j < static_cast<int>(bottom.size()) && !found; j++)
    {
        int32_t y = 0;
        if (bottom[j].level >= best_y || !span_of(bottom, j, l, kerf, y))
            continue;
        const int32_t x = bottom[j].start;
        if (x + l <= right_bound && y + w <= W && x + l <= L && clear_of_later_pieces(layout, a, x, y, kerf))
        {
            best_x = x;
            best_y = y;
            found = true;
        }
    }
    int unused = 0;
    for (int j = 0; j < static_cast<int>(left.size()); j++)
    {
        int32_t x = 0;
        if (!span_of(left, j, w, kerf, x))
            continue;
        const int32_t y = left[j].start;
        if (x + l <= right_bound && x + l <= L && y + w <= W && clear_of_later_pieces(layout, a, x, y, kerf))
            found |= take_lower_position(0, x, y, best_x, best_y, unused);
    }
    return found;
}

// Rebuilds the layout of s in t, piece by piece, on fresh profiles. It reorders s.pieces in place
// but leaves their coordinates alone, as the clearance test reads them. The vectors of t must
// already hold n entries.
void t_strip_ga::compact_layout(t_piece_order_chromosome& s, t_strip_chromosome& t,
                                const t_rectangular_part* pcs, int n, const t_rectangular_stock& work_sheet)
{
    const int32_t k = parameters.cutter_thickness;
    // Reading order: an exchange sort, as the comparison is no strict order.
    for (int i = 0; i < s.num_pieces; i++)
        for (int j = i + 1; j < s.num_pieces; j++)
            if (compare_by_position(s.pieces[i], s.pieces[j]) == 1)
                std::swap(s.pieces[i], s.pieces[j]);

    // This has to come before the copies, because it sets all marks in t.unplaced to 255 and would
    // wipe out those taken over from s.
    t.reset_layout(work_sheet);
    std::copy(s.order.begin(), s.order.begin() + n, t.order.begin());
    std::copy(s.rotation.begin(), s.rotation.begin() + n, t.rotation.begin());
    std::copy(s.unplaced.begin(), s.unplaced.begin() + n, t.unplaced.begin());
    for (int a = 0; a < s.num_pieces; a++)
    {
        const t_layout_piece& source = s.pieces[a];
        int32_t x = 0;
        int32_t y = 0;
        // The old right edge is the bound, so a piece can keep its place or move left, but not end
        // further right than before.
        if (find_compaction_position(s, a, t.bottom_profile, t.left_profile, work_sheet, source.bottom_x, k,
                                     x, y))
        {
            t_layout_piece moved = source;
            moved.top_x = x;
            moved.top_y = y;
            moved.bottom_x = x + source.length;
            moved.bottom_y = y + source.width;
            t.add_piece(moved, work_sheet, k);
            continue;
        }
        // A piece without a new place is not kept at its old one; its list entry is marked again
        // so that the pass below can try it.
        for (int i = 0; i < n; i++)
            if (pcs[i].index == source.demand_index)
                t.unplaced[i] = 255;
    }
    // Pieces that lost their place and those s never placed are tried in sequence order. Here they
    // may turn and go anywhere on the sheet, so t can end with more pieces than s had.
    if (t.num_pieces < n)
        for (int p = 0; p < n; p++)
            if (t.unplaced[t.order[p]] != 0)
                place_on_skyline(t, pcs, t.order[p], work_sheet, k);
    t.area_max1 = t.area_max2 = t.area_max3 = 0;
}
