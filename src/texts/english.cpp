/*
 * Loads the English wording of the user interface, with one set_ui_text call for each text id.
 * Each call binds an id to a string literal, so nothing is computed, tested or returned here.
 * Captions, questions and whole messages stand beside lower-case fragments that read as a reason
 * inside a longer message. Where a value belongs in a text, it holds a numbered placeholder such
 * as %1, which is passed on unfilled; whoever shows the text has to supply the values in that
 * numbering. The calls do not build on one another, so their order is free.
 */
#include "texts/ui_texts.h"

// Runs straight through without a branch or a result. An id added to the header needs a call here
// as well, since a fill changes just the ids it names and leaves the rest with the text of the
// language shown before. The literals last for the whole run, so they stay valid after the return.
void fill_ui_texts_english()
{
    set_ui_text(txt_2_panels, "2 panels");
    // %1 is the limit itself, not the length of the rejected text: with a limit of 200, a text of
    // 200 characters still fits and one of 201 brings up this message. It tells the user that the
    // text was not taken, so it suits a refusal and not a shortening.
    set_ui_text(txt_a_cell_editor_holds_at_most,
                "A cell's editor holds at most %1 characters: the text was not taken.");
    // Starts in lower case and has no full stop because it reads as a reason within another
    // message. As %2 of txt_the_file_does_not_read_and, for example, it gives: does not read (a
    // section of it does not read). A capital or a stop here would break such a sentence.
    set_ui_text(txt_a_section_of_it_does_not_read, "a section of it does not read");
    // %1 takes the name of an encoding, not the offending bytes.
    set_ui_text(txt_a_text_that_would_read_back_otherwise,
                "A text that would read back otherwise (a control character, or bytes that are not %1)");
    set_ui_text(txt_a_trim_is_negative, "a trim is negative or not a number");
    set_ui_text(txt_about, "About");
    set_ui_text(txt_accept, "Accept");
    set_ui_text(txt_adhesive_labels, "Adhesive labels");
    set_ui_text(txt_all_discarded_scrap, "All discarded scrap");
    set_ui_text(txt_all_reused_scrap, "All reused scrap");
    set_ui_text(txt_an_internal_error_occurred, "an internal error occurred");
    set_ui_text(txt_an_optimization_parameter, "An optimization parameter");
    set_ui_text(txt_an_optimization_parameter_is_a, "An optimization parameter is a real number.");
    set_ui_text(txt_an_optimization_parameter_is_fractional,
                "An optimization parameter is fractional number.");
    set_ui_text(txt_area_of_utilized_parts, "Area of utilized parts");
    set_ui_text(txt_area_of_utilized_sheets, "Area of utilized sheets");
    set_ui_text(txt_as_it_is, "As it is");
    set_ui_text(txt_ascending, "Ascending");
    set_ui_text(txt_automatic, "Automatic");
    set_ui_text(txt_bottom, "Bottom");
    set_ui_text(txt_cannot_connect_to_the_internet,
                "Cannot connect to the Internet! Please visit our website from a browser.");
    set_ui_text(txt_cannot_create_file, "Cannot create file:");
    set_ui_text(txt_cells_right_of_the_last_column,
                "Cells right of the table's last column were not pasted: %1");
    set_ui_text(txt_change_cut_direction, "Change cut direction");
    set_ui_text(txt_clear, "Clear");
    // Five texts ask about closing after a failed write, and the choice depends on what failed.
    // This one needs a saved stock with both the backup copy and the settings lost; its first
    // words would be false if the stock itself had failed.
    set_ui_text(txt_close_without_a_backup_and_the_settings,
                "The stock was saved, but its backup copy and the settings could not be written. Close the "
                "program without them?");
    set_ui_text(txt_close_without_a_backup_of_the_stock,
                "The stock was saved, but its backup copy could not be written. Close the program without "
                "the backup copy?");
    set_ui_text(txt_close_without_saving_the_settings,
                "The settings could not be saved. Close the program without saving them?");
    set_ui_text(txt_close_without_saving_the_stock,
                "The stock could not be saved. Close the program without saving the stock?");
    // Covers both failures in one question, so the user answers once instead of meeting the two
    // separate questions above one after the other.
    set_ui_text(txt_close_without_saving_the_stock_and_the_settings,
                "The stock and the settings could not be saved. Close the program without saving them?");
    set_ui_text(txt_color, "Color");
    set_ui_text(txt_columns, "Columns");
    set_ui_text(txt_control_characters_were_replaced,
                "control characters, which files cannot hold, were replaced by spaces");
    set_ui_text(txt_current_date, "Current Date");
    set_ui_text(txt_current_version, "Current version");
    set_ui_text(txt_custom_message, "Custom message");
    set_ui_text(txt_customer, "Customer");
    set_ui_text(txt_customer_name, "Customer name");
    set_ui_text(txt_cut_thickness, "Cut thickness");
    set_ui_text(txt_cuts, "Cuts");
    set_ui_text(txt_delete, "Delete");
    set_ui_text(txt_delete_piece, "Delete piece");
    set_ui_text(txt_delete_row, "Delete row");
    set_ui_text(txt_descending, "Descending");
    set_ui_text(txt_direction, "Direction");
    set_ui_text(txt_disposed_scrap, "Disposed scrap");
    set_ui_text(txt_do_you_want_to_delete, "Do you want to delete the data?");
    set_ui_text(txt_do_you_want_to_save, "Do you want to save the parts?");
    set_ui_text(txt_download, "Download");
    set_ui_text(txt_drawing, "Drawing");
    set_ui_text(txt_edge_bands, "Edge bands");
    set_ui_text(txt_export, "Export");
    set_ui_text(txt_export_all_diagrams, "Export all diagrams");
    set_ui_text(txt_export_all_to_a_single, "Export all to a single file");
    set_ui_text(txt_export_options, "Export options");
    // The last sentence spells out what No does, so the dialog has to offer that answer, and the
    // question has to come before the first file is written.
    set_ui_text(txt_export_all_the_same, "Export all the same? No writes nothing.");
    // %1 and %3 are counts, and %2 stands in brackets between them. With 7 and 5 it reads: 7
    // fields expected (...), 5 found. Swapping the two counts would still give a sensible
    // sentence, but a false one.
    set_ui_text(txt_fields_expected, "%1 fields expected (%2), %3 found");
    set_ui_text(txt_grinding, "Grinding");
    set_ui_text(txt_group_identical_sheets, "Group identical sheets");
    set_ui_text(txt_insert_piece, "Insert piece");
    set_ui_text(txt_interface, "Interface");
    set_ui_text(txt_interface_settings, "Interface settings");
    set_ui_text(txt_invalid_number, "Invalid number");
    // The colon leads into a reason that has to follow the text, for instance
    // txt_not_an_xml_document or txt_it_holds_no_rows.
    set_ui_text(txt_is_not_a_project, "%1 is not a project:");
    set_ui_text(txt_it_cannot_be_planned, "it cannot be planned");
    set_ui_text(txt_it_holds_no, "it holds no %1");
    set_ui_text(txt_it_holds_no_rows, "it holds no rows");
    set_ui_text(txt_it_is_a_device, "it is a device");
    set_ui_text(txt_it_is_a_file_that_you_may_not_open, "it is a file that you may not open");
    set_ui_text(txt_it_is_a_folder_not_a_file, "it is a folder, not a file");
    set_ui_text(txt_it_is_a_folder_that_is_not_empty, "it is a folder that is not empty");
    set_ui_text(txt_it_is_a_named_pipe, "it is a named pipe");
    set_ui_text(txt_it_is_a_socket, "it is a socket");
    set_ui_text(txt_it_is_a_symbolic_link, "it is a symbolic link");
    set_ui_text(txt_it_is_another_users_file, "it is another user's file, which you may not open");
    set_ui_text(txt_it_is_not_a_regular_file, "it is not a regular file");
    set_ui_text(txt_it_keeps_being_replaced, "it keeps being replaced");
    // The colon is part of the fragment, so behind another colon the message holds two: plan.xml
    // was not saved: it is read-only: its permissions do not let you write it. Code that split a
    // message at its last colon would cut this reason in half.
    set_ui_text(txt_it_is_read_only, "it is read-only: its permissions do not let you write it");
    set_ui_text(txt_its_content_could_not_be_written, "its content could not be written");
    set_ui_text(txt_its_link_cannot_be_followed, "its link cannot be followed");
    set_ui_text(txt_its_owner_could_not_read_it, "its owner could not read the file written in its place");
    set_ui_text(txt_label, "Label");
    set_ui_text(txt_labels, "Labels");
    set_ui_text(txt_layer_s_name, "Layer's name");
    set_ui_text(txt_left, "Left");
    set_ui_text(txt_length, "Length");
    set_ui_text(txt_line_of_file, "%1, line %2");
    set_ui_text(txt_lines_that_did_not_read_as_parts,
                "Lines of the file that did not read as parts (their numbers in the file)");
    set_ui_text(txt_load_and_append, "Load and append");
    set_ui_text(txt_margins_for_paper, "Margins for paper");
    set_ui_text(txt_margins_of_the_label, "Margins of the label");
    set_ui_text(txt_material, "Material");
    set_ui_text(txt_maximal_cut_length, "Maximal cut length");
    set_ui_text(txt_measurement_unit, "Measurement unit");
    set_ui_text(txt_minimal_break_length, "Minimal break length");
    set_ui_text(txt_minimal_break_size, "Minimal break size");
    set_ui_text(txt_minimal_useful_size, "Minimal useful size");
    set_ui_text(txt_move_piece, "Move piece");
    set_ui_text(txt_name, "Name");
    set_ui_text(txt_new_version, "New version");
    set_ui_text(txt_no_temporary_file_beside_it, "no temporary file beside it:");
    // The compiler joins adjacent literals without adding anything, so each one but the last must
    // end in a space: without it the first join would read theStock. The same holds for the other
    // texts that are split over lines.
    set_ui_text(txt_not_all_pieces_have_been,
                "Not all pieces have been optimized. Possible causes: There are not enough pieces in the "
                "Stock. Pieces are not enabled. Material of the pieces and Stock are different. Other "
                "parameters have been incorrectly set.");
    set_ui_text(txt_not_an_xml_document, "not an XML document");
    // %1 counts the files that would be replaced, %2 those the export writes, and %3 lists the
    // former. With 2, 5 and the names a and b it reads: Files this export would replace (2 of the
    // 5 it writes): a, b. The stop is in the text, so the list must not bring its own.
    set_ui_text(txt_numbered_files_exist, "Files this export would replace (%1 of the %2 it writes): %3.");
    // Takes two values where its neighbour above takes three. The list is %2 here, because
    // leftover files are not among those this export writes and have no total to be measured
    // against. A total passed as %2 would be printed in place of the names.
    set_ui_text(txt_numbered_files_remain,
                "Numbered files of an earlier export that this export would leave beside its own, where they "
                "could be taken for sheets of this plan (%1): %2.");
    // Promises that every file is as it was, so it fits just the case where one failure has made
    // the whole export come to nothing. When some files did get written, the texts with counts of
    // written and unwritten files describe the outcome.
    set_ui_text(txt_numbered_files_not_exported, "Nothing was exported: a file of this export could not be "
                                                 "written, and every file is left as it was:");
    // Pairs with txt_numbered_files_written for an export that succeeded in part. Both count
    // against the same total: if 3 of 5 files were written, that text takes 3 and 5 and this one 2
    // and 5, each with its own list in %3.
    set_ui_text(txt_numbered_files_not_written, "Files of this export not written (%1 of %2), any earlier "
                                                "files of their names left as they were: %3.");
    // Has no %3 and ends in a colon, so the details come after the text instead of inside it. It
    // counts the files that cannot be written, while txt_numbered_files_not_exported speaks of a
    // single one that failed.
    set_ui_text(txt_numbered_files_refused,
                "Nothing was exported: files of this export cannot be written (%1 of %2):");
    set_ui_text(txt_numbered_files_written, "Files of this export written (%1 of %2): %3.");
    set_ui_text(txt_nothing_is_left_once, "nothing is left once the edge bands or the trims are taken off");
    set_ui_text(txt_nothing_was_optimized, "Nothing was optimized.");
    set_ui_text(txt_number_of_pieces, "Number of pieces");
    set_ui_text(txt_number_of_utilized_parts, "Number of utilized parts");
    set_ui_text(txt_only_rectangular_sheet_parts, "only rectangular sheet parts are planned");
    set_ui_text(txt_open, "Open");
    set_ui_text(txt_options, "Options");
    set_ui_text(txt_other_statistics, "Other statistics");
    set_ui_text(txt_parts_the_grid_does_not_show, "%1 parts the grid does not show");
    set_ui_text(txt_pieces, "Pieces");
    set_ui_text(txt_pieces_title, "PIECES");
    set_ui_text(txt_preview, "Preview");
    set_ui_text(txt_price, "Price");
    set_ui_text(txt_print, "Print");
    // The Estonian fill relies on this id having been set before, so a change to this caption can
    // also show up while the interface is in Estonian.
    set_ui_text(txt_printing, "Printing");
    set_ui_text(txt_priority, "Priority");
    set_ui_text(txt_project, "Project");
    set_ui_text(txt_quantity, "Quantity");
    set_ui_text(txt_results, "Results");
    set_ui_text(txt_reused_waste, "Reused waste");
    set_ui_text(txt_right, "Right");
    set_ui_text(txt_rotated, "Rotated");
    set_ui_text(txt_rotation, "Rotation");
    set_ui_text(txt_row, "row");
    set_ui_text(txt_rows, "Rows");
    set_ui_text(txt_running_time, "running time");
    set_ui_text(txt_save, "Save");
    set_ui_text(txt_save_as, "Save as");
    set_ui_text(txt_save_everything, "Save everything");
    // The name of the encoding has to be passed as %1 even though the id already carries it. No
    // drops the save altogether, so the question belongs before the target file is touched.
    set_ui_text(txt_save_it_in_utf8_instead,
                "Save the file in %1 with a byte order mark instead? No writes nothing.");
    // Here No still saves the parts, in the format %2. In txt_save_it_in_utf8_instead and
    // txt_the_csv_would_not_open_again No writes nothing, so the answers cannot be handled alike.
    // The fixed article suits a %1 that begins with a vowel sound, such as XML.
    set_ui_text(txt_save_the_parts_as_an_xml_file,
                "Save the parts as an %1 file instead? No saves them as %2 all the same.");
    set_ui_text(txt_scrap, "Scrap");
    set_ui_text(txt_scrap_s_size, "Scrap's size");
    set_ui_text(txt_settings, "Settings");
    set_ui_text(txt_sheet, "Sheet");
    set_ui_text(txt_sizes, "Sizes");
    set_ui_text(txt_sort, "Sort");
    set_ui_text(txt_statistics, "Statistics");
    set_ui_text(txt_stock_title, "STOCK");
    // The ellipsis is a single character outside ASCII. Its bytes in the literal depend on how
    // this source file is encoded, so saving the file in another encoding can change what is
    // displayed.
    set_ui_text(txt_stopping, "Stopping…");
    set_ui_text(txt_tables, "Tables");
    set_ui_text(txt_technical, "Technical");
    set_ui_text(txt_texture, "Texture");
    set_ui_text(txt_texture_direction, "Texture direction");
    // Asks the same question as txt_the_parts_list_is_empty, with the same two values, but
    // explains that an accepted plan used up the parts. With plan.xml and 12 it warns that an
    // empty save would leave plan.xml without its 12 parts.
    set_ui_text(txt_the_accepted_plan_placed_every_part,
                "The parts list is empty (the accepted plan placed every part). Saving it would leave %1 "
                "without its %2 parts. Save the empty list?");
    set_ui_text(txt_the_code_page_has_no_byte_for,
                "%1, the code page of %2, has no byte for some characters of the parts.");
    set_ui_text(txt_the_column_is_empty, "the %1 is empty");
    // Takes the column, the text found in it and the expected decimal character, in that order:
    // the width 12.5 is not a number written with , as decimal character. The article is in the
    // text, so %1 needs a bare name.
    set_ui_text(txt_the_column_is_not_a_number,
                "the %1 %2 is not a number written with %3 as decimal character");
    set_ui_text(txt_the_column_is_not_a_whole, "the %1 %2 is not a whole number");
    set_ui_text(txt_the_column_is_too_large, "the %1 %2 is too large");
    set_ui_text(txt_the_command_could_not_be_finished,
                "The command could not be finished. Your data are kept; save your work.");
    set_ui_text(txt_the_csv_format_cannot_keep,
                "Saved as %1, the parts of these rows would lose what that format cannot keep:");
    // %1 and %3 both name a format: the one being saved and the one offered instead. %2 is a
    // reason that already has a full stop behind it, and the two line breaks set the question
    // apart from the finding.
    set_ui_text(txt_the_csv_would_not_open_again,
                "Saved as %1, the file would not open again: %2.\n\nSave the parts as an %3 file instead? No "
                "writes nothing.");
    set_ui_text(txt_the_data_are_empty, "The data are empty!");
    set_ui_text(txt_the_fields_are_not_separated_by,
                "the fields are not separated by %1, the separator this import expects");
    set_ui_text(txt_the_file_already_exists_replace, "%1 already exists. Do you want to replace it?");
    set_ui_text(txt_the_file_could_not_be_replaced, "the file could not be replaced:");
    // Carries two reasons, %2 for the failed reading and %3 for the failed move. In
    // txt_the_file_does_not_read_it_was %3 is the new name of the file, so the same values cannot
    // serve both texts.
    set_ui_text(txt_the_file_does_not_read_and,
                "The file %1 does not read (%2) and could not be moved aside (%3). It is left as it is.");
    // Says that the content survives under the name %3, which is true only once the file has been
    // moved. The choice between this text and the one above therefore comes after the attempt to
    // move it.
    set_ui_text(txt_the_file_does_not_read_it_was,
                "The file %1 does not read (%2). It was kept as %3 and the program starts without it.");
    set_ui_text(txt_the_file_is_not_a_parts_file,
                "The file %1 is not a parts file (%2 or %3); nothing was loaded.");
    // This text and the two on elements and rows end in the same promise, so passing a limit has
    // to stop the load as a whole; rows kept from the start of the file would make the message
    // false.
    set_ui_text(txt_the_file_holds_more_units,
                "The file holds more pieces or sheets than one optimization can take; nothing was loaded");
    set_ui_text(txt_the_file_holds_more_elements,
                "The file holds more %1 elements than the program can take; nothing was loaded");
    set_ui_text(txt_the_file_holds_more_rows,
                "The file holds more rows than one list can take; nothing was loaded");
    set_ui_text(txt_the_fractional_values_must_be, "The fractional values must be rounded to:");
    set_ui_text(txt_the_left_and_right_margins, "The left and right margins leave no room for the labels.");
    set_ui_text(txt_the_length_of_the_cut, "The length of the cut");
    set_ui_text(txt_the_line_is_longer_than, "the line is longer than %1 characters");
    // Names two encodings: %1 is what the byte order mark announces and %2 the one the line was
    // read with instead. It reports a line that was read after all, not one that was dropped.
    set_ui_text(txt_the_line_is_not_utf8,
                "the line is not %1, as the file's byte order mark says; it was read as %2");
    // The limit %2 is inclusive: with 1000, a list of 1000 rows is accepted and 1001 are refused.
    // For the last words to be true, the count has to be tested before the first row is added.
    set_ui_text(
        txt_the_list_would_hold_more_rows,
        "%1: the list would hold more than %2 rows, more than its file can take; nothing was changed.");
    // %1 occurs on both sides of %2, so a value is matched by its number and not by its position.
    // Replacing just the first %1 would leave the second one visible. Two values are enough: the
    // lock file and the reason.
    set_ui_text(
        txt_the_lock_file_cannot_be_made,
        "The program cannot make its lock file %1: %2. Without the lock, a second copy of the program could "
        "undo the changes of this one, so the program ends. Remove %1 and start the program again.");
    set_ui_text(txt_the_margin_of_the_label_leaves, "The margin of the label leaves no room for its text.");
    set_ui_text(txt_the_number_is_too_big,
                "The number is too big or it has too many digits after decimal separator!");
    set_ui_text(txt_the_number_of_columns_must, "The number of columns must lie between %1 and %2.");
    set_ui_text(txt_the_number_of_rows_must, "The number of rows must lie between %1 and %2.");
    set_ui_text(txt_the_optimization_cannot_go_on, "The optimization cannot go on: %1.");
    set_ui_text(txt_the_outline_has_too_many_vertices, "the outline has too many vertices");
    set_ui_text(txt_the_parts_could_not_be_saved, "The parts could not be saved:");
    set_ui_text(txt_the_parts_file_does_not_read, "The parts file %1 does not read.");
    set_ui_text(txt_the_parts_have_been_changed, "The parts have been changed. Do you want to save them?");
    set_ui_text(
        txt_the_parts_list_is_empty,
        "The parts list is empty. Saving it would leave %1 without its %2 parts. Save the empty list?");
    // The articles fix the order of the formats: XML as %2 and CSV as %3 read well, while the
    // reverse would give an CSV nor a XML.
    set_ui_text(txt_the_parts_were_not_saved, "The parts were not saved: %1 is neither an %2 nor a %3 file.");
    set_ui_text(txt_the_piece_does_not_fit, "The piece does not fit into this free area.");
    set_ui_text(txt_the_plan_is_booked_already,
                "This plan has already been booked, so it cannot be accepted again.");
    set_ui_text(txt_the_plan_would_hold_more, "The plan would hold more pieces, cuts or offcuts than a "
                                              "project file can take; nothing was inserted.");
    set_ui_text(txt_the_program_is_already_running,
                "The program is already running. Use the window that is open.");
    set_ui_text(txt_the_project_could_not_be_saved, "The project could not be saved:");
    set_ui_text(txt_the_quantity_is_negative, "the quantity is negative");
    set_ui_text(txt_the_range_for_scrap, "The range for scrap");
    set_ui_text(txt_the_setting_is_negative, "the setting is negative or not a number");
    // One of three texts for the same outcome, each naming its own limit: pieces here, cuts or
    // offcuts in the next, memory in the last. %1 is the limit, not the number that would have
    // been reached.
    set_ui_text(txt_the_sheets_stay_grouped, "The sheets stay grouped: one by one they would hold more than "
                                             "%1 pieces, more than one optimization makes.");
    set_ui_text(txt_the_sheets_stay_grouped_by_cuts,
                "The sheets stay grouped: one by one they would hold more than %1 cuts or offcuts, more than "
                "a project file can take.");
    // The unit is part of the text, so %1 must already be in megabytes; a limit held in bytes has
    // to be converted first.
    set_ui_text(txt_the_sheets_stay_grouped_by_memory,
                "The sheets stay grouped: one by one their pieces, cuts, offcuts and texts would take more "
                "than %1 MB of memory.");
    set_ui_text(txt_the_size_is_negative, "the size is negative");
    set_ui_text(txt_the_size_is_not_a_number, "the size is not a number");
    set_ui_text(txt_the_size_is_too_small, "the size is too small to cut");
    set_ui_text(txt_the_stock_could_not_be_saved, "The stock could not be saved:");
    set_ui_text(txt_the_stock_was_saved_without_its_backup,
                "The stock was saved, but its backup copy could not be written:");
    set_ui_text(txt_the_top_and_bottom_margins, "The top and bottom margins leave no room for the labels.");
    set_ui_text(txt_the_width_is_missing, "the width is missing");
    // The fifteenth is written out and has no placeholder, so a change to the number of columns
    // this format keeps needs new wording here. %2 takes rows, not columns.
    set_ui_text(txt_the_xml_file_would_not_keep,
                "The %1 file would not keep the columns after the fifteenth; rows that hold them: %2.");
    set_ui_text(txt_there_is_no_such_file, "there is no such file");
    set_ui_text(txt_the_stock_does_not_hold_the_sheets,
                "The stock list does not hold every sheet of this plan, so it cannot be accepted.");
    set_ui_text(txt_there_is_not_enough_memory, "there is not enough memory");
    set_ui_text(txt_thickness, "Thickness");
    set_ui_text(txt_title, "Title");
    set_ui_text(txt_tolerance_for_edge_bands, "Tolerance for edge bands");
    set_ui_text(txt_tolerance_for_height, "Tolerance for height");
    set_ui_text(txt_too_many_pieces_and_sheets,
                "Too many pieces and sheets for one optimization: %1 up to %2, at most %3.");
    set_ui_text(txt_top, "Top");
    set_ui_text(txt_total_used_area, "Total used area");
    // Concerns a long text that is in the cell already. Unlike txt_a_cell_editor_holds_at_most it
    // rejects nothing: the text stays until something is typed over it.
    set_ui_text(txt_too_long_to_edit_in_its_cell,
                "This text is too long to edit in its cell (more than %1 characters). It is kept as it is; "
                "a text typed over the cell replaces it.");
    // The two signs and the space are what the user has to type, so they must agree with what the
    // program accepts as a texture direction.
    set_ui_text(txt_type_a_texture_direction, "Type = or | for a texture direction, or a space for none.");
    set_ui_text(txt_trim, "Trim");
    set_ui_text(txt_undo_accept, "Undo Accept");
    set_ui_text(txt_updates, "Updates");
    set_ui_text(txt_use_it, "Use it");
    set_ui_text(txt_use_it_not_ticked, "%1 not ticked");
    set_ui_text(txt_utilized_parts, "Utilized parts");
    set_ui_text(txt_utilized_sheets, "Utilized sheets");
    set_ui_text(txt_value, "Value");
    set_ui_text(txt_value_must_be_greater_than, "Value must be greater than zero");
    // The bracket is plain wording, so it has to be edited by hand when the format gains or loses
    // a column.
    set_ui_text(txt_values_without_a_csv_column,
                "Values without a %1 column (outline, mitre angles, rotation step, mirroring, edge band "
                "thickness, identifier)");
    // A frame for the lower-case reasons of this table: with plan.xml and txt_it_is_a_device it
    // reads: plan.xml was not saved: it is a device.
    set_ui_text(txt_was_not_saved, "%1 was not saved: %2");
    set_ui_text(txt_what_should_i_print, "What should I print");
    set_ui_text(txt_width, "Width");
    set_ui_text(txt_writing_failed, "writing failed:");
    set_ui_text(txt_you_already_have_the_latest, "You already have the latest version installed!");
    set_ui_text(txt_you_cannot_mix_fractional_values, "You cannot mix fractional values with real values!");
}
