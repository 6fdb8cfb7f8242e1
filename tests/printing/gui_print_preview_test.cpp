// The print preview shows the paper: a page rendered by the toolkit's
// wxPrintPreview, opened through the program's preview command, matches the
// same page printed into a PDF file and rasterised. The drawing covers the
// same share of the page and a text line is as high a share of it.

#include "app/interface_settings.h"
#include "drawing/ui_state.h"
#include "drawing_fixtures.h"
#include "gui_pages.h"
#include "model/part.h"
#include "printing/printout_adhesive_labels.h"
#include "printing/printout_sheets.h"
#include "texts/ui_texts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

namespace
{
// The preview's page is drawn at the screen's 96 dots per inch at 100 %. The
// PostScript printer writes its texts in the PostScript standard face, whose
// glyphs stand a few percent apart from the preview's.
constexpr int raster_dpi = 96;

void expect_close(double preview, double printed, double tolerance, const char* what, const std::string& name)
{
    EXPECT_NEAR(preview, printed, tolerance * std::max(std::fabs(printed), 1e-9))
        << name << ": " << what << " preview " << preview << ", printed " << printed;
}

// Page 1 of a fresh printout in the preview and on paper, compared.
void compare_preview_with_print(const std::function<std::unique_ptr<wxPrintout>()>& make_printout,
                                const std::string& name)
{
    std::unique_ptr<wxPrintout> shown = make_printout();
    std::unique_ptr<wxPrintout> for_printing = make_printout();
    const wxImage preview = preview_page(shown.release(), for_printing.release(), 1);
    ASSERT_TRUE(preview.IsOk()) << name;
    std::unique_ptr<wxPrintout> printed_printout = make_printout();
    const std::vector<wxImage> pages = print_to_pdf_pages(*printed_printout, name, raster_dpi);
    ASSERT_FALSE(pages.empty()) << name;
    const wxImage& printed = pages[0];
    save_side_by_side(preview, printed, name + "_preview_and_print");

    // The same paper in both.
    expect_close(double(preview.GetWidth()) / preview.GetHeight(),
                 double(printed.GetWidth()) / printed.GetHeight(), 0.02, "page proportions", name);
    const t_page_measures p = measure_page(preview);
    const t_page_measures q = measure_page(printed);
    expect_close(p.right - p.left, q.right - q.left, 0.1, "drawing's width share", name);
    expect_close(p.bottom - p.top, q.bottom - q.top, 0.1, "drawing's height share", name);
    EXPECT_NEAR(p.left, q.left, 0.03) << name;
    EXPECT_NEAR(p.top, q.top, 0.03) << name;
    ASSERT_GT(q.line, 0.0) << name;
    expect_close(p.line, q.line, 0.1, "text line's share", name);
}

t_part label_part(int quantity)
{
    t_part part;
    part.length = t_fractional_number::from_int(600);
    part.width = t_fractional_number::from_int(400);
    part.quantity = quantity;
    part.label.assign_text("Oak");
    return part;
}
} // namespace

TEST(t_print_preview, result_sheets_in_every_direction_look_as_on_paper)
{
    fill_ui_texts_english();
    t_interface_settings settings;
    settings.show_color_pieces_2d = true;
    settings.font_print = t_font_record("DejaVu Sans", 20, false, false);
    const std::vector<t_result_sheet> sheets = {fixture_sheet()};
    t_ui_state view;
    view.zoom_level = view.base_zoom = t_ui_state::default_zoom;
    view.scale = 1.0;
    const struct
    {
        int direction;
        const char* name;
    } cases[] = {{print_as_it_is, "preview_sheet_as_it_is"},
                 {print_rotated, "preview_sheet_rotated"},
                 {print_automatic, "preview_sheet_automatic"}};
    for (const auto& c : cases)
        compare_preview_with_print(
            [&] {
                return std::make_unique<t_printout_sheets>("My printout", c.direction, sheets, settings,
                                                           view);
            },
            c.name);
}

TEST(t_print_preview, adhesive_labels_look_as_on_paper)
{
    t_adhesive_labels_settings layout;
    layout.font = t_font_record("DejaVu Sans", 20, false, false);
    layout.num_rows = 8;
    layout.num_cols = 3;
    layout.show_label = true;
    layout.show_date = false;
    layout.show_custom_text1 = false;
    const std::vector<t_part> parts = {label_part(24)};
    compare_preview_with_print(
        [&] { return std::make_unique<t_printout_adhesive_labels>(parts, layout, "Adhesive labels"); },
        "preview_labels");
}
