/*
 * Registers the wording of the Swedish user interface by passing text ids and string literals,
 * pair by pair, to set_ui_text. The function runs straight through with no branches, takes no
 * input and reports nothing back, and the texts reach the rest of the program only through those
 * ids. Short captions, whole sentences and lower-case clauses stand side by side; the clauses are
 * worded to be set inside a longer message. Markers %1, %2 and %3 keep places for values known
 * only when a message is shown, so their numbers matter as much as the words.
 */
#include "texts/ui_texts.h"

// No id is passed twice, so no line relies on overriding an earlier one. The letters å, ä and ö
// stand in plain narrow literals: their bytes depend on the encoding of the source and on the
// compiler's character set, so saving this source in another encoding can change what users read.
// Long texts are split into adjacent literals, which the compiler joins with nothing between them;
// the space before a closing quote is what keeps two words apart.
void fill_ui_texts_swedish()
{
    set_ui_text(txt_2_panels, "2 skivor");
    // %1 is the limit in characters. This text is for input that is turned away;
    // txt_too_long_to_edit_in_its_cell covers a text already in the table that exceeds such a
    // limit and is kept.
    set_ui_text(txt_a_cell_editor_holds_at_most,
                "En cells redigerare rymmer högst %1 tecken: texten togs inte emot.");
    // Starts in lower case and has no full stop, because it is a clause giving a reason, to be set
    // after a colon or in brackets. The other lower-case reasons below follow the same pattern; a
    // capital or a final stop would show up in the middle of the finished sentence.
    set_ui_text(txt_a_section_of_it_does_not_read, "ett avsnitt i den går inte att läsa");
    set_ui_text(txt_a_text_that_would_read_back_otherwise,
                "En text som skulle läsas tillbaka annorlunda (ett styrtecken eller byte som inte är %1)");
    // One wording covers two cases, a value below zero and a value that is not a number.
    // txt_the_setting_is_negative joins them in the same way, while sizes have a separate text for
    // each case.
    set_ui_text(txt_a_trim_is_negative, "en kantskärning är negativ eller inte ett tal");
    set_ui_text(txt_about, "Om");
    set_ui_text(txt_accept, "Godkänn");
    set_ui_text(txt_adhesive_labels, "Självhäftande etiketter");
    set_ui_text(txt_all_discarded_scrap, "Allt kasserat avfall");
    set_ui_text(txt_all_reused_scrap, "Allt återanvänt avfall");
    set_ui_text(txt_an_internal_error_occurred, "ett internt fel inträffade");
    set_ui_text(txt_an_optimization_parameter, "En optimeringsparameter");
    // "Reellt tal" and "bråktal" are the paired terms for the two ways of writing numbers. They
    // return in txt_the_fractional_values_must_be and txt_you_cannot_mix_fractional_values, so a
    // change of term has to be made in all of these.
    set_ui_text(txt_an_optimization_parameter_is_a, "En optimeringsparameter är ett reellt tal.");
    set_ui_text(txt_an_optimization_parameter_is_fractional, "En optimeringsparameter är ett bråktal.");
    set_ui_text(txt_area_of_utilized_parts, "Yta av använda delar");
    set_ui_text(txt_area_of_utilized_sheets, "Yta av använda skivor");
    set_ui_text(txt_as_it_is, "Som den är");
    set_ui_text(txt_ascending, "Stigande");
    set_ui_text(txt_automatic, "Automatisk");
    set_ui_text(txt_bottom, "Botten");
    set_ui_text(txt_cannot_connect_to_the_internet,
                "Det går inte att ansluta till Internet! Besök vår webbplats från en webbläsare.");
    // Ends in a colon and has no marker, so the name or reason has to be added after the text by
    // whoever shows it. The other texts ending in a colon work the same way; dropping the colon
    // would run the two parts together.
    set_ui_text(txt_cannot_create_file, "Kan inte skapa filen:");
    set_ui_text(txt_cells_right_of_the_last_column,
                "Celler till höger om tabellens sista kolumn klistrades inte in: %1");
    set_ui_text(txt_change_cut_direction, "Ändra snittriktning");
    set_ui_text(txt_clear, "Rensa");
    // First of five closing questions, one for each combination of failures. Here the stock itself
    // was saved, and only its backup and the settings failed. The distinction matters to the user:
    // closing now loses no stock data, unlike the two questions below that say the stock could not
    // be saved.
    set_ui_text(txt_close_without_a_backup_and_the_settings,
                "Varumagasinet sparades, men dess säkerhetskopia och inställningarna kunde inte skrivas. "
                "Vill du stänga programmet utan dem?");
    set_ui_text(txt_close_without_a_backup_of_the_stock,
                "Varumagasinet sparades, men dess säkerhetskopia kunde inte skrivas. Vill du stänga "
                "programmet utan säkerhetskopian?");
    set_ui_text(txt_close_without_saving_the_settings,
                "Inställningarna kunde inte sparas. Vill du stänga programmet utan att spara dem?");
    set_ui_text(txt_close_without_saving_the_stock,
                "Varumagasinet kunde inte sparas. Vill du stänga programmet utan att spara varumagasinet?");
    // Used when both saves fail. It does not mention the backup, nor does the question for the
    // stock alone: the backup is named only where the stock was saved.
    set_ui_text(
        txt_close_without_saving_the_stock_and_the_settings,
        "Varumagasinet och inställningarna kunde inte sparas. Vill du stänga programmet utan att spara dem?");
    set_ui_text(txt_color, "Färg");
    set_ui_text(txt_columns, "Kolumner");
    set_ui_text(txt_control_characters_were_replaced,
                "styrtecken, som filer inte kan innehålla, ersattes med mellanslag");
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
    // "Nej" refers to the answer button and promises that nothing is written. The caller has to
    // offer a yes/no choice and keep that promise. The meaning of No is not the same in all
    // questions: in txt_save_the_parts_as_an_xml_file it still saves.
    set_ui_text(txt_export_all_the_same, "Exportera ändå? Nej skriver ingenting.");
    // %1 is the expected number of fields and %3 the number found, with %2 as a detail in
    // brackets. With 15 expected and 12 found it reads "15 fält väntades (...), 12 hittades".
    set_ui_text(txt_fields_expected, "%1 fält väntades (%2), %3 hittades");
    set_ui_text(txt_grinding, "Slipning");
    set_ui_text(txt_group_identical_sheets, "Gruppera identiska skivor");
    set_ui_text(txt_insert_piece, "Infoga bit");
    set_ui_text(txt_interface, "Gränssnitt");
    set_ui_text(txt_interface_settings, "Gränssnittsinställningar");
    set_ui_text(txt_invalid_number, "Ogiltigt tal");
    set_ui_text(txt_is_not_a_project, "%1 är inte ett projekt:");
    set_ui_text(txt_it_cannot_be_planned, "den kan inte planeras");
    // "Inget" is the neuter form, so the value put in for %1 has to be a neuter noun, or a name
    // that reads as one, for the sentence to be grammatical.
    set_ui_text(txt_it_holds_no, "den innehåller inget %1");
    set_ui_text(txt_it_holds_no_rows, "den innehåller inga rader");
    set_ui_text(txt_it_is_a_device, "det är en enhet");
    // Speaks only of missing permission. txt_it_is_another_users_file adds that the file belongs
    // to someone else, so the two are not interchangeable.
    set_ui_text(txt_it_is_a_file_that_you_may_not_open, "det är en fil som du inte får öppna");
    set_ui_text(txt_it_is_a_folder_not_a_file, "det är en mapp, inte en fil");
    set_ui_text(txt_it_is_a_folder_that_is_not_empty, "det är en mapp som inte är tom");
    set_ui_text(txt_it_is_a_named_pipe, "det är ett namngivet rör");
    set_ui_text(txt_it_is_a_socket, "det är en socket");
    set_ui_text(txt_it_is_a_symbolic_link, "det är en symbolisk länk");
    set_ui_text(txt_it_is_another_users_file, "det är en annan användares fil, som du inte får öppna");
    set_ui_text(txt_it_is_not_a_regular_file, "det är inte en vanlig fil");
    set_ui_text(txt_it_keeps_being_replaced, "den ersätts hela tiden");
    set_ui_text(txt_it_is_read_only, "den är skrivskyddad: dess behörigheter låter dig inte skriva till den");
    set_ui_text(txt_its_content_could_not_be_written, "dess innehåll kunde inte skrivas");
    set_ui_text(txt_its_link_cannot_be_followed, "dess länk kan inte följas");
    // Concerns replacing a file rather than writing into it: the new file put in its place would
    // be unreadable to the owner of the old one. It therefore explains a refusal even where the
    // user could write.
    set_ui_text(txt_its_owner_could_not_read_it,
                "dess ägare skulle inte kunna läsa filen som skrevs i dess ställe");
    set_ui_text(txt_label, "Etiketter");
    set_ui_text(txt_labels, "Etiketter");
    // "Lager" means both layer and stock in Swedish. Here it is the layer, as the id says; in
    // txt_the_stock_could_not_be_saved the same word is the stock.
    set_ui_text(txt_layer_s_name, "Lagrets namn");
    set_ui_text(txt_left, "Vänster");
    set_ui_text(txt_length, "Längd");
    set_ui_text(txt_line_of_file, "%1, rad %2");
    set_ui_text(txt_lines_that_did_not_read_as_parts,
                "Rader i filen som inte kunde läsas som delar (deras nummer i filen)");
    set_ui_text(txt_load_and_append, "Läs in och lägg till");
    set_ui_text(txt_margins_for_paper, "Marginaler för papper");
    set_ui_text(txt_margins_of_the_label, "Etikettens marginaler");
    set_ui_text(txt_material, "Materialtyp");
    set_ui_text(txt_maximal_cut_length, "Största snittlängd");
    set_ui_text(txt_measurement_unit, "Måttenhet");
    set_ui_text(txt_minimal_break_length, "Minsta längd på restremsan");
    set_ui_text(txt_minimal_break_size, "Minsta brottstorlek");
    set_ui_text(txt_minimal_useful_size, "Minsta användbara storlek");
    set_ui_text(txt_move_piece, "Flytta bit");
    set_ui_text(txt_name, "Namn");
    set_ui_text(txt_new_version, "Ny version");
    set_ui_text(txt_no_temporary_file_beside_it, "ingen tillfällig fil bredvid den går att skapa:");
    // Lists the possible causes in turn: too few pieces in stock, pieces not enabled, differing
    // materials, other wrong settings. The menu path at the end quotes "Spara allt", the same
    // wording as txt_save_everything; if that caption changes, this path has to change with it or
    // users will look for an entry that is not there.
    set_ui_text(txt_not_all_pieces_have_been,
                "Alla bitar har inte optimerats. Möjliga orsaker: Det finns inte tillräckligt många bitar i "
                "lagret. Bitarna är inte aktiverade för optimeringen. Bitarnas material och lagrets material "
                "är olika. Andra parametrar för optimeringen har ställts in felaktigt. Om du inte hittar "
                "orsaken kan du skicka oss en rapport genom att gå till menyn Hjälp | Service | Spara allt. "
                "Skicka den skapade filen till oss med e-post.");
    set_ui_text(txt_not_an_xml_document, "inte ett XML-dokument");
    // Asks about files that would be overwritten: %1 counts them, %2 is the number of files the
    // export writes and %3 lists them. Two clashes in an export of five give "2 av de 5".
    set_ui_text(txt_numbered_files_exist,
                "Filer som den här exporten skulle ersätta (%1 av de %2 den skriver): %3.");
    // Concerns leftovers that the export would not overwrite, so there is no total to compare
    // with: %1 is their count and %2, not %3, is the list. The risk explained is that old files
    // could be taken for sheets of the present plan.
    set_ui_text(txt_numbered_files_remain,
                "Numrerade filer från en tidigare export som den här exporten skulle lämna bredvid sina "
                "egna, där de kunde misstas för skivor i den här planen (%1): %2.");
    // The all-or-nothing outcome: one file failed and every file is unchanged.
    // txt_numbered_files_not_written instead describes a partial result, where only the earlier
    // files with the names that failed are said to be unchanged.
    set_ui_text(txt_numbered_files_not_exported, "Ingenting exporterades: en fil i den här exporten kunde "
                                                 "inte skrivas, och alla filer är oförändrade:");
    set_ui_text(txt_numbered_files_not_written, "Filer i den här exporten som inte skrevs (%1 av %2), "
                                                "tidigare filer med samma namn är oförändrade: %3.");
    set_ui_text(txt_numbered_files_refused,
                "Ingenting exporterades: filer i den här exporten kan inte skrivas (%1 av %2):");
    // Counterpart of txt_numbered_files_not_written, with the same marker order. If three of five
    // files were written, this one reads "3 av 5" and the other "2 av 5", so the two counts add up
    // to the same %2.
    set_ui_text(txt_numbered_files_written, "Skrivna filer i den här exporten (%1 av %2): %3.");
    set_ui_text(txt_nothing_is_left_once,
                "ingenting blir kvar när kantlisterna eller kantskärningarna dras av");
    set_ui_text(txt_nothing_was_optimized, "Ingenting optimerades.");
    set_ui_text(txt_number_of_pieces, "Antalet bitar");
    set_ui_text(txt_number_of_utilized_parts, "Antal använda delar");
    set_ui_text(txt_only_rectangular_sheet_parts, "endast rektangulära skivdelar planeras");
    set_ui_text(txt_open, "Öppna");
    set_ui_text(txt_options, "Alternativ");
    set_ui_text(txt_other_statistics, "Annan statistik");
    set_ui_text(txt_parts_the_grid_does_not_show, "%1 delar som tabellen inte visar");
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
    // No leaves the disk untouched here. The byte order mark is mentioned because it lets a reader
    // recognise the encoding, which txt_the_line_is_not_utf8 also refers to.
    set_ui_text(txt_save_it_in_utf8_instead,
                "Spara filen i %1 med byteordningsmärke i stället? Nej skriver ingenting.");
    // No does not cancel: it saves in format %2 anyway. A caller that treats No as "write
    // nothing", as the neighbouring question does, would contradict this text.
    set_ui_text(txt_save_the_parts_as_an_xml_file,
                "Spara delarna som en %1-fil i stället? Nej sparar dem som %2 ändå.");
    set_ui_text(txt_scrap, "Avfal");
    set_ui_text(txt_scrap_s_size, "Avfallets storlek");
    set_ui_text(txt_settings, "Inställningar");
    set_ui_text(txt_sheet, "Arket");
    set_ui_text(txt_sizes, "Mått");
    set_ui_text(txt_sort, "Sortera");
    set_ui_text(txt_statistics, "Statistik");
    set_ui_text(txt_stock_title, "VARUMAGASIN");
    set_ui_text(txt_stopping, "Stoppar...");
    set_ui_text(txt_tables, "Tabeller");
    set_ui_text(txt_technical, "Teknisk");
    set_ui_text(txt_texture, "Fiberriktning");
    set_ui_text(txt_texture_direction, "Fiber");
    // Same warning as txt_the_parts_list_is_empty, with the reason for the empty list added, so
    // that the user does not take it for lost data. %1 is what would be overwritten and %2 the
    // number of parts it would lose.
    set_ui_text(txt_the_accepted_plan_placed_every_part,
                "Dellistan är tom (den godkända planen placerade alla delar). Om den sparas står %1 utan "
                "sina %2 delar. Spara den tomma listan?");
    set_ui_text(txt_the_code_page_has_no_byte_for,
                "%1, teckentabellen för %2, saknar byte för några av delarnas tecken.");
    set_ui_text(txt_the_column_is_empty, "%1 är tom");
    // Column name, offending value, then the expected decimal sign. "Längd", "12.5" and a comma
    // give "Längd 12.5 är inte ett tal skrivet med , som decimaltecken", which shows that the sign
    // is at fault and not the digits.
    set_ui_text(txt_the_column_is_not_a_number, "%1 %2 är inte ett tal skrivet med %3 som decimaltecken");
    set_ui_text(txt_the_column_is_not_a_whole, "%1 %2 är inte ett heltal");
    set_ui_text(txt_the_column_is_too_large, "%1 %2 är för stort");
    set_ui_text(txt_the_command_could_not_be_finished,
                "Kommandot kunde inte slutföras. Dina data är kvar; spara ditt arbete.");
    set_ui_text(txt_the_csv_format_cannot_keep,
                "Sparade som %1 skulle delarna i dessa rader förlora det som formatet inte kan rymma:");
    // %2 takes a reason in mid-sentence and this text supplies the full stop after it, so the
    // reason must bring none. The two line breaks set the question apart from the explanation. %3
    // is joined to "-fil" by a hyphen and so has to be a bare format name such as XML.
    set_ui_text(txt_the_csv_would_not_open_again,
                "Sparad som %1 skulle filen inte gå att öppna igen: %2.\n\nSpara delarna som en %3-fil i "
                "stället? Nej skriver ingenting.");
    set_ui_text(txt_the_data_are_empty, "Data är tomma!");
    set_ui_text(txt_the_fields_are_not_separated_by,
                "fälten är inte åtskilda med %1, den avgränsare som den här importen förväntar sig");
    set_ui_text(txt_the_file_already_exists_replace, "%1 finns redan. Vill du ersätta den?");
    set_ui_text(txt_the_file_could_not_be_replaced, "filen kunde inte ersättas:");
    // Both this text and the next report an unreadable file, with the reason in %2, but %3
    // differs: here it is the reason the file could not be moved aside, there it is the name under
    // which the file was kept. Swapping the ids would put a reason where a file name belongs.
    set_ui_text(txt_the_file_does_not_read_and,
                "Filen %1 går inte att läsa (%2) och kunde inte flyttas undan (%3). Den lämnas som den är.");
    set_ui_text(txt_the_file_does_not_read_it_was,
                "Filen %1 går inte att läsa (%2). Den sparades som %3 och programmet startar utan den.");
    set_ui_text(txt_the_file_is_not_a_parts_file,
                "Filen %1 är inte en delfil (%2 eller %3); ingenting lästes in.");
    // This and the two texts after it state that nothing was read in, so an import that exceeds a
    // limit has to leave the present data alone rather than keep the rows that fitted. They differ
    // in what is counted: pieces or sheets, elements, and rows.
    set_ui_text(txt_the_file_holds_more_units,
                "Filen innehåller fler bitar eller ark än en optimering kan ta emot; ingenting lästes in");
    set_ui_text(txt_the_file_holds_more_elements,
                "Filen innehåller fler %1-element än programmet kan ta emot; ingenting lästes in");
    set_ui_text(txt_the_file_holds_more_rows,
                "Filen innehåller fler rader än en lista kan ta emot; ingenting lästes in");
    set_ui_text(txt_the_fractional_values_must_be, "Bråktalen måste avrundas till:");
    set_ui_text(txt_the_left_and_right_margins,
                "Vänster och höger marginal lämnar ingen plats för etiketterna.");
    set_ui_text(txt_the_length_of_the_cut, "Snittets längd");
    set_ui_text(txt_the_line_is_longer_than, "raden är längre än %1 tecken");
    set_ui_text(txt_the_line_is_not_utf8,
                "raden är inte i %1, som filens byteordningsmärke anger; den lästes som %2");
    set_ui_text(txt_the_list_would_hold_more_rows,
                "%1: listan skulle ha mer än %2 rader, mer än dess fil kan ta emot; ingenting ändrades.");
    // %1, the lock file, occurs twice, and both places must be filled or the final instruction
    // loses its file name. %2 is the reason, followed by the full stop written here.
    set_ui_text(
        txt_the_lock_file_cannot_be_made,
        "Programmet kan inte skapa sin låsfil %1: %2. Utan låset kan en andra kopia av programmet ångra "
        "ändringarna i den här, så programmet avslutas. Ta bort %1 och starta programmet igen.");
    set_ui_text(txt_the_margin_of_the_label_leaves, "Etikettens marginal lämnar ingen plats för dess text.");
    set_ui_text(txt_the_number_is_too_big,
                "Talet är för stort eller har för många siffror efter decimaltecknet!");
    set_ui_text(txt_the_number_of_columns_must, "Antalet kolumner måste ligga mellan %1 och %2.");
    set_ui_text(txt_the_number_of_rows_must, "Antalet rader måste ligga mellan %1 och %2.");
    // A lower-case reason fits straight in: with txt_there_is_not_enough_memory as %1 it reads
    // "Optimeringen kan inte fortsätta: det finns inte tillräckligt med minne."
    set_ui_text(txt_the_optimization_cannot_go_on, "Optimeringen kan inte fortsätta: %1.");
    set_ui_text(txt_the_outline_has_too_many_vertices, "konturen har för många hörn");
    set_ui_text(txt_the_parts_could_not_be_saved, "Delarna kunde inte sparas:");
    set_ui_text(txt_the_parts_file_does_not_read, "Delfilen %1 går inte att läsa.");
    set_ui_text(txt_the_parts_have_been_changed, "Delarna har ändrats. Vill du spara dem?");
    set_ui_text(txt_the_parts_list_is_empty,
                "Dellistan är tom. Om den sparas står %1 utan sina %2 delar. Spara den tomma listan?");
    set_ui_text(txt_the_parts_were_not_saved, "Delarna sparades inte: %1 är varken en %2- eller en %3-fil.");
    set_ui_text(txt_the_piece_does_not_fit, "Biten får inte plats i detta lediga område.");
    set_ui_text(txt_the_plan_is_booked_already,
                "Denna plan är redan bokförd, så den kan inte godkännas igen.");
    set_ui_text(txt_the_plan_would_hold_more, "Planen skulle rymma fler delar, snitt eller spillbitar än en "
                                              "projektfil kan ta emot; ingenting infogades.");
    set_ui_text(txt_the_program_is_already_running, "Programmet körs redan. Använd fönstret som är öppet.");
    set_ui_text(txt_the_project_could_not_be_saved, "Projektet kunde inte sparas:");
    set_ui_text(txt_the_quantity_is_negative, "kvantiteten är negativ");
    set_ui_text(txt_the_range_for_scrap, "Intervallet för avfall");
    set_ui_text(txt_the_setting_is_negative, "inställningen är negativ eller inte ett tal");
    // Ungrouping multiplies the contents by the number of identical sheets: 100 sheets of 50 parts
    // become 5000 parts. The three texts here name separate limits, on parts, on cuts or scrap
    // pieces, and on memory in MB, so the user learns which one was reached.
    set_ui_text(
        txt_the_sheets_stay_grouped,
        "Skivorna förblir grupperade: en och en skulle de rymma mer än %1 delar, mer än en optimering gör.");
    set_ui_text(txt_the_sheets_stay_grouped_by_cuts,
                "Skivorna förblir grupperade: en och en skulle de rymma mer än %1 snitt eller spillbitar, "
                "mer än en projektfil kan ta emot.");
    set_ui_text(txt_the_sheets_stay_grouped_by_memory,
                "Skivorna förblir grupperade: en och en skulle deras delar, snitt, restbitar och texter ta "
                "mer än %1 MB minne.");
    // "Negativt" is neuter to agree with "måttet", while the quantity text uses "negativ" for
    // "kvantiteten". The adjective has to follow if the noun is changed.
    set_ui_text(txt_the_size_is_negative, "måttet är negativt");
    set_ui_text(txt_the_size_is_not_a_number, "måttet är inte ett tal");
    set_ui_text(txt_the_size_is_too_small, "måttet är för litet för att skära");
    set_ui_text(txt_the_stock_could_not_be_saved, "Lagret kunde inte sparas:");
    set_ui_text(txt_the_stock_was_saved_without_its_backup,
                "Lagret sparades, men dess säkerhetskopia kunde inte skrivas:");
    set_ui_text(txt_the_top_and_bottom_margins,
                "Över- och nedermarginalen lämnar ingen plats för etiketterna.");
    set_ui_text(txt_the_width_is_missing, "bredden saknas");
    // %1 is the format name and %2 the rows affected. "Femtonde" is written out in words, so the
    // column limit is part of the text and must be edited here if it ever changes.
    set_ui_text(txt_the_xml_file_would_not_keep,
                "%1-filen skulle inte behålla kolumnerna efter den femtonde; rader som innehåller dem: %2.");
    set_ui_text(txt_there_is_no_such_file, "filen finns inte");
    set_ui_text(txt_the_stock_does_not_hold_the_sheets,
                "Varumagasinets lista innehåller inte alla ark i denna plan, så den kan inte godkännas.");
    set_ui_text(txt_there_is_not_enough_memory, "det finns inte tillräckligt med minne");
    set_ui_text(txt_thickness, "Tjocklek");
    set_ui_text(txt_title, "Title");
    set_ui_text(txt_tolerance_for_edge_bands, "Tolerans för kantlister");
    set_ui_text(txt_tolerance_for_height, "Tolerans för höjd");
    set_ui_text(txt_too_many_pieces_and_sheets,
                "För många bitar och skivor för en optimering: %1 upp till %2, högst %3.");
    set_ui_text(txt_top, "Topp");
    set_ui_text(txt_total_used_area, "Total använd yta");
    // The long text survives as long as the cell is left alone, but typing over the cell replaces
    // it entirely. %1 is the limit in characters.
    set_ui_text(txt_too_long_to_edit_in_its_cell,
                "Den här texten är för lång för att redigeras i sin cell (mer än %1 tecken). Den behålls "
                "som den är; en text som skrivs över cellen ersätter den.");
    // The characters = and | are what the user has to type, not decoration, so they must stay as
    // they are in any rewording. A space stands for no direction.
    set_ui_text(txt_type_a_texture_direction,
                "Skriv = eller | för en fiberriktning, eller ett mellanslag för ingen.");
    set_ui_text(txt_trim, "Trim");
    set_ui_text(txt_undo_accept, "Ångra godkännande");
    set_ui_text(txt_updates, "Uppdateringar");
    set_ui_text(txt_use_it, "Använd den");
    set_ui_text(txt_use_it_not_ticked, "%1 inte markerad");
    set_ui_text(txt_utilized_parts, "Använda delar");
    set_ui_text(txt_utilized_sheets, "Använda skivor");
    set_ui_text(txt_value, "Värde");
    set_ui_text(txt_value_must_be_greater_than, "Värdet måste vara större än noll");
    // The bracketed list names the kinds of value concerned: outline, mitre angles, rotation step,
    // mirroring, edge band thickness and id. It is fixed text, so it has to be updated by hand
    // when one of them gains a column or another kind is added.
    set_ui_text(txt_values_without_a_csv_column,
                "Värden utan %1-kolumn (kontur, geringsvinklar, vridsteg, spegling, kantbandstjocklek, id)");
    // %1 is what was not saved and %2 the reason. No full stop follows %2, unlike in
    // txt_the_optimization_cannot_go_on.
    set_ui_text(txt_was_not_saved, "%1 sparades inte: %2");
    set_ui_text(txt_what_should_i_print, "Vad ska skrivas ut");
    set_ui_text(txt_width, "Bredd");
    set_ui_text(txt_writing_failed, "skrivningen misslyckades:");
    set_ui_text(txt_you_already_have_the_latest, "Du har redan den senaste versionen installerad!");
    set_ui_text(txt_you_cannot_mix_fractional_values, "Du kan inte blanda bråktal med reella tal!");
}
