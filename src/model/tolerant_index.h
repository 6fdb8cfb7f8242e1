#pragma once
// Finds the earlier rows a new one may equal without comparing it with each
// of them: statistics, grouping and booking merge rows whose sizes (and
// prices) agree within 1e-6 and whose other fields agree exactly or without
// regard to case, and plans of 100 000 rows made that search quadratic.
//
// A row is filed under a key of the fields compared exactly (texts folded to
// lower case, as strcasecmp compares them) and the cells of up to three
// values compared within the tolerance. Cells are a few tolerances wide, so
// that rows that differ by more than the tolerance cannot crowd into one: a
// cell holds at most a handful of rows of one key. A value within the
// tolerance of a cell's edge may equal a value filed in the next cell, so the
// look-up visits that cell too: no row that could match is missed, and the
// caller still decides with its own comparison.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <unordered_map>
#include <vector>

// Where a row is filed: rows that may equal share the key and lie within the
// tolerance of each other in x, y and z (0 where a row has fewer values).
struct t_index_place
{
    uint64_t key = 0;
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

class t_tolerant_index
{
  public:
    // Folds another text into a key under construction.
    // Up to the first zero byte, where strcasecmp stops.
    static void add_text(uint64_t& key, const char* text)
    {
        for (; *text != '\0'; ++text)
        {
            const unsigned char c = static_cast<unsigned char>(*text);
            key = (key ^ static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c)) * prime;
        }
        key = (key ^ 0xff) * prime;
    }
    // Folds a field compared exactly (a flag, a colour, a count).
    static void add_number(uint64_t& key, int64_t value)
    {
        uint64_t v = static_cast<uint64_t>(value);
        for (int byte = 0; byte < 8; ++byte, v >>= 8)
            key = (key ^ (v & 0xff)) * prime;
    }
    static uint64_t text_key(const char* a, const char* b = "")
    {
        uint64_t key = offset;
        add_text(key, a);
        add_text(key, b);
        return key;
    }

    void clear() { cells.clear(); }
    // A row with a value that is not a finite number equals no row (every
    // comparison with it fails) and is not filed.
    void add(const t_index_place& place, std::size_t row)
    {
        int64_t xs[2], ys[2], zs[2];
        if (!cells_near(place.x, xs) || !cells_near(place.y, ys) || !cells_near(place.z, zs))
            return;
        cells[cell_key(place.key, xs[0], ys[0], zs[0])].rows.push_back(row);
    }
    // The least row filed near the place that `accepts`, or `none`.
    template <class Accepts> std::size_t first(const t_index_place& place, Accepts accepts) const
    {
        std::size_t best = none;
        for_each_cell(place,
                      [&](const t_cell& cell)
                      {
                          // Rows are filed in increasing order: the first accepted
                          // is the least of its cell.
                          for (std::size_t i = cell.start; i < cell.rows.size() && cell.rows[i] < best; ++i)
                              if (accepts(cell.rows[i]))
                              {
                                  best = cell.rows[i];
                                  break;
                              }
                      });
        return best;
    }
    // Every row filed near the place, in increasing order, until `visit`
    // returns true. Rows at the front of a cell that `spent` says no later
    // walk wants are dropped from it on the way, so that rows used up one by
    // one are passed over once, not once per walk.
    template <class Spent, class Visit> void walk(const t_index_place& place, Spent spent, Visit visit)
    {
        t_cell* near[8];
        int n = 0;
        for_each_cell(place,
                      [&](t_cell& cell)
                      {
                          // Two cells whose keys collide are one.
                          if (std::find(near, near + n, &cell) == near + n)
                              near[n++] = &cell;
                      });
        std::size_t positions[8];
        for (int c = 0; c < n; ++c)
        {
            while (near[c]->start < near[c]->rows.size() && spent(near[c]->rows[near[c]->start]))
                ++near[c]->start;
            positions[c] = near[c]->start;
        }
        // The rows of the cells merged in order.
        for (;;)
        {
            int pick = -1;
            for (int c = 0; c < n; ++c)
                if (positions[c] < near[c]->rows.size() &&
                    (pick < 0 || near[c]->rows[positions[c]] < near[pick]->rows[positions[pick]]))
                    pick = c;
            if (pick < 0 || visit(near[pick]->rows[positions[pick]++]))
                return;
        }
    }

    static constexpr std::size_t none = static_cast<std::size_t>(-1);

  private:
    static constexpr uint64_t offset = 1469598103934665603ull;
    static constexpr uint64_t prime = 1099511628211ull;
    // Cells of 2^-18 (3.8e-6): scaling by a power of two is exact, so a
    // value's place in its cell is exact too. A value closer than 0.4 of a
    // cell (1.5e-6, wider than the tolerance of 1e-6) to an edge is looked up
    // on both sides of it.
    static constexpr double cells_per_unit = 262144.0;
    static constexpr double near_edge = 0.4;
    // Beyond 2^34 two different doubles lie further apart than the
    // tolerance: only the value itself can equal it, and its bits are its
    // cell (they lie outside the cell numbers below 2^34).
    static constexpr double finest_values = 17179869184.0;

    struct t_cell
    {
        std::vector<std::size_t> rows;
        // Rows before it were dropped by a walk.
        std::size_t start = 0;
    };
    std::unordered_map<uint64_t, t_cell> cells;

    // The cell of v, then the neighbour it may match in; none for a value that
    // is not a finite number.
    static int cells_near(double v, int64_t* out)
    {
        if (!std::isfinite(v))
            return 0;
        if (std::fabs(v) > finest_values)
        {
            std::memcpy(out, &v, sizeof v);
            return 1;
        }
        const double scaled = v * cells_per_unit;
        const double cell = std::floor(scaled);
        const double inside = scaled - cell;
        out[0] = static_cast<int64_t>(cell);
        if (inside <= near_edge)
        {
            out[1] = out[0] - 1;
            return 2;
        }
        if (inside >= 1.0 - near_edge)
        {
            out[1] = out[0] + 1;
            return 2;
        }
        return 1;
    }
    template <class Self, class Each>
    static void visit_cells(Self& self, const t_index_place& place, Each each)
    {
        int64_t xs[2], ys[2], zs[2];
        const int nx = cells_near(place.x, xs), ny = cells_near(place.y, ys), nz = cells_near(place.z, zs);
        for (int i = 0; i < nx; ++i)
            for (int j = 0; j < ny; ++j)
                for (int k = 0; k < nz; ++k)
                {
                    const auto found = self.cells.find(cell_key(place.key, xs[i], ys[j], zs[k]));
                    if (found != self.cells.end())
                        each(found->second);
                }
    }
    template <class Each> void for_each_cell(const t_index_place& place, Each each) const
    {
        visit_cells(*this, place, each);
    }
    template <class Each> void for_each_cell(const t_index_place& place, Each each)
    {
        visit_cells(*this, place, each);
    }
    static uint64_t cell_key(uint64_t key, int64_t x, int64_t y, int64_t z)
    {
        for (const int64_t v : {x, y, z})
        {
            key = (key ^ static_cast<uint64_t>(v)) * prime;
            key = (key ^ (key >> 29)) * prime;
        }
        return key ^ (key >> 31);
    }
};
