/*
 * Loads the Estonian wording of the user interface, with one set_ui_text call for each id it
 * covers. What the user sees afterwards also depends on the fill that ran before, since an id
 * without a call here is left alone. The ids and the roles of the numbered placeholders match the
 * English table; the order of words is free, the numbers are not. Estonian marks case by endings,
 * so many texts put a noun or a hyphenated ending beside the placeholder, which lets the inserted
 * value itself stay unchanged.
 */
#include "texts/ui_texts.h"

// The printing caption keeps the text of the language shown before.

void fill_ui_texts_estonian()
{
    set_ui_text(txt_2_panels, "2 paneeli");
    // The letter õ, like ä, ö and ü further down, lies outside ASCII, so the file has to keep its
    // encoding: read in another code page, these letters would turn into other characters.
    set_ui_text(txt_a_cell_editor_holds_at_most,
                "Lahtri redaktor mahutab kõige rohkem %1 märki: teksti ei võetud vastu.");
    set_ui_text(txt_a_section_of_it_does_not_read, "selle üht osa ei saa lugeda");
    set_ui_text(txt_a_text_that_would_read_back_otherwise,
                "Tekst, mis loetaks tagasi teisiti (juhtmärk või baidid, mis pole %1)");
    set_ui_text(txt_a_trim_is_negative, "servalõige on negatiivne või pole arv");
    set_ui_text(txt_about, "Umbes");
    set_ui_text(txt_accept, "Vastu võtma");
    set_ui_text(txt_adhesive_labels, "Isekleepuvaid etikette");
    set_ui_text(txt_all_discarded_scrap, "Kõik visata jäätmeid");
    set_ui_text(txt_all_reused_scrap, "Kõik ringlussevõetud jäätmeid");
    set_ui_text(txt_an_internal_error_occurred, "tekkis sisemine viga");
    set_ui_text(txt_an_optimization_parameter, "Optimeerimise parameeter");
    set_ui_text(txt_an_optimization_parameter_is_a, "optimeerimine parameeter on reaalne number.");
    set_ui_text(txt_an_optimization_parameter_is_fractional, "optimeerimine parameeter on murdarv.");
    set_ui_text(txt_area_of_utilized_parts, "Ala kasutatud osad");
    set_ui_text(txt_area_of_utilized_sheets, "Ala, mida kasutatakse lehed");
    set_ui_text(txt_as_it_is, "Nagu praegu");
    set_ui_text(txt_ascending, "Tõusev");
    set_ui_text(txt_automatic, "Automaatne");
    set_ui_text(txt_bottom, "Põhi");
    set_ui_text(txt_cannot_connect_to_the_internet,
                "Interneti-ühendust ei saa luua! Külastage brauseri kaudu meie veebisaiti.");
    set_ui_text(txt_cannot_create_file, "Faili ei saa luua:");
    set_ui_text(txt_cells_right_of_the_last_column,
                "Tabeli viimasest veerust paremale jäävaid lahtreid ei kleebitud: %1");
    set_ui_text(txt_change_cut_direction, "Muuda suunda");
    set_ui_text(txt_clear, "Kustuta");
    // The closing word nendeta, without them, covers both the backup copy and the settings. When
    // the backup copy alone has failed, the next text fits, which ends in varukoopiata instead.
    set_ui_text(txt_close_without_a_backup_and_the_settings,
                "Ladu salvestati, kuid selle varukoopiat ja seadeid ei õnnestunud kirjutada. Kas sulgeda "
                "programm ilma nendeta?");
    set_ui_text(txt_close_without_a_backup_of_the_stock,
                "Ladu salvestati, kuid selle varukoopiat ei õnnestunud kirjutada. Kas sulgeda programm ilma "
                "varukoopiata?");
    set_ui_text(txt_close_without_saving_the_settings,
                "Seadeid ei õnnestunud salvestada. Kas sulgeda programm neid salvestamata?");
    set_ui_text(txt_close_without_saving_the_stock,
                "Ladu ei õnnestunud salvestada. Kas sulgeda programm ladu salvestamata?");
    set_ui_text(txt_close_without_saving_the_stock_and_the_settings,
                "Ladu ja seadeid ei õnnestunud salvestada. Kas sulgeda programm neid salvestamata?");
    set_ui_text(txt_color, "Värv");
    set_ui_text(txt_columns, "Veerud");
    set_ui_text(txt_control_characters_were_replaced,
                "juhtmärgid, mida failid ei saa sisaldada, asendati tühikutega");
    set_ui_text(txt_current_date, "Praegune kuupäev");
    set_ui_text(txt_current_version, "Praegune versioon");
    set_ui_text(txt_custom_message, "Kohandatud sõnum");
    set_ui_text(txt_customer, "Klient");
    set_ui_text(txt_customer_name, "Kliendi nimi");
    set_ui_text(txt_cut_thickness, "Lõikamine paksus");
    set_ui_text(txt_cuts, "Jaotustükid");
    set_ui_text(txt_delete, "Kustutama");
    set_ui_text(txt_delete_piece, "Kustuta tükk");
    set_ui_text(txt_delete_row, "rea kustutamine");
    set_ui_text(txt_descending, "Laskudes");
    set_ui_text(txt_direction, "Suund");
    set_ui_text(txt_disposed_scrap, "Kõrvaldada jäätmed");
    set_ui_text(txt_do_you_want_to_delete, "Soovite kustutada andmed?");
    set_ui_text(txt_do_you_want_to_save, "Kas soovite salvestada osad?");
    set_ui_text(txt_download, "Lae alla");
    set_ui_text(txt_drawing, "joonised");
    set_ui_text(txt_edge_bands, "Lint servi");
    set_ui_text(txt_export, "Eksport");
    set_ui_text(txt_export_all_diagrams, "Ekspordi kõik diagrammid");
    set_ui_text(txt_export_all_to_a_single, "Ekspordi kõik ühte faili");
    set_ui_text(txt_export_options, "Ekspordi võimalusi.");
    // Valiku Ei names the answer No by its Estonian caption, so the sentence makes sense beside a
    // button labelled Ei. The same phrase stands in txt_save_it_in_utf8_instead and
    // txt_the_csv_would_not_open_again, with the same promise that nothing is written.
    set_ui_text(txt_export_all_the_same, "Kas eksportida siiski? Valiku Ei korral ei kirjutata midagi.");
    // The verbs come first here, yet the numbers keep their roles: 7 expected and 5 found give:
    // oodati 7 välja (...), leiti 5.
    set_ui_text(txt_fields_expected, "oodati %1 välja (%2), leiti %3");
    set_ui_text(txt_grinding, "lihvimise paksus");
    set_ui_text(txt_group_identical_sheets, "Rühmitamine identsed lehed");
    set_ui_text(txt_insert_piece, "Sisestage tükk");
    set_ui_text(txt_interface, "Interface");
    set_ui_text(txt_interface_settings, "Interface seaded");
    set_ui_text(txt_invalid_number, "Vale number");
    set_ui_text(txt_is_not_a_project, "%1 ei ole projekt:");
    set_ui_text(txt_it_cannot_be_planned, "seda ei saa planeerida");
    // Adds the noun elementi, which the English text does without. The negation calls for the
    // partitive case, and the noun takes that ending so that %1 can be a name in its unchanged
    // form.
    set_ui_text(txt_it_holds_no, "selles pole elementi %1");
    set_ui_text(txt_it_holds_no_rows, "selles pole ridu");
    set_ui_text(txt_it_is_a_device, "see on seade");
    set_ui_text(txt_it_is_a_file_that_you_may_not_open, "see on fail, mida te ei tohi avada");
    set_ui_text(txt_it_is_a_folder_not_a_file, "see on kaust, mitte fail");
    set_ui_text(txt_it_is_a_folder_that_is_not_empty, "see on kaust, mis ei ole tühi");
    set_ui_text(txt_it_is_a_named_pipe, "see on nimega toru");
    set_ui_text(txt_it_is_a_socket, "see on sokkel");
    set_ui_text(txt_it_is_a_symbolic_link, "see on sümboolne link");
    set_ui_text(txt_it_is_another_users_file, "see on teise kasutaja fail, mida te ei tohi avada");
    set_ui_text(txt_it_is_not_a_regular_file, "see ei ole tavaline fail");
    set_ui_text(txt_it_keeps_being_replaced, "seda asendatakse pidevalt");
    set_ui_text(txt_it_is_read_only,
                "see on kirjutuskaitstud: selle õigused ei luba teil sellesse kirjutada");
    set_ui_text(txt_its_content_could_not_be_written, "selle sisu ei õnnestunud kirjutada");
    set_ui_text(txt_its_link_cannot_be_followed, "selle linki ei saa järgida");
    // The conditional saaks speaks of what would follow if the file were replaced, so this is a
    // reason for not replacing it and not the report of a failed read.
    set_ui_text(txt_its_owner_could_not_read_it,
                "selle omanik ei saaks lugeda selle asemele kirjutatud faili");
    set_ui_text(txt_label, "Etikett");
    set_ui_text(txt_labels, "Labels");
    set_ui_text(txt_layer_s_name, "Kihi nimi");
    set_ui_text(txt_left, "Vasak");
    set_ui_text(txt_length, "Pikkus");
    set_ui_text(txt_line_of_file, "%1, rida %2");
    set_ui_text(txt_lines_that_did_not_read_as_parts,
                "Faili read, mida ei saanud osadena lugeda (nende numbrid failis)");
    set_ui_text(txt_load_and_append, "Load ja lisab");
    set_ui_text(txt_margins_for_paper, "Marginaalid paber");
    set_ui_text(txt_margins_of_the_label, "Veerised märgistuse");
    set_ui_text(txt_material, "Materjal");
    set_ui_text(txt_maximal_cut_length, "Maximal lõigatud pikkus");
    set_ui_text(txt_measurement_unit, "Mõõtühik");
    set_ui_text(txt_minimal_break_length, "Jääkriba minimaalne pikkus");
    set_ui_text(txt_minimal_break_size, "Minimaalne rebeneda suurus");
    set_ui_text(txt_minimal_useful_size, "Minimaalne vajalik maht");
    set_ui_text(txt_move_piece, "Liiguta tükk.");
    set_ui_text(txt_name, "Nimi");
    set_ui_text(txt_new_version, "Uus versioon");
    // Selle points back to a file named earlier, and the colon leads on to a cause, so this
    // fragment needs text on both sides to make sense.
    set_ui_text(txt_no_temporary_file_beside_it, "selle kõrvale ei saa ajutist faili luua:");
    // The first literal ends in ei and the second begins with ole, two separate words; without the
    // space they would join to eiole. Semicolons part the causes where the English text uses full
    // stops, so the two languages cannot be split into causes at the same mark.
    set_ui_text(txt_not_all_pieces_have_been,
                "Mitte kõik tükid on optimeeritud. Võimalikud põhjused: ei ole piisavalt tükki laos; Tükk ei "
                "ole kasutatud optimeerimine; Materjalid nõudluse ja laoseisu ei ole vastavuses; Muud "
                "näitajad on valesti seatud.");
    set_ui_text(txt_not_an_xml_document, "ei ole XML-dokument");
    // The noun failist carries the ending for out of and stays in the singular after a number.
    // With 2 and 5 the bracket reads: (2 tema kirjutatavast 5 failist).
    set_ui_text(txt_numbered_files_exist,
                "Failid, mille see eksport asendaks (%1 tema kirjutatavast %2 failist): %3.");
    // As in English, %2 is the list and not a total. That is why the form %1 %2-st, used for the
    // counts in the texts below, does not appear in this bracket.
    set_ui_text(txt_numbered_files_remain,
                "Varasema ekspordi nummerdatud failid, mille see eksport jätaks oma failide kõrvale, kus "
                "neid võidaks pidada selle plaani plaatideks (%1): %2.");
    // The second half promises that the files remain unchanged, so it holds just where the failed
    // export has replaced nothing or has put everything back.
    set_ui_text(txt_numbered_files_not_exported, "Midagi ei eksporditud: selle ekspordi faili ei õnnestunud "
                                                 "kirjutada ja kõik failid jäävad muutmata:");
    // The ending -st means out of and is joined to figures by a hyphen: 2 and 5 give (2 5-st).
    // Hyphen and ending belong to the text, so %2 has to be a bare number.
    set_ui_text(
        txt_numbered_files_not_written,
        "Selle ekspordi kirjutamata failid (%1 %2-st), samanimelised varasemad failid jäävad muutmata: %3.");
    // The colon follows straight after the counts, so the details are added behind the text. The
    // texts before and after this one take them as %3 instead.
    set_ui_text(txt_numbered_files_refused,
                "Midagi ei eksporditud: selle ekspordi faile ei saa kirjutada (%1 %2-st):");
    set_ui_text(txt_numbered_files_written, "Selle ekspordi kirjutatud failid (%1 %2-st): %3.");
    set_ui_text(txt_nothing_is_left_once,
                "pärast servaribade või servalõigete mahaarvamist ei jää midagi alles");
    set_ui_text(txt_nothing_was_optimized, "Midagi ei optimeeritud.");
    set_ui_text(txt_number_of_pieces, "Arv tükkides");
    set_ui_text(txt_number_of_utilized_parts, "Number kasutatavat tükki.");
    set_ui_text(txt_only_rectangular_sheet_parts, "planeeritakse ainult ristkülikukujulisi plaadidetaile");
    set_ui_text(txt_open, "Avatud");
    set_ui_text(txt_options, "Valikud");
    set_ui_text(txt_other_statistics, "Muu");
    // The noun osa has the same form after 1 as after larger numbers, so 1 osa and 4 osa both come
    // out right and no separate plural is needed.
    set_ui_text(txt_parts_the_grid_does_not_show, "%1 osa, mida tabel ei näita");
    set_ui_text(txt_pieces, "Tükke");
    set_ui_text(txt_pieces_title, "PARTS");
    set_ui_text(txt_preview, "Eelvaade");
    set_ui_text(txt_price, "Hind");
    set_ui_text(txt_print, "Prindi");
    set_ui_text(txt_priority, "Prioriteet");
    set_ui_text(txt_project, "projekt");
    set_ui_text(txt_quantity, "Kogus");
    set_ui_text(txt_results, "Tulemused");
    set_ui_text(txt_reused_waste, "Taaskasutada jäätmeid");
    set_ui_text(txt_right, "Parem");
    set_ui_text(txt_rotated, "Pööratud");
    set_ui_text(txt_rotation, "Pööramine");
    set_ui_text(txt_row, "rida");
    set_ui_text(txt_rows, "Rida");
    set_ui_text(txt_running_time, "Etenduse kestus");
    set_ui_text(txt_save, "Välja arvatud");
    set_ui_text(txt_save_as, "Salvesta");
    set_ui_text(txt_save_everything, "Salvesta kõik");
    // The noun vorming takes the case ending, so the name of the encoding goes in unchanged before
    // the hyphen: UTF-8 gives UTF-8-vormingus.
    set_ui_text(txt_save_it_in_utf8_instead, "Kas salvestada fail hoopis %1-vormingus baidijärjestusmärgiga? "
                                             "Valiku Ei korral ei kirjutata midagi.");
    // Ei is the subject of the second sentence and still saves the parts, in the format %2.
    // Reusing the closing sentence of the text above would tell the user the reverse of what the
    // English question says.
    set_ui_text(txt_save_the_parts_as_an_xml_file,
                "Kas salvestada osad hoopis %1-failina? Ei salvestab need siiski %2-vormingus.");
    set_ui_text(txt_scrap, "Jäätmed");
    set_ui_text(txt_scrap_s_size, "Näita suurus jäätmed");
    set_ui_text(txt_settings, "Seaded");
    set_ui_text(txt_sheet, "Leht");
    set_ui_text(txt_sizes, "Suurused");
    set_ui_text(txt_sort, "Sorteeri");
    set_ui_text(txt_statistics, "Statistika");
    set_ui_text(txt_stock_title, "LADU");
    // Written with three full stops where the English caption has the single ellipsis character,
    // so this text is plain ASCII and two characters longer at its end.
    set_ui_text(txt_stopping, "Peatamine...");
    set_ui_text(txt_tables, "Tabelid ");
    set_ui_text(txt_technical, "Tehniline");
    set_ui_text(txt_texture, "Tekstuur");
    set_ui_text(txt_texture_direction, "Kiudude suund");
    // The noun faili before %1 carries the case, so the file name goes in as it is, and osata
    // stays in the singular after a number. With plan.xml and 12 it reads: jätaks faili plan.xml
    // ilma selle 12 osata.
    set_ui_text(txt_the_accepted_plan_placed_every_part,
                "Osade loend on tühi (vastuvõetud plaan paigutas kõik osad). Salvestamine jätaks faili %1 "
                "ilma selle %2 osata. Kas salvestada tühi loend?");
    set_ui_text(txt_the_code_page_has_no_byte_for,
                "%1, faili %2 koodileht, ei sisalda baiti osade mõne märgi jaoks.");
    // Estonian has no article, so the name of the column opens the fragment and has to come in its
    // base form: laius on tühi. The three texts below follow the same pattern, with the value that
    // was found as %2.
    set_ui_text(txt_the_column_is_empty, "%1 on tühi");
    // The decimal character is the last thing in the fragment, so whatever the caller adds comes
    // straight behind it.
    set_ui_text(txt_the_column_is_not_a_number, "%1 %2 ei ole arv, mille kümnendmärk on %3");
    set_ui_text(txt_the_column_is_not_a_whole, "%1 %2 ei ole täisarv");
    set_ui_text(txt_the_column_is_too_large, "%1 %2 on liiga suur");
    set_ui_text(txt_the_command_could_not_be_finished,
                "Käsku ei saanud lõpetada. Teie andmed on alles; salvestage oma töö.");
    set_ui_text(
        txt_the_csv_format_cannot_keep,
        "%1-vormingus salvestades kaotaksid nende ridade osad selle, mida see vorming hoida ei suuda:");
    // The ending -na in failina means as a file, so %3 is a bare format name. %2 stands before a
    // full stop and therefore takes a reason without one. The line breaks are part of the text and
    // have to survive a new translation.
    set_ui_text(txt_the_csv_would_not_open_again,
                "%1-vormingus salvestatuna ei avaneks fail enam: %2.\n\nKas salvestada osad hoopis "
                "%3-failina? Valiku Ei korral ei kirjutata midagi.");
    set_ui_text(txt_the_data_are_empty, "Andmed on tühi!");
    // The noun märgiga carries the ending that means by, so %1 can be the bare separator
    // character.
    set_ui_text(txt_the_fields_are_not_separated_by,
                "väljad ei ole eraldatud märgiga %1, mida see import ootab");
    set_ui_text(txt_the_file_already_exists_replace, "%1 on juba olemas. Kas soovite selle asendada?");
    set_ui_text(txt_the_file_could_not_be_replaced, "faili ei õnnestunud asendada:");
    // Ega joins two failures, the reading and the moving aside, and each has its own bracket: %2
    // explains the first and %3 the second. In the next text %3 follows nimega, by the name, and
    // takes a file name instead of a reason.
    set_ui_text(txt_the_file_does_not_read_and,
                "Faili %1 ei saa lugeda (%2) ega õnnestunud kõrvale tõsta (%3). See jääb nii, nagu on.");
    set_ui_text(txt_the_file_does_not_read_it_was,
                "Faili %1 ei saa lugeda (%2). See säilitati nimega %3 ja programm käivitub ilma selleta.");
    set_ui_text(txt_the_file_is_not_a_parts_file,
                "Fail %1 ei ole tükkide fail (%2 või %3); midagi ei laaditud.");
    set_ui_text(
        txt_the_file_holds_more_units,
        "Fail sisaldab rohkem tükke või lehti, kui üks optimeerimine suudab võtta; midagi ei laaditud");
    // %1 is the bare name of an element; the hyphen ties it to elemente, which carries the plural
    // and the case.
    set_ui_text(txt_the_file_holds_more_elements,
                "Fail sisaldab rohkem %1-elemente, kui programm suudab võtta; midagi ei laaditud");
    set_ui_text(txt_the_file_holds_more_rows,
                "Fail sisaldab rohkem ridu, kui üks loend suudab võtta; midagi ei laaditud");
    set_ui_text(txt_the_fractional_values_must_be, "Osaline väärtused tuleb ümardada:");
    set_ui_text(txt_the_left_and_right_margins, "Vasak ja parem veeris ei jäta siltidele ruumi.");
    set_ui_text(txt_the_length_of_the_cut, "Pikkus lõigatud");
    set_ui_text(txt_the_line_is_longer_than, "rida on pikem kui %1 märki");
    // Both encodings have the same ending, so just their numbers tell them apart: %1 is the one
    // the byte order mark announces, %2 the one used for reading.
    set_ui_text(txt_the_line_is_not_utf8,
                "rida ei ole %1-vormingus, nagu faili baidijärjestusmärk ütleb; see loeti %2-vormingus");
    // Üle means more than, so exactly %2 rows are still allowed: with 1000, row 1001 is the first
    // that is too many. The noun rea is in the genitive singular that üle asks for, whatever the
    // number.
    set_ui_text(txt_the_list_would_hold_more_rows,
                "%1: loendis oleks üle %2 rea, rohkem kui selle fail suudab võtta; midagi ei muudetud.");
    // Two running copies must be kept apart in this wording: teine koopia is the second program,
    // selle koopia the one that shows the message. %1 returns after eemaldage, where the file name
    // again needs no ending, and both places take the same value.
    set_ui_text(
        txt_the_lock_file_cannot_be_made,
        "Programm ei saa luua oma lukufaili %1: %2. Ilma lukuta võiks programmi teine koopia selle koopia "
        "muudatused tühistada, seega programm lõpetab. Eemaldage %1 ja käivitage programm uuesti.");
    set_ui_text(txt_the_margin_of_the_label_leaves, "Sildi veeris ei jäta selle tekstile ruumi.");
    set_ui_text(txt_the_number_is_too_big,
                "Number on liiga suur või on pärast koma eraldajat liiga palju numbreid!");
    set_ui_text(txt_the_number_of_columns_must, "Veergude arv peab olema vahemikus %1 kuni %2.");
    set_ui_text(txt_the_number_of_rows_must, "Ridade arv peab olema vahemikus %1 kuni %2.");
    set_ui_text(txt_the_optimization_cannot_go_on, "Optimeerimine ei saa jätkuda: %1.");
    set_ui_text(txt_the_outline_has_too_many_vertices, "kontuuril on liiga palju tippe");
    set_ui_text(txt_the_parts_could_not_be_saved, "Osi ei õnnestunud salvestada:");
    set_ui_text(txt_the_parts_file_does_not_read, "Tükkide faili %1 ei saa lugeda.");
    set_ui_text(txt_the_parts_have_been_changed, "Nõudlus on muutunud. Kas soovite salvestada?");
    set_ui_text(
        txt_the_parts_list_is_empty,
        "Osade loend on tühi. Salvestamine jätaks faili %1 ilma selle %2 osata. Kas salvestada tühi loend?");
    // The hyphen after %2 stays although a space follows it: it stands for the word fail, which
    // both formats share. XML and CSV give: ei ole XML- ega CSV-fail. There are no articles here,
    // so the grammar does not fix the order of the formats as it does in English.
    set_ui_text(txt_the_parts_were_not_saved, "Osi ei salvestatud: %1 ei ole %2- ega %3-fail.");
    set_ui_text(txt_the_piece_does_not_fit, "Tükk ei mahu sellele vabale alale.");
    set_ui_text(txt_the_plan_is_booked_already,
                "See plaan on juba kirjendatud, seega ei saa seda uuesti vastu võtta.");
    set_ui_text(
        txt_the_plan_would_hold_more,
        "Plaanis oleks rohkem detaile, lõikeid või jääke, kui projektifail suudab võtta; midagi ei lisatud.");
    set_ui_text(txt_the_program_is_already_running, "Programm juba töötab. Kasutage avatud akent.");
    set_ui_text(txt_the_project_could_not_be_saved, "Projekti ei õnnestunud salvestada:");
    set_ui_text(txt_the_quantity_is_negative, "kogus on negatiivne");
    set_ui_text(txt_the_range_for_scrap, "piirangud jäätmete");
    set_ui_text(txt_the_setting_is_negative, "seade on negatiivne või pole arv");
    // The number is a limit that may be reached but not passed. This text names pieces, the next
    // cuts or offcuts and the third memory, so the choice follows from the limit that was
    // exceeded.
    set_ui_text(txt_the_sheets_stay_grouped, "Plaadid jäävad rühmitatuks: ükshaaval sisaldaksid need üle %1 "
                                             "detaili, rohkem kui üks optimeerimine teeb.");
    set_ui_text(txt_the_sheets_stay_grouped_by_cuts,
                "Plaadid jäävad rühmitatuks: ükshaaval sisaldaksid need üle %1 lõike või jäägi, rohkem kui "
                "projektifail suudab võtta.");
    // The number belongs to the fixed unit: a limit of 512 MB goes in as 512, not as a count of
    // bytes.
    set_ui_text(txt_the_sheets_stay_grouped_by_memory, "Plaadid jäävad rühmitatuks: ükshaaval võtaksid nende "
                                                       "detailid, lõiked, jäägid ja tekstid üle %1 MB mälu.");
    set_ui_text(txt_the_size_is_negative, "mõõt on negatiivne");
    set_ui_text(txt_the_size_is_not_a_number, "mõõt ei ole arv");
    set_ui_text(txt_the_size_is_too_small, "mõõt on lõikamiseks liiga väike");
    set_ui_text(txt_the_stock_could_not_be_saved, "Ladu ei õnnestunud salvestada:");
    set_ui_text(txt_the_stock_was_saved_without_its_backup,
                "Ladu salvestati, kuid selle varukoopiat ei õnnestunud kirjutada:");
    set_ui_text(txt_the_top_and_bottom_margins, "Ülemine ja alumine veeris ei jäta siltidele ruumi.");
    set_ui_text(txt_the_width_is_missing, "laius puudub");
    // The fifteenth is a word here too, viieteistkümnendale, so a new column limit has to be put
    // into both languages by hand.
    set_ui_text(txt_the_xml_file_would_not_keep,
                "%1-fail ei säilitaks viieteistkümnendale järgnevaid veerge; neid sisaldavad read: %2.");
    set_ui_text(txt_there_is_no_such_file, "sellist faili pole");
    // Kõiki, all, makes a single missing sheet enough for this message; the stock need not be
    // empty.
    set_ui_text(txt_the_stock_does_not_hold_the_sheets,
                "Laonimekiri ei sisalda kõiki selle plaani lehti, seega ei saa seda vastu võtta.");
    set_ui_text(txt_there_is_not_enough_memory, "mälu ei ole piisavalt");
    set_ui_text(txt_thickness, "Paksus");
    set_ui_text(txt_title, "Pealkiri");
    set_ui_text(txt_tolerance_for_edge_bands, "Sallivus serv banding");
    set_ui_text(txt_tolerance_for_height, "Tolerance kõrguse");
    set_ui_text(txt_too_many_pieces_and_sheets,
                "Ühe optimeerimise jaoks liiga palju tükke ja lehti: %1 kuni %2, kõige rohkem %3.");
    set_ui_text(txt_top, "Ülemine");
    set_ui_text(txt_total_used_area, "Kokku kasutatud ala");
    // After üle the noun is märgi, while in txt_a_cell_editor_holds_at_most it is märki. The form
    // follows from the sentence around the number, so the phrase cannot be copied from one text to
    // the other.
    set_ui_text(txt_too_long_to_edit_in_its_cell,
                "See tekst on oma lahtris muutmiseks liiga pikk (üle %1 märgi). See jääb nii, nagu on; "
                "lahtrisse trükitud tekst asendab selle.");
    // The space is named by the word tühik, since a bare space would not be seen, while the other
    // two inputs appear as the signs themselves. They are the same signs as in English and are not
    // translated.
    set_ui_text(txt_type_a_texture_direction,
                "Sisestage tekstuuri suuna jaoks = või |, või tühik, kui suunda pole.");
    set_ui_text(txt_trim, "Kärpima");
    set_ui_text(txt_undo_accept, "Võta Nõustu");
    set_ui_text(txt_updates, "Uuendused");
    set_ui_text(txt_use_it, "Kasutage seda");
    set_ui_text(txt_use_it_not_ticked, "%1 märkimata");
    set_ui_text(txt_utilized_parts, "Kasutatud osad");
    set_ui_text(txt_utilized_sheets, "Kasutatud lehed");
    set_ui_text(txt_value, "Väärtus");
    set_ui_text(txt_value_must_be_greater_than, "Väärtus peab olema suurem kui null");
    // The ending -ta in veeruta means without, and %1 is the bare format name. The six values in
    // the bracket keep the order of the English list, which lets the two be compared item by item
    // when a column is added.
    set_ui_text(txt_values_without_a_csv_column, "Väärtused ilma %1-veeruta (kontuur, kaldlõike nurgad, "
                                                 "pöördesamm, peegeldus, servariba paksus, identifikaator)");
    // The colon takes a lower-case reason from this table: plan.xml jäi salvestamata: see on
    // seade.
    set_ui_text(txt_was_not_saved, "%1 jäi salvestamata: %2");
    set_ui_text(txt_what_should_i_print, "Mida ma peaksin printida");
    set_ui_text(txt_width, "Laius");
    // Lower case at the start and a colon at the end let it stand between two other texts:
    // plan.xml jäi salvestamata: kirjutamine ebaõnnestus: mälu ei ole piisavalt.
    set_ui_text(txt_writing_failed, "kirjutamine ebaõnnestus:");
    set_ui_text(txt_you_already_have_the_latest, "Teil on juba uusim versioon installitud!");
    set_ui_text(txt_you_cannot_mix_fractional_values, "Sa ei saa segada osaline väärtuste tegelik väärtus!");
}
