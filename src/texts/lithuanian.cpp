/*
 * Hands the Lithuanian wording of the user interface to set_ui_text, one text per id, in a
 * straight run of calls with no branches and no state of its own. Short captions stand beside
 * complete messages and beside lower-case clauses that read as the reason within or after a longer
 * message. Markers such as %1 and %2 are passed on as they stand, since no values for them exist
 * here. Their numbers tie the text to its arguments, so wording may move a marker within the
 * sentence but must not renumber it. The literals hold letters outside ASCII, so the file has to
 * stay in the encoding the compiler reads.
 */
#include "texts/ui_texts.h"

// An entry is found by its id and not by its place, so lines can move without a text landing under
// another id. fill_ui_texts_malaysian goes through the same ids in the same order; keeping the two
// in step lets a missing entry show up when they are compared side by side.
void fill_ui_texts_lithuanian()
{
    set_ui_text(txt_2_panels, "2 skydai");
    // %1 takes the limit in characters. The part after the colon says the text was not accepted,
    // so this fits a refusal of the whole input and not a case where the input is cut down to the
    // limit.
    set_ui_text(txt_a_cell_editor_holds_at_most,
                "Langelio rengyklėje telpa ne daugiau kaip %1 simbolių: tekstas nepriimtas.");
    // Starts in lower case and has no full stop because it reads as a clause inside another
    // sentence. The pronoun "jo" is masculine and agrees with failas, a file; a feminine noun
    // would need "jos".
    set_ui_text(txt_a_section_of_it_does_not_read, "vienos jo dalies nepavyksta perskaityti");
    // %1 sits after "bytes that are not", so it takes the name of an encoding: with UTF-8 the
    // bracket ends "kurie nėra UTF-8)". Both cases the heading covers are named, control
    // characters and undecodable bytes.
    set_ui_text(txt_a_text_that_would_read_back_otherwise,
                "Tekstas, kuris būtų perskaitytas kitaip (valdymo simbolis arba baitai, kurie nėra %1)");
    // One text serves two failures, a negative trim and a trim that is not a number. A NaN
    // compares false with "less than zero", so a caller needs a separate test to reach this text
    // in the second case.
    set_ui_text(txt_a_trim_is_negative, "krašto apipjovimas neigiamas arba ne skaičius");
    set_ui_text(txt_about, "Apie");
    set_ui_text(txt_accept, "Priimti");
    set_ui_text(txt_adhesive_labels, "Lipnios etiketės");
    set_ui_text(txt_all_discarded_scrap, "Visas išmestos atliekos");
    set_ui_text(txt_all_reused_scrap, "Visos pakartotinai panaudotos atliekos");
    set_ui_text(txt_an_internal_error_occurred, "įvyko vidinė klaida");
    set_ui_text(txt_an_optimization_parameter, "Optimizavimo parametras");
    set_ui_text(txt_an_optimization_parameter_is_a, "Optimizavimo parametras yra realusis skaičius.");
    set_ui_text(txt_an_optimization_parameter_is_fractional,
                "Optimizavimo parametras yra trupmeninis skaičius.");
    set_ui_text(txt_area_of_utilized_parts, "Panaudotų dalių plotas");
    set_ui_text(txt_area_of_utilized_sheets, "Panaudotų lakštų plotas");
    set_ui_text(txt_as_it_is, "Taip kaip yra");
    set_ui_text(txt_ascending, "Didėjančia tvarka");
    set_ui_text(txt_automatic, "Automatinis");
    set_ui_text(txt_bottom, "Apačia");
    set_ui_text(txt_cannot_connect_to_the_internet,
                "Neįmanoma prisijungti prie interneto! Apsilankykite mūsų svetainėje iš naršyklės.");
    set_ui_text(txt_cannot_create_file, "Nepavyksta sukurti failo:");
    set_ui_text(txt_cells_right_of_the_last_column,
                "Langeliai dešiniau paskutinio lentelės stulpelio nebuvo įklijuoti: %1");
    set_ui_text(txt_change_cut_direction, "Pakeiskite pjovimo kryptį");
    set_ui_text(txt_clear, "Išvalyti");
    // This and the next four questions cover five different outcomes of saving at exit: backup and
    // settings failed, backup failed, settings failed, stock failed, stock and settings failed.
    // The first two state that the stock itself is saved. Mixing up the ids would tell the user
    // that data is on disk when it is not.
    set_ui_text(txt_close_without_a_backup_and_the_settings,
                "Atsargos išsaugotos, tačiau jų atsarginės kopijos ir nustatymų įrašyti nepavyko. Ar "
                "uždaryti programą be jų?");
    // The compiler joins neighbouring literals with nothing between them, so the space before a
    // closing quote is part of the sentence. Without it "be " and "atsarginės" would come out as
    // "beatsarginės".
    set_ui_text(txt_close_without_a_backup_of_the_stock,
                "Atsargos išsaugotos, tačiau jų atsarginės kopijos įrašyti nepavyko. Ar uždaryti programą be "
                "atsarginės kopijos?");
    set_ui_text(txt_close_without_saving_the_settings,
                "Nustatymų nepavyko išsaugoti. Ar uždaryti programą jų neišsaugojus?");
    set_ui_text(txt_close_without_saving_the_stock,
                "Atsargų nepavyko išsaugoti. Ar uždaryti programą neišsaugojus atsargų?");
    set_ui_text(txt_close_without_saving_the_stock_and_the_settings,
                "Atsargų ir nustatymų nepavyko išsaugoti. Ar uždaryti programą jų neišsaugojus?");
    set_ui_text(txt_color, "Spalva");
    set_ui_text(txt_columns, "Stulpeliai");
    set_ui_text(txt_control_characters_were_replaced,
                "valdymo simboliai, kurių failai negali turėti, pakeisti tarpais");
    set_ui_text(txt_current_date, "Dabartinė data");
    set_ui_text(txt_current_version, "Dabartinė versija");
    set_ui_text(txt_custom_message, "Individualizuotas pranešimas");
    set_ui_text(txt_customer, "Klientas");
    set_ui_text(txt_customer_name, "Kliento pavadinimas");
    set_ui_text(txt_cut_thickness, "Pjūvio storis");
    set_ui_text(txt_cuts, "Pjūviai");
    set_ui_text(txt_delete, "Ištrinti");
    set_ui_text(txt_delete_piece, "Ištrinti detalę");
    set_ui_text(txt_delete_row, "Ištrinti eilutę");
    set_ui_text(txt_descending, "Mažėjančia tvarka");
    set_ui_text(txt_direction, "Kryptis");
    set_ui_text(txt_disposed_scrap, "Pašalintos atleikas");
    set_ui_text(txt_do_you_want_to_delete, "Ar norite ištrinti duomenis?");
    set_ui_text(txt_do_you_want_to_save, "Ar norite išsaugoti dalis?");
    set_ui_text(txt_download, "parsisiųsti");
    set_ui_text(txt_drawing, "Piešimas");
    set_ui_text(txt_edge_bands, "Briaunos juostos");
    set_ui_text(txt_export, "Eksportuoti");
    set_ui_text(txt_export_all_diagrams, "Eksportuoti visas schemas");
    set_ui_text(txt_export_all_to_a_single, "Eksportuokite viską į vieną failą");
    set_ui_text(txt_export_options, "Eksporto parinktys");
    // The last sentence tells the user what answering No does: nothing is written. The code that
    // asks has to keep that promise and leave the target files alone on No.
    set_ui_text(txt_export_all_the_same, "Vis tiek eksportuoti? Ne nieko neįrašo.");
    // %1 is the expected number of fields, %2 a remark on them in brackets, %3 the number found.
    // With 5, "a;b;c;d;e" and 3 it reads "tikėtasi 5 laukų (a;b;c;d;e), rasta 3".
    set_ui_text(txt_fields_expected, "tikėtasi %1 laukų (%2), rasta %3");
    set_ui_text(txt_grinding, "Šlifavimas");
    set_ui_text(txt_group_identical_sheets, "Sugrupuoti identiškus lakštus");
    set_ui_text(txt_insert_piece, "Įterpti detalę");
    set_ui_text(txt_interface, "Sąsaja");
    set_ui_text(txt_interface_settings, "Sąsajos nustatymai");
    set_ui_text(txt_invalid_number, "Neteisingas numeris");
    // Ends in a colon so that a reason can follow it. Together with txt_not_an_xml_document and a
    // file a.xml it would read "a.xml nėra projektas: tai ne XML dokumentas".
    set_ui_text(txt_is_not_a_project, "%1 nėra projektas:");
    // The pronoun is feminine here, which suits detalė (a part) or eilutė (a row). The clauses
    // about files below use masculine forms, so the two kinds are not interchangeable after a
    // given noun.
    set_ui_text(txt_it_cannot_be_planned, "jos negalima suplanuoti");
    set_ui_text(txt_it_holds_no, "jame nėra %1");
    set_ui_text(txt_it_holds_no_rows, "jame nėra eilučių");
    set_ui_text(txt_it_is_a_device, "tai įrenginys");
    set_ui_text(txt_it_is_a_file_that_you_may_not_open, "tai failas, kurio jums neleidžiama atverti");
    set_ui_text(txt_it_is_a_folder_not_a_file, "tai aplankas, o ne failas");
    set_ui_text(txt_it_is_a_folder_that_is_not_empty, "tai aplankas, kuris nėra tuščias");
    set_ui_text(txt_it_is_a_named_pipe, "tai pavadintas kanalas");
    set_ui_text(txt_it_is_a_socket, "tai lizdas");
    set_ui_text(txt_it_is_a_symbolic_link, "tai simbolinė nuoroda");
    // Says more than txt_it_is_a_file_that_you_may_not_open: it also claims that the file belongs
    // to another user. It is right only where the owner has been compared, not merely where
    // opening was denied.
    set_ui_text(txt_it_is_another_users_file, "tai kito naudotojo failas, kurio jums neleidžiama atverti");
    set_ui_text(txt_it_is_not_a_regular_file, "tai nėra įprastas failas");
    set_ui_text(txt_it_keeps_being_replaced, "jis nuolat keičiamas");
    set_ui_text(txt_it_is_read_only, "jis skirtas tik skaityti: jo teisės neleidžia jums į jį rašyti");
    set_ui_text(txt_its_content_could_not_be_written, "nepavyko įrašyti jo turinio");
    set_ui_text(txt_its_link_cannot_be_followed, "negalima sekti jo nuorodos");
    // The file the owner could not read is the new one written in place of the old, not the old
    // one. Replacing a file can change its owner and permissions, which is how its former owner
    // may lose access.
    set_ui_text(txt_its_owner_could_not_read_it,
                "jo savininkas negalėtų perskaityti vietoj jo įrašyto failo");
    set_ui_text(txt_label, "Etiketė");
    set_ui_text(txt_labels, "Etiketės");
    set_ui_text(txt_layer_s_name, "Sluoksnio vardas");
    set_ui_text(txt_left, "Kairė");
    set_ui_text(txt_length, "Ilgis");
    set_ui_text(txt_line_of_file, "%1, %2 eilutė");
    set_ui_text(txt_lines_that_did_not_read_as_parts,
                "Failo eilutės, kurių nepavyko perskaityti kaip detalių (jų numeriai faile)");
    set_ui_text(txt_load_and_append, "Įkelkite ir pridėkite");
    set_ui_text(txt_margins_for_paper, "Popieriaus paraštės");
    set_ui_text(txt_margins_of_the_label, "Etiketės paraštės");
    set_ui_text(txt_material, "Medžiaga");
    set_ui_text(txt_maximal_cut_length, "Maksimalus pjūvio ilgis");
    set_ui_text(txt_measurement_unit, "Matavimo vienetas");
    set_ui_text(txt_minimal_break_length, "Mažiausias likutinės juostos ilgis");
    set_ui_text(txt_minimal_break_size, "Minimalus lūžio dydis");
    set_ui_text(txt_minimal_useful_size, "Minimalus naudingas dydis");
    set_ui_text(txt_move_piece, "Perkelti detalę");
    set_ui_text(txt_name, "vardas");
    set_ui_text(txt_new_version, "Nauja versija");
    set_ui_text(txt_no_temporary_file_beside_it, "šalia jo nepavyksta sukurti laikinojo failo:");
    set_ui_text(
        txt_not_all_pieces_have_been,
        "Ne visos detalės buvo optimizuotos. Galimos priežastys: sandėlyje nepakanka vienetų. Gabalai "
        "neįgalinti. Detalių ir atsargų medžiagos skiriasi. Kiti parametrai buvo neteisingai nustatyti.");
    set_ui_text(txt_not_an_xml_document, "tai ne XML dokumentas");
    // %1 counts the files that would be replaced, %2 the files the export writes, and %3 lists the
    // names. With 2, 5 and "a1, a2" the end reads "(2 iš 5, kuriuos jis rašo): a1, a2." The full
    // stop belongs to the text, so the list should not bring its own.
    set_ui_text(txt_numbered_files_exist,
                "Failai, kuriuos šis eksportas pakeistų (%1 iš %2, kuriuos jis rašo): %3.");
    // Here %2 is the list of names, while in the neighbouring texts %2 is a total and %3 the list.
    // Passing the same three arguments as for txt_numbered_files_exist would print a number where
    // the names belong.
    set_ui_text(txt_numbered_files_remain,
                "Sunumeruoti ankstesnio eksporto failai, kuriuos šis eksportas paliktų šalia savųjų, kur "
                "juos būtų galima palaikyti šio plano lakštais (%1): %2.");
    // States that every file is unchanged, so it fits an export that failed as a whole. A partial
    // result is described by txt_numbered_files_not_written, which speaks for the unwritten files
    // alone, together with txt_numbered_files_written.
    set_ui_text(
        txt_numbered_files_not_exported,
        "Niekas nebuvo eksportuota: šio eksporto failo įrašyti nepavyko, ir visi failai lieka nepakitę:");
    set_ui_text(
        txt_numbered_files_not_written,
        "Neįrašyti šio eksporto failai (%1 iš %2), ankstesni tų pačių pavadinimų failai lieka nepakitę: %3.");
    set_ui_text(txt_numbered_files_refused,
                "Niekas nebuvo eksportuota: šio eksporto failų negalima įrašyti (%1 iš %2):");
    set_ui_text(txt_numbered_files_written, "Įrašyti šio eksporto failai (%1 iš %2): %3.");
    // Covers a remainder of zero as well as one below it. A part 30 wide that loses 15 at each of
    // two opposite edges leaves 30 - 15 - 15 = 0, which is already nothing to cut.
    set_ui_text(txt_nothing_is_left_once, "atėmus briaunų juostas ar krašto apipjovimus nieko nelieka");
    set_ui_text(txt_nothing_was_optimized, "Niekas nebuvo optimizuota.");
    set_ui_text(txt_number_of_pieces, "Dalių skaičius");
    set_ui_text(txt_number_of_utilized_parts, "Panaudotų dalių skaičius");
    set_ui_text(txt_only_rectangular_sheet_parts, "planuojamos tik stačiakampės lakšto detalės");
    set_ui_text(txt_open, "Atidaryti");
    set_ui_text(txt_options, "Pasirinktys");
    set_ui_text(txt_other_statistics, "Kita statistika");
    set_ui_text(txt_parts_the_grid_does_not_show, "%1 detalės, kurių lentelė nerodo");
    set_ui_text(txt_pieces, "Detalės");
    // Same word as txt_pieces in this language, yet the two ids cannot be merged: the Malay texts
    // for them differ.
    set_ui_text(txt_pieces_title, "Detalės");
    set_ui_text(txt_preview, "Peržiūra");
    set_ui_text(txt_price, "Kaina");
    set_ui_text(txt_print, "Spausdinti");
    set_ui_text(txt_printing, "Spausdinimas");
    set_ui_text(txt_priority, "Prioritetas");
    set_ui_text(txt_project, "Projektas");
    set_ui_text(txt_quantity, "Kiekis");
    set_ui_text(txt_results, "Rezultatai");
    set_ui_text(txt_reused_waste, "Pakartotinai panaudotos atliekos");
    set_ui_text(txt_right, "Dešinė");
    set_ui_text(txt_rotated, "Pasukta");
    set_ui_text(txt_rotation, "Pasukimas");
    set_ui_text(txt_row, "Eilutė");
    set_ui_text(txt_rows, "Eilutės");
    set_ui_text(txt_running_time, "veikimo laikas");
    set_ui_text(txt_save, "Išsaugoti");
    set_ui_text(txt_save_as, "Išsaugoti kaip");
    set_ui_text(txt_save_everything, "Išsaugokite viską");
    set_ui_text(txt_save_it_in_utf8_instead,
                "Ar vietoj to išsaugoti failą %1 koduote su baitų tvarkos žyme? Ne nieko neįrašo.");
    // No means something else here than in the question about the encoding just above: the parts
    // are still saved, as %2. A shared handler that treats No as "write nothing" would contradict
    // this text.
    set_ui_text(txt_save_the_parts_as_an_xml_file,
                "Ar išsaugoti detales kaip %1 failą? Ne vis tiek jas išsaugo kaip %2.");
    set_ui_text(txt_scrap, "Atliekos");
    set_ui_text(txt_scrap_s_size, "Atliekos dydis");
    set_ui_text(txt_settings, "Nustatymai");
    set_ui_text(txt_sheet, "Lakštas");
    set_ui_text(txt_sizes, "Dydžiai");
    set_ui_text(txt_sort, "Rūšiuoti");
    set_ui_text(txt_statistics, "Statistika");
    set_ui_text(txt_stock_title, "Atsargos");
    set_ui_text(txt_stopping, "Stabdoma...");
    set_ui_text(txt_tables, "Stalai");
    set_ui_text(txt_technical, "Techninis");
    set_ui_text(txt_texture, "Tekstūros");
    set_ui_text(txt_texture_direction, "Tekstūros krypti");
    // The same question as txt_the_parts_list_is_empty with a reason in brackets: an accepted plan
    // has placed all the parts. %1 is the file to be overwritten and %2 the number of parts it
    // would lose.
    set_ui_text(txt_the_accepted_plan_placed_every_part,
                "Detalių sąrašas tuščias (priimtas planas išdėstė visas detales). Jį išsaugojus, %1 liktų be "
                "savo %2 detalių. Ar išsaugoti tuščią sąrašą?");
    set_ui_text(txt_the_code_page_has_no_byte_for,
                "%1, failo %2 kodų lentelė, neturi baito kai kuriems detalių simboliams.");
    set_ui_text(txt_the_column_is_empty, "%1 tuščias");
    // %1 is the column, %2 the value as written and %3 the decimal separator. With "Ilgis", 12.5
    // and a comma it starts "Ilgis 12.5 nėra skaičius", which shows why a number that looks
    // correct is refused: its separator is not the expected one.
    set_ui_text(txt_the_column_is_not_a_number,
                "%1 %2 nėra skaičius, užrašytas su %3 kaip dešimtainiu skyrikliu");
    set_ui_text(txt_the_column_is_not_a_whole, "%1 %2 nėra sveikasis skaičius");
    set_ui_text(txt_the_column_is_too_large, "%1 %2 per didelis");
    set_ui_text(txt_the_command_could_not_be_finished,
                "Komandos nepavyko užbaigti. Jūsų duomenys išsaugoti; išsaugokite savo darbą.");
    set_ui_text(txt_the_csv_format_cannot_keep,
                "Išsaugojus kaip %1, šių eilučių detalės prarastų tai, ko tas formatas negali išlaikyti:");
    // The two line feeds leave an empty line between the reason and the question. %1 is the format
    // that would fail, %2 the reason and %3 the format offered instead, so swapping the outer two
    // would offer the failing format again.
    set_ui_text(txt_the_csv_would_not_open_again, "Išsaugotas kaip %1, failas nebeatsidarytų: %2.\n\nAr "
                                                  "išsaugoti detales kaip %3 failą? Ne nieko neįrašo.");
    set_ui_text(txt_the_data_are_empty, "Nėra duomenų!");
    set_ui_text(txt_the_fields_are_not_separated_by,
                "laukai neatskirti simboliu %1, kurio tikisi šis importas");
    set_ui_text(txt_the_file_already_exists_replace, "%1 jau yra. Ar norite jį pakeisti?");
    set_ui_text(txt_the_file_could_not_be_replaced, "nepavyko pakeisti failo:");
    // %2 says why the file cannot be read and %3 why it could not be moved aside. The next text
    // has the same number of markers, but there %3 is the name the file was kept under; only the
    // two id names tell these uses apart.
    set_ui_text(txt_the_file_does_not_read_and, "Failo %1 nepavyksta perskaityti (%2) ir nepavyko padėti į "
                                                "šalį (%3). Jis paliekamas toks, koks yra.");
    set_ui_text(
        txt_the_file_does_not_read_it_was,
        "Failo %1 nepavyksta perskaityti (%2). Jis išsaugotas kaip %3, o programa paleidžiama be jo.");
    set_ui_text(txt_the_file_is_not_a_parts_file,
                "Failas %1 nėra detalių failas (%2 arba %3); nieko neįkelta.");
    set_ui_text(
        txt_the_file_holds_more_units,
        "Faile yra daugiau detalių ar lakštų, nei gali priimti vienas optimizavimas; niekas neįkelta");
    set_ui_text(txt_the_file_holds_more_elements,
                "Faile yra daugiau %1 elementų, nei gali priimti programa; niekas neįkelta");
    set_ui_text(txt_the_file_holds_more_rows,
                "Faile yra daugiau eilučių, nei gali priimti vienas sąrašas; niekas neįkelta");
    set_ui_text(txt_the_fractional_values_must_be, "Trupmeninės vertės turi būti suapvalintos iki:");
    set_ui_text(txt_the_left_and_right_margins, "Kairioji ir dešinioji paraštės nepalieka vietos etiketėms.");
    set_ui_text(txt_the_length_of_the_cut, "Pjūvio ilgis");
    set_ui_text(txt_the_line_is_longer_than, "eilutė ilgesnė nei %1 simbolių");
    // Names two encodings: %1 is the one the byte order mark announces and %2 the one the line was
    // in fact read with. Reversed, the sentence would blame the wrong encoding while still
    // sounding plausible.
    set_ui_text(
        txt_the_line_is_not_utf8,
        "eilutė neužkoduota %1 koduote, kaip nurodo failo baitų tvarkos žymė; ji nuskaityta %2 koduote");
    set_ui_text(
        txt_the_list_would_hold_more_rows,
        "%1: sąraše būtų daugiau nei %2 eilučių, daugiau, nei gali priimti jo failas; niekas nepakeista.");
    // %1 appears twice, first where the lock file cannot be made and again where the user is told
    // to remove it. Whatever fills in the values has to replace both, or the closing instruction
    // shows a bare marker.
    set_ui_text(txt_the_lock_file_cannot_be_made,
                "Programa negali sukurti savo užrakto failo %1: %2. Be užrakto antroji programos kopija "
                "galėtų atšaukti šios kopijos pakeitimus, todėl programa baigia darbą. Pašalinkite %1 ir "
                "paleiskite programą iš naujo.");
    set_ui_text(txt_the_margin_of_the_label_leaves, "Etiketės paraštė nepalieka vietos jos tekstui.");
    set_ui_text(txt_the_number_is_too_big,
                "Skaičius yra per didelis arba jame yra per daug skaitmenų po kablelio!");
    set_ui_text(txt_the_number_of_columns_must, "Stulpelių skaičius turi būti nuo %1 iki %2.");
    set_ui_text(txt_the_number_of_rows_must, "Eilučių skaičius turi būti nuo %1 iki %2.");
    // The text supplies the full stop after %1, so the reason should come without one. With
    // txt_there_is_not_enough_memory it would read "Optimizavimo negalima tęsti: nepakanka
    // atminties."
    set_ui_text(txt_the_optimization_cannot_go_on, "Optimizavimo negalima tęsti: %1.");
    set_ui_text(txt_the_outline_has_too_many_vertices, "kontūras turi per daug viršūnių");
    set_ui_text(txt_the_parts_could_not_be_saved, "Nepavyko išsaugoti detalių:");
    set_ui_text(txt_the_parts_file_does_not_read, "Detalių failo %1 nepavyksta perskaityti.");
    set_ui_text(txt_the_parts_have_been_changed, "Dalys buvo pakeistos. Ar norite juos išsaugoti?");
    set_ui_text(
        txt_the_parts_list_is_empty,
        "Detalių sąrašas tuščias. Jį išsaugojus, %1 liktų be savo %2 detalių. Ar išsaugoti tuščią sąrašą?");
    set_ui_text(txt_the_parts_were_not_saved, "Detalės neišsaugotos: %1 nėra nei %2, nei %3 failas.");
    set_ui_text(txt_the_piece_does_not_fit, "Gabalas netelpa į šią laisvą sritį.");
    set_ui_text(txt_the_plan_is_booked_already,
                "Šis planas jau įtrauktas į apskaitą, todėl jo negalima priimti dar kartą.");
    set_ui_text(
        txt_the_plan_would_hold_more,
        "Plane būtų daugiau detalių, pjūvių ar atraižų, nei gali priimti projekto failas; niekas neįterpta.");
    set_ui_text(txt_the_program_is_already_running, "Programa jau veikia. Naudokite atidarytą langą.");
    set_ui_text(txt_the_project_could_not_be_saved, "Nepavyko išsaugoti projekto:");
    set_ui_text(txt_the_quantity_is_negative, "kiekis neigiamas");
    set_ui_text(txt_the_range_for_scrap, "Atliekų diapazonas");
    set_ui_text(txt_the_setting_is_negative, "nustatymas neigiamas arba ne skaičius");
    // First of three refusals to split a group of equal sheets, told apart by the limit that would
    // be passed: the number of parts here, cuts or offcuts next, then memory. In the last one "MB"
    // is fixed in the text, so a limit kept in bytes must be converted before it is filled in.
    set_ui_text(txt_the_sheets_stay_grouped, "Lakštai lieka sugrupuoti: po vieną juose būtų daugiau nei %1 "
                                             "detalių, daugiau nei sukuria vienas optimizavimas.");
    set_ui_text(txt_the_sheets_stay_grouped_by_cuts,
                "Lakštai lieka sugrupuoti: po vieną juose būtų daugiau nei %1 pjūvių ar atraižų, daugiau, "
                "nei gali priimti projekto failas.");
    set_ui_text(txt_the_sheets_stay_grouped_by_memory,
                "Lakštai lieka sugrupuoti: po vieną jų detalės, pjūviai, atraižos ir tekstai užimtų daugiau "
                "nei %1 MB atminties.");
    set_ui_text(txt_the_size_is_negative, "matmuo neigiamas");
    set_ui_text(txt_the_size_is_not_a_number, "matmuo nėra skaičius");
    set_ui_text(txt_the_size_is_too_small, "matmuo per mažas pjauti");
    set_ui_text(txt_the_stock_could_not_be_saved, "Nepavyko išsaugoti atsargų:");
    set_ui_text(txt_the_stock_was_saved_without_its_backup,
                "Atsargos išsaugotos, tačiau jų atsarginės kopijos įrašyti nepavyko:");
    set_ui_text(txt_the_top_and_bottom_margins, "Viršutinė ir apatinė paraštės nepalieka vietos etiketėms.");
    set_ui_text(txt_the_width_is_missing, "trūksta pločio");
    // The fifteenth column is spelled out as a word instead of being a marker. Should the number
    // of columns the format keeps ever change, this sentence has to be changed by hand; %2 takes
    // the rows concerned.
    set_ui_text(txt_the_xml_file_would_not_keep,
                "%1 failas neišsaugotų stulpelių po penkiolikto; eilutės, kuriose jų yra: %2.");
    set_ui_text(txt_there_is_no_such_file, "tokio failo nėra");
    set_ui_text(txt_the_stock_does_not_hold_the_sheets,
                "Atsargų sąraše nėra visų šio plano lakštų, todėl jo negalima priimti.");
    set_ui_text(txt_there_is_not_enough_memory, "nepakanka atminties");
    set_ui_text(txt_thickness, "Storis");
    set_ui_text(txt_title, "Pavadinimas");
    set_ui_text(txt_tolerance_for_edge_bands, "Briaunų juostų tolerancija");
    set_ui_text(txt_tolerance_for_height, "Tolerancija aukščiui");
    // The number is given as a range from %1 to %2 and set against the limit %3. Equal ends would
    // print as "5 iki 5", so the two markers cannot be folded into one without rewriting the
    // sentence.
    set_ui_text(txt_too_many_pieces_and_sheets,
                "Per daug gabalų ir lakštų vienam optimizavimui: %1 iki %2, daugiausia %3.");
    set_ui_text(txt_top, "Viršus");
    set_ui_text(txt_total_used_area, "Bendras panaudotas plotas");
    // Explains the two ways out of an overlong cell: the text stays untouched, and typing over the
    // cell replaces it. %1 is the length above which editing in place is refused.
    set_ui_text(txt_too_long_to_edit_in_its_cell,
                "Šis tekstas per ilgas, kad būtų redaguojamas savo langelyje (daugiau nei %1 simbolių). Jis "
                "paliekamas toks, koks yra; ant langelio įvestas tekstas jį pakeičia.");
    // The characters = and | and the blank are what the user has to type, not wording, so they
    // stay the same in every translation. Changing one here would advertise input the program was
    // not told about.
    set_ui_text(txt_type_a_texture_direction,
                "Įveskite = arba | tekstūros krypčiai, arba tarpą, jei krypties nėra.");
    set_ui_text(txt_trim, "Apipjaustyti");
    set_ui_text(txt_undo_accept, "Anuliuoti sutikimą");
    set_ui_text(txt_updates, "Atnaujinimai");
    set_ui_text(txt_use_it, "Panaudok tai");
    set_ui_text(txt_use_it_not_ticked, "%1 nepažymėta");
    set_ui_text(txt_utilized_parts, "Panaudotos dalys");
    set_ui_text(txt_utilized_sheets, "Panaudoti lakštai");
    set_ui_text(txt_value, "Vertė");
    set_ui_text(txt_value_must_be_greater_than, "Vertė turi būti didesnė už nulį");
    // The bracket lists the kinds of value concerned: outline, mitre angles, rotation step,
    // mirroring, edge band thickness and identifier. The list is plain text, so a value that gains
    // or loses its column must be edited here too; %1 takes the name of the format.
    set_ui_text(txt_values_without_a_csv_column,
                "Reikšmės be %1 stulpelio (kontūras, įstrižo pjūvio kampai, sukimo žingsnis, veidrodinis "
                "atspindys, briaunos juostos storis, identifikatorius)");
    // %1 is what was not saved and %2 the reason. The reason comes last with no full stop after
    // it, unlike txt_the_optimization_cannot_go_on, so a clause in lower case ends the message
    // without one.
    set_ui_text(txt_was_not_saved, "%1 neišsaugotas: %2");
    set_ui_text(txt_what_should_i_print, "Ką turėčiau spausdinti");
    set_ui_text(txt_width, "Plotis");
    set_ui_text(txt_writing_failed, "įrašyti nepavyko:");
    set_ui_text(txt_you_already_have_the_latest, "Jau turite įdiegtą naujausią versiją!");
    set_ui_text(txt_you_cannot_mix_fractional_values,
                "Negalite maišyti trupmeninių verčių su tikromis vertėmis!");
}
