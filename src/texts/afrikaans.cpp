#include "texts/ui_texts.h"

// Afrikaans wording as the program has always shown it: a few captions stay in
// English or Dutch and a few keep their slips, since users know them so.

void fill_ui_texts_afrikaans()
{
    set_ui_text(txt_2_panels, "2 panele");
    set_ui_text(txt_about, "Oor");
    set_ui_text(txt_accept, "Aanvaar");
    set_ui_text(txt_adhesive_labels, "Zelfklevende etiketten");
    set_ui_text(txt_all_discarded_scrap, "Alle weggedoende afval");
    set_ui_text(txt_all_reused_scrap, "Alle hergebruikte afval");
    set_ui_text(txt_an_optimization_parameter_is_a, "'n optimalisering parameter is 'n reële getal is.");
    set_ui_text(txt_an_optimization_parameter_is_fractional,
                "'n optimalisering parameter is fraksionele nommer.");
    set_ui_text(txt_area_of_utilized_parts, "Oppervlakte van gebruikte stukke");
    set_ui_text(txt_area_of_utilized_sheets, "Oppervlakte van gebruikte plate");
    set_ui_text(txt_as_it_is, "Soos dit is");
    set_ui_text(txt_ascending, "Stygend");
    set_ui_text(txt_automatic, "Outomaties");
    set_ui_text(txt_bottom, "Bottom");
    set_ui_text(txt_cannot_connect_to_the_internet,
                "Kan nie aan die Internet koppel nie! Besoek ons webwerf met 'n blaaier.");
    set_ui_text(txt_change_cut_direction, "Verander snyrigting");
    set_ui_text(txt_clear, "Duidelik");
    set_ui_text(txt_color, "Kleur");
    set_ui_text(txt_columns, "Kolomme");
    set_ui_text(txt_current_date, "Huidige datum");
    set_ui_text(txt_current_version, "Huidige weergawe");
    set_ui_text(txt_custom_message, "Eie boodskap");
    set_ui_text(txt_customer, "Kliënt");
    set_ui_text(txt_customer_name, "Kliënt se naam");
    set_ui_text(txt_cut_thickness, "Sny dik");
    set_ui_text(txt_cuts, "Snitte");
    set_ui_text(txt_delete, "Verwyder");
    set_ui_text(txt_delete_piece, "Verwyder stuk");
    set_ui_text(txt_delete_row, "verwyder ry");
    set_ui_text(txt_descending, "Dalend");
    set_ui_text(txt_direction, "Rigting");
    set_ui_text(txt_disposed_scrap, "Weggedoen afva");
    set_ui_text(txt_do_you_want_to_delete, "Wil jy die data verwyder?");
    set_ui_text(txt_do_you_want_to_save, "Wil jy die dele te red?");
    set_ui_text(txt_download, "Aflaai");
    set_ui_text(txt_drawing, "Tekening");
    set_ui_text(txt_edge_bands, "Randstroke");
    set_ui_text(txt_export, "Uitvoer");
    set_ui_text(txt_export_all_diagrams, "Voer alle diagramme uit");
    set_ui_text(txt_export_all_to_a_single, "Voer alles uit na een lêer");
    set_ui_text(txt_export_options, "Uitvoer opsies.");
    set_ui_text(txt_grinding, "Slyp");
    set_ui_text(txt_group_identical_sheets, "Groepeer identiese plate");
    set_ui_text(txt_insert_piece, "Voeg stuk in");
    set_ui_text(txt_interface, "Interface");
    set_ui_text(txt_interface_settings, "Interface instellings");
    set_ui_text(txt_invalid_number, "Ongeldige aanta");
    set_ui_text(txt_label, "Label");
    set_ui_text(txt_labels, "Labels");
    set_ui_text(txt_layer_s_name, "Laag se naam");
    set_ui_text(txt_left, "Links");
    set_ui_text(txt_length, "Lengte");
    set_ui_text(txt_load_and_append, "Laai en voeg");
    set_ui_text(txt_margins_for_paper, "Kantlyne vir papier");
    set_ui_text(txt_margins_of_the_label, "Kantlyne van die etiket");
    set_ui_text(txt_material, "Materiaa");
    set_ui_text(txt_maximal_cut_length, "Herstel sny lengte");
    set_ui_text(txt_measurement_unit, "Maateenheid");
    set_ui_text(txt_minimal_break_size, "Minimum breukgrootte");
    set_ui_text(txt_minimal_useful_size, "Minimum bruikbare grootte");
    set_ui_text(txt_move_piece, "Skuif stuk");
    set_ui_text(txt_name, "Naam");
    set_ui_text(txt_new_version, "Nuwe weergawe");
    set_ui_text(txt_not_all_pieces_have_been,
                "Nie al die stukke is geoptimaliseer. Moontlike oorsake: Daar is nie genoeg stukke in die "
                "voorraad; Stuk word nie gebruik in die optimalisering; Materiaal van Demand and Inventory "
                "nie ooreenstem; Ander parameters het verkeerd is ingestel.");
    set_ui_text(txt_number_of_pieces, "Aantal stukke");
    set_ui_text(txt_number_of_utilized_parts, "Aantal gebruikte stukke");
    set_ui_text(txt_open, "Oop");
    set_ui_text(txt_options, "Opsies");
    set_ui_text(txt_other_statistics, "Ander statistiek");
    set_ui_text(txt_pieces, "Stukke");
    set_ui_text(txt_pieces_title, "PARTS");
    set_ui_text(txt_preview, "Voorskou");
    set_ui_text(txt_price, "Prys");
    set_ui_text(txt_print, "Print");
    set_ui_text(txt_printing, "Drukwerk");
    set_ui_text(txt_priority, "Prioriteit");
    set_ui_text(txt_project, "projek");
    set_ui_text(txt_quantity, "Hoeveelheid");
    set_ui_text(txt_results, "Resultate");
    set_ui_text(txt_reused_waste, "Hergebruik afva");
    set_ui_text(txt_right, "Reg");
    set_ui_text(txt_rotated, "Gedraai");
    set_ui_text(txt_rotation, "Draaiing");
    set_ui_text(txt_row, "ry");
    set_ui_text(txt_rows, "Rye");
    set_ui_text(txt_running_time, "looptyd");
    set_ui_text(txt_save, "Stoor");
    set_ui_text(txt_save_as, "Stoor as");
    set_ui_text(txt_save_everything, "Slaan alles");
    set_ui_text(txt_scrap, "Waste");
    set_ui_text(txt_scrap_s_size, "Afval se grootte");
    set_ui_text(txt_settings, "Instellings");
    set_ui_text(txt_sheet, "Sheet");
    set_ui_text(txt_sizes, "Groottes");
    set_ui_text(txt_sort, "Soort");
    set_ui_text(txt_statistics, "Statistiek");
    set_ui_text(txt_stock_title, "STOCK");
    set_ui_text(txt_tables, "tafels");
    set_ui_text(txt_technical, "Tegnies");
    set_ui_text(txt_texture, "Tekstuur");
    set_ui_text(txt_texture_direction, "Tekstuurrigting");
    set_ui_text(txt_the_data_are_empty, "Die data is leeg!");
    set_ui_text(txt_the_file_holds_more_units,
                "Die lêer bevat meer stukke of velle as wat een optimalisering kan neem; niks is gelaai nie");
    set_ui_text(txt_the_fractional_values_must_be, "Die fraksionele waardes moet afgerond word tot:");
    set_ui_text(txt_the_length_of_the_cut, "Die lengte van die snit");
    set_ui_text(txt_the_number_is_too_big,
                "Die getal is te groot of dit het te veel syfers na die desimale skeier!");
    set_ui_text(txt_the_parts_have_been_changed, "Die vraag is verander. Wil jy te red?");
    set_ui_text(txt_the_range_for_scrap, "perke vir afva");
    set_ui_text(txt_thickness, "Dikte");
    set_ui_text(txt_title, "Tite");
    set_ui_text(txt_tolerance_for_edge_bands, "Verdraagsaamheid vir Kantenaanlijmmachines");
    set_ui_text(txt_tolerance_for_height, "Toleransie vir hoogte");
    set_ui_text(txt_top, "Top");
    set_ui_text(txt_total_used_area, "Totale gebruikte oppervlakte");
    set_ui_text(txt_trim, "Randafsny");
    set_ui_text(txt_undo_accept, "Herroep Aanvaar");
    set_ui_text(txt_updates, "Bywerkings");
    set_ui_text(txt_use_it, "Gebruik dit");
    set_ui_text(txt_utilized_parts, "Gebruikte stukke");
    set_ui_text(txt_utilized_sheets, "Gebruikte plate");
    set_ui_text(txt_value, "Waarde");
    set_ui_text(txt_value_must_be_greater_than, "Waarde moet groter wees as nu");
    set_ui_text(txt_what_should_i_print, "Wat moet ek druk");
    set_ui_text(txt_width, "Breedte");
    set_ui_text(txt_you_already_have_the_latest, "Jy het reeds die nuutste weergawe geïnstalleer!");
    set_ui_text(txt_you_cannot_mix_fractional_values,
                "Jy kan nie meng die fraksionele waardes met die werklike waardes!");
}
