#include "texts/ui_texts.h"

// The printing caption keeps the text of the language shown before.

void fill_ui_texts_danish()
{
    set_ui_text(txt_2_panels, "2 paneler");
    set_ui_text(txt_about, "Om");
    set_ui_text(txt_accept, "Accepter");
    set_ui_text(txt_adhesive_labels, "Selvklæbende etiketter");
    set_ui_text(txt_all_discarded_scrap, "Alt kasseret skrot");
    set_ui_text(txt_all_reused_scrap, "Alt genbrugt skrot");
    set_ui_text(txt_an_optimization_parameter_is_a, "En optimering parameter er et reelt tal.");
    set_ui_text(txt_an_optimization_parameter_is_fractional,
                "En optimeringsparameter er fraktioneret antal.");
    set_ui_text(txt_area_of_utilized_parts, "Område med anvendte dele");
    set_ui_text(txt_area_of_utilized_sheets, "Område af brugte plader");
    set_ui_text(txt_as_it_is, "Som det er");
    set_ui_text(txt_ascending, "stigende");
    set_ui_text(txt_automatic, "Automatisk");
    set_ui_text(txt_bottom, "Bund");
    set_ui_text(txt_cannot_connect_to_the_internet,
                "Kan ikke oprette forbindelse til Internettet! Besøg vores hjemmeside fra en browser.");
    set_ui_text(txt_change_cut_direction, "Skift skæreretning");
    set_ui_text(txt_clear, "Ryd");
    set_ui_text(txt_color, "Farve");
    set_ui_text(txt_columns, "Kolonner");
    set_ui_text(txt_current_date, "Nuværende dato");
    set_ui_text(txt_current_version, "Nuværende version");
    set_ui_text(txt_custom_message, "Brugerdefineret besked");
    set_ui_text(txt_customer, "Kunde");
    set_ui_text(txt_customer_name, "Kundenavn");
    set_ui_text(txt_cut_thickness, "Skær tykkelse");
    set_ui_text(txt_cuts, "Cuts");
    set_ui_text(txt_delete, "Slet");
    set_ui_text(txt_delete_piece, "Slet stykke");
    set_ui_text(txt_delete_row, "Slet række");
    set_ui_text(txt_descending, "Aftagende");
    set_ui_text(txt_direction, "Retning");
    set_ui_text(txt_disposed_scrap, "Bortskaffet skrot");
    set_ui_text(txt_do_you_want_to_delete, "Vil du slette dataene?");
    set_ui_text(txt_do_you_want_to_save, "Vil du gemme delene?");
    set_ui_text(txt_download, "Hent");
    set_ui_text(txt_drawing, "Tegning");
    set_ui_text(txt_edge_bands, "Kantbånd");
    set_ui_text(txt_export, "Eksport");
    set_ui_text(txt_export_all_diagrams, "Eksporter alle diagrammer");
    set_ui_text(txt_export_all_to_a_single, "Eksporter alle til en enkelt fil");
    set_ui_text(txt_export_options, "Eksportindstillinger");
    set_ui_text(txt_grinding, "Slibning");
    set_ui_text(txt_group_identical_sheets, "Grupper identiske ark");
    set_ui_text(txt_insert_piece, "Indsæt stykke");
    set_ui_text(txt_interface, "grænseflade");
    set_ui_text(txt_interface_settings, "Interfaceindstillinger");
    set_ui_text(txt_invalid_number, "Ugyldigt nummer");
    set_ui_text(txt_label, "Etiket");
    set_ui_text(txt_labels, "Etiketter");
    set_ui_text(txt_layer_s_name, "Lagets navn");
    set_ui_text(txt_left, "Venstre");
    set_ui_text(txt_length, "Længde");
    set_ui_text(txt_load_and_append, "Læg og tilføj");
    set_ui_text(txt_margins_for_paper, "Marginer til papir");
    set_ui_text(txt_margins_of_the_label, "Marginalerne på etiketten");
    set_ui_text(txt_material, "Materiale");
    set_ui_text(txt_maximal_cut_length, "Maksimal snitlængde");
    set_ui_text(txt_measurement_unit, "Måleenhed");
    set_ui_text(txt_minimal_break_size, "Minimal brudstørrelse");
    set_ui_text(txt_minimal_useful_size, "Minimal nyttig størrelse");
    set_ui_text(txt_move_piece, "Flyt stykke");
    set_ui_text(txt_name, "Navn");
    set_ui_text(txt_new_version, "Ny version");
    set_ui_text(
        txt_not_all_pieces_have_been,
        "Ikke alle stykker er optimeret. Mulige årsager: Der er ikke nok stykker på lageret; Stykker er ikke "
        "aktiveret; Stoffets og lagerets materiale er forskellige; Andre parametre er forkert indstillet.");
    set_ui_text(txt_number_of_pieces, "Antal stykker");
    set_ui_text(txt_number_of_utilized_parts, "Antal anvendte dele");
    set_ui_text(txt_open, "Åben");
    set_ui_text(txt_options, "Muligheder");
    set_ui_text(txt_other_statistics, "Andre statistikker");
    set_ui_text(txt_pieces, "Stykker");
    set_ui_text(txt_pieces_title, "STYKKER");
    set_ui_text(txt_preview, "Eksempel");
    set_ui_text(txt_price, "Pris");
    set_ui_text(txt_print, "Udskriv");
    set_ui_text(txt_priority, "Prioritet");
    set_ui_text(txt_project, "Projekt");
    set_ui_text(txt_quantity, "Antal");
    set_ui_text(txt_results, "Resultater");
    set_ui_text(txt_reused_waste, "Genanvendt affald");
    set_ui_text(txt_right, "Højre");
    set_ui_text(txt_rotated, "Roteret");
    set_ui_text(txt_rotation, "Rotation");
    set_ui_text(txt_row, "række");
    set_ui_text(txt_rows, "rækker");
    set_ui_text(txt_running_time, "løbe tid");
    set_ui_text(txt_save, "Gemme");
    set_ui_text(txt_save_as, "Gem som");
    set_ui_text(txt_save_everything, "Gem alt");
    set_ui_text(txt_scrap, "skrot");
    set_ui_text(txt_scrap_s_size, "Skrotens størrelse");
    set_ui_text(txt_settings, "Indstillinger");
    set_ui_text(txt_sheet, "Ark");
    set_ui_text(txt_sizes, "Størrelser");
    set_ui_text(txt_sort, "Sortere");
    set_ui_text(txt_statistics, "Statistikker");
    set_ui_text(txt_stock_title, "STOCK");
    set_ui_text(txt_tables, "Borde");
    set_ui_text(txt_technical, "Teknisk");
    set_ui_text(txt_texture, "Vævning");
    set_ui_text(txt_texture_direction, "Fiberretning");
    set_ui_text(txt_the_data_are_empty, "Dataene er tomme!");
    set_ui_text(txt_the_file_holds_more_units,
                "Filen indeholder flere stykker eller ark, end én optimering kan tage; intet blev indlæst");
    set_ui_text(txt_the_fractional_values_must_be, "Fraktionsværdierne skal afrundes til:");
    set_ui_text(txt_the_length_of_the_cut, "Længden på udskæringerne");
    set_ui_text(txt_the_number_is_too_big,
                "Antallet er for stort, eller det har for mange cifre efter decimalafskiller!");
    set_ui_text(txt_the_parts_have_been_changed, "Delene er ændret. Vil du gemme dem?");
    set_ui_text(txt_the_range_for_scrap, "Området for skrot");
    set_ui_text(txt_thickness, "Tykkelse");
    set_ui_text(txt_title, "Titel");
    set_ui_text(txt_tolerance_for_edge_bands, "Tolerance for kantbånd");
    set_ui_text(txt_tolerance_for_height, "Tolerance for højde");
    set_ui_text(txt_top, "Top");
    set_ui_text(txt_total_used_area, "Samlet brugt areal");
    set_ui_text(txt_trim, "Trimme");
    set_ui_text(txt_undo_accept, "Fortryd accept");
    set_ui_text(txt_updates, "Opdateringer");
    set_ui_text(txt_use_it, "Brug det");
    set_ui_text(txt_utilized_parts, "Brugte dele");
    set_ui_text(txt_utilized_sheets, "Brugte ark");
    set_ui_text(txt_value, "Værdi");
    set_ui_text(txt_value_must_be_greater_than, "Værdien skal være større end nul");
    set_ui_text(txt_what_should_i_print, "Hvad skal jeg udskrive");
    set_ui_text(txt_width, "Bredde");
    set_ui_text(txt_you_already_have_the_latest, "Du har allerede installeret den nyeste version!");
    set_ui_text(txt_you_cannot_mix_fractional_values,
                "Du kan ikke blande fraktionsværdier med reelle værdier!");
}
