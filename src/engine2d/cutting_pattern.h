#pragma once
// One column of a cutting-pattern program: how many pieces of each part type
// one repetition of the pattern yields, cut from one stock type. The bar engine
// uses the plain form; the sheet program's form also owns the sheet layout
// that realises the pattern.

#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

struct t_sheet_layout;

struct t_cutting_pattern
{
    int32_t stock_index = -1;            // merged stock type, -1 unset
    std::vector<int32_t> parts_quantity; // one entry per part type
    int32_t count = 0;                   // entries of parts_quantity
    double repetitions = 0;              // fractional after the solve, whole after rounding
    double waste = 0;                    // bars: length left over; sheets: waste surface
    double utilized_part_length = 0;     // bars: length used; sheets: area covered by parts
    double shadow_cost = 0;              // value under the current dual prices

    t_cutting_pattern() = default;
    explicit t_cutting_pattern(int32_t n) { construct(n); }

    void init_empty();
    // init_empty, then n zero quantities.
    void construct(int32_t n);
    void copy_construct(const t_cutting_pattern& other) { init_empty(), assign(other); }
    void assign(const t_cutting_pattern& other);
    // Every real 0, every quantity 0, stock unset; the quantity array is kept.
    void clear();
    void destroy();
    // Same stock, shadow cost within 1e-6 and identical quantities; the
    // repetitions, waste and used length do not count.
    bool equals(const t_cutting_pattern& other) const;
    bool not_equals(const t_cutting_pattern& other) const { return !equals(other); }
    void dump(FILE* file, const char* label) const;
};

// The sheet program's column. Copies of the plain part leave the layout alone.
struct t_sheet_pattern : t_cutting_pattern
{
    std::unique_ptr<t_sheet_layout> layout;

    t_sheet_pattern();
    ~t_sheet_pattern();
    t_sheet_pattern(t_sheet_pattern&&) noexcept;
    t_sheet_pattern& operator=(t_sheet_pattern&&) noexcept;

    void init_sheet();
    void construct_sheet(int32_t n);
    void clear_sheet();
    void destroy_sheet();
    void dump_sheet(FILE* file, const char* label) const;
};

// Destroys every sheet pattern with its layout and empties the list.
void free_sheet_patterns(std::vector<t_sheet_pattern>& patterns);

// The solvers see pattern lists of either form through their common part.
using t_pattern_refs = std::vector<t_cutting_pattern*>;

template <typename P> t_pattern_refs pattern_refs(std::vector<P>& patterns)
{
    t_pattern_refs refs;
    refs.reserve(patterns.size());
    for (P& p : patterns)
        refs.push_back(&p);
    return refs;
}
