#pragma once
// Small projects for the run controller's tests; their plans go through the
// shared result-sheet checker.

#include "../support/run_check/result_sheet_check.h"
#include "run/analyzer.h"

#include <string>

// Sizes are texts as typed ("3 3/8", "350.5", "1200").
t_fractional_number number(const char* text);
// A part in rotation mode (allow_rotation 0 or 1), or in grain mode when
// allow_rotation is 255 (then `grain` counts).
t_part make_part(const char* length, const char* width, int quantity, const char* material = "wood",
                 const char* label = "", unsigned char allow_rotation = 1, unsigned char grain = 255);
t_stock_item make_stock(const char* length, const char* width, int quantity, const char* material = "wood",
                        double price = 0.0, const char* label = "");
// A 6 x 4 L (the upper right 3 x 2 cut away) as a drawn outline, labelled
// "L", turning by quarter turns.
t_part drawn_l_part(int quantity, const char* material);

// A piece of the part at (x, y), as the run places it, standing for the
// demand row `demand_index`.
t_placed_piece piece_of(const t_part& part, int demand_index, const char* x, const char* y);
t_waste_piece waste_of(const char* x, const char* y, const char* length, const char* width);
// A sheet of the stock row, of the given quantity, holding nothing yet.
t_result_sheet sheet_of(const t_stock_list& stock, int row, int quantity);

// Level 1 and a fixed seed keep every run short and reproducible.
void use_fast_settings(t_analyzer& analyzer);
// Start as the main window does it, then the run on this thread.
t_run_summary run_now(t_analyzer& analyzer);

// Pieces on all result sheets, each sheet counted its quantity times.
int placed_units(const t_analyzer& analyzer);

// Runs the checker and fails the calling test on any fault.
#define EXPECT_PLAN_VALID(analyzer)                                                                          \
    do                                                                                                       \
    {                                                                                                        \
        const sheet_check::report plan_report_ = check_result_sheets(analyzer);                              \
        EXPECT_TRUE(plan_report_.ok()) << plan_report_.text();                                               \
    } while (0)

// The rows of a list as XML text: two lists print alike exactly when their
// rows hold the same values.
std::string rows_text(const t_parts_list& parts);
std::string rows_text(const t_stock_list& stock);

// A test name made of a case's description: every character that is not a
// letter or a digit becomes "_".
std::string test_name_of(const char* description);

// Text of an exact number with "." as decimal character.
std::string text_of(const t_fractional_number& value);
