#include "texts/ui_texts.h"

void fill_ui_texts_german()
{
    set_ui_text(txt_2_panels, "2 Platten");
    set_ui_text(txt_about, "Über");
    set_ui_text(txt_accept, "Akzeptieren");
    set_ui_text(txt_adhesive_labels, "Haftetiketten");
    set_ui_text(txt_all_discarded_scrap, "Alle Abfälle");
    set_ui_text(txt_all_reused_scrap, "Alle wiederverwendeten Abfälle");
    set_ui_text(txt_an_optimization_parameter_is_a, "Ist der Optimierungsparameters eine reelle Zahl ist.");
    set_ui_text(txt_an_optimization_parameter_is_fractional, "Optimierung Parameter ist eine Bruch Zahl.");
    set_ui_text(txt_area_of_utilized_parts, "Bereich der verwendeten Teile");
    set_ui_text(txt_area_of_utilized_sheets, "Fläche der verwendeten Platten");
    set_ui_text(txt_as_it_is, "Wie es ist");
    set_ui_text(txt_ascending, "Aufsteigend");
    set_ui_text(txt_automatic, "Automatisch");
    set_ui_text(txt_bottom, "Unterseite");
    set_ui_text(txt_cannot_connect_to_the_internet,
                "Es kann keine Verbindung zum Internet hergestellt werden! Bitte besuchen Sie unsere Website "
                "über einen Browser.");
    set_ui_text(txt_change_cut_direction, "Ändern Sie die Richtung.");
    set_ui_text(txt_clear, "Löschen");
    set_ui_text(txt_color, "Farbe");
    set_ui_text(txt_columns, "Spalten");
    set_ui_text(txt_current_date, "Aktuelles Datum");
    set_ui_text(txt_current_version, "Aktuelle Version");
    set_ui_text(txt_custom_message, "Benutzerdefinierte Meldung");
    set_ui_text(txt_customer, "Kunde");
    set_ui_text(txt_customer_name, "Name des Kunden");
    set_ui_text(txt_cut_thickness, "Schnittstärke");
    set_ui_text(txt_cuts, "Schnitte");
    set_ui_text(txt_delete, "Löschen");
    set_ui_text(txt_delete_piece, "Stück löschen");
    set_ui_text(txt_delete_row, "Zeile löschen");
    set_ui_text(txt_descending, "Absteigend");
    set_ui_text(txt_direction, "Richtung");
    set_ui_text(txt_disposed_scrap, "Entsorgter Schrott");
    set_ui_text(txt_do_you_want_to_delete, "Sie möchten die Daten löschen?");
    set_ui_text(txt_do_you_want_to_save, "Wollen Sie die Teile speichern?");
    set_ui_text(txt_download, "Herunterladen");
    set_ui_text(txt_drawing, "Zeichnungen");
    set_ui_text(txt_edge_bands, "Bands für Kanten");
    set_ui_text(txt_export, "Exportieren");
    set_ui_text(txt_export_all_diagrams, "Exportieren Sie alle Diagramme");
    set_ui_text(txt_export_all_to_a_single, "Exportieren Sie alle in eine einzelne Datei");
    set_ui_text(txt_export_options, "Exportoptionen.");
    set_ui_text(txt_grinding, "Schleifen Dicke");
    set_ui_text(txt_group_identical_sheets, "Gruppierung von identischen Platten");
    set_ui_text(txt_insert_piece, "Einsatzstück");
    set_ui_text(txt_interface, "Schnittstelle");
    set_ui_text(txt_interface_settings, "Interface-Einstellungen");
    set_ui_text(txt_invalid_number, "Ungültige Zahl");
    set_ui_text(txt_label, "Etikett");
    set_ui_text(txt_labels, "Etiketten");
    set_ui_text(txt_layer_s_name, "Ebenenname");
    set_ui_text(txt_left, "Links");
    set_ui_text(txt_length, "Länge");
    set_ui_text(txt_load_and_append, "Laden und Anhängen");
    set_ui_text(txt_margins_for_paper, "Ränder für Papier");
    set_ui_text(txt_margins_of_the_label, "Ränder des Etiketts");
    set_ui_text(txt_material, "Material");
    set_ui_text(txt_maximal_cut_length, "Maximale Schnittlänge");
    set_ui_text(txt_measurement_unit, "Maßeinheit");
    set_ui_text(txt_minimal_break_size, "Minimale Größe Bruch");
    set_ui_text(txt_minimal_useful_size, "Minimale Größe nützlich");
    set_ui_text(txt_move_piece, "Bewegen Stück.");
    set_ui_text(txt_name, "Name");
    set_ui_text(txt_new_version, "Neue Version");
    set_ui_text(txt_not_all_pieces_have_been,
                "Nicht alle Stücke wurden optimiert. Mögliche Ursachen: Es gibt nicht genügend Stück im "
                "Lager; Typen der Stücke der Nachfrage und Vorrat stiimmen nicht überein; Andere Parameter "
                "wurden falsch eingestellt.");
    set_ui_text(txt_number_of_pieces, "Anzahl der Stücke");
    set_ui_text(txt_number_of_utilized_parts, "Anzahl der verwendeten Teile.");
    set_ui_text(txt_open, "öffnen");
    set_ui_text(txt_options, "Optionen");
    set_ui_text(txt_other_statistics, "Andere Statistiken");
    set_ui_text(txt_pieces, "Teile");
    set_ui_text(txt_pieces_title, "TEILE");
    set_ui_text(txt_preview, "Vorschau");
    set_ui_text(txt_price, "Preis");
    set_ui_text(txt_print, "Drucken");
    set_ui_text(txt_printing, "Drucken");
    set_ui_text(txt_priority, "Priorität");
    set_ui_text(txt_project, "Projekt");
    set_ui_text(txt_quantity, "Menge");
    set_ui_text(txt_results, "Ergebnisse");
    set_ui_text(txt_reused_waste, "Abfall wiederverwenden");
    set_ui_text(txt_right, "Rechts");
    set_ui_text(txt_rotated, "Gedreht");
    set_ui_text(txt_rotation, "Rotation");
    set_ui_text(txt_row, "Zeile");
    set_ui_text(txt_rows, "Zeilen");
    set_ui_text(txt_running_time, "Laufzeit");
    set_ui_text(txt_save, "Speichern");
    set_ui_text(txt_save_as, "Speichern unter");
    set_ui_text(txt_save_everything, "Alles speichern");
    set_ui_text(txt_scrap, "Schrott");
    set_ui_text(txt_scrap_s_size, "Schrottgröße");
    set_ui_text(txt_settings, "Einstellungen");
    set_ui_text(txt_sheet, "Platte");
    set_ui_text(txt_sizes, "Größen");
    set_ui_text(txt_sort, "Sortieren");
    set_ui_text(txt_statistics, "Statistik");
    set_ui_text(txt_stock_title, "Warenhaus");
    set_ui_text(txt_tables, "Tabellen ");
    set_ui_text(txt_technical, "Technisch");
    set_ui_text(txt_texture, "Textur");
    set_ui_text(txt_texture_direction, "Faserrichtung");
    set_ui_text(txt_the_data_are_empty, "Die Daten sind leer!");
    set_ui_text(txt_the_file_holds_more_units, "Die Datei enthält mehr Teile oder Platten, als eine "
                                               "Optimierung aufnehmen kann; nichts wurde geladen");
    set_ui_text(txt_the_fractional_values_must_be, "Bruch-Werte müssen abgerundet sein:");
    set_ui_text(txt_the_length_of_the_cut, "Länge des Schnitts");
    set_ui_text(txt_the_number_is_too_big,
                "Die Zahl ist zu groß oder hat nach dem Dezimaltrennzeichen zu viele Stellen!");
    set_ui_text(txt_the_parts_have_been_changed, "Die Teile wurden geändert. Möchten Sie sie speichern?");
    set_ui_text(txt_the_range_for_scrap, "Grenzwerte für Abfälle");
    set_ui_text(txt_thickness, "Dicke");
    set_ui_text(txt_title, "Titel");
    set_ui_text(txt_tolerance_for_edge_bands, "Toleranz für Kantenanleimmaschinen");
    set_ui_text(txt_tolerance_for_height, "Toleranz für die Höhe");
    set_ui_text(txt_top, "Oben");
    set_ui_text(txt_total_used_area, "Insgesamt genutzte Fläche");
    set_ui_text(txt_trim, "Trimmen");
    set_ui_text(txt_undo_accept, "Rückgängig Akzeptieren");
    set_ui_text(txt_updates, "Aktualisierung");
    set_ui_text(txt_use_it, "Verwenden");
    set_ui_text(txt_utilized_parts, "Verwendete Teile");
    set_ui_text(txt_utilized_sheets, "Benutzte Platten");
    set_ui_text(txt_value, "Wert");
    set_ui_text(txt_value_must_be_greater_than, "Der Wert muss größer als Null sein");
    set_ui_text(txt_what_should_i_print, "Was soll ich drucken");
    set_ui_text(txt_width, "Breite");
    set_ui_text(txt_you_already_have_the_latest, "Sie haben bereits die neueste Version installiert!");
    set_ui_text(txt_you_cannot_mix_fractional_values,
                "Sie können keine Bruchzahlen mit echten Werten kombinieren!");
}
