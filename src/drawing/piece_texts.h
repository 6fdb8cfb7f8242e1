#pragma once
// The texts of one placed piece inside its rectangle of the cutting diagram:
// its sizes, label and customer, or a combination. Each routine tries its
// layouts in a fixed order and uses the first whose fit tests all hold (the
// sizes take precedence over a label or a customer); a text that fits no
// layout is dropped. Only the routines for one text alone have no fit test.
//
// Measures are in drawing units: a, b the widths of the length and width
// texts, c the label's, d the customer's, M the width of "W" (the margin unit,
// also counted for the "x" and the blank of joined texts), H the height of "W"
// (the line height and the width of a turned column). A text at (x, y) with
// angle 0 covers x..x+w and y-h..y; turned by 90 degrees it runs upwards from
// (x, y) and covers x..x+h and y..y+w.
//
// Every routine returns the name of the layout it used ("S1" to "S6" for the
// sizes, "L1" to "L11" with a label or customer, "C1" to "C3" with both, "LC"
// for label and customer alone, "H" or "V" for one text alone), or "" when
// nothing fitted.

#include "app/font_record.h"
#include "drawing/drawing.h"

#include <string>

class t_placed_piece;
class t_waste_piece;

// Where the texts go: a layer of a drawing, with the font and the text pen
// and brush every added text carries.
struct t_text_target
{
    t_drawing& drawing;
    int layer;
    const t_font_record& font;
    t_drawing_pen pen{1, 0};
    t_drawing_brush brush{0, fill_solid};

    void add(const std::string& text, double x, double y, double angle) const;
};

// The two size texts of a rectangle, as the fractional numbers print them.
struct t_size_texts
{
    std::string length;
    std::string width;
};

const char* place_piece_sizes(const t_text_target& target, const t_placed_piece& piece,
                              const t_size_texts& sizes, double a, double b, double M, double H);
const char* place_piece_sizes_and_label(const t_text_target& target, const t_placed_piece& piece,
                                        const t_size_texts& sizes, double a, double b, double c, double M,
                                        double H);
const char* place_piece_sizes_and_customer(const t_text_target& target, const t_placed_piece& piece,
                                           const t_size_texts& sizes, double a, double b, double d, double M,
                                           double H);
const char* place_piece_sizes_label_and_customer(const t_text_target& target, const t_placed_piece& piece,
                                                 const t_size_texts& sizes, double a, double b, double c,
                                                 double d, double M, double H);
const char* place_piece_label_and_customer(const t_text_target& target, const t_placed_piece& piece, double c,
                                           double d, double H);
const char* place_piece_label(const t_text_target& target, const t_placed_piece& piece, double c, double H);
const char* place_piece_customer(const t_text_target& target, const t_placed_piece& piece, double d,
                                 double H);

// The size texts of a waste: the size layouts of a piece, except that the
// joined text is measured with X, the real width of "x" (in the turned joined
// layout only for the centring). Layouts "S1" to "S6" as for a piece.
const char* place_waste_sizes(const t_text_target& target, const t_waste_piece& waste,
                              const t_size_texts& sizes, double a, double b, double M, double H, double X);
