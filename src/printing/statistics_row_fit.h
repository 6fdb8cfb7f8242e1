#pragma once
// The rows of a statistics table sized to their cells as the toolkit's
// wxGrid::AutoSizeRows(true) sizes them: each row as tall as its tallest cell
// or its label, plus the toolkit's margin, and that height its least (a
// height below the grid's least acceptable one leaves the row as it was).
//
// The toolkit measures every cell and moves every later row as it sets each
// row's height: half a minute for a plan of 100 000 sheets. Here the cells
// of a column that must be as tall share one measured height: lines whose
// characters fall in the same classes in the same order, whatever their
// script (drawn in the same runs of the same fonts, line_classes.h), and so
// the row labels; in a wrapping column, texts whose glyphs have the same
// widths, blank for blank, where the font's widths add up (whole pixels, no
// kerning), else texts short enough to fit whatever the rounding; and equal
// texts. Each height is measured on the first cell that needs it, by its
// own renderer as the toolkit does. When many rows change, they are handed
// back to the grid in order, each sized as it comes, so that no row is moved
// more than once; sizing again for the same texts, widths and fonts (a
// resized window) only puts back the rows dragged since.
//
// The cells of a column share its font and renderer (the tables give single
// cells colours only) and no cell spans others.

class t_statistics_cells;
class wxGrid;

void fit_rows_to_cells(wxGrid& grid, t_statistics_cells& table);
