#include "texts/ui_texts.h"

// Albanian wording as the program has always shown it, lower-case starts and
// the few English words included.

void fill_ui_texts_albanian()
{
    set_ui_text(txt_2_panels, "2 panele");
    set_ui_text(txt_about, "për");
    set_ui_text(txt_accept, "pranoj");
    set_ui_text(txt_adhesive_labels, "Etiketa ngjitëse");
    set_ui_text(txt_all_discarded_scrap, "Të gjitha mbetjet e hedhura");
    set_ui_text(txt_all_reused_scrap, "Të gjitha mbetjet e ripërdorura");
    set_ui_text(txt_an_optimization_parameter_is_a, "Një parametër i optimizmit është një numër real.");
    set_ui_text(txt_an_optimization_parameter_is_fractional,
                "Një parametër i optimizmit është numri thyesor.");
    set_ui_text(txt_area_of_utilized_parts, "Sipërfaqja e pjesëve të përdorura");
    set_ui_text(txt_area_of_utilized_sheets, "Sipërfaqja e fletëve të përdorura");
    set_ui_text(txt_as_it_is, "Ashtu sic eshte");
    set_ui_text(txt_ascending, "Në rritje");
    set_ui_text(txt_automatic, "Automatik");
    set_ui_text(txt_bottom, "Poshtë");
    set_ui_text(
        txt_cannot_connect_to_the_internet,
        "Nuk mund të lidhem me Internetin! Ju lutemi vizitoni faqen tonë të internetit nga një shfletues.");
    set_ui_text(txt_change_cut_direction, "Ndrysho drejtimin e prerjes");
    set_ui_text(txt_clear, "Qartë");
    set_ui_text(txt_color, "Ngjyra");
    set_ui_text(txt_columns, "Kolona");
    set_ui_text(txt_current_date, "Data e sotme");
    set_ui_text(txt_current_version, "Versioni aktual");
    set_ui_text(txt_custom_message, "Mesazh i personalizuar");
    set_ui_text(txt_customer, "Klienti");
    set_ui_text(txt_customer_name, "Emri i klientit");
    set_ui_text(txt_cut_thickness, "Trashësia e prerë");
    set_ui_text(txt_cuts, "Prerjet");
    set_ui_text(txt_delete, "Fshij");
    set_ui_text(txt_delete_piece, "Fshij pjesën");
    set_ui_text(txt_delete_row, "Fshij rreshtin");
    set_ui_text(txt_descending, "Në zbritje");
    set_ui_text(txt_direction, "Drejtimi");
    set_ui_text(txt_disposed_scrap, "Mbetje të hedhura");
    set_ui_text(txt_do_you_want_to_delete, "A doni të fshini të dhënat?");
    set_ui_text(txt_do_you_want_to_save, "A doni të ruani pjesët?");
    set_ui_text(txt_download, "Shkarko");
    set_ui_text(txt_drawing, "Vizatimi");
    set_ui_text(txt_edge_bands, "Shiritat e skajeve");
    set_ui_text(txt_export, "Eksporto");
    set_ui_text(txt_export_all_diagrams, "Eksporto të gjitha diagramet");
    set_ui_text(txt_export_all_to_a_single, "Eksporto të gjitha në një skedar të vetëm");
    set_ui_text(txt_export_options, "Opsionet e eksportit");
    set_ui_text(txt_grinding, "Smerilimi");
    set_ui_text(txt_group_identical_sheets, "Grupo fletët e njëjta");
    set_ui_text(txt_insert_piece, "Fut pjesë");
    set_ui_text(txt_interface, "Interface");
    set_ui_text(txt_interface_settings, "Cilësimet e ndërfaqes");
    set_ui_text(txt_invalid_number, "Numër i pavlefshëm");
    set_ui_text(txt_label, "Etiketa");
    set_ui_text(txt_labels, "Etiketat");
    set_ui_text(txt_layer_s_name, "Emri i shtresës");
    set_ui_text(txt_left, "Majtas");
    set_ui_text(txt_length, "gjatësi");
    set_ui_text(txt_load_and_append, "Ngarkesa dhe shtojca");
    set_ui_text(txt_margins_for_paper, "Kufijtë e letrës");
    set_ui_text(txt_margins_of_the_label, "Kufijtë e etiketës");
    set_ui_text(txt_material, "Materiali");
    set_ui_text(txt_maximal_cut_length, "Gjatësia maksimale e prerjes");
    set_ui_text(txt_measurement_unit, "Njësia matëse");
    set_ui_text(txt_minimal_break_size, "Madhësia minimale e pushimit");
    set_ui_text(txt_minimal_useful_size, "Madhësia minimale e përdorshme");
    set_ui_text(txt_move_piece, "Lëviz pjesën");
    set_ui_text(txt_name, "Emri");
    set_ui_text(txt_new_version, "Version i ri");
    set_ui_text(txt_not_all_pieces_have_been,
                "Jo të gjitha pjesët janë optimizuar. Shkaqet e mundshme: Nuk ka pjesë të mjaftueshme në "
                "Stok; Pjesët nuk janë të aktivizuara; Materiali i pjesëve dhe Stoku është i ndryshëm; "
                "Parametrat e tjerë janë vendosur gabimisht.");
    set_ui_text(txt_number_of_pieces, "Numri i pjesëve");
    set_ui_text(txt_number_of_utilized_parts, "Numri i pjesëve të përdorura");
    set_ui_text(txt_open, "hapur");
    set_ui_text(txt_options, "Opsione");
    set_ui_text(txt_other_statistics, "Statistika të tjera");
    set_ui_text(txt_pieces, "Pjesët");
    set_ui_text(txt_pieces_title, "PJESË");
    set_ui_text(txt_preview, "Paraprakisht");
    set_ui_text(txt_price, "çmimi");
    set_ui_text(txt_print, "Printo");
    set_ui_text(txt_printing, "Printimi");
    set_ui_text(txt_priority, "Përparësia");
    set_ui_text(txt_project, "projekt");
    set_ui_text(txt_quantity, "sasi");
    set_ui_text(txt_results, "Rezultatet");
    set_ui_text(txt_reused_waste, "Mbetje të ripërdorura");
    set_ui_text(txt_right, "Djathtas");
    set_ui_text(txt_rotated, "Ndërruar");
    set_ui_text(txt_rotation, "Rrotullimi");
    set_ui_text(txt_row, "rresht");
    set_ui_text(txt_rows, "Rreshta");
    set_ui_text(txt_running_time, "Koha per vrap");
    set_ui_text(txt_save, "ruaj");
    set_ui_text(txt_save_as, "Ruaj si");
    set_ui_text(txt_save_everything, "Ruaj gjithçka");
    set_ui_text(txt_scrap, "Mbetje");
    set_ui_text(txt_scrap_s_size, "Madhësia e mbetjes");
    set_ui_text(txt_settings, "Cilësimet");
    set_ui_text(txt_sheet, "fletë");
    set_ui_text(txt_sizes, "Sizes");
    set_ui_text(txt_sort, "lloj");
    set_ui_text(txt_statistics, "të dhëna statistikore");
    set_ui_text(txt_stock_title, "aksionare");
    set_ui_text(txt_tables, "Tabelat");
    set_ui_text(txt_technical, "Teknike");
    set_ui_text(txt_texture, "Cilësi");
    set_ui_text(txt_texture_direction, "Drejtimi i teksturës");
    set_ui_text(txt_the_data_are_empty, "Të dhënat janë bosh!");
    set_ui_text(
        txt_the_file_holds_more_units,
        "Skedari përmban më shumë pjesë ose fletë sesa mund të marrë një optimizim; asgjë nuk u ngarkua");
    set_ui_text(txt_the_fractional_values_must_be, "Vlerat e thyesave duhet të rrumbullakohen në:");
    set_ui_text(txt_the_length_of_the_cut, "Gjatësia e prerjes");
    set_ui_text(txt_the_number_is_too_big,
                "Numri është shumë i madh ose ka shumë shifra pas ndarjes dhjetore!");
    set_ui_text(txt_the_parts_have_been_changed, "Pjesët janë ndryshuar. A doni t'i ruani ato?");
    set_ui_text(txt_the_range_for_scrap, "Kufijtë për mbetjet");
    set_ui_text(txt_thickness, "Trashësia");
    set_ui_text(txt_title, "Titulli");
    set_ui_text(txt_tolerance_for_edge_bands, "Toleranca për shiritat e skajeve");
    set_ui_text(txt_tolerance_for_height, "Toleranca për lartësinë");
    set_ui_text(txt_top, "Lart");
    set_ui_text(txt_total_used_area, "Sipërfaqja totale e përdorur");
    set_ui_text(txt_trim, "trim");
    set_ui_text(txt_undo_accept, "Zhbëj Prano");
    set_ui_text(txt_updates, "Updates");
    set_ui_text(txt_use_it, "Përdore");
    set_ui_text(txt_utilized_parts, "Pjesët e përdorura");
    set_ui_text(txt_utilized_sheets, "Fletët e përdorura");
    set_ui_text(txt_value, "Vlera");
    set_ui_text(txt_value_must_be_greater_than, "Vlera duhet të jetë më e madhe se zero");
    set_ui_text(txt_what_should_i_print, "Shouldfarë duhet të printoj");
    set_ui_text(txt_width, "gjerësi");
    set_ui_text(txt_you_already_have_the_latest, "Ju e keni tashmë të instaluar versionin më të ri!");
    set_ui_text(txt_you_cannot_mix_fractional_values,
                "Ju nuk mund të përzieni vlerat e thyesave me vlerat reale!");
}
