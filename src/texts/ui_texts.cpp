#include "texts/ui_texts.h"

// Zero-initialised: every text is empty until the first fill.
#define QUIL_DEFINE_UI_TEXT(name, bytes) char name[bytes];
QUIL_UI_TEXT_SLOTS(QUIL_DEFINE_UI_TEXT)
#undef QUIL_DEFINE_UI_TEXT
