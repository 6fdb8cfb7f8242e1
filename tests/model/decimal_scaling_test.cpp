/*
 * Checks the search for the power of ten that turns decimal and fractional lengths into whole
 * numbers within an integer range. The tests go from raising a running scale value by value,
 * through whole parts and stock lists, to a single result sheet. The helpers build rows from
 * texts, and run() gathers the outputs of one list search into a scale_result. Where a search
 * fails, the tests also look at the value reported as the offending one.
 */
#include "model/decimal_scaling.h"
#include "model/parts_list.h"
#include "model/result_sheet.h"
#include "model/stock_list.h"
#include "model/technical_parameters.h"

#include <gtest/gtest.h>

namespace
{
t_fractional_number number(const char* text)
{
    // A text that does not parse marks the test as failed, but the test goes on with whatever
    // value is left.
    t_fractional_number value;
    EXPECT_TRUE(value.parse(text, '.')) << text;
    return value;
}

t_part part(const char* length, const char* width)
{
    // Quantity and use_it keep their defaults, under which a row takes part in the search; tests
    // that want a row skipped change them afterwards.
    t_part p;
    p.length = number(length);
    p.width = number(width);
    return p;
}

t_stock_item sheet(const char* length, const char* width)
{
    t_stock_item s;
    s.length = number(length);
    s.width = number(width);
    return s;
}

// A technical record with every rectangular and linear length 0.
t_technical_parameters plain_technical()
{
    t_technical_parameters technical;
    // The other lengths stay as the record constructs them; checks that expect a scale of 1 depend
    // on none of them raising it.
    technical.rectangular.maximal_cut_length = number("0");
    return technical;
}

// The offending text has a meaning only when ok is false, while the scale is also checked after a
// failure.
struct scale_result
{
    bool ok;
    double scale;
    int digits;
    std::string offending;
};

scale_result run(const t_parts_list& parts, const t_stock_list& stock,
                 const t_technical_parameters& technical, int kind = scaling_kind_rectangular,
                 const std::vector<t_fractional_number>& extra = {})
{
    scale_result r;
    t_fractional_number offending;
    // The scale and digits go in without a starting value, so find_decimal_scale has to begin the
    // search itself, unlike raise_decimal_scale, which continues from what it is given.
    r.ok = find_decimal_scale(parts, stock, technical, extra.data(), static_cast<int>(extra.size()), kind,
                              r.scale, r.digits, offending);
    r.offending = offending.to_text('.');
    return r;
}
} // namespace

TEST(DecimalScaling, RaisingIsSharedAcrossValues)
{
    // These two run on through the first three calls: 12.5 needs 10, 0.125 raises that to 1000,
    // and 3 1/2 is already whole there as 3500, so nothing changes.
    double scale = 1;
    int digits = 0;
    t_fractional_number offending;
    ASSERT_TRUE(raise_decimal_scale(number("12.5"), scale, digits, offending));
    EXPECT_DOUBLE_EQ(scale, 10);
    EXPECT_EQ(digits, 1);
    ASSERT_TRUE(raise_decimal_scale(number("0.125"), scale, digits, offending));
    EXPECT_DOUBLE_EQ(scale, 1000);
    EXPECT_EQ(digits, 3);
    ASSERT_TRUE(raise_decimal_scale(number("3 1/2"), scale, digits, offending));
    EXPECT_DOUBLE_EQ(scale, 1000);

    // No power of ten up to the cap makes a third integral; the scale itself passes the cap.
    for (const char* third : {"1/3", "0.333333333"})
    {
        // A failed call leaves the scale where the search stopped, so each value needs a fresh
        // start; offending is cleared too, or the first value could satisfy the second check.
        scale = 1;
        digits = 0;
        offending.init();
        EXPECT_FALSE(raise_decimal_scale(number(third), scale, digits, offending)) << third;
        EXPECT_NEAR(offending.to_double(), 1.0 / 3, 1e-9);
        EXPECT_GT(scale, decimal_scale_cap);
    }
    scale = 1;
    digits = 0;
    // Nine decimals need 1e9, which is refused, yet the scale and digits still show how far the
    // search went.
    EXPECT_FALSE(raise_decimal_scale(number("0.123456789"), scale, digits, offending));
    EXPECT_DOUBLE_EQ(scale, 1e9);
    EXPECT_EQ(digits, 9);
    // The scaled value passes the cap before the value becomes integral.
    scale = 1;
    digits = 0;
    // At 10 the value is 30000000.5, still not whole; at 100 it is 300000005, which is too large.
    EXPECT_FALSE(raise_decimal_scale(number("3000000.05"), scale, digits, offending));
    EXPECT_EQ(offending.to_text('.'), "3000000.05");

    // The bound applies to the size of value times scale, whatever the sign: 214748364 fits at 1,
    // half a unit more does not, and -3000000 at 100 gives -300000000, which is refused.
    EXPECT_TRUE(fits_integer_range(number("214748364"), offending, 1));
    EXPECT_FALSE(fits_integer_range(number("214748364.5"), offending, 1));
    EXPECT_EQ(offending.to_text('.'), "214748364.5");
    EXPECT_FALSE(fits_integer_range(number("-3000000"), offending, 100));
    EXPECT_EQ(offending.to_text('.'), "-3000000");
}

TEST(DecimalScaling, RunsOfParts)
{
    const t_technical_parameters technical = plain_technical();
    t_parts_list parts;
    parts.append(part("600", "400"));
    t_stock_list stock;
    stock.append(sheet("2440", "1220"));

    scale_result r = run(parts, stock, technical);
    EXPECT_TRUE(r.ok);
    EXPECT_DOUBLE_EQ(r.scale, 1);
    EXPECT_EQ(r.digits, 0);

    t_technical_parameters kerf = technical;
    kerf.rectangular.cutter_thickness = number("4.4");
    r = run(parts, stock, kerf);
    EXPECT_TRUE(r.ok);
    EXPECT_DOUBLE_EQ(r.scale, 10);
    EXPECT_EQ(r.digits, 1);
    // The linear kind looks at its own section only.
    r = run(parts, stock, kerf, scaling_kind_linear);
    EXPECT_DOUBLE_EQ(r.scale, 1);

    t_parts_list third = parts;
    third.append(part("1/3", "100"));
    r = run(third, stock, technical);
    EXPECT_FALSE(r.ok);
    // The whole part is written even when it is 0, so 1/3 comes back as 0 1/3.
    EXPECT_EQ(r.offending, "0 1/3");
    // Rows that take no part are not looked at.
    third.rows[1].quantity = 0;
    EXPECT_TRUE(run(third, stock, technical).ok);
    third.rows[1].quantity = 1;
    third.rows[1].use_it = 0;
    EXPECT_TRUE(run(third, stock, technical).ok);

    // Pass one succeeds with scale 100; pass two finds 3000000 x 100 over the cap.
    t_stock_list long_stock;
    long_stock.append(sheet("3000000", "1220"));
    // The extra 0.25 is what asks for 100, although the value reported is the sheet length that no
    // longer fits at that scale. Without the extra, the last check below finds the same stock fits
    // at 1.
    r = run(parts, long_stock, technical, scaling_kind_rectangular, {number("0.25")});
    EXPECT_FALSE(r.ok);
    EXPECT_DOUBLE_EQ(r.scale, 100);
    EXPECT_EQ(r.offending, "3000000");
    EXPECT_TRUE(run(parts, long_stock, technical).ok);
}

TEST(DecimalScaling, BandsAndGrindingCountUnderTheirFlagsInTheRectangularKind)
{
    t_technical_parameters technical = plain_technical();
    t_parts_list parts;
    parts.append(part("600", "400"));
    parts.rows[0].edge_bands.left_thick = number("0.5");
    parts.rows[0].grinding.top = number("0.25");
    t_stock_list stock;
    stock.append(sheet("2440", "1220"));
    stock.rows[0].trims.bottom = number("0.1");

    // Only the trim of 0.1 counts here; with the grinding of 0.25 included the scale would be 100.
    EXPECT_DOUBLE_EQ(run(parts, stock, technical).scale, 10);
    technical.rectangular.subtract_band_thickness_from_part_size = true;
    technical.linear.subtract_band_thickness_from_part_size = true;
    // A band of 0.5 is whole at 10 as well, so counting it asks for nothing beyond the trim.
    EXPECT_DOUBLE_EQ(run(parts, stock, technical).scale, 10);
    technical.rectangular.add_grinding_thickness_to_part_size = true;
    EXPECT_DOUBLE_EQ(run(parts, stock, technical).scale, 100);
    // The grinding flag was set in the rectangular section only, so the linear kind stays at the
    // 10 its trim needs.
    EXPECT_DOUBLE_EQ(run(parts, stock, technical, scaling_kind_linear).scale, 10);
    stock.rows[0].use_it = 0;
    // With the sheet out of use its trim drops out. The result is 1 although the linear band flag
    // is on, so the 0.5 band does not count in this kind.
    EXPECT_DOUBLE_EQ(run(parts, stock, technical, scaling_kind_linear).scale, 1);
}

TEST(DecimalScaling, OneResultSheet)
{
    const t_technical_parameters technical = plain_technical();
    t_result_sheet result;
    result.board.length = number("2440");
    result.board.width = number("1220");
    result.pieces.resize(1);
    result.pieces[0].length = number("600");
    result.pieces[0].width = number("400");
    result.pieces[0].edge_bands.top_thick = number("0.5"); // pieces count bands whatever the flags

    double scale = 0;
    int digits = 0;
    t_fractional_number offending;
    // The scale starts at 0 here and at 10 in the next call, yet neither affects the result: both
    // find functions start the search anew.
    ASSERT_TRUE(find_sheet_decimal_scale_no_part(result, technical, scale, digits, offending));
    EXPECT_DOUBLE_EQ(scale, 10);
    const t_part demand = part("300.25", "200");
    ASSERT_TRUE(find_sheet_decimal_scale(result, demand, technical, scale, digits, offending));
    EXPECT_DOUBLE_EQ(scale, 100);
    EXPECT_EQ(digits, 2);

    // Extending keeps the running scale and raises it by the part alone.
    scale = 10;
    digits = 1;
    // The part needs 1000, and the board's 2440 still fits there as 2440000.
    ASSERT_TRUE(extend_sheet_decimal_scale(result, part("7.125", "1"), technical, scale, digits, offending));
    EXPECT_DOUBLE_EQ(scale, 1000);
    EXPECT_EQ(digits, 3);
    result.board.length = number("300000");
    // The scale is still 1000 from the call above. The part would fit, but the board is checked
    // again at the running scale, and 300000 x 1000 is out of range, so the board's length is the
    // value reported.
    EXPECT_FALSE(extend_sheet_decimal_scale(result, part("7.125", "1"), technical, scale, digits, offending));
    EXPECT_EQ(offending.to_text('.'), "300000");
}
