/*
 * Hands Greek wordings to set_ui_text in one straight run of calls, a text id and a literal at a
 * time, with no branch, loop or return value. Some wordings are complete sentences or labels;
 * others are lower-case clauses meant to stand inside or after another text. Markers such as %1,
 * %2 and %3 pass through unfilled: their numbers, not their place in the sentence, tell which
 * argument belongs there, so a rewording may move them but has to keep the numbers. A long wording
 * is split over adjacent literals, which the language joins with nothing in between.
 */
#include "texts/ui_texts.h"

// Greek wording as the program has always shown it: the question mark is the
// ASCII semicolon, and the blank that ends the tables caption is part of it.

void fill_ui_texts_greek()
{
    // No id occurs twice below, so no later call replaces the wording of an earlier one; the calls
    // run roughly alphabetically by id, which makes a duplicate easy to spot. The literals hold
    // plain Greek letters, so the bytes passed on depend on the encoding in which this source is
    // saved and compiled.
    set_ui_text(txt_2_panels, "2 φύλλα");
    // The marker stands for the largest number of characters, not bytes. Greek letters take two
    // bytes each in UTF-8, so a limit counted in bytes would give the user a number about twice
    // too high.
    set_ui_text(txt_a_cell_editor_holds_at_most,
                "Ο επεξεργαστής ενός κελιού χωράει το πολύ %1 χαρακτήρες: το κείμενο δεν έγινε δεκτό.");
    // Lower case and no full stop mark a clause that gives a reason. It reads correctly after a
    // colon or inside brackets, so a capital or a final stop added here would show up in the
    // middle of a sentence.
    set_ui_text(txt_a_section_of_it_does_not_read, "μια ενότητά του δεν διαβάζεται");
    set_ui_text(
        txt_a_text_that_would_read_back_otherwise,
        "Ένα κείμενο που θα διαβαζόταν διαφορετικά (ένας χαρακτήρας ελέγχου ή byte που δεν είναι %1)");
    // One wording covers two causes, a negative value and a value that is not a number. Part sizes
    // have a separate text for each of these two causes further down.
    set_ui_text(txt_a_trim_is_negative, "ένα περιθώριο αποκοπής είναι αρνητικό ή δεν είναι αριθμός");
    set_ui_text(txt_about, "Περί");
    set_ui_text(txt_accept, "Αποδέχομαι");
    set_ui_text(txt_adhesive_labels, "Αυτοκόλλητες ετικέτες");
    set_ui_text(txt_all_discarded_scrap, "Όλη η άχρηστη φύρα");
    set_ui_text(txt_all_reused_scrap, "Όλα η ανακυκλωμένη φύρα");
    set_ui_text(txt_an_internal_error_occurred, "παρουσιάστηκε εσωτερικό σφάλμα");
    set_ui_text(txt_an_optimization_parameter, "Μια παράμετρος βελτιστοποίησης");
    set_ui_text(txt_an_optimization_parameter_is_a,
                "Μια παράμετρος βελτιστοποίησης είναι ένας πραγματικός αριθμός.");
    set_ui_text(txt_an_optimization_parameter_is_fractional,
                "Μια παράμετρος βελτιστοποίησης είναι κλασματικός αριθμός.");
    set_ui_text(txt_area_of_utilized_parts, "Επιφάνεια χρησιμοποιούμενων κοματιών");
    set_ui_text(txt_area_of_utilized_sheets, "Επιφάνεια χρησιμοποιημένων φύλλων");
    set_ui_text(txt_as_it_is, "Ως έχει");
    set_ui_text(txt_ascending, "Ανερχόμενος");
    set_ui_text(txt_automatic, "Αυτόματο");
    set_ui_text(txt_bottom, "Κάτω");
    set_ui_text(
        txt_cannot_connect_to_the_internet,
        "Δεν είναι δυνατή η σύνδεση στο Διαδίκτυο! Επισκεφθείτε τον ιστότοπό μας από πρόγραμμα περιήγησης.");
    // The wording stops at the colon with no blank after it. Whatever is shown behind it has to
    // bring its own space or line break.
    set_ui_text(txt_cannot_create_file, "Δεν είναι δυνατή η δημιουργία του αρχείου:");
    set_ui_text(txt_cells_right_of_the_last_column,
                "Τα κελιά δεξιά από την τελευταία στήλη του πίνακα δεν επικολλήθηκαν: %1");
    set_ui_text(txt_change_cut_direction, "Αλλάξτε την κατεύθυνση.");
    set_ui_text(txt_clear, "Καθαρισμός");
    // The five closing questions differ in what would be lost. This one and the next say that the
    // stock itself was saved and only its backup, here together with the settings, was not; using
    // them after a failed stock save would mislead the user. The blank before the closing quote of
    // the first literal is the only thing that keeps the two joined words apart.
    set_ui_text(txt_close_without_a_backup_and_the_settings,
                "Το απόθεμα αποθηκεύτηκε, αλλά δεν ήταν δυνατή η εγγραφή του αντιγράφου ασφαλείας του και "
                "των ρυθμίσεων. Κλείσιμο του προγράμματος χωρίς αυτά;");
    set_ui_text(txt_close_without_a_backup_of_the_stock,
                "Το απόθεμα αποθηκεύτηκε, αλλά δεν ήταν δυνατή η εγγραφή του αντιγράφου ασφαλείας του. "
                "Κλείσιμο του προγράμματος χωρίς το αντίγραφο ασφαλείας;");
    set_ui_text(txt_close_without_saving_the_settings, "Δεν ήταν δυνατή η αποθήκευση των ρυθμίσεων. Κλείσιμο "
                                                       "του προγράμματος χωρίς αποθήκευση των ρυθμίσεων;");
    // Here the stock itself is unsaved, so closing loses the user's changes to it, unlike in the
    // backup questions above. The wording for stock and settings together follows as a text of its
    // own, because Greek needs a different pronoun for the two.
    set_ui_text(txt_close_without_saving_the_stock, "Δεν ήταν δυνατή η αποθήκευση του αποθέματος. Κλείσιμο "
                                                    "του προγράμματος χωρίς αποθήκευση του αποθέματος;");
    set_ui_text(txt_close_without_saving_the_stock_and_the_settings,
                "Δεν ήταν δυνατή η αποθήκευση του αποθέματος και των ρυθμίσεων. Κλείσιμο του προγράμματος "
                "χωρίς αποθήκευσή τους;");
    set_ui_text(txt_color, "Χρώμα");
    set_ui_text(txt_columns, "Στήλες");
    set_ui_text(txt_control_characters_were_replaced,
                "οι χαρακτήρες ελέγχου, που δεν μπορούν να περιέχουν τα αρχεία, αντικαταστάθηκαν με κενά");
    set_ui_text(txt_current_date, "Τρέχουσα Ημ/νία");
    set_ui_text(txt_current_version, "Current version");
    set_ui_text(txt_custom_message, "Προσαρμοσμένη μήνυμα");
    set_ui_text(txt_customer, "Πελάτης");
    set_ui_text(txt_customer_name, "Όνομα του πελάτη");
    set_ui_text(txt_cut_thickness, "Πάχος κοπής");
    set_ui_text(txt_cuts, "Κοπές");
    set_ui_text(txt_delete, "Διαγραφή");
    set_ui_text(txt_delete_piece, "Διαγραφή κομματιού");
    set_ui_text(txt_delete_row, "Διαγραφή γραμμής");
    set_ui_text(txt_descending, "Φθίνων");
    set_ui_text(txt_direction, "Κατεύθυνση");
    set_ui_text(txt_disposed_scrap, "Διατιθέμενη φύρα");
    set_ui_text(txt_do_you_want_to_delete, "Θέλετε να διαγράψετε τα δεδομένα;");
    set_ui_text(txt_do_you_want_to_save, "Θέλετε να αποθηκεύσετε τα κομμάτια;");
    set_ui_text(txt_download, "Κατεβάστε");
    set_ui_text(txt_drawing, "σχέδια");
    set_ui_text(txt_edge_bands, "Σοκοροταινίες");
    set_ui_text(txt_export, "Εξαγωγή");
    set_ui_text(txt_export_all_diagrams, "Εξαγωγή όλων των διαγραμμάτων");
    set_ui_text(txt_export_all_to_a_single, "Εξαγωγή όλων σε ένα αρχείο");
    set_ui_text(txt_export_options, "Επιλογές εξαγωγής.");
    // The question explains what the answer «Όχι» does, so the quoted word has to match the label
    // on the button, and refusing has to leave the disk untouched.
    set_ui_text(txt_export_all_the_same, "Να γίνει η εξαγωγή ούτως ή άλλως; Το «Όχι» δεν γράφει τίποτα.");
    // The first marker is the expected number of fields, the second goes in the brackets and the
    // third is the number found. With 12 expected and 9 found it reads: αναμένονταν 12 πεδία
    // (...), βρέθηκαν 9.
    set_ui_text(txt_fields_expected, "αναμένονταν %1 πεδία (%2), βρέθηκαν %3");
    set_ui_text(txt_grinding, "Λείανση");
    set_ui_text(txt_group_identical_sheets, "Ομαδοποίηση όμοιων φύλλων");
    set_ui_text(txt_insert_piece, "Τοποθετήστε το κομμάτι");
    set_ui_text(txt_interface, "Περιβάλλον");
    set_ui_text(txt_interface_settings, "Ρυθμίσεις περιβάλλοντος");
    set_ui_text(txt_invalid_number, "Μη έγκυρος αριθμός");
    set_ui_text(txt_is_not_a_project, "Το %1 δεν είναι σχέδιο:");
    set_ui_text(txt_it_cannot_be_planned, "δεν μπορεί να σχεδιαστεί");
    set_ui_text(txt_it_holds_no, "δεν περιέχει %1");
    set_ui_text(txt_it_holds_no_rows, "δεν περιέχει γραμμές");
    set_ui_text(txt_it_is_a_device, "είναι συσκευή");
    // Three refusals over access rights are kept apart: a file the user may not open, another
    // user's file that may not be opened, and a file that can only be read. The last one speaks of
    // writing, so it does not fit a failed opening for reading.
    set_ui_text(txt_it_is_a_file_that_you_may_not_open, "είναι αρχείο που δεν έχετε δικαίωμα να ανοίξετε");
    set_ui_text(txt_it_is_a_folder_not_a_file, "είναι φάκελος, όχι αρχείο");
    set_ui_text(txt_it_is_a_folder_that_is_not_empty, "είναι φάκελος που δεν είναι κενός");
    set_ui_text(txt_it_is_a_named_pipe, "είναι επώνυμη σωλήνωση");
    set_ui_text(txt_it_is_a_socket, "είναι υποδοχή");
    set_ui_text(txt_it_is_a_symbolic_link, "είναι συμβολικός σύνδεσμος");
    set_ui_text(txt_it_is_another_users_file,
                "είναι αρχείο άλλου χρήστη, που δεν έχετε δικαίωμα να ανοίξετε");
    set_ui_text(txt_it_is_not_a_regular_file, "δεν είναι κανονικό αρχείο");
    set_ui_text(txt_it_keeps_being_replaced, "αντικαθίσταται συνεχώς");
    set_ui_text(txt_it_is_read_only,
                "είναι μόνο για ανάγνωση: τα δικαιώματά του δεν σας επιτρέπουν να γράψετε σε αυτό");
    set_ui_text(txt_its_content_could_not_be_written, "το περιεχόμενό του δεν γράφτηκε");
    set_ui_text(txt_its_link_cannot_be_followed, "ο σύνδεσμός του δεν μπορεί να ακολουθηθεί");
    // The reason concerns the replacement, not the present file: the owner would be unable to read
    // what was written in its place. It therefore explains why an existing file was left alone.
    set_ui_text(txt_its_owner_could_not_read_it,
                "ο κάτοχός του δεν θα μπορούσε να διαβάσει το αρχείο που γράφτηκε στη θέση του");
    set_ui_text(txt_label, "Ετικέτα");
    set_ui_text(txt_labels, "Ετικέτες");
    set_ui_text(txt_layer_s_name, "Όνομα επιπέδου");
    set_ui_text(txt_left, "Αριστερά");
    set_ui_text(txt_length, "Μήκος");
    // Joins a name and a line number, as in parts.csv, γραμμή 7. There is no final punctuation, so
    // a reason can follow.
    set_ui_text(txt_line_of_file, "%1, γραμμή %2");
    set_ui_text(txt_lines_that_did_not_read_as_parts,
                "Γραμμές του αρχείου που δεν διαβάστηκαν ως κομμάτια (οι αριθμοί τους στο αρχείο)");
    set_ui_text(txt_load_and_append, "Φόρτωμα και Προσάρτηση");
    set_ui_text(txt_margins_for_paper, "Περιθώρια για το χαρτί");
    set_ui_text(txt_margins_of_the_label, "Περιθώρια της ετικέτας");
    set_ui_text(txt_material, "Υλικό");
    set_ui_text(txt_maximal_cut_length, "Μέγιστο μήκος κοπής");
    set_ui_text(txt_measurement_unit, "Μονάδα μέτρησης");
    set_ui_text(txt_minimal_break_length, "Ελάχιστο μήκος της λωρίδας που απομένει");
    set_ui_text(txt_minimal_break_size, "Ελάχιστο μέγεθος ρήξης");
    set_ui_text(txt_minimal_useful_size, "Ελάχιστο χρήσιμο μέγεθος");
    set_ui_text(txt_move_piece, "Μετακίνηση κομμάτι.");
    set_ui_text(txt_name, "Όνομα");
    set_ui_text(txt_new_version, "Νέα έκδοση");
    set_ui_text(txt_no_temporary_file_beside_it, "δεν μπορεί να δημιουργηθεί προσωρινό αρχείο δίπλα του:");
    set_ui_text(txt_not_all_pieces_have_been,
                "Δεν έχουν όλα τα κομμάτια έχουν βελτιστοποιηθεί. Πιθανές αιτίες: Δεν υπάρχουν αρκετά "
                "κομμάτια στο απόθεμα, Κομμάτι δεν χρησιμοποιείται στη βελτιστοποίηση? Τα υλικά ζήτησης και "
                "Αποθήκης δεν ταιριάζουν? Άλλες παράμετροι έχουν ρυθμιστεί λάθος.");
    set_ui_text(txt_not_an_xml_document, "δεν είναι έγγραφο XML");
    // The counts are the files that would be replaced out of all the files the export writes, then
    // comes the list. If 2 of 8 names are taken, it reads 2 από τα 8, followed by those two names.
    set_ui_text(txt_numbered_files_exist,
                "Αρχεία που θα αντικαθιστούσε αυτή η εξαγωγή (%1 από τα %2 που γράφει): %3.");
    // The second marker is the list of files here, while in the neighbouring texts it is a total
    // and the list comes third. Arguments arranged for the text above would put a number where the
    // names belong.
    set_ui_text(txt_numbered_files_remain,
                "Αριθμημένα αρχεία μιας προηγούμενης εξαγωγής που αυτή η εξαγωγή θα άφηνε δίπλα στα δικά "
                "της, όπου θα μπορούσαν να εκληφθούν ως φύλλα αυτού του σχεδίου (%1): %2.");
    // Promises that all files stay as they were, so it fits only an export that is undone or given
    // up as a whole. A partly finished export is described by the next text instead.
    set_ui_text(txt_numbered_files_not_exported, "Δεν εξήχθη τίποτα: ένα αρχείο αυτής της εξαγωγής δεν "
                                                 "μπόρεσε να γραφτεί, και όλα τα αρχεία μένουν ως είχαν:");
    // Describes a partial result and goes with the text for written files below. If 3 of 8 files
    // fail, this one reads 3 από 8 and the other 5 από 8, and the older files under the three
    // failed names are still there.
    set_ui_text(txt_numbered_files_not_written, "Αρχεία αυτής της εξαγωγής που δεν γράφτηκαν (%1 από %2), τα "
                                                "παλαιότερα αρχεία με τα ίδια ονόματα μένουν ως είχαν: %3.");
    // Unlike its neighbours this text has no third marker: it ends with a colon, and the names or
    // reasons have to be added behind it.
    set_ui_text(txt_numbered_files_refused,
                "Δεν εξήχθη τίποτα: αρχεία αυτής της εξαγωγής δεν μπορούν να γραφτούν (%1 από %2):");
    set_ui_text(txt_numbered_files_written, "Αρχεία αυτής της εξαγωγής που γράφτηκαν (%1 από %2): %3.");
    set_ui_text(txt_nothing_is_left_once, "δεν μένει τίποτα όταν αφαιρεθούν οι σοκοροταινίες ή οι αποκοπές");
    set_ui_text(txt_nothing_was_optimized, "Δεν βελτιστοποιήθηκε τίποτα.");
    set_ui_text(txt_number_of_pieces, "Αριθμός τεμαχίων");
    set_ui_text(txt_number_of_utilized_parts, "Αριθμός χρησιμοποιούνται κομμάτια.");
    set_ui_text(txt_only_rectangular_sheet_parts, "σχεδιάζονται μόνο ορθογώνια κομμάτια από φύλλα");
    set_ui_text(txt_open, "Άνοιγμα");
    set_ui_text(txt_options, "Επιλογές");
    set_ui_text(txt_other_statistics, "Διάφορα");
    set_ui_text(txt_parts_the_grid_does_not_show, "%1 κομμάτια που δεν δείχνει ο πίνακας");
    set_ui_text(txt_pieces, "Κομμάτια");
    // The capitals are written out as a separate text because Greek drops the accent in words set
    // in capitals. Converting Κομμάτια letter by letter would keep the accented alpha. The stock
    // title below follows the same rule.
    set_ui_text(txt_pieces_title, "ΚΟΜΜΑΤΙΑ");
    set_ui_text(txt_preview, "Προεπισκόπηση");
    // The same Greek word serves for the price here and for a value further down. They have
    // separate ids, so either can be reworded alone, but the text shown does not tell which id it
    // came from.
    set_ui_text(txt_price, "Τιμή");
    set_ui_text(txt_print, "Εκτύπωση");
    set_ui_text(txt_printing, "Εκτύπωση");
    set_ui_text(txt_priority, "Προτεραιότητα");
    set_ui_text(txt_project, "σχέδιο");
    set_ui_text(txt_quantity, "Ποσότητα");
    set_ui_text(txt_results, "Αποτελέσματα");
    set_ui_text(txt_reused_waste, "Χρήσιμη φύρα");
    set_ui_text(txt_right, "Δεξιά");
    set_ui_text(txt_rotated, "Περιστρεφόμενο");
    set_ui_text(txt_rotation, "Περιστρεφόμενη");
    set_ui_text(txt_row, "γραμμή");
    set_ui_text(txt_rows, "Γραμμές");
    set_ui_text(txt_running_time, "χρόνος εκτέλεσης");
    set_ui_text(txt_save, "Αποθήκευση");
    set_ui_text(txt_save_as, "Αποθήκευση ως");
    set_ui_text(txt_save_everything, "Αποθήκευση όλων");
    // Answering «Όχι» means that no file is written. That is the opposite of the next question,
    // where the same answer still saves.
    set_ui_text(txt_save_it_in_utf8_instead,
                "Να αποθηκευτεί το αρχείο σε %1 με σημάδι σειράς byte; Το «Όχι» δεν γράφει τίποτα.");
    // The first marker is the format being offered and the second the one used when the user
    // declines. Both answers save the parts, so «Όχι» must not be handled as a cancel here.
    set_ui_text(txt_save_the_parts_as_an_xml_file,
                "Να αποθηκευτούν τα κομμάτια ως αρχείο %1; Το «Όχι» τα αποθηκεύει ως %2 ούτως ή άλλως.");
    set_ui_text(txt_scrap, "Φύρα");
    set_ui_text(txt_scrap_s_size, "Εμφάνιση μεγέθους της φύρας");
    set_ui_text(txt_settings, "Ρυθμίσεις");
    set_ui_text(txt_sheet, "Φύλλο");
    set_ui_text(txt_sizes, "Διαστάσεις");
    set_ui_text(txt_sort, "Είδος");
    set_ui_text(txt_statistics, "Στατιστικά");
    set_ui_text(txt_stock_title, "ΑΠΟΘΕΜΑ");
    set_ui_text(txt_stopping, "Διακοπή...");
    set_ui_text(txt_tables, "πίνακες ");
    set_ui_text(txt_technical, "Τεχνικά");
    set_ui_text(txt_texture, "Υφή");
    set_ui_text(txt_texture_direction, "Κατεύθυνση ινών");
    // The first marker names the file and the second is the number of parts it would lose. The
    // question about an empty parts list further down takes the same two in the same order; this
    // one adds that the list is empty because the accepted plan placed all the parts.
    set_ui_text(txt_the_accepted_plan_placed_every_part,
                "Η λίστα κομματιών είναι κενή (το σχέδιο που έγινε αποδεκτό τοποθέτησε όλα τα κομμάτια). Η "
                "αποθήκευσή της θα άφηνε το %1 χωρίς τα %2 κομμάτια του. Να αποθηκευτεί η κενή λίστα;");
    set_ui_text(txt_the_code_page_has_no_byte_for,
                "%1, η κωδικοσελίδα του %2, δεν έχει byte για ορισμένους χαρακτήρες των κομματιών.");
    set_ui_text(txt_the_column_is_empty, "Το %1 είναι κενό");
    // The column comes first, then the rejected value, then the decimal separator that was
    // expected. The two texts below for a value that is not whole or is too large use the same
    // first two markers, and the one for an empty column has no value to show.
    set_ui_text(txt_the_column_is_not_a_number,
                "Το %1 %2 δεν είναι αριθμός γραμμένος με %3 ως δεκαδικό διαχωριστικό");
    set_ui_text(txt_the_column_is_not_a_whole, "Το %1 %2 δεν είναι ακέραιος αριθμός");
    set_ui_text(txt_the_column_is_too_large, "Το %1 %2 είναι πολύ μεγάλο");
    // The raised dot separates the two clauses. An ASCII semicolon there would be read as a
    // question mark, and the same holds for the other raised dots below.
    set_ui_text(
        txt_the_command_could_not_be_finished,
        "Η εντολή δεν μπόρεσε να ολοκληρωθεί. Τα δεδομένα σας διατηρούνται· αποθηκεύστε την εργασία σας.");
    set_ui_text(txt_the_csv_format_cannot_keep, "Αν αποθηκευτούν ως %1, τα κομμάτια αυτών των γραμμών θα "
                                                "έχαναν ό,τι δεν μπορεί να κρατήσει αυτή η μορφή:");
    // The first marker is the format that would not open again, the second the reason and the
    // third the format offered instead. The two line breaks set the question apart from the
    // explanation.
    set_ui_text(txt_the_csv_would_not_open_again,
                "Αν αποθηκευτεί ως %1, το αρχείο δεν θα άνοιγε ξανά: %2.\n\nΝα αποθηκευτούν τα κομμάτια ως "
                "αρχείο %3; Το «Όχι» δεν γράφει τίποτα.");
    set_ui_text(txt_the_data_are_empty, "Δεν υπάρχουν δεδομένα!");
    set_ui_text(txt_the_fields_are_not_separated_by,
                "τα πεδία δεν χωρίζονται με %1, το διαχωριστικό που αναμένει αυτή η εισαγωγή");
    set_ui_text(txt_the_file_already_exists_replace, "Το %1 υπάρχει ήδη. Θέλετε να το αντικαταστήσετε;");
    set_ui_text(txt_the_file_could_not_be_replaced, "το αρχείο δεν αντικαταστάθηκε:");
    // The third marker is the reason why the unreadable file could not be moved aside, and the
    // file stays in place. In the next text the third marker is the name under which the file was
    // kept, so the two argument lists are not interchangeable although both have three entries.
    set_ui_text(txt_the_file_does_not_read_and,
                "Το αρχείο %1 δεν διαβάζεται (%2) και δεν μετακινήθηκε στην άκρη (%3). Μένει όπως είναι.");
    set_ui_text(txt_the_file_does_not_read_it_was,
                "Το αρχείο %1 δεν διαβάζεται (%2). Φυλάχτηκε ως %3 και το πρόγραμμα ξεκινά χωρίς αυτό.");
    set_ui_text(txt_the_file_is_not_a_parts_file,
                "Το αρχείο %1 δεν είναι αρχείο κομματιών (%2 ή %3)· δεν φορτώθηκε τίποτα.");
    // This and the next two texts say that nothing was loaded. They hold only if the limit is
    // checked before the present data change, or if the load is undone completely.
    set_ui_text(txt_the_file_holds_more_units, "Το αρχείο περιέχει περισσότερα κομμάτια ή φύλλα από όσα "
                                               "μπορεί να δεχτεί μία βελτιστοποίηση· δεν φορτώθηκε τίποτα");
    set_ui_text(txt_the_file_holds_more_elements, "Το αρχείο περιέχει περισσότερα στοιχεία %1 από όσα μπορεί "
                                                  "να δεχτεί το πρόγραμμα· δεν φορτώθηκε τίποτα");
    set_ui_text(
        txt_the_file_holds_more_rows,
        "Το αρχείο περιέχει περισσότερες γραμμές από όσες μπορεί να δεχτεί μία λίστα· δεν φορτώθηκε τίποτα");
    set_ui_text(txt_the_fractional_values_must_be,
                "Οι κλασματικές τιμές πρέπει να είναι στρογγυλοποιημένες σε:");
    set_ui_text(txt_the_left_and_right_margins,
                "Τα αριστερά και δεξιά περιθώρια δεν αφήνουν χώρο για τις ετικέτες.");
    set_ui_text(txt_the_length_of_the_cut, "Το μήκος της κοπής");
    set_ui_text(txt_the_line_is_longer_than, "η γραμμή είναι μεγαλύτερη από %1 χαρακτήρες");
    // Reports a line that was read after all: the first marker is the encoding announced by the
    // byte order mark, the second the one actually used. It is a notice about the line, not a
    // rejection of it.
    set_ui_text(txt_the_line_is_not_utf8,
                "η γραμμή δεν είναι σε %1, όπως δηλώνει το σημάδι σειράς byte του αρχείου· διαβάστηκε ως %2");
    set_ui_text(txt_the_list_would_hold_more_rows, "%1: η λίστα θα είχε περισσότερες από %2 γραμμές, πάνω "
                                                   "από όσες δέχεται το αρχείο της· δεν άλλαξε τίποτα.");
    // The first marker occurs twice, once for the file that cannot be made and once in the advice
    // to remove it, so both places have to be filled. The second marker is the reason. The text
    // also announces that the program ends, so it does not suit a case where work goes on.
    set_ui_text(
        txt_the_lock_file_cannot_be_made,
        "Το πρόγραμμα δεν μπορεί να δημιουργήσει το αρχείο κλειδώματός του %1: %2. Χωρίς το κλείδωμα, ένα "
        "δεύτερο αντίγραφο του προγράμματος θα μπορούσε να αναιρέσει τις αλλαγές αυτού, γι' αυτό το "
        "πρόγραμμα τερματίζεται. Αφαιρέστε το %1 και ξεκινήστε ξανά το πρόγραμμα.");
    set_ui_text(txt_the_margin_of_the_label_leaves,
                "Το περιθώριο της ετικέτας δεν αφήνει χώρο για το κείμενό της.");
    set_ui_text(txt_the_number_is_too_big,
                "Ο αριθμός είναι πολύ μεγάλος ή έχει πάρα πολλά ψηφία μετά το δεκαδικό διαχωριστικό!");
    // Both limits are named as allowed values. For a range of 1 to 20 columns the markers take 1
    // and 20, not the first values outside the range.
    set_ui_text(txt_the_number_of_columns_must, "Ο αριθμός των στηλών πρέπει να είναι από %1 έως %2.");
    set_ui_text(txt_the_number_of_rows_must, "Ο αριθμός των γραμμών πρέπει να είναι από %1 έως %2.");
    // The full stop is already in the wording, so the reason should come without one. The clause
    // for lack of memory fits: Η βελτιστοποίηση δεν μπορεί να συνεχιστεί: δεν υπάρχει αρκετή
    // μνήμη.
    set_ui_text(txt_the_optimization_cannot_go_on, "Η βελτιστοποίηση δεν μπορεί να συνεχιστεί: %1.");
    set_ui_text(txt_the_outline_has_too_many_vertices, "το περίγραμμα έχει πάρα πολλές κορυφές");
    set_ui_text(txt_the_parts_could_not_be_saved, "Τα κομμάτια δεν αποθηκεύτηκαν:");
    set_ui_text(txt_the_parts_file_does_not_read, "Το αρχείο κομματιών %1 δεν διαβάζεται.");
    set_ui_text(txt_the_parts_have_been_changed, "Η ζήτηση έχει αλλάξει. Θέλετε να αποθηκεύσετε;");
    set_ui_text(txt_the_parts_list_is_empty, "Η λίστα κομματιών είναι κενή. Η αποθήκευσή της θα άφηνε το %1 "
                                             "χωρίς τα %2 κομμάτια του. Να αποθηκευτεί η κενή λίστα;");
    set_ui_text(txt_the_parts_were_not_saved,
                "Τα κομμάτια δεν αποθηκεύτηκαν: το %1 δεν είναι ούτε αρχείο %2 ούτε %3.");
    set_ui_text(txt_the_piece_does_not_fit, "Το κομμάτι δεν χωράει σε αυτή την ελεύθερη περιοχή.");
    set_ui_text(txt_the_plan_is_booked_already,
                "Αυτό το σχέδιο έχει ήδη καταχωριστεί, επομένως δεν μπορεί να γίνει αποδεκτό ξανά.");
    set_ui_text(txt_the_plan_would_hold_more,
                "Το σχέδιο θα περιείχε περισσότερα κομμάτια, τομές ή υπολείμματα από όσα δέχεται ένα αρχείο "
                "έργου· δεν εισήχθη τίποτα.");
    set_ui_text(txt_the_program_is_already_running,
                "Το πρόγραμμα εκτελείται ήδη. Χρησιμοποιήστε το ανοιχτό παράθυρο.");
    set_ui_text(txt_the_project_could_not_be_saved, "Το σχέδιο δεν αποθηκεύτηκε:");
    set_ui_text(txt_the_quantity_is_negative, "η ποσότητα είναι αρνητική");
    set_ui_text(txt_the_range_for_scrap, "όρια της φύρας");
    set_ui_text(txt_the_setting_is_negative, "η ρύθμιση είναι αρνητική ή δεν είναι αριθμός");
    // Three texts explain why the sheets stay grouped, each with its own limit: the pieces one
    // optimization gives, the cuts or leftovers a project file accepts, and memory. The marker is
    // the limit, not the number that was reached.
    set_ui_text(txt_the_sheets_stay_grouped,
                "Τα φύλλα μένουν ομαδοποιημένα: ένα ένα θα περιείχαν περισσότερα από %1 κομμάτια, πάνω από "
                "όσα δίνει μία βελτιστοποίηση.");
    set_ui_text(txt_the_sheets_stay_grouped_by_cuts,
                "Τα φύλλα μένουν ομαδοποιημένα: ένα ένα θα περιείχαν περισσότερες από %1 τομές ή "
                "υπολείμματα, πάνω από όσα δέχεται ένα αρχείο έργου.");
    // The unit stands in the wording, so the number has to be given in megabytes: a limit of 512
    // MB is passed as 512, not as 536870912 bytes.
    set_ui_text(txt_the_sheets_stay_grouped_by_memory,
                "Τα φύλλα μένουν ομαδοποιημένα: ένα ένα, τα κομμάτια, οι τομές, τα υπολείμματα και τα "
                "κείμενά τους θα καταλάμβαναν πάνω από %1 MB μνήμης.");
    set_ui_text(txt_the_size_is_negative, "η διάσταση είναι αρνητική");
    set_ui_text(txt_the_size_is_not_a_number, "η διάσταση δεν είναι αριθμός");
    set_ui_text(txt_the_size_is_too_small, "η διάσταση είναι πολύ μικρή για κοπή");
    set_ui_text(txt_the_stock_could_not_be_saved, "Το απόθεμα δεν αποθηκεύτηκε:");
    set_ui_text(txt_the_stock_was_saved_without_its_backup,
                "Το απόθεμα αποθηκεύτηκε, αλλά δεν ήταν δυνατή η εγγραφή του αντιγράφου ασφαλείας του:");
    set_ui_text(txt_the_top_and_bottom_margins,
                "Τα πάνω και κάτω περιθώρια δεν αφήνουν χώρο για τις ετικέτες.");
    set_ui_text(txt_the_width_is_missing, "λείπει το πλάτος");
    // The fifteenth column is spelled out in words instead of coming through a marker. If the
    // number of columns the file keeps changes, this sentence has to be changed by hand. The
    // second marker lists the lines affected.
    set_ui_text(
        txt_the_xml_file_would_not_keep,
        "Το αρχείο %1 δεν θα διατηρούσε τις στήλες μετά τη δέκατη πέμπτη· γραμμές που τις περιέχουν: %2.");
    set_ui_text(txt_there_is_no_such_file, "δεν υπάρχει τέτοιο αρχείο");
    set_ui_text(txt_the_stock_does_not_hold_the_sheets,
                "Η λίστα αποθέματος δεν περιέχει όλα τα φύλλα αυτού του σχεδίου, επομένως δεν μπορεί να "
                "γίνει αποδεκτό.");
    set_ui_text(txt_there_is_not_enough_memory, "δεν υπάρχει αρκετή μνήμη");
    set_ui_text(txt_thickness, "Πάχος");
    set_ui_text(txt_title, "Τίτλος");
    set_ui_text(txt_tolerance_for_edge_bands, "Ανοχή για την σοκοροταινία");
    set_ui_text(txt_tolerance_for_height, "Ανοχή ως προς το ύψος");
    set_ui_text(txt_too_many_pieces_and_sheets,
                "Πάρα πολλά κομμάτια και φύλλα για μία βελτιστοποίηση: %1 έως %2, το πολύ %3.");
    set_ui_text(txt_top, "Κορυφή");
    set_ui_text(txt_total_used_area, "Συνολική έκταση που χρησιμοποιείται");
    // Tells the user that the long text is kept and that typing over the cell replaces it. It
    // concerns text already in the cell, while the cell editor text near the top concerns input
    // that was refused.
    set_ui_text(txt_too_long_to_edit_in_its_cell,
                "Αυτό το κείμενο είναι πολύ μεγάλο για επεξεργασία στο κελί του (περισσότεροι από %1 "
                "χαρακτήρες). Παραμένει ως έχει· ένα κείμενο που πληκτρολογείται πάνω στο κελί το "
                "αντικαθιστά.");
    // The equals sign and the vertical bar are the characters the user is told to type, so they
    // must stay exactly as they are and agree with what the input accepts. An empty entry means no
    // direction.
    set_ui_text(txt_type_a_texture_direction, "Πληκτρολογήστε = ή | για κατεύθυνση νερών, ή κενό για καμία.");
    set_ui_text(txt_trim, "Αποκοπή");
    set_ui_text(txt_undo_accept, "Αποδοχή αναίρεσης");
    set_ui_text(txt_updates, "εκσυγχρονίζω");
    set_ui_text(txt_use_it, "Προς χρήση");
    set_ui_text(txt_use_it_not_ticked, "%1 χωρίς σημείωση");
    set_ui_text(txt_utilized_parts, "Χρησιμοποιούμενη κομάτια");
    set_ui_text(txt_utilized_sheets, "Χρησιμοποιούμενη φύλλα");
    set_ui_text(txt_value, "Τιμή");
    set_ui_text(txt_value_must_be_greater_than, "Η τιμή πρέπει να είναι μεγαλύτερη από το μηδέν");
    // The brackets list the kinds of values that have no column in the format named by the marker.
    // The list is fixed text, so a format that gains or loses a column makes it wrong until it is
    // edited here.
    set_ui_text(txt_values_without_a_csv_column,
                "Τιμές χωρίς στήλη %1 (περίγραμμα, γωνίες φαλτσοκοπής, βήμα περιστροφής, κατοπτρισμός, πάχος "
                "ταινίας ακμής, αναγνωριστικό)");
    // The first marker is what was not saved and the second the reason. There is no full stop at
    // the end, unlike in the optimization message above, so a lower-case clause can close the line
    // as it is.
    set_ui_text(txt_was_not_saved, "Το %1 δεν αποθηκεύτηκε: %2");
    set_ui_text(txt_what_should_i_print, "Τι θα εκτυπωθεί");
    set_ui_text(txt_width, "Πλάτος");
    set_ui_text(txt_writing_failed, "η εγγραφή απέτυχε:");
    set_ui_text(txt_you_already_have_the_latest, "Έχετε ήδη εγκαταστήσει την τελευταία έκδοση!");
    set_ui_text(txt_you_cannot_mix_fractional_values,
                "Δεν μπορείτε να αναμίξετε κλασματικές τιμές με δεκαδικές!");
}
