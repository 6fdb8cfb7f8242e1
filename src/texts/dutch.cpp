/*
 * Gives the interface its Dutch wording through one straight run of set_ui_text calls, which need
 * no order among themselves because an id is not set twice. Short captions stand beside full
 * sentences, and beside lowercase reasons meant to be filled into those sentences. The values %1
 * to %3 keep the roles they have in fill_ui_texts_danish, although the words around them differ.
 * Unlike that function, this one also sets txt_printing, so that caption does not depend on the
 * language shown before.
 */
#include "texts/ui_texts.h"

// Dutch wording as the program has always shown it, the few English words
// included.

void fill_ui_texts_dutch()
{
    set_ui_text(txt_2_panels, "2 panelen");
    // "hoogstens" makes %1 the largest length still accepted: with 500, a text of 500 characters
    // fits and one of 501 does not. The text is refused as a whole and the cell does not receive
    // its first part.
    set_ui_text(txt_a_cell_editor_holds_at_most,
                "De editor van een cel bevat hoogstens %1 tekens: de tekst is niet opgenomen.");
    // "ervan" points back to a file named elsewhere, so this reason does not stand well alone.
    // Keep it in lowercase and without a full stop, since texts such as
    // txt_the_file_does_not_read_it_was put a reason in brackets.
    set_ui_text(txt_a_section_of_it_does_not_read, "een onderdeel ervan is niet leesbaar");
    set_ui_text(txt_a_text_that_would_read_back_otherwise,
                "Een tekst die anders zou worden teruggelezen (een stuurteken, of bytes die geen %1 zijn)");
    // Joins a negative trim and one that is not a number, so a check that finds either can use it.
    // Zero is allowed by the wording.
    set_ui_text(txt_a_trim_is_negative, "een trim is negatief of geen getal");
    set_ui_text(txt_about, "Over");
    set_ui_text(txt_accept, "Accepteren");
    set_ui_text(txt_adhesive_labels, "Zelfklevende etiketten");
    set_ui_text(txt_all_discarded_scrap, "Alle afgedankt schroot");
    set_ui_text(txt_all_reused_scrap, "Alle gerecycleerd afval");
    set_ui_text(txt_an_internal_error_occurred, "er is een interne fout opgetreden");
    set_ui_text(txt_an_optimization_parameter, "Een optimalisatieparameter");
    set_ui_text(txt_an_optimization_parameter_is_a, "Een optimalisatie parameter is een reëel getal.");
    set_ui_text(txt_an_optimization_parameter_is_fractional,
                "Een optimalisatie parameter is gebroken getal.");
    set_ui_text(txt_area_of_utilized_parts, "De omgeving van de gebruikte onderdelen");
    set_ui_text(txt_area_of_utilized_sheets, "Van de gebruikte platen");
    set_ui_text(txt_as_it_is, "Zoals het is");
    set_ui_text(txt_ascending, "Oplopend");
    set_ui_text(txt_automatic, "Automatisch");
    set_ui_text(txt_bottom, "Bodem");
    set_ui_text(txt_cannot_connect_to_the_internet,
                "Kan geen verbinding maken met internet! Bezoek onze website vanuit een browser.");
    // The name or the reason comes after the colon from the caller, together with the space
    // between them, because the literal ends right at the colon.
    set_ui_text(txt_cannot_create_file, "Kan het bestand niet maken:");
    // The other cells are not mentioned, since the message is about those that found no column.
    // The list of them goes in at %1, last in the sentence.
    set_ui_text(txt_cells_right_of_the_last_column,
                "Cellen rechts van de laatste kolom van de tabel zijn niet geplakt: %1");
    set_ui_text(txt_change_cut_direction, "Verander de richting");
    set_ui_text(txt_clear, "Wis");
    // Says that the stock is saved and that two other things failed, its reserve copy and the
    // settings. Showing it after a failed save of the stock would mislead the user into closing
    // and losing the changes.
    set_ui_text(txt_close_without_a_backup_and_the_settings,
                "De voorraad is opgeslagen, maar de reservekopie ervan en de instellingen konden niet worden "
                "geschreven. Het programma sluiten zonder ze?");
    set_ui_text(txt_close_without_a_backup_of_the_stock,
                "De voorraad is opgeslagen, maar de reservekopie ervan kon niet worden geschreven. Het "
                "programma sluiten zonder de reservekopie?");
    // Speaks of the settings alone and leaves the stock out. The two questions after it are for a
    // stock that could not be saved, without and with the settings.
    set_ui_text(
        txt_close_without_saving_the_settings,
        "De instellingen konden niet worden opgeslagen. Het programma sluiten zonder ze op te slaan?");
    set_ui_text(
        txt_close_without_saving_the_stock,
        "De voorraad kon niet worden opgeslagen. Het programma sluiten zonder de voorraad op te slaan?");
    set_ui_text(txt_close_without_saving_the_stock_and_the_settings,
                "De voorraad en de instellingen konden niet worden opgeslagen. Het programma sluiten zonder "
                "ze op te slaan?");
    set_ui_text(txt_color, "Kleur");
    set_ui_text(txt_columns, "Kolommen");
    // The files cannot hold these characters, so the texts were altered to be written at all. This
    // tells the user that what was saved differs from what was typed.
    set_ui_text(txt_control_characters_were_replaced,
                "besturingstekens, die bestanden niet kunnen bevatten, zijn vervangen door spaties");
    set_ui_text(txt_current_date, "huidige datum");
    set_ui_text(txt_current_version, "Huidige versie");
    set_ui_text(txt_custom_message, "Aangepast bericht");
    set_ui_text(txt_customer, "Klant");
    set_ui_text(txt_customer_name, "Naam van de klant");
    set_ui_text(txt_cut_thickness, "Snijden dikte");
    set_ui_text(txt_cuts, "Cuts");
    set_ui_text(txt_delete, "Verwijder");
    set_ui_text(txt_delete_piece, "Verwijder stuk");
    set_ui_text(txt_delete_row, "rij verwijderen");
    set_ui_text(txt_descending, "Aflopend");
    set_ui_text(txt_direction, "Richting");
    set_ui_text(txt_disposed_scrap, "Verwijderd schroot");
    set_ui_text(txt_do_you_want_to_delete, "U wilt de gegevens te verwijderen?");
    set_ui_text(txt_do_you_want_to_save, "Wilt u de onderdelen op te slaan?");
    set_ui_text(txt_download, "Downloaden");
    set_ui_text(txt_drawing, "tekeningen");
    set_ui_text(txt_edge_bands, "Bands voor de randen");
    set_ui_text(txt_export, "Exporteren");
    set_ui_text(txt_export_all_diagrams, "Exporteer alle diagrammen");
    set_ui_text(txt_export_all_to_a_single, "Alles exporteren naar een enkel bestand");
    set_ui_text(txt_export_options, "Opties export.");
    // The answer No has to leave the disk as it was, because the text says so. A caller that skips
    // just part of the export on No would contradict it.
    set_ui_text(txt_export_all_the_same, "Toch exporteren? Nee schrijft niets.");
    // The first number is what was expected and the last what was found: 7 and 5 give "7 velden
    // verwacht (...), 5 gevonden". %2 explains the expected fields inside the bracket.
    set_ui_text(txt_fields_expected, "%1 velden verwacht (%2), %3 gevonden");
    set_ui_text(txt_grinding, "slijpen dikte");
    set_ui_text(txt_group_identical_sheets, "Groepering van identieke vellen");
    set_ui_text(txt_insert_piece, "Plaats stuk");
    set_ui_text(txt_interface, "Interface");
    set_ui_text(txt_interface_settings, "Interface instellingen");
    set_ui_text(txt_invalid_number, "Ongeldig getal");
    set_ui_text(txt_is_not_a_project, "%1 is geen project:");
    set_ui_text(txt_it_cannot_be_planned, "het kan niet worden gepland");
    // "geen" goes with nouns of either gender and with plurals, so the word filled in for %1 needs
    // no agreement here. The Danish text under this id does need it.
    set_ui_text(txt_it_holds_no, "het bevat geen %1");
    set_ui_text(txt_it_holds_no_rows, "het bevat geen rijen");
    // "het" stands for "bestand", a neuter noun, and the reasons around this one use it alike.
    // Putting another noun in front of them, one that takes "de", would break the agreement.
    set_ui_text(txt_it_is_a_device, "het is een apparaat");
    set_ui_text(txt_it_is_a_file_that_you_may_not_open, "het is een bestand dat u niet mag openen");
    set_ui_text(txt_it_is_a_folder_not_a_file, "het is een map, geen bestand");
    set_ui_text(txt_it_is_a_folder_that_is_not_empty, "het is een map die niet leeg is");
    set_ui_text(txt_it_is_a_named_pipe, "het is een benoemde pipe");
    set_ui_text(txt_it_is_a_socket, "het is een socket");
    set_ui_text(txt_it_is_a_symbolic_link, "het is een symbolische koppeling");
    // More exact than txt_it_is_a_file_that_you_may_not_open, which says nothing about whose file
    // it is. It should be chosen when the owner is known to be another user.
    set_ui_text(txt_it_is_another_users_file,
                "het is een bestand van een andere gebruiker dat u niet mag openen");
    set_ui_text(txt_it_is_not_a_regular_file, "het is geen gewoon bestand");
    set_ui_text(txt_it_keeps_being_replaced, "het wordt steeds vervangen");
    // The machine's permissions are the cause given, so the text suits a file that exists and
    // cannot be written to. Failures during the writing have txt_its_content_could_not_be_written.
    set_ui_text(txt_it_is_read_only,
                "het is alleen-lezen: de machtigingen staan u niet toe erin te schrijven");
    set_ui_text(txt_its_content_could_not_be_written, "de inhoud kon niet worden geschreven");
    set_ui_text(txt_its_link_cannot_be_followed, "de koppeling kan niet worden gevolgd");
    set_ui_text(txt_its_owner_could_not_read_it,
                "de eigenaar zou het bestand dat op zijn plaats is geschreven niet kunnen lezen");
    set_ui_text(txt_label, "Etiket");
    set_ui_text(txt_labels, "Etiket");
    set_ui_text(txt_layer_s_name, "Naam van laag");
    set_ui_text(txt_left, "Links");
    set_ui_text(txt_length, "Lengte");
    // Builds a position such as "delen.csv, regel 12". "regel" is a line of a file, while the rows
    // of a table are called "rij" in these texts, and the two words should not be mixed.
    set_ui_text(txt_line_of_file, "%1, regel %2");
    // The numbers shown with this heading are those of the file's own lines, as the bracket says,
    // so that the user can look them up there. Renumbering them after lines have been skipped
    // would point to the wrong places.
    set_ui_text(
        txt_lines_that_did_not_read_as_parts,
        "Regels van het bestand die niet als stukken gelezen konden worden (hun nummers in het bestand)");
    set_ui_text(txt_load_and_append, "Laden en toevoegen");
    set_ui_text(txt_margins_for_paper, "Marges voor papier");
    set_ui_text(txt_margins_of_the_label, "Marges van het etiket");
    set_ui_text(txt_material, "Materiaal");
    set_ui_text(txt_maximal_cut_length, "Maximale Snijlengte");
    set_ui_text(txt_measurement_unit, "Meeteenheid");
    set_ui_text(txt_minimal_break_length, "Minimale lengte van de reststrook");
    set_ui_text(txt_minimal_break_size, "Minimale grootte van breuk");
    set_ui_text(txt_minimal_useful_size, "Minimale grootte van nuttige");
    set_ui_text(txt_move_piece, "Beweeg stuk.");
    set_ui_text(txt_name, "Naam");
    set_ui_text(txt_new_version, "Nieuwe versie");
    set_ui_text(txt_no_temporary_file_beside_it, "geen tijdelijk bestand ernaast mogelijk:");
    // The causes are a fixed list separated by semicolons, and nothing here says which of them
    // applies. The literals are joined end to end, so the space closing a line, as after "stukken
    // in", has to stay or two words would merge.
    set_ui_text(txt_not_all_pieces_have_been,
                "Niet alle stukken zijn geoptimaliseerd. Mogelijke oorzaken: Er zijn niet genoeg stukken in "
                "de voorraad; Piece worden niet gebruikt in optimalisatie; Materialen van vraag en "
                "inventaris zijn niet bij elkaar aan; Andere parameters zijn onjuist ingesteld.");
    set_ui_text(txt_not_an_xml_document, "geen XML-document");
    // Asked before the files are replaced, as "zou vervangen" shows. With 3 and 10 the bracket
    // reads "(3 van de 10 die hij schrijft)", so the other 7 files would be new.
    set_ui_text(txt_numbered_files_exist,
                "Bestanden die deze export zou vervangen (%1 van de %2 die hij schrijft): %3.");
    // Older files with numbers beyond the present export stay where they are. After 12 files and
    // then 8 under the same names, 4 are left over, and the folder would seem to hold a plan of
    // 12. %1 is the count and %2 the names.
    set_ui_text(txt_numbered_files_remain,
                "Genummerde bestanden van een eerdere export die deze export naast zijn eigen zou laten "
                "staan, waar ze voor platen van dit plan kunnen worden aangezien (%1): %2.");
    // Promises that no file has changed although an attempt was made. It is therefore right just
    // when what had already been written was put back or had not yet taken the place of the old
    // files.
    set_ui_text(txt_numbered_files_not_exported,
                "Er is niets geëxporteerd: een bestand van deze export kon niet worden geschreven, en alle "
                "bestanden blijven zoals ze waren:");
    // For an export that succeeded in part. %1 and %2 are the failed files and the total, and with
    // txt_numbered_files_written the two counts add up to that total: 2 and 8 of 10.
    set_ui_text(txt_numbered_files_not_written,
                "Niet geschreven bestanden van deze export (%1 van %2), eerdere bestanden met hun namen "
                "blijven zoals ze waren: %3.");
    // The present tense tells this from the text about a failed write: these files cannot be
    // written, and the export did not begin. The colon leaves room for the files and their
    // reasons.
    set_ui_text(
        txt_numbered_files_refused,
        "Er is niets geëxporteerd: bestanden van deze export kunnen niet worden geschreven (%1 van %2):");
    set_ui_text(txt_numbered_files_written, "Geschreven bestanden van deze export (%1 van %2): %3.");
    // Bands and trims are subtracted from the size before cutting. With a width of 4 and a trim of
    // 2 on both sides, 4 - 2 - 2 = 0 remains, and the text explains why such a part is turned
    // down.
    set_ui_text(txt_nothing_is_left_once, "er blijft niets over na aftrek van de kantenbanden of de trims");
    set_ui_text(txt_nothing_was_optimized, "Er is niets geoptimaliseerd.");
    set_ui_text(txt_number_of_pieces, "Aantal stukken");
    set_ui_text(txt_number_of_utilized_parts, "Aantal gebruikte stukken.");
    set_ui_text(txt_only_rectangular_sheet_parts, "alleen rechthoekige plaatdelen worden gepland");
    set_ui_text(txt_open, "Open");
    set_ui_text(txt_options, "opties");
    set_ui_text(txt_other_statistics, "Andere statistieken");
    set_ui_text(txt_parts_the_grid_does_not_show, "%1 stukken die het raster niet toont");
    set_ui_text(txt_pieces, "Duiten");
    set_ui_text(txt_pieces_title, "Stuk");
    set_ui_text(txt_preview, "Voorbeeld");
    set_ui_text(txt_price, "Prijs");
    set_ui_text(txt_print, "Afdrukken");
    // The same word as for txt_print, but under an id of its own, so a change to one of the
    // captions does not change the other.
    set_ui_text(txt_printing, "Afdrukken");
    set_ui_text(txt_priority, "Prioriteit");
    set_ui_text(txt_project, "Project");
    set_ui_text(txt_quantity, "Hoeveelheid");
    set_ui_text(txt_results, "Resultaten");
    set_ui_text(txt_reused_waste, "Hergebruikt afval");
    set_ui_text(txt_right, "Rechts");
    set_ui_text(txt_rotated, "Gedraaid");
    set_ui_text(txt_rotation, "Omwenteling");
    set_ui_text(txt_row, "rij");
    set_ui_text(txt_rows, "Rijen");
    set_ui_text(txt_running_time, "looptijd");
    set_ui_text(txt_save, "opslaan");
    set_ui_text(txt_save_as, "Opslaan als");
    set_ui_text(txt_save_everything, "Sla alles");
    set_ui_text(txt_save_it_in_utf8_instead,
                "Het bestand in plaats daarvan in %1 met bytevolgordemarkering opslaan? Nee schrijft niets.");
    // No is a real choice here, not a way out: the pieces are then saved as %2 after all. Whoever
    // wants neither format needs some other answer than No.
    set_ui_text(txt_save_the_parts_as_an_xml_file,
                "De stukken in plaats daarvan als %1-bestand opslaan? Nee slaat ze toch als %2 op.");
    set_ui_text(txt_scrap, "Afval");
    set_ui_text(txt_scrap_s_size, "Scrap's grootte");
    set_ui_text(txt_settings, "Instellingen");
    set_ui_text(txt_sheet, "Vel");
    set_ui_text(txt_sizes, "Maten");
    set_ui_text(txt_sort, "Soort");
    set_ui_text(txt_statistics, "Statistiek");
    set_ui_text(txt_stock_title, "Voorraad");
    set_ui_text(txt_stopping, "Bezig met stoppen...");
    set_ui_text(txt_tables, "tabellen");
    set_ui_text(txt_technical, "Technisch");
    set_ui_text(txt_texture, "Textuur");
    set_ui_text(txt_texture_direction, "Textuur richting");
    // The bracket gives the harmless reason for an empty list, that the plan has used up the
    // pieces. It still asks, because saving would replace the %2 pieces in %1 by nothing.
    set_ui_text(txt_the_accepted_plan_placed_every_part,
                "De stukkenlijst is leeg (het geaccepteerde plan heeft alle stukken geplaatst). Bij opslaan "
                "zou %1 zijn %2 stukken kwijtraken. De lege lijst opslaan?");
    set_ui_text(txt_the_code_page_has_no_byte_for,
                "%1, de codetabel van %2, heeft geen byte voor sommige tekens van de stukken.");
    set_ui_text(txt_the_column_is_empty, "%1 is leeg");
    // The three values are the column, the entry and the decimal sign expected: "Lengte 12.5 is
    // geen getal met , als decimaalteken". Without %3 the user could not see why 12.5 is refused
    // when a comma is expected.
    set_ui_text(txt_the_column_is_not_a_number, "%1 %2 is geen getal met %3 als decimaalteken");
    set_ui_text(txt_the_column_is_not_a_whole, "%1 %2 is geen geheel getal");
    set_ui_text(txt_the_column_is_too_large, "%1 %2 is te groot");
    set_ui_text(txt_the_command_could_not_be_finished,
                "De opdracht kon niet worden voltooid. Uw gegevens zijn bewaard; sla uw werk op.");
    set_ui_text(
        txt_the_csv_format_cannot_keep,
        "Opgeslagen als %1 zouden de stukken in deze rijen verliezen wat dat formaat niet kan bewaren:");
    // Saving as %1 would produce a file that does not open again, for the reason in %2. That
    // reason is followed by a full stop of this text and by an empty line, so it must come without
    // its own punctuation. %3 is the format that yes leads to.
    set_ui_text(txt_the_csv_would_not_open_again,
                "Opgeslagen als %1 zou het bestand niet meer opengaan: %2.\n\nDe stukken in plaats daarvan "
                "als %3-bestand opslaan? Nee schrijft niets.");
    set_ui_text(txt_the_data_are_empty, "De gegevens zijn leeg!");
    set_ui_text(txt_the_fields_are_not_separated_by,
                "de velden zijn niet gescheiden door %1, het scheidingsteken dat deze import verwacht");
    set_ui_text(txt_the_file_already_exists_replace, "%1 bestaat al. Wilt u het vervangen?");
    set_ui_text(txt_the_file_could_not_be_replaced, "het bestand kon niet worden vervangen:");
    // Both steps failed, reading and then setting aside, with a reason for each in %2 and %3. The
    // file remains under its own name.
    set_ui_text(
        txt_the_file_does_not_read_and,
        "Het bestand %1 is niet leesbaar (%2) en kon niet opzij worden gezet (%3). Het blijft zoals het is.");
    // Here the file could be set aside, and %3 is the name under which it was kept, not a reason.
    // The program starts without its content, so the user needs that name to get the data back.
    set_ui_text(txt_the_file_does_not_read_it_was, "Het bestand %1 is niet leesbaar (%2). Het is bewaard als "
                                                   "%3 en het programma start zonder dit bestand.");
    set_ui_text(txt_the_file_is_not_a_parts_file,
                "Het bestand %1 is geen stukkenbestand (%2 of %3); er is niets geladen.");
    // Counts pieces and sheets, not lines: 2 rows with quantities 300 and 400 already make 700.
    // The texts for elements and rows come next, and all three say that nothing was loaded, so a
    // partly read list has to be thrown away before they are shown.
    set_ui_text(
        txt_the_file_holds_more_units,
        "Het bestand bevat meer stukken of vellen dan één optimalisatie kan verwerken; er is niets geladen");
    set_ui_text(txt_the_file_holds_more_elements,
                "Het bestand bevat meer %1-elementen dan het programma kan verwerken; er is niets geladen");
    set_ui_text(txt_the_file_holds_more_rows,
                "Het bestand bevat meer rijen dan één lijst kan verwerken; er is niets geladen");
    set_ui_text(txt_the_fractional_values_must_be, "De fractionele waarden worden afgerond op:");
    // Tells that the two side margins together use up the paper. On a page 210 wide, margins of
    // 110 and 100 leave 210 - 110 - 100 = 0 for labels. The top and bottom margins have a text of
    // their own.
    set_ui_text(txt_the_left_and_right_margins,
                "De linker- en rechtermarge laten geen ruimte voor de etiketten.");
    set_ui_text(txt_the_length_of_the_cut, "De lengte van de snede");
    set_ui_text(txt_the_line_is_longer_than, "de regel is langer dan %1 tekens");
    // The mark at the start of the file promises %1 for the whole file, yet a single line can
    // break it. That line was still read, as %2, so its letters may need a look.
    set_ui_text(txt_the_line_is_not_utf8, "de regel is niet in %1, zoals de bytevolgordemarkering van het "
                                          "bestand aangeeft; hij is gelezen als %2");
    // %1 opens the message, so it can name what was attempted, and %2 is the number of rows the
    // file can take. Nothing has changed, which means that the total must be known before rows are
    // added.
    set_ui_text(txt_the_list_would_hold_more_rows, "%1: de lijst zou meer dan %2 rijen bevatten, meer dan "
                                                   "het bestand ervan kan verwerken; er is niets gewijzigd.");
    // The lock keeps a second copy of the program from undoing the changes of this one, so the
    // program stops rather than run without it. The name %1 is needed twice, first for the failure
    // and then for what the user has to remove.
    set_ui_text(txt_the_lock_file_cannot_be_made,
                "Het programma kan zijn vergrendelingsbestand %1 niet maken: %2. Zonder de vergrendeling kan "
                "een tweede exemplaar van het programma de wijzigingen van dit exemplaar ongedaan maken, dus "
                "het programma stopt. Verwijder %1 en start het programma opnieuw.");
    set_ui_text(txt_the_margin_of_the_label_leaves,
                "De marge van het etiket laat geen ruimte voor de tekst.");
    set_ui_text(txt_the_number_is_too_big,
                "Het nummer is te groot of het heeft te veel cijfers na het decimaalteken!");
    set_ui_text(txt_the_number_of_columns_must, "Het aantal kolommen moet tussen %1 en %2 liggen.");
    set_ui_text(txt_the_number_of_rows_must, "Het aantal rijen moet tussen %1 en %2 liggen.");
    // %1 is closed by the full stop of this sentence. Reasons such as
    // txt_there_is_not_enough_memory, written without one, fit here unchanged.
    set_ui_text(txt_the_optimization_cannot_go_on, "De optimalisatie kan niet verder: %1.");
    set_ui_text(txt_the_outline_has_too_many_vertices, "de omtrek heeft te veel hoekpunten");
    set_ui_text(txt_the_parts_could_not_be_saved, "De stukken konden niet worden opgeslagen:");
    set_ui_text(txt_the_parts_file_does_not_read, "Het stukkenbestand %1 is niet leesbaar.");
    set_ui_text(txt_the_parts_have_been_changed, "De onderdelen zijn gewijzigd. Wil je bewaren?");
    set_ui_text(
        txt_the_parts_list_is_empty,
        "De stukkenlijst is leeg. Bij opslaan zou %1 zijn %2 stukken kwijtraken. De lege lijst opslaan?");
    // Nothing was written, because %1 is neither of the two kinds in %2 and %3. "geen ... of"
    // denies both at once, so the two values can change places without changing the meaning.
    set_ui_text(txt_the_parts_were_not_saved,
                "De stukken zijn niet opgeslagen: %1 is geen %2- of %3-bestand.");
    set_ui_text(txt_the_piece_does_not_fit, "Het stuk past niet in dit vrije gebied.");
    // Stops a plan from being accepted twice. The refusal for a stock list that lacks sheets is
    // txt_the_stock_does_not_hold_the_sheets, which has another cure.
    set_ui_text(txt_the_plan_is_booked_already,
                "Dit plan is al geboekt, dus het kan niet opnieuw worden geaccepteerd.");
    set_ui_text(txt_the_plan_would_hold_more, "Het plan zou meer stukken, zaagsneden of reststukken bevatten "
                                              "dan een projectbestand kan verwerken; er is niets ingevoegd.");
    set_ui_text(txt_the_program_is_already_running,
                "Het programma draait al. Gebruik het venster dat open is.");
    set_ui_text(txt_the_project_could_not_be_saved, "Het project kon niet worden opgeslagen:");
    set_ui_text(txt_the_quantity_is_negative, "de hoeveelheid is negatief");
    set_ui_text(txt_the_range_for_scrap, "Het bereik voor schroot");
    set_ui_text(txt_the_setting_is_negative, "de instelling is negatief of geen getal");
    // Ungrouped, a sheet is listed once per copy, and its pieces with it: 100 copies of 40 pieces
    // become 4000. If that passes %1, the grouping stays. The next two texts give the same refusal
    // for cuts or remnants and for memory.
    set_ui_text(txt_the_sheets_stay_grouped, "De platen blijven gegroepeerd: één voor één zouden ze meer dan "
                                             "%1 stukken bevatten, meer dan één optimalisatie maakt.");
    set_ui_text(txt_the_sheets_stay_grouped_by_cuts,
                "De platen blijven gegroepeerd: één voor één zouden ze meer dan %1 zaagsneden of reststukken "
                "bevatten, meer dan een projectbestand kan verwerken.");
    // The limit is a size in MB here, not a count as in the two texts before. The unit is part of
    // the wording, so %1 has to be given in megabytes and without a unit.
    set_ui_text(txt_the_sheets_stay_grouped_by_memory,
                "De platen blijven gegroepeerd: één voor één zouden hun stukken, zaagsneden, reststukken en "
                "teksten meer dan %1 MB geheugen innemen.");
    set_ui_text(txt_the_size_is_negative, "de maat is negatief");
    set_ui_text(txt_the_size_is_not_a_number, "de maat is geen getal");
    set_ui_text(txt_the_size_is_too_small, "de maat is te klein om te zagen");
    set_ui_text(txt_the_stock_could_not_be_saved, "De voorraad kon niet worden opgeslagen:");
    set_ui_text(txt_the_stock_was_saved_without_its_backup,
                "De voorraad is opgeslagen, maar de reservekopie ervan kon niet worden geschreven:");
    set_ui_text(txt_the_top_and_bottom_margins,
                "De boven- en ondermarge laten geen ruimte voor de etiketten.");
    set_ui_text(txt_the_width_is_missing, "de breedte ontbreekt");
    // "vijftiende" fixes the number of columns in the sentence itself, so it must be edited if the
    // file format ever keeps more. %1 is the format and %2 the rows that would lose something.
    set_ui_text(txt_the_xml_file_would_not_keep,
                "Het %1-bestand zou de kolommen na de vijftiende niet bewaren; rijen die ze bevatten: %2.");
    set_ui_text(txt_there_is_no_such_file, "dit bestand bestaat niet");
    set_ui_text(
        txt_the_stock_does_not_hold_the_sheets,
        "De voorraadlijst bevat niet alle vellen van dit plan, dus het kan niet worden geaccepteerd.");
    set_ui_text(txt_there_is_not_enough_memory, "er is niet genoeg geheugen");
    set_ui_text(txt_thickness, "Dikte");
    set_ui_text(txt_title, "Titel");
    set_ui_text(txt_tolerance_for_edge_bands, "Tolerantie voor edge banding");
    set_ui_text(txt_tolerance_for_height, "Tolerantie voor de hoogte");
    // "hoogstens" before %3 marks the limit. %1 and %2 describe the amount reached, and their
    // order has to stay as it is for the sentence to make sense.
    set_ui_text(txt_too_many_pieces_and_sheets,
                "Te veel stukken en platen voor één optimalisatie: %1 tot %2, hoogstens %3.");
    set_ui_text(txt_top, "Top");
    set_ui_text(txt_total_used_area, "Totaal gebruikte ruimte");
    // Length blocks the editing, not the keeping: a text of more than %1 characters stays whole in
    // its cell. The closing words warn that typing there replaces all of it.
    set_ui_text(txt_too_long_to_edit_in_its_cell,
                "Deze tekst is te lang om in zijn cel te bewerken (meer dan %1 tekens). Hij blijft zoals "
                "hij is; een tekst die over de cel wordt getypt, vervangt hem.");
    // The three inputs =, | and a space are shown as they must be typed, so they stay the same in
    // every translation. The space clears the direction.
    set_ui_text(txt_type_a_texture_direction, "Typ = of | voor een nerfrichting, of een spatie voor geen.");
    set_ui_text(txt_trim, "Trimmen");
    set_ui_text(txt_undo_accept, "Ongedaan maken Accepteer");
    set_ui_text(txt_updates, "Bijwerken");
    set_ui_text(txt_use_it, "Gebruik het");
    // %1 takes the name of the tick box. With txt_use_it this gives "Gebruik het niet aangevinkt".
    set_ui_text(txt_use_it_not_ticked, "%1 niet aangevinkt");
    set_ui_text(txt_utilized_parts, "Gebruikte onderdelen");
    set_ui_text(txt_utilized_sheets, "Gebruikte sheets");
    set_ui_text(txt_value, "Waarde");
    set_ui_text(txt_value_must_be_greater_than, "Waarde moet groter zijn dan nul");
    // The bracket lists by hand what has no column in the format %1. A value that gains a column,
    // or a new one without it, calls for a change here and in the other languages.
    set_ui_text(txt_values_without_a_csv_column,
                "Waarden zonder %1-kolom (omtrek, verstekhoeken, draaistap, spiegelen, kantbanddikte, id)");
    // Takes the name and the reason as values and ends without a full stop, so a lowercase
    // fragment from above can close the message.
    set_ui_text(txt_was_not_saved, "%1 is niet opgeslagen: %2");
    set_ui_text(txt_what_should_i_print, "Wat moet ik afdrukken");
    set_ui_text(txt_width, "Breedte");
    set_ui_text(txt_writing_failed, "schrijven is mislukt:");
    set_ui_text(txt_you_already_have_the_latest, "Je hebt al de laatste versie geïnstalleerd!");
    set_ui_text(txt_you_cannot_mix_fractional_values, "U kunt niet fractionele waarden met echte waarden!");
}
