/*
 * Supplies the German wording for the same keys, in the same order, as the French table. Each call
 * hands one finished text to set_ui_text, and no call depends on an earlier one. Word order and
 * gender differ from French, so the % marks sometimes stand in another order; it is their number,
 * not their position, that ties them to a value. The lower-case clauses are reasons meant to be
 * set into longer messages, and their pronouns follow the German noun they speak about.
 */
#include "texts/ui_texts.h"

// Runs straight through and reports nothing back. A key removed here but kept in the French table
// would leave the two languages unequal without any sign from this function.
void fill_ui_texts_german()
{
    set_ui_text(txt_2_panels, "2 Platten");
    // %1 is the largest number of characters, as in "fasst höchstens 500 Zeichen". The clause
    // after the colon says that the text was not taken over at all, so the user does not look for
    // a shortened version.
    set_ui_text(txt_a_cell_editor_holds_at_most,
                "Der Editor einer Zelle fasst höchstens %1 Zeichen: Der Text wurde nicht übernommen.");
    // "darin" refers back to the thing just named without showing its gender, so this reason fits
    // after "Die Datei" as well as after "Das Projekt".
    set_ui_text(txt_a_section_of_it_does_not_read, "ein Abschnitt darin ist nicht lesbar");
    // %1 stands after "kein" and needs no article of its own: "Bytes, die kein UTF-8 sind". Unlike
    // the French text, it puts no condition on the first letter of the name.
    set_ui_text(txt_a_text_that_would_read_back_otherwise,
                "Ein Text, der anders zurückgelesen würde (ein Steuerzeichen oder Bytes, die kein %1 sind)");
    // Joins the negative value and the value that is not a number in one reason, so it cannot be
    // used to tell the two apart.
    set_ui_text(txt_a_trim_is_negative, "ein Randabschnitt ist negativ oder keine Zahl");
    set_ui_text(txt_about, "Über");
    set_ui_text(txt_accept, "Akzeptieren");
    set_ui_text(txt_adhesive_labels, "Haftetiketten");
    set_ui_text(txt_all_discarded_scrap, "Alle Abfälle");
    set_ui_text(txt_all_reused_scrap, "Alle wiederverwendeten Abfälle");
    set_ui_text(txt_an_internal_error_occurred, "ein interner Fehler ist aufgetreten");
    set_ui_text(txt_an_optimization_parameter, "Ein Optimierungsparameter");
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
    // The colon follows the word without a space, as German requires, and is the end of the text.
    // The name or reason that completes it comes from outside, because there is no % mark to hold
    // it.
    set_ui_text(txt_cannot_create_file, "Die Datei kann nicht erstellt werden:");
    set_ui_text(txt_cells_right_of_the_last_column,
                "Zellen rechts der letzten Spalte der Tabelle wurden nicht eingefügt: %1");
    set_ui_text(txt_change_cut_direction, "Ändern Sie die Richtung.");
    // Clearing and deleting have the same German word. The key is what tells the two apart, so a
    // search for the visible word finds both and does not show which command is meant.
    set_ui_text(txt_clear, "Löschen");
    // "ohne sie" covers both the backup copy and the settings. The texts that follow each narrow
    // this down: only the copy, only the settings, only the stock, or the stock with the settings.
    // Choosing the wrong one would tell the user that something was saved when it was not.
    set_ui_text(txt_close_without_a_backup_and_the_settings,
                "Das Lager wurde gespeichert, aber seine Sicherungskopie und die Einstellungen konnten nicht "
                "geschrieben werden. Programm ohne sie schließen?");
    set_ui_text(txt_close_without_a_backup_of_the_stock,
                "Das Lager wurde gespeichert, aber seine Sicherungskopie konnte nicht geschrieben werden. "
                "Programm ohne die Sicherungskopie schließen?");
    set_ui_text(
        txt_close_without_saving_the_settings,
        "Die Einstellungen konnten nicht gespeichert werden. Programm schließen, ohne sie zu speichern?");
    set_ui_text(
        txt_close_without_saving_the_stock,
        "Das Lager konnte nicht gespeichert werden. Programm schließen, ohne das Lager zu speichern?");
    // The worst case of the group, as neither the stock nor the settings were written. It says
    // nothing about the backup copy, which matters only once the stock itself has been saved.
    set_ui_text(txt_close_without_saving_the_stock_and_the_settings,
                "Das Lager und die Einstellungen konnten nicht gespeichert werden. Programm schließen, ohne "
                "sie zu speichern?");
    set_ui_text(txt_color, "Farbe");
    set_ui_text(txt_columns, "Spalten");
    // A lower-case clause would start like this too, since "Steuerzeichen" is a noun and takes a
    // capital in any position. The missing full stop is what shows that it is a fragment.
    set_ui_text(txt_control_characters_were_replaced,
                "Steuerzeichen, die Dateien nicht enthalten können, wurden durch Leerzeichen ersetzt");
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
    // "Nein schreibt nichts" describes what the No button does. If that answer ever wrote part of
    // the export, this sentence would have to change with it.
    set_ui_text(txt_export_all_the_same, "Trotzdem exportieren? Nein schreibt nichts.");
    // The first and last marks are counts: with 5 expected and 3 found it reads "5 Felder erwartet
    // (...), 3 gefunden". The bracket belongs to the expected side.
    set_ui_text(txt_fields_expected, "%1 Felder erwartet (%2), %3 gefunden");
    set_ui_text(txt_grinding, "Schleifen Dicke");
    set_ui_text(txt_group_identical_sheets, "Gruppierung von identischen Platten");
    set_ui_text(txt_insert_piece, "Einsatzstück");
    set_ui_text(txt_interface, "Schnittstelle");
    set_ui_text(txt_interface_settings, "Interface-Einstellungen");
    set_ui_text(txt_invalid_number, "Ungültige Zahl");
    set_ui_text(txt_is_not_a_project, "%1 ist kein Projekt:");
    // "es" stands for "das Teil", while the next two reasons use "sie" for "die Datei". The
    // pronoun shows which kind of message a clause belongs to.
    set_ui_text(txt_it_cannot_be_planned, "es kann nicht geplant werden");
    // %1 follows "kein", which fits a masculine or neuter noun, as in "kein Projekt". A feminine
    // noun would need "keine" and so a different text.
    set_ui_text(txt_it_holds_no, "sie enthält kein %1");
    set_ui_text(txt_it_holds_no_rows, "sie enthält keine Zeilen");
    // The reasons from here on that begin with "es ist" name what was found at a path. The opening
    // is impersonal and needs no agreement, so each can follow a message about a file, a folder or
    // a project.
    set_ui_text(txt_it_is_a_device, "es ist ein Gerät");
    set_ui_text(txt_it_is_a_file_that_you_may_not_open, "es ist eine Datei, die Sie nicht öffnen dürfen");
    set_ui_text(txt_it_is_a_folder_not_a_file, "es ist ein Ordner, keine Datei");
    set_ui_text(txt_it_is_a_folder_that_is_not_empty, "es ist ein Ordner, der nicht leer ist");
    set_ui_text(txt_it_is_a_named_pipe, "es ist eine benannte Pipe");
    set_ui_text(txt_it_is_a_socket, "es ist ein Socket");
    set_ui_text(txt_it_is_a_symbolic_link, "es ist eine symbolische Verknüpfung");
    set_ui_text(txt_it_is_another_users_file,
                "es ist eine Datei eines anderen Benutzers, die Sie nicht öffnen dürfen");
    set_ui_text(txt_it_is_not_a_regular_file, "es ist keine gewöhnliche Datei");
    set_ui_text(txt_it_keeps_being_replaced, "sie wird ständig ersetzt");
    // This reason and those around it that begin with "sie" or "ihr" speak of "die Datei". They
    // read correctly only where the outer sentence uses a feminine noun.
    set_ui_text(txt_it_is_read_only,
                "sie ist schreibgeschützt: ihre Zugriffsrechte erlauben Ihnen nicht, sie zu beschreiben");
    set_ui_text(txt_its_content_could_not_be_written, "ihr Inhalt konnte nicht geschrieben werden");
    set_ui_text(txt_its_link_cannot_be_followed, "ihrer Verknüpfung kann nicht gefolgt werden");
    set_ui_text(txt_its_owner_could_not_read_it,
                "ihr Eigentümer könnte die an ihrer Stelle geschriebene Datei nicht lesen");
    set_ui_text(txt_label, "Etikett");
    set_ui_text(txt_labels, "Etiketten");
    set_ui_text(txt_layer_s_name, "Ebenenname");
    set_ui_text(txt_left, "Links");
    set_ui_text(txt_length, "Länge");
    // Gives a place in a file, for example "teile.csv, Zeile 12". The file comes first so that
    // several such places sort and read by file.
    set_ui_text(txt_line_of_file, "%1, Zeile %2");
    set_ui_text(txt_lines_that_did_not_read_as_parts,
                "Zeilen der Datei, die nicht als Teile lesbar waren (ihre Nummern in der Datei)");
    set_ui_text(txt_load_and_append, "Laden und Anhängen");
    set_ui_text(txt_margins_for_paper, "Ränder für Papier");
    set_ui_text(txt_margins_of_the_label, "Ränder des Etiketts");
    set_ui_text(txt_material, "Material");
    set_ui_text(txt_maximal_cut_length, "Maximale Schnittlänge");
    set_ui_text(txt_measurement_unit, "Maßeinheit");
    set_ui_text(txt_minimal_break_length, "Minimale Länge des Reststreifens");
    set_ui_text(txt_minimal_break_size, "Minimale Größe Bruch");
    set_ui_text(txt_minimal_useful_size, "Minimale Größe nützlich");
    set_ui_text(txt_move_piece, "Bewegen Stück.");
    set_ui_text(txt_name, "Name");
    set_ui_text(txt_new_version, "Neue Version");
    set_ui_text(txt_no_temporary_file_beside_it, "keine temporäre Datei daneben möglich:");
    set_ui_text(txt_not_all_pieces_have_been,
                "Nicht alle Stücke wurden optimiert. Mögliche Ursachen: Es gibt nicht genügend Stück im "
                "Lager; Typen der Stücke der Nachfrage und Vorrat stiimmen nicht überein; Andere Parameter "
                "wurden falsch eingestellt.");
    set_ui_text(txt_not_an_xml_document, "kein XML-Dokument");
    // "er" is the export. With 3 existing files out of 12 it reads "(3 der 12, die er schreibt)":
    // first the files to be replaced, then all files of this export, then the list.
    set_ui_text(txt_numbered_files_exist,
                "Dateien, die dieser Export ersetzen würde (%1 der %2, die er schreibt): %3.");
    // Only two values are used, a count and a list, so %2 is not a total as it is in the text
    // above. The files named come from an earlier export and would remain beside the new ones.
    set_ui_text(txt_numbered_files_remain,
                "Nummerierte Dateien eines früheren Exports, die dieser Export neben seinen eigenen liegen "
                "ließe, wo man sie für Platten dieses Plans halten könnte (%1): %2.");
    // The writing was tried and failed, and all files are as they were before. The refusal text,
    // with "können nicht geschrieben werden" and its counts, describes files that cannot be
    // written at all.
    set_ui_text(txt_numbered_files_not_exported,
                "Nichts wurde exportiert: Eine Datei dieses Exports konnte nicht geschrieben werden, und "
                "alle Dateien bleiben, wie sie waren:");
    // Belongs with the text for written files when only part of an export succeeded. Of 10 files,
    // 7 written and 3 not, this text takes 3 and 10, and the two first values add up to the total.
    set_ui_text(txt_numbered_files_not_written, "Nicht geschriebene Dateien dieses Exports (%1 von %2), "
                                                "frühere Dateien ihres Namens bleiben, wie sie waren: %3.");
    set_ui_text(
        txt_numbered_files_refused,
        "Nichts wurde exportiert: Dateien dieses Exports können nicht geschrieben werden (%1 von %2):");
    set_ui_text(txt_numbered_files_written, "Geschriebene Dateien dieses Exports (%1 von %2): %3.");
    // Names both deductions that can use up a part. A width of 20 with 10 taken off at each edge
    // gives 20 - 20 = 0, and nothing remains to be cut.
    set_ui_text(txt_nothing_is_left_once,
                "nach Abzug der Kanten oder der Randabschnitte bleibt nichts übrig");
    set_ui_text(txt_nothing_was_optimized, "Es wurde nichts optimiert.");
    set_ui_text(txt_number_of_pieces, "Anzahl der Stücke");
    set_ui_text(txt_number_of_utilized_parts, "Anzahl der verwendeten Teile.");
    set_ui_text(txt_only_rectangular_sheet_parts, "nur rechteckige Plattenteile werden geplant");
    set_ui_text(txt_open, "öffnen");
    set_ui_text(txt_options, "Optionen");
    set_ui_text(txt_other_statistics, "Andere Statistiken");
    set_ui_text(txt_parts_the_grid_does_not_show, "%1 Teile, die die Tabelle nicht zeigt");
    set_ui_text(txt_pieces, "Teile");
    set_ui_text(txt_pieces_title, "TEILE");
    set_ui_text(txt_preview, "Vorschau");
    set_ui_text(txt_price, "Preis");
    // The command and the activity are both "Drucken" in German, while French separates "Imprimer"
    // from "Impression". The two keys are therefore needed even though the texts are equal here.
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
    // Yes writes the file in the encoding %1 with a byte order mark; No leaves everything
    // unwritten. Compare the next question, where No does save, only in the other format.
    set_ui_text(txt_save_it_in_utf8_instead,
                "Die Datei stattdessen in %1 mit Bytereihenfolge-Marke speichern? Nein schreibt nichts.");
    set_ui_text(txt_save_the_parts_as_an_xml_file,
                "Die Teile stattdessen als %1-Datei speichern? Nein speichert sie trotzdem als %2.");
    set_ui_text(txt_scrap, "Schrott");
    set_ui_text(txt_scrap_s_size, "Schrottgröße");
    set_ui_text(txt_settings, "Einstellungen");
    set_ui_text(txt_sheet, "Platte");
    set_ui_text(txt_sizes, "Größen");
    set_ui_text(txt_sort, "Sortieren");
    set_ui_text(txt_statistics, "Statistik");
    set_ui_text(txt_stock_title, "Warenhaus");
    set_ui_text(txt_stopping, "Wird angehalten...");
    // The blank before the closing quote belongs to the text. It keeps the word apart from what is
    // put behind it and must survive any tidying of the literals.
    set_ui_text(txt_tables, "Tabellen ");
    set_ui_text(txt_technical, "Technisch");
    set_ui_text(txt_texture, "Textur");
    set_ui_text(txt_texture_direction, "Faserrichtung");
    // %2 comes before %1 here: with "teile.xml" and 40 it reads "die 40 Teile in teile.xml". The
    // caller still passes the file first and the number second, as for French; renumbering the
    // marks by position would swap them.
    set_ui_text(txt_the_accepted_plan_placed_every_part,
                "Die Teileliste ist leer (der akzeptierte Plan hat alle Teile platziert). Beim Speichern "
                "würden die %2 Teile in %1 verloren gehen. Die leere Liste speichern?");
    set_ui_text(txt_the_code_page_has_no_byte_for,
                "%1, die Codepage von %2, hat für einige Zeichen der Teile kein Byte.");
    set_ui_text(txt_the_column_is_empty, "%1 ist leer");
    // %1 is the column, %2 the text found in it and %3 the decimal sign in force. A value 12.5
    // where a comma is expected is reported as "Länge 12.5 ist keine Zahl mit , als
    // Dezimalzeichen".
    set_ui_text(txt_the_column_is_not_a_number, "%1 %2 ist keine Zahl mit %3 als Dezimalzeichen");
    set_ui_text(txt_the_column_is_not_a_whole, "%1 %2 ist keine ganze Zahl");
    set_ui_text(txt_the_column_is_too_large, "%1 %2 ist zu groß");
    set_ui_text(
        txt_the_command_could_not_be_finished,
        "Der Befehl konnte nicht beendet werden. Ihre Daten sind erhalten; speichern Sie Ihre Arbeit.");
    set_ui_text(
        txt_the_csv_format_cannot_keep,
        "Als %1 gespeichert, würden die Teile dieser Zeilen verlieren, was dieses Format nicht halten kann:");
    // The reason in %2 is closed by the full stop in this text and must not bring its own. After
    // the empty line comes the question, where "%3-Datei" forms a compound, so %3 has to be a bare
    // format name.
    set_ui_text(txt_the_csv_would_not_open_again,
                "Als %1 gespeichert, ließe sich die Datei nicht wieder öffnen: %2.\n\nDie Teile stattdessen "
                "als %3-Datei speichern? Nein schreibt nichts.");
    set_ui_text(txt_the_data_are_empty, "Die Daten sind leer!");
    set_ui_text(txt_the_fields_are_not_separated_by,
                "die Felder sind nicht durch %1 getrennt, das Trennzeichen, das dieser Import erwartet");
    set_ui_text(txt_the_file_already_exists_replace, "%1 existiert bereits. Möchten Sie die Datei ersetzen?");
    set_ui_text(txt_the_file_could_not_be_replaced, "die Datei konnte nicht ersetzt werden:");
    // The file was neither read nor moved out of the way, so %2 and %3 are both reasons. In the
    // next text the move succeeded and %3 is the new name.
    set_ui_text(txt_the_file_does_not_read_and, "Die Datei %1 ist nicht lesbar (%2) und konnte nicht "
                                                "beiseitegelegt werden (%3). Sie bleibt, wie sie ist.");
    set_ui_text(txt_the_file_does_not_read_it_was, "Die Datei %1 ist nicht lesbar (%2). Sie wurde als %3 "
                                                   "aufbewahrt, und das Programm startet ohne sie.");
    set_ui_text(txt_the_file_is_not_a_parts_file,
                "Die Datei %1 ist keine Teiledatei (%2 oder %3); es wurde nichts geladen.");
    set_ui_text(txt_the_file_holds_more_units, "Die Datei enthält mehr Teile oder Platten, als eine "
                                               "Optimierung aufnehmen kann; nichts wurde geladen");
    // %1 is the first half of a compound word, as in "part-Elemente", so it needs the bare element
    // name without brackets or quotes. As in the two limit texts around it, nothing at all is
    // loaded once the limit is passed.
    set_ui_text(txt_the_file_holds_more_elements,
                "Die Datei enthält mehr %1-Elemente, als das Programm aufnehmen kann; nichts wurde geladen");
    set_ui_text(txt_the_file_holds_more_rows,
                "Die Datei enthält mehr Zeilen, als eine Liste aufnehmen kann; nichts wurde geladen");
    set_ui_text(txt_the_fractional_values_must_be, "Bruch-Werte müssen abgerundet sein:");
    set_ui_text(txt_the_left_and_right_margins,
                "Der linke und der rechte Rand lassen keinen Platz für die Etiketten.");
    set_ui_text(txt_the_length_of_the_cut, "Länge des Schnitts");
    set_ui_text(txt_the_line_is_longer_than, "die Zeile ist länger als %1 Zeichen");
    // First the encoding that the byte order mark promises, then the one used instead. The line
    // was still read, so this is a notice about doubtful characters and not about a lost line.
    set_ui_text(txt_the_line_is_not_utf8, "die Zeile ist nicht in %1, wie die Bytereihenfolge-Marke der "
                                          "Datei angibt; sie wurde als %2 gelesen");
    set_ui_text(
        txt_the_list_would_hold_more_rows,
        "%1: Die Liste hätte mehr als %2 Zeilen, mehr als ihre Datei aufnehmen kann; nichts wurde geändert.");
    // The path %1 is needed at two places, at the start and in the advice to remove it. The text
    // also justifies the exit: two copies without a lock could undo each other's changes.
    set_ui_text(txt_the_lock_file_cannot_be_made,
                "Das Programm kann seine Sperrdatei %1 nicht anlegen: %2. Ohne die Sperre könnte eine zweite "
                "Kopie des Programms die Änderungen dieser Kopie rückgängig machen, daher wird das Programm "
                "beendet. Entfernen Sie %1 und starten Sie das Programm erneut.");
    set_ui_text(txt_the_margin_of_the_label_leaves,
                "Der Rand des Etiketts lässt keinen Platz für seinen Text.");
    set_ui_text(txt_the_number_is_too_big,
                "Die Zahl ist zu groß oder hat nach dem Dezimaltrennzeichen zu viele Stellen!");
    set_ui_text(txt_the_number_of_columns_must, "Die Anzahl der Spalten muss zwischen %1 und %2 liegen.");
    set_ui_text(txt_the_number_of_rows_must, "Die Anzahl der Zeilen muss zwischen %1 und %2 liegen.");
    set_ui_text(txt_the_optimization_cannot_go_on, "Die Optimierung kann nicht fortgesetzt werden: %1.");
    set_ui_text(txt_the_outline_has_too_many_vertices, "der Umriss hat zu viele Eckpunkte");
    set_ui_text(txt_the_parts_could_not_be_saved, "Die Teile konnten nicht gespeichert werden:");
    set_ui_text(txt_the_parts_file_does_not_read, "Die Teiledatei %1 ist nicht lesbar.");
    set_ui_text(txt_the_parts_have_been_changed, "Die Teile wurden geändert. Möchten Sie sie speichern?");
    // Same reversed order as in the question about the accepted plan, with the number %2 ahead of
    // the file %1. It lacks the bracket, because here no accepted plan accounts for the empty
    // list.
    set_ui_text(txt_the_parts_list_is_empty, "Die Teileliste ist leer. Beim Speichern würden die %2 Teile in "
                                             "%1 verloren gehen. Die leere Liste speichern?");
    // The hyphen after %2 is intended: "weder eine CSV- noch eine XML-Datei" shares the word
    // "Datei" between both formats. %2 and %3 must therefore be short names that can be joined by
    // a hyphen.
    set_ui_text(txt_the_parts_were_not_saved,
                "Die Teile wurden nicht gespeichert: %1 ist weder eine %2- noch eine %3-Datei.");
    set_ui_text(txt_the_piece_does_not_fit, "Das Stück passt nicht in diesen freien Bereich.");
    set_ui_text(txt_the_plan_is_booked_already,
                "Dieser Plan wurde bereits verbucht, daher kann er nicht erneut akzeptiert werden.");
    set_ui_text(txt_the_plan_would_hold_more, "Der Plan enthielte mehr Teile, Schnitte oder Reststücke, als "
                                              "eine Projektdatei aufnehmen kann; nichts wurde eingefügt.");
    set_ui_text(txt_the_program_is_already_running,
                "Das Programm läuft bereits. Verwenden Sie das geöffnete Fenster.");
    set_ui_text(txt_the_project_could_not_be_saved, "Das Projekt konnte nicht gespeichert werden:");
    set_ui_text(txt_the_quantity_is_negative, "die Menge ist negativ");
    set_ui_text(txt_the_range_for_scrap, "Grenzwerte für Abfälle");
    set_ui_text(txt_the_setting_is_negative, "die Einstellung ist negativ oder keine Zahl");
    // The limit is on parts after ungrouping. Twenty grouped sheets of 60 parts count as 20 x 60 =
    // 1200; with 1000 for %1 they remain grouped. The next two texts do the same for cuts and
    // offcuts, and for memory.
    set_ui_text(txt_the_sheets_stay_grouped, "Die Platten bleiben gruppiert: einzeln enthielten sie mehr als "
                                             "%1 Teile, mehr als eine Optimierung erzeugt.");
    set_ui_text(txt_the_sheets_stay_grouped_by_cuts,
                "Die Platten bleiben gruppiert: einzeln enthielten sie mehr als %1 Schnitte oder Reststücke, "
                "mehr als eine Projektdatei aufnehmen kann.");
    // %1 is a number of megabytes, since "MB" is already in the text. Other than the two limits
    // above, it counts parts, cuts, offcuts and texts together.
    set_ui_text(txt_the_sheets_stay_grouped_by_memory,
                "Die Platten bleiben gruppiert: einzeln belegten ihre Teile, Schnitte, Reststücke und Texte "
                "mehr als %1 MB Speicher.");
    set_ui_text(txt_the_size_is_negative, "die Größe ist negativ");
    set_ui_text(txt_the_size_is_not_a_number, "die Größe ist keine Zahl");
    set_ui_text(txt_the_size_is_too_small, "die Größe ist zu klein zum Schneiden");
    set_ui_text(txt_the_stock_could_not_be_saved, "Der Vorrat konnte nicht gespeichert werden:");
    // The first half states that the stock was saved; only the copy failed. It must not be
    // shortened to a plain failure, or the user would take the stock for lost.
    set_ui_text(txt_the_stock_was_saved_without_its_backup,
                "Der Vorrat wurde gespeichert, aber seine Sicherungskopie konnte nicht geschrieben werden:");
    set_ui_text(txt_the_top_and_bottom_margins,
                "Der obere und der untere Rand lassen keinen Platz für die Etiketten.");
    set_ui_text(txt_the_width_is_missing, "die Breite fehlt");
    // "fünfzehnten" is a fixed word, so this text and the French one both have to be edited if the
    // number of columns kept changes. %1 is again the first part of a compound, "XML-Datei".
    set_ui_text(
        txt_the_xml_file_would_not_keep,
        "Die %1-Datei würde die Spalten nach der fünfzehnten nicht behalten; Zeilen, die sie enthalten: %2.");
    set_ui_text(txt_there_is_no_such_file, "diese Datei gibt es nicht");
    set_ui_text(
        txt_the_stock_does_not_hold_the_sheets,
        "Die Lagerliste enthält nicht alle Platten dieses Plans, daher kann er nicht akzeptiert werden.");
    set_ui_text(txt_there_is_not_enough_memory, "es ist nicht genug Speicher vorhanden");
    set_ui_text(txt_thickness, "Dicke");
    set_ui_text(txt_title, "Titel");
    set_ui_text(txt_tolerance_for_edge_bands, "Toleranz für Kantenanleimmaschinen");
    set_ui_text(txt_tolerance_for_height, "Toleranz für die Höhe");
    // %1 and %2 are the ends of a range and %3 is the largest number allowed, for example "1200
    // bis 1500, höchstens 1000".
    set_ui_text(txt_too_many_pieces_and_sheets,
                "Zu viele Teile und Platten für eine Optimierung: %1 bis %2, höchstens %3.");
    set_ui_text(txt_top, "Oben");
    set_ui_text(txt_total_used_area, "Insgesamt genutzte Fläche");
    // The text stays complete in the cell although it cannot be edited there. The last clause
    // warns that typing does not add to it but replaces it.
    set_ui_text(txt_too_long_to_edit_in_its_cell,
                "Dieser Text ist zu lang, um in seiner Zelle bearbeitet zu werden (mehr als %1 Zeichen). Er "
                "bleibt, wie er ist; ein über die Zelle getippter Text ersetzt ihn.");
    // = and | are input characters and stay as they are in each language; a space means no grain
    // direction.
    set_ui_text(txt_type_a_texture_direction,
                "Tippen Sie = oder | für eine Maserungsrichtung oder ein Leerzeichen für keine.");
    set_ui_text(txt_trim, "Trimmen");
    set_ui_text(txt_undo_accept, "Rückgängig Akzeptieren");
    set_ui_text(txt_updates, "Aktualisierung");
    set_ui_text(txt_use_it, "Verwenden");
    set_ui_text(txt_use_it_not_ticked, "%1 nicht angekreuzt");
    set_ui_text(txt_utilized_parts, "Verwendete Teile");
    set_ui_text(txt_utilized_sheets, "Benutzte Platten");
    set_ui_text(txt_value, "Wert");
    set_ui_text(txt_value_must_be_greater_than, "Der Wert muss größer als Null sein");
    // Six values are listed by name, matching the French list one for one. An entry added or
    // dropped in one language has to be changed in the other as well.
    set_ui_text(
        txt_values_without_a_csv_column,
        "Werte ohne %1-Spalte (Umriss, Gehrungswinkel, Drehschritt, Spiegelung, Kantenbanddicke, Kennung)");
    // The file comes first and a lower-case reason follows the colon, as in "teile.xml wurde nicht
    // gespeichert: es ist nicht genug Speicher vorhanden".
    set_ui_text(txt_was_not_saved, "%1 wurde nicht gespeichert: %2");
    set_ui_text(txt_what_should_i_print, "Was soll ich drucken");
    set_ui_text(txt_width, "Breite");
    set_ui_text(txt_writing_failed, "das Schreiben ist fehlgeschlagen:");
    set_ui_text(txt_you_already_have_the_latest, "Sie haben bereits die neueste Version installiert!");
    set_ui_text(txt_you_cannot_mix_fractional_values,
                "Sie können keine Bruchzahlen mit echten Werten kombinieren!");
}
