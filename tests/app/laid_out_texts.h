#pragma once
// The texts the toolkit hands the text layout library to lay out, measure
// and draw, as their lengths: every Pango layout's text goes through
// pango_layout_set_text, which the GUI test programs stand in for (passing
// each call on to Pango), whoever calls it (a device context, a grid's
// renderer, a GTK widget).

#include <cstddef>

// The longest text, in bytes, since the last forget_laid_out_texts.
std::size_t longest_laid_out_text();
void forget_laid_out_texts();
