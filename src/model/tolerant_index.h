#pragma once
// Finds the earlier rows a new one may equal without comparing it with each
// of them: statistics, grouping and booking merge rows whose sizes, prices,
// trims, grinding, angles and outlines agree within 1e-6 and whose other
// fields agree exactly or without regard to case, and plans of 100 000 rows
// made that search quadratic.
//
// A row is filed under a key of the fields compared exactly (texts folded to
// lower case, as strcasecmp compares them) and the cells of every value
// compared within the tolerance, taken in a fixed order: a path through a
// tree whose levels are the values. Cells are a few tolerances wide, so that
// rows that differ by more than the tolerance in any value cannot crowd into
// one: a cell holds at most a handful of rows of one key. A value within the
// tolerance of a cell's edge may equal a value filed in the next cell, so the
// look-up follows that branch too, but only where some row was filed along
// it with a value near that edge: a row near the edges of all its values
// costs no more than the rows filed near it, and values in the middle of
// their cells (whole sizes, zeros) cost nothing to remember. No row that
// could match is missed, and the caller still decides with its own
// comparison.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <unordered_map>
#include <utility>
#include <vector>

// Where a row is filed: rows that may equal share the key and the number of
// values, and lie within the tolerance of each other in every value.
struct t_index_place
{
    uint64_t key = 0;
    std::vector<double> values;

    t_index_place() = default;
    t_index_place(uint64_t key, std::initializer_list<double> values = {}) : key(key), values(values) {}

    // Values that two rows match one to one in any order: sorted, the lists
    // of two rows that match lie within the tolerance value by value. A value
    // that is not a finite number matches none and leaves the row out of the
    // index. Sorts `list`.
    void add_sorted(std::vector<double>& list)
    {
        if (!std::all_of(list.begin(), list.end(), [](double v) { return std::isfinite(v); }))
        {
            values.push_back(std::numeric_limits<double>::quiet_NaN());
            return;
        }
        std::sort(list.begin(), list.end());
        values.insert(values.end(), list.begin(), list.end());
    }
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

    // The rows handed to the callers' comparisons on this thread: tests count
    // them to see that a look-up stays near its row.
    static std::size_t& rows_offered()
    {
        static thread_local std::size_t count = 0;
        return count;
    }

    void clear()
    {
        cells.clear();
        branches.clear();
        counted.clear();
    }
    // A row with a value that is not a finite number equals no row (every
    // comparison with it fails) and is not filed.
    void add(const t_index_place& place, std::size_t row) { file(place, row); }
    // The same for a row with a count that first_counted looks at. Rows are
    // positions in a list: an index holds rows filed with a count, or rows
    // filed without one, not both.
    void add(const t_index_place& place, std::size_t row, int64_t count)
    {
        const auto filed = file(place, row);
        if (filed == cells.end())
            return;
        if (counted.size() <= row)
            counted.resize(row + 1, {0, none});
        counted[row] = {filed->first, filed->second.rows.size() - 1};
        filed->second.counts.append(count);
    }
    void set_count(std::size_t row, int64_t count)
    {
        if (row < counted.size() && counted[row].second != none)
            cells.at(counted[row].first).counts.set(counted[row].second, count);
    }
    // The least row filed near the place that `accepts`, or `none`.
    template <class Accepts> std::size_t first(const t_index_place& place, Accepts accepts) const
    {
        std::size_t best = none;
        for (const t_cell* cell : cells_near_place(*this, place))
            // Rows are filed in increasing order: the first accepted is the
            // least of its cell.
            for (std::size_t i = cell->start; i < cell->rows.size() && cell->rows[i] < best; ++i)
            {
                ++rows_offered();
                if (accepts(cell->rows[i]))
                {
                    best = cell->rows[i];
                    break;
                }
            }
        return best;
    }
    // `first` among the rows whose count lies within [least, most]: rows of
    // other counts are passed over without being offered, each run of them
    // in logarithmic time when one of the bounds is open (the least or the
    // greatest int64_t). A merge that adds to a count finds the first equal
    // row with room for it so, not by offering every full one before it.
    template <class Accepts>
    std::size_t first_counted(const t_index_place& place, int64_t least, int64_t most, Accepts accepts) const
    {
        std::size_t best = none;
        for (const t_cell* cell : cells_near_place(*this, place))
            for (std::size_t i = cell->counts.next_within(cell->start, least, most);
                 i != none && cell->rows[i] < best; i = cell->counts.next_within(i + 1, least, most))
            {
                ++rows_offered();
                if (accepts(cell->rows[i]))
                {
                    best = cell->rows[i];
                    break;
                }
            }
        return best;
    }
    // Every row filed near the place, in increasing order, until `visit`
    // returns true. Rows at the front of a cell that `spent` says no later
    // walk wants are dropped from it on the way, so that rows used up one by
    // one are passed over once, not once per walk.
    template <class Spent, class Visit> void walk(const t_index_place& place, Spent spent, Visit visit)
    {
        const std::vector<t_cell*> near = cells_near_place(*this, place);
        std::vector<std::size_t> positions(near.size());
        for (std::size_t c = 0; c < near.size(); ++c)
        {
            while (near[c]->start < near[c]->rows.size() && spent(near[c]->rows[near[c]->start]))
                ++near[c]->start;
            positions[c] = near[c]->start;
        }
        // The rows of the cells merged in order.
        for (;;)
        {
            std::size_t pick = near.size();
            for (std::size_t c = 0; c < near.size(); ++c)
                if (positions[c] < near[c]->rows.size() &&
                    (pick == near.size() || near[c]->rows[positions[c]] < near[pick]->rows[positions[pick]]))
                    pick = c;
            if (pick == near.size())
                return;
            ++rows_offered();
            if (visit(near[pick]->rows[positions[pick]++]))
                return;
        }
    }

    static constexpr std::size_t none = static_cast<std::size_t>(-1);

  private:
    static constexpr uint64_t offset = 1469598103934665603ull;
    static constexpr uint64_t prime = 1099511628211ull;
    // Cells of 2^-18 (3.8e-6), centred on the multiples of 2^-18: 0 and
    // sizes in whole units or simple binary fractions of one lie in the
    // middle of theirs and need no second look-up. A value closer than 0.4
    // of a cell (1.5e-6, wider than the tolerance of 1e-6 by far more than
    // any rounding of its place) to an edge is looked up on both sides of it.
    static constexpr double cells_per_unit = 262144.0;
    static constexpr double near_edge = 0.4;
    // Beyond 2^34 two different doubles lie further apart than the
    // tolerance: only the value itself can equal it, and its bits are its
    // cell (they lie outside the cell numbers below 2^34).
    static constexpr double finest_values = 17179869184.0;

    // The counts of a cell's rows, in the order of the rows, in a tree whose
    // nodes hold the least and the greatest count below them: leaves from
    // `leaves` on, empty ones holding a range no count lies in.
    class t_count_tree
    {
      public:
        void append(int64_t count)
        {
            if (used == leaves)
                grow();
            set(used++, count);
        }
        void set(std::size_t i, int64_t count)
        {
            std::size_t n = leaves + i;
            least[n] = most[n] = count;
            for (n /= 2; n >= 1; n /= 2)
            {
                least[n] = std::min(least[2 * n], least[2 * n + 1]);
                most[n] = std::max(most[2 * n], most[2 * n + 1]);
            }
        }
        // The first position from `from` on whose count lies within
        // [least_wanted, most_wanted], or none.
        std::size_t next_within(std::size_t from, int64_t least_wanted, int64_t most_wanted) const
        {
            return from >= used ? none : next_within(1, 0, leaves, from, least_wanted, most_wanted);
        }

      private:
        std::vector<int64_t> least, most;
        std::size_t leaves = 0;
        std::size_t used = 0;

        void grow()
        {
            const std::size_t larger = std::max<std::size_t>(1, 2 * leaves);
            std::vector<int64_t> new_least(2 * larger, std::numeric_limits<int64_t>::max()),
                new_most(2 * larger, std::numeric_limits<int64_t>::min());
            for (std::size_t i = 0; i < used; ++i)
            {
                new_least[larger + i] = least[leaves + i];
                new_most[larger + i] = most[leaves + i];
            }
            for (std::size_t n = larger - 1; n >= 1; --n)
            {
                new_least[n] = std::min(new_least[2 * n], new_least[2 * n + 1]);
                new_most[n] = std::max(new_most[2 * n], new_most[2 * n + 1]);
            }
            least = std::move(new_least);
            most = std::move(new_most);
            leaves = larger;
        }
        std::size_t next_within(std::size_t node, std::size_t begin, std::size_t end, std::size_t from,
                                int64_t least_wanted, int64_t most_wanted) const
        {
            if (end <= from || least[node] > most_wanted || most[node] < least_wanted)
                return none;
            if (end - begin == 1)
                return begin;
            const std::size_t middle = begin + (end - begin) / 2;
            const std::size_t found = next_within(2 * node, begin, middle, from, least_wanted, most_wanted);
            return found != none ? found
                                 : next_within(2 * node + 1, middle, end, from, least_wanted, most_wanted);
        }
    };

    struct t_cell
    {
        std::vector<std::size_t> rows;
        // Rows before it were dropped by a walk.
        std::size_t start = 0;
        // Empty but in an index of counted rows.
        t_count_tree counts;
    };
    // The rows by the path of their last value's cell.
    std::unordered_map<uint64_t, t_cell> cells;
    // Each counted row's cell and its place there; none for a row not filed.
    std::vector<std::pair<uint64_t, std::size_t>> counted;

    // The row's cell, or the end of the cells for a row not filed.
    std::unordered_map<uint64_t, t_cell>::iterator file(const t_index_place& place, std::size_t row)
    {
        for (const double v : place.values)
            if (!std::isfinite(v))
                return cells.end();
        uint64_t path = root(place);
        for (std::size_t level = 0; level < place.values.size(); ++level)
        {
            int64_t near[2] = {0, 0};
            const int n = cells_near(place.values[level], near);
            path = step(path, near[0]);
            if (n == 2 && level + 1 < place.values.size())
                branches.insert(path);
        }
        const auto cell = cells.try_emplace(path).first;
        cell->second.rows.push_back(row);
        return cell;
    }

    // The paths of the levels before the last that some row was filed along
    // with a value near an edge of its cell: a look-up takes the second
    // branch of a value near an edge only where one of them leads on. A value
    // that lies within the tolerance of a value of the next cell lies near
    // the edge between them itself, so no other row can be met there. A set
    // of hashes with open addressing: a tree of 100 000 rows of 10 values
    // near their edges holds a million.
    class t_path_set
    {
      public:
        void clear()
        {
            slots.clear();
            used = 0;
        }
        void insert(uint64_t path)
        {
            if (2 * (used + 1) > slots.size())
                grow();
            if (place_in(slots, path))
                ++used;
        }
        bool contains(uint64_t path) const
        {
            if (slots.empty())
                return false;
            const uint64_t stored = path == 0 ? 1 : path;
            for (std::size_t i = stored & (slots.size() - 1);; i = (i + 1) & (slots.size() - 1))
            {
                if (slots[i] == stored)
                    return true;
                if (slots[i] == 0)
                    return false;
            }
        }

      private:
        std::vector<uint64_t> slots;
        std::size_t used = 0;

        // 0 marks an empty slot: a path of 0 is stored as 1, which only
        // makes the look-up try a branch in vain.
        static bool place_in(std::vector<uint64_t>& table, uint64_t path)
        {
            const uint64_t stored = path == 0 ? 1 : path;
            for (std::size_t i = stored & (table.size() - 1);; i = (i + 1) & (table.size() - 1))
            {
                if (table[i] == stored)
                    return false;
                if (table[i] == 0)
                {
                    table[i] = stored;
                    return true;
                }
            }
        }
        void grow()
        {
            std::vector<uint64_t> larger(std::max<std::size_t>(64, 2 * slots.size()), 0);
            for (const uint64_t path : slots)
                if (path != 0)
                    place_in(larger, path);
            slots = std::move(larger);
        }
    };
    t_path_set branches;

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
        const double below = std::floor(scaled);
        const double fraction = scaled - below;
        const bool upper_half = fraction >= 0.5;
        const double inside = upper_half ? fraction - 0.5 : fraction + 0.5;
        out[0] = static_cast<int64_t>(below) + (upper_half ? 1 : 0);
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
    static uint64_t root(const t_index_place& place)
    {
        uint64_t path = place.key;
        add_number(path, static_cast<int64_t>(place.values.size()));
        return path;
    }
    // The path one level down, through a value's cell (a mix after
    // SplitMix64, so that paths differing in one cell share no bits).
    static uint64_t step(uint64_t path, int64_t cell)
    {
        uint64_t z = path ^ (static_cast<uint64_t>(cell) + 0x9e3779b97f4a7c15ull + (path << 6) + (path >> 2));
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }
    // The cells whose rows may equal a row at the place, each once (two
    // paths whose hashes collide lead to one).
    // The return type is spelled out: the callers above come first, and
    // clang will not deduce a type from a definition it has not yet seen.
    template <class Self>
    static auto cells_near_place(Self& self, const t_index_place& place)
        -> std::vector<decltype(&self.cells.begin()->second)>
    {
        std::vector<decltype(&self.cells.begin()->second)> found;
        std::vector<uint64_t> paths{root(place)}, next;
        const std::size_t levels = place.values.size();
        for (std::size_t level = 0; level < levels && !paths.empty(); ++level)
        {
            int64_t near[2] = {0, 0};
            const int n = cells_near(place.values[level], near);
            next.clear();
            for (const uint64_t path : paths)
                for (int k = 0; k < n; ++k)
                {
                    const uint64_t down = step(path, near[k]);
                    // The value's own cell needs no test: a path no row took
                    // goes on alone, forking nowhere, to a cell that is not
                    // there.
                    if (k == 0 || level + 1 == levels || self.branches.contains(down))
                        next.push_back(down);
                }
            paths.swap(next);
        }
        for (const uint64_t path : paths)
        {
            const auto cell = self.cells.find(path);
            if (cell != self.cells.end() &&
                std::find(found.begin(), found.end(), &cell->second) == found.end())
                found.push_back(&cell->second);
        }
        return found;
    }
};
