/*
 * Lays a given order of pieces along one bar, end to end, and reports how many fit and how much
 * length they use. A walk turns each piece so that its mitred start nests best against the far end
 * before it, measures the joint, skips what does not fit and keeps the longest run whose remainder
 * is acceptable. One rotation rule, taken from the filler's three rotation flags or fixed by the
 * evaluator called, decides both the turns tried and the joint test. The joint, remainder and
 * overhang formulas stand outside the walk because the filler's search and its position replay
 * need the same figures.
 */
#include "engine1d/bar_filler.h"

#include "core/real_helpers.h"

#include <algorithm>
#include <cmath>

namespace
{
const double pi = 3.141592653589793;

double radians(double degrees)
{
    return degrees * pi / 180;
}

// True only when the two angles lean to different sides of 90. The comparisons are strict, so a
// square end on either side gives false.
bool opposite_sides(double p, double x)
{
    return (p > 90 && x < 90) || (p < 90 && x > 90);
}

t_bar_piece_slot slot_of(uint8_t ox, uint8_t oy, uint8_t oz, int32_t index)
{
    t_bar_piece_slot s;
    s.rotated_ox = ox;
    s.rotated_oy = oy;
    s.rotated_oz = oz;
    s.demand_index = index;
    return s;
}

// With complement the real start angle decides whether two ends nest. With folded the orientation
// has already picked the turn that makes them nest, so only the folded angles matter.
enum class t_joint_test
{
    complement,
    folded
};

// How one evaluator turns the first piece and which orientations it tries for
// the following ones.
enum class t_rotation_rule
{
    fixed,
    ox,
    oy,
    oz,
    ox_oz,
    ox_oy,
    oy_oz,
    all
};

struct t_orientation
{
    double start;        // s, before an Ox turn the slot adds
    double folded_start; // f
    t_bar_piece_slot slot;
};

// step is what the piece adds to used_length, or -1 when it does not fit; overlap is the part of
// its length lying alongside the piece before, which run keeps out of net_length.
struct t_step
{
    double step;
    double overlap;
};

class t_bar_walk
{
  public:
    t_bar_walk(const t_bar_filler& filler, t_rotation_rule rule) : filler_(filler), rule_(rule) {}

    // Fills slots front to back and writes the lengths into the candidate, whose order and
    // first_rotated are the input. Only the first placed slots count on return: later ones may
    // hold pieces that were laid and then dropped from the result.
    void run(int32_t count, const t_demand_piece* pieces, t_bar_candidate& candidate, int32_t& placed,
             t_bar_piece_slot* slots) const
    {
        placed = 0;
        candidate.placed_length = 0;
        candidate.net_length = 0;
        candidate.used_length = 0;
        int32_t best_placed = 0;
        int64_t best_placed_length = 0;
        double best_net = 0;
        double best_used = 0;
        int64_t placed_length = 0;
        const bool no_limits = filler_.MaxGarbageWaste == 0 && filler_.MinReusedWaste == 0;
        for (int32_t k = 0; k < count && k < static_cast<int32_t>(candidate.order.size()); k++)
        {
            const int32_t index = candidate.order[static_cast<std::size_t>(k)];
            if (index == -1)
                break;
            const t_demand_piece& piece = pieces[index];
            if (placed == 0)
            {
                // The first piece has no joint and is not measured against the bar here, so the
                // caller must pass only pieces no longer than the bar, as select_candidates
                // ensures for the evolutionary search.
                slots[0] = first_slot(piece, candidate.first_rotated, index);
                candidate.used_length += piece.length;
                candidate.net_length += piece.length;
            }
            else
            {
                if (filler_.MaxPiecesPerBar != 0 && placed >= filler_.MaxPiecesPerBar)
                    continue;
                const t_bar_piece_slot& last = slots[placed - 1];
                const double p = end_angle_after_rotation(last.rotated_ox, last.rotated_oy, last.rotated_oz,
                                                          pieces[last.demand_index]);
                t_orientation chosen;
                t_step step;
                // A piece that does not fit is skipped rather than ending the walk, so a shorter
                // one later in the order can still use the space.
                if (!choose(piece, index, p, candidate.used_length, chosen, step))
                    continue;
                slots[placed] = chosen.slot;
                candidate.used_length += step.step;
                candidate.net_length += piece.length - step.overlap;
            }
            placed_length += piece.length;
            placed++;
            double without_blade = 0;
            const double remainder =
                bar_remainder(filler_.angled_end_cut, filler_.bar_length, filler_.BladeWidth, candidate,
                              slots, placed, &pieces[slots[placed - 1].demand_index], without_blade);
            // Remembers the state after each piece whose remainder is small enough to discard or
            // large enough to reuse. With limits of 50 and 500, a remainder of 200 is passed over,
            // and a further piece that brings it to 30 is recorded.
            if (no_limits || remainder <= filler_.MaxGarbageWaste || remainder >= filler_.MinReusedWaste)
            {
                best_placed = placed;
                best_placed_length = placed_length;
                best_net = candidate.net_length;
                best_used = candidate.used_length;
            }
        }
        // Falls back to the last recorded state, which drops pieces laid after it. If no state was
        // acceptable, the bar comes back empty with all lengths 0.
        placed = best_placed;
        candidate.placed_length = static_cast<int32_t>(std::min<int64_t>(best_placed_length, INT32_MAX));
        candidate.net_length = best_net;
        candidate.used_length = best_used;
    }

    bool folded() const { return test() == t_joint_test::folded; }

  private:
    // Only the single-axis rules read first_rotated, the flag the search mutates. The combined
    // rules decide by angle: a turned piece starts with its second end, so turning when h is the
    // smaller leaves the more slanted end facing the next piece.
    t_bar_piece_slot first_slot(const t_demand_piece& piece, uint8_t first_rotated, int32_t index) const
    {
        const uint8_t turned = first_rotated != 0 ? 1 : 0;
        const double h = folded_angle(piece.angle_1);
        const double l = folded_angle(piece.angle_2);
        switch (rule_)
        {
        case t_rotation_rule::fixed:
            return slot_of(0, 0, 0, index);
        case t_rotation_rule::ox:
            return slot_of(turned, 0, 0, index);
        case t_rotation_rule::oy:
            return slot_of(0, turned, 0, index);
        case t_rotation_rule::oz:
            return slot_of(0, 0, turned, index);
        case t_rotation_rule::ox_oz:
            return h <= l ? slot_of(1, 0, 1, index) : slot_of(0, 0, 0, index);
        case t_rotation_rule::ox_oy:
        case t_rotation_rule::oy_oz:
            return h <= l ? slot_of(0, 1, 0, index) : slot_of(0, 0, 0, index);
        case t_rotation_rule::all:
            return h < l ? slot_of(0, 1, 0, index) : slot_of(0, 0, 0, index);
        }
        return slot_of(0, 0, 0, index);
    }

    t_joint_test test() const
    {
        // Rules that can mirror a start about 90 while keeping the same end in front use the
        // folded test. An Ox turn does this, and so do an Oy and an Oz turn together, which is why
        // oy_oz belongs here although neither turn does it alone.
        return rule_ == t_rotation_rule::fixed || rule_ == t_rotation_rule::oy || rule_ == t_rotation_rule::oz
                   ? t_joint_test::complement
                   : t_joint_test::folded;
    }

    // The step D and overlap V of laying a piece of length L with start s after
    // a far end p; D is -1 when it does not fit.
    t_step measure(int32_t length, double p, const t_orientation& o, double used) const
    {
        const t_mitre_joint joint =
            mitre_joint(filler_, p, o.start, o.folded_start, test() == t_joint_test::folded);
        const double overlap = joint.overlap;
        const double step = joint.cut + length - overlap + joint.gap;
        // The closing cut is not asked for, so a piece may end flush with the bar. With 5000 of
        // 6000 used, a blade of 4 and no gap, a square piece of 996 gives a step of 1000 and still
        // fits.
        const bool fits = step > 0 && static_cast<double>(filler_.bar_length) >= used + step;
        return {fits ? step : -1, overlap};
    }

    int orientation_count(const t_demand_piece& piece) const
    {
        // Counts which end goes first, not every turn: under ox the mirrored form is settled
        // inside orientation. With equal folded ends, swapping them would give the same step, so
        // one try is enough.
        switch (rule_)
        {
        case t_rotation_rule::fixed:
        case t_rotation_rule::ox:
            return 1;
        case t_rotation_rule::oy:
        case t_rotation_rule::oz:
            return 2;
        default:
            return equal_eps(folded_angle(piece.angle_1), folded_angle(piece.angle_2), filler_.tolerance) ? 1
                                                                                                          : 2;
        }
    }

    // which 0 starts with the first end, which 1 with the second. Under the folded rules the slot
    // is chosen so that the start leans away from p: if it already does, it is kept, otherwise the
    // mirroring turn is used. For p = 60 and a1 = 45 under ox, both lie below 90, so the piece is
    // turned about Ox.
    t_orientation orientation(const t_demand_piece& piece, int32_t index, double p, int which) const
    {
        const double a1 = piece.angle_1;
        const double a2 = piece.angle_2;
        const double h = folded_angle(a1);
        const double l = folded_angle(a2);
        const bool opp1 = opposite_sides(p, a1);
        const bool opp2 = opposite_sides(p, a2);
        if (which == 0)
        {
            switch (rule_)
            {
            case t_rotation_rule::fixed:
            case t_rotation_rule::oy:
            case t_rotation_rule::oz:
                return {a1, h, slot_of(0, 0, 0, index)};
            case t_rotation_rule::oy_oz:
                return {a1, h, opp1 ? slot_of(0, 0, 0, index) : slot_of(0, 1, 1, index)};
            default:
                return {a1, h, opp1 ? slot_of(0, 0, 0, index) : slot_of(1, 0, 0, index)};
            }
        }
        switch (rule_)
        {
        case t_rotation_rule::oy:
            return {180 - a2, l, slot_of(0, 1, 0, index)};
        case t_rotation_rule::oz:
            return {a2, l, slot_of(0, 0, 1, index)};
        case t_rotation_rule::ox_oz:
            return {a2, l, opp2 ? slot_of(0, 0, 1, index) : slot_of(1, 0, 1, index)};
        case t_rotation_rule::ox_oy:
            return {180 - a2, l, opp2 ? slot_of(1, 1, 0, index) : slot_of(0, 1, 0, index)};
        default: // oy_oz and all
            return {a2, l, opp2 ? slot_of(0, 0, 1, index) : slot_of(0, 1, 0, index)};
        }
    }

    // Takes the orientation with the shorter step, or the only one that fits. On false the caller
    // must not use chosen or step.
    bool choose(const t_demand_piece& piece, int32_t index, double p, double used, t_orientation& chosen,
                t_step& step) const
    {
        const t_orientation first = orientation(piece, index, p, 0);
        const t_step first_step = measure(piece.length, p, first, used);
        if (orientation_count(piece) == 1)
        {
            chosen = first;
            step = first_step;
            return first_step.step > 0;
        }
        const t_orientation second = orientation(piece, index, p, 1);
        const t_step second_step = measure(piece.length, p, second, used);
        bool take_first;
        if (first_step.step > 0 && second_step.step > 0)
        {
            // The plain comparison comes first, so the tolerance only matters when the first step
            // is not the shorter. On such a tie the more slanted end is left facing the next
            // piece, in line with first_slot.
            if (first_step.step < second_step.step)
                take_first = true;
            else if (equal_eps(first_step.step, second_step.step, filler_.tolerance))
                take_first = !(folded_angle(piece.angle_1) < folded_angle(piece.angle_2));
            else
                take_first = false;
        }
        else if (first_step.step > 0)
            take_first = true;
        else if (second_step.step > 0)
            take_first = false;
        else
            return false;
        chosen = take_first ? first : second;
        step = take_first ? first_step : second_step;
        return true;
    }

    // Held by reference, so a walk must not outlive its filler; the callers build one for a single
    // call.
    const t_bar_filler& filler_;
    t_rotation_rule rule_;
};
} // namespace

// Works out the cut, overlap and gap between a far end p and a start given as s and, folded, as f.
// The gap falls away when one cut can serve both ends, such as p = 60 and s = 120 in the
// complement test. The folded test does not read s.
t_mitre_joint mitre_joint(const t_bar_filler& filler, double p, double s, double f, bool folded_test)
{
    const double tol = filler.tolerance;
    const double w = folded_angle(p);
    t_mitre_joint joint{static_cast<double>(filler.BladeWidth), 0, filler.SpaceBetweenCuts};
    bool nesting = true;
    if (!folded_test)
    {
        if (equal_eps(p + s, 180, tol))
            joint.gap = 0;
        nesting = opposite_sides(p, s);
    }
    else if (equal_eps(f, w, tol) || equal_eps(f, 90 - w, tol))
        joint.gap = 0;
    if (nesting)
    {
        // The less slanted end limits how far the two slide together: with Width 100 and folded
        // angles 45 and 60, the overlap is 100 / tan 60, about 57.7. A square end gives none.
        const double steeper = std::max(w, f);
        if (!equal_eps(steeper, 90, tol))
            joint.overlap = filler.Width / std::tan(radians(steeper));
        // A slanted blade takes more of the bar's length: a blade of 4 at w = 30 takes 4 / cos 60
        // = 8, and at w = 90 just 4.
        joint.cut = filler.BladeWidth / std::cos(radians(90 - w));
    }
    return joint;
}

double end_angle_after_rotation(uint8_t rotated_ox, uint8_t rotated_oy, uint8_t rotated_oz,
                                const t_demand_piece& piece)
{
    return turned_angles(piece.angle_1, piece.angle_2, rotated_ox != 0, rotated_oy != 0, rotated_oz != 0)
        .last_end;
}

t_turned_angles rotate_piece_angles(uint8_t rotated_ox, uint8_t rotated_oy, uint8_t rotated_oz,
                                    t_demand_piece& piece)
{
    piece.rotate_angles(rotated_ox != 0, rotated_oy != 0, rotated_oz != 0);
    return {piece.angle_1, piece.angle_2};
}

// Returns what is left after the closing cut, never below 0. With an angled closing cut, a blade
// of 4 and a last folded angle of 30, the cut takes 8, so a bar of 6000 with 5900 used leaves 92.
double bar_remainder(int32_t angled_closing_cut, int32_t bar_length, int32_t blade_width,
                     const t_bar_candidate& candidate, const t_bar_piece_slot* slots, int32_t placed,
                     const t_demand_piece* last_piece, double& waste_without_blade)
{
    double cut = blade_width;
    if (angled_closing_cut != 0 && placed > 0 && last_piece != nullptr)
    {
        const t_bar_piece_slot& last = slots[placed - 1];
        const double e = folded_angle(
            end_angle_after_rotation(last.rotated_ox, last.rotated_oy, last.rotated_oz, *last_piece));
        cut = blade_width / std::cos(radians(90 - e));
    }
    // Takes off only the net length, so the cuts and gaps between pieces are counted as waste in
    // this figure.
    waste_without_blade = bar_length - candidate.net_length;
    return std::max(0.0, bar_length - candidate.used_length - cut);
}

// Considers each end angle and its supplement, so ends of 120 and 75 give 60.
double t_demand_piece::smallest_end_angle(double tolerance) const
{
    double a = angle_1;
    if (compare_eps(a, 180 - angle_1, tolerance) > 0)
        a = 180 - angle_1;
    if (compare_eps(a, angle_2, tolerance) > 0)
        a = angle_2;
    if (compare_eps(a, 180 - angle_2, tolerance) > 0)
        a = 180 - angle_2;
    return a;
}

// Adds up how far both slanted ends reach along the bar, which is the most that nesting could
// save. For a width of 100, a folded angle of 45 adds 100 and a square end nothing.
double t_demand_piece::mitre_overhang(int32_t width, double tolerance) const
{
    double sum = 0;
    for (double angle : {angle_1, angle_2})
    {
        const double x = folded_angle(angle);
        if (!equal_eps(x, 90, tolerance))
            sum += width / std::tan(radians(x));
    }
    return sum;
}

namespace
{
t_rotation_rule rule_of(const t_bar_filler& filler)
{
    // Indexed by the Ox, Oy and Oz permissions in that order: Ox and Oz without Oy reads
    // rules[1][0][1], which is ox_oz.
    static const t_rotation_rule rules[2][2][2] = {
        {{t_rotation_rule::fixed, t_rotation_rule::oz}, {t_rotation_rule::oy, t_rotation_rule::oy_oz}},
        {{t_rotation_rule::ox, t_rotation_rule::ox_oz}, {t_rotation_rule::ox_oy, t_rotation_rule::all}}};
    return rules[filler.OxRotationAllowed != 0][filler.OyRotationAllowed != 0][filler.OzRotationAllowed != 0];
}
} // namespace

bool t_bar_filler::folded_joints() const
{
    return t_bar_walk(*this, rule_of(*this)).folded();
}

void t_bar_filler::evaluate_bar(int32_t count, const t_demand_piece* pieces, t_bar_candidate& candidate,
                                int32_t& placed, t_bar_piece_slot* slots) const
{
    t_bar_walk(*this, rule_of(*this)).run(count, pieces, candidate, placed, slots);
}

// These evaluators run their named rule whatever the filler's rotation flags say, while
// evaluate_bar derives the rule from them.
#define QUIL_BAR_EVALUATOR(name, rule)                                                                       \
    void t_bar_filler::name(int32_t count, const t_demand_piece* pieces, t_bar_candidate& candidate,         \
                            int32_t& placed, t_bar_piece_slot* slots) const                                  \
    {                                                                                                        \
        t_bar_walk(*this, t_rotation_rule::rule).run(count, pieces, candidate, placed, slots);               \
    }
QUIL_BAR_EVALUATOR(evaluate_bar_fixed, fixed)
QUIL_BAR_EVALUATOR(evaluate_bar_ox, ox)
QUIL_BAR_EVALUATOR(evaluate_bar_oy, oy)
QUIL_BAR_EVALUATOR(evaluate_bar_oz, oz)
QUIL_BAR_EVALUATOR(evaluate_bar_ox_oz, ox_oz)
QUIL_BAR_EVALUATOR(evaluate_bar_ox_oy, ox_oy)
QUIL_BAR_EVALUATOR(evaluate_bar_oy_oz, oy_oz)
QUIL_BAR_EVALUATOR(evaluate_bar_all, all)
#undef QUIL_BAR_EVALUATOR
