/*
 * Supplies the Albanian wording of the user interface. One function runs straight down a list of
 * set_ui_text calls, each pairing a text identifier with its string, without branches, arguments
 * or a return value. The strings are stored with their marks %1, %2 and %3 still unfilled, so the
 * number and meaning of the marks form a contract with whatever code fills them in later. Some
 * strings are captions, some are whole sentences or questions, and others are bare clauses that
 * only make sense next to a name or inside a longer message.
 */
#include "texts/ui_texts.h"

// Albanian wording as the program has always shown it, lower-case starts and
// the few English words included.

void fill_ui_texts_albanian()
{
    // The calls run roughly in the alphabetical order of their identifiers, which makes an entry
    // easy to find. None uses the result of another, so a new text can go where its name belongs.
    set_ui_text(txt_2_panels, "2 panele");
    // The compiler joins neighbouring string literals with nothing between them. Wherever a text
    // in this function is split across source lines, the space between the words has to stand
    // inside one of the pieces. %1 is the largest number of characters the editor takes.
    set_ui_text(txt_a_cell_editor_holds_at_most,
                "Redaktuesi i një qelize mban të shumtën %1 shenja: teksti nuk u pranua.");
    // A clause with no capital and no full stop, suited to being placed after a name or inside
    // another message. The letters ë and ç lie outside ASCII, so the encoding this source is saved
    // in has to be the one the compiler reads it as.
    set_ui_text(txt_a_section_of_it_does_not_read, "një pjesë e tij nuk lexohet");
    set_ui_text(txt_a_text_that_would_read_back_otherwise,
                "Një tekst që do të lexohej ndryshe (një karakter kontrolli ose bajte që nuk janë %1)");
    // Names two conditions in one text, a negative trim and one that is not a number, so it fits
    // either without saying which occurred. The similar text for a setting further down works the
    // same way.
    set_ui_text(txt_a_trim_is_negative, "një prerje e skajit është negative ose nuk është numër");
    set_ui_text(txt_about, "për");
    set_ui_text(txt_accept, "pranoj");
    set_ui_text(txt_adhesive_labels, "Etiketa ngjitëse");
    set_ui_text(txt_all_discarded_scrap, "Të gjitha mbetjet e hedhura");
    set_ui_text(txt_all_reused_scrap, "Të gjitha mbetjet e ripërdorura");
    set_ui_text(txt_an_internal_error_occurred, "ndodhi një gabim i brendshëm");
    set_ui_text(txt_an_optimization_parameter, "Një parametër optimizimi");
    set_ui_text(txt_an_optimization_parameter_is_a, "Një parametër i optimizmit është një numër real.");
    set_ui_text(txt_an_optimization_parameter_is_fractional,
                "Një parametër i optimizmit është numri thyesor.");
    set_ui_text(txt_area_of_utilized_parts, "Sipërfaqja e pjesëve të përdorura");
    set_ui_text(txt_area_of_utilized_sheets, "Sipërfaqja e fletëve të përdorura");
    set_ui_text(txt_as_it_is, "Ashtu sic eshte");
    set_ui_text(txt_ascending, "Në rritje");
    set_ui_text(txt_automatic, "Automatik");
    set_ui_text(txt_bottom, "Poshtë");
    set_ui_text(
        txt_cannot_connect_to_the_internet,
        "Nuk mund të lidhem me Internetin! Ju lutemi vizitoni faqen tonë të internetit nga një shfletues.");
    set_ui_text(txt_cannot_create_file, "Skedari nuk mund të krijohet:");
    set_ui_text(txt_cells_right_of_the_last_column,
                "Qelizat djathtas kolonës së fundit të tabelës nuk u ngjitën: %1");
    set_ui_text(txt_change_cut_direction, "Ndrysho drejtimin e prerjes");
    set_ui_text(txt_clear, "Qartë");
    // The closing questions here differ by what failed to be written. This one is for a stock that
    // was saved while both its backup and the settings failed. The next covers the backup alone,
    // then come the settings alone, the stock alone, and finally stock and settings together.
    // Choosing the wrong one would tell the user that a lost stock was saved, or the reverse.
    set_ui_text(txt_close_without_a_backup_and_the_settings,
                "Stoku u ruajt, por kopja rezervë e tij dhe cilësimet nuk mund të shkruheshin. Të mbyllet "
                "programi pa to?");
    set_ui_text(txt_close_without_a_backup_of_the_stock, "Stoku u ruajt, por kopja rezervë e tij nuk mund të "
                                                         "shkruhej. Të mbyllet programi pa kopjen rezervë?");
    set_ui_text(txt_close_without_saving_the_settings,
                "Cilësimet nuk mund të ruheshin. Të mbyllet programi pa ruajtur cilësimet?");
    set_ui_text(txt_close_without_saving_the_stock,
                "Stoku nuk mund të ruhej. Të mbyllet programi pa ruajtur stokun?");
    set_ui_text(txt_close_without_saving_the_stock_and_the_settings,
                "Stoku dhe cilësimet nuk mund të ruheshin. Të mbyllet programi pa i ruajtur ato?");
    set_ui_text(txt_color, "Ngjyra");
    set_ui_text(txt_columns, "Kolona");
    // Reports a change already made to the data: the characters were replaced with spaces. It
    // therefore belongs after the replacement and is not a question.
    set_ui_text(txt_control_characters_were_replaced,
                "karakteret e kontrollit, që skedarët nuk mund t'i mbajnë, u zëvendësuan me hapësira");
    set_ui_text(txt_current_date, "Data e sotme");
    set_ui_text(txt_current_version, "Versioni aktual");
    set_ui_text(txt_custom_message, "Mesazh i personalizuar");
    set_ui_text(txt_customer, "Klienti");
    set_ui_text(txt_customer_name, "Emri i klientit");
    set_ui_text(txt_cut_thickness, "Trashësia e prerë");
    set_ui_text(txt_cuts, "Prerjet");
    set_ui_text(txt_delete, "Fshij");
    set_ui_text(txt_delete_piece, "Fshij pjesën");
    set_ui_text(txt_delete_row, "Fshij rreshtin");
    set_ui_text(txt_descending, "Në zbritje");
    set_ui_text(txt_direction, "Drejtimi");
    set_ui_text(txt_disposed_scrap, "Mbetje të hedhura");
    set_ui_text(txt_do_you_want_to_delete, "A doni të fshini të dhënat?");
    set_ui_text(txt_do_you_want_to_save, "A doni të ruani pjesët?");
    set_ui_text(txt_download, "Shkarko");
    set_ui_text(txt_drawing, "Vizatimi");
    set_ui_text(txt_edge_bands, "Shiritat e skajeve");
    set_ui_text(txt_export, "Eksporto");
    set_ui_text(txt_export_all_diagrams, "Eksporto të gjitha diagramet");
    set_ui_text(txt_export_all_to_a_single, "Eksporto të gjitha në një skedar të vetëm");
    set_ui_text(txt_export_options, "Opsionet e eksportit");
    // The wording promises that answering No writes nothing, so the code that asks has to put this
    // question before it touches a file.
    set_ui_text(txt_export_all_the_same, "Të eksportohet gjithsesi? Jo nuk shkruan asgjë.");
    // %1 is the expected number of fields, %2 stands in brackets to explain that number, and %3 is
    // the number found. With 5 and 3 as the counts it reads "priteshin 5 fusha (...), u gjetën 3".
    set_ui_text(txt_fields_expected, "priteshin %1 fusha (%2), u gjetën %3");
    set_ui_text(txt_grinding, "Smerilimi");
    set_ui_text(txt_group_identical_sheets, "Grupo fletët e njëjta");
    set_ui_text(txt_insert_piece, "Fut pjesë");
    set_ui_text(txt_interface, "Interface");
    set_ui_text(txt_interface_settings, "Cilësimet e ndërfaqes");
    set_ui_text(txt_invalid_number, "Numër i pavlefshëm");
    // Ends in a colon because the reason comes after it. The lower-case clauses that follow, such
    // as the one for a folder or a socket, have the shape of such a reason.
    set_ui_text(txt_is_not_a_project, "%1 nuk është projekt:");
    set_ui_text(txt_it_cannot_be_planned, "nuk mund të planifikohet");
    // The clauses from here to the one about the owner speak of "it" without naming it. Where they
    // use a pronoun it is masculine, to agree with "skedar" (file), so a feminine noun in front of
    // them would clash.
    set_ui_text(txt_it_holds_no, "nuk përmban %1");
    set_ui_text(txt_it_holds_no_rows, "nuk përmban rreshta");
    set_ui_text(txt_it_is_a_device, "është pajisje");
    set_ui_text(txt_it_is_a_file_that_you_may_not_open, "është skedar që ju nuk mund ta hapni");
    set_ui_text(txt_it_is_a_folder_not_a_file, "është dosje, jo skedar");
    set_ui_text(txt_it_is_a_folder_that_is_not_empty, "është dosje që nuk është bosh");
    set_ui_text(txt_it_is_a_named_pipe, "është kanal me emër");
    set_ui_text(txt_it_is_a_socket, "është socket");
    set_ui_text(txt_it_is_a_symbolic_link, "është lidhje simbolike");
    set_ui_text(txt_it_is_another_users_file,
                "është skedar i një përdoruesi tjetër, që ju nuk mund ta hapni");
    set_ui_text(txt_it_is_not_a_regular_file, "nuk është skedar i zakonshëm");
    set_ui_text(txt_it_keeps_being_replaced, "zëvendësohet vazhdimisht");
    // Goes further than "read only": it says the permissions keep the user from writing. It
    // therefore suits a refusal caused by permissions rather than one caused by a full disk or a
    // failed write.
    set_ui_text(txt_it_is_read_only, "është vetëm për lexim: lejet e tij nuk ju lejojnë ta shkruani");
    set_ui_text(txt_its_content_could_not_be_written, "përmbajtja e tij nuk u shkrua dot");
    set_ui_text(txt_its_link_cannot_be_followed, "lidhja e tij nuk mund të ndiqet");
    set_ui_text(txt_its_owner_could_not_read_it,
                "pronari i tij nuk do ta lexonte dot skedarin e shkruar në vend të tij");
    set_ui_text(txt_label, "Etiketa");
    set_ui_text(txt_labels, "Etiketat");
    set_ui_text(txt_layer_s_name, "Emri i shtresës");
    set_ui_text(txt_left, "Majtas");
    set_ui_text(txt_length, "gjatësi");
    // File first, then line number: with parts.csv and 12 it reads "parts.csv, rreshti 12".
    set_ui_text(txt_line_of_file, "%1, rreshti %2");
    set_ui_text(txt_lines_that_did_not_read_as_parts,
                "Rreshtat e skedarit që nuk u lexuan si pjesë (numrat e tyre në skedar)");
    set_ui_text(txt_load_and_append, "Ngarkesa dhe shtojca");
    set_ui_text(txt_margins_for_paper, "Kufijtë e letrës");
    set_ui_text(txt_margins_of_the_label, "Kufijtë e etiketës");
    set_ui_text(txt_material, "Materiali");
    set_ui_text(txt_maximal_cut_length, "Gjatësia maksimale e prerjes");
    set_ui_text(txt_measurement_unit, "Njësia matëse");
    set_ui_text(txt_minimal_break_length, "Gjatësia minimale e rripit të mbetur");
    set_ui_text(txt_minimal_break_size, "Madhësia minimale e pushimit");
    set_ui_text(txt_minimal_useful_size, "Madhësia minimale e përdorshme");
    set_ui_text(txt_move_piece, "Lëviz pjesën");
    set_ui_text(txt_name, "Emri");
    set_ui_text(txt_new_version, "Version i ri");
    set_ui_text(txt_no_temporary_file_beside_it, "pranë tij nuk mund të krijohet skedar i përkohshëm:");
    // The possible causes are fixed text inside the message: too little stock, parts not enabled,
    // differing materials, other wrong parameters. The message does not tell which one applies,
    // and a new cause for unplaced pieces has to be added here by hand.
    set_ui_text(txt_not_all_pieces_have_been,
                "Jo të gjitha pjesët janë optimizuar. Shkaqet e mundshme: Nuk ka pjesë të mjaftueshme në "
                "Stok; Pjesët nuk janë të aktivizuara; Materiali i pjesëve dhe Stoku është i ndryshëm; "
                "Parametrat e tjerë janë vendosur gabimisht.");
    set_ui_text(txt_not_an_xml_document, "nuk është dokument XML");
    // %1 counts the files that would be replaced, %2 counts the files the export writes, and %3
    // names them. Two replaced out of five gives "2 nga 5 që shkruan". The text speaks of what
    // would happen, so it belongs before the export.
    set_ui_text(txt_numbered_files_exist,
                "Skedarët që ky eksport do të zëvendësonte (%1 nga %2 që shkruan): %3.");
    // Has two marks where the text before it has three: %1 stands alone in the brackets and %2
    // follows the colon. Reusing the arguments of the neighbouring texts would put a total where
    // the names belong.
    set_ui_text(txt_numbered_files_remain,
                "Skedarë të numëruar nga një eksport i mëparshëm që ky eksport do t'i linte pranë të vetëve, "
                "ku mund të merreshin për fletë të këtij plani (%1): %2.");
    // States that nothing was exported and that each file stayed as it was. It is true only if no
    // file of the export has been replaced by then. A partly finished export needs the next text,
    // which gives the files not written as %1 of %2.
    set_ui_text(txt_numbered_files_not_exported, "Asgjë nuk u eksportua: një skedar i këtij eksporti nuk "
                                                 "mund të shkruhej dhe çdo skedar mbeti siç ishte:");
    set_ui_text(txt_numbered_files_not_written,
                "Skedarët e këtij eksporti që nuk u shkruan (%1 nga %2), skedarët e mëparshëm me të njëjtin "
                "emër mbetën siç ishin: %3.");
    // Also says that nothing was exported, but gives the refused files as a count, %1 of %2. It
    // ends in a colon without a third mark, so the details have to be appended after the filled
    // text instead of being passed as %3.
    set_ui_text(txt_numbered_files_refused,
                "Asgjë nuk u eksportua: skedarë të këtij eksporti nuk mund të shkruhen (%1 nga %2):");
    set_ui_text(txt_numbered_files_written, "Skedarët e këtij eksporti që u shkruan (%1 nga %2): %3.");
    set_ui_text(txt_nothing_is_left_once,
                "nuk mbetet asgjë pasi hiqen shiritat e skajeve ose prerjet e skajeve");
    set_ui_text(txt_nothing_was_optimized, "Nuk u optimizua asgjë.");
    set_ui_text(txt_number_of_pieces, "Numri i pjesëve");
    set_ui_text(txt_number_of_utilized_parts, "Numri i pjesëve të përdorura");
    set_ui_text(txt_only_rectangular_sheet_parts, "planifikohen vetëm pjesë drejtkëndëshe nga fletët");
    set_ui_text(txt_open, "hapur");
    set_ui_text(txt_options, "Opsione");
    set_ui_text(txt_other_statistics, "Statistika të tjera");
    set_ui_text(txt_parts_the_grid_does_not_show, "%1 pjesë që tabela nuk i shfaq");
    set_ui_text(txt_pieces, "Pjesët");
    // The heading in capitals is a text of its own, not an upper-cased copy of the entry above.
    // The two also differ in grammatical form, "PJESË" against "Pjesët", so converting the case of
    // one would not give the other.
    set_ui_text(txt_pieces_title, "PJESË");
    set_ui_text(txt_preview, "Paraprakisht");
    set_ui_text(txt_price, "çmimi");
    set_ui_text(txt_print, "Printo");
    set_ui_text(txt_printing, "Printimi");
    set_ui_text(txt_priority, "Përparësia");
    set_ui_text(txt_project, "projekt");
    set_ui_text(txt_quantity, "sasi");
    set_ui_text(txt_results, "Rezultatet");
    set_ui_text(txt_reused_waste, "Mbetje të ripërdorura");
    set_ui_text(txt_right, "Djathtas");
    set_ui_text(txt_rotated, "Ndërruar");
    set_ui_text(txt_rotation, "Rrotullimi");
    set_ui_text(txt_row, "rresht");
    set_ui_text(txt_rows, "Rreshta");
    set_ui_text(txt_running_time, "Koha per vrap");
    set_ui_text(txt_save, "ruaj");
    set_ui_text(txt_save_as, "Ruaj si");
    set_ui_text(txt_save_everything, "Ruaj gjithçka");
    // Here No writes nothing, while in the next question No still saves the parts, as %2. The two
    // questions look alike but their No answers lead to opposite results, so they cannot share one
    // handler that treats No as a cancel.
    set_ui_text(
        txt_save_it_in_utf8_instead,
        "Të ruhet skedari në vend të kësaj në %1 me shenjën e renditjes së bajteve? Jo nuk shkruan asgjë.");
    set_ui_text(txt_save_the_parts_as_an_xml_file,
                "Të ruhen pjesët si skedar %1 në vend të kësaj? Jo i ruan gjithsesi si %2.");
    set_ui_text(txt_scrap, "Mbetje");
    set_ui_text(txt_scrap_s_size, "Madhësia e mbetjes");
    set_ui_text(txt_settings, "Cilësimet");
    set_ui_text(txt_sheet, "fletë");
    set_ui_text(txt_sizes, "Sizes");
    set_ui_text(txt_sort, "lloj");
    set_ui_text(txt_statistics, "të dhëna statistikore");
    set_ui_text(txt_stock_title, "aksionare");
    set_ui_text(txt_stopping, "Po ndalohet...");
    set_ui_text(txt_tables, "Tabelat");
    set_ui_text(txt_technical, "Teknike");
    set_ui_text(txt_texture, "Cilësi");
    set_ui_text(txt_texture_direction, "Drejtimi i teksturës");
    // The same warning as the later one about an empty parts list, with the reason added: the
    // accepted plan placed all the parts. In both, %1 is the file and %2 is the number of parts it
    // would lose by the save.
    set_ui_text(txt_the_accepted_plan_placed_every_part,
                "Lista e pjesëve është bosh (plani i pranuar i vendosi të gjitha pjesët). Ruajtja e saj do "
                "ta linte skedarin %1 pa %2 pjesët e tij. Të ruhet lista bosh?");
    // The code page comes first as %1 and the file second as %2. Swapping them still gives a
    // readable sentence, so the mistake is easy to miss.
    set_ui_text(txt_the_code_page_has_no_byte_for,
                "%1, faqja e kodeve e skedarit %2, nuk ka bajt për disa karaktere të pjesëve.");
    // Takes the column name alone, since an empty cell has no value to quote. The next three texts
    // add the rejected value as %2.
    set_ui_text(txt_the_column_is_empty, "%1 është bosh");
    // %1 is the column, %2 the text found in it and %3 the decimal separator that was expected.
    // With gjerësi, 12x and a comma it reads "gjerësi 12x nuk është numër i shkruar me , si ndarës
    // dhjetor".
    set_ui_text(txt_the_column_is_not_a_number, "%1 %2 nuk është numër i shkruar me %3 si ndarës dhjetor");
    set_ui_text(txt_the_column_is_not_a_whole, "%1 %2 nuk është numër i plotë");
    set_ui_text(txt_the_column_is_too_large, "%1 %2 është shumë i madh");
    // Tells the user that the data have been kept and asks them to save their work, so it fits
    // only a failure that leaves the data in memory intact.
    set_ui_text(txt_the_command_could_not_be_finished,
                "Komanda nuk mund të përfundohej. Të dhënat tuaja janë ruajtur; ruani punën tuaj.");
    set_ui_text(
        txt_the_csv_format_cannot_keep,
        "Të ruajtura si %1, pjesët e këtyre rreshtave do të humbnin atë që ai format nuk mund ta mbajë:");
    // %2 is the reason the file would not open again and is followed by a full stop, so it has to
    // arrive without one. The two line breaks set the question apart from the explanation. No
    // writes nothing here, so the question has to come before the save.
    set_ui_text(txt_the_csv_would_not_open_again,
                "I ruajtur si %1, skedari nuk do të hapej më: %2.\n\nTë ruhen pjesët si skedar %3 në vend të "
                "kësaj? Jo nuk shkruan asgjë.");
    set_ui_text(txt_the_data_are_empty, "Të dhënat janë bosh!");
    set_ui_text(txt_the_fields_are_not_separated_by,
                "fushat nuk janë të ndara me %1, ndarësin që pret ky import");
    set_ui_text(txt_the_file_already_exists_replace, "%1 ekziston tashmë. Dëshironi ta zëvendësoni?");
    set_ui_text(txt_the_file_could_not_be_replaced, "skedari nuk u zëvendësua dot:");
    // This text and the next share %1, the file, and %2, why it does not read, but differ in %3.
    // Here %3 is why the file could not be moved aside. In the next it is the name the file was
    // kept under.
    set_ui_text(txt_the_file_does_not_read_and,
                "Skedari %1 nuk lexohet (%2) dhe nuk u zhvendos dot mënjanë (%3). Mbetet siç është.");
    set_ui_text(txt_the_file_does_not_read_it_was,
                "Skedari %1 nuk lexohet (%2). U ruajt si %3 dhe programi niset pa të.");
    set_ui_text(txt_the_file_is_not_a_parts_file,
                "Skedari %1 nuk është skedar pjesësh (%2 ose %3); nuk u ngarkua asgjë.");
    // The three "holds more" texts all state that nothing was loaded, so the limits have to be
    // checked before the current list is changed. They separate units for one optimization,
    // elements of the kind named by %1, and rows of a list.
    set_ui_text(
        txt_the_file_holds_more_units,
        "Skedari përmban më shumë pjesë ose fletë sesa mund të marrë një optimizim; asgjë nuk u ngarkua");
    set_ui_text(txt_the_file_holds_more_elements,
                "Skedari përmban më shumë elemente %1 sesa mund të marrë programi; asgjë nuk u ngarkua");
    set_ui_text(txt_the_file_holds_more_rows,
                "Skedari përmban më shumë rreshta sesa mund të marrë një listë; asgjë nuk u ngarkua");
    set_ui_text(txt_the_fractional_values_must_be, "Vlerat e thyesave duhet të rrumbullakohen në:");
    set_ui_text(txt_the_left_and_right_margins, "Kufijtë majtas dhe djathtas nuk lënë vend për etiketat.");
    set_ui_text(txt_the_length_of_the_cut, "Gjatësia e prerjes");
    set_ui_text(txt_the_line_is_longer_than, "rreshti është më i gjatë se %1 shenja");
    // %1 is the encoding announced by the byte order mark and %2 the one actually used for this
    // line. The line was read all the same, so this is a notice and not a refusal.
    set_ui_text(txt_the_line_is_not_utf8,
                "rreshti nuk është në %1, siç thotë shenja e renditjes së bajteve në skedar; u lexua si %2");
    // %1 opens the sentence as its heading and %2 is the row limit. The text ends by saying that
    // nothing was changed, so the row count has to be tested before rows are added.
    set_ui_text(txt_the_list_would_hold_more_rows, "%1: lista do të mbante më shumë se %2 rreshta, më shumë "
                                                   "sesa mund të marrë skedari i saj; asgjë nuk u ndryshua.");
    // %1, the lock file, occurs twice: once for the failure and once in the advice to remove it.
    // Both places have to be filled. %2 is the reason. The text also announces that the program
    // closes, so running on after showing it would contradict it.
    set_ui_text(txt_the_lock_file_cannot_be_made,
                "Programi nuk mund të krijojë skedarin e tij të kyçjes %1: %2. Pa kyçjen, një kopje e dytë e "
                "programit mund të zhbëjë ndryshimet e kësaj kopjeje, prandaj programi mbyllet. Hiqni %1 dhe "
                "nisni përsëri programin.");
    set_ui_text(txt_the_margin_of_the_label_leaves, "Kufiri i etiketës nuk lë vend për tekstin e saj.");
    set_ui_text(txt_the_number_is_too_big,
                "Numri është shumë i madh ose ka shumë shifra pas ndarjes dhjetore!");
    // The lower bound goes in as %1 and the upper as %2, here and in the text for rows. Limits of
    // 1 and 10 give "midis 1 dhe 10".
    set_ui_text(txt_the_number_of_columns_must, "Numri i kolonave duhet të jetë midis %1 dhe %2.");
    set_ui_text(txt_the_number_of_rows_must, "Numri i rreshtave duhet të jetë midis %1 dhe %2.");
    // The full stop after %1 belongs to the sentence. The reason put there should therefore be a
    // clause without its own, like the one for too little memory.
    set_ui_text(txt_the_optimization_cannot_go_on, "Optimizimi nuk mund të vazhdojë: %1.");
    set_ui_text(txt_the_outline_has_too_many_vertices, "kontura ka shumë kulme");
    set_ui_text(txt_the_parts_could_not_be_saved, "Pjesët nuk u ruajtën dot:");
    set_ui_text(txt_the_parts_file_does_not_read, "Skedari i pjesëve %1 nuk lexohet.");
    set_ui_text(txt_the_parts_have_been_changed, "Pjesët janë ndryshuar. A doni t'i ruani ato?");
    set_ui_text(txt_the_parts_list_is_empty, "Lista e pjesëve është bosh. Ruajtja e saj do ta linte skedarin "
                                             "%1 pa %2 pjesët e tij. Të ruhet lista bosh?");
    set_ui_text(txt_the_parts_were_not_saved, "Pjesët nuk u ruajtën: %1 nuk është as skedar %2, as %3.");
    set_ui_text(txt_the_piece_does_not_fit, "Pjesa nuk futet në këtë zonë të lirë.");
    set_ui_text(txt_the_plan_is_booked_already,
                "Ky plan është regjistruar tashmë, prandaj nuk mund të pranohet përsëri.");
    set_ui_text(txt_the_plan_would_hold_more, "Plani do të mbante më shumë copë, prerje ose mbetje sesa mund "
                                              "të marrë një skedar projekti; asgjë nuk u fut.");
    set_ui_text(txt_the_program_is_already_running,
                "Programi është tashmë në punë. Përdorni dritaren që është e hapur.");
    set_ui_text(txt_the_project_could_not_be_saved, "Projekti nuk u ruajt dot:");
    set_ui_text(txt_the_quantity_is_negative, "sasia është negative");
    set_ui_text(txt_the_range_for_scrap, "Kufijtë për mbetjet");
    set_ui_text(txt_the_setting_is_negative, "cilësimi është negativ ose nuk është numër");
    // Three texts explain why sheets stay grouped, one for each limit that ungrouping would pass:
    // pieces in one optimization, cuts or scraps in a project file, and memory. In the last, MB is
    // part of the wording, so %1 has to be a number of megabytes and not of bytes.
    set_ui_text(txt_the_sheets_stay_grouped, "Fletët mbeten të grupuara: një nga një do të mbanin më shumë "
                                             "se %1 copë, më shumë se sa bën një optimizim.");
    set_ui_text(txt_the_sheets_stay_grouped_by_cuts,
                "Fletët mbeten të grupuara: një nga një do të mbanin më shumë se %1 prerje ose mbetje, më "
                "shumë sesa mund të marrë një skedar projekti.");
    set_ui_text(txt_the_sheets_stay_grouped_by_memory,
                "Fletët mbeten të grupuara: një nga një copat, prerjet, mbetjet dhe tekstet e tyre do të "
                "zinin më shumë se %1 MB memorie.");
    set_ui_text(txt_the_size_is_negative, "përmasa është negative");
    set_ui_text(txt_the_size_is_not_a_number, "përmasa nuk është numër");
    set_ui_text(txt_the_size_is_too_small, "përmasa është shumë e vogël për t'u prerë");
    set_ui_text(txt_the_stock_could_not_be_saved, "Stoku nuk u ruajt dot:");
    set_ui_text(txt_the_stock_was_saved_without_its_backup,
                "Stoku u ruajt, por kopja rezervë e tij nuk mund të shkruhej:");
    set_ui_text(txt_the_top_and_bottom_margins, "Kufijtë sipër dhe poshtë nuk lënë vend për etiketat.");
    set_ui_text(txt_the_width_is_missing, "mungon gjerësia");
    // The fifteenth column is written out in words, unlike the limits elsewhere that come in
    // through a mark. If the number of columns kept by that file changes, this sentence has to be
    // edited. %1 is the file and %2 the affected rows.
    set_ui_text(txt_the_xml_file_would_not_keep,
                "Skedari %1 nuk do t'i ruante kolonat pas të pesëmbëdhjetës; rreshtat që i përmbajnë: %2.");
    set_ui_text(txt_there_is_no_such_file, "ky skedar nuk ekziston");
    set_ui_text(
        txt_the_stock_does_not_hold_the_sheets,
        "Lista e stokut nuk i përmban të gjitha fletët e këtij plani, prandaj ai nuk mund të pranohet.");
    set_ui_text(txt_there_is_not_enough_memory, "nuk ka mjaftueshëm memorie");
    set_ui_text(txt_thickness, "Trashësia");
    set_ui_text(txt_title, "Titulli");
    set_ui_text(txt_tolerance_for_edge_bands, "Toleranca për shiritat e skajeve");
    set_ui_text(txt_tolerance_for_height, "Toleranca për lartësinë");
    // %1 and %2 form a range and %3 is the limit. With 900, 1200 and 1000 it reads "900 deri te
    // 1200, më së shumti 1000".
    set_ui_text(txt_too_many_pieces_and_sheets,
                "Shumë pjesë dhe fletë për një optimizim: %1 deri te %2, më së shumti %3.");
    set_ui_text(txt_top, "Lart");
    set_ui_text(txt_total_used_area, "Sipërfaqja totale e përdorur");
    // Concerns a text already in the cell, which stays as it is, whereas the text near the top of
    // this function concerns a new one that was refused. It also promises that typing over the
    // cell still replaces the content, so that path has to stay open.
    set_ui_text(txt_too_long_to_edit_in_its_cell,
                "Ky tekst është shumë i gjatë për t'u ndryshuar në qelizën e vet (më shumë se %1 shenja). "
                "Mbetet siç është; një tekst i shtypur mbi qelizë e zëvendëson.");
    // The characters = and | and the space are what the user types, not wording. They have to
    // remain the ones the input accepts, whatever the language.
    set_ui_text(txt_type_a_texture_direction,
                "Shtypni = ose | për një drejtim të fibrës, ose një hapësirë për asnjë.");
    set_ui_text(txt_trim, "trim");
    set_ui_text(txt_undo_accept, "Zhbëj Prano");
    set_ui_text(txt_updates, "Updates");
    set_ui_text(txt_use_it, "Përdore");
    set_ui_text(txt_use_it_not_ticked, "%1 pa shenjë");
    set_ui_text(txt_utilized_parts, "Pjesët e përdorura");
    set_ui_text(txt_utilized_sheets, "Fletët e përdorura");
    set_ui_text(txt_value, "Vlera");
    set_ui_text(txt_value_must_be_greater_than, "Vlera duhet të jetë më e madhe se zero");
    // The brackets list by hand what has no column: contour, mitre angles, rotation step,
    // mirroring, edge band thickness and identifier. If one of these gains a column, it has to be
    // taken out here too.
    set_ui_text(txt_values_without_a_csv_column,
                "Vlera pa kolonë %1 (kontur, kënde të prerjes së pjerrët, hap rrotullimi, pasqyrim, trashësi "
                "e shiritit anësor, identifikues)");
    set_ui_text(txt_was_not_saved, "%1 nuk u ruajt: %2");
    set_ui_text(txt_what_should_i_print, "Shouldfarë duhet të printoj");
    set_ui_text(txt_width, "gjerësi");
    // The closing colon leaves room for the cause, which has to be appended because the text has
    // no mark for it.
    set_ui_text(txt_writing_failed, "shkrimi dështoi:");
    set_ui_text(txt_you_already_have_the_latest, "Ju e keni tashmë të instaluar versionin më të ri!");
    set_ui_text(txt_you_cannot_mix_fractional_values,
                "Ju nuk mund të përzieni vlerat e thyesave me vlerat reale!");
}
