/*
 * Chooses where a rectangle's texts go by walking a chain of fit tests: the first branch that
 * holds adds its texts to the target and returns its name, so the order of the branches is the
 * order of preference. Pieces and wastes are first turned into a t_text_box of doubles, and
 * place_sizes serves both, also as the fallback when a label or customer finds no room. Nothing is
 * measured here: the widths and heights passed in must belong to the same strings and the target's
 * font, or tests and centring are off. The returned names are string literals, so callers free
 * nothing.
 */
#include "drawing/piece_texts.h"

#include "model/result_sheet.h"

// Can be const although the drawing grows, because the target holds a reference to it; the drawing
// must therefore outlive the target.
void t_text_target::add(const std::string& text, double x, double y, double angle) const
{
    drawing.add_text_with_font_record(layer, text.c_str(), font, pen, brush, x, y, angle);
}

namespace
{
// A piece's or waste's rectangle; y1 is the upper edge as drawn.
struct t_text_box
{
    double x0, y0, x1, y1, len, wid, cx, cy;
};

// A template because pieces and wastes are separate types with the same corner and size members.
// The centre is the lower left corner plus half the size: x0 = 100 and len = 60 give cx = 130.
template <typename T> t_text_box text_box_of(const T& r)
{
    t_text_box box;
    box.x0 = r.top_x.to_double();
    box.y0 = r.top_y.to_double();
    box.x1 = r.bottom_x.to_double();
    box.y1 = r.bottom_y.to_double();
    box.len = r.length.to_double();
    box.wid = r.width.to_double();
    box.cx = box.x0 + box.len / 2;
    box.cy = box.y0 + box.wid / 2;
    return box;
}

// How the joined size text of layouts S5 and S6 is written and measured.
struct t_joint
{
    double fit_horizontal; // counted for the "x" in the horizontal fit test
    double fit_turned;     // the same in the turned fit test
    double centre;         // counted for the "x" when centring
    bool three_texts;      // length, "x" and width as separate texts
};

constexpr double turned = 90;

// The joined size text starting at e along the line at `across` (x0 when turned).
void add_joined_sizes(const t_text_target& target, const t_size_texts& sizes, bool three_texts,
                      bool is_turned, double across, double e, double a, double M)
{
    const double angle = is_turned ? turned : 0;
    // Here along is the coordinate in the writing direction and across the fixed one; for turned
    // text they change places as x and y.
    const auto at = [&](const std::string& text, double along)
    {
        if (is_turned)
            target.add(text, across, along, angle);
        else
            target.add(text, along, across, angle);
    };
    // As one string, the font itself decides where the width text begins; as three texts, the "x"
    // gets a slot of exactly M.
    if (!three_texts)
    {
        at(sizes.length + "x" + sizes.width, e);
        return;
    }
    // With e = 10, a = 30 and M = 8 the length starts at 10, the "x" at 40 and the width at 48.
    at(sizes.length, e);
    at("x", e + a);
    at(sizes.width, e + a + M);
}

const char* place_sizes(const t_text_target& target, const t_text_box& g, const t_size_texts& sizes, double a,
                        double b, double M, double H, const t_joint& joint)
{
    // Length centred on the upper edge, width turned and centred on the left edge. A rectangle
    // that would also pass later tests still gets this layout.
    if (g.len >= a + M && g.wid >= b)
    {
        target.add(sizes.length, g.cx - a / 2, g.y1, 0);
        target.add(sizes.width, g.x0, g.cy - b / 2, turned);
        return "S1";
    }
    // Getting here with wid >= b means that S1 failed on len, so the length text gives up its
    // centring and ends flush with the right edge.
    if (g.len >= a && g.wid >= b + H)
    {
        target.add(sizes.length, g.x1 - a, g.y1, 0);
        target.add(sizes.width, g.x0, g.cy - b / 2, turned);
        return "S2";
    }
    // Two lines, the second anchored one line height lower. With a = 30, b = 20, M = H = 8, a 30 x
    // 16 rectangle fails S1 (len 38 needed) and S2 (wid 28 needed) and lands here.
    if (g.len >= a && g.len >= b && g.wid >= 2 * H)
    {
        target.add(sizes.length, g.cx - a / 2, g.y1, 0);
        target.add(sizes.width, g.cx - b / 2, g.y1 - H, 0);
        return "S3";
    }
    // S3 turned: a turned text covers H to the right of its anchor, so the second column starts at
    // x0 + H.
    if (g.wid >= a && g.wid >= b && g.len >= 2 * H)
    {
        target.add(sizes.length, g.x0, g.cy - a / 2, turned);
        target.add(sizes.width, g.x0 + H, g.cy - b / 2, turned);
        return "S4";
    }
    // A single line is left, so the widths add up. For a piece with a = 30, b = 20 and M = 8 this
    // needs len >= 58 and starts 29 left of the centre.
    if (g.wid >= H && g.len >= a + b + joint.fit_horizontal)
    {
        add_joined_sizes(target, sizes, joint.three_texts, false, g.y1, g.cx - (a + b + joint.centre) / 2, a,
                         M);
        return "S5";
    }
    if (g.len >= H && g.wid >= a + b + joint.fit_turned)
    {
        add_joined_sizes(target, sizes, joint.three_texts, true, g.x0, g.cy - (a + b + joint.centre) / 2, a,
                         M);
        return "S6";
    }
    return "";
}

// For a piece the "x" counts as M in both fit tests and in the centring, so a text that passes the
// test also starts inside the rectangle.
t_joint piece_joint(double M, bool three_texts)
{
    return {M, M, M, three_texts};
}

// Sizes with one more text (the label or the customer) of width c.
const char* place_sizes_and_text(const t_text_target& target, const t_placed_piece& piece,
                                 const t_size_texts& sizes, const std::string& text, double a, double b,
                                 double c, double M, double H)
{
    const t_text_box g = text_box_of(piece);
    const std::string joined = sizes.length + "x" + sizes.width;
    const auto sizes_top_and_left = [&](double length_x)
    {
        target.add(sizes.length, length_x, g.y1, 0);
        target.add(sizes.width, g.x0, g.cy - b / 2, turned);
    };
    // The text is centred M / 2 right of the middle to allow for the turned width at the left
    // edge; anchoring it at cy + H / 2 puts the middle of its line on cy.
    if (g.len >= a + M && g.wid >= b + M && g.len >= c + M && g.wid >= 2 * H)
    {
        sizes_top_and_left(g.cx - a / 2);
        target.add(text, g.cx + M / 2 - c / 2, g.cy + H / 2, 0);
        return "L1";
    }
    // Two alternative tests share one placement: the first asks for the margin M beside the length
    // text, the second beside the width and the extra text.
    if ((g.len >= a + M && g.wid >= b && g.len >= c && g.wid >= 2 * H) ||
        (g.len >= a && g.wid >= b + M && g.len >= c + M && g.wid >= 2 * H))
    {
        sizes_top_and_left(g.cx + M / 2 - a / 2);
        target.add(text, g.cx + M / 2 - c / 2, g.cy + H / 2, 0);
        // Repeats the first test to find the name. Its wid >= 2 * H is left out because both
        // alternatives required it; when both hold, the name is L2.
        return g.len >= a + M && g.wid >= b && g.len >= c ? "L2" : "L3";
    }
    if (g.len >= a && g.wid >= b + 2 * M && g.len >= c)
    {
        sizes_top_and_left(g.cx + M / 2 - a / 2);
        // Anchored one line above the lower edge, so the text lies inside the
        // piece like the texts of every other layout.
        target.add(text, g.cx + M / 2 - c / 2, g.y0 + H, 0);
        return "L4";
    }
    if (g.wid >= 2 * H && g.len >= a + b + M && g.len >= c)
    {
        target.add(joined, g.cx - (a + b + M) / 2, g.y1, 0);
        target.add(text, g.cx - c / 2, g.y1 - H, 0);
        return "L5";
    }
    // One M is counted for the "x" and one for the blank: a = 30, b = 20, c = 40 and M = 8 need
    // len >= 106, and the line starts 53 left of the centre.
    if (g.wid >= H && g.len >= a + b + c + 2 * M)
    {
        target.add(joined + " " + text, g.cx - (a + b + c + 2 * M) / 2, g.y1, 0);
        return "L6";
    }
    // Three lines anchored at y1, y1 - H and y1 - 2 * H; the last reaches down to y1 - 3 * H,
    // hence the height asked for.
    if (g.wid >= 3 * H && g.len >= a && g.len >= b && g.len >= c)
    {
        target.add(sizes.length, g.cx - a / 2, g.y1, 0);
        target.add(sizes.width, g.cx - b / 2, g.y1 - H, 0);
        target.add(text, g.cx - c / 2, g.y1 - 2 * H, 0);
        return "L7";
    }
    if (g.len >= a + M && g.wid >= b + M && g.wid >= c + M)
    {
        sizes_top_and_left(g.cx - a / 2);
        target.add(text, g.cx + H / 2, g.cy + M / 2 - c / 2, turned);
        return "L8";
    }
    if (g.len >= 2 * H && g.wid >= a + b + M && g.wid >= c)
    {
        target.add(joined, g.x0, g.cy - (a + b + M) / 2, turned);
        target.add(text, g.x0 + H, g.cy + M / 2 - c / 2, turned);
        return "L9";
    }
    if (g.wid >= a && g.wid >= b && g.wid >= c && g.len >= 3 * H)
    {
        target.add(sizes.length, g.x0, g.cy - a / 2, turned);
        target.add(sizes.width, g.x0 + H, g.cy - b / 2, turned);
        target.add(text, g.x0 + 2 * H, g.cy - c / 2, turned);
        return "L10";
    }
    // L6 turned, the last layout that still carries the extra text.
    if (g.len >= H && g.wid >= a + b + c + 2 * M)
    {
        target.add(joined + " " + text, g.x0, g.cy - (a + b + c + 2 * M) / 2, turned);
        return "L11";
    }
    // The extra text is dropped from here on; a returned name beginning with S, or an empty one,
    // tells the caller so.
    return place_sizes(target, g, sizes, a, b, M, H, piece_joint(M, false));
}

// One text alone, centred; horizontal unless the piece is narrower than high.
const char* place_one_text(const t_text_target& target, const t_placed_piece& piece, const std::string& text,
                           double w, double H)
{
    const t_text_box g = text_box_of(piece);
    // Compares the stored fractional numbers, not the converted doubles; a square piece is written
    // horizontally.
    if (t_fractional_number::greater_or_equal(piece.length, piece.width))
    {
        target.add(text, g.cx - w / 2, g.cy + H / 2, 0);
        return "H";
    }
    // A turned text extends right and up from its anchor, so both coordinates step back by half
    // its extent.
    target.add(text, g.cx - H / 2, g.cy - w / 2, turned);
    return "V";
}
} // namespace

const char* place_piece_sizes(const t_text_target& target, const t_placed_piece& piece,
                              const t_size_texts& sizes, double a, double b, double M, double H)
{
    return place_sizes(target, text_box_of(piece), sizes, a, b, M, H, piece_joint(M, false));
}

const char* place_piece_sizes_and_label(const t_text_target& target, const t_placed_piece& piece,
                                        const t_size_texts& sizes, double a, double b, double c, double M,
                                        double H)
{
    return place_sizes_and_text(target, piece, sizes, piece.label.c_str(), a, b, c, M, H);
}

const char* place_piece_sizes_and_customer(const t_text_target& target, const t_placed_piece& piece,
                                           const t_size_texts& sizes, double a, double b, double d, double M,
                                           double H)
{
    return place_sizes_and_text(target, piece, sizes, piece.customer.c_str(), a, b, d, M, H);
}

const char* place_piece_sizes_label_and_customer(const t_text_target& target, const t_placed_piece& piece,
                                                 const t_size_texts& sizes, double a, double b, double c,
                                                 double d, double M, double H)
{
    const t_text_box g = text_box_of(piece);
    const std::string label = piece.label.c_str();
    const std::string customer = piece.customer.c_str();
    // The label's line ends where the customer's begins, at cy: with cy = 50 and H = 8 they cover
    // 50 to 58 and 42 to 50.
    if (g.len >= a + M && g.wid >= b + M && g.len >= c + M && g.len >= d + M && g.wid >= 3 * H)
    {
        target.add(sizes.length, g.cx - a / 2, g.y1, 0);
        target.add(sizes.width, g.x0, g.cy - b / 2, turned);
        target.add(label, g.cx + M / 2 - c / 2, g.cy + H, 0);
        target.add(customer, g.cx + M / 2 - d / 2, g.cy, 0);
        return "C1";
    }
    if (g.wid >= 3 * H && g.len >= a + b + M && g.len >= c && g.len >= d)
    {
        add_joined_sizes(target, sizes, true, false, g.y1, g.cx - (a + b + M) / 2, a, M);
        target.add(label, g.cx - c / 2, g.y1 - H, 0);
        target.add(customer, g.cx - d / 2, g.y1 - 2 * H, 0);
        return "C2";
    }
    if (g.len >= 3 * H && g.wid >= a + b + M && g.wid >= c && g.wid >= d)
    {
        add_joined_sizes(target, sizes, true, true, g.x0, g.cy - (a + b + M) / 2, a, M);
        target.add(label, g.x0 + H, g.cy + M / 2 - c / 2, turned);
        target.add(customer, g.x0 + 2 * H, g.cy + M / 2 - d / 2, turned);
        return "C3";
    }
    // Label and customer are dropped together; a layout with just one of them is not tried.
    return place_sizes(target, g, sizes, a, b, M, H, piece_joint(M, true));
}

const char* place_piece_label_and_customer(const t_text_target& target, const t_placed_piece& piece, double c,
                                           double d, double H)
{
    const t_text_box g = text_box_of(piece);
    // No turned layout is tried, so a tall piece narrower than either text gets nothing.
    if (!(g.len >= c && g.len >= d && g.wid >= 2 * H))
        return "";
    target.add(piece.label.c_str(), g.cx - c / 2, g.cy + H, 0);
    target.add(piece.customer.c_str(), g.cx - d / 2, g.cy, 0);
    return "LC";
}

const char* place_piece_label(const t_text_target& target, const t_placed_piece& piece, double c, double H)
{
    return place_one_text(target, piece, piece.label.c_str(), c, H);
}

const char* place_piece_customer(const t_text_target& target, const t_placed_piece& piece, double d, double H)
{
    return place_one_text(target, piece, piece.customer.c_str(), d, H);
}

const char* place_waste_sizes(const t_text_target& target, const t_waste_piece& waste,
                              const t_size_texts& sizes, double a, double b, double M, double H, double X)
{
    // With a = 30, b = 20, M = 8 and X = 5, S5 needs len >= 55 while S6 needs wid >= 58; both
    // start 27.5 before the centre.
    return place_sizes(target, text_box_of(waste), sizes, a, b, M, H, {X, M, X, false});
}
