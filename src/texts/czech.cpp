#include "texts/ui_texts.h"

// Czech wording as the program has always shown it; the blank that ends the
// tables caption is part of it.

void fill_ui_texts_czech()
{
    set_ui_text(txt_2_panels, "2 panely");
    set_ui_text(txt_about, "O");
    set_ui_text(txt_accept, "Přijmout");
    set_ui_text(txt_adhesive_labels, "Samolepicí štítky");
    set_ui_text(txt_all_discarded_scrap, "Veškerý vyřazený odpad");
    set_ui_text(txt_all_reused_scrap, "Veškerý znovu použitý odpad");
    set_ui_text(txt_an_optimization_parameter_is_a, "Optimalizace parametr je reálné číslo.");
    set_ui_text(txt_an_optimization_parameter_is_fractional, "Optimalizace parametr je frakční číslo.");
    set_ui_text(txt_area_of_utilized_parts, "Plocha použitých dílů");
    set_ui_text(txt_area_of_utilized_sheets, "Plocha použitých listů");
    set_ui_text(txt_as_it_is, "Tak jak je");
    set_ui_text(txt_ascending, "Vzestupně");
    set_ui_text(txt_automatic, "Automaticky");
    set_ui_text(txt_bottom, "Dole");
    set_ui_text(txt_cannot_connect_to_the_internet,
                "Nelze se připojit k internetu! Navštivte prosím náš web z prohlížeče.");
    set_ui_text(txt_change_cut_direction, "Změnit směr řezu");
    set_ui_text(txt_clear, "Vymazat");
    set_ui_text(txt_color, "Barva");
    set_ui_text(txt_columns, "Sloupce");
    set_ui_text(txt_current_date, "Aktuální datum");
    set_ui_text(txt_current_version, "Aktuální verze");
    set_ui_text(txt_custom_message, "Vlastní zpráva");
    set_ui_text(txt_customer, "Zákazník");
    set_ui_text(txt_customer_name, "Jméno zákazníka");
    set_ui_text(txt_cut_thickness, "Tloušťka řezu");
    set_ui_text(txt_cuts, "Řezy");
    set_ui_text(txt_delete, "Vymazat");
    set_ui_text(txt_delete_piece, "Odstranit kus");
    set_ui_text(txt_delete_row, "Odstranit řádek");
    set_ui_text(txt_descending, "Sestupně");
    set_ui_text(txt_direction, "Směr");
    set_ui_text(txt_disposed_scrap, "Vyřazený odpad");
    set_ui_text(txt_do_you_want_to_delete, "Chcete-li odstranit data?");
    set_ui_text(txt_do_you_want_to_save, "Chcete ušetřit části?");
    set_ui_text(txt_download, "Stáhnout");
    set_ui_text(txt_drawing, "Výkres");
    set_ui_text(txt_edge_bands, "Kapely na okrajích");
    set_ui_text(txt_export, "Export");
    set_ui_text(txt_export_all_diagrams, "Exportovat všechny diagramy");
    set_ui_text(txt_export_all_to_a_single, "Exportovat vše do jednoho souboru");
    set_ui_text(txt_export_options, "Možnosti exportu.");
    set_ui_text(txt_grinding, "Broušení");
    set_ui_text(txt_group_identical_sheets, "Seskupit stejné listy");
    set_ui_text(txt_insert_piece, "Vložit kus");
    set_ui_text(txt_interface, "Rozhraní");
    set_ui_text(txt_interface_settings, "Nastavení rozhraní");
    set_ui_text(txt_invalid_number, "Neplatné číslo");
    set_ui_text(txt_label, "Štítek");
    set_ui_text(txt_labels, "Štítky");
    set_ui_text(txt_layer_s_name, "Název vrstvy");
    set_ui_text(txt_left, "Vlevo");
    set_ui_text(txt_length, "Délka");
    set_ui_text(txt_load_and_append, "Načíst a Připojit");
    set_ui_text(txt_margins_for_paper, "Okraje papíru");
    set_ui_text(txt_margins_of_the_label, "Okraje štítku");
    set_ui_text(txt_material, "Materiá");
    set_ui_text(txt_maximal_cut_length, "Maximální délka řezu");
    set_ui_text(txt_measurement_unit, "Měrná jednotka");
    set_ui_text(txt_minimal_break_size, "Minimální velikost přerušení");
    set_ui_text(txt_minimal_useful_size, "Minimální užitečná velikost");
    set_ui_text(txt_move_piece, "Přesunout kousek.");
    set_ui_text(txt_name, "Název");
    set_ui_text(txt_new_version, "Nová verze");
    set_ui_text(txt_not_all_pieces_have_been,
                "Ne všechny kusy byly optimalizovány. Možné příčiny: není dostatek kusů na skladě, Piece "
                "nejsou využity v optimalizaci; Materiály z Poptávka a inventura nejsou uzavřeno, další "
                "parametry byly nesprávně nastaven.");
    set_ui_text(txt_number_of_pieces, "Počet kusů");
    set_ui_text(txt_number_of_utilized_parts, "Počet použitých kusů.");
    set_ui_text(txt_open, "Otevřít");
    set_ui_text(txt_options, "Možnosti");
    set_ui_text(txt_other_statistics, "Smíšený");
    set_ui_text(txt_pieces, "Ks");
    set_ui_text(txt_pieces_title, "DÍLY");
    set_ui_text(txt_preview, "Náhled");
    set_ui_text(txt_price, "Cena");
    set_ui_text(txt_print, "Tisk");
    set_ui_text(txt_printing, "Tisk");
    set_ui_text(txt_priority, "Priorita");
    set_ui_text(txt_project, "projekt");
    set_ui_text(txt_quantity, "Množství");
    set_ui_text(txt_results, "Výsledky");
    set_ui_text(txt_reused_waste, "Znovu použitý odpad");
    set_ui_text(txt_right, "Právo");
    set_ui_text(txt_rotated, "Otočeno");
    set_ui_text(txt_rotation, "Otočení");
    set_ui_text(txt_row, "řádek");
    set_ui_text(txt_rows, "Řádky");
    set_ui_text(txt_running_time, "doba běhu");
    set_ui_text(txt_save, "Uložit");
    set_ui_text(txt_save_as, "Uložit jako");
    set_ui_text(txt_save_everything, "Uložit vše");
    set_ui_text(txt_scrap, "Odpad");
    set_ui_text(txt_scrap_s_size, "Velikost odpadu");
    set_ui_text(txt_settings, "Nastavení");
    set_ui_text(txt_sheet, "List");
    set_ui_text(txt_sizes, "Rozměry");
    set_ui_text(txt_sort, "Seřadit");
    set_ui_text(txt_statistics, "Statistika");
    set_ui_text(txt_stock_title, "Inventář");
    set_ui_text(txt_tables, "tabulky ");
    set_ui_text(txt_technical, "Technické");
    set_ui_text(txt_texture, "Textura");
    set_ui_text(txt_texture_direction, "Směr textury");
    set_ui_text(txt_the_data_are_empty, "Data jsou prázdná!");
    set_ui_text(
        txt_the_file_holds_more_units,
        "Soubor obsahuje více kusů nebo listů, než kolik pojme jedna optimalizace; nic nebylo načteno");
    set_ui_text(txt_the_fractional_values_must_be, "Tyto nepatrné hodnoty musí být zaokrouhleny na:");
    set_ui_text(txt_the_length_of_the_cut, "Délka řezu");
    set_ui_text(txt_the_number_is_too_big,
                "Číslo je příliš velké nebo má příliš mnoho číslic za desetinným oddělovačem!");
    set_ui_text(txt_the_parts_have_been_changed, "Poptávka byl změněn. Chcete ušetřit?");
    set_ui_text(txt_the_range_for_scrap, "limity pro vypouštění odpadních");
    set_ui_text(txt_thickness, "Tloušťka");
    set_ui_text(txt_title, "Nadpis");
    set_ui_text(txt_tolerance_for_edge_bands, "Tolerance pro hrany");
    set_ui_text(txt_tolerance_for_height, "Tolerance pro výšku");
    set_ui_text(txt_top, "Top");
    set_ui_text(txt_total_used_area, "Celková použitá plocha");
    set_ui_text(txt_trim, "Zarovnání okrajů");
    set_ui_text(txt_undo_accept, "Vrátit Přijmout");
    set_ui_text(txt_updates, "Aktualizace");
    set_ui_text(txt_use_it, "Použít");
    set_ui_text(txt_utilized_parts, "Použité díly");
    set_ui_text(txt_utilized_sheets, "Použité listy");
    set_ui_text(txt_value, "Hodnota");
    set_ui_text(txt_value_must_be_greater_than, "Hodnota musí být větší než nula");
    set_ui_text(txt_what_should_i_print, "Co mám tisknout");
    set_ui_text(txt_width, "Šířka");
    set_ui_text(txt_you_already_have_the_latest, "Již máte nainstalovanou nejnovější verzi!");
    set_ui_text(txt_you_cannot_mix_fractional_values,
                "Nelze kombinovat nepatrné hodnoty se skutečnými hodnotami!");
}
