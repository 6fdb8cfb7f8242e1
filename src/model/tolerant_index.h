#pragma once
// Finds the earlier rows a new one may equal without comparing it with each
// of them: statistics and grouping merge rows whose sizes agree within 1e-6
// and whose texts agree without regard to case, and a plan of 100 000
// distinct pieces made that search quadratic.
//
// A row is filed under its texts (folded to lower case, as strcasecmp
// compares them) and the unit cells of two sizes. A size within the
// tolerance of a cell's edge may equal a size filed in the next cell, so the
// look-up visits that cell too: no row that could match is missed, and the
// caller still decides with its own comparison.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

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
    static uint64_t text_key(const char* a, const char* b = "")
    {
        uint64_t key = offset;
        add_text(key, a);
        add_text(key, b);
        return key;
    }

    void clear() { cells.clear(); }
    void add(uint64_t texts, double x, double y, std::size_t row)
    {
        cells[cell_key(texts, cell_of(x), cell_of(y))].push_back(row);
    }
    // The least row filed under a key within the tolerance of (x, y) that
    // `accepts`, or `none`.
    template <class Accepts> std::size_t first(uint64_t texts, double x, double y, Accepts accepts) const
    {
        std::size_t best = none;
        int64_t xs[3], ys[3];
        const int nx = cells_near(x, xs), ny = cells_near(y, ys);
        for (int i = 0; i < nx; ++i)
            for (int j = 0; j < ny; ++j)
            {
                const auto found = cells.find(cell_key(texts, xs[i], ys[j]));
                if (found == cells.end())
                    continue;
                // Rows are filed in increasing order: the first accepted is
                // the least of its cell.
                for (const std::size_t row : found->second)
                    if (row < best && accepts(row))
                    {
                        best = row;
                        break;
                    }
            }
        return best;
    }

    static constexpr std::size_t none = static_cast<std::size_t>(-1);

  private:
    static constexpr uint64_t offset = 1469598103934665603ull;
    static constexpr uint64_t prime = 1099511628211ull;
    // Wider than the 1e-6 of the comparisons, so a rounding of the sizes
    // never hides a neighbour.
    static constexpr double near_edge = 1e-5;
    static constexpr double largest_cell = 9.0e15;

    std::unordered_map<uint64_t, std::vector<std::size_t>> cells;

    static int64_t cell_of(double v)
    {
        // Sizes no comparison finds equal to anything but themselves (not a
        // number, beyond any sheet) share one cell.
        if (!(std::fabs(v) < largest_cell))
            return INT64_MIN;
        return static_cast<int64_t>(std::floor(v));
    }
    static int cells_near(double v, int64_t* out)
    {
        const int64_t cell = cell_of(v);
        int n = 0;
        out[n++] = cell;
        if (cell == INT64_MIN)
            return n;
        if (v - static_cast<double>(cell) <= near_edge)
            out[n++] = cell - 1;
        if (static_cast<double>(cell) + 1.0 - v <= near_edge)
            out[n++] = cell + 1;
        return n;
    }
    static uint64_t cell_key(uint64_t texts, int64_t x, int64_t y)
    {
        uint64_t key = texts;
        key = (key ^ static_cast<uint64_t>(x)) * prime;
        key = (key ^ (key >> 29)) * prime;
        key = (key ^ static_cast<uint64_t>(y)) * prime;
        return key ^ (key >> 31);
    }
};
