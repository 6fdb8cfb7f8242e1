/*
 * Runs the life of a pattern record: it is sized, wiped for reuse, copied, compared, printed and
 * torn down. The sheet form passes its common fields through the plain operations and drops its
 * owned layout besides. The plain operations are not virtual and know nothing of the layout, so a
 * sheet pattern has to go through the sheet variants or it keeps an outdated one. The count is
 * stored beside the quantity array and must change together with its size.
 */
#include "engine2d/cutting_pattern.h"

#include "core/real_helpers.h"
#include "engine2d/engine_io.h"
#include "engine2d/sheet_layout.h"

#include <algorithm>

void t_cutting_pattern::init_empty()
{
    stock_index = -1;
    // Swapping with a temporary also gives back the storage, which the vector's own clear would
    // keep.
    std::vector<int32_t>().swap(parts_quantity);
    count = 0;
    repetitions = waste = utilized_part_length = shadow_cost = 0;
}

void t_cutting_pattern::construct(int32_t n)
{
    init_empty();
    // A negative n counts as zero, so it never turns into a huge unsigned size in the assign
    // below.
    count = n > 0 ? n : 0;
    parts_quantity.assign(count, 0);
}

void t_cutting_pattern::assign(const t_cutting_pattern& other)
{
    if (&other == this)
        return;
    stock_index = other.stock_index;
    parts_quantity = other.parts_quantity;
    count = other.count;
    repetitions = other.repetitions;
    waste = other.waste;
    utilized_part_length = other.utilized_part_length;
    shadow_cost = other.shadow_cost;
}

void t_cutting_pattern::clear()
{
    stock_index = -1;
    repetitions = waste = utilized_part_length = shadow_cost = 0;
    std::fill(parts_quantity.begin(), parts_quantity.end(), 0);
}

void t_cutting_pattern::destroy()
{
    clear();
    std::vector<int32_t>().swap(parts_quantity);
    count = 0;
}

bool t_cutting_pattern::equals(const t_cutting_pattern& other) const
{
    // The tolerance makes this unfit as a grouping key: costs 0, 0.0000008 and 0.0000016 match
    // pairwise in sequence, but the first and last do not.
    return stock_index == other.stock_index && equal_eps(shadow_cost, other.shadow_cost, 1e-6) &&
           count == other.count && parts_quantity == other.parts_quantity;
}

static void dump_quantities(FILE* file, const std::vector<int32_t>& quantities)
{
    fprint_c(file, "parts_quantity = ");
    for (int32_t q : quantities)
        fprint_c(file, "%d, ", q);
    fprint_c(file, "\n");
}

void t_cutting_pattern::dump(FILE* file, const char* label) const
{
    fprint_c(file, "%s\n", label);
    fprint_c(file, "merged stock index = %d\n", stock_index);
    fprint_c(file, "repetitions = %lf\n", repetitions);
    fprint_c(file, "shadow cost = %lf\n", shadow_cost);
    fprint_c(file, "utilized_part_length = %lf\n", utilized_part_length);
    dump_quantities(file, parts_quantity);
}

// Defined here because unique_ptr needs the complete t_sheet_layout to delete it, and the header
// only declares that type. Declaring the moves also rules out copying.
t_sheet_pattern::t_sheet_pattern() = default;
t_sheet_pattern::~t_sheet_pattern() = default;
t_sheet_pattern::t_sheet_pattern(t_sheet_pattern&&) noexcept = default;
t_sheet_pattern& t_sheet_pattern::operator=(t_sheet_pattern&&) noexcept = default;

void t_sheet_pattern::init_sheet()
{
    init_empty();
    layout.reset();
}

void t_sheet_pattern::construct_sheet(int32_t n)
{
    construct(n);
    layout.reset();
}

void t_sheet_pattern::clear_sheet()
{
    clear();
    layout.reset();
}

void t_sheet_pattern::destroy_sheet()
{
    layout.reset();
    destroy();
}

void t_sheet_pattern::dump_sheet(FILE* file, const char* label) const
{
    fprint_c(file, "%s\n", label);
    fprint_c(file, "stock index = %d\n", stock_index);
    fprint_c(file, "repetitions = %lf\n", repetitions);
    dump_quantities(file, parts_quantity);
}

void free_sheet_patterns(std::vector<t_sheet_pattern>& patterns)
{
    for (t_sheet_pattern& p : patterns)
        p.destroy_sheet();
    std::vector<t_sheet_pattern>().swap(patterns);
}
