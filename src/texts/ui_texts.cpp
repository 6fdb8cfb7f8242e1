#include "texts/ui_texts.h"

#define QUIL_DEFINE_UI_TEXT(name, bytes) char name[bytes];
QUIL_UI_TEXT_SLOTS(QUIL_DEFINE_UI_TEXT)
#undef QUIL_DEFINE_UI_TEXT

namespace
{
// File readers form their reasons from these texts, and start-up reads its
// settings files before it fills the table: English is there from the start,
// so no reason is ever formed from an empty text. The buffers are zeroed
// before any dynamic initialisation runs.
const bool english_from_the_start = (fill_ui_texts_english(), true);
} // namespace
