/*
 * Supplies the Slovenian wording of the user interface: a straight run of set_ui_text calls pairs
 * text ids with string literals, with no branches and no results to check. Reasons such as "mera
 * je negativna" start in lower case and carry no full stop, so that they can stand inside or after
 * another sentence. Marks such as %1 and %2 hold places for values known at run time; the numbers
 * tell the values apart, so each number has to stay with its value when a sentence is reworded.
 * The literals contain letters outside ASCII, so the encoding of the source has to be preserved
 * when it is edited.
 */
#include "texts/ui_texts.h"

// Takes no arguments and returns nothing, so a caller cannot learn from it whether a text was
// taken over. It keeps no state of its own, and running it again passes the same ids and literals
// once more. A new text id needs a call here and another in the Spanish counterpart, because
// neither function draws on the other's wording.
void fill_ui_texts_slovenian()
{
    // Slovenian has a dual, and "plošči" is the form for exactly two. The number is therefore part
    // of the literal: three would need "3 plošče" and five "5 plošč", so the text cannot be reused
    // for another count.
    set_ui_text(txt_2_panels, "2 plošči");
    // %1 is the limit in characters. With 200 the text reads "sprejme največ 200 znakov", so a
    // changed limit needs no new wording.
    set_ui_text(txt_a_cell_editor_holds_at_most,
                "Urejevalnik celice sprejme največ %1 znakov: besedilo ni bilo sprejeto.");
    // "Njenih" agrees with the feminine noun "datoteka" (file), as do "njene", "njeni" and "njen"
    // in the reasons about files further down. They read correctly only when the thing spoken of
    // is feminine.
    set_ui_text(txt_a_section_of_it_does_not_read, "enega od njenih delov ni mogoče prebrati");
    // The parenthesis gives the two cases that would not survive being written and read again: a
    // control character, or bytes that are not valid in the encoding named by %1.
    set_ui_text(txt_a_text_that_would_read_back_otherwise,
                "Besedilo, ki bi se prebralo drugače (krmilni znak ali bajti, ki niso %1)");
    set_ui_text(txt_a_trim_is_negative, "obrez roba je negativen ali ni število");
    set_ui_text(txt_about, "O programu");
    set_ui_text(txt_accept, "Sprejmi");
    set_ui_text(txt_adhesive_labels, "Samolepilne nalepke");
    set_ui_text(txt_all_discarded_scrap, "Vsi zavrženi odpadki");
    set_ui_text(txt_all_reused_scrap, "Vsi ponovno uporabljeni odpadki");
    set_ui_text(txt_an_internal_error_occurred, "prišlo je do notranje napake");
    set_ui_text(txt_an_optimization_parameter, "Parameter optimizacije");
    set_ui_text(txt_an_optimization_parameter_is_a, "Parameter optimizacije je realno število.");
    set_ui_text(txt_an_optimization_parameter_is_fractional, "Parameter optimizacije je ulomek.");
    set_ui_text(txt_area_of_utilized_parts, "Površina uporabljenih delov");
    set_ui_text(txt_area_of_utilized_sheets, "Površina uporabljenih listov");
    set_ui_text(txt_as_it_is, "Tako kot je");
    set_ui_text(txt_ascending, "Naraščajoče");
    set_ui_text(txt_automatic, "Samodejno");
    set_ui_text(txt_bottom, "Bottom");
    set_ui_text(txt_cannot_connect_to_the_internet,
                "Povezava z internetom ni mogoča! Prosimo, obiščite našo spletno stran z brskalnikom.");
    // Ends in a colon and has no placeholder, so the detail has to be put after the text and
    // cannot be filled into it.
    set_ui_text(txt_cannot_create_file, "Datoteke ni mogoče ustvariti:");
    // Here the detail after the colon has its own placeholder, unlike in the message about a file
    // that cannot be created. Adding it after the text as well would show it twice.
    set_ui_text(txt_cells_right_of_the_last_column,
                "Celice desno od zadnjega stolpca tabele niso bile prilepljene: %1");
    set_ui_text(txt_change_cut_direction, "Spremeni smer reza");
    set_ui_text(txt_clear, "Počisti");
    // First of five questions asked on closing, which differ in what failed. Here the stock itself
    // is saved, and only its backup and the settings are lost, so the text says so before asking;
    // "brez njih" covers both losses.
    set_ui_text(txt_close_without_a_backup_and_the_settings,
                "Popis je bil shranjen, vendar njegove varnostne kopije in nastavitev ni bilo mogoče "
                "zapisati. Ali želite zapreti program brez njih?");
    // The space before the closing quote keeps "želite" and "zapreti" apart, because the compiler
    // joins adjacent literals without adding anything between them.
    set_ui_text(txt_close_without_a_backup_of_the_stock,
                "Popis je bil shranjen, vendar njegove varnostne kopije ni bilo mogoče zapisati. Ali želite "
                "zapreti program brez varnostne kopije?");
    set_ui_text(
        txt_close_without_saving_the_settings,
        "Nastavitev ni bilo mogoče shraniti. Ali želite zapreti program brez shranjevanja nastavitev?");
    set_ui_text(txt_close_without_saving_the_stock,
                "Popisa ni bilo mogoče shraniti. Ali želite zapreti program brez shranjevanja popisa?");
    // Both stock and settings are unsaved in this case. Yes means closing and losing the two of
    // them, so the wording must not be swapped with the backup questions, where the stock is
    // already on disk.
    set_ui_text(txt_close_without_saving_the_stock_and_the_settings,
                "Popisa in nastavitev ni bilo mogoče shraniti. Ali želite zapreti program brez njihovega "
                "shranjevanja?");
    set_ui_text(txt_color, "Barva");
    set_ui_text(txt_columns, "Stolpci");
    set_ui_text(txt_control_characters_were_replaced,
                "krmilni znaki, ki jih datoteke ne morejo vsebovati, so bili zamenjani s presledki");
    set_ui_text(txt_current_date, "Današnji datum");
    set_ui_text(txt_current_version, "Trenutna različica");
    set_ui_text(txt_custom_message, "Lastno sporočilo");
    set_ui_text(txt_customer, "Stranka");
    set_ui_text(txt_customer_name, "Ime stranke");
    set_ui_text(txt_cut_thickness, "Debelina reza");
    set_ui_text(txt_cuts, "Kosi");
    set_ui_text(txt_delete, "Izbriši");
    set_ui_text(txt_delete_piece, "Izbriši kos");
    set_ui_text(txt_delete_row, "Izbriši vrstico");
    set_ui_text(txt_descending, "Padajoče");
    set_ui_text(txt_direction, "Smer");
    set_ui_text(txt_disposed_scrap, "Zavrženi odpadki");
    set_ui_text(txt_do_you_want_to_delete, "Ali želite izbrisati podatke?");
    set_ui_text(txt_do_you_want_to_save, "Ali želite shraniti dele?");
    set_ui_text(txt_download, "Prenesi");
    set_ui_text(txt_drawing, "Risba");
    set_ui_text(txt_edge_bands, "Robni trakovi");
    set_ui_text(txt_export, "Izvozi");
    set_ui_text(txt_export_all_diagrams, "Izvozi vse razreze");
    set_ui_text(txt_export_all_to_a_single, "Izvozi vse v eno datoteko");
    set_ui_text(txt_export_options, "Možnosti izvoza");
    // Promises that the answer No writes nothing at all. Code that asks this question has to ask
    // before the first file is written, or the promise is broken.
    set_ui_text(txt_export_all_the_same, "Želite vseeno izvoziti? Če izberete Ne, se ne zapiše nič.");
    // "Pričakovanih polj" stands before the number in the genitive plural, so it fits any count,
    // although the noun would otherwise change (1 polje, 2 polji, 5 polj). With 8 for %1 and 5 for
    // %3 the text reads "pričakovanih polj 8 (...), najdenih 5".
    set_ui_text(txt_fields_expected, "pričakovanih polj %1 (%2), najdenih %3");
    set_ui_text(txt_grinding, "Brušenje");
    set_ui_text(txt_group_identical_sheets, "Združi enake liste");
    set_ui_text(txt_insert_piece, "Vstavi kos");
    set_ui_text(txt_interface, "Vmesnik");
    set_ui_text(txt_interface_settings, "Nastavitve vmesnika");
    set_ui_text(txt_invalid_number, "Neveljavno število");
    // %1 is the thing that was refused, and the reason comes after the colon. A lower-case reason
    // such as "ni dokument XML" continues the sentence.
    set_ui_text(txt_is_not_a_project, "%1 ni projekt:");
    set_ui_text(txt_it_cannot_be_planned, "ni ga mogoče načrtovati");
    // A negated verb takes the genitive in Slovenian, as "vrstic" shows in the next text. A word
    // put in for %1 reads correctly only in that case, or as a name that is not declined.
    set_ui_text(txt_it_holds_no, "ne vsebuje %1");
    set_ui_text(txt_it_holds_no_rows, "ne vsebuje vrstic");
    set_ui_text(txt_it_is_a_device, "to je naprava");
    set_ui_text(txt_it_is_a_file_that_you_may_not_open, "to je datoteka, ki je ne smete odpreti");
    set_ui_text(txt_it_is_a_folder_not_a_file, "to je mapa, ne datoteka");
    set_ui_text(txt_it_is_a_folder_that_is_not_empty, "to je mapa, ki ni prazna");
    set_ui_text(txt_it_is_a_named_pipe, "to je poimenovana cev");
    set_ui_text(txt_it_is_a_socket, "to je vtičnica");
    set_ui_text(txt_it_is_a_symbolic_link, "to je simbolna povezava");
    set_ui_text(txt_it_is_another_users_file, "to je datoteka drugega uporabnika, ki je ne smete odpreti");
    set_ui_text(txt_it_is_not_a_regular_file, "to ni navadna datoteka");
    set_ui_text(txt_it_keeps_being_replaced, "nenehno se zamenjuje");
    // The colon here introduces an explanation that is already complete, so nothing has to be
    // added after it, unlike in the texts that end in a colon.
    set_ui_text(txt_it_is_read_only, "samo za branje je: njena dovoljenja vam ne dovolijo pisanja vanjo");
    set_ui_text(txt_its_content_could_not_be_written, "njene vsebine ni bilo mogoče zapisati");
    set_ui_text(txt_its_link_cannot_be_followed, "njeni povezavi ni mogoče slediti");
    // Speaks of the file that would take the old one's place, not of the old file: after the
    // replacement its owner would be unable to read it.
    set_ui_text(txt_its_owner_could_not_read_it,
                "njen lastnik ne bi mogel brati datoteke, zapisane na njeno mesto");
    set_ui_text(txt_label, "Oznaka");
    set_ui_text(txt_labels, "Oznake");
    set_ui_text(txt_layer_s_name, "Ime sloja");
    set_ui_text(txt_left, "Levo");
    set_ui_text(txt_length, "Dolžina");
    // Builds a position from a file and a line. With "kosi.csv" and 7 it reads "kosi.csv, vrstica
    // 7", and a reason can follow it.
    set_ui_text(txt_line_of_file, "%1, vrstica %2");
    set_ui_text(txt_lines_that_did_not_read_as_parts,
                "Vrstice datoteke, ki jih ni bilo mogoče prebrati kot kose (njihove številke v datoteki)");
    set_ui_text(txt_load_and_append, "Naloži in dodaj");
    set_ui_text(txt_margins_for_paper, "Robovi papirja");
    set_ui_text(txt_margins_of_the_label, "Robovi oznake");
    set_ui_text(txt_material, "Vrsta materiala");
    set_ui_text(txt_maximal_cut_length, "Največja dolžina reza");
    set_ui_text(txt_measurement_unit, "Merska enota");
    set_ui_text(txt_minimal_break_length, "Najmanjša dolžina preostalega traku");
    set_ui_text(txt_minimal_break_size, "Najmanjša velikost preloma");
    set_ui_text(txt_minimal_useful_size, "Najmanjša uporabna velikost");
    set_ui_text(txt_move_piece, "Premakni kos");
    set_ui_text(txt_name, "Ime");
    set_ui_text(txt_new_version, "Nova različica");
    // A reason that itself ends in a colon, so a second, deeper reason is expected after it, for
    // example "ni dovolj pomnilnika".
    set_ui_text(txt_no_temporary_file_beside_it, "poleg nje ni mogoče ustvariti začasne datoteke:");
    // One paragraph made of three literals, which lists possible causes without saying which one
    // applies: too little stock, pieces left out of the optimization, differing materials, or
    // other wrong parameters.
    set_ui_text(txt_not_all_pieces_have_been,
                "Niso bili optimizirani vsi kosi. Možni vzroki: Na zalogi ni dovolj kosov. Kosi niso "
                "vključeni v optimizacijo. Material kosov in zaloge se razlikuje. Drugi parametri "
                "optimizacije so bili nastavljeni napačno.");
    set_ui_text(txt_not_an_xml_document, "ni dokument XML");
    // %1 counts the files that would be replaced, %2 counts those the export writes, and %3 lists
    // the former. With 2 and 5 it reads "(2 od 5, ki jih zapiše)". The full stop after %3 is part
    // of the text, so the list should not bring its own.
    set_ui_text(txt_numbered_files_exist,
                "Datoteke, ki bi jih ta izvoz zamenjal (%1 od %2, ki jih zapiše): %3.");
    // Concerns files the export does not touch: numbered leftovers of an earlier, longer export
    // that could be taken for sheets of this plan. For example, if 5 files were written before and
    // 3 are written now, 2 remain, and %1 is 2.
    set_ui_text(txt_numbered_files_remain,
                "Oštevilčene datoteke prejšnjega izvoza, ki bi jih ta izvoz pustil poleg svojih, kjer bi jih "
                "lahko zamenjali s ploščami tega načrta (%1): %2.");
    // States an all-or-nothing result: one file could not be written, and all files stay as they
    // were. It fits only when nothing has been replaced yet or everything has been put back.
    set_ui_text(txt_numbered_files_not_exported, "Nič ni bilo izvoženo: datoteke tega izvoza ni bilo mogoče "
                                                 "zapisati, vse datoteke pa ostanejo nespremenjene:");
    // The counterpart for a partly finished export: %1 of %2 files are missing, and the earlier
    // files with the same names are still there, so old and new files may lie side by side.
    set_ui_text(txt_numbered_files_not_written, "Nezapisane datoteke tega izvoza (%1 od %2), prejšnje "
                                                "datoteke z enakimi imeni ostanejo nespremenjene: %3.");
    // Differs from the all-or-nothing failure above in saying that the files cannot be written,
    // not that writing was tried and failed. The list has no placeholder and belongs after the
    // colon.
    set_ui_text(txt_numbered_files_refused,
                "Nič ni bilo izvoženo: datotek tega izvoza ni mogoče zapisati (%1 od %2):");
    set_ui_text(txt_numbered_files_written, "Zapisane datoteke tega izvoza (%1 od %2): %3.");
    set_ui_text(txt_nothing_is_left_once, "ko se odštejejo robni trakovi ali obrezi robov, ne ostane nič");
    set_ui_text(txt_nothing_was_optimized, "Nič ni bilo optimizirano.");
    set_ui_text(txt_number_of_pieces, "Število kosov");
    set_ui_text(txt_number_of_utilized_parts, "Število uporabljenih delov");
    set_ui_text(txt_only_rectangular_sheet_parts, "načrtujejo se samo pravokotni kosi iz plošč");
    set_ui_text(txt_open, "Odpri");
    set_ui_text(txt_options, "Možnosti");
    set_ui_text(txt_other_statistics, "Druga statistika");
    set_ui_text(txt_parts_the_grid_does_not_show, "%1 kosov, ki jih tabela ne prikaže");
    set_ui_text(txt_pieces, "Kosov");
    set_ui_text(txt_pieces_title, "DELI");
    set_ui_text(txt_preview, "Predogled");
    set_ui_text(txt_price, "Cena");
    set_ui_text(txt_print, "Natisni");
    set_ui_text(txt_printing, "Tiskanje");
    set_ui_text(txt_priority, "Prednost");
    set_ui_text(txt_project, "Projekt");
    set_ui_text(txt_quantity, "Količina");
    set_ui_text(txt_results, "Rezultati");
    set_ui_text(txt_reused_waste, "Ponovno uporabljeni odpadki");
    set_ui_text(txt_right, "Desno");
    set_ui_text(txt_rotated, "Zasukan");
    set_ui_text(txt_rotation, "Rotacije");
    // Lower case because it is meant for use within a line of text, while the plural "Vrstice"
    // that follows can stand alone as a label.
    set_ui_text(txt_row, "vrstica");
    set_ui_text(txt_rows, "Vrstice");
    set_ui_text(txt_running_time, "čas izvajanja");
    set_ui_text(txt_save, "Shrani");
    set_ui_text(txt_save_as, "Shrani kot");
    set_ui_text(txt_save_everything, "Shrani vse");
    // %1 is the name of an encoding. As in the export question, No must leave the disk untouched.
    set_ui_text(txt_save_it_in_utf8_instead, "Želite datoteko raje shraniti v %1 z oznako vrstnega reda "
                                             "bajtov? Če izberete Ne, se ne zapiše nič.");
    // No has a different meaning here: it still saves the parts, in the format named by %2, while
    // Yes saves them as %1. Code that treats No as "do nothing" would contradict this text.
    set_ui_text(txt_save_the_parts_as_an_xml_file,
                "Želite kose raje shraniti kot datoteko %1? Ne jih vseeno shrani kot %2.");
    set_ui_text(txt_scrap, "Odpadki");
    set_ui_text(txt_scrap_s_size, "Velikost odpadkov");
    set_ui_text(txt_settings, "Nastavitve");
    set_ui_text(txt_sheet, "List");
    set_ui_text(txt_sizes, "Mere");
    set_ui_text(txt_sort, "Razvrsti");
    set_ui_text(txt_statistics, "Statistika");
    set_ui_text(txt_stock_title, "Popis");
    set_ui_text(txt_stopping, "Zaustavljanje...");
    set_ui_text(txt_tables, "Tabele");
    set_ui_text(txt_technical, "Tehnično");
    set_ui_text(txt_texture, "Tekstura");
    set_ui_text(txt_texture_direction, "Smer teksture");
    // Used in place of the plainer question about an empty list when the list is empty because an
    // accepted plan used up the parts. %1 is the file and %2 the number of parts it would lose:
    // with 12, "brez svojih 12 kosov".
    set_ui_text(txt_the_accepted_plan_placed_every_part,
                "Seznam kosov je prazen (sprejeti načrt je razporedil vse kose). Če ga shranite, bo datoteka "
                "%1 ostala brez svojih %2 kosov. Želite shraniti prazen seznam?");
    // %1 is the code page and %2 the file that uses it. Swapping the two values would still give a
    // grammatical sentence, but a false one.
    set_ui_text(txt_the_code_page_has_no_byte_for,
                "%1, kodna stran datoteke %2, nima bajta za nekatere znake kosov.");
    set_ui_text(txt_the_column_is_empty, "%1 je prazno");
    // %1 is the column, %2 the text found in it and %3 the decimal character. With "Dolžina",
    // "12.5" and a comma it tells the user that 12.5 is not a number written with a comma.
    set_ui_text(txt_the_column_is_not_a_number, "%1 %2 ni število, zapisano z %3 kot decimalnim znakom");
    // Column and value stand side by side with just a space between them: "Količina 2,5 ni celo
    // število". An empty value would leave a double space; emptiness has its own text above.
    set_ui_text(txt_the_column_is_not_a_whole, "%1 %2 ni celo število");
    set_ui_text(txt_the_column_is_too_large, "%1 %2 je preveliko");
    set_ui_text(txt_the_command_could_not_be_finished,
                "Ukaza ni bilo mogoče dokončati. Vaši podatki so ohranjeni; shranite svoje delo.");
    set_ui_text(txt_the_csv_format_cannot_keep,
                "Shranjeni kot %1 bi kosi v teh vrsticah izgubili tisto, česar ta oblika ne more hraniti:");
    // %1 is the chosen format, %2 the reason why it would not open again and %3 the format offered
    // instead. The two line breaks set the question apart as its own paragraph.
    set_ui_text(txt_the_csv_would_not_open_again,
                "Shranjena kot %1 se datoteka ne bi več odprla: %2.\n\nŽelite kose raje shraniti kot "
                "datoteko %3? Če izberete Ne, se ne zapiše nič.");
    set_ui_text(txt_the_data_are_empty, "Podatki so prazni!");
    set_ui_text(txt_the_fields_are_not_separated_by,
                "polja niso ločena z %1, ločilom, ki ga ta uvoz pričakuje");
    set_ui_text(txt_the_file_already_exists_replace, "%1 že obstaja. Ali ga želite zamenjati?");
    set_ui_text(txt_the_file_could_not_be_replaced, "datoteke ni bilo mogoče zamenjati:");
    // Here %3 is the reason why the unreadable file could not be moved aside. In the next text,
    // which starts with the same words, %3 is the name it was moved to, so the two need different
    // values in the same place.
    set_ui_text(
        txt_the_file_does_not_read_and,
        "Datoteke %1 ni mogoče prebrati (%2) in je ni bilo mogoče umakniti (%3). Ostane, kakršna je.");
    set_ui_text(txt_the_file_does_not_read_it_was,
                "Datoteke %1 ni mogoče prebrati (%2). Shranjena je kot %3 in program se zažene brez nje.");
    set_ui_text(txt_the_file_is_not_a_parts_file,
                "Datoteka %1 ni datoteka kosov (%2 ali %3); nič ni bilo naloženo.");
    // "Več" sets no figure, and the text has no placeholder for the limit. It also states that
    // nothing was loaded, so the check has to come before the current data are changed.
    set_ui_text(txt_the_file_holds_more_units, "Datoteka vsebuje več kosov ali listov, kot jih lahko sprejme "
                                               "ena optimizacija; nič ni bilo naloženo");
    // %1 names the kind of element, not a number: it follows the noun "elementov".
    set_ui_text(txt_the_file_holds_more_elements,
                "Datoteka vsebuje več elementov %1, kot jih lahko sprejme program; nič ni bilo naloženo");
    set_ui_text(txt_the_file_holds_more_rows,
                "Datoteka vsebuje več vrstic, kot jih lahko sprejme en seznam; nič ni bilo naloženo");
    set_ui_text(txt_the_fractional_values_must_be, "Ulomki morajo biti zaokroženi na:");
    // "Puščata" is the dual verb form for two margins, as in the text about the top and bottom
    // ones. The single margin of a label takes "pušča".
    set_ui_text(txt_the_left_and_right_margins, "Levi in desni rob ne puščata prostora za oznake.");
    set_ui_text(txt_the_length_of_the_cut, "Dolžina reza");
    set_ui_text(txt_the_line_is_longer_than, "vrstica je daljša od %1 znakov");
    // %1 is the encoding announced by the byte order mark and %2 the one the line was read with
    // instead. The line was therefore read, and the text is a notice about how.
    set_ui_text(txt_the_line_is_not_utf8,
                "vrstica ni v %1, kot navaja oznaka vrstnega reda bajtov datoteke; prebrana je bila kot %2");
    // %1 names the list and %2 is its row limit, set by what its file can take. The last clause
    // holds only if the size is checked before rows are added.
    set_ui_text(txt_the_list_would_hold_more_rows, "%1: seznam bi imel več kot %2 vrstic, več, kot jih lahko "
                                                   "sprejme njegova datoteka; nič ni bilo spremenjeno.");
    // %1, the lock file, occurs twice and %2, the reason, once, so filling in just the first %1
    // would leave a bare mark in the advice at the end. The text also tells why the program stops:
    // without the lock a second copy could undo the changes of this one.
    set_ui_text(txt_the_lock_file_cannot_be_made,
                "Program ne more ustvariti svoje datoteke zaklepa %1: %2. Brez zaklepa bi lahko druga kopija "
                "programa razveljavila spremembe te kopije, zato se program konča. Odstranite %1 in znova "
                "zaženite program.");
    set_ui_text(txt_the_margin_of_the_label_leaves, "Rob oznake ne pušča prostora za njeno besedilo.");
    set_ui_text(txt_the_number_is_too_big,
                "Število je preveliko ali ima preveč števk za decimalnim ločilom!");
    set_ui_text(txt_the_number_of_columns_must, "Število stolpcev mora biti med %1 in %2.");
    set_ui_text(txt_the_number_of_rows_must, "Število vrstic mora biti med %1 in %2.");
    // The full stop follows %1, so a reason in lower case without its own stop fits: "Optimizacija
    // se ne more nadaljevati: mera je negativna."
    set_ui_text(txt_the_optimization_cannot_go_on, "Optimizacija se ne more nadaljevati: %1.");
    set_ui_text(txt_the_outline_has_too_many_vertices, "obris ima preveč oglišč");
    set_ui_text(txt_the_parts_could_not_be_saved, "Kosov ni bilo mogoče shraniti:");
    set_ui_text(txt_the_parts_file_does_not_read, "Datoteke kosov %1 ni mogoče prebrati.");
    set_ui_text(txt_the_parts_have_been_changed, "Deli so bili spremenjeni. Ali jih želite shraniti?");
    set_ui_text(txt_the_parts_list_is_empty, "Seznam kosov je prazen. Če ga shranite, bo datoteka %1 ostala "
                                             "brez svojih %2 kosov. Želite shraniti prazen seznam?");
    set_ui_text(txt_the_parts_were_not_saved, "Kosi niso bili shranjeni: %1 ni niti datoteka %2 niti %3.");
    set_ui_text(txt_the_piece_does_not_fit, "Kos ne gre v to prosto območje.");
    set_ui_text(txt_the_plan_is_booked_already, "Ta načrt je že knjižen, zato ga ni mogoče znova sprejeti.");
    set_ui_text(txt_the_plan_would_hold_more, "Načrt bi vseboval več kosov, rezov ali ostankov, kot jih "
                                              "lahko sprejme datoteka projekta; nič ni bilo vstavljeno.");
    set_ui_text(txt_the_program_is_already_running, "Program že teče. Uporabite odprto okno.");
    set_ui_text(txt_the_project_could_not_be_saved, "Projekta ni bilo mogoče shraniti:");
    set_ui_text(txt_the_quantity_is_negative, "količina je negativna");
    set_ui_text(txt_the_range_for_scrap, "Obseg za odpadke");
    set_ui_text(txt_the_setting_is_negative, "nastavitev je negativna ali ni število");
    // First of three reasons why identical sheets are not split up; this one is the number of
    // pieces. Two sheets grouped from 40 identical ones with 30 pieces each would count 1200
    // pieces one by one, and that total is what is compared with %1.
    set_ui_text(txt_the_sheets_stay_grouped, "Plošče ostanejo združene: posamično bi vsebovale več kot %1 "
                                             "kosov, več, kot jih da ena optimizacija.");
    set_ui_text(txt_the_sheets_stay_grouped_by_cuts,
                "Plošče ostanejo združene: posamično bi vsebovale več kot %1 rezov ali ostankov, več, kot "
                "jih lahko sprejme datoteka projekta.");
    // The unit is part of the text, so %1 has to be given in megabytes: with 512 it reads "več kot
    // 512 MB pomnilnika", while a number of bytes would be wrong by a factor of about a million.
    set_ui_text(txt_the_sheets_stay_grouped_by_memory,
                "Plošče ostanejo združene: posamično bi njihovi kosi, rezi, ostanki in besedila zasedli več "
                "kot %1 MB pomnilnika.");
    set_ui_text(txt_the_size_is_negative, "mera je negativna");
    set_ui_text(txt_the_size_is_not_a_number, "mera ni število");
    set_ui_text(txt_the_size_is_too_small, "mera je premajhna za rez");
    set_ui_text(txt_the_stock_could_not_be_saved, "Zaloge ni bilo mogoče shraniti:");
    set_ui_text(txt_the_stock_was_saved_without_its_backup,
                "Zaloge so bile shranjene, vendar njihove varnostne kopije ni bilo mogoče zapisati:");
    set_ui_text(txt_the_top_and_bottom_margins, "Zgornji in spodnji rob ne puščata prostora za oznake.");
    set_ui_text(txt_the_width_is_missing, "širina manjka");
    // Columns up to the fifteenth are kept, and those from the sixteenth on would be lost. The
    // fifteen is spelled out as a word, so it does not follow a change of the limit by itself; %2
    // lists the affected rows.
    set_ui_text(txt_the_xml_file_would_not_keep,
                "Datoteka %1 ne bi ohranila stolpcev za petnajstim; vrstice, ki jih vsebujejo: %2.");
    set_ui_text(txt_there_is_no_such_file, "take datoteke ni");
    set_ui_text(txt_the_stock_does_not_hold_the_sheets,
                "Popis ne vsebuje vseh listov tega načrta, zato ga ni mogoče sprejeti.");
    set_ui_text(txt_there_is_not_enough_memory, "ni dovolj pomnilnika");
    set_ui_text(txt_thickness, "Debelina");
    set_ui_text(txt_title, "Naslov");
    set_ui_text(txt_tolerance_for_edge_bands, "Toleranca za robne trakove");
    set_ui_text(txt_tolerance_for_height, "Toleranca za višino");
    // %1 and %2 are the lower and upper end of a count and %3 is the limit. With 900, 1200 and
    // 1000 it reads "900 do 1200, največ 1000".
    set_ui_text(txt_too_many_pieces_and_sheets,
                "Preveč kosov in plošč za eno optimizacijo: %1 do %2, največ %3.");
    set_ui_text(txt_top, "Na vrh");
    set_ui_text(txt_total_used_area, "Skupna uporabljena površina");
    // Tells the user what remains possible: the long text is kept as it is, and typing over the
    // cell replaces it whole instead of editing it.
    set_ui_text(txt_too_long_to_edit_in_its_cell,
                "To besedilo je predolgo za urejanje v svoji celici (več kot %1 znakov). Ostane, kakršno "
                "je; besedilo, vtipkano čez celico, ga nadomesti.");
    // The characters = and | and the space are what the user has to type, so they stay the same in
    // all languages and must match what the cell accepts.
    set_ui_text(txt_type_a_texture_direction, "Vnesite = ali | za smer teksture ali presledek za nobeno.");
    set_ui_text(txt_trim, "Trim");
    set_ui_text(txt_undo_accept, "Razveljavi sprejem");
    set_ui_text(txt_updates, "Posodobitve");
    set_ui_text(txt_use_it, "Uporabite ga");
    set_ui_text(txt_use_it_not_ticked, "%1 ni označeno");
    set_ui_text(txt_utilized_parts, "Uporabljeni deli");
    set_ui_text(txt_utilized_sheets, "Uporabljeni listi");
    set_ui_text(txt_value, "Vrednost");
    set_ui_text(txt_value_must_be_greater_than, "Vrednost mora biti večja od nič");
    // The parenthesis names the six kinds of value without a column: outline, bevel angles,
    // rotation step, mirroring, edge band thickness and identifier. A kind that gains a column has
    // to be taken out here and in the Spanish text.
    set_ui_text(txt_values_without_a_csv_column,
                "Vrednosti brez stolpca v %1 (obris, koti poševnega reza, korak vrtenja, zrcaljenje, "
                "debelina robnega traku, identifikator)");
    // "Bila shranjena" is feminine, so %1 has to be a feminine noun or a name understood as
    // "datoteka". %2 is the reason.
    set_ui_text(txt_was_not_saved, "%1 ni bila shranjena: %2");
    set_ui_text(txt_what_should_i_print, "Kaj naj natisnem");
    set_ui_text(txt_width, "Širina");
    set_ui_text(txt_writing_failed, "pisanje ni uspelo:");
    set_ui_text(txt_you_already_have_the_latest, "Najnovejša različica je že nameščena!");
    set_ui_text(txt_you_cannot_mix_fractional_values, "Ulomkov ne morete mešati z realnimi vrednostmi!");
}
