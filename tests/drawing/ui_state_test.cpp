/*
 * Checks the view state that the drawing code works from: its starting values, the zoom arithmetic
 * and the two ways of resetting it. Scale follows from the fit scale times the zoom level over a
 * base of 20, so level 20 shows the sheet exactly at fit scale. Resetting the view keeps the fit
 * scale, while destroy also drops the drawing and the selection.
 */
#include "drawing/ui_state.h"

#include <gtest/gtest.h>

namespace
{
TEST(UiState, StartsWithNothingShown)
{
    t_ui_state state;
    EXPECT_EQ(state.current_sheet, nullptr);
    EXPECT_EQ(state.current_sheet_index, -1);
    EXPECT_EQ(state.zoom_level, 20);
    EXPECT_EQ(state.base_zoom, 20);
    EXPECT_EQ(state.selected_cut_index, -1);
    EXPECT_EQ(state.result_state, 0);
    EXPECT_EQ(state.decimals, 3);
    EXPECT_TRUE(state.run_done);
    EXPECT_FALSE(state.parts_modified);
    EXPECT_EQ(state.drawing.num_layers(), 0);
    EXPECT_EQ(ui_state.current_sheet, nullptr);
}

TEST(UiState, WheelZoomStaysBetweenOneAndTenTimesTheBase)
{
    struct t_case
    {
        int32_t from;
        int rotation;
        int steps;
        int32_t expected;
    };
    // The size of the rotation does not matter, only its sign: three calls with -1 go from 20 to
    // 17, and 0 counts as zooming in. The largest int32_t start must come down to 200 without
    // overflowing.
    for (const t_case& c : {t_case{195, 120, 10, 200}, t_case{1, -120, 5, 1}, t_case{20, 0, 1, 21},
                            t_case{20, -1, 3, 17}, t_case{2147483647, 1, 1, 200}})
    {
        SCOPED_TRACE(c.from);
        t_ui_state state;
        state.fit_scale = 0.5;
        state.zoom_level = c.from;
        for (int i = 0; i < c.steps; ++i)
            state.zoom_by_wheel(c.rotation);
        EXPECT_EQ(state.zoom_level, c.expected);
        EXPECT_DOUBLE_EQ(state.scale, 0.5 * c.expected / 20);
    }
}

TEST(UiState, ShowingASheetResetsZoomAndPan)
{
    t_ui_state state;
    state.set_fit_scale(2.0);
    EXPECT_DOUBLE_EQ(state.scale, 2.0);
    state.set_zoom_level(37);
    state.offset_x = 12;
    state.offset_y = -40;
    // The double operand comes first, so this is 3.7 and not an integer division.
    EXPECT_DOUBLE_EQ(state.scale, 2.0 * 37 / 20);
    state.reset_view();
    EXPECT_EQ(state.zoom_level, 20);
    EXPECT_EQ(state.offset_x, 0);
    EXPECT_EQ(state.offset_y, 0);
    EXPECT_DOUBLE_EQ(state.scale, 2.0);
}

TEST(UiState, DestroyForgetsTheSheetAndTheDrawing)
{
    t_ui_state state;
    // Each value set here differs from its default, so a reset that misses one shows up.
    state.drawing.add_layer("draw");
    state.current_sheet_index = 3;
    state.selected_piece_index = 2;
    state.zoom_level = 90;
    state.result_state = 2;
    state.run_done = false;
    state.results_from_project = true;
    state.destroy();
    EXPECT_EQ(state.drawing.num_layers(), 0);
    EXPECT_EQ(state.current_sheet_index, -1);
    EXPECT_EQ(state.selected_piece_index, -1);
    EXPECT_EQ(state.zoom_level, 20);
    EXPECT_EQ(state.result_state, 0);
    EXPECT_TRUE(state.run_done);
    EXPECT_FALSE(state.results_from_project);
}
} // namespace
