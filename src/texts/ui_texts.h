#pragma once
// The interface texts of the current language. Each text is a fixed buffer of
// UTF-8 bytes ended by a zero, read by its own name whenever a caption, header
// or message is set, so a change of language needs no notification. Only the
// language fill functions write them; a language that lacks a text leaves the
// buffer as the previous fill left it (English is always filled first).
// Buffer sizes leave room for the longest translation of every language.

#include <cstddef>
#include <cstring>

// X(name, bytes): every buffer with its size, the ending zero included.
#define QUIL_UI_TEXT_SLOTS(X)                                                                                \
    X(txt_2_panels, 352)                                                                                     \
    X(txt_a_cell_editor_holds_at_most, 352)                                                                  \
    X(txt_a_section_of_it_does_not_read, 352)                                                                \
    X(txt_a_text_that_would_read_back_otherwise, 352)                                                        \
    X(txt_a_trim_is_negative, 352)                                                                           \
    X(txt_about, 352)                                                                                        \
    X(txt_accept, 352)                                                                                       \
    X(txt_adhesive_labels, 352)                                                                              \
    X(txt_all_discarded_scrap, 352)                                                                          \
    X(txt_all_reused_scrap, 352)                                                                             \
    X(txt_an_internal_error_occurred, 352)                                                                   \
    X(txt_an_optimization_parameter, 352)                                                                    \
    X(txt_an_optimization_parameter_is_a, 352)                                                               \
    X(txt_an_optimization_parameter_is_fractional, 704)                                                      \
    X(txt_area_of_utilized_parts, 352)                                                                       \
    X(txt_area_of_utilized_sheets, 352)                                                                      \
    X(txt_as_it_is, 64)                                                                                      \
    X(txt_ascending, 128)                                                                                    \
    X(txt_automatic, 64)                                                                                     \
    X(txt_bottom, 352)                                                                                       \
    X(txt_cannot_connect_to_the_internet, 352)                                                               \
    X(txt_cannot_create_file, 352)                                                                           \
    X(txt_cells_right_of_the_last_column, 352)                                                               \
    X(txt_change_cut_direction, 352)                                                                         \
    X(txt_clear, 352)                                                                                        \
    X(txt_close_without_a_backup_and_the_settings, 704)                                                      \
    X(txt_close_without_a_backup_of_the_stock, 352)                                                          \
    X(txt_close_without_saving_the_settings, 352)                                                            \
    X(txt_close_without_saving_the_stock, 352)                                                               \
    X(txt_close_without_saving_the_stock_and_the_settings, 704)                                              \
    X(txt_color, 352)                                                                                        \
    X(txt_columns, 352)                                                                                      \
    X(txt_control_characters_were_replaced, 352)                                                             \
    X(txt_current_date, 352)                                                                                 \
    X(txt_current_version, 128)                                                                              \
    X(txt_custom_message, 352)                                                                               \
    X(txt_customer, 352)                                                                                     \
    X(txt_customer_name, 352)                                                                                \
    X(txt_cut_thickness, 352)                                                                                \
    X(txt_cuts, 352)                                                                                         \
    X(txt_delete, 352)                                                                                       \
    X(txt_delete_piece, 352)                                                                                 \
    X(txt_delete_row, 352)                                                                                   \
    X(txt_descending, 128)                                                                                   \
    X(txt_direction, 352)                                                                                    \
    X(txt_disposed_scrap, 352)                                                                               \
    X(txt_do_you_want_to_delete, 352)                                                                        \
    X(txt_do_you_want_to_save, 352)                                                                          \
    X(txt_download, 128)                                                                                     \
    X(txt_drawing, 352)                                                                                      \
    X(txt_edge_bands, 352)                                                                                   \
    X(txt_export, 352)                                                                                       \
    X(txt_export_all_diagrams, 352)                                                                          \
    X(txt_export_all_to_a_single, 352)                                                                       \
    X(txt_export_options, 352)                                                                               \
    X(txt_export_all_the_same, 352)                                                                          \
    X(txt_fields_expected, 352)                                                                              \
    X(txt_grinding, 352)                                                                                     \
    X(txt_group_identical_sheets, 352)                                                                       \
    X(txt_insert_piece, 352)                                                                                 \
    X(txt_interface, 352)                                                                                    \
    X(txt_interface_settings, 352)                                                                           \
    X(txt_invalid_number, 352)                                                                               \
    X(txt_is_not_a_project, 352)                                                                             \
    X(txt_it_cannot_be_planned, 352)                                                                         \
    X(txt_it_holds_no, 352)                                                                                  \
    X(txt_it_holds_no_rows, 352)                                                                             \
    X(txt_it_is_a_device, 352)                                                                               \
    X(txt_it_is_a_file_that_you_may_not_open, 352)                                                           \
    X(txt_it_is_a_folder_not_a_file, 352)                                                                    \
    X(txt_it_is_a_folder_that_is_not_empty, 352)                                                             \
    X(txt_it_is_a_named_pipe, 352)                                                                           \
    X(txt_it_is_a_socket, 352)                                                                               \
    X(txt_it_is_a_symbolic_link, 352)                                                                        \
    X(txt_it_is_another_users_file, 352)                                                                     \
    X(txt_it_is_not_a_regular_file, 352)                                                                     \
    X(txt_it_keeps_being_replaced, 352)                                                                      \
    X(txt_it_is_read_only, 352)                                                                              \
    X(txt_its_content_could_not_be_written, 352)                                                             \
    X(txt_its_link_cannot_be_followed, 352)                                                                  \
    X(txt_its_owner_could_not_read_it, 352)                                                                  \
    X(txt_label, 352)                                                                                        \
    X(txt_labels, 352)                                                                                       \
    X(txt_layer_s_name, 224)                                                                                 \
    X(txt_left, 352)                                                                                         \
    X(txt_length, 352)                                                                                       \
    X(txt_line_of_file, 352)                                                                                 \
    X(txt_lines_that_did_not_read_as_parts, 352)                                                             \
    X(txt_load_and_append, 352)                                                                              \
    X(txt_margins_for_paper, 352)                                                                            \
    X(txt_margins_of_the_label, 352)                                                                         \
    X(txt_material, 352)                                                                                     \
    X(txt_maximal_cut_length, 352)                                                                           \
    X(txt_measurement_unit, 128)                                                                             \
    X(txt_minimal_break_length, 352)                                                                         \
    X(txt_minimal_break_size, 352)                                                                           \
    X(txt_minimal_useful_size, 352)                                                                          \
    X(txt_move_piece, 352)                                                                                   \
    X(txt_name, 352)                                                                                         \
    X(txt_new_version, 128)                                                                                  \
    X(txt_no_temporary_file_beside_it, 352)                                                                  \
    X(txt_not_all_pieces_have_been, 1024)                                                                    \
    X(txt_not_an_xml_document, 352)                                                                          \
    X(txt_numbered_files_exist, 704)                                                                         \
    X(txt_numbered_files_remain, 704)                                                                        \
    X(txt_numbered_files_not_exported, 704)                                                                  \
    X(txt_numbered_files_not_written, 704)                                                                   \
    X(txt_numbered_files_refused, 704)                                                                       \
    X(txt_numbered_files_written, 704)                                                                       \
    X(txt_nothing_is_left_once, 352)                                                                         \
    X(txt_nothing_was_optimized, 352)                                                                        \
    X(txt_number_of_pieces, 352)                                                                             \
    X(txt_number_of_utilized_parts, 352)                                                                     \
    X(txt_only_rectangular_sheet_parts, 352)                                                                 \
    X(txt_open, 352)                                                                                         \
    X(txt_options, 128)                                                                                      \
    X(txt_other_statistics, 352)                                                                             \
    X(txt_parts_the_grid_does_not_show, 352)                                                                 \
    X(txt_pieces, 352)                                                                                       \
    X(txt_pieces_title, 352)                                                                                 \
    X(txt_preview, 128)                                                                                      \
    X(txt_price, 352)                                                                                        \
    X(txt_print, 352)                                                                                        \
    X(txt_printing, 128)                                                                                     \
    X(txt_priority, 352)                                                                                     \
    X(txt_project, 352)                                                                                      \
    X(txt_quantity, 352)                                                                                     \
    X(txt_results, 352)                                                                                      \
    X(txt_reused_waste, 352)                                                                                 \
    X(txt_right, 352)                                                                                        \
    X(txt_rotated, 64)                                                                                       \
    X(txt_rotation, 352)                                                                                     \
    X(txt_row, 352)                                                                                          \
    X(txt_rows, 352)                                                                                         \
    X(txt_running_time, 352)                                                                                 \
    X(txt_save, 352)                                                                                         \
    X(txt_save_as, 352)                                                                                      \
    X(txt_save_everything, 352)                                                                              \
    X(txt_save_it_in_utf8_instead, 704)                                                                      \
    X(txt_save_the_parts_as_an_xml_file, 704)                                                                \
    X(txt_scrap, 352)                                                                                        \
    X(txt_scrap_s_size, 352)                                                                                 \
    X(txt_settings, 352)                                                                                     \
    X(txt_sheet, 352)                                                                                        \
    X(txt_sizes, 352)                                                                                        \
    X(txt_sort, 128)                                                                                         \
    X(txt_statistics, 352)                                                                                   \
    X(txt_stock_title, 352)                                                                                  \
    X(txt_stopping, 352)                                                                                     \
    X(txt_tables, 352)                                                                                       \
    X(txt_technical, 352)                                                                                    \
    X(txt_texture, 352)                                                                                      \
    X(txt_texture_direction, 352)                                                                            \
    X(txt_the_accepted_plan_placed_every_part, 704)                                                          \
    X(txt_the_code_page_has_no_byte_for, 704)                                                                \
    X(txt_the_column_is_empty, 352)                                                                          \
    X(txt_the_column_is_not_a_number, 352)                                                                   \
    X(txt_the_column_is_not_a_whole, 352)                                                                    \
    X(txt_the_column_is_too_large, 352)                                                                      \
    X(txt_the_command_could_not_be_finished, 352)                                                            \
    X(txt_the_csv_format_cannot_keep, 704)                                                                   \
    X(txt_the_csv_would_not_open_again, 704)                                                                 \
    X(txt_the_data_are_empty, 352)                                                                           \
    X(txt_the_fields_are_not_separated_by, 352)                                                              \
    X(txt_the_file_already_exists_replace, 352)                                                              \
    X(txt_the_file_could_not_be_replaced, 352)                                                               \
    X(txt_the_file_does_not_read_and, 352)                                                                   \
    X(txt_the_file_does_not_read_it_was, 352)                                                                \
    X(txt_the_file_is_not_a_parts_file, 352)                                                                 \
    X(txt_the_file_holds_more_units, 352)                                                                    \
    X(txt_the_file_holds_more_elements, 352)                                                                 \
    X(txt_the_file_holds_more_rows, 352)                                                                     \
    X(txt_the_fractional_values_must_be, 352)                                                                \
    X(txt_the_left_and_right_margins, 352)                                                                   \
    X(txt_the_length_of_the_cut, 352)                                                                        \
    X(txt_the_line_is_longer_than, 352)                                                                      \
    X(txt_the_line_is_not_utf8, 352)                                                                         \
    X(txt_the_list_would_hold_more_rows, 352)                                                                \
    X(txt_the_lock_file_cannot_be_made, 704)                                                                 \
    X(txt_the_margin_of_the_label_leaves, 352)                                                               \
    X(txt_the_number_is_too_big, 352)                                                                        \
    X(txt_the_number_of_columns_must, 352)                                                                   \
    X(txt_the_number_of_rows_must, 352)                                                                      \
    X(txt_the_optimization_cannot_go_on, 352)                                                                \
    X(txt_the_outline_has_too_many_vertices, 352)                                                            \
    X(txt_the_parts_could_not_be_saved, 352)                                                                 \
    X(txt_the_parts_file_does_not_read, 352)                                                                 \
    X(txt_the_parts_have_been_changed, 352)                                                                  \
    X(txt_the_parts_list_is_empty, 704)                                                                      \
    X(txt_the_parts_were_not_saved, 352)                                                                     \
    X(txt_the_piece_does_not_fit, 352)                                                                       \
    X(txt_the_plan_is_booked_already, 352)                                                                   \
    X(txt_the_plan_would_hold_more, 352)                                                                     \
    X(txt_the_program_is_already_running, 352)                                                               \
    X(txt_the_project_could_not_be_saved, 352)                                                               \
    X(txt_the_quantity_is_negative, 352)                                                                     \
    X(txt_the_range_for_scrap, 352)                                                                          \
    X(txt_the_setting_is_negative, 352)                                                                      \
    X(txt_the_sheets_stay_grouped, 352)                                                                      \
    X(txt_the_sheets_stay_grouped_by_cuts, 352)                                                              \
    X(txt_the_sheets_stay_grouped_by_memory, 352)                                                            \
    X(txt_the_size_is_negative, 352)                                                                         \
    X(txt_the_size_is_not_a_number, 352)                                                                     \
    X(txt_the_size_is_too_small, 352)                                                                        \
    X(txt_the_stock_could_not_be_saved, 352)                                                                 \
    X(txt_the_stock_was_saved_without_its_backup, 352)                                                       \
    X(txt_the_top_and_bottom_margins, 352)                                                                   \
    X(txt_the_width_is_missing, 352)                                                                         \
    X(txt_the_xml_file_would_not_keep, 704)                                                                  \
    X(txt_there_is_no_such_file, 352)                                                                        \
    X(txt_the_stock_does_not_hold_the_sheets, 352)                                                           \
    X(txt_there_is_not_enough_memory, 352)                                                                   \
    X(txt_thickness, 352)                                                                                    \
    X(txt_title, 352)                                                                                        \
    X(txt_tolerance_for_edge_bands, 352)                                                                     \
    X(txt_tolerance_for_height, 352)                                                                         \
    X(txt_too_many_pieces_and_sheets, 352)                                                                   \
    X(txt_top, 352)                                                                                          \
    X(txt_total_used_area, 352)                                                                              \
    X(txt_too_long_to_edit_in_its_cell, 704)                                                                 \
    X(txt_type_a_texture_direction, 352)                                                                     \
    X(txt_trim, 352)                                                                                         \
    X(txt_undo_accept, 352)                                                                                  \
    X(txt_updates, 128)                                                                                      \
    X(txt_use_it, 352)                                                                                       \
    X(txt_use_it_not_ticked, 352)                                                                            \
    X(txt_utilized_parts, 352)                                                                               \
    X(txt_utilized_sheets, 352)                                                                              \
    X(txt_value, 352)                                                                                        \
    X(txt_value_must_be_greater_than, 352)                                                                   \
    X(txt_values_without_a_csv_column, 704)                                                                  \
    X(txt_was_not_saved, 352)                                                                                \
    X(txt_what_should_i_print, 352)                                                                          \
    X(txt_width, 352)                                                                                        \
    X(txt_writing_failed, 352)                                                                               \
    X(txt_you_already_have_the_latest, 352)                                                                  \
    X(txt_you_cannot_mix_fractional_values, 352)

#define QUIL_DECLARE_UI_TEXT(name, bytes) extern char name[bytes];
QUIL_UI_TEXT_SLOTS(QUIL_DECLARE_UI_TEXT)
#undef QUIL_DECLARE_UI_TEXT

// Copies a text with its ending zero into its buffer; a text that does not fit
// its buffer does not compile. The bytes behind the zero keep what they held.
template <std::size_t slot_bytes, std::size_t text_bytes>
inline void set_ui_text(char (&slot)[slot_bytes], const char (&text)[text_bytes])
{
    static_assert(text_bytes <= slot_bytes, "UI text does not fit its buffer");
    std::memcpy(slot, text, text_bytes);
}

// One fill function per language, each in the file named after it. English
// writes every buffer; every other language writes the buffers it has a text for.
void fill_ui_texts_afrikaans();
void fill_ui_texts_albanian();
void fill_ui_texts_arabic();
void fill_ui_texts_bulgarian();
void fill_ui_texts_chinese();
void fill_ui_texts_croatian();
void fill_ui_texts_czech();
void fill_ui_texts_danish();
void fill_ui_texts_dutch();
void fill_ui_texts_english();
void fill_ui_texts_estonian();
void fill_ui_texts_finnish();
void fill_ui_texts_french();
void fill_ui_texts_german();
void fill_ui_texts_greek();
void fill_ui_texts_hindi();
void fill_ui_texts_hungarian();
void fill_ui_texts_indonesian();
void fill_ui_texts_italian();
void fill_ui_texts_korean();
void fill_ui_texts_latvian();
void fill_ui_texts_lithuanian();
void fill_ui_texts_malaysian();
void fill_ui_texts_norwegian();
void fill_ui_texts_polish();
void fill_ui_texts_portuguese();
void fill_ui_texts_romana();
void fill_ui_texts_russian();
void fill_ui_texts_slovak();
void fill_ui_texts_slovenian();
void fill_ui_texts_spanish();
void fill_ui_texts_swedish();
void fill_ui_texts_thai();
void fill_ui_texts_turkish();
void fill_ui_texts_ukrainian();
void fill_ui_texts_vietnamese();
