/*
 * Supplies the Slovak wording of the user interface: labels, questions, error messages and the
 * short reasons that fit inside them. The single function hands `set_ui_text` one pair after
 * another, a text id and its Slovak string, with no branch and no result to check. Some strings
 * carry the slots %1, %2 and %3, which stand for values known only when the message is shown, such
 * as a file name, a count or a limit. The wording therefore has to agree with the code that fills
 * the slots, and dropping or renumbering one changes what the user is told.
 */
#include "texts/ui_texts.h"

// The calls are independent of each other, so their order carries no meaning and a new text can go
// anywhere in the list. Accented letters sit in plain narrow literals, so the bytes passed on
// depend on the encoding the compiler assumes for this file; saving it in another one would garble
// the texts without a compile error.
void fill_ui_texts_slovak()
{
    set_ui_text(txt_2_panels, "2 panely");
    // The limit comes in through %1 instead of being typed here, so the message follows the limit
    // without a new translation. With 200 it reads "najviac 200 znakov".
    set_ui_text(txt_a_cell_editor_holds_at_most, "Editor bunky pojme najviac %1 znakov: text nebol prijatý.");
    // Starts in lower case and has no full stop because it is a reason, meant to stand inside or
    // after another sentence. Texts written this way should keep that form, or the joined message
    // gets a stray capital or a doubled stop.
    set_ui_text(txt_a_section_of_it_does_not_read, "jeho časť nemožno prečítať");
    set_ui_text(txt_a_text_that_would_read_back_otherwise,
                "Text, ktorý by sa načítal inak (riadiaci znak alebo bajty, ktoré nie sú %1)");
    set_ui_text(txt_a_trim_is_negative, "orezanie okraja je záporné alebo nie je číslo");
    set_ui_text(txt_about, "O programe");
    set_ui_text(txt_accept, "Prijať");
    set_ui_text(txt_adhesive_labels, "Samolepiace štítky");
    set_ui_text(txt_all_discarded_scrap, "Všetok vyhodený odpad");
    set_ui_text(txt_all_reused_scrap, "Všetok znovu použitý odpad");
    set_ui_text(txt_an_internal_error_occurred, "nastala vnútorná chyba");
    set_ui_text(txt_an_optimization_parameter, "Parameter optimalizácie");
    set_ui_text(txt_an_optimization_parameter_is_a, "Parameter optimalizácie je reálne číslo.");
    set_ui_text(txt_an_optimization_parameter_is_fractional, "Parameter optimalizácie je zlomkové číslo.");
    set_ui_text(txt_area_of_utilized_parts, "Plocha použitých dielov");
    set_ui_text(txt_area_of_utilized_sheets, "Plocha použitých listov");
    set_ui_text(txt_as_it_is, "Tak ako je");
    set_ui_text(txt_ascending, "Vzostupne");
    set_ui_text(txt_automatic, "Automaticky");
    set_ui_text(txt_bottom, "Spodná");
    set_ui_text(txt_cannot_connect_to_the_internet,
                "Nedá sa pripojiť k internetu! Navštívte našu webovú stránku z prehliadača.");
    // The closing colon announces that something follows the text, so the colon belongs to the
    // translation and should stay last. The other texts ending in a colon work the same way.
    set_ui_text(txt_cannot_create_file, "Súbor nemožno vytvoriť:");
    set_ui_text(txt_cells_right_of_the_last_column,
                "Bunky napravo od posledného stĺpca tabuľky neboli vložené: %1");
    set_ui_text(txt_change_cut_direction, "Zmeniť smer rezu");
    set_ui_text(txt_clear, "Vyčistiť");
    // This and the next four questions differ only in what was saved and what was lost. Here the
    // stock is on disk, while its backup and the settings are not. The user decides about losing
    // data from this wording, so each variant must keep naming exactly its own case.
    set_ui_text(txt_close_without_a_backup_and_the_settings,
                "Inventár bol uložený, ale jeho zálohu a nastavenia sa nepodarilo zapísať. Zavrieť program "
                "bez nich?");
    // Only the backup is missing here; the first clause tells the user that the stock itself is
    // already stored.
    set_ui_text(txt_close_without_a_backup_of_the_stock,
                "Inventár bol uložený, ale jeho zálohu sa nepodarilo zapísať. Zavrieť program bez zálohy?");
    set_ui_text(txt_close_without_saving_the_settings,
                "Nastavenia sa nepodarilo uložiť. Zavrieť program bez ich uloženia?");
    // Unlike the two backup questions, this one means that the stock itself was not written, so
    // closing would lose its changes.
    set_ui_text(txt_close_without_saving_the_stock,
                "Inventár sa nepodarilo uložiť. Zavrieť program bez uloženia inventára?");
    set_ui_text(txt_close_without_saving_the_stock_and_the_settings,
                "Inventár a nastavenia sa nepodarilo uložiť. Zavrieť program bez ich uloženia?");
    set_ui_text(txt_color, "Farba");
    set_ui_text(txt_columns, "Stĺpce");
    set_ui_text(txt_control_characters_were_replaced,
                "riadiace znaky, ktoré súbory nemôžu obsahovať, boli nahradené medzerami");
    set_ui_text(txt_current_date, "Aktuálny dátum");
    set_ui_text(txt_current_version, "Aktuálna verzia");
    set_ui_text(txt_custom_message, "Vlastná správa");
    set_ui_text(txt_customer, "Zákazník");
    set_ui_text(txt_customer_name, "Meno zákazníka");
    set_ui_text(txt_cut_thickness, "Hrúbka rezu");
    set_ui_text(txt_cuts, "Rezy");
    set_ui_text(txt_delete, "Odstrániť");
    set_ui_text(txt_delete_piece, "Odstrániť kus");
    set_ui_text(txt_delete_row, "Odstrániť riadok");
    set_ui_text(txt_descending, "Zostupne");
    set_ui_text(txt_direction, "Smer");
    set_ui_text(txt_disposed_scrap, "Vyhodený odpad");
    set_ui_text(txt_do_you_want_to_delete, "Chcete odstrániť údaje?");
    set_ui_text(txt_do_you_want_to_save, "Chcete uložiť diely?");
    set_ui_text(txt_download, "Stiahnuť");
    set_ui_text(txt_drawing, "Výkres");
    set_ui_text(txt_edge_bands, "Hranové pásky");
    set_ui_text(txt_export, "Export");
    set_ui_text(txt_export_all_diagrams, "Exportovať všetky nárezové plány");
    set_ui_text(txt_export_all_to_a_single, "Exportovať všetko do jedného súboru");
    set_ui_text(txt_export_options, "Možnosti exportu");
    // Spells out what the No button does, since a bare question would leave open whether part of
    // the export is still written. The promise holds only while the code that asks writes nothing
    // after No.
    set_ui_text(txt_export_all_the_same, "Exportovať aj tak? Pri voľbe Nie sa nič nezapíše.");
    // Takes three values: the expected number of fields, a detail in brackets and the number
    // found. With 8 expected and 6 found it reads "očakávalo sa 8 polí (...), našlo sa 6".
    set_ui_text(txt_fields_expected, "očakávalo sa %1 polí (%2), našlo sa %3");
    set_ui_text(txt_grinding, "Brúsenie");
    set_ui_text(txt_group_identical_sheets, "Zoskupiť rovnaké listy");
    set_ui_text(txt_insert_piece, "Vložiť kus");
    set_ui_text(txt_interface, "Rozhranie");
    set_ui_text(txt_interface_settings, "Nastavenia rozhrania");
    set_ui_text(txt_invalid_number, "Neplatné číslo");
    set_ui_text(txt_is_not_a_project, "%1 nie je projekt:");
    set_ui_text(txt_it_cannot_be_planned, "nemožno ho naplánovať");
    set_ui_text(txt_it_holds_no, "neobsahuje %1");
    set_ui_text(txt_it_holds_no_rows, "neobsahuje žiadne riadky");
    // This and the following reasons say what was found in place of an ordinary file. They use "je
    // to", which names no subject, so they read correctly after any file or folder name whatever
    // its grammatical gender.
    set_ui_text(txt_it_is_a_device, "je to zariadenie");
    set_ui_text(txt_it_is_a_file_that_you_may_not_open, "je to súbor, ktorý nesmiete otvoriť");
    set_ui_text(txt_it_is_a_folder_not_a_file, "je to priečinok, nie súbor");
    set_ui_text(txt_it_is_a_folder_that_is_not_empty, "je to priečinok, ktorý nie je prázdny");
    set_ui_text(txt_it_is_a_named_pipe, "je to pomenovaná rúra");
    set_ui_text(txt_it_is_a_socket, "je to soket");
    set_ui_text(txt_it_is_a_symbolic_link, "je to symbolický odkaz");
    set_ui_text(txt_it_is_another_users_file, "je to súbor iného používateľa, ktorý nesmiete otvoriť");
    set_ui_text(txt_it_is_not_a_regular_file, "nie je to bežný súbor");
    set_ui_text(txt_it_keeps_being_replaced, "neustále sa nahrádza");
    // Read-only is explained through the permissions because the obstacle here is writing, whereas
    // the texts about files the user may not open concern access as such.
    set_ui_text(txt_it_is_read_only, "je iba na čítanie: jeho oprávnenia vám nedovoľujú doň zapisovať");
    set_ui_text(txt_its_content_could_not_be_written, "jeho obsah nemožno zapísať");
    set_ui_text(txt_its_link_cannot_be_followed, "jeho odkaz nemožno sledovať");
    set_ui_text(txt_its_owner_could_not_read_it,
                "jeho vlastník by nemohol čítať súbor zapísaný na jeho miesto");
    set_ui_text(txt_label, "Štítok");
    set_ui_text(txt_labels, "Štítky");
    set_ui_text(txt_layer_s_name, "Názov vrstvy");
    set_ui_text(txt_left, "Vľavo");
    set_ui_text(txt_length, "Dĺžka");
    // Builds a position from a file name and a line number: "diely.csv" and 12 give "diely.csv,
    // riadok 12".
    set_ui_text(txt_line_of_file, "%1, riadok %2");
    set_ui_text(txt_lines_that_did_not_read_as_parts,
                "Riadky súboru, ktoré sa nepodarilo načítať ako diely (ich čísla v súbore)");
    set_ui_text(txt_load_and_append, "Načítať a pripojiť");
    set_ui_text(txt_margins_for_paper, "Okraje papiera");
    set_ui_text(txt_margins_of_the_label, "Okraje štítka");
    set_ui_text(txt_material, "Materiál");
    set_ui_text(txt_maximal_cut_length, "Maximálna dĺžka rezu");
    set_ui_text(txt_measurement_unit, "Merná jednotka");
    set_ui_text(txt_minimal_break_length, "Minimálna dĺžka odrezku");
    set_ui_text(txt_minimal_break_size, "Minimálna veľkosť zlomu");
    set_ui_text(txt_minimal_useful_size, "Minimálna použiteľná veľkosť");
    set_ui_text(txt_move_piece, "Presunúť kus");
    set_ui_text(txt_name, "Názov");
    set_ui_text(txt_new_version, "Nová verzia");
    set_ui_text(txt_no_temporary_file_beside_it, "vedľa neho nemožno vytvoriť dočasný súbor:");
    // One literal split over several source lines; the compiler joins the pieces with nothing
    // between them, so the space before each closing quote is what keeps the words apart. The menu
    // path quoted in it ends in "Uložiť všetko", the same words as `txt_save_everything`, so
    // renaming that entry means changing this text as well.
    set_ui_text(txt_not_all_pieces_have_been,
                "Nie všetky kusy boli optimalizované. Možné príčiny: Na sklade nie je dostatok kusov. Kusy "
                "nie sú povolené pre optimalizáciu. Materiál kusov a inventára je rozdielny. Ostatné "
                "parametre optimalizácie boli nastavené nesprávne. Ak nemôžete nájsť príčinu, môžete nám "
                "poslať správu tak, že prejdete do menu Pomocník | Služby | Uložiť všetko. Vygenerovaný "
                "súbor nám, prosím, pošlite e-mailom.");
    set_ui_text(txt_not_an_xml_document, "nie je to dokument XML");
    // Three values: how many files would be replaced, how many the export writes in all, and the
    // list of names. If 2 of 5 already exist, the bracket reads "(2 z 5, ktoré zapisuje)".
    set_ui_text(txt_numbered_files_exist,
                "Súbory, ktoré by tento export nahradil (%1 z %2, ktoré zapisuje): %3.");
    // Concerns files the export would leave alone, not replace. The text gives the reason they
    // matter: lying beside the new ones, they could be taken for sheets of this plan. Here %1 is
    // the count and %2 the list, with no total.
    set_ui_text(txt_numbered_files_remain,
                "Očíslované súbory zo skoršieho exportu, ktoré by tento export ponechal vedľa svojich, kde "
                "by ich bolo možné považovať za dosky tohto plánu (%1): %2.");
    // Used for a single file, so it has no counts; `txt_numbered_files_refused` is the counterpart
    // with "%1 z %2". Both tell the user that nothing was exported.
    set_ui_text(txt_numbered_files_not_exported, "Nič sa neexportovalo: súbor tohto exportu sa nepodarilo "
                                                 "zapísať a všetky súbory zostávajú nezmenené:");
    // Describes an export that succeeded only in part and pairs with `txt_numbered_files_written`.
    // If 5 files were due and 3 were written, this one reads "(2 z 5)" and the other "(3 z 5)", so
    // the two counts should add up to the shared total.
    set_ui_text(
        txt_numbered_files_not_written,
        "Nezapísané súbory tohto exportu (%1 z %2), skoršie súbory rovnakých mien zostávajú nezmenené: %3.");
    set_ui_text(txt_numbered_files_refused,
                "Nič sa neexportovalo: súbory tohto exportu nemožno zapísať (%1 z %2):");
    set_ui_text(txt_numbered_files_written, "Zapísané súbory tohto exportu (%1 z %2): %3.");
    set_ui_text(txt_nothing_is_left_once, "po odčítaní hranových pások alebo orezaní okrajov nič nezostane");
    set_ui_text(txt_nothing_was_optimized, "Nič nebolo optimalizované.");
    set_ui_text(txt_number_of_pieces, "Počet kusov");
    set_ui_text(txt_number_of_utilized_parts, "Počet použitých dielov");
    set_ui_text(txt_only_rectangular_sheet_parts, "plánujú sa len obdĺžnikové diely z dosiek");
    set_ui_text(txt_open, "Otvoriť");
    set_ui_text(txt_options, "Možnosti");
    set_ui_text(txt_other_statistics, "Iné štatistiky");
    set_ui_text(txt_parts_the_grid_does_not_show, "%1 dielov, ktoré tabuľka nezobrazuje");
    set_ui_text(txt_pieces, "Ks");
    set_ui_text(txt_pieces_title, "DIELY");
    set_ui_text(txt_preview, "Náhľad");
    set_ui_text(txt_price, "Cena");
    set_ui_text(txt_print, "Tlačiť");
    set_ui_text(txt_printing, "Tlač");
    set_ui_text(txt_priority, "Priorita");
    set_ui_text(txt_project, "Projekt");
    set_ui_text(txt_quantity, "Množstvo");
    set_ui_text(txt_results, "Výsledky");
    set_ui_text(txt_reused_waste, "Znovu použitý odpad");
    set_ui_text(txt_right, "Vpravo");
    set_ui_text(txt_rotated, "Otočený");
    set_ui_text(txt_rotation, "Rotácia");
    set_ui_text(txt_row, "riadok");
    set_ui_text(txt_rows, "Riadky");
    set_ui_text(txt_running_time, "doba behu");
    set_ui_text(txt_save, "Uložiť");
    set_ui_text(txt_save_as, "Uložiť ako");
    set_ui_text(txt_save_everything, "Uložiť všetko");
    // The encoding name is a slot, so it need not be repeated in each language, while the byte
    // order mark is described in words. No again means that nothing is written.
    set_ui_text(txt_save_it_in_utf8_instead,
                "Uložiť súbor radšej v %1 so značkou poradia bajtov? Pri voľbe Nie sa nič nezapíše.");
    // No has a different meaning here than in the neighbouring questions: it still saves the
    // parts, as %2, where the others write nothing. The second sentence is the only place the user
    // learns this, so it must not be shortened away.
    set_ui_text(txt_save_the_parts_as_an_xml_file,
                "Uložiť diely radšej ako súbor %1? Nie ich aj tak uloží ako %2.");
    set_ui_text(txt_scrap, "Odpad");
    set_ui_text(txt_scrap_s_size, "Veľkosť odpadu");
    set_ui_text(txt_settings, "Nastavenia");
    set_ui_text(txt_sheet, "List");
    set_ui_text(txt_sizes, "Rozmery");
    set_ui_text(txt_sort, "Zoradiť");
    set_ui_text(txt_statistics, "Štatistiky");
    set_ui_text(txt_stock_title, "Inventár");
    set_ui_text(txt_stopping, "Zastavuje sa...");
    set_ui_text(txt_tables, "Tabuľky");
    set_ui_text(txt_technical, "Technické");
    set_ui_text(txt_texture, "Textúra");
    set_ui_text(txt_texture_direction, "Smer textúry");
    // Asks the same as `txt_the_parts_list_is_empty` but adds why the list is empty: the accepted
    // plan placed every part. In both, %1 is the file and %2 the number of parts it would lose, so
    // a file with 12 parts gives "žiadny z jeho 12 dielov".
    set_ui_text(txt_the_accepted_plan_placed_every_part,
                "Zoznam dielov je prázdny (prijatý plán umiestnil všetky diely). Uložením by v súbore %1 "
                "nezostal žiadny z jeho %2 dielov. Uložiť prázdny zoznam?");
    // The character set comes first and the file second, so the two names must not be swapped when
    // the sentence is reworded.
    set_ui_text(txt_the_code_page_has_no_byte_for,
                "%1, znaková sada súboru %2, nemá bajt pre niektoré znaky dielov.");
    set_ui_text(txt_the_column_is_empty, "%1 je prázdne");
    // Column, offending value and expected decimal separator, in that order. A length of 12.5
    // where a comma is expected gives "Dĺžka 12.5 nie je číslo zapísané s , ako desatinným
    // oddeľovačom", which shows the user that the separator is the problem, not the digits.
    set_ui_text(txt_the_column_is_not_a_number,
                "%1 %2 nie je číslo zapísané s %3 ako desatinným oddeľovačom");
    set_ui_text(txt_the_column_is_not_a_whole, "%1 %2 nie je celé číslo");
    set_ui_text(txt_the_column_is_too_large, "%1 %2 je príliš veľké");
    set_ui_text(txt_the_command_could_not_be_finished,
                "Príkaz sa nepodarilo dokončiť. Vaše údaje zostali zachované; uložte svoju prácu.");
    set_ui_text(txt_the_csv_format_cannot_keep,
                "Uložené ako %1 by diely týchto riadkov stratili to, čo tento formát neudrží:");
    // The blank line made by the two newlines separates the explanation from the question. The
    // full stop after %2 belongs to this text, so the reason put there should not bring its own.
    set_ui_text(txt_the_csv_would_not_open_again,
                "Uložený ako %1 by sa súbor znova neotvoril: %2.\n\nUložiť diely radšej ako súbor %3? Pri "
                "voľbe Nie sa nič nezapíše.");
    set_ui_text(txt_the_data_are_empty, "Údaje sú prázdne!");
    set_ui_text(txt_the_fields_are_not_separated_by,
                "polia nie sú oddelené znakom %1, ktorý tento import očakáva");
    set_ui_text(txt_the_file_already_exists_replace, "%1 už existuje. Chcete ho nahradiť?");
    set_ui_text(txt_the_file_could_not_be_replaced, "súbor nemožno nahradiť:");
    // Both this text and the next begin with an unreadable file and its reason, but %3 differs.
    // Here it is the reason the file could not be moved aside, and the file stays where it is.
    set_ui_text(txt_the_file_does_not_read_and,
                "Súbor %1 nemožno prečítať (%2) a nemožno ho odložiť bokom (%3). Zostáva, ako je.");
    // Here %3 is the name under which the unreadable file was kept, and the program goes on
    // without it. Mixing up the two texts would show a file name as a reason, or the reverse.
    set_ui_text(txt_the_file_does_not_read_it_was,
                "Súbor %1 nemožno prečítať (%2). Bol uschovaný ako %3 a program sa spúšťa bez neho.");
    set_ui_text(txt_the_file_is_not_a_parts_file,
                "Súbor %1 nie je súbor dielov (%2 alebo %3); nič sa nenačítalo.");
    // This text and the two after it report a file over a limit, and each ends by saying that
    // nothing was loaded. That is a statement about the caller: it is true only if the load is
    // dropped as a whole, not cut off at the limit.
    set_ui_text(
        txt_the_file_holds_more_units,
        "Súbor obsahuje viac kusov alebo listov, než koľko prijme jedna optimalizácia; nič sa nenačítalo");
    set_ui_text(txt_the_file_holds_more_elements,
                "Súbor obsahuje viac prvkov %1, než koľko prijme program; nič sa nenačítalo");
    set_ui_text(txt_the_file_holds_more_rows,
                "Súbor obsahuje viac riadkov, než koľko prijme jeden zoznam; nič sa nenačítalo");
    set_ui_text(txt_the_fractional_values_must_be, "Zlomkové hodnoty musia byť zaokrúhlené na:");
    set_ui_text(txt_the_left_and_right_margins, "Ľavý a pravý okraj nenechávajú miesto pre štítky.");
    set_ui_text(txt_the_length_of_the_cut, "Dĺžka rezu");
    set_ui_text(txt_the_line_is_longer_than, "riadok je dlhší než %1 znakov");
    set_ui_text(txt_the_line_is_not_utf8,
                "riadok nie je v %1, ako uvádza značka poradia bajtov súboru; bol načítaný ako %2");
    // Opens with a slot and a colon, so the value reads as the place or source the message is
    // about. The limit %2 is the most rows allowed: with 1000, the refused list would have had at
    // least 1001.
    set_ui_text(
        txt_the_list_would_hold_more_rows,
        "%1: zoznam by mal viac ako %2 riadkov, viac, než koľko prijme jeho súbor; nič sa nezmenilo.");
    // The lock file name appears twice, so each %1 must be filled, not just the first. The text
    // also explains why the program stops instead of running without the lock: a second copy could
    // undo the changes of this one.
    set_ui_text(txt_the_lock_file_cannot_be_made,
                "Program nemôže vytvoriť svoj zámkový súbor %1: %2. Bez zámku by program spustený druhýkrát "
                "mohol vrátiť zmeny tohto, preto sa program ukončí. Odstráňte %1 a spustite program znova.");
    set_ui_text(txt_the_margin_of_the_label_leaves, "Okraj štítka nenecháva miesto pre jeho text.");
    set_ui_text(txt_the_number_is_too_big,
                "Číslo je príliš veľké alebo má príliš veľa číslic za desatinnou čiarkou!");
    set_ui_text(txt_the_number_of_columns_must, "Počet stĺpcov musí byť medzi %1 a %2.");
    set_ui_text(txt_the_number_of_rows_must, "Počet riadkov musí byť medzi %1 a %2.");
    // The reason goes in before a full stop that is already here. With the wording of
    // `txt_there_is_not_enough_memory` it becomes "Optimalizácia nemôže pokračovať: nie je
    // dostatok pamäte."
    set_ui_text(txt_the_optimization_cannot_go_on, "Optimalizácia nemôže pokračovať: %1.");
    set_ui_text(txt_the_outline_has_too_many_vertices, "obrys má príliš veľa vrcholov");
    set_ui_text(txt_the_parts_could_not_be_saved, "Diely nemožno uložiť:");
    set_ui_text(txt_the_parts_file_does_not_read, "Súbor dielov %1 nemožno prečítať.");
    set_ui_text(txt_the_parts_have_been_changed, "Diely boli zmenené. Chcete ich uložiť?");
    set_ui_text(txt_the_parts_list_is_empty, "Zoznam dielov je prázdny. Uložením by v súbore %1 nezostal "
                                             "žiadny z jeho %2 dielov. Uložiť prázdny zoznam?");
    set_ui_text(txt_the_parts_were_not_saved, "Diely neboli uložené: %1 nie je súbor %2 ani %3.");
    set_ui_text(txt_the_piece_does_not_fit, "Kus sa do tejto voľnej plochy nezmestí.");
    set_ui_text(txt_the_plan_is_booked_already,
                "Tento plán už bol zaúčtovaný, preto ho nemožno prijať znova.");
    set_ui_text(txt_the_plan_would_hold_more, "Plán by obsahoval viac dielcov, rezov alebo zvyškov, než "
                                              "koľko prijme súbor projektu; nič sa nevložilo.");
    set_ui_text(txt_the_program_is_already_running, "Program už beží. Použite otvorené okno.");
    set_ui_text(txt_the_project_could_not_be_saved, "Projekt nemožno uložiť:");
    set_ui_text(txt_the_quantity_is_negative, "množstvo je záporné");
    set_ui_text(txt_the_range_for_scrap, "Rozsah pre odpad");
    set_ui_text(txt_the_setting_is_negative, "nastavenie je záporné alebo nie je číslo");
    // First of three refusals to split grouped sheets, each for its own limit. This one counts
    // parts, and the limit belongs to one optimization.
    set_ui_text(txt_the_sheets_stay_grouped, "Dosky zostávajú zoskupené: jednotlivo by obsahovali viac ako "
                                             "%1 dielcov, viac, než vytvorí jedna optimalizácia.");
    // The limit here is on cuts or leftovers and comes from what a project file accepts, not from
    // the optimization.
    set_ui_text(txt_the_sheets_stay_grouped_by_cuts,
                "Dosky zostávajú zoskupené: jednotlivo by obsahovali viac ako %1 rezov alebo zvyškov, viac, "
                "než koľko prijme súbor projektu.");
    // The unit is part of the text, so %1 has to arrive already converted to megabytes: 512 gives
    // "viac ako 512 MB", while a byte count would be shown as an absurd size.
    set_ui_text(txt_the_sheets_stay_grouped_by_memory, "Dosky zostávajú zoskupené: jednotlivo by ich dielce, "
                                                       "rezy, zvyšky a texty zabrali viac ako %1 MB pamäte.");
    set_ui_text(txt_the_size_is_negative, "rozmer je záporný");
    set_ui_text(txt_the_size_is_not_a_number, "rozmer nie je číslo");
    set_ui_text(txt_the_size_is_too_small, "rozmer je príliš malý na rezanie");
    set_ui_text(txt_the_stock_could_not_be_saved, "Inventár nemožno uložiť:");
    set_ui_text(txt_the_stock_was_saved_without_its_backup,
                "Inventár bol uložený, ale jeho zálohu sa nepodarilo zapísať:");
    set_ui_text(txt_the_top_and_bottom_margins, "Horný a spodný okraj nenechávajú miesto pre štítky.");
    set_ui_text(txt_the_width_is_missing, "chýba šírka");
    // The fifteenth column is written out as a word, not passed in, so a change in the number of
    // columns the file keeps has to be made here by hand. Only the file and the affected rows are
    // slots.
    set_ui_text(txt_the_xml_file_would_not_keep,
                "Súbor %1 by nezachoval stĺpce za pätnástym; riadky, ktoré ich obsahujú: %2.");
    set_ui_text(txt_there_is_no_such_file, "taký súbor neexistuje");
    set_ui_text(txt_the_stock_does_not_hold_the_sheets,
                "Zoznam inventára neobsahuje všetky listy tohto plánu, preto ho nemožno prijať.");
    set_ui_text(txt_there_is_not_enough_memory, "nie je dostatok pamäte");
    set_ui_text(txt_thickness, "Hrúbka");
    set_ui_text(txt_title, "Nadpis");
    set_ui_text(txt_tolerance_for_edge_bands, "Tolerancia pre hranové pásky");
    set_ui_text(txt_tolerance_for_height, "Tolerancia pre výšku");
    // The total of pieces and sheets counted as far as %2, and the maximum %3. The words "až po"
    // show that the count stops at that point, so %1 need not be the total of the whole list.
    set_ui_text(txt_too_many_pieces_and_sheets,
                "Príliš veľa kusov a dosiek na jednu optimalizáciu: %1 až po %2, najviac %3.");
    set_ui_text(txt_top, "Top");
    set_ui_text(txt_total_used_area, "Celková použitá plocha");
    // Belongs to the same subject as `txt_a_cell_editor_holds_at_most`, but here the text is
    // already in the table. It tells the user that the long text stays untouched until something
    // is typed over the cell.
    set_ui_text(txt_too_long_to_edit_in_its_cell,
                "Tento text je príliš dlhý na úpravu vo svojej bunke (viac ako %1 znakov). Zostáva, ako je; "
                "text napísaný cez bunku ho nahradí.");
    // The signs = and | are literal input the user types, not decoration, so they must stay
    // exactly as the code reading the cell expects them. A space stands for no direction.
    set_ui_text(txt_type_a_texture_direction,
                "Napíšte = alebo | pre smer textúry, alebo medzeru pre žiadny.");
    set_ui_text(txt_trim, "Orezanie");
    set_ui_text(txt_undo_accept, "Vrátiť prijatie");
    set_ui_text(txt_updates, "Aktualizácie");
    set_ui_text(txt_use_it, "Použite ho");
    set_ui_text(txt_use_it_not_ticked, "%1 nezaškrtnuté");
    set_ui_text(txt_utilized_parts, "Použité diely");
    set_ui_text(txt_utilized_sheets, "Použité listy");
    set_ui_text(txt_value, "Hodnota");
    set_ui_text(txt_value_must_be_greater_than, "Hodnota musí byť väčšia ako nula");
    // The bracket lists fixed kinds of values: outline, mitre angles, rotation step, mirroring,
    // edge thickness and identifier. If one of them gains a column in the format named by %1, it
    // has to be removed from this list too.
    set_ui_text(txt_values_without_a_csv_column, "Hodnoty bez stĺpca v %1 (obrys, uhly pokosu, krok "
                                                 "otáčania, zrkadlenie, hrúbka hrany, identifikátor)");
    // Name first, then the reason, which is why the lower-case reasons in this file can follow the
    // colon directly.
    set_ui_text(txt_was_not_saved, "%1 nebol uložený: %2");
    set_ui_text(txt_what_should_i_print, "Čo mám vytlačiť");
    set_ui_text(txt_width, "Šírka");
    set_ui_text(txt_writing_failed, "zápis zlyhal:");
    set_ui_text(txt_you_already_have_the_latest, "Už máte nainštalovanú najnovšiu verziu!");
    set_ui_text(txt_you_cannot_mix_fractional_values,
                "Nemôžete miešať zlomkové hodnoty s reálnymi hodnotami!");
}
