/*
 * Supplies the Romanian wording of the user interface: labels, questions, warnings and the short
 * reasons that complete them. One function with no parameters and no result runs straight through
 * a list of set_ui_text calls, and each call pairs an identifier with a literal, so the pairing
 * rests on the identifier and not on the place in the list. Marks such as %1 are gaps for values
 * that are known only later. The Russian function words the same gaps, so a number has to stand
 * for the same value in both. Accented letters are written as themselves, which makes the encoding
 * of this source part of its content.
 */
#include "texts/ui_texts.h"

// Romanian: the width header keeps its cedilla t, every other t with a mark
// below is the comma-below form, as users have always seen them.

void fill_ui_texts_romana()
{
    set_ui_text(txt_2_panels, "2 panouri");
    // "Cel mult" puts the limit itself on the allowed side: with 100 for %1, a text of 100
    // characters fits and one of 101 does not. The text about a cell too long to edit says "peste
    // %1", the same border seen from the other side, so given the same number the two meet without
    // a gap.
    set_ui_text(txt_a_cell_editor_holds_at_most,
                "Editorul unei celule cuprinde cel mult %1 de caractere: textul nu a fost preluat.");
    // Lower case and no full stop, because the phrase is shaped as a reason inside a longer
    // message, for instance in the brackets of "Fișierul %1 nu poate fi citit (%2)". A capital or
    // a stop would land in the middle of that sentence. Keep other lower-case phrases in this list
    // the same way.
    set_ui_text(txt_a_section_of_it_does_not_read, "o secțiune a sa nu poate fi citită");
    set_ui_text(txt_a_text_that_would_read_back_otherwise,
                "Un text care ar fi citit altfel (un caracter de control sau octeți care nu sunt %1)");
    // Two cases share the phrase. A value that is not a number is not below zero in any
    // comparison, so the second half is not implied by the first and has to stay.
    set_ui_text(txt_a_trim_is_negative, "o tăiere a marginii este negativă sau nu este un număr");
    set_ui_text(txt_about, "Despre");
    set_ui_text(txt_accept, "Acceptă");
    set_ui_text(txt_adhesive_labels, "Etichete adezive");
    set_ui_text(txt_all_discarded_scrap, "Toate resturile aruncate");
    set_ui_text(txt_all_reused_scrap, "Toate resturile refolosite");
    set_ui_text(txt_an_internal_error_occurred, "a apărut o eroare internă");
    set_ui_text(txt_an_optimization_parameter, "Un parametru de optimizare");
    // "Real" and "fracționar" are the two kinds of number these messages tell apart. The last text
    // of the function, on mixing the two, uses the same pair of words, so a new term has to go
    // into all of them.
    set_ui_text(txt_an_optimization_parameter_is_a, "Un parametru de optimizare este un număr real.");
    set_ui_text(txt_an_optimization_parameter_is_fractional,
                "Un parametru de optimizare este un număr fracționar.");
    set_ui_text(txt_area_of_utilized_parts, "Suprafața pieselor folosite");
    set_ui_text(txt_area_of_utilized_sheets, "Suprafața foilor folosite");
    set_ui_text(txt_as_it_is, "Așa cum este");
    set_ui_text(txt_ascending, "Crescător");
    set_ui_text(txt_automatic, "Automat");
    set_ui_text(txt_bottom, "Jos");
    set_ui_text(txt_cannot_connect_to_the_internet,
                "Nu se poate face conexiunea la Internet! Vizitați site-ul nostru dintr-un browser.");
    // The closing colon leaves the sentence open for what is put after it. Other texts here end
    // the same way, and dropping the colon would run the two parts together.
    set_ui_text(txt_cannot_create_file, "Fișierul nu poate fi creat:");
    set_ui_text(txt_cells_right_of_the_last_column,
                "Celulele din dreapta ultimei coloane a tabelului nu au fost lipite: %1");
    set_ui_text(txt_change_cut_direction, "Schimbă direcția tăieturii");
    set_ui_text(txt_clear, "Golește");
    // Five closing questions differ in what failed: backup and settings, backup alone, settings
    // alone, stock alone, stock and settings. In this one and the next the stock itself has been
    // saved, and the opening words say so. In the last two it has not, so their wording must not
    // be exchanged with these.
    set_ui_text(txt_close_without_a_backup_and_the_settings,
                "Magazia a fost salvată, dar copia ei de rezervă și setările nu au putut fi scrise. "
                "Închideți programul fără ele?");
    // Adjacent literals are joined with nothing between them, so the blank between "programul" and
    // "fără" has to be inside one of the pieces. Here it ends the first piece; without it the user
    // would read "programulfără".
    set_ui_text(txt_close_without_a_backup_of_the_stock,
                "Magazia a fost salvată, dar copia ei de rezervă nu a putut fi scrisă. Închideți programul "
                "fără copia de rezervă?");
    set_ui_text(txt_close_without_saving_the_settings,
                "Setările nu au putut fi salvate. Închideți programul fără a le salva?");
    set_ui_text(txt_close_without_saving_the_stock,
                "Magazia nu a putut fi salvată. Închideți programul fără a salva magazia?");
    set_ui_text(txt_close_without_saving_the_stock_and_the_settings,
                "Magazia și setările nu au putut fi salvate. Închideți programul fără a le salva?");
    set_ui_text(txt_color, "Culoare");
    set_ui_text(txt_columns, "Coloane");
    // Reports a change and not a refusal: the text is kept, with spaces where the control
    // characters stood.
    set_ui_text(txt_control_characters_were_replaced,
                "caracterele de control, pe care fișierele nu le pot conține, au fost înlocuite cu spații");
    set_ui_text(txt_current_date, "Data curentă");
    set_ui_text(txt_current_version, "Versiunea curentă");
    set_ui_text(txt_custom_message, "Mesaj personalizat");
    set_ui_text(txt_customer, "Client");
    set_ui_text(txt_customer_name, "Numele clientului");
    set_ui_text(txt_cut_thickness, "Grosimea tăieturii");
    set_ui_text(txt_cuts, "Tăieturi");
    set_ui_text(txt_delete, "Șterge");
    set_ui_text(txt_delete_piece, "Șterge piesa");
    set_ui_text(txt_delete_row, "Șterge rândul");
    set_ui_text(txt_descending, "Descrescător");
    set_ui_text(txt_direction, "Direcție");
    set_ui_text(txt_disposed_scrap, "Resturi aruncate");
    set_ui_text(txt_do_you_want_to_delete, "Doriți să ștergeți datele?");
    set_ui_text(txt_do_you_want_to_save, "Doriți să salvați piesele?");
    set_ui_text(txt_download, "Descarcă");
    set_ui_text(txt_drawing, "Desen");
    set_ui_text(txt_edge_bands, "Canturi");
    set_ui_text(txt_export, "Export");
    set_ui_text(txt_export_all_diagrams, "Exportă toate diagramele");
    set_ui_text(txt_export_all_to_a_single, "Exportă totul într-un singur fișier");
    set_ui_text(txt_export_options, "Opțiuni de export");
    // Spells out what the answer No does, here that nothing at all is written. The later question
    // that offers %1 in place of %2 gives No another effect, so this sentence cannot be copied
    // there.
    set_ui_text(txt_export_all_the_same, "Exportați totuși? Cu Nu, nu se scrie nimic.");
    // %1 is the number expected, %2 the remark in brackets and %3 the number found: with 5 and 3
    // it reads "se așteptau 5 câmpuri (...), s-au găsit 3". Both counts are plain numbers, so
    // swapping them would turn the message round and still look correct.
    set_ui_text(txt_fields_expected, "se așteptau %1 câmpuri (%2), s-au găsit %3");
    set_ui_text(txt_grinding, "Șlefuire");
    set_ui_text(txt_group_identical_sheets, "Grupează foile identice");
    set_ui_text(txt_insert_piece, "Inserează piesă");
    set_ui_text(txt_interface, "Interfață");
    set_ui_text(txt_interface_settings, "Setările interfeței");
    set_ui_text(txt_invalid_number, "Număr nevalid");
    set_ui_text(txt_is_not_a_project, "%1 nu este un proiect:");
    // The participle is feminine and agrees with "piesă". Reasons about a file use the other form,
    // as in "este înlocuit mereu", so the phrase cannot be reused for a file without changing its
    // ending.
    set_ui_text(txt_it_cannot_be_planned, "nu poate fi planificată");
    set_ui_text(txt_it_holds_no, "nu conține %1");
    set_ui_text(txt_it_holds_no_rows, "nu conține rânduri");
    // The phrases from here on tell apart what a path can lead to: a device, a folder, a pipe, a
    // socket, a link. "Nu este un fișier obișnuit" is true of several of them as well but says
    // less, so the specific phrase is the more useful one where it applies.
    set_ui_text(txt_it_is_a_device, "este un dispozitiv");
    set_ui_text(txt_it_is_a_file_that_you_may_not_open,
                "este un fișier pe care nu aveți voie să-l deschideți");
    set_ui_text(txt_it_is_a_folder_not_a_file, "este un dosar, nu un fișier");
    set_ui_text(txt_it_is_a_folder_that_is_not_empty, "este un dosar care nu este gol");
    set_ui_text(txt_it_is_a_named_pipe, "este o conductă numită");
    set_ui_text(txt_it_is_a_socket, "este un socket");
    set_ui_text(txt_it_is_a_symbolic_link, "este o legătură simbolică");
    // Differs from the text on a file that may not be opened only by adding that the file belongs
    // to another user. Both deny the right to open it, so a change to that half belongs in both.
    set_ui_text(txt_it_is_another_users_file,
                "este un fișier al altui utilizator, pe care nu aveți voie să-l deschideți");
    set_ui_text(txt_it_is_not_a_regular_file, "nu este un fișier obișnuit");
    set_ui_text(txt_it_keeps_being_replaced, "este înlocuit mereu");
    set_ui_text(txt_it_is_read_only,
                "este doar pentru citire: permisiunile sale nu vă permit să scrieți în el");
    set_ui_text(txt_its_content_could_not_be_written, "conținutul său nu a putut fi scris");
    set_ui_text(txt_its_link_cannot_be_followed, "legătura sa nu poate fi urmată");
    // The conditional "nu ar putea" matters: it tells what would follow if the new file took the
    // place of the old one, not something that has already happened.
    set_ui_text(txt_its_owner_could_not_read_it,
                "proprietarul său nu ar putea citi fișierul scris în locul lui");
    set_ui_text(txt_label, "Etichetă");
    set_ui_text(txt_labels, "Etichete");
    set_ui_text(txt_layer_s_name, "Numele stratului");
    set_ui_text(txt_left, "Stânga");
    set_ui_text(txt_length, "Lungime");
    // %1 is the file and %2 the line, as in "piese.csv, rândul 12". The form with the article,
    // "rândul", is the one that goes before a number; the plain plural "Rânduri" is a separate
    // text.
    set_ui_text(txt_line_of_file, "%1, rândul %2");
    set_ui_text(txt_lines_that_did_not_read_as_parts,
                "Rândurile fișierului care nu au putut fi citite ca piese (numerele lor în fișier)");
    set_ui_text(txt_load_and_append, "Încarcă și adaugă");
    set_ui_text(txt_margins_for_paper, "Marginile hârtiei");
    set_ui_text(txt_margins_of_the_label, "Marginile etichetei");
    set_ui_text(txt_material, "Material");
    set_ui_text(txt_maximal_cut_length, "Lungimea maximă a tăieturii");
    set_ui_text(txt_measurement_unit, "Unitate de măsură");
    set_ui_text(txt_minimal_break_length, "Lungimea minimă a fâșiei rămase");
    set_ui_text(txt_minimal_break_size, "Dimensiunea minimă de rupere");
    set_ui_text(txt_minimal_useful_size, "Dimensiunea minimă utilă");
    set_ui_text(txt_move_piece, "Mută piesa");
    set_ui_text(txt_name, "Nume");
    set_ui_text(txt_new_version, "Versiune nouă");
    set_ui_text(txt_no_temporary_file_beside_it, "nu se poate crea un fișier temporar alături:");
    // Offers several possible causes without choosing one: there is no gap through which the cause
    // that really applied could be named. A new cause has to be added as a sentence of its own,
    // with a blank at the end of its literal if another piece follows.
    set_ui_text(txt_not_all_pieces_have_been,
                "Nu toate piesele au fost optimizate. Cauzele posibile: Nu sunt destule piese în magazie. "
                "Piesele nu sunt activate pentru optimizare. Materialul pieselor diferă de cel din magazie. "
                "Alți parametri sunt setați greșit.");
    set_ui_text(txt_not_an_xml_document, "nu este un document XML");
    // %1 counts a part of the %2 files the export writes, so it cannot be the larger number: 3 and
    // 5 give "3 din cele 5". The list of names comes last, as %3.
    set_ui_text(txt_numbered_files_exist,
                "Fișiere pe care acest export le-ar înlocui (%1 din cele %2 pe care le scrie): %3.");
    // These files are not among those the export writes, so no total is given: %1 is their count
    // and %2 is already the list. In the text above the list is %3, and copying that numbering
    // here would leave a gap with no value.
    set_ui_text(txt_numbered_files_remain,
                "Fișiere numerotate ale unui export anterior pe care acest export le-ar lăsa lângă ale sale, "
                "unde ar putea fi luate drept plăci ale acestui plan (%1): %2.");
    // One failure stopped the whole export and the old files stay as they were. The next text is
    // for the other outcome, where some files were not written and only those keep their earlier
    // content, so the two cannot stand in for each other.
    set_ui_text(txt_numbered_files_not_exported, "Nu s-a exportat nimic: un fișier al acestui export nu a "
                                                 "putut fi scris, iar toate fișierele rămân neschimbate:");
    set_ui_text(txt_numbered_files_not_written, "Fișiere nescrise ale acestui export (%1 din %2), fișierele "
                                                "anterioare cu aceleași nume rămân neschimbate: %3.");
    // There are only two gaps, both counts. What follows the closing colon is added after the text
    // and is not a %3.
    set_ui_text(txt_numbered_files_refused,
                "Nu s-a exportat nimic: fișiere ale acestui export nu pot fi scrise (%1 din %2):");
    set_ui_text(txt_numbered_files_written, "Fișiere scrise ale acestui export (%1 din %2): %3.");
    // A size can be above zero and still leave nothing: a piece 20 wide with a band of 10 on each
    // side comes to 20 - 10 - 10 = 0.
    set_ui_text(txt_nothing_is_left_once,
                "nu rămâne nimic după scăderea canturilor sau a tăierilor de margine");
    set_ui_text(txt_nothing_was_optimized, "Nu s-a optimizat nimic.");
    set_ui_text(txt_number_of_pieces, "Numărul de piese");
    set_ui_text(txt_number_of_utilized_parts, "Numărul pieselor folosite");
    set_ui_text(txt_only_rectangular_sheet_parts, "se planifică doar piese dreptunghiulare din plăci");
    set_ui_text(txt_open, "Deschide");
    set_ui_text(txt_options, "Opțiuni");
    set_ui_text(txt_other_statistics, "Alte statistici");
    set_ui_text(txt_parts_the_grid_does_not_show, "%1 piese pe care tabelul nu le arată");
    set_ui_text(txt_pieces, "Piese");
    // The capitals are in the literal itself, while txt_pieces holds the ordinary form, so a
    // change of the word has to be made in both places.
    set_ui_text(txt_pieces_title, "PIESE");
    set_ui_text(txt_preview, "Previzualizare");
    set_ui_text(txt_price, "Preț");
    set_ui_text(txt_print, "Tipărește");
    set_ui_text(txt_printing, "Tipărire");
    set_ui_text(txt_priority, "Prioritate");
    set_ui_text(txt_project, "Proiect");
    set_ui_text(txt_quantity, "Cantitate");
    set_ui_text(txt_results, "Rezultate");
    set_ui_text(txt_reused_waste, "Resturi refolosite");
    set_ui_text(txt_right, "Dreapta");
    set_ui_text(txt_rotated, "Rotită");
    set_ui_text(txt_rotation, "Rotație");
    set_ui_text(txt_row, "rândul");
    set_ui_text(txt_rows, "Rânduri");
    set_ui_text(txt_running_time, "timp de rulare");
    set_ui_text(txt_save, "Salvează");
    set_ui_text(txt_save_as, "Salvează ca");
    set_ui_text(txt_save_everything, "Salvează tot");
    set_ui_text(txt_save_it_in_utf8_instead,
                "Salvați mai bine fișierul în %1 cu marcaj de ordine a octeților? Cu Nu, nu se scrie nimic.");
    // No does not cancel here: it still saves the parts, as %2, while Yes saves them as %1. In the
    // question just above, and in the one about a file that would no longer open, No writes
    // nothing. The wording and the handling of the answer have to change together.
    set_ui_text(txt_save_the_parts_as_an_xml_file,
                "Salvați piesele mai bine ca fișier %1? Nu le salvează totuși ca %2.");
    set_ui_text(txt_scrap, "Resturi");
    set_ui_text(txt_scrap_s_size, "Dimensiunea resturilor");
    set_ui_text(txt_settings, "Setări");
    set_ui_text(txt_sheet, "Foaie");
    set_ui_text(txt_sizes, "Dimensiuni");
    set_ui_text(txt_sort, "Sortează");
    set_ui_text(txt_statistics, "Statistici");
    set_ui_text(txt_stock_title, "MAGAZIE");
    set_ui_text(txt_stopping, "Se oprește...");
    set_ui_text(txt_tables, "Tabele");
    set_ui_text(txt_technical, "Tehnic");
    set_ui_text(txt_texture, "Fibră");
    set_ui_text(txt_texture_direction, "Direcția fibrei");
    // %1 is the file and %2 the number of parts it would lose. The brackets explain the empty list
    // by the accepted plan. txt_the_parts_list_is_empty asks the same without that cause and fits
    // a list that is empty for another reason.
    set_ui_text(txt_the_accepted_plan_placed_every_part,
                "Lista de piese este goală (planul acceptat a plasat toate piesele). Salvarea ei ar lăsa %1 "
                "fără cele %2 piese ale sale. Salvați lista goală?");
    // Here %1 is the code page and %2 the file, while in the texts on unreadable files %1 is the
    // file. Code page 1250, for example, has s and t with a cedilla but not the comma-below
    // letters used in this list.
    set_ui_text(
        txt_the_code_page_has_no_byte_for,
        "%1, pagina de coduri a fișierului %2, nu are niciun octet pentru unele caractere ale pieselor.");
    set_ui_text(txt_the_column_is_empty, "%1 este gol");
    // Names the separator because the value may be a good number under another one: with Grosime,
    // 2.5 and a comma it reads "Grosime 2.5 nu este un număr scris cu , ca separator zecimal".
    set_ui_text(txt_the_column_is_not_a_number, "%1 %2 nu este un număr scris cu %3 ca separator zecimal");
    set_ui_text(txt_the_column_is_not_a_whole, "%1 %2 nu este un număr întreg");
    set_ui_text(txt_the_column_is_too_large, "%1 %2 este prea mare");
    set_ui_text(txt_the_command_could_not_be_finished,
                "Comanda nu a putut fi terminată. Datele sunt păstrate; salvați lucrul.");
    set_ui_text(txt_the_csv_format_cannot_keep,
                "Salvate ca %1, piesele din aceste rânduri ar pierde ce acest format nu poate păstra:");
    // %1 and %3 are formats, and %2 between them is the reason. The literal puts a full stop after
    // %2, so the reason has to come without one. The two line breaks set the question apart from
    // the explanation.
    set_ui_text(txt_the_csv_would_not_open_again,
                "Salvat ca %1, fișierul nu s-ar mai deschide: %2.\n\nSalvați piesele mai bine ca fișier %3? "
                "Cu Nu, nu se scrie nimic.");
    set_ui_text(txt_the_data_are_empty, "Datele sunt goale!");
    set_ui_text(txt_the_fields_are_not_separated_by,
                "câmpurile nu sunt separate prin %1, separatorul așteptat de acest import");
    set_ui_text(txt_the_file_already_exists_replace, "%1 există deja. Doriți să îl înlocuiți?");
    set_ui_text(txt_the_file_could_not_be_replaced, "fișierul nu a putut fi înlocuit:");
    // %3 is a second reason here, why the file could not be moved aside. In the next text %3 is
    // the name under which the file was kept. The two have the same number of gaps, so a mix-up
    // would show only in the sentence read by the user.
    set_ui_text(
        txt_the_file_does_not_read_and,
        "Fișierul %1 nu poate fi citit (%2) și nu a putut fi mutat deoparte (%3). Rămâne așa cum este.");
    set_ui_text(txt_the_file_does_not_read_it_was,
                "Fișierul %1 nu poate fi citit (%2). A fost păstrat ca %3 și programul pornește fără el.");
    set_ui_text(txt_the_file_is_not_a_parts_file,
                "Fișierul %1 nu este un fișier de piese (%2 sau %3); nu s-a încărcat nimic.");
    // By this wording loading is all or nothing: a file over the limit is not cut short. The limit
    // itself has no gap and is not shown. The texts on elements and on rows make the same promise
    // for their own limits.
    set_ui_text(
        txt_the_file_holds_more_units,
        "Fișierul conține mai multe piese sau foi decât poate primi o optimizare; nu s-a încărcat nimic");
    set_ui_text(txt_the_file_holds_more_elements,
                "Fișierul conține mai multe elemente %1 decât poate primi programul; nu s-a încărcat nimic");
    set_ui_text(txt_the_file_holds_more_rows,
                "Fișierul conține mai multe rânduri decât poate primi o listă; nu s-a încărcat nimic");
    set_ui_text(txt_the_fractional_values_must_be, "Valorile fracționare trebuie rotunjite la:");
    set_ui_text(txt_the_left_and_right_margins,
                "Marginile din stânga și din dreapta nu lasă loc pentru etichete.");
    set_ui_text(txt_the_length_of_the_cut, "Lungimea tăieturii");
    set_ui_text(txt_the_line_is_longer_than, "rândul are mai mult de %1 caractere");
    // %1 is the encoding that the byte order mark announces, %2 the one the line was read in
    // instead. The line was read all the same, so this is a remark about its letters and not a
    // refusal.
    set_ui_text(txt_the_line_is_not_utf8, "rândul nu este în %1, așa cum arată marcajul de ordine a "
                                          "octeților al fișierului; a fost citit ca %2");
    // %2 is the largest number still accepted: with 1000 the text is right from 1001 rows on.
    set_ui_text(
        txt_the_list_would_hold_more_rows,
        "%1: lista ar avea peste %2 rânduri, mai mult decât poate primi fișierul ei; nu s-a schimbat nimic.");
    // %1 occurs twice, with the reason %2 between, so filling in only the first occurrence would
    // leave a bare %1 in the advice at the end.
    set_ui_text(txt_the_lock_file_cannot_be_made,
                "Programul nu își poate crea fișierul de blocare %1: %2. Fără blocare, o a doua copie a "
                "programului ar putea anula modificările acesteia, așa că programul se închide. Eliminați %1 "
                "și porniți din nou programul.");
    set_ui_text(txt_the_margin_of_the_label_leaves, "Marginea etichetei nu lasă loc pentru textul ei.");
    set_ui_text(txt_the_number_is_too_big,
                "Numărul este prea mare sau are prea multe cifre după separatorul zecimal!");
    set_ui_text(txt_the_number_of_columns_must, "Numărul de coloane trebuie să fie între %1 și %2.");
    set_ui_text(txt_the_number_of_rows_must, "Numărul de rânduri trebuie să fie între %1 și %2.");
    set_ui_text(txt_the_optimization_cannot_go_on, "Optimizarea nu poate continua: %1.");
    set_ui_text(txt_the_outline_has_too_many_vertices, "conturul are prea multe vârfuri");
    set_ui_text(txt_the_parts_could_not_be_saved, "Piesele nu au putut fi salvate:");
    set_ui_text(txt_the_parts_file_does_not_read, "Fișierul de piese %1 nu poate fi citit.");
    set_ui_text(txt_the_parts_have_been_changed, "Piesele au fost modificate. Doriți să le salvați?");
    set_ui_text(txt_the_parts_list_is_empty, "Lista de piese este goală. Salvarea ei ar lăsa %1 fără cele %2 "
                                             "piese ale sale. Salvați lista goală?");
    set_ui_text(txt_the_parts_were_not_saved,
                "Piesele nu au fost salvate: %1 nu este nici fișier %2, nici %3.");
    set_ui_text(txt_the_piece_does_not_fit, "Piesa nu încape în această zonă liberă.");
    set_ui_text(txt_the_plan_is_booked_already,
                "Acest plan a fost deja înregistrat, așa că nu poate fi acceptat din nou.");
    set_ui_text(txt_the_plan_would_hold_more, "Planul ar conține mai multe piese, tăieturi sau resturi decât "
                                              "poate primi un fișier de proiect; nu s-a inserat nimic.");
    set_ui_text(txt_the_program_is_already_running, "Programul rulează deja. Folosiți fereastra deschisă.");
    set_ui_text(txt_the_project_could_not_be_saved, "Proiectul nu a putut fi salvat:");
    set_ui_text(txt_the_quantity_is_negative, "cantitatea este negativă");
    set_ui_text(txt_the_range_for_scrap, "Intervalul pentru resturi");
    set_ui_text(txt_the_setting_is_negative, "setarea este negativă sau nu este un număr");
    // Grouped sheets stand for several equal ones, so showing them singly multiplies their
    // content: 40 equal sheets of 30 parts come to 1200. This text and the next two cover separate
    // limits, on parts, on cuts or scrap, and on memory.
    set_ui_text(txt_the_sheets_stay_grouped, "Plăcile rămân grupate: una câte una ar conține peste %1 piese, "
                                             "mai mult decât produce o optimizare.");
    set_ui_text(txt_the_sheets_stay_grouped_by_cuts,
                "Plăcile rămân grupate: una câte una ar conține peste %1 tăieturi sau resturi, mai mult "
                "decât poate primi un fișier de proiect.");
    // The unit is part of the text, so %1 has to be a bare number already converted to megabytes.
    set_ui_text(txt_the_sheets_stay_grouped_by_memory,
                "Plăcile rămân grupate: una câte una, piesele, tăieturile, resturile și textele lor ar ocupa "
                "peste %1 MB de memorie.");
    set_ui_text(txt_the_size_is_negative, "dimensiunea este negativă");
    set_ui_text(txt_the_size_is_not_a_number, "dimensiunea nu este un număr");
    set_ui_text(txt_the_size_is_too_small, "dimensiunea este prea mică pentru tăiere");
    set_ui_text(txt_the_stock_could_not_be_saved, "Magazia nu a putut fi salvată:");
    set_ui_text(txt_the_stock_was_saved_without_its_backup,
                "Magazia a fost salvată, dar copia ei de rezervă nu a putut fi scrisă:");
    set_ui_text(txt_the_top_and_bottom_margins, "Marginile de sus și de jos nu lasă loc pentru etichete.");
    set_ui_text(txt_the_width_is_missing, "lipsește lățimea");
    // The fifteenth column is written as a word and not as a gap, so a change of that limit has to
    // be made here by hand. With 17 columns, the sixteenth and seventeenth would be lost.
    set_ui_text(txt_the_xml_file_would_not_keep,
                "Fișierul %1 nu ar păstra coloanele de după a cincisprezecea; rânduri care le conțin: %2.");
    set_ui_text(txt_there_is_no_such_file, "acest fișier nu există");
    set_ui_text(txt_the_stock_does_not_hold_the_sheets,
                "Lista magaziei nu conține toate foile acestui plan, așa că nu poate fi acceptat.");
    set_ui_text(txt_there_is_not_enough_memory, "nu există suficientă memorie");
    set_ui_text(txt_thickness, "Grosime");
    set_ui_text(txt_title, "Titlu");
    set_ui_text(txt_tolerance_for_edge_bands, "Toleranța pentru canturi");
    set_ui_text(txt_tolerance_for_height, "Toleranța pentru înălțime");
    set_ui_text(txt_too_many_pieces_and_sheets,
                "Prea multe piese și foi pentru o optimizare: %1 până la %2, cel mult %3.");
    set_ui_text(txt_top, "Sus");
    set_ui_text(txt_total_used_area, "Suprafața totală folosită");
    set_ui_text(txt_too_long_to_edit_in_its_cell,
                "Acest text este prea lung pentru a fi editat în celula sa (peste %1 de caractere). Rămâne "
                "așa cum este; un text tastat peste celulă îl înlocuiește.");
    // The signs = and | are what the user has to type, so they stay the same in each language. A
    // space stands for no direction.
    set_ui_text(txt_type_a_texture_direction,
                "Tastați = sau | pentru direcția fibrei sau un spațiu pentru niciuna.");
    set_ui_text(txt_trim, "Tăiere margini");
    set_ui_text(txt_undo_accept, "Anulează acceptarea");
    set_ui_text(txt_updates, "Actualizări");
    set_ui_text(txt_use_it, "Folosit");
    // The ending of "nebifat" agrees with "Folosit" in the text above; a feminine name in %1 would
    // need another form.
    set_ui_text(txt_use_it_not_ticked, "%1 nebifat");
    set_ui_text(txt_utilized_parts, "Piese folosite");
    set_ui_text(txt_utilized_sheets, "Foi folosite");
    set_ui_text(txt_value, "Valoare");
    set_ui_text(txt_value_must_be_greater_than, "Valoarea trebuie să fie mai mare decât zero");
    // The list in brackets is fixed text. A value that gains a column has to be taken out of it by
    // hand, here and in the Russian wording.
    set_ui_text(txt_values_without_a_csv_column,
                "Valori fără coloană %1 (contur, unghiuri de tăiere oblică, pas de rotire, oglindire, "
                "grosimea benzii de cant, identificator)");
    set_ui_text(txt_was_not_saved, "%1 nu a fost salvat: %2");
    set_ui_text(txt_what_should_i_print, "Ce să tipăresc");
    // This letter differs from the one in "lățimea" above only by its code, so a search for one
    // spelling misses the other, and a replacement over the whole list would change this header.
    set_ui_text(txt_width, "Lăţime");
    set_ui_text(txt_writing_failed, "scrierea a eșuat:");
    set_ui_text(txt_you_already_have_the_latest, "Aveți deja instalată cea mai nouă versiune!");
    set_ui_text(txt_you_cannot_mix_fractional_values,
                "Nu puteți amesteca valori fracționare cu valori reale!");
}
