#pragma once
// A way round a fault of GTK's print dialog that ends the program (see
// print_dialog_guard.cpp). Every print dialog the program opens, from a print
// command or from the print preview's Print button, runs with it.

// Installs the guard for every print dialog from here on; once is enough,
// further calls do nothing.
void keep_a_printer_selected_in_print_dialogs();
