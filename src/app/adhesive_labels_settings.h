#pragma once
// The page layout of adhesive labels: one for the parts, one for the stock.

#include "app/font_record.h"
#include "core/cstring.h"

#include <pugixml.hpp>

#include <cstdint>

// A page holds at most this many rows and as many columns: the labels window
// offers no more, and a settings file asking for more is bounded to it.
constexpr int32_t max_label_rows = 100;
constexpr int32_t max_label_columns = 100;

struct t_adhesive_labels_settings
{
    bool print_1d = false;
    bool print_2d = true;
    int32_t num_rows = 8;
    int32_t num_cols = 3;
    int32_t distance_between_rows = 10;
    // Percent of the page (of the label for `label_margin_percent`).
    double paper_top_margin_percent = 1.0;
    double paper_left_margin_percent = 1.0;
    double paper_right_margin_percent = 1.0;
    double paper_bottom_margin_percent = 1.0;
    double label_margin_percent = 1.0;
    double paper_top_margin = 1.0;
    double paper_left_margin = 1.0;
    double paper_right_margin = 1.0;
    double paper_bottom_margin = 1.0;
    double label_margin = 0.1;
    bool show_company = true;
    bool show_customer = true;
    bool show_label = true;
    bool show_size = true;
    bool show_edge_band = true;
    bool show_material = true;
    bool show_date = true;
    bool show_custom_text1 = true;
    t_cstring text1;
    bool print_all_parts = true;
    t_font_record font;

    bool write_xml(pugi::xml_node element) const;
    // Missing elements take the reader defaults, which differ from the
    // constructor's (print_2d false, distance 0, every margin 0); a missing
    // "font" keeps the font. The printout divides the page by the rows and
    // columns and takes both margins of a side from it, so rows and columns
    // read as 1 to 100 and the margins are held as bound_label_margins holds them.
    bool read_xml(pugi::xml_node element);
};

// The margins as the labels window accepts them: every percentage a finite
// number of 0 or more, top + bottom and left + right each under 100 (a pair
// that is not is scaled down together to max_paper_margins_percent) and the
// margin inside a label at most 49. Margins the window accepts stay as they are.
constexpr double max_paper_margins_percent = 99.0;
void bound_label_margins(t_adhesive_labels_settings& settings);
