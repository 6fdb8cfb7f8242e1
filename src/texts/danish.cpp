/*
 * Hands the Danish interface wording to set_ui_text, a text id and a literal per call, with no
 * branch, result or failure check. The texts are captions, whole sentences and questions, and
 * lowercase fragments that read as part of another message. %1 to %3 mark where values go, and the
 * number rather than the position says which value is meant, so a number must mean the same here
 * as under that id in the other languages. An id that is not named here is left untouched: after
 * fill_ui_texts_dutch the printing caption would still read "Afdrukken".
 */
#include "texts/ui_texts.h"

// The printing caption keeps the text of the language shown before.

void fill_ui_texts_danish()
{
    // The 2 is part of the caption. Placeholders carry a percent sign, so nothing has to be filled
    // in here.
    set_ui_text(txt_2_panels, "2 paneler");
    // The limit comes in as %1, so a new limit needs no new wording. With 500 it says that an
    // editor holds at most 500 characters. The text was not taken at all, which is different from
    // being cut to length.
    set_ui_text(txt_a_cell_editor_holds_at_most,
                "En celles editor rummer højst %1 tegn: teksten blev ikke modtaget.");
    // A reason in lowercase without a full stop, so that it can stand in brackets or after a
    // colon, as in the (%2) of txt_the_file_does_not_read_and. A capital or a full stop added here
    // would end up in the middle of the sentence around it.
    set_ui_text(txt_a_section_of_it_does_not_read, "et afsnit i den kan ikke læses");
    set_ui_text(txt_a_text_that_would_read_back_otherwise,
                "En tekst, der ville blive læst anderledes (et kontroltegn eller bytes, der ikke er %1)");
    // One text answers two cases, a negative trim and one that is not a number. A trim of zero is
    // neither, so the wording does not fit it.
    set_ui_text(txt_a_trim_is_negative, "en kantafskæring er negativ eller ikke et tal");
    set_ui_text(txt_about, "Om");
    set_ui_text(txt_accept, "Accepter");
    set_ui_text(txt_adhesive_labels, "Selvklæbende etiketter");
    set_ui_text(txt_all_discarded_scrap, "Alt kasseret skrot");
    set_ui_text(txt_all_reused_scrap, "Alt genbrugt skrot");
    set_ui_text(txt_an_internal_error_occurred, "der opstod en intern fejl");
    set_ui_text(txt_an_optimization_parameter, "En optimeringsparameter");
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
    // Ends in a colon but has no placeholder: what the colon introduces must be added after the
    // text by whoever shows it. The literal has no space at its end, so the separator has to come
    // from there too. The other texts with a closing colon follow the same pattern.
    set_ui_text(txt_cannot_create_file, "Kan ikke oprette filen:");
    // Tells of a partial paste: the cells beyond the last column are the ones left out. %1 stands
    // at the very end, so a list of whatever length can follow without upsetting the sentence.
    set_ui_text(txt_cells_right_of_the_last_column,
                "Celler til højre for tabellens sidste kolonne blev ikke indsat: %1");
    set_ui_text(txt_change_cut_direction, "Skift skæreretning");
    set_ui_text(txt_clear, "Ryd");
    // The questions asked on closing differ in what is lost by answering yes. This one and the
    // next state that the stock itself was saved and that its backup copy failed, so their first
    // half must not be shown when the stock could not be written.
    set_ui_text(txt_close_without_a_backup_and_the_settings,
                "Lageret blev gemt, men dets sikkerhedskopi og indstillingerne kunne ikke skrives. Vil du "
                "lukke programmet uden dem?");
    set_ui_text(txt_close_without_a_backup_of_the_stock,
                "Lageret blev gemt, men dets sikkerhedskopi kunne ikke skrives. Vil du lukke programmet uden "
                "sikkerhedskopien?");
    set_ui_text(txt_close_without_saving_the_settings,
                "Indstillingerne kunne ikke gemmes. Vil du lukke programmet uden at gemme dem?");
    // Here yes gives up the stock itself, and the settings are not mentioned. When both could not
    // be saved, the text after this one puts them into a single question.
    set_ui_text(txt_close_without_saving_the_stock,
                "Lageret kunne ikke gemmes. Vil du lukke programmet uden at gemme lageret?");
    set_ui_text(txt_close_without_saving_the_stock_and_the_settings,
                "Lageret og indstillingerne kunne ikke gemmes. Vil du lukke programmet uden at gemme dem?");
    set_ui_text(txt_color, "Farve");
    set_ui_text(txt_columns, "Kolonner");
    // Reports a change already made, not a refusal. The characters are replaced by spaces rather
    // than dropped, so two words parted by a control character do not run together.
    set_ui_text(txt_control_characters_were_replaced,
                "kontroltegn, som filer ikke kan indeholde, blev erstattet med mellemrum");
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
    // The wording promises what the answer No does: nothing gets written. Code that asks this
    // question has to keep that promise. In txt_save_the_parts_as_an_xml_file No has another
    // meaning.
    set_ui_text(txt_export_all_the_same, "Eksporter alligevel? Nej skriver ingenting.");
    // With 7 as %1 and 5 as %3 this reads "7 felter forventet (...), 5 fundet", the bracket
    // holding whatever %2 spells out. Exchanging %1 and %3 would still give a readable sentence,
    // but a false one.
    set_ui_text(txt_fields_expected, "%1 felter forventet (%2), %3 fundet");
    set_ui_text(txt_grinding, "Slibning");
    set_ui_text(txt_group_identical_sheets, "Grupper identiske ark");
    set_ui_text(txt_insert_piece, "Indsæt stykke");
    set_ui_text(txt_interface, "grænseflade");
    set_ui_text(txt_interface_settings, "Interfaceindstillinger");
    set_ui_text(txt_invalid_number, "Ugyldigt nummer");
    // The name is filled in at the front, while the reason follows the colon from outside. A
    // fragment such as txt_not_an_xml_document reads well there: "... er ikke et projekt: ikke et
    // XML-dokument".
    set_ui_text(txt_is_not_a_project, "%1 er ikke et projekt:");
    set_ui_text(txt_it_cannot_be_planned, "den kan ikke planlægges");
    // "intet" is the neuter form, so the noun put in for %1 has to go with it. The next text has
    // the plural "ingen" and therefore spells out its noun instead of taking a placeholder.
    set_ui_text(txt_it_holds_no, "den indeholder intet %1");
    set_ui_text(txt_it_holds_no_rows, "den indeholder ingen rækker");
    // Device, folder, named pipe, socket and symbolic link have texts of their own, so the user
    // learns what the path really leads to. txt_it_is_not_a_regular_file is the general wording
    // that names no kind.
    set_ui_text(txt_it_is_a_device, "det er en enhed");
    set_ui_text(txt_it_is_a_file_that_you_may_not_open, "det er en fil, som du ikke må åbne");
    set_ui_text(txt_it_is_a_folder_not_a_file, "det er en mappe, ikke en fil");
    set_ui_text(txt_it_is_a_folder_that_is_not_empty, "det er en mappe, der ikke er tom");
    set_ui_text(txt_it_is_a_named_pipe, "det er et navngivet rør");
    set_ui_text(txt_it_is_a_socket, "det er en socket");
    set_ui_text(txt_it_is_a_symbolic_link, "det er et symbolsk link");
    set_ui_text(txt_it_is_another_users_file, "det er en anden brugers fil, som du ikke må åbne");
    set_ui_text(txt_it_is_not_a_regular_file, "det er ikke en almindelig fil");
    set_ui_text(txt_it_keeps_being_replaced, "den bliver hele tiden erstattet");
    set_ui_text(txt_it_is_read_only, "den er skrivebeskyttet: dens tilladelser lader dig ikke skrive i den");
    set_ui_text(txt_its_content_could_not_be_written, "dens indhold kunne ikke skrives");
    set_ui_text(txt_its_link_cannot_be_followed, "dens link kan ikke følges");
    // The conditional "ville" matters: this gives the consequence for the owner of the file
    // written in the old one's place. It does not say that reading has already failed for the
    // person at the program.
    set_ui_text(txt_its_owner_could_not_read_it,
                "dens ejer ville ikke kunne læse den fil, der blev skrevet i dens sted");
    set_ui_text(txt_label, "Etiket");
    set_ui_text(txt_labels, "Etiketter");
    set_ui_text(txt_layer_s_name, "Lagets navn");
    set_ui_text(txt_left, "Venstre");
    set_ui_text(txt_length, "Længde");
    // A file name and a line number make a position: "dele.csv" and 12 give "dele.csv, linje 12".
    // It has no full stop, so more text can follow it.
    set_ui_text(txt_line_of_file, "%1, linje %2");
    // The bracket says that the numbers count lines of the file. They must not be replaced by row
    // numbers of the table, since lines that gave no piece have no row there.
    set_ui_text(txt_lines_that_did_not_read_as_parts,
                "Linjer i filen, som ikke kunne læses som stykker (deres numre i filen)");
    set_ui_text(txt_load_and_append, "Læg og tilføj");
    set_ui_text(txt_margins_for_paper, "Marginer til papir");
    set_ui_text(txt_margins_of_the_label, "Marginalerne på etiketten");
    set_ui_text(txt_material, "Materiale");
    set_ui_text(txt_maximal_cut_length, "Maksimal snitlængde");
    set_ui_text(txt_measurement_unit, "Måleenhed");
    set_ui_text(txt_minimal_break_length, "Minimal længde af reststrimlen");
    set_ui_text(txt_minimal_break_size, "Minimal brudstørrelse");
    set_ui_text(txt_minimal_useful_size, "Minimal nyttig størrelse");
    set_ui_text(txt_move_piece, "Flyt stykke");
    set_ui_text(txt_name, "Navn");
    set_ui_text(txt_new_version, "Ny version");
    set_ui_text(txt_no_temporary_file_beside_it, "ingen midlertidig fil ved siden af den kan oprettes:");
    // Offers possible causes rather than a cause that was found, and takes no values. The compiler
    // joins neighbouring literals with nothing between them, so the space after the last word of a
    // line is needed: without it "ikke" and "aktiveret" would become one word.
    set_ui_text(
        txt_not_all_pieces_have_been,
        "Ikke alle stykker er optimeret. Mulige årsager: Der er ikke nok stykker på lageret; Stykker er ikke "
        "aktiveret; Stoffets og lagerets materiale er forskellige; Andre parametre er forkert indstillet.");
    set_ui_text(txt_not_an_xml_document, "ikke et XML-dokument");
    // %1 counts the files that would be replaced and %2 the files the export writes. With 3 and 10
    // the bracket reads "(3 af de 10, den skriver)", followed by the names in %3.
    set_ui_text(txt_numbered_files_exist,
                "Filer, som denne eksport ville erstatte (%1 af de %2, den skriver): %3.");
    // Concerns files that the new export does not overwrite. If an earlier export wrote 12
    // numbered files and this one writes 8 under the same names, 4 stay behind and could be taken
    // for sheets of the present plan. %1 is then 4 and %2 names them.
    set_ui_text(txt_numbered_files_remain,
                "Nummererede filer fra en tidligere eksport, som denne eksport ville lade ligge ved siden af "
                "sine egne, hvor de kunne forveksles med plader i denne plan (%1): %2.");
    // States an outcome of all or nothing: one file failed and the files are as they were. It
    // would be false after an export that had already replaced some of them. The next text is
    // worded for that case.
    set_ui_text(
        txt_numbered_files_not_exported,
        "Intet blev eksporteret: en fil fra denne eksport kunne ikke skrives, og alle filer er uændrede:");
    // Belongs with txt_numbered_files_written, and %2 is the same total in both. If 2 of 10 files
    // fail, this one says "2 af 10" and the other "8 af 10". Earlier files are unchanged just
    // where the new ones were not written.
    set_ui_text(txt_numbered_files_not_written, "Filer fra denne eksport, der ikke blev skrevet (%1 af %2), "
                                                "tidligere filer med deres navne er uændrede: %3.");
    set_ui_text(txt_numbered_files_refused,
                "Intet blev eksporteret: filer fra denne eksport kan ikke skrives (%1 af %2):");
    set_ui_text(txt_numbered_files_written, "Skrevne filer fra denne eksport (%1 af %2): %3.");
    // Speaks of the size that remains after subtraction. A part 4 wide with a trim of 2 on two
    // opposite sides leaves 4 - 2 - 2 = 0, so there is nothing to cut although the size entered
    // was positive.
    set_ui_text(txt_nothing_is_left_once,
                "intet er tilbage, når kantbåndene eller kantafskæringerne er trukket fra");
    set_ui_text(txt_nothing_was_optimized, "Intet blev optimeret.");
    set_ui_text(txt_number_of_pieces, "Antal stykker");
    set_ui_text(txt_number_of_utilized_parts, "Antal anvendte dele");
    set_ui_text(txt_only_rectangular_sheet_parts, "kun rektangulære pladedele planlægges");
    set_ui_text(txt_open, "Åben");
    set_ui_text(txt_options, "Muligheder");
    set_ui_text(txt_other_statistics, "Andre statistikker");
    set_ui_text(txt_parts_the_grid_does_not_show, "%1 stykker, som tabellen ikke viser");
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
    // Yes keeps the file format and changes the encoding to %1 with a byte order mark. No cancels
    // the writing altogether.
    set_ui_text(txt_save_it_in_utf8_instead,
                "Gem filen i %1 med byterækkefølgemærke i stedet? Nej skriver ingenting.");
    // Unlike in the question before, No saves as well. %1 is the format offered and %2 the one
    // kept on No, so exchanging the two values would turn the answers around.
    set_ui_text(txt_save_the_parts_as_an_xml_file,
                "Gem stykkerne som en %1-fil i stedet? Nej gemmer dem som %2 alligevel.");
    set_ui_text(txt_scrap, "skrot");
    set_ui_text(txt_scrap_s_size, "Skrotens størrelse");
    set_ui_text(txt_settings, "Indstillinger");
    set_ui_text(txt_sheet, "Ark");
    set_ui_text(txt_sizes, "Størrelser");
    set_ui_text(txt_sort, "Sortere");
    set_ui_text(txt_statistics, "Statistikker");
    set_ui_text(txt_stock_title, "STOCK");
    set_ui_text(txt_stopping, "Stopper...");
    set_ui_text(txt_tables, "Borde");
    set_ui_text(txt_technical, "Teknisk");
    set_ui_text(txt_texture, "Vævning");
    set_ui_text(txt_texture_direction, "Fiberretning");
    // Asks the same as txt_the_parts_list_is_empty but explains why the list is empty: the
    // accepted plan placed the pieces. %1 is what gets overwritten and %2 the number of pieces it
    // would lose. The two texts share this numbering, so the same values suit both.
    set_ui_text(txt_the_accepted_plan_placed_every_part,
                "Listen over stykker er tom (den accepterede plan har placeret alle stykker). Hvis den "
                "gemmes, vil %1 stå uden sine %2 stykker. Gem den tomme liste?");
    set_ui_text(txt_the_code_page_has_no_byte_for,
                "%1, tegntabellen for %2, har ingen byte for nogle af stykkernes tegn.");
    set_ui_text(txt_the_column_is_empty, "%1 er tom");
    // With "Længde", "12.5" and "," this reads "Længde 12.5 er ikke et tal skrevet med , som
    // decimaltegn". The sign comes in as %3 so that the user sees which one was expected. The two
    // texts that follow keep %1 and %2 in the same roles.
    set_ui_text(txt_the_column_is_not_a_number, "%1 %2 er ikke et tal skrevet med %3 som decimaltegn");
    set_ui_text(txt_the_column_is_not_a_whole, "%1 %2 er ikke et helt tal");
    set_ui_text(txt_the_column_is_too_large, "%1 %2 er for stort");
    set_ui_text(txt_the_command_could_not_be_finished,
                "Kommandoen kunne ikke fuldføres. Dine data er bevaret; gem dit arbejde.");
    set_ui_text(txt_the_csv_format_cannot_keep,
                "Gemt som %1 ville stykkerne i disse rækker miste det, som formatet ikke kan rumme:");
    // The two line breaks part the explanation from the question. The full stop after %2 belongs
    // to this text, so the reason filled in must not bring one of its own. %1 is the format that
    // fails and %3 the one offered instead.
    set_ui_text(txt_the_csv_would_not_open_again, "Gemt som %1 ville filen ikke kunne åbnes igen: %2.\n\nGem "
                                                  "stykkerne som en %3-fil i stedet? Nej skriver ingenting.");
    set_ui_text(txt_the_data_are_empty, "Dataene er tomme!");
    set_ui_text(txt_the_fields_are_not_separated_by,
                "felterne er ikke adskilt af %1, den separator som denne import forventer");
    set_ui_text(txt_the_file_already_exists_replace, "%1 findes allerede. Vil du erstatte den?");
    set_ui_text(txt_the_file_could_not_be_replaced, "filen kunne ikke erstattes:");
    // Used when moving the unreadable file aside has failed too: %2 is why it does not read, %3
    // why it could not be moved. In the next text the move worked and %3 is the new name, so the
    // values of the two are not interchangeable.
    set_ui_text(txt_the_file_does_not_read_and,
                "Filen %1 kan ikke læses (%2) og kunne ikke flyttes til side (%3). Den bliver, som den er.");
    set_ui_text(txt_the_file_does_not_read_it_was,
                "Filen %1 kan ikke læses (%2). Den blev gemt som %3, og programmet starter uden den.");
    set_ui_text(txt_the_file_is_not_a_parts_file,
                "Filen %1 er ikke en fil med stykker (%2 eller %3); intet blev indlæst.");
    // Three limits have separate texts: pieces or sheets, elements, and rows. They count different
    // things: a file with 2 rows of quantities 300 and 400 holds 700 pieces but just 2 rows. In
    // all three nothing was loaded, not even the part below the limit.
    set_ui_text(txt_the_file_holds_more_units,
                "Filen indeholder flere stykker eller ark, end én optimering kan tage; intet blev indlæst");
    set_ui_text(txt_the_file_holds_more_elements,
                "Filen indeholder flere %1-elementer, end programmet kan tage; intet blev indlæst");
    set_ui_text(txt_the_file_holds_more_rows,
                "Filen indeholder flere rækker, end én liste kan tage; intet blev indlæst");
    set_ui_text(txt_the_fractional_values_must_be, "Fraktionsværdierne skal afrundes til:");
    set_ui_text(txt_the_left_and_right_margins, "Venstre og højre margen giver ikke plads til etiketterne.");
    set_ui_text(txt_the_length_of_the_cut, "Længden på udskæringerne");
    set_ui_text(txt_the_line_is_longer_than, "linjen er længere end %1 tegn");
    // A notice about one line, not a refusal. The byte order mark announces the encoding %1, the
    // line does not fit it, and the line was read as %2 instead.
    set_ui_text(txt_the_line_is_not_utf8,
                "linjen er ikke i %1, som filens byterækkefølgemærke angiver; den blev læst som %2");
    // The closing words promise that the list is unchanged, so the limit has to be checked before
    // the first row is added. Adding rows up to %2 and stopping there would make the text untrue.
    set_ui_text(txt_the_list_would_hold_more_rows,
                "%1: listen ville have mere end %2 rækker, mere end dens fil kan tage; intet blev ændret.");
    // %1 is used twice, with %2 between, so filling in has to go by number and reach both places.
    // The program ends after this message, which is why the text also tells how to get it started
    // again.
    set_ui_text(
        txt_the_lock_file_cannot_be_made,
        "Programmet kan ikke oprette sin låsefil %1: %2. Uden låsen kunne en anden kopi af programmet "
        "fortryde ændringerne i denne, så programmet afsluttes. Fjern %1, og start programmet igen.");
    set_ui_text(txt_the_margin_of_the_label_leaves, "Etikettens margen giver ikke plads til dens tekst.");
    set_ui_text(txt_the_number_is_too_big,
                "Antallet er for stort, eller det har for mange cifre efter decimalafskiller!");
    set_ui_text(txt_the_number_of_columns_must, "Antallet af kolonner skal ligge mellem %1 og %2.");
    set_ui_text(txt_the_number_of_rows_must, "Antallet af rækker skal ligge mellem %1 og %2.");
    // The full stop stands after %1 in this text, so a fragment fits in: with
    // txt_there_is_not_enough_memory it ends "... ikke fortsætte: der er ikke nok hukommelse."
    set_ui_text(txt_the_optimization_cannot_go_on, "Optimeringen kan ikke fortsætte: %1.");
    set_ui_text(txt_the_outline_has_too_many_vertices, "omridset har for mange hjørner");
    set_ui_text(txt_the_parts_could_not_be_saved, "Stykkerne kunne ikke gemmes:");
    set_ui_text(txt_the_parts_file_does_not_read, "Filen med stykker %1 kan ikke læses.");
    set_ui_text(txt_the_parts_have_been_changed, "Delene er ændret. Vil du gemme dem?");
    set_ui_text(
        txt_the_parts_list_is_empty,
        "Listen over stykker er tom. Hvis den gemmes, vil %1 stå uden sine %2 stykker. Gem den tomme liste?");
    set_ui_text(txt_the_parts_were_not_saved,
                "Stykkerne blev ikke gemt: %1 er hverken en %2- eller en %3-fil.");
    set_ui_text(txt_the_piece_does_not_fit, "Stykket passer ikke ind i dette frie område.");
    set_ui_text(txt_the_plan_is_booked_already,
                "Denne plan er allerede bogført, så den kan ikke accepteres igen.");
    set_ui_text(
        txt_the_plan_would_hold_more,
        "Planen ville rumme flere emner, snit eller rester, end en projektfil kan tage; intet blev indsat.");
    set_ui_text(txt_the_program_is_already_running,
                "Programmet kører allerede. Brug det vindue, der er åbent.");
    set_ui_text(txt_the_project_could_not_be_saved, "Projektet kunne ikke gemmes:");
    set_ui_text(txt_the_quantity_is_negative, "antallet er negativt");
    set_ui_text(txt_the_range_for_scrap, "Området for skrot");
    set_ui_text(txt_the_setting_is_negative, "indstillingen er negativ eller ikke et tal");
    // The first of three reasons for leaving identical sheets grouped: pieces here, then cuts or
    // remnants, then memory. Ungrouping repeats the content of a sheet for every copy: 100 copies
    // with 40 pieces make 4000 pieces, and %1 is the limit that this would pass.
    set_ui_text(txt_the_sheets_stay_grouped, "Pladerne forbliver grupperet: én for én ville de rumme mere "
                                             "end %1 emner, mere end én optimering laver.");
    set_ui_text(txt_the_sheets_stay_grouped_by_cuts,
                "Pladerne forbliver grupperet: én for én ville de rumme mere end %1 snit eller rester, mere "
                "end en projektfil kan tage.");
    set_ui_text(txt_the_sheets_stay_grouped_by_memory,
                "Pladerne forbliver grupperet: én for én ville deres emner, snit, reststykker og tekster "
                "fylde mere end %1 MB hukommelse.");
    set_ui_text(txt_the_size_is_negative, "målet er negativt");
    set_ui_text(txt_the_size_is_not_a_number, "målet er ikke et tal");
    // Separate from the two texts before it, because the size can be a proper positive number and
    // still be too small to cut.
    set_ui_text(txt_the_size_is_too_small, "målet er for lille til at skære");
    set_ui_text(txt_the_stock_could_not_be_saved, "Lageret kunne ikke gemmes:");
    set_ui_text(txt_the_stock_was_saved_without_its_backup,
                "Lageret blev gemt, men dets sikkerhedskopi kunne ikke skrives:");
    set_ui_text(txt_the_top_and_bottom_margins,
                "Øverste og nederste margen giver ikke plads til etiketterne.");
    set_ui_text(txt_the_width_is_missing, "bredden mangler");
    // The fifteenth column is written out in words, while most limits come in as values. If the
    // number of columns the file keeps changes, this sentence has to be changed by hand here and
    // in the other languages.
    set_ui_text(txt_the_xml_file_would_not_keep,
                "%1-filen ville ikke beholde kolonnerne efter den femtende; rækker, der indeholder dem: %2.");
    set_ui_text(txt_there_is_no_such_file, "filen findes ikke");
    set_ui_text(txt_the_stock_does_not_hold_the_sheets,
                "Lagerlisten indeholder ikke alle ark i denne plan, så den kan ikke accepteres.");
    set_ui_text(txt_there_is_not_enough_memory, "der er ikke nok hukommelse");
    set_ui_text(txt_thickness, "Tykkelse");
    set_ui_text(txt_title, "Titel");
    set_ui_text(txt_tolerance_for_edge_bands, "Tolerance for kantbånd");
    set_ui_text(txt_tolerance_for_height, "Tolerance for højde");
    // %3 follows "højst", at most, and is therefore the limit, whereas %1 is the amount that went
    // past it.
    set_ui_text(txt_too_many_pieces_and_sheets,
                "For mange stykker og ark til én optimering: %1 op til %2, højst %3.");
    set_ui_text(txt_top, "Top");
    set_ui_text(txt_total_used_area, "Samlet brugt areal");
    // The long text is kept and just cannot be edited in place. Typing over the cell replaces it
    // as a whole, so the last sentence warns of the one way to lose it.
    set_ui_text(txt_too_long_to_edit_in_its_cell,
                "Denne tekst er for lang til at redigere i sin celle (mere end %1 tegn). Den bevares som "
                "den er; en tekst skrevet over cellen erstatter den.");
    // The signs = and | and the space are the input itself, not examples, and have to match what
    // the cell accepts. A space means no direction.
    set_ui_text(txt_type_a_texture_direction,
                "Skriv = eller | for en teksturretning, eller et mellemrum for ingen.");
    set_ui_text(txt_trim, "Trimme");
    set_ui_text(txt_undo_accept, "Fortryd accept");
    set_ui_text(txt_updates, "Opdateringer");
    set_ui_text(txt_use_it, "Brug det");
    set_ui_text(txt_use_it_not_ticked, "%1 ikke afkrydset");
    set_ui_text(txt_utilized_parts, "Brugte dele");
    set_ui_text(txt_utilized_sheets, "Brugte ark");
    set_ui_text(txt_value, "Værdi");
    set_ui_text(txt_value_must_be_greater_than, "Værdien skal være større end nul");
    set_ui_text(
        txt_values_without_a_csv_column,
        "Værdier uden en %1-kolonne (omrids, geringsvinkler, drejetrin, spejling, kantbåndstykkelse, id)");
    // Both the name and the reason are filled in, unlike the texts that stop at their colon. The
    // reason ends the message, so a lowercase fragment without a full stop suits %2.
    set_ui_text(txt_was_not_saved, "%1 blev ikke gemt: %2");
    set_ui_text(txt_what_should_i_print, "Hvad skal jeg udskrive");
    set_ui_text(txt_width, "Bredde");
    set_ui_text(txt_writing_failed, "skrivningen mislykkedes:");
    set_ui_text(txt_you_already_have_the_latest, "Du har allerede installeret den nyeste version!");
    set_ui_text(txt_you_cannot_mix_fractional_values,
                "Du kan ikke blande fraktionsværdier med reelle værdier!");
}
