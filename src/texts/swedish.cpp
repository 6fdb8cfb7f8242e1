#include "texts/ui_texts.h"

void fill_ui_texts_swedish()
{
    set_ui_text(txt_2_panels, "2 skivor");
    set_ui_text(txt_about, "Om");
    set_ui_text(txt_accept, "Godkänn");
    set_ui_text(txt_adhesive_labels, "Självhäftande etiketter");
    set_ui_text(txt_all_discarded_scrap, "Allt kasserat avfall");
    set_ui_text(txt_all_reused_scrap, "Allt återanvänt avfall");
    set_ui_text(txt_an_optimization_parameter_is_a, "En optimeringsparameter är ett reellt tal.");
    set_ui_text(txt_an_optimization_parameter_is_fractional, "En optimeringsparameter är ett bråktal.");
    set_ui_text(txt_area_of_utilized_parts, "Yta av använda delar");
    set_ui_text(txt_area_of_utilized_sheets, "Yta av använda skivor");
    set_ui_text(txt_as_it_is, "Som den är");
    set_ui_text(txt_ascending, "Stigande");
    set_ui_text(txt_automatic, "Automatisk");
    set_ui_text(txt_bottom, "Botten");
    set_ui_text(txt_cannot_connect_to_the_internet,
                "Kan inte ansluta till Internet! Besök vår webbplats från en webbläsare.");
    set_ui_text(txt_change_cut_direction, "Ändra snittriktning");
    set_ui_text(txt_clear, "Rensa");
    set_ui_text(txt_color, "Färg");
    set_ui_text(txt_columns, "Kolumner");
    set_ui_text(txt_current_date, "Dagens datum");
    set_ui_text(txt_current_version, "Current version");
    set_ui_text(txt_custom_message, "Eget meddelande");
    set_ui_text(txt_customer, "Kund");
    set_ui_text(txt_customer_name, "Kundens namn");
    set_ui_text(txt_cut_thickness, "Snittbredd");
    set_ui_text(txt_cuts, "Cuts");
    set_ui_text(txt_delete, "Ta bort");
    set_ui_text(txt_delete_piece, "Ta bort bit");
    set_ui_text(txt_delete_row, "Ta bort rad");
    set_ui_text(txt_descending, "Fallande");
    set_ui_text(txt_direction, "Riktning");
    set_ui_text(txt_disposed_scrap, "Kasserat avfall");
    set_ui_text(txt_do_you_want_to_delete, "Vill du ta bort data?");
    set_ui_text(txt_do_you_want_to_save, "Vill du spara delarna?");
    set_ui_text(txt_download, "Ladda ner");
    set_ui_text(txt_drawing, "Ritning");
    set_ui_text(txt_edge_bands, "Kantlister");
    set_ui_text(txt_export, "Exportera");
    set_ui_text(txt_export_all_diagrams, "Exportera alla skärscheman");
    set_ui_text(txt_export_all_to_a_single, "Exportera allt till en enda fil");
    set_ui_text(txt_export_options, "Exportalternativ");
    set_ui_text(txt_grinding, "Slipning");
    set_ui_text(txt_group_identical_sheets, "Gruppera identiska skivor");
    set_ui_text(txt_insert_piece, "Infoga bit");
    set_ui_text(txt_interface, "Gränssnitt");
    set_ui_text(txt_interface_settings, "Gränssnittsinställningar");
    set_ui_text(txt_invalid_number, "Ogiltigt tal");
    set_ui_text(txt_label, "Etiketter");
    set_ui_text(txt_labels, "Etiketter");
    set_ui_text(txt_layer_s_name, "Lagrets namn");
    set_ui_text(txt_left, "Vänster");
    set_ui_text(txt_length, "Längd");
    set_ui_text(txt_load_and_append, "Läs in och lägg till");
    set_ui_text(txt_margins_for_paper, "Marginaler för papper");
    set_ui_text(txt_margins_of_the_label, "Etikettens marginaler");
    set_ui_text(txt_material, "Material");
    set_ui_text(txt_maximal_cut_length, "Största snittlängd");
    set_ui_text(txt_measurement_unit, "Måttenhet");
    set_ui_text(txt_minimal_break_size, "Minsta brottstorlek");
    set_ui_text(txt_minimal_useful_size, "Minsta användbara storlek");
    set_ui_text(txt_move_piece, "Flytta bit");
    set_ui_text(txt_name, "Namn");
    set_ui_text(txt_new_version, "Ny version");
    set_ui_text(txt_not_all_pieces_have_been,
                "Alla bitar har inte optimerats. Möjliga orsaker: Det finns inte tillräckligt många bitar i "
                "lagret. Bitarna är inte aktiverade för optimeringen. Bitarnas material och lagrets material "
                "är olika. Andra parametrar för optimeringen har ställts in felaktigt. Om du inte hittar "
                "orsaken kan du skicka oss en rapport genom att gå till menyn Hjälp | Service | Spara allt. "
                "Skicka den skapade filen till oss med e-post.");
    set_ui_text(txt_number_of_pieces, "Antalet bitar");
    set_ui_text(txt_number_of_utilized_parts, "Antal använda delar");
    set_ui_text(txt_open, "Öppna");
    set_ui_text(txt_options, "Alternativ");
    set_ui_text(txt_other_statistics, "Annan statistik");
    set_ui_text(txt_pieces, "Pieces");
    set_ui_text(txt_pieces_title, "DELAR");
    set_ui_text(txt_preview, "Förhandsgranska");
    set_ui_text(txt_price, "Pris");
    set_ui_text(txt_print, "Skriv ut");
    set_ui_text(txt_printing, "Utskrift");
    set_ui_text(txt_priority, "Prioritet");
    set_ui_text(txt_project, "Projekt");
    set_ui_text(txt_quantity, "Kvantitet");
    set_ui_text(txt_results, "Resultat");
    set_ui_text(txt_reused_waste, "Återanvänt avfall");
    set_ui_text(txt_right, "Höger");
    set_ui_text(txt_rotated, "Roterad");
    set_ui_text(txt_rotation, "Rotation.");
    set_ui_text(txt_row, "rad");
    set_ui_text(txt_rows, "Rader");
    set_ui_text(txt_running_time, "körtid");
    set_ui_text(txt_save, "Spara");
    set_ui_text(txt_save_as, "Spara som");
    set_ui_text(txt_save_everything, "Spara allt");
    set_ui_text(txt_scrap, "Avfal");
    set_ui_text(txt_scrap_s_size, "Avfallets storlek");
    set_ui_text(txt_settings, "Inställningar");
    set_ui_text(txt_sheet, "Arket");
    set_ui_text(txt_sizes, "Mått");
    set_ui_text(txt_sort, "Sortera");
    set_ui_text(txt_statistics, "Statistik");
    set_ui_text(txt_stock_title, "VARUMAGASIN");
    set_ui_text(txt_tables, "Tabeller");
    set_ui_text(txt_technical, "Teknisk");
    set_ui_text(txt_texture, "Fiberriktning");
    set_ui_text(txt_texture_direction, "Fiber");
    set_ui_text(txt_the_data_are_empty, "Data är tomma!");
    set_ui_text(txt_the_file_holds_more_units,
                "Filen innehåller fler bitar eller ark än en optimering kan ta emot; ingenting lästes in");
    set_ui_text(txt_the_fractional_values_must_be, "Bråktalen måste avrundas till:");
    set_ui_text(txt_the_length_of_the_cut, "Snittets längd");
    set_ui_text(txt_the_number_is_too_big,
                "Talet är för stort eller har för många siffror efter decimaltecknet!");
    set_ui_text(txt_the_parts_have_been_changed, "Delarna har ändrats. Vill du spara dem?");
    set_ui_text(txt_the_range_for_scrap, "Intervallet för avfall");
    set_ui_text(txt_thickness, "Tjocklek");
    set_ui_text(txt_title, "Title");
    set_ui_text(txt_tolerance_for_edge_bands, "Tolerans för kantlister");
    set_ui_text(txt_tolerance_for_height, "Tolerans för höjd");
    set_ui_text(txt_top, "Topp");
    set_ui_text(txt_total_used_area, "Total använd yta");
    set_ui_text(txt_trim, "Trim");
    set_ui_text(txt_undo_accept, "Ångra godkännande");
    set_ui_text(txt_updates, "Uppdateringar");
    set_ui_text(txt_use_it, "Använd den");
    set_ui_text(txt_utilized_parts, "Använda delar");
    set_ui_text(txt_utilized_sheets, "Använda skivor");
    set_ui_text(txt_value, "Värde");
    set_ui_text(txt_value_must_be_greater_than, "Värdet måste vara större än noll");
    set_ui_text(txt_what_should_i_print, "Vad ska skrivas ut");
    set_ui_text(txt_width, "Bredd");
    set_ui_text(txt_you_already_have_the_latest, "Du har redan den senaste versionen installerad!");
    set_ui_text(txt_you_cannot_mix_fractional_values, "Du kan inte blanda bråktal med reella tal!");
}
