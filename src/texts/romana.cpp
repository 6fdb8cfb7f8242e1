#include "texts/ui_texts.h"

// Romanian: the width header keeps its cedilla t, every other t with a mark
// below is the comma-below form, as users have always seen them.

void fill_ui_texts_romana()
{
    set_ui_text(txt_2_panels, "2 panouri");
    set_ui_text(txt_about, "Despre");
    set_ui_text(txt_accept, "Acceptă");
    set_ui_text(txt_adhesive_labels, "Etichete adezive");
    set_ui_text(txt_all_discarded_scrap, "Toate resturile aruncate");
    set_ui_text(txt_all_reused_scrap, "Toate resturile refolosite");
    set_ui_text(txt_an_optimization_parameter_is_a, "Un parametru de optimizare este un număr real.");
    set_ui_text(txt_an_optimization_parameter_is_fractional,
                "Un parametru de optimizare este un număr fracționar.");
    set_ui_text(txt_area_of_utilized_parts, "Suprafața pieselor folosite");
    set_ui_text(txt_area_of_utilized_sheets, "Suprafața foilor folosite");
    set_ui_text(txt_as_it_is, "Așa cum este");
    set_ui_text(txt_ascending, "Crescător");
    set_ui_text(txt_automatic, "Automat");
    set_ui_text(txt_bottom, "Jos");
    set_ui_text(txt_cannot_connect_to_the_internet,
                "Nu se poate face conexiunea la Internet! Vizitați site-ul nostru dintr-un browser.");
    set_ui_text(txt_change_cut_direction, "Schimbă direcția tăieturii");
    set_ui_text(txt_clear, "Golește");
    set_ui_text(txt_color, "Culoare");
    set_ui_text(txt_columns, "Coloane");
    set_ui_text(txt_current_date, "Data curentă");
    set_ui_text(txt_current_version, "Versiunea curentă");
    set_ui_text(txt_custom_message, "Mesaj personalizat");
    set_ui_text(txt_customer, "Client");
    set_ui_text(txt_customer_name, "Numele clientului");
    set_ui_text(txt_cut_thickness, "Grosimea tăieturii");
    set_ui_text(txt_cuts, "Tăieturi");
    set_ui_text(txt_delete, "Șterge");
    set_ui_text(txt_delete_piece, "Șterge piesa");
    set_ui_text(txt_delete_row, "Șterge rândul");
    set_ui_text(txt_descending, "Descrescător");
    set_ui_text(txt_direction, "Direcție");
    set_ui_text(txt_disposed_scrap, "Resturi aruncate");
    set_ui_text(txt_do_you_want_to_delete, "Doriți să ștergeți datele?");
    set_ui_text(txt_do_you_want_to_save, "Doriți să salvați piesele?");
    set_ui_text(txt_download, "Descarcă");
    set_ui_text(txt_drawing, "Desen");
    set_ui_text(txt_edge_bands, "Canturi");
    set_ui_text(txt_export, "Export");
    set_ui_text(txt_export_all_diagrams, "Exportă toate diagramele");
    set_ui_text(txt_export_all_to_a_single, "Exportă totul într-un singur fișier");
    set_ui_text(txt_export_options, "Opțiuni de export");
    set_ui_text(txt_grinding, "Șlefuire");
    set_ui_text(txt_group_identical_sheets, "Grupează foile identice");
    set_ui_text(txt_insert_piece, "Inserează piesă");
    set_ui_text(txt_interface, "Interfață");
    set_ui_text(txt_interface_settings, "Setările interfeței");
    set_ui_text(txt_invalid_number, "Număr nevalid");
    set_ui_text(txt_label, "Etichetă");
    set_ui_text(txt_labels, "Etichete");
    set_ui_text(txt_layer_s_name, "Numele stratului");
    set_ui_text(txt_left, "Stânga");
    set_ui_text(txt_length, "Lungime");
    set_ui_text(txt_load_and_append, "Încarcă și adaugă");
    set_ui_text(txt_margins_for_paper, "Marginile hârtiei");
    set_ui_text(txt_margins_of_the_label, "Marginile etichetei");
    set_ui_text(txt_material, "Material");
    set_ui_text(txt_maximal_cut_length, "Lungimea maximă a tăieturii");
    set_ui_text(txt_measurement_unit, "Unitate de măsură");
    set_ui_text(txt_minimal_break_size, "Dimensiunea minimă de rupere");
    set_ui_text(txt_minimal_useful_size, "Dimensiunea minimă utilă");
    set_ui_text(txt_move_piece, "Mută piesa");
    set_ui_text(txt_name, "Nume");
    set_ui_text(txt_new_version, "Versiune nouă");
    set_ui_text(txt_not_all_pieces_have_been,
                "Nu toate piesele au fost optimizate. Cauzele posibile: Nu sunt destule piese în magazie. "
                "Piesele nu sunt activate pentru optimizare. Materialul pieselor diferă de cel din magazie. "
                "Alți parametri sunt setați greșit.");
    set_ui_text(txt_number_of_pieces, "Numărul de piese");
    set_ui_text(txt_number_of_utilized_parts, "Numărul pieselor folosite");
    set_ui_text(txt_open, "Deschide");
    set_ui_text(txt_options, "Opțiuni");
    set_ui_text(txt_other_statistics, "Alte statistici");
    set_ui_text(txt_pieces, "Piese");
    set_ui_text(txt_pieces_title, "PIESE");
    set_ui_text(txt_preview, "Previzualizare");
    set_ui_text(txt_price, "Preț");
    set_ui_text(txt_print, "Tipărește");
    set_ui_text(txt_printing, "Tipărire");
    set_ui_text(txt_priority, "Prioritate");
    set_ui_text(txt_project, "Proiect");
    set_ui_text(txt_quantity, "Cantitate");
    set_ui_text(txt_results, "Rezultate");
    set_ui_text(txt_reused_waste, "Resturi refolosite");
    set_ui_text(txt_right, "Dreapta");
    set_ui_text(txt_rotated, "Rotită");
    set_ui_text(txt_rotation, "Rotație");
    set_ui_text(txt_row, "rândul");
    set_ui_text(txt_rows, "Rânduri");
    set_ui_text(txt_running_time, "timp de rulare");
    set_ui_text(txt_save, "Salvează");
    set_ui_text(txt_save_as, "Salvează ca");
    set_ui_text(txt_save_everything, "Salvează tot");
    set_ui_text(txt_scrap, "Resturi");
    set_ui_text(txt_scrap_s_size, "Dimensiunea resturilor");
    set_ui_text(txt_settings, "Setări");
    set_ui_text(txt_sheet, "Foaie");
    set_ui_text(txt_sizes, "Dimensiuni");
    set_ui_text(txt_sort, "Sortează");
    set_ui_text(txt_statistics, "Statistici");
    set_ui_text(txt_stock_title, "MAGAZIE");
    set_ui_text(txt_tables, "Tabele");
    set_ui_text(txt_technical, "Tehnic");
    set_ui_text(txt_texture, "Fibră");
    set_ui_text(txt_texture_direction, "Direcția fibrei");
    set_ui_text(txt_the_data_are_empty, "Datele sunt goale!");
    set_ui_text(
        txt_the_file_holds_more_units,
        "Fișierul conține mai multe piese sau foi decât poate primi o optimizare; nu s-a încărcat nimic");
    set_ui_text(txt_the_fractional_values_must_be, "Valorile fracționare trebuie rotunjite la:");
    set_ui_text(txt_the_length_of_the_cut, "Lungimea tăieturii");
    set_ui_text(txt_the_number_is_too_big,
                "Numărul este prea mare sau are prea multe cifre după separatorul zecimal!");
    set_ui_text(txt_the_parts_have_been_changed, "Piesele au fost modificate. Doriți să le salvați?");
    set_ui_text(txt_the_range_for_scrap, "Intervalul pentru resturi");
    set_ui_text(txt_thickness, "Grosime");
    set_ui_text(txt_title, "Titlu");
    set_ui_text(txt_tolerance_for_edge_bands, "Toleranța pentru canturi");
    set_ui_text(txt_tolerance_for_height, "Toleranța pentru înălțime");
    set_ui_text(txt_top, "Sus");
    set_ui_text(txt_total_used_area, "Suprafața totală folosită");
    set_ui_text(txt_trim, "Tăiere margini");
    set_ui_text(txt_undo_accept, "Anulează acceptarea");
    set_ui_text(txt_updates, "Actualizări");
    set_ui_text(txt_use_it, "Folosit");
    set_ui_text(txt_utilized_parts, "Piese folosite");
    set_ui_text(txt_utilized_sheets, "Foi folosite");
    set_ui_text(txt_value, "Valoare");
    set_ui_text(txt_value_must_be_greater_than, "Valoarea trebuie să fie mai mare decât zero");
    set_ui_text(txt_what_should_i_print, "Ce să tipăresc");
    set_ui_text(txt_width, "Lăţime");
    set_ui_text(txt_you_already_have_the_latest, "Aveți deja instalată cea mai nouă versiune!");
    set_ui_text(txt_you_cannot_mix_fractional_values,
                "Nu puteți amesteca valori fracționare cu valori reale!");
}
