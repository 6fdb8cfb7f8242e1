#include "texts/ui_texts.h"

// No Latvian texts yet: every buffer keeps the text it held, English after start-up.
void fill_ui_texts_latvian() {}
