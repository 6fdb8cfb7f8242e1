#pragma once
// The interface language of the whole program: the program's own texts and
// the texts the toolkit forms itself (the buttons of message boxes, of the
// progress window and of the file choosers).

// Selects the configured language for both; where the toolkit has no
// catalogue for it, its texts stay in English.
void select_interface_language(const char* name);
