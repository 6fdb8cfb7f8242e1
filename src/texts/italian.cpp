/*
 * Gives the user interface its Italian wording by pairing text keys with literals, one set_ui_text
 * call for each key. Control runs straight from the first call to the last: no condition, no loop,
 * and results of the calls, if there are any, are ignored, so a caller gets no sign of failure
 * from here. The keys and set_ui_text both come in through the one included header. The Korean
 * function sets the same keys in the same order, so the two can be compared call by call when a
 * text is added or changed.
 */
#include "texts/ui_texts.h"

// The literals live for the whole run, so a pointer to one stays valid after this function
// returns. Many contain accented letters, so the encoding the file is saved in and the one the
// compiler reads it with have to agree, or those letters come out garbled. A numbered marker such
// as %1 stands for the same value here as in the other language, and that numbering has to survive
// any rewording.
void fill_ui_texts_italian()
{
    set_ui_text(txt_2_panels, "2 pannelli");
    // Refers to text just typed, which is turned down as a whole once it exceeds %1 characters.
    // The separate text about a value too long for its cell covers content that is already there
    // and is kept.
    set_ui_text(txt_a_cell_editor_holds_at_most,
                "L'editor di una cella contiene al massimo %1 caratteri: il testo non è stato accettato.");
    set_ui_text(txt_a_section_of_it_does_not_read, "una sua sezione non è leggibile");
    set_ui_text(
        txt_a_text_that_would_read_back_otherwise,
        "Un testo che verrebbe riletto diversamente (un carattere di controllo, o byte che non sono %1)");
    set_ui_text(txt_a_trim_is_negative, "una rifilatura è negativa o non è un numero");
    set_ui_text(txt_about, "Informazioni su");
    set_ui_text(txt_accept, "Accetta");
    set_ui_text(txt_adhesive_labels, "Etichette adesive");
    set_ui_text(txt_all_discarded_scrap, "Tutti gli scarti rifiutati");
    set_ui_text(txt_all_reused_scrap, "Tutti gli scarti riciclati");
    set_ui_text(txt_an_internal_error_occurred, "si è verificato un errore interno");
    set_ui_text(txt_an_optimization_parameter, "Un parametro di ottimizzazione");
    set_ui_text(txt_an_optimization_parameter_is_a, "Un parametro di ottimizzazione e un numero reale.");
    set_ui_text(txt_an_optimization_parameter_is_fractional,
                "Un parametro di ottimizzazione e un numero frazionario.");
    set_ui_text(txt_area_of_utilized_parts, "Area di parti utilizzate");
    set_ui_text(txt_area_of_utilized_sheets, "Area di fogli usati");
    set_ui_text(txt_as_it_is, "Così com'è");
    set_ui_text(txt_ascending, "Ascendente");
    set_ui_text(txt_automatic, "Automatico");
    set_ui_text(txt_bottom, "Fondo");
    set_ui_text(txt_cannot_connect_to_the_internet,
                "Impossibile connettersi a Internet! Si prega di visitare il nostro sito Web da un browser.");
    set_ui_text(txt_cannot_create_file, "Impossibile creare il file:");
    set_ui_text(txt_cells_right_of_the_last_column,
                "Le celle a destra dell'ultima colonna della tabella non sono state incollate: %1");
    set_ui_text(txt_change_cut_direction, "Cambiare la direzione");
    set_ui_text(txt_clear, "Cancella");
    // The five closing questions differ in what has been lost, so they are not interchangeable.
    // This one and the next say that the stock itself was saved and only its backup copy is
    // missing, here together with the settings. The remaining three cover settings alone, stock
    // alone, and both unsaved. Using a stock text for a backup failure would tell users that their
    // data is lost when it is not.
    set_ui_text(txt_close_without_a_backup_and_the_settings,
                "Lo stock è stato salvato, ma non è stato possibile scriverne la copia di sicurezza e le "
                "impostazioni. Chiudere il programma senza di esse?");
    set_ui_text(txt_close_without_a_backup_of_the_stock,
                "Lo stock è stato salvato, ma non è stato possibile scriverne la copia di sicurezza. "
                "Chiudere il programma senza la copia di sicurezza?");
    set_ui_text(txt_close_without_saving_the_settings,
                "Le impostazioni non sono state salvate. Chiudere il programma senza salvarle?");
    set_ui_text(txt_close_without_saving_the_stock,
                "Lo stock non è stato salvato. Chiudere il programma senza salvare lo stock?");
    set_ui_text(txt_close_without_saving_the_stock_and_the_settings,
                "Lo stock e le impostazioni non sono stati salvati. Chiudere il programma senza salvarli?");
    set_ui_text(txt_color, "Colore");
    set_ui_text(txt_columns, "Colonne");
    // Starts in lower case and has no full stop, unlike the complete sentences around it. Texts in
    // this form read as a clause of a longer message, so a capital or a full stop added here would
    // show up in the middle or at the end of that message.
    set_ui_text(txt_control_characters_were_replaced,
                "i caratteri di controllo, che i file non possono contenere, sono stati sostituiti da spazi");
    set_ui_text(txt_current_date, "Data corrente");
    set_ui_text(txt_current_version, "Versione corrente");
    set_ui_text(txt_custom_message, "Messaggio personalizzato");
    set_ui_text(txt_customer, "Cliente");
    set_ui_text(txt_customer_name, "Nome cliente");
    set_ui_text(txt_cut_thickness, "Spessore di taglio");
    set_ui_text(txt_cuts, "Tagli");
    // Has the same wording as txt_clear, just as txt_print and txt_printing share one word further
    // down. The displayed text therefore cannot identify its key, and the paired keys stay
    // separate because another language may need two words.
    set_ui_text(txt_delete, "Cancella");
    set_ui_text(txt_delete_piece, "Elimina pezzo");
    set_ui_text(txt_delete_row, "Elimina riga");
    set_ui_text(txt_descending, "Discendente");
    set_ui_text(txt_direction, "Direzione");
    set_ui_text(txt_disposed_scrap, "Scarti smaltiti");
    set_ui_text(txt_do_you_want_to_delete, "Si desidera cancellare i dati?");
    set_ui_text(txt_do_you_want_to_save, "Vuoi salvare le parti?");
    set_ui_text(txt_download, "Scarica");
    set_ui_text(txt_drawing, "Disegni");
    set_ui_text(txt_edge_bands, "Fasce per i bordi");
    set_ui_text(txt_export, "Esportare");
    set_ui_text(txt_export_all_diagrams, "Esporta tutti i diagrammi");
    set_ui_text(txt_export_all_to_a_single, "Esporta tutto in un singolo file");
    set_ui_text(txt_export_options, "Opzioni di esportazione.");
    // Spells out what the No answer does, because its effect differs between the questions in this
    // table: here it writes nothing, while in the question about saving parts in another format it
    // still saves. The word has to match the label on the button, which no key in this table
    // supplies.
    set_ui_text(txt_export_all_the_same, "Esportare comunque? Con No non viene scritto nulla.");
    // %1 is the expected count, %2 a detail about it in brackets, and %3 the count found. With 5,
    // a list of names and 4 it reads "5 campi attesi (...), 4 trovati". Swapping %1 and %3 would
    // still read well but state the opposite.
    set_ui_text(txt_fields_expected, "%1 campi attesi (%2), %3 trovati");
    set_ui_text(txt_grinding, "Spessore di macinazione");
    set_ui_text(txt_group_identical_sheets, "Raggruppamento di fogli identici");
    set_ui_text(txt_insert_piece, "Inserisci pezzo");
    set_ui_text(txt_interface, "Interfaccia");
    set_ui_text(txt_interface_settings, "Impostazione interfaccia");
    set_ui_text(txt_invalid_number, "Numero non valido");
    // Ends in a colon, so the reason has to follow it. The lower-case clauses below, such as "non
    // contiene righe" or "è una cartella, non un file", have no subject of their own and read
    // correctly after such a colon.
    set_ui_text(txt_is_not_a_project, "%1 non è un progetto:");
    set_ui_text(txt_it_cannot_be_planned, "non può essere pianificato");
    set_ui_text(txt_it_holds_no, "non contiene %1");
    set_ui_text(txt_it_holds_no_rows, "non contiene righe");
    set_ui_text(txt_it_is_a_device, "è un dispositivo");
    set_ui_text(txt_it_is_a_file_that_you_may_not_open, "è un file che non è consentito aprire");
    set_ui_text(txt_it_is_a_folder_not_a_file, "è una cartella, non un file");
    set_ui_text(txt_it_is_a_folder_that_is_not_empty, "è una cartella non vuota");
    set_ui_text(txt_it_is_a_named_pipe, "è una pipe con nome");
    set_ui_text(txt_it_is_a_socket, "è un socket");
    set_ui_text(txt_it_is_a_symbolic_link, "è un collegamento simbolico");
    // Says more than the plain text about a file that may not be opened: it also gives the reason,
    // that the file belongs to someone else. The two stay apart so that the general one does not
    // claim an owner.
    set_ui_text(txt_it_is_another_users_file, "è un file di un altro utente, che non è consentito aprire");
    set_ui_text(txt_it_is_not_a_regular_file, "non è un file normale");
    set_ui_text(txt_it_keeps_being_replaced, "viene sostituito di continuo");
    set_ui_text(txt_it_is_read_only, "è di sola lettura: i suoi permessi non consentono di scriverlo");
    set_ui_text(txt_its_content_could_not_be_written, "non è stato possibile scriverne il contenuto");
    set_ui_text(txt_its_link_cannot_be_followed, "il suo collegamento non può essere seguito");
    // Concerns the result of a replacement, not the present file: the file written in its place
    // would be unreadable to its owner. The conditional "potrebbe" matters, since a plain present
    // tense would say that the owner is already locked out.
    set_ui_text(txt_its_owner_could_not_read_it,
                "il suo proprietario non potrebbe leggere il file scritto al suo posto");
    set_ui_text(txt_label, "Etichetta");
    set_ui_text(txt_labels, "Etichette");
    set_ui_text(txt_layer_s_name, "Nome del livello");
    set_ui_text(txt_left, "Sinistra");
    set_ui_text(txt_length, "Lunghezza");
    // Builds a location from a name and a line number: with "pezzi.csv" and 12 it gives
    // "pezzi.csv, riga 12". It has no closing punctuation, so more text can follow.
    set_ui_text(txt_line_of_file, "%1, riga %2");
    set_ui_text(txt_lines_that_did_not_read_as_parts,
                "Righe del file non lette come pezzi (i loro numeri nel file)");
    set_ui_text(txt_load_and_append, "Carica ed accoda");
    set_ui_text(txt_margins_for_paper, "Margini per la carta");
    set_ui_text(txt_margins_of_the_label, "Margini dell'etichetta");
    set_ui_text(txt_material, "Materiale");
    set_ui_text(txt_maximal_cut_length, "Lunghezza massima di taglio");
    set_ui_text(txt_measurement_unit, "Unità di misura");
    set_ui_text(txt_minimal_break_length, "Lunghezza minima del ritaglio");
    set_ui_text(txt_minimal_break_size, "Minima dimensione di rottura");
    set_ui_text(txt_minimal_useful_size, "Minima dimensione utile");
    set_ui_text(txt_move_piece, "Sposta pezzo.");
    set_ui_text(txt_name, "Nome");
    set_ui_text(txt_new_version, "Nuova versione");
    set_ui_text(txt_no_temporary_file_beside_it, "nessun file temporaneo accanto possibile:");
    // Adjacent literals are joined with nothing between them, so the space before each closing
    // quote is what separates the words: without it "in " and "magazzino" would run together. The
    // four possible causes are divided by semicolons within one sentence, which keeps them
    // distinct once the pieces are joined.
    set_ui_text(txt_not_all_pieces_have_been,
                "Non tutti i pezzi sono stati ottimizzati. Possibili cause: Non ci sono abbastanza pezzi in "
                "magazzino; i pezzi non sono utilizzati per l'ottimizzazione; Materiali della richiesta e "
                "del magazzino non corrispondono; Altri parametri sono stati impostati in modo errato.");
    set_ui_text(txt_not_an_xml_document, "non è un documento XML");
    // %1 counts the files that would be replaced, %2 all those the export writes, and %3 lists
    // them. With 3 and 10 it begins "(3 dei 10 che scrive)". The wording is conditional because
    // nothing has been replaced yet.
    set_ui_text(txt_numbered_files_exist,
                "File che questa esportazione sostituirebbe (%1 dei %2 che scrive): %3.");
    // The markers differ from the neighbouring texts: there is no total here, so %2 is the list of
    // names and not a count. Passing the three values of the previous text would put the total
    // where the names belong. These are files the export does not overwrite, left over from an
    // earlier one.
    set_ui_text(txt_numbered_files_remain,
                "File numerati di un'esportazione precedente che questa esportazione lascerebbe accanto ai "
                "propri, dove potrebbero essere scambiati per pannelli di questo piano (%1): %2.");
    // Covers the case where one file fails and the whole export is dropped, with the files on disk
    // left as they were. It takes no markers and ends in a colon, so the detail has to be added
    // after it.
    set_ui_text(txt_numbered_files_not_exported,
                "Non è stato esportato nulla: un file di questa esportazione non è stato scritto, e tutti i "
                "file restano come erano:");
    // Describes a partial export, in contrast to the text before it: %1 of %2 files failed, %3
    // names them, and older files of those names remain. Together with txt_numbered_files_written
    // it accounts for both halves, so with 10 files and 3 failures the two would show 3 of 10 and
    // 7 of 10.
    set_ui_text(txt_numbered_files_not_written, "File di questa esportazione non scritti (%1 di %2), i file "
                                                "precedenti con lo stesso nome restano come erano: %3.");
    // Here nothing was exported because files cannot be written. The counts are %1 of %2 as in the
    // partial case, but there is no %3: the text stops at a colon and the names come after it.
    set_ui_text(
        txt_numbered_files_refused,
        "Non è stato esportato nulla: file di questa esportazione non possono essere scritti (%1 di %2):");
    set_ui_text(txt_numbered_files_written, "File di questa esportazione scritti (%1 di %2): %3.");
    set_ui_text(txt_nothing_is_left_once, "non resta nulla tolti i bordi o le rifilature");
    set_ui_text(txt_nothing_was_optimized, "Non è stato ottimizzato nulla.");
    set_ui_text(txt_number_of_pieces, "Numero di pezzi");
    set_ui_text(txt_number_of_utilized_parts, "Numero di pezzi utilizzati.");
    set_ui_text(txt_only_rectangular_sheet_parts, "si pianificano solo pezzi rettangolari da pannello");
    set_ui_text(txt_open, "Carica");
    set_ui_text(txt_options, "Opzioni");
    set_ui_text(txt_other_statistics, "Altre statistiche");
    set_ui_text(txt_parts_the_grid_does_not_show, "%1 pezzi che la griglia non mostra");
    set_ui_text(txt_pieces, "Pezzi");
    set_ui_text(txt_pieces_title, "PEZZI");
    set_ui_text(txt_preview, "Anteprima");
    set_ui_text(txt_price, "Prezzo");
    set_ui_text(txt_print, "Stampa");
    set_ui_text(txt_printing, "Stampa");
    set_ui_text(txt_priority, "Priorita");
    set_ui_text(txt_project, "Progetto");
    set_ui_text(txt_quantity, "Quantita");
    set_ui_text(txt_results, "Risultati");
    set_ui_text(txt_reused_waste, "Scarti riutilizzati");
    set_ui_text(txt_right, "Destra");
    set_ui_text(txt_rotated, "Ruotata");
    set_ui_text(txt_rotation, "Rotazione");
    set_ui_text(txt_row, "riga");
    set_ui_text(txt_rows, "Righe");
    set_ui_text(txt_running_time, "tempo di esecuzione");
    set_ui_text(txt_save, "Salvare");
    set_ui_text(txt_save_as, "Salva con nome");
    set_ui_text(txt_save_everything, "Salva tutto");
    // Offers %1 as the encoding, with a byte order mark. The joined literals break in the middle
    // of a phrase, so the space after "dei" has to stay.
    set_ui_text(txt_save_it_in_utf8_instead, "Salvare invece il file in %1 con l'indicatore dell'ordine dei "
                                             "byte? Con No non viene scritto nulla.");
    // No does not cancel here: the parts are still saved, in format %2, while Yes saves them in
    // format %1. That is the reverse of the neighbouring questions, where No writes nothing, so
    // the sentence about No cannot be copied from one to the other.
    set_ui_text(txt_save_the_parts_as_an_xml_file,
                "Salvare invece i pezzi in un file %1? No li salva comunque come %2.");
    set_ui_text(txt_scrap, "Scarto");
    set_ui_text(txt_scrap_s_size, "Dimensioni dello scarto");
    set_ui_text(txt_settings, "Impostazioni");
    set_ui_text(txt_sheet, "Foglio");
    set_ui_text(txt_sizes, "Dimensioni");
    set_ui_text(txt_sort, "Ordinare");
    set_ui_text(txt_statistics, "Statistica");
    set_ui_text(txt_stock_title, "Stock");
    set_ui_text(txt_stopping, "Arresto in corso...");
    set_ui_text(txt_tables, "Tabelle");
    set_ui_text(txt_technical, "Tecniche");
    set_ui_text(txt_texture, "Fibra");
    set_ui_text(txt_texture_direction, "Direzione della fibra");
    // Same question as txt_the_parts_list_is_empty, with the reason for the empty list added in
    // brackets: the accepted plan placed all the parts. In both, %1 is the file that would lose
    // its contents and %2 the number of parts in it, so the two accept the same values.
    set_ui_text(txt_the_accepted_plan_placed_every_part,
                "L'elenco dei pezzi è vuoto (il piano accettato ha collocato tutti i pezzi). Salvarlo "
                "lascerebbe %1 senza i suoi %2 pezzi. Salvare l'elenco vuoto?");
    set_ui_text(txt_the_code_page_has_no_byte_for,
                "%1, la tabella codici di %2, non ha un byte per certi caratteri dei pezzi.");
    set_ui_text(txt_the_column_is_empty, "%1 è vuoto");
    // %1 is the column, %2 the value found there and %3 the decimal separator expected. With
    // "Lunghezza", "12,5" and "." it reads "Lunghezza 12,5 non è un numero scritto con . come
    // separatore decimale", which shows the user why a number that looks right was refused.
    set_ui_text(txt_the_column_is_not_a_number,
                "%1 %2 non è un numero scritto con %3 come separatore decimale");
    set_ui_text(txt_the_column_is_not_a_whole, "%1 %2 non è un numero intero");
    set_ui_text(txt_the_column_is_too_large, "%1 %2 è troppo grande");
    set_ui_text(txt_the_command_could_not_be_finished,
                "Il comando non è stato completato. I dati sono conservati; salvare il lavoro.");
    set_ui_text(
        txt_the_csv_format_cannot_keep,
        "Salvati come %1, i pezzi di queste righe perderebbero ciò che quel formato non può conservare:");
    // The two line breaks set the question apart from the explanation. %1 is the format that would
    // fail, %2 the reason and %3 the format offered instead. A full stop already follows %2, so a
    // reason that brings its own would end in two.
    set_ui_text(txt_the_csv_would_not_open_again,
                "Salvato come %1, il file non si aprirebbe più: %2.\n\nSalvare invece i pezzi in un file %3? "
                "Con No non viene scritto nulla.");
    set_ui_text(txt_the_data_are_empty, "Dati assenti!");
    set_ui_text(txt_the_fields_are_not_separated_by,
                "i campi non sono separati da %1, il separatore atteso da questa importazione");
    set_ui_text(txt_the_file_already_exists_replace, "%1 esiste già. Sostituirlo?");
    set_ui_text(txt_the_file_could_not_be_replaced, "non è stato possibile sostituire il file:");
    // %1 is the file and %2 why it cannot be read, as in the next text, but %3 means something
    // else: here the reason it could not be set aside, there the name under which it was kept.
    // Exchanging the two keys would print a file name as a reason, or the reverse.
    set_ui_text(
        txt_the_file_does_not_read_and,
        "Il file %1 non è leggibile (%2) e non è stato possibile metterlo da parte (%3). Resta così com'è.");
    set_ui_text(
        txt_the_file_does_not_read_it_was,
        "Il file %1 non è leggibile (%2). È stato conservato come %3 e il programma parte senza di esso.");
    set_ui_text(txt_the_file_is_not_a_parts_file,
                "Il file %1 non è un file di pezzi (%2 o %3); non è stato caricato nulla.");
    // This text and the next two report different limits: pieces or sheets for one optimization,
    // elements of kind %1 for the program, and rows for one list. All three say that nothing was
    // loaded, and all three omit the final full stop.
    set_ui_text(txt_the_file_holds_more_units,
                "Il file contiene più pezzi o fogli di quanti una ottimizzazione ne possa accettare; non è "
                "stato caricato nulla");
    set_ui_text(txt_the_file_holds_more_elements, "Il file contiene più elementi %1 di quanti il programma "
                                                  "ne possa accettare; non è stato caricato nulla");
    set_ui_text(
        txt_the_file_holds_more_rows,
        "Il file contiene più righe di quante una lista ne possa accettare; non è stato caricato nulla");
    set_ui_text(txt_the_fractional_values_must_be, "I valori frazionari deve essere arrotondato a:");
    set_ui_text(txt_the_left_and_right_margins,
                "I margini sinistro e destro non lasciano spazio per le etichette.");
    set_ui_text(txt_the_length_of_the_cut, "La lunghezza del taglio");
    set_ui_text(txt_the_line_is_longer_than, "la riga supera %1 caratteri");
    // %1 is the encoding announced by the byte order mark and %2 the one actually used to read the
    // line. The line was read, not dropped, and the text has to keep saying so.
    set_ui_text(txt_the_line_is_not_utf8, "la riga non è in %1, come dichiara l'indicatore dell'ordine dei "
                                          "byte del file; è stata letta come %2");
    // %1 stands before the colon as the subject of the message, and %2 is the row limit. The limit
    // is the one for the list's file, and the last clause says that the list is unchanged, not cut
    // off at %2 rows.
    set_ui_text(txt_the_list_would_hold_more_rows,
                "%1: la lista avrebbe più di %2 righe, più di quante il suo file ne possa accettare; non è "
                "stato cambiato nulla.");
    // %1 appears twice, first as the file that cannot be created and then as the one to remove, so
    // both places have to be filled with the same name. %2 is the reason. The message also says
    // that the program is ending, so it suits only a path that really stops there.
    set_ui_text(txt_the_lock_file_cannot_be_made,
                "Il programma non può creare il proprio file di blocco %1: %2. Senza il blocco, una seconda "
                "copia del programma potrebbe annullare le modifiche di questa, perciò il programma termina. "
                "Rimuovere %1 e avviare di nuovo il programma.");
    set_ui_text(txt_the_margin_of_the_label_leaves,
                "Il margine dell'etichetta non lascia spazio per il suo testo.");
    set_ui_text(txt_the_number_is_too_big,
                "Il numero è troppo grande o ha troppe cifre dopo il separatore decimale!");
    // %1 is the lower bound and %2 the upper: with 1 and 20 it reads "compreso tra 1 e 20". The
    // text for rows has the same layout.
    set_ui_text(txt_the_number_of_columns_must, "Il numero di colonne deve essere compreso tra %1 e %2.");
    set_ui_text(txt_the_number_of_rows_must, "Il numero di righe deve essere compreso tra %1 e %2.");
    set_ui_text(txt_the_optimization_cannot_go_on, "L'ottimizzazione non può continuare: %1.");
    set_ui_text(txt_the_outline_has_too_many_vertices, "il contorno ha troppi vertici");
    set_ui_text(txt_the_parts_could_not_be_saved, "Non è stato possibile salvare i pezzi:");
    set_ui_text(txt_the_parts_file_does_not_read, "Il file di pezzi %1 non è leggibile.");
    set_ui_text(txt_the_parts_have_been_changed, "La richiesta e stata modificata. Vuoi salvare?");
    set_ui_text(
        txt_the_parts_list_is_empty,
        "L'elenco dei pezzi è vuoto. Salvarlo lascerebbe %1 senza i suoi %2 pezzi. Salvare l'elenco vuoto?");
    set_ui_text(txt_the_parts_were_not_saved,
                "I pezzi non sono stati salvati: %1 non è né un file %2 né un file %3.");
    set_ui_text(txt_the_piece_does_not_fit, "Il pezzo non entra in quest'area libera.");
    set_ui_text(txt_the_plan_is_booked_already,
                "Questo piano è già stato registrato, quindi non può essere accettato di nuovo.");
    set_ui_text(txt_the_plan_would_hold_more,
                "Il piano conterrebbe più pezzi, tagli o ritagli di quanti un file di progetto ne possa "
                "accettare; non è stato inserito nulla.");
    set_ui_text(txt_the_program_is_already_running,
                "Il programma è già in esecuzione. Utilizzare la finestra aperta.");
    set_ui_text(txt_the_project_could_not_be_saved, "Non è stato possibile salvare il progetto:");
    set_ui_text(txt_the_quantity_is_negative, "la quantità è negativa");
    set_ui_text(txt_the_range_for_scrap, "Limiti per gli scarti");
    set_ui_text(txt_the_setting_is_negative, "l'impostazione è negativa o non è un numero");
    // Three texts explain why sheets stay grouped, one for each limit: pieces, cuts or offcuts,
    // and memory. In each, %1 is the limit and not the amount that would be reached, because the
    // sentence says "più di %1".
    set_ui_text(txt_the_sheets_stay_grouped, "I pannelli restano raggruppati: uno per uno conterrebbero più "
                                             "di %1 pezzi, più di quanti ne produca un'ottimizzazione.");
    set_ui_text(txt_the_sheets_stay_grouped_by_cuts,
                "I pannelli restano raggruppati: uno per uno conterrebbero più di %1 tagli o ritagli, più di "
                "quanti un file di progetto ne possa accettare.");
    // The unit is part of the text, so %1 has to be a number of megabytes. A byte count would be
    // shown as if it were megabytes.
    set_ui_text(txt_the_sheets_stay_grouped_by_memory,
                "I pannelli restano raggruppati: uno per uno i loro pezzi, tagli, sfridi e testi "
                "occuperebbero più di %1 MB di memoria.");
    set_ui_text(txt_the_size_is_negative, "la dimensione è negativa");
    set_ui_text(txt_the_size_is_not_a_number, "la dimensione non è un numero");
    set_ui_text(txt_the_size_is_too_small, "la dimensione è troppo piccola per il taglio");
    set_ui_text(txt_the_stock_could_not_be_saved, "Non è stato possibile salvare il magazzino:");
    set_ui_text(txt_the_stock_was_saved_without_its_backup,
                "Il magazzino è stato salvato, ma non è stato possibile scriverne la copia di sicurezza:");
    set_ui_text(txt_the_top_and_bottom_margins,
                "I margini superiore e inferiore non lasciano spazio per le etichette.");
    set_ui_text(txt_the_width_is_missing, "manca la larghezza");
    // The limit of fifteen columns is written as a word, "quindicesima", not passed as a marker.
    // If the number of columns kept by the format changes, this text has to be edited in each
    // language. %2 gives the rows affected.
    set_ui_text(txt_the_xml_file_would_not_keep,
                "Il file %1 non conserverebbe le colonne dopo la quindicesima; righe che le contengono: %2.");
    set_ui_text(txt_there_is_no_such_file, "questo file non esiste");
    set_ui_text(
        txt_the_stock_does_not_hold_the_sheets,
        "L'elenco dello stock non contiene tutti i fogli di questo piano, quindi non può essere accettato.");
    set_ui_text(txt_there_is_not_enough_memory, "la memoria non è sufficiente");
    set_ui_text(txt_thickness, "Spessore");
    set_ui_text(txt_title, "Titolo");
    set_ui_text(txt_tolerance_for_edge_bands, "Tolleranza per bordatura");
    set_ui_text(txt_tolerance_for_height, "Tolleranza per l'altezza");
    // %1 is the total reached by the time %2 is counted, and %3 is the maximum. With 900 and 800
    // it reads "900 fino a %2, al massimo 800", so %1 is meant to be the larger number.
    set_ui_text(txt_too_many_pieces_and_sheets,
                "Troppi pezzi e fogli per un'ottimizzazione: %1 fino a %2, al massimo %3.");
    set_ui_text(txt_top, "Sopra");
    set_ui_text(txt_total_used_area, "Superficie totale utilizzato");
    set_ui_text(txt_too_long_to_edit_in_its_cell,
                "Questo testo è troppo lungo per essere modificato nella sua cella (più di %1 caratteri). "
                "Resta com'è; un testo digitato sulla cella lo sostituisce.");
    // The signs = and | are what the user has to type, not decoration, so they stay the same in
    // every language. A space means no direction, which has to be put in words because it would be
    // invisible as a sign.
    set_ui_text(txt_type_a_texture_direction,
                "Digitare = o | per una direzione della venatura, oppure uno spazio per nessuna.");
    set_ui_text(txt_trim, "Rifilare");
    set_ui_text(txt_undo_accept, "Annulla Accetta");
    set_ui_text(txt_updates, "Aggiornamenti");
    set_ui_text(txt_use_it, "Usalo");
    set_ui_text(txt_use_it_not_ticked, "%1 non spuntato");
    set_ui_text(txt_utilized_parts, "Parte utilizzata");
    set_ui_text(txt_utilized_sheets, "Fogli utilizzati");
    set_ui_text(txt_value, "Valore");
    set_ui_text(txt_value_must_be_greater_than, "Il valore deve essere maggiore di zero");
    // The bracket lists six kinds of value that have no column in format %1: outline, mitre
    // angles, rotation step, mirroring, edge thickness and identifier. The list is fixed text, so
    // it has to be updated by hand if one of them gains a column.
    set_ui_text(txt_values_without_a_csv_column,
                "Valori senza colonna %1 (contorno, angoli di taglio obliquo, passo di rotazione, "
                "specchiatura, spessore del bordo, identificativo)");
    // A frame for two parts: %1 is what was not saved and %2 the reason. The lower-case clauses in
    // this table fit after its colon, for example "%1 non è stato salvato: la memoria non è
    // sufficiente".
    set_ui_text(txt_was_not_saved, "%1 non è stato salvato: %2");
    set_ui_text(txt_what_should_i_print, "Cosa devo stampare");
    set_ui_text(txt_width, "Larghezza");
    set_ui_text(txt_writing_failed, "la scrittura non è riuscita:");
    set_ui_text(txt_you_already_have_the_latest, "Hai già installato l'ultima versione!");
    set_ui_text(txt_you_cannot_mix_fractional_values,
                "Non e possibile combinare i valori frazionari con valori reali!");
}
