/*
 * Gives the interface identifiers their Croatian wording by handing literals to set_ui_text in one
 * straight run, with no condition and no result. Croatian inflects its words, so many texts are
 * built around the values they carry: a fixed noun stands before a file name, or a count follows a
 * colon, to keep the grammar right for whatever is filled in. Fragments that give a reason start
 * in lower case and have no full stop, which lets them follow a colon or sit in brackets. Long
 * sentences are cut into adjacent literals, and the blank at a cut must be written in one of the
 * pieces.
 */
#include "texts/ui_texts.h"

// Takes no language argument, and its calls name the same identifiers as the Chinese function
// without saying which language they belong to. Choosing between the two functions is therefore
// what chooses the language, and an identifier dropped from this list gets no Croatian wording.
void fill_ui_texts_croatian()
{
    set_ui_text(txt_2_panels, "2 ploče");
    // The noun is in the genitive plural, which suits a large limit: 500 gives “najviše 500
    // znakova”. The closing part tells the user that the entry was refused, not shortened.
    set_ui_text(txt_a_cell_editor_holds_at_most,
                "Uređivač ćelije prima najviše %1 znakova: tekst nije prihvaćen.");
    // “njezin” (its) is the form for a feminine owner, here datoteka, the file. The other reasons
    // about a file follow suit with njezina, njezinu and nju, so they fit messages whose subject
    // is “datoteka %1” and would clash with a masculine noun.
    set_ui_text(txt_a_section_of_it_does_not_read, "jedan njezin odjeljak nije moguće pročitati");
    // %1 is the name of an encoding, not a count: with UTF-8 the bracket ends “bajtovi koji nisu
    // UTF-8”. It covers two causes of a text changing on its way through a file, a control
    // character and bytes that are invalid in that encoding.
    set_ui_text(txt_a_text_that_would_read_back_otherwise,
                "Tekst koji bi se drukčije pročitao (kontrolni znak ili bajtovi koji nisu %1)");
    set_ui_text(txt_a_trim_is_negative, "obrez ruba je negativan ili nije broj");
    set_ui_text(txt_about, "Oko");
    set_ui_text(txt_accept, "Prihvatiti");
    set_ui_text(txt_adhesive_labels, "Naljepnice");
    set_ui_text(txt_all_discarded_scrap, "Sve odbacuju otpad");
    set_ui_text(txt_all_reused_scrap, "Sve reciklirani otpad");
    set_ui_text(txt_an_internal_error_occurred, "došlo je do unutarnje pogreške");
    set_ui_text(txt_an_optimization_parameter, "Parametar optimizacije");
    set_ui_text(txt_an_optimization_parameter_is_a, "Optimiranje parametara je pravi broj.");
    set_ui_text(txt_an_optimization_parameter_is_fractional, "Optimiranje parametara je djelomični broj.");
    set_ui_text(txt_area_of_utilized_parts, "Površina korištenih dijelova");
    set_ui_text(txt_area_of_utilized_sheets, "Površina korištenih listova");
    set_ui_text(txt_as_it_is, "Kako je");
    set_ui_text(txt_ascending, "Uzlazni");
    set_ui_text(txt_automatic, "Automatski");
    set_ui_text(txt_bottom, "Dno");
    set_ui_text(txt_cannot_connect_to_the_internet,
                "Povezivanje s Internetom nije moguće! Posjetite našu web stranicu putem preglednika.");
    // Ends at the colon with no blank or line break after it, like the other texts that introduce
    // a reason or a list. Whatever is appended has to bring its own separator, or it sticks to the
    // colon.
    set_ui_text(txt_cannot_create_file, "Nije moguće stvoriti datoteku:");
    // The value comes last, after a colon, so the sentence does not need to agree with it in case
    // or number.
    set_ui_text(txt_cells_right_of_the_last_column,
                "Ćelije desno od posljednjeg stupca tablice nisu zalijepljene: %1");
    set_ui_text(txt_change_cut_direction, "Promijenite smjer");
    set_ui_text(txt_clear, "Vedro");
    // The first piece ends in a blank because the compiler joins the pieces as they are; without
    // it the message would read “zapisati.Zatvoriti”. “bez njih” is plural and refers to both the
    // backup and the settings, so one answer settles both.
    set_ui_text(txt_close_without_a_backup_and_the_settings,
                "Inventar je spremljen, ali njegovu sigurnosnu kopiju i postavke nije moguće zapisati. "
                "Zatvoriti program bez njih?");
    set_ui_text(txt_close_without_a_backup_of_the_stock,
                "Inventar je spremljen, ali njegovu sigurnosnu kopiju nije moguće zapisati. Zatvoriti "
                "program bez sigurnosne kopije?");
    set_ui_text(txt_close_without_saving_the_settings,
                "Postavke nije moguće spremiti. Zatvoriti program bez spremanja postavki?");
    set_ui_text(txt_close_without_saving_the_stock,
                "Inventar nije moguće spremiti. Zatvoriti program bez spremanja inventara?");
    // “njihova” covers the stock and the settings together. This is the case with the greatest
    // loss, and both are named so that the user does not agree to close believing that just the
    // settings are at stake.
    set_ui_text(txt_close_without_saving_the_stock_and_the_settings,
                "Inventar i postavke nije moguće spremiti. Zatvoriti program bez njihova spremanja?");
    set_ui_text(txt_color, "Boja");
    set_ui_text(txt_columns, "Kolumne");
    // In the past tense, since it reports a replacement already made and does not ask for consent.
    // The clause between the commas gives the reason: the files cannot contain such characters.
    set_ui_text(txt_control_characters_were_replaced,
                "kontrolni znakovi, koje datoteke ne mogu sadržavati, zamijenjeni su razmacima");
    set_ui_text(txt_current_date, "Trenutni datum");
    set_ui_text(txt_current_version, "Trenutna verzija");
    set_ui_text(txt_custom_message, "Prilagođena poruka");
    set_ui_text(txt_customer, "Kupac");
    set_ui_text(txt_customer_name, "Naziv klijenta");
    set_ui_text(txt_cut_thickness, "Debljina rezanja");
    set_ui_text(txt_cuts, "Rezovi");
    set_ui_text(txt_delete, "Izbrisati");
    set_ui_text(txt_delete_piece, "Brisanje komad");
    set_ui_text(txt_delete_row, "Izbriši redak");
    set_ui_text(txt_descending, "Silazni");
    set_ui_text(txt_direction, "Smjer");
    set_ui_text(txt_disposed_scrap, "Odlagati otpad");
    set_ui_text(txt_do_you_want_to_delete, "Želite li izbrisati podatke?");
    set_ui_text(txt_do_you_want_to_save, "Želite li spremiti dijelove?");
    set_ui_text(txt_download, "preuzimanje datoteka");
    set_ui_text(txt_drawing, "Crteži");
    set_ui_text(txt_edge_bands, "Bendovi za rubove");
    set_ui_text(txt_export, "Izvoz");
    set_ui_text(txt_export_all_diagrams, "Izvezite sve dijagrame");
    set_ui_text(txt_export_all_to_a_single, "Izvezite sve u jednu datoteku");
    set_ui_text(txt_export_options, "Mogućnosti izvoza.");
    // “Ne” is the answer offered to the user, not the particle of negation, which is why it keeps
    // its capital in mid-sentence. In lower case, “ne ništa se ne zapisuje” would no longer point
    // to a choice.
    set_ui_text(txt_export_all_the_same, "Svejedno izvesti? Odabirom Ne ništa se ne zapisuje.");
    // The counts follow colons because a Croatian noun changes with its number (1 polje, 5 polja).
    // With 5 expected and 3 found it gives “očekivano polja: 5 (…), pronađeno: 3”, which stays
    // correct for other counts too.
    set_ui_text(txt_fields_expected, "očekivano polja: %1 (%2), pronađeno: %3");
    set_ui_text(txt_grinding, "brušenje debljina");
    set_ui_text(txt_group_identical_sheets, "Grupiranje istih listova");
    set_ui_text(txt_insert_piece, "Stavite komad");
    set_ui_text(txt_interface, "Sučelje");
    set_ui_text(txt_interface_settings, "Sučelje postavke");
    set_ui_text(txt_invalid_number, "Pogrešan broj");
    set_ui_text(txt_is_not_a_project, "%1 nije projekt:");
    set_ui_text(txt_it_cannot_be_planned, "ne može se planirati");
    set_ui_text(txt_it_holds_no, "ne sadrži %1");
    set_ui_text(txt_it_holds_no_rows, "ne sadrži retke");
    set_ui_text(txt_it_is_a_device, "to je uređaj");
    set_ui_text(txt_it_is_a_file_that_you_may_not_open, "to je datoteka koju ne smijete otvoriti");
    set_ui_text(txt_it_is_a_folder_not_a_file, "to je mapa, a ne datoteka");
    set_ui_text(txt_it_is_a_folder_that_is_not_empty, "to je mapa koja nije prazna");
    set_ui_text(txt_it_is_a_named_pipe, "to je imenovana cijev");
    set_ui_text(txt_it_is_a_socket, "to je utičnica");
    set_ui_text(txt_it_is_a_symbolic_link, "to je simbolička poveznica");
    set_ui_text(txt_it_is_another_users_file, "to je datoteka drugog korisnika koju ne smijete otvoriti");
    set_ui_text(txt_it_is_not_a_regular_file, "to nije obična datoteka");
    set_ui_text(txt_it_keeps_being_replaced, "stalno se zamjenjuje");
    set_ui_text(txt_it_is_read_only, "samo je za čitanje: njezina dopuštenja ne dopuštaju vam pisanje u nju");
    set_ui_text(txt_its_content_could_not_be_written, "njezin sadržaj nije moguće zapisati");
    set_ui_text(txt_its_link_cannot_be_followed, "njezinu poveznicu nije moguće slijediti");
    set_ui_text(txt_its_owner_could_not_read_it,
                "njezin vlasnik ne bi mogao čitati datoteku zapisanu na njezinu mjestu");
    set_ui_text(txt_label, "Oznaka");
    set_ui_text(txt_labels, "Oznake");
    set_ui_text(txt_layer_s_name, "Naziv sloja");
    set_ui_text(txt_left, "Lijevo");
    set_ui_text(txt_length, "Dužina");
    // A location built from a file and a line number: parts.csv and 12 give “parts.csv, redak 12”.
    // It has no full stop, so a reason can follow it.
    set_ui_text(txt_line_of_file, "%1, redak %2");
    // The bracket says the numbers count lines of the file, not rows of the table. The two drift
    // apart once a line is skipped, so passing table rows would send the user to the wrong place.
    set_ui_text(txt_lines_that_did_not_read_as_parts,
                "Retci datoteke koji nisu pročitani kao dijelovi (njihovi brojevi u datoteci)");
    set_ui_text(txt_load_and_append, "Load i dodavanje");
    set_ui_text(txt_margins_for_paper, "Margine za papir");
    set_ui_text(txt_margins_of_the_label, "Razlike u oznaci");
    set_ui_text(txt_material, "Materijal");
    set_ui_text(txt_maximal_cut_length, "Maksimalna duljina reza");
    set_ui_text(txt_measurement_unit, "Mjerenje jedinica");
    set_ui_text(txt_minimal_break_length, "Minimalna duljina preostale trake");
    set_ui_text(txt_minimal_break_size, "Minimalna veličina rupture");
    set_ui_text(txt_minimal_useful_size, "Minimalna korisna površina");
    set_ui_text(txt_move_piece, "Premjestiti komad.");
    set_ui_text(txt_name, "Ime");
    set_ui_text(txt_new_version, "Nova verzija");
    set_ui_text(txt_no_temporary_file_beside_it, "pokraj nje nije moguće stvoriti privremenu datoteku:");
    // Three pieces form one message, and the first two end in a blank so that “Piece nisu” and
    // “Ostali parametri” keep their words apart. Semicolons separate the possible causes; the text
    // lists them without saying which one applies.
    set_ui_text(txt_not_all_pieces_have_been,
                "Nisu svi dijelovi su optimizirane. Mogući uzroci: Nema dovoljno komada u skladištu; Piece "
                "nisu iskorišteni u optimizaciji; Materijali od potražnje i inventara ne podudaraju; Ostali "
                "parametri su pogrešno postavljen.");
    set_ui_text(txt_not_an_xml_document, "nije XML dokument");
    // Here the part comes before the total, so the marks stand in rising order, unlike in the
    // Chinese text. For 2 files out of 5 it reads “(2 od 5 koje zapisuje)”, and %3 takes the list
    // of names.
    set_ui_text(txt_numbered_files_exist,
                "Datoteke koje bi ovaj izvoz zamijenio (%1 od %2 koje zapisuje): %3.");
    // %1 is alone in its brackets because these leftovers come from an earlier export and are not
    // a share of the files being written. %2 lists them. The relative clause explains the danger:
    // they could be taken for sheets of the present plan.
    set_ui_text(txt_numbered_files_remain,
                "Numerirane datoteke iz ranijeg izvoza koje bi ovaj izvoz ostavio pokraj svojih, gdje bi se "
                "mogle zamijeniti s pločama ovog plana (%1): %2.");
    set_ui_text(txt_numbered_files_not_exported, "Ništa nije izvezeno: datoteku ovog izvoza nije bilo moguće "
                                                 "zapisati, a sve datoteke ostaju kakve su bile:");
    // Complements txt_numbered_files_written. If an export of 5 files fails on 2, this text takes
    // 2 and 5 and the other takes 3 and 5. The end of the sentence matters because a file of the
    // same name may still be there, holding the earlier content.
    set_ui_text(
        txt_numbered_files_not_written,
        "Nezapisane datoteke ovog izvoza (%1 od %2), ranije datoteke istih imena ostaju kakve su bile: %3.");
    set_ui_text(txt_numbered_files_refused,
                "Ništa nije izvezeno: datoteke ovog izvoza ne mogu se zapisati (%1 od %2):");
    set_ui_text(txt_numbered_files_written, "Zapisane datoteke ovog izvoza (%1 od %2): %3.");
    set_ui_text(txt_nothing_is_left_once, "nakon oduzimanja rubnih traka ili obreza ne ostaje ništa");
    set_ui_text(txt_nothing_was_optimized, "Ništa nije optimizirano.");
    set_ui_text(txt_number_of_pieces, "Broj komada");
    set_ui_text(txt_number_of_utilized_parts, "Broj iskorištenih komada.");
    set_ui_text(txt_only_rectangular_sheet_parts, "planiraju se samo pravokutni dijelovi od ploča");
    set_ui_text(txt_open, "Otvoreno");
    set_ui_text(txt_options, "Opcije");
    set_ui_text(txt_other_statistics, "Razni");
    set_ui_text(txt_parts_the_grid_does_not_show, "%1 dijelova koje tablica ne prikazuje");
    set_ui_text(txt_pieces, "Komadi");
    // The word and the capitals differ from txt_pieces just above, so the two identifiers are not
    // interchangeable here, although both have the same text in Chinese.
    set_ui_text(txt_pieces_title, "DIJELOVI");
    set_ui_text(txt_preview, "Pregled");
    set_ui_text(txt_price, "Cijena");
    set_ui_text(txt_print, "Tiskati");
    set_ui_text(txt_printing, "tiskanje");
    set_ui_text(txt_priority, "Prioritet");
    set_ui_text(txt_project, "projekt");
    set_ui_text(txt_quantity, "Količina");
    set_ui_text(txt_results, "Rezultati");
    set_ui_text(txt_reused_waste, "Ponovno upotrijebiti otpad");
    set_ui_text(txt_right, "Desno");
    set_ui_text(txt_rotated, "Rotirano");
    set_ui_text(txt_rotation, "Rotacija");
    set_ui_text(txt_row, "red");
    set_ui_text(txt_rows, "Redovi");
    set_ui_text(txt_running_time, "trčanje vrijeme");
    set_ui_text(txt_save, "Spasiti");
    set_ui_text(txt_save_as, "Spremi kao");
    set_ui_text(txt_save_everything, "Spremi sve");
    set_ui_text(
        txt_save_it_in_utf8_instead,
        "Spremiti datoteku radije u %1 s oznakom redoslijeda bajtova? Odabirom Ne ništa se ne zapisuje.");
    set_ui_text(txt_save_the_parts_as_an_xml_file,
                "Spremiti dijelove radije kao datoteku %1? Ne ih ipak sprema kao %2.");
    set_ui_text(txt_scrap, "Gubljenje");
    set_ui_text(txt_scrap_s_size, "Pokazuju veličinu otpada");
    set_ui_text(txt_settings, "Postavke");
    set_ui_text(txt_sheet, "List");
    set_ui_text(txt_sizes, "Veličine");
    set_ui_text(txt_sort, "Vrsta");
    set_ui_text(txt_statistics, "Statistika");
    set_ui_text(txt_stock_title, "Inventar");
    set_ui_text(txt_stopping, "Zaustavljanje...");
    set_ui_text(txt_tables, "Stolovi ");
    set_ui_text(txt_technical, "Tehnički");
    set_ui_text(txt_texture, "Tekstura");
    set_ui_text(txt_texture_direction, "Smjer vlakana");
    // The noun “datoteka” stands before %1 and takes the case ending, so the file name can be
    // inserted unchanged. The same device appears as “datoteku %1” where the file is the object
    // and “datoteke %2” where a genitive is needed; removing the noun would leave the name without
    // a case.
    set_ui_text(txt_the_accepted_plan_placed_every_part,
                "Popis dijelova je prazan (prihvaćeni plan rasporedio je sve dijelove). Spremanjem bi "
                "datoteka %1 ostala bez svojih %2 dijelova. Spremiti prazan popis?");
    set_ui_text(txt_the_code_page_has_no_byte_for,
                "%1, kodna stranica datoteke %2, nema bajt za neke znakove dijelova.");
    set_ui_text(txt_the_column_is_empty, "%1 je prazno");
    set_ui_text(txt_the_column_is_not_a_number, "%1 %2 nije broj zapisan s %3 kao decimalnim znakom");
    set_ui_text(txt_the_column_is_not_a_whole, "%1 %2 nije cijeli broj");
    set_ui_text(txt_the_column_is_too_large, "%1 %2 je prevelik");
    set_ui_text(txt_the_command_could_not_be_finished,
                "Naredba nije mogla biti dovršena. Vaši su podaci sačuvani; spremite svoj rad.");
    set_ui_text(txt_the_csv_format_cannot_keep,
                "Spremljeni kao %1, dijelovi ovih redaka izgubili bi ono što taj format ne može zadržati:");
    // %1 is the format first chosen, %2 the reason it would not reopen and %3 the format offered
    // instead. A full stop follows %2, so the reason should come without one. The two line breaks
    // set the question apart from the explanation.
    set_ui_text(txt_the_csv_would_not_open_again,
                "Spremljena kao %1, datoteka se ne bi ponovno otvorila: %2.\n\nSpremiti dijelove radije kao "
                "datoteku %3? Odabirom Ne ništa se ne zapisuje.");
    set_ui_text(txt_the_data_are_empty, "Podaci su prazna!");
    set_ui_text(txt_the_fields_are_not_separated_by,
                "polja nisu odvojena znakom %1, razdjelnikom koji ovaj uvoz očekuje");
    set_ui_text(txt_the_file_already_exists_replace, "%1 već postoji. Želite li ga zamijeniti?");
    set_ui_text(txt_the_file_could_not_be_replaced, "datoteku nije moguće zamijeniti:");
    set_ui_text(txt_the_file_does_not_read_and,
                "Datoteku %1 nije moguće pročitati (%2) niti ju je moguće skloniti (%3). Ostaje kakva jest.");
    set_ui_text(txt_the_file_does_not_read_it_was,
                "Datoteku %1 nije moguće pročitati (%2). Sačuvana je kao %3 i program se pokreće bez nje.");
    set_ui_text(txt_the_file_is_not_a_parts_file,
                "Datoteka %1 nije datoteka dijelova (%2 ili %3); ništa nije učitano.");
    // This text and the next two report different limits: what one optimization can take, what the
    // program can take of the element named by %1, and what one list can take. All three end by
    // saying that nothing was loaded, so they do not suit a partly loaded file.
    set_ui_text(txt_the_file_holds_more_units, "Datoteka sadrži više komada ili listova nego što jedna "
                                               "optimizacija može primiti; ništa nije učitano");
    set_ui_text(txt_the_file_holds_more_elements,
                "Datoteka sadrži više elemenata %1 nego što program može primiti; ništa nije učitano");
    set_ui_text(txt_the_file_holds_more_rows,
                "Datoteka sadrži više redaka nego što jedan popis može primiti; ništa nije učitano");
    set_ui_text(txt_the_fractional_values_must_be, "U djelomični vrijednosti moraju biti zaokružena na:");
    set_ui_text(txt_the_left_and_right_margins, "Lijeva i desna margina ne ostavljaju mjesta za oznake.");
    set_ui_text(txt_the_length_of_the_cut, "Duljina reza");
    set_ui_text(txt_the_line_is_longer_than, "redak je dulji od %1 znakova");
    // %1 is the encoding promised by the byte order mark and %2 the one actually used for the
    // line. With UTF-8 and windows-1250 it says the line is not in UTF-8 and was read as
    // windows-1250, so the line was kept, not dropped.
    set_ui_text(txt_the_line_is_not_utf8,
                "redak nije u %1, kako navodi oznaka redoslijeda bajtova datoteke; pročitan je kao %2");
    set_ui_text(txt_the_list_would_hold_more_rows, "%1: popis bi imao više od %2 redaka, više nego što "
                                                   "njegova datoteka može primiti; ništa nije promijenjeno.");
    // Explains why a missing lock ends the program: without it a second copy could undo the
    // changes of this one. A copy that is already open has its own text,
    // txt_the_program_is_already_running, which sends the user to that window instead of asking
    // for a file to be removed.
    set_ui_text(txt_the_lock_file_cannot_be_made,
                "Program ne može stvoriti svoju datoteku zaključavanja %1: %2. Bez zaključavanja druga "
                "kopija programa mogla bi poništiti promjene ove, pa se program zatvara. Uklonite %1 i "
                "ponovno pokrenite program.");
    set_ui_text(txt_the_margin_of_the_label_leaves, "Margina oznake ne ostavlja mjesta za njezin tekst.");
    set_ui_text(txt_the_number_is_too_big,
                "Broj je prevelik ili ima previše decimalnih znakova nakon razdvajanja!");
    set_ui_text(txt_the_number_of_columns_must, "Broj kolumni mora biti između %1 i %2.");
    set_ui_text(txt_the_number_of_rows_must, "Broj redova mora biti između %1 i %2.");
    set_ui_text(txt_the_optimization_cannot_go_on, "Optimizacija se ne može nastaviti: %1.");
    set_ui_text(txt_the_outline_has_too_many_vertices, "obris ima previše vrhova");
    set_ui_text(txt_the_parts_could_not_be_saved, "Dijelove nije moguće spremiti:");
    set_ui_text(txt_the_parts_file_does_not_read, "Datoteku dijelova %1 nije moguće pročitati.");
    set_ui_text(txt_the_parts_have_been_changed, "Potražnja je promijenjen. Želite li spasiti?");
    set_ui_text(txt_the_parts_list_is_empty, "Popis dijelova je prazan. Spremanjem bi datoteka %1 ostala bez "
                                             "svojih %2 dijelova. Spremiti prazan popis?");
    set_ui_text(txt_the_parts_were_not_saved, "Dijelovi nisu spremljeni: %1 nije ni datoteka %2 ni %3.");
    set_ui_text(txt_the_piece_does_not_fit, "Komad ne stane u ovo slobodno područje.");
    // One of two refusals to accept a plan. This one applies when the plan has been booked before,
    // and txt_the_stock_does_not_hold_the_sheets when the stock list lacks some of its sheets. The
    // user can act on the second but not on the first.
    set_ui_text(txt_the_plan_is_booked_already,
                "Ovaj plan je već knjižen, pa ga nije moguće ponovno prihvatiti.");
    set_ui_text(txt_the_plan_would_hold_more, "Plan bi sadržavao više komada, rezova ili ostataka nego što "
                                              "datoteka projekta može primiti; ništa nije umetnuto.");
    set_ui_text(txt_the_program_is_already_running,
                "Program je već pokrenut. Koristite prozor koji je otvoren.");
    set_ui_text(txt_the_project_could_not_be_saved, "Projekt nije moguće spremiti:");
    set_ui_text(txt_the_quantity_is_negative, "količina je negativna");
    set_ui_text(txt_the_range_for_scrap, "Rokovi za otpad");
    set_ui_text(txt_the_setting_is_negative, "postavka je negativna ili nije broj");
    set_ui_text(txt_the_sheets_stay_grouped, "Ploče ostaju grupirane: pojedinačno bi sadržavale više od %1 "
                                             "komada, više nego što daje jedna optimizacija.");
    set_ui_text(txt_the_sheets_stay_grouped_by_cuts,
                "Ploče ostaju grupirane: pojedinačno bi sadržavale više od %1 rezova ili ostataka, više nego "
                "što datoteka projekta može primiti.");
    set_ui_text(txt_the_sheets_stay_grouped_by_memory,
                "Ploče ostaju grupirane: pojedinačno bi njihovi komadi, rezovi, ostaci i tekstovi zauzeli "
                "više od %1 MB memorije.");
    set_ui_text(txt_the_size_is_negative, "mjera je negativna");
    set_ui_text(txt_the_size_is_not_a_number, "mjera nije broj");
    set_ui_text(txt_the_size_is_too_small, "mjera je premala za rezanje");
    set_ui_text(txt_the_stock_could_not_be_saved, "Skladište nije moguće spremiti:");
    set_ui_text(txt_the_stock_was_saved_without_its_backup,
                "Skladište je spremljeno, ali njegovu sigurnosnu kopiju nije moguće zapisati:");
    set_ui_text(txt_the_top_and_bottom_margins, "Gornja i donja margina ne ostavljaju mjesta za oznake.");
    set_ui_text(txt_the_width_is_missing, "nedostaje širina");
    // %1 is the file format and %2 the number of rows affected, placed after a colon to avoid
    // agreement with the noun. A table with data in column 16 is a case for this warning; one that
    // ends at column 15 is not.
    set_ui_text(txt_the_xml_file_would_not_keep,
                "Datoteka %1 ne bi sačuvala stupce nakon petnaestog; retci koji ih sadrže: %2.");
    set_ui_text(txt_there_is_no_such_file, "takva datoteka ne postoji");
    set_ui_text(txt_the_stock_does_not_hold_the_sheets,
                "Popis inventara ne sadrži sve listove ovog plana, pa ga nije moguće prihvatiti.");
    set_ui_text(txt_there_is_not_enough_memory, "nema dovoljno memorije");
    set_ui_text(txt_thickness, "Debljina");
    set_ui_text(txt_title, "Naslov");
    set_ui_text(txt_tolerance_for_edge_bands, "Tolerancija za Kantovanje");
    set_ui_text(txt_tolerance_for_height, "Tolerancija za visinu");
    set_ui_text(txt_too_many_pieces_and_sheets,
                "Previše komada i ploča za jednu optimizaciju: %1 do %2, najviše %3.");
    set_ui_text(txt_top, "Vrh");
    set_ui_text(txt_total_used_area, "Ukupna površina koristi");
    // The limit %1 is the same kind of figure as in txt_a_cell_editor_holds_at_most, but nothing
    // has been refused here: the long text stays in its cell, and typing over the cell replaces it
    // as a whole.
    set_ui_text(txt_too_long_to_edit_in_its_cell,
                "Ovaj je tekst predug za uređivanje u svojoj ćeliji (više od %1 znakova). Ostaje kakav "
                "jest; tekst upisan preko ćelije zamjenjuje ga.");
    // The characters = and | are what the user types, and a blank stands for no direction. They
    // must remain exactly those the input accepts, whatever happens to the words around them.
    set_ui_text(txt_type_a_texture_direction, "Upišite = ili | za smjer teksture ili razmak za nijedan.");
    set_ui_text(txt_trim, "Podrezati");
    set_ui_text(txt_undo_accept, "Poništi Prihvati");
    set_ui_text(txt_updates, "Nadopune");
    set_ui_text(txt_use_it, "Koristite ga");
    set_ui_text(txt_use_it_not_ticked, "%1 nije označeno");
    set_ui_text(txt_utilized_parts, "Iskorišteni dijelovi");
    set_ui_text(txt_utilized_sheets, "Iskorišteni listova");
    set_ui_text(txt_value, "Vrijednost");
    set_ui_text(txt_value_must_be_greater_than, "Vrijednost mora biti veća od nule");
    // The bracket spells out which values have no column in the format named by %1. The list is
    // fixed in the literal, so it has to be edited by hand, in both languages, when the set of
    // such values changes.
    set_ui_text(txt_values_without_a_csv_column,
                "Vrijednosti bez stupca u %1 (obris, kutovi kosog reza, korak rotacije, zrcaljenje, debljina "
                "rubne trake, identifikator)");
    // The feminine ending of “spremljena” agrees with datoteka even though the noun is not
    // written, so %1 is expected to be a file. %2 is the reason and comes last, after the colon.
    set_ui_text(txt_was_not_saved, "%1 nije spremljena: %2");
    set_ui_text(txt_what_should_i_print, "Što bih trebao ispisati");
    set_ui_text(txt_width, "Širina");
    set_ui_text(txt_writing_failed, "zapisivanje nije uspjelo:");
    set_ui_text(txt_you_already_have_the_latest, "Već imate instaliranu najnoviju verziju!");
    set_ui_text(txt_you_cannot_mix_fractional_values,
                "Vi ne možete miješati decimalnih vrijednosti sa stvarnim vrijednostima!");
}
