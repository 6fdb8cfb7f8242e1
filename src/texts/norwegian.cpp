/*
 * Loads the Norwegian wording of the user interface in one straight run of calls, each handing
 * set_ui_text an id and its text, with no branch and no value passed back. A call takes nothing
 * from the one before it. The markers %1, %2 and %3 go in unfilled, so a translation may move them
 * within the sentence but has to keep the number that belongs to each value. Many lower-case
 * entries without a full stop are reasons that can stand inside a longer message, and an entry
 * that ends in a colon leads in to something that follows it.
 */
#include "texts/ui_texts.h"

// The printing caption keeps the text of the language shown before; the
// blank that ends the tables caption is part of it.

void fill_ui_texts_norwegian()
{
    set_ui_text(txt_2_panels, "2 paneler");
    // "Høyst" means at most, so %1 has to be the greatest length still accepted and not the first
    // one refused: with 255 put in, a text of 255 characters fits and one of 256 does not.
    set_ui_text(txt_a_cell_editor_holds_at_most,
                "En celles redigeringsfelt rommer høyst %1 tegn: teksten ble ikke tatt imot.");
    // A reason clause, in lower case and without a full stop so that it can stand in the brackets
    // of another message: "Filen x kan ikke leses (en del av den kan ikke leses)". Its "den"
    // points back to "filen".
    set_ui_text(txt_a_section_of_it_does_not_read, "en del av den kan ikke leses");
    // The brackets name two separate causes, a control character or bytes that are not valid in
    // the encoding put into %1. With UTF-8 there, the end reads "byte som ikke er UTF-8".
    set_ui_text(txt_a_text_that_would_read_back_otherwise,
                "En tekst som ville blitt lest annerledes (et kontrolltegn, eller byte som ikke er %1)");
    // One reason serves two conditions, below zero and not a number. A plain test for less than
    // zero is false for a NaN, so a check that leads here needs to catch that case as well.
    set_ui_text(txt_a_trim_is_negative, "en kantkapp er negativ eller ikke et tall");
    set_ui_text(txt_about, "Om");
    set_ui_text(txt_accept, "Godta");
    set_ui_text(txt_adhesive_labels, "Selvklebende etiketter");
    set_ui_text(txt_all_discarded_scrap, "Alt kassert avfall");
    set_ui_text(txt_all_reused_scrap, "All resirkulert avfall");
    set_ui_text(txt_an_internal_error_occurred, "det oppstod en intern feil");
    set_ui_text(txt_an_optimization_parameter, "En optimeringsparameter");
    set_ui_text(txt_an_optimization_parameter_is_a, "En optimalisering parameter er et reelt tall.");
    set_ui_text(txt_an_optimization_parameter_is_fractional, "En optimalisering parameter er desimaltall.");
    set_ui_text(txt_area_of_utilized_parts, "Areal av benyttede deler");
    set_ui_text(txt_area_of_utilized_sheets, "Areal av brukte ark");
    set_ui_text(txt_as_it_is, "Som det er");
    set_ui_text(txt_ascending, "stigende");
    set_ui_text(txt_automatic, "Automatisk");
    set_ui_text(txt_bottom, "Bottom");
    set_ui_text(txt_cannot_connect_to_the_internet,
                "Kan ikke koble til Internett! Besøk vår hjemmeside fra en nettleser.");
    set_ui_text(txt_cannot_create_file, "Kan ikke opprette filen:");
    set_ui_text(txt_cells_right_of_the_last_column,
                "Celler til høyre for tabellens siste kolonne ble ikke limt inn: %1");
    set_ui_text(txt_change_cut_direction, "Endre retning");
    set_ui_text(txt_clear, "Fjern");
    // The five closing questions split the failures by what was lost: the stock alone, the
    // settings alone, both, or, with the stock safely written, its backup with or without the
    // settings. If the stock is saved but the backup and the settings fail, this is the one that
    // fits. In all five, agreeing means closing with that loss.
    set_ui_text(txt_close_without_a_backup_and_the_settings,
                "Lageret ble lagret, men sikkerhetskopien av det og innstillingene kunne ikke skrives. Vil "
                "du lukke programmet uten dem?");
    set_ui_text(txt_close_without_a_backup_of_the_stock,
                "Lageret ble lagret, men sikkerhetskopien av det kunne ikke skrives. Vil du lukke programmet "
                "uten sikkerhetskopien?");
    set_ui_text(txt_close_without_saving_the_settings,
                "Innstillingene kunne ikke lagres. Vil du lukke programmet uten å lagre dem?");
    set_ui_text(txt_close_without_saving_the_stock,
                "Lageret kunne ikke lagres. Vil du lukke programmet uten å lagre lageret?");
    set_ui_text(txt_close_without_saving_the_stock_and_the_settings,
                "Lageret og innstillingene kunne ikke lagres. Vil du lukke programmet uten å lagre dem?");
    set_ui_text(txt_color, "Color");
    set_ui_text(txt_columns, "Kolonner");
    // Reports a change already made and not a refusal: the characters are gone from the text and
    // blanks stand in their place, so it belongs after the replacement.
    set_ui_text(txt_control_characters_were_replaced,
                "kontrolltegn, som filer ikke kan inneholde, ble erstattet med mellomrom");
    set_ui_text(txt_current_date, "gjeldende dato");
    set_ui_text(txt_current_version, "Gjeldende versjon");
    set_ui_text(txt_custom_message, "Tilpasset melding");
    set_ui_text(txt_customer, "Kunden");
    set_ui_text(txt_customer_name, "Kundenavn");
    set_ui_text(txt_cut_thickness, "Cutting tykkelse");
    set_ui_text(txt_cuts, "Cuts");
    set_ui_text(txt_delete, "Slett");
    set_ui_text(txt_delete_piece, "Slett stykke");
    set_ui_text(txt_delete_row, "Slett rad");
    set_ui_text(txt_descending, "synkende");
    set_ui_text(txt_direction, "Retning");
    set_ui_text(txt_disposed_scrap, "Kassert avfall");
    set_ui_text(txt_do_you_want_to_delete, "Du ønsker å slette dataene?");
    set_ui_text(txt_do_you_want_to_save, "Vil du gjøre for å redde deler?");
    set_ui_text(txt_download, "nedlasting");
    set_ui_text(txt_drawing, "tegninger");
    set_ui_text(txt_edge_bands, "Bands for kanter");
    set_ui_text(txt_export, "Eksport");
    set_ui_text(txt_export_all_diagrams, "Eksporter alle diagrammer");
    set_ui_text(txt_export_all_to_a_single, "Eksporter alt til en enkelt fil");
    set_ui_text(txt_export_options, "Eksport alternativer.");
    // "Nei" is the name of an answer. It has to match the caption the user sees on that button,
    // and choosing it must leave no file written, not even those that would replace nothing.
    set_ui_text(txt_export_all_the_same, "Eksporter likevel? Nei skriver ingenting.");
    // Expected count, names in brackets, then the count found. With 3, "a, b, c" and 2 it reads "3
    // felt ventet (a, b, c), 2 funnet", so exchanging %1 and %3 would turn the message round
    // without looking wrong.
    set_ui_text(txt_fields_expected, "%1 felt ventet (%2), %3 funnet");
    set_ui_text(txt_grinding, "sliping tykkelse");
    set_ui_text(txt_group_identical_sheets, "Gruppering av identiske ark");
    set_ui_text(txt_insert_piece, "Sett stykke");
    set_ui_text(txt_interface, "Interface");
    set_ui_text(txt_interface_settings, "Interface innstillinger");
    set_ui_text(txt_invalid_number, "Ugyldig nummer");
    set_ui_text(txt_is_not_a_project, "%1 er ikke et prosjekt:");
    set_ui_text(txt_it_cannot_be_planned, "den kan ikke planlegges");
    set_ui_text(txt_it_holds_no, "den inneholder ikke %1");
    set_ui_text(txt_it_holds_no_rows, "den inneholder ingen rader");
    // The reasons that open with "det er" tell what was found where a usable file was wanted.
    // txt_it_is_not_a_regular_file names no kind, so it suits what the exact ones do not cover; a
    // device, a pipe and a socket are not regular files either, and choosing it first would hide
    // the better answer.
    set_ui_text(txt_it_is_a_device, "det er en enhet");
    set_ui_text(txt_it_is_a_file_that_you_may_not_open, "det er en fil som du ikke har lov til å åpne");
    set_ui_text(txt_it_is_a_folder_not_a_file, "det er en mappe, ikke en fil");
    // Narrower than the reason before it. A folder with entries fits both, so whether it is empty
    // has to be known before this one is chosen.
    set_ui_text(txt_it_is_a_folder_that_is_not_empty, "det er en mappe som ikke er tom");
    set_ui_text(txt_it_is_a_named_pipe, "det er et navngitt rør");
    set_ui_text(txt_it_is_a_socket, "det er en socket");
    set_ui_text(txt_it_is_a_symbolic_link, "det er en symbolsk lenke");
    set_ui_text(txt_it_is_another_users_file, "det er en annen brukers fil, som du ikke har lov til å åpne");
    set_ui_text(txt_it_is_not_a_regular_file, "det er ikke en vanlig fil");
    // "Den" stands for a common-gender word such as "filen". Put after a neuter subject such as
    // "prosjektet", this clause and the others built on "den" would no longer agree with it.
    set_ui_text(txt_it_keeps_being_replaced, "den blir stadig erstattet");
    set_ui_text(txt_it_is_read_only, "den er skrivebeskyttet: tillatelsene lar deg ikke skrive til den");
    set_ui_text(txt_its_content_could_not_be_written, "innholdet kunne ikke skrives");
    set_ui_text(txt_its_link_cannot_be_followed, "lenken kan ikke følges");
    // Concerns the new file and not the old one: a file written in the place of another can come
    // out with a different owner or different permissions, and the person who owned the old one
    // could then be shut out.
    set_ui_text(txt_its_owner_could_not_read_it,
                "eieren ville ikke kunne lese filen som ble skrevet i stedet for den");
    set_ui_text(txt_label, "Etikett");
    set_ui_text(txt_labels, "Etiketter");
    set_ui_text(txt_layer_s_name, "Lagnavn");
    set_ui_text(txt_left, "Venstre");
    set_ui_text(txt_length, "Lengde");
    // Name first, line second: with "deler.csv" and 12 it gives "deler.csv, linje 12". It has no
    // full stop, so more text can follow it.
    set_ui_text(txt_line_of_file, "%1, linje %2");
    // The numbers are promised to be those in the file. Blank, skipped and heading lines therefore
    // have to be counted too; counting the accepted rows would send the user to the wrong line.
    set_ui_text(txt_lines_that_did_not_read_as_parts,
                "Linjer i filen som ikke kunne leses som deler (numrene deres i filen)");
    set_ui_text(txt_load_and_append, "Laste og Tilføy");
    set_ui_text(txt_margins_for_paper, "Marginer for papir");
    set_ui_text(txt_margins_of_the_label, "Margene etiketten");
    set_ui_text(txt_material, "Materiale");
    set_ui_text(txt_maximal_cut_length, "Maksimal kutt lengde");
    set_ui_text(txt_measurement_unit, "Måleenhet");
    set_ui_text(txt_minimal_break_length, "Minste lengde på reststrimmelen");
    set_ui_text(txt_minimal_break_size, "Minimal ruptur størrelse");
    set_ui_text(txt_minimal_useful_size, "Minimal nyttig størrelse");
    set_ui_text(txt_move_piece, "Flytt stykke.");
    set_ui_text(txt_name, "Navn");
    set_ui_text(txt_new_version, "Ny verson");
    set_ui_text(txt_no_temporary_file_beside_it, "ingen midlertidig fil ved siden av kan opprettes:");
    set_ui_text(txt_not_all_pieces_have_been,
                "Ikke alle brikker har blitt optimalisert. Mulige årsaker: Det er ikke nok brikker i "
                "beholdningen), Piece er ikke benyttet i optimalisering), Typer bitene fra Etterspørsel og "
                "skogkartlegging er ingen samsvar), Andre parametere er feil innstilt. Hvis du ikke finner "
                "årsaken til at du kan sende oss en rapport ved å gå til menyen Hjelp | Service | Lagre alt. "
                "Vennligst send oss ??via e-post, den genererte filen.");
    set_ui_text(txt_not_an_xml_document, "ikke et XML-dokument");
    // %1 is a part of %2, so it can't be the larger: if 3 of 12 files exist already, the brackets
    // read "3 av de 12 den skriver". The names go into %3, and the text supplies the full stop
    // after them.
    set_ui_text(txt_numbered_files_exist,
                "Filer denne eksporten ville erstatte (%1 av de %2 den skriver): %3.");
    // Here %2 takes the names and not a total, unlike the message before it. The files counted are
    // ones this export does not write, so there is no whole for them to be a part of.
    set_ui_text(txt_numbered_files_remain,
                "Nummererte filer fra en tidligere eksport som denne eksporten ville la ligge ved siden av "
                "sine egne, der de kunne forveksles med plater i denne planen (%1): %2.");
    // Promises that every file is as it was. That holds when the failure comes before the first
    // file is replaced, or when those already replaced are put back; for an export that stopped
    // halfway, the next text is the one that fits.
    set_ui_text(
        txt_numbered_files_not_exported,
        "Ingenting ble eksportert: en fil fra denne eksporten kunne ikke skrives, og alle filer er uendret:");
    // The counterpart of txt_numbered_files_written for an export that went through in part. If 9
    // of 12 files were written, this one says "3 av 12" and the other "9 av 12", so with the same
    // total in %2 the two first numbers add up to it.
    set_ui_text(txt_numbered_files_not_written, "Filer fra denne eksporten som ikke ble skrevet (%1 av %2), "
                                                "tidligere filer med samme navn er uendret: %3.");
    // Has no %3, unlike the messages for written and unwritten files: the text ends in a colon and
    // the details come after it. "Kan ikke" speaks of files that cannot be written, so nothing may
    // have been exported when it is shown.
    set_ui_text(txt_numbered_files_refused,
                "Ingenting ble eksportert: filer fra denne eksporten kan ikke skrives (%1 av %2):");
    set_ui_text(txt_numbered_files_written, "Skrevne filer fra denne eksporten (%1 av %2): %3.");
    // Zero counts as nothing left. A part 40 wide with 20 taken off each side leaves 0, and with
    // 25 off each side it leaves -10; both belong under this reason.
    set_ui_text(txt_nothing_is_left_once,
                "ingenting blir igjen når kantbåndene eller kantkappene er trukket fra");
    set_ui_text(txt_nothing_was_optimized, "Ingenting ble optimalisert.");
    set_ui_text(txt_number_of_pieces, "Antall brikker");
    set_ui_text(txt_number_of_utilized_parts, "Antall utnyttet stykker.");
    set_ui_text(txt_only_rectangular_sheet_parts, "bare rektangulære platedeler planlegges");
    set_ui_text(txt_open, "Åpent");
    set_ui_text(txt_options, "alternativer");
    set_ui_text(txt_other_statistics, "Diverse");
    set_ui_text(txt_parts_the_grid_does_not_show, "%1 deler som tabellen ikke viser");
    set_ui_text(txt_pieces, "Deler");
    // The capitals are typed into the text and not produced from txt_pieces, so a change of the
    // word has to be made in both entries. The stock title further down is written in the same
    // way.
    set_ui_text(txt_pieces_title, "DELER");
    set_ui_text(txt_preview, "Forhåndsvisning");
    set_ui_text(txt_price, "Pris");
    set_ui_text(txt_print, "Skriv ut");
    set_ui_text(txt_priority, "Prioritet");
    set_ui_text(txt_project, "prosjekt");
    set_ui_text(txt_quantity, "Antall");
    set_ui_text(txt_results, "Resultater");
    set_ui_text(txt_reused_waste, "Gjenbrukt avfall");
    set_ui_text(txt_right, "Høyre");
    set_ui_text(txt_rotated, "Rotert");
    set_ui_text(txt_rotation, "Rotasjon");
    set_ui_text(txt_row, "rad");
    set_ui_text(txt_rows, "Rader");
    set_ui_text(txt_running_time, "driftstid");
    set_ui_text(txt_save, "Lagre");
    set_ui_text(txt_save_as, "Lagre som");
    // The long message about pieces left out of the optimization sends the user along a menu path
    // that ends in these very words. Change the caption and that path has to change with it.
    set_ui_text(txt_save_everything, "Lagre alt");
    set_ui_text(txt_save_it_in_utf8_instead,
                "Lagre filen i %1 med byterekkefølgemerke i stedet? Nei skriver ingenting.");
    // "Nei" still saves here, in the format named by %2. In the neighbouring question about the
    // encoding it writes nothing, so the two answers can't be handled alike.
    set_ui_text(txt_save_the_parts_as_an_xml_file,
                "Lagre delene som en %1-fil i stedet? Nei lagrer dem som %2 likevel.");
    set_ui_text(txt_scrap, "Avfall");
    set_ui_text(txt_scrap_s_size, "Avfallets størrelse");
    set_ui_text(txt_settings, "Innstillinger");
    set_ui_text(txt_sheet, "Ark");
    set_ui_text(txt_sizes, "Størrelser");
    set_ui_text(txt_sort, "Sortere");
    set_ui_text(txt_statistics, "Statistikk");
    set_ui_text(txt_stock_title, "LAGER");
    set_ui_text(txt_stopping, "Stopper...");
    set_ui_text(txt_tables, "tabeller ");
    set_ui_text(txt_technical, "Teknisk");
    set_ui_text(txt_texture, "Tekstur");
    set_ui_text(txt_texture_direction, "Teksturretning");
    // The same warning as txt_the_parts_list_is_empty, with the cause added in brackets: the list
    // is empty because the plan used it up. %2 is the number of parts the file %1 would lose, not
    // the length of the list, which is 0 by then.
    set_ui_text(txt_the_accepted_plan_placed_every_part,
                "Delelisten er tom (den godtatte planen plasserte alle delene). Hvis den lagres, vil %1 stå "
                "uten sine %2 deler. Lagre den tomme listen?");
    // %1 is the character table and %2 what it belongs to. The commas set the second off as an
    // aside, so the sentence still holds together if only the table is read: "%1 har ingen byte".
    set_ui_text(txt_the_code_page_has_no_byte_for,
                "%1, tegntabellen for %2, har ingen byte for noen av tegnene i delene.");
    set_ui_text(txt_the_column_is_empty, "%1 er tom");
    // Column, then the value as typed, then the decimal mark. "Lengde 12.5 er ikke et tall skrevet
    // med , som desimaltegn" shows why %3 is there: the value looks like a number until the user
    // sees which mark is expected.
    set_ui_text(txt_the_column_is_not_a_number, "%1 %2 er ikke et tall skrevet med %3 som desimaltegn");
    set_ui_text(txt_the_column_is_not_a_whole, "%1 %2 er ikke et heltall");
    set_ui_text(txt_the_column_is_too_large, "%1 %2 er for stort");
    set_ui_text(txt_the_command_could_not_be_finished,
                "Kommandoen kunne ikke fullføres. Dataene dine er beholdt; lagre arbeidet ditt.");
    set_ui_text(txt_the_csv_format_cannot_keep,
                "Lagret som %1 ville delene i disse radene miste det formatet ikke kan holde:");
    // %2 takes the reason and is followed by a full stop from the text, so a clause without its
    // own stop fits. The two line breaks set the question apart; %1 is the format that fails and
    // %3 the one offered in its place.
    set_ui_text(txt_the_csv_would_not_open_again,
                "Lagret som %1 ville filen ikke kunne åpnes igjen: %2.\n\nLagre delene som en %3-fil i "
                "stedet? Nei skriver ingenting.");
    set_ui_text(txt_the_data_are_empty, "Dataene er tom!");
    set_ui_text(txt_the_fields_are_not_separated_by,
                "feltene er ikke skilt med %1, skilletegnet denne importen forventer");
    set_ui_text(txt_the_file_already_exists_replace, "%1 finnes allerede. Vil du erstatte den?");
    set_ui_text(txt_the_file_could_not_be_replaced, "filen kunne ikke erstattes:");
    // %3 is a reason here, why the file could not be moved aside, while in the next text it is the
    // name the file was kept under. The two look alike but their arguments can't be exchanged.
    set_ui_text(txt_the_file_does_not_read_and,
                "Filen %1 kan ikke leses (%2) og kunne ikke flyttes til side (%3). Den blir som den er.");
    set_ui_text(txt_the_file_does_not_read_it_was,
                "Filen %1 kan ikke leses (%2). Den ble tatt vare på som %3, og programmet starter uten den.");
    set_ui_text(txt_the_file_is_not_a_parts_file,
                "Filen %1 er ikke en delefil (%2 eller %3); ingenting ble lastet.");
    // "Ingenting ble lastet inn" is true if the limit is tested before the lists in use are
    // touched, or if they are put back afterwards. The two texts after this one make the same
    // promise.
    set_ui_text(
        txt_the_file_holds_more_units,
        "Filen inneholder flere deler eller ark enn én optimalisering kan ta; ingenting ble lastet inn");
    set_ui_text(txt_the_file_holds_more_elements,
                "Filen inneholder flere %1-elementer enn programmet kan ta; ingenting ble lastet inn");
    set_ui_text(txt_the_file_holds_more_rows,
                "Filen inneholder flere rader enn én liste kan ta; ingenting ble lastet inn");
    set_ui_text(txt_the_fractional_values_must_be, "De brøkverdier må avrundes til:");
    set_ui_text(txt_the_left_and_right_margins, "Venstre og høyre marg gir ikke plass til etikettene.");
    set_ui_text(txt_the_length_of_the_cut, "Lengden på kuttet");
    set_ui_text(txt_the_line_is_longer_than, "linjen er lengre enn %1 tegn");
    // %1 is the encoding that the byte order mark announces and %2 the one the line was really
    // read with. The line was not dropped, so this is a notice about how its characters may look.
    set_ui_text(txt_the_line_is_not_utf8,
                "linjen er ikke i %1, slik filens byterekkefølgemerke angir; den ble lest som %2");
    set_ui_text(txt_the_list_would_hold_more_rows,
                "%1: listen ville hatt mer enn %2 rader, mer enn filen dens kan ta; ingenting ble endret.");
    // %1 occurs twice, in the cause and in the advice to remove the file, and both places need the
    // same name. %2 is the reason between them and gets its full stop from the text.
    set_ui_text(
        txt_the_lock_file_cannot_be_made,
        "Programmet kan ikke opprette låsefilen sin %1: %2. Uten låsen kan en annen kopi av programmet angre "
        "endringene i denne, så programmet avsluttes. Fjern %1 og start programmet på nytt.");
    set_ui_text(txt_the_margin_of_the_label_leaves, "Etikettens marg gir ikke plass til teksten.");
    set_ui_text(txt_the_number_is_too_big,
                "Tallet er for stort, eller det har for mange sifre etter desimal separator!");
    set_ui_text(txt_the_number_of_columns_must, "Antall kolonner må ligge mellom %1 og %2.");
    set_ui_text(txt_the_number_of_rows_must, "Antall rader må ligge mellom %1 og %2.");
    set_ui_text(txt_the_optimization_cannot_go_on, "Optimaliseringen kan ikke fortsette: %1.");
    set_ui_text(txt_the_outline_has_too_many_vertices, "omrisset har for mange hjørner");
    set_ui_text(txt_the_parts_could_not_be_saved, "Delene kunne ikke lagres:");
    set_ui_text(txt_the_parts_file_does_not_read, "Delefilen %1 kan ikke leses.");
    set_ui_text(txt_the_parts_have_been_changed, "Etterspørselen har blitt endret. Vil du spare?");
    set_ui_text(txt_the_parts_list_is_empty,
                "Delelisten er tom. Hvis den lagres, vil %1 stå uten sine %2 deler. Lagre den tomme listen?");
    // The hyphen after %2 stands for the word "fil" that comes once at the end, as in "verken en
    // CSV- eller en XML-fil". Without it the Norwegian compound falls apart.
    set_ui_text(txt_the_parts_were_not_saved, "Delene ble ikke lagret: %1 er verken en %2- eller en %3-fil.");
    set_ui_text(txt_the_piece_does_not_fit, "Brikken får ikke plass i dette ledige området.");
    set_ui_text(txt_the_plan_is_booked_already,
                "Denne planen er allerede bokført, så den kan ikke godtas igjen.");
    set_ui_text(txt_the_plan_would_hold_more, "Planen ville inneholde flere deler, snitt eller restbiter enn "
                                              "en prosjektfil kan ta; ingenting ble satt inn.");
    set_ui_text(txt_the_program_is_already_running, "Programmet kjører allerede. Bruk vinduet som er åpent.");
    set_ui_text(txt_the_project_could_not_be_saved, "Prosjektet kunne ikke lagres:");
    set_ui_text(txt_the_quantity_is_negative, "antallet er negativt");
    set_ui_text(txt_the_range_for_scrap, "Område for avfall");
    set_ui_text(txt_the_setting_is_negative, "innstillingen er negativ eller ikke et tall");
    // The first of three reasons for not splitting the groups: too many parts, too many cuts or
    // offcuts for a project file, or too much memory. Each names its own limit in %1, so the
    // number has to come from the test that failed.
    set_ui_text(txt_the_sheets_stay_grouped, "Platene forblir gruppert: én og én ville de inneholde mer enn "
                                             "%1 deler, mer enn én optimalisering lager.");
    set_ui_text(txt_the_sheets_stay_grouped_by_cuts,
                "Platene forblir gruppert: én og én ville de inneholde mer enn %1 snitt eller restbiter, mer "
                "enn en prosjektfil kan ta.");
    set_ui_text(txt_the_sheets_stay_grouped_by_memory,
                "Platene forblir gruppert: én og én ville delene, snittene, restbitene og tekstene deres ta "
                "mer enn %1 MB minne.");
    set_ui_text(txt_the_size_is_negative, "målet er negativt");
    set_ui_text(txt_the_size_is_not_a_number, "målet er ikke et tall");
    set_ui_text(txt_the_size_is_too_small, "målet er for lite til å kappe");
    set_ui_text(txt_the_stock_could_not_be_saved, "Lageret kunne ikke lagres:");
    set_ui_text(txt_the_stock_was_saved_without_its_backup,
                "Lageret ble lagret, men sikkerhetskopien av det kunne ikke skrives:");
    set_ui_text(txt_the_top_and_bottom_margins, "Øvre og nedre marg gir ikke plass til etikettene.");
    set_ui_text(txt_the_width_is_missing, "bredden mangler");
    // The limit is spelled out as the word "femtende" and not passed in, so a change in how many
    // columns that format keeps has to be made in this sentence by hand.
    set_ui_text(txt_the_xml_file_would_not_keep,
                "%1-filen ville ikke beholde kolonnene etter den femtende; rader som inneholder dem: %2.");
    set_ui_text(txt_there_is_no_such_file, "filen finnes ikke");
    set_ui_text(txt_the_stock_does_not_hold_the_sheets,
                "Lagerlisten inneholder ikke alle arkene i denne planen, så den kan ikke godtas.");
    set_ui_text(txt_there_is_not_enough_memory, "det er ikke nok minne");
    set_ui_text(txt_thickness, "Tykkelse");
    set_ui_text(txt_title, "Tittel");
    set_ui_text(txt_tolerance_for_edge_bands, "Toleranse for Kantbåndmaskiner");
    set_ui_text(txt_tolerance_for_height, "Toleranse for høyde");
    // A range and a limit: with 900, 1200 and 1000 it reads "900 opp til 1200, høyst 1000". %3 is
    // the greatest number allowed and not a count of what is there.
    set_ui_text(txt_too_many_pieces_and_sheets,
                "For mange brikker og plater for én optimalisering: %1 opp til %2, høyst %3.");
    set_ui_text(txt_top, "Topp");
    set_ui_text(txt_total_used_area, "Totalt brukte område");
    // "Mer enn" makes %1 the longest text that can still be edited, the same meaning the number
    // has in txt_a_cell_editor_holds_at_most. The two texts agree if both are given the same
    // value.
    set_ui_text(txt_too_long_to_edit_in_its_cell,
                "Denne teksten er for lang til å redigeres i cellen sin (mer enn %1 tegn). Den beholdes som "
                "den er; en tekst skrevet over cellen erstatter den.");
    // The signs = and | are what the user types, so they stay as they are in every language. A
    // blank is a valid entry too and means no direction.
    set_ui_text(txt_type_a_texture_direction,
                "Skriv = eller | for en teksturretning, eller et mellomrom for ingen.");
    set_ui_text(txt_trim, "Trim");
    set_ui_text(txt_undo_accept, "Angre Godta");
    set_ui_text(txt_updates, "Oppdateringer");
    set_ui_text(txt_use_it, "Bruk den");
    set_ui_text(txt_use_it_not_ticked, "%1 ikke avkrysset");
    set_ui_text(txt_utilized_parts, "Benyttede deler");
    set_ui_text(txt_utilized_sheets, "Benyttede ark");
    set_ui_text(txt_value, "Verdi");
    set_ui_text(txt_value_must_be_greater_than, "Verdien må være større enn null");
    set_ui_text(
        txt_values_without_a_csv_column,
        "Verdier uten en %1-kolonne (omriss, gjæringsvinkler, dreietrinn, speiling, kantbåndtykkelse, id)");
    // Takes a name and a reason clause: "deler.csv ble ikke lagret: det er en mappe, ikke en fil".
    // Neither the text nor the clause brings a full stop.
    set_ui_text(txt_was_not_saved, "%1 ble ikke lagret: %2");
    set_ui_text(txt_what_should_i_print, "Hva skal jeg skrive");
    set_ui_text(txt_width, "Bredde");
    set_ui_text(txt_writing_failed, "skrivingen mislyktes:");
    set_ui_text(txt_you_already_have_the_latest, "Du har allerede installert den nyeste versjonen!");
    set_ui_text(txt_you_cannot_mix_fractional_values, "Du kan ikke blande brøkverdier med reelle verdier!");
}
