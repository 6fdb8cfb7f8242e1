/*
 * Registers the Czech wording of the interface of a program that plans how parts are cut from
 * sheets: labels, questions, error messages and report lines. It is one straight run of calls,
 * each pairing a text identifier with a literal; nothing is computed, tested or returned. Literals
 * with %1, %2 or %3 are patterns, and the number in a gap, not its place in the sentence, says
 * which value belongs there. Lower-case literals without a full stop mostly read as pieces of
 * longer sentences, while those ending in a colon expect a detail after them. The literals are
 * plain narrow strings with accented letters, so the encoding this source is saved in decides
 * which bytes are passed on.
 */
#include "texts/ui_texts.h"

// Czech wording as the program has always shown it; the blank that ends the
// tables caption is part of it.

void fill_ui_texts_czech()
{
    // The identifier travels with its text, so the position of a call carries no meaning. The list
    // runs roughly by identifier, with small exceptions such as the export options standing before
    // the "export all the same" question, so search by identifier when looking for an entry.
    set_ui_text(txt_2_panels, "2 panely");
    // %1 is the limit in characters. The sentence says the typed text was refused, not shortened,
    // so it fits only where the cell keeps its former content.
    set_ui_text(txt_a_cell_editor_holds_at_most, "Editor buňky pojme nejvýše %1 znaků: text nebyl přijat.");
    set_ui_text(txt_a_section_of_it_does_not_read, "jeho část nelze přečíst");
    // %1 is the name of an encoding: the text covers control characters as well as bytes that are
    // not valid in that encoding.
    set_ui_text(txt_a_text_that_would_read_back_otherwise,
                "Text, který by se načetl jinak (řídicí znak nebo bajty, které nejsou %1)");
    set_ui_text(txt_a_trim_is_negative, "zarovnání okraje je záporné nebo to není číslo");
    set_ui_text(txt_about, "O");
    set_ui_text(txt_accept, "Přijmout");
    set_ui_text(txt_adhesive_labels, "Samolepicí štítky");
    set_ui_text(txt_all_discarded_scrap, "Veškerý vyřazený odpad");
    set_ui_text(txt_all_reused_scrap, "Veškerý znovu použitý odpad");
    set_ui_text(txt_an_internal_error_occurred, "došlo k vnitřní chybě");
    set_ui_text(txt_an_optimization_parameter, "Parametr optimalizace");
    set_ui_text(txt_an_optimization_parameter_is_a, "Optimalizace parametr je reálné číslo.");
    set_ui_text(txt_an_optimization_parameter_is_fractional, "Optimalizace parametr je frakční číslo.");
    set_ui_text(txt_area_of_utilized_parts, "Plocha použitých dílů");
    set_ui_text(txt_area_of_utilized_sheets, "Plocha použitých listů");
    set_ui_text(txt_as_it_is, "Tak jak je");
    set_ui_text(txt_ascending, "Vzestupně");
    set_ui_text(txt_automatic, "Automaticky");
    set_ui_text(txt_bottom, "Dole");
    set_ui_text(txt_cannot_connect_to_the_internet,
                "Nelze se připojit k internetu! Navštivte prosím náš web z prohlížeče.");
    set_ui_text(txt_cannot_create_file, "Soubor nelze vytvořit:");
    // %1 takes the cells that were left out on pasting. The sentence speaks of cells to the right
    // of the last column and says nothing of surplus rows.
    set_ui_text(txt_cells_right_of_the_last_column,
                "Buňky vpravo od posledního sloupce tabulky nebyly vloženy: %1");
    set_ui_text(txt_change_cut_direction, "Změnit směr řezu");
    // The delete entry further down has the same Czech word. The two identifiers stay separate, so
    // one caption can be reworded without touching the other.
    set_ui_text(txt_clear, "Vymazat");
    // This question and the four after it differ in what has already reached the disk. Here and in
    // the next one the stock itself is saved and just its backup copy is not; the third concerns
    // the settings alone; the last two say that the stock is not saved. Exchanging two of them
    // would tell the user that work is kept when it is about to be lost, or the reverse.
    set_ui_text(
        txt_close_without_a_backup_and_the_settings,
        "Inventář byl uložen, ale jeho záložní kopii a nastavení nelze zapsat. Zavřít program bez nich?");
    set_ui_text(
        txt_close_without_a_backup_of_the_stock,
        "Inventář byl uložen, ale jeho záložní kopii nelze zapsat. Zavřít program bez záložní kopie?");
    set_ui_text(txt_close_without_saving_the_settings,
                "Nastavení nelze uložit. Zavřít program bez uložení nastavení?");
    set_ui_text(txt_close_without_saving_the_stock,
                "Inventář nelze uložit. Zavřít program bez uložení inventáře?");
    set_ui_text(txt_close_without_saving_the_stock_and_the_settings,
                "Inventář a nastavení nelze uložit. Zavřít program bez jejich uložení?");
    set_ui_text(txt_color, "Barva");
    set_ui_text(txt_columns, "Sloupce");
    // Says that control characters were turned into blanks, not dropped, so a text described this
    // way keeps a gap where such a character stood.
    set_ui_text(txt_control_characters_were_replaced,
                "řídicí znaky, které soubory nemohou obsahovat, byly nahrazeny mezerami");
    set_ui_text(txt_current_date, "Aktuální datum");
    set_ui_text(txt_current_version, "Aktuální verze");
    set_ui_text(txt_custom_message, "Vlastní zpráva");
    set_ui_text(txt_customer, "Zákazník");
    set_ui_text(txt_customer_name, "Jméno zákazníka");
    set_ui_text(txt_cut_thickness, "Tloušťka řezu");
    set_ui_text(txt_cuts, "Řezy");
    set_ui_text(txt_delete, "Vymazat");
    set_ui_text(txt_delete_piece, "Odstranit kus");
    set_ui_text(txt_delete_row, "Odstranit řádek");
    set_ui_text(txt_descending, "Sestupně");
    set_ui_text(txt_direction, "Směr");
    set_ui_text(txt_disposed_scrap, "Vyřazený odpad");
    set_ui_text(txt_do_you_want_to_delete, "Chcete-li odstranit data?");
    set_ui_text(txt_do_you_want_to_save, "Chcete ušetřit části?");
    set_ui_text(txt_download, "Stáhnout");
    set_ui_text(txt_drawing, "Výkres");
    set_ui_text(txt_edge_bands, "Kapely na okrajích");
    set_ui_text(txt_export, "Export");
    set_ui_text(txt_export_all_diagrams, "Exportovat všechny diagramy");
    set_ui_text(txt_export_all_to_a_single, "Exportovat vše do jednoho souboru");
    set_ui_text(txt_export_options, "Možnosti exportu.");
    // The text promises that answering No writes nothing. The code that asks has to put the
    // question before the first file is touched, or the promise is broken.
    set_ui_text(txt_export_all_the_same, "Přesto exportovat? Při volbě Ne se nic nezapíše.");
    // Three values in fixed roles: the expected number of fields, a detail on them in brackets,
    // and the number found. With 15 and 12 it reads "očekáváno 15 polí (...), nalezeno 12";
    // swapping %1 and %3 would still look plausible and mislead.
    set_ui_text(txt_fields_expected, "očekáváno %1 polí (%2), nalezeno %3");
    set_ui_text(txt_grinding, "Broušení");
    set_ui_text(txt_group_identical_sheets, "Seskupit stejné listy");
    set_ui_text(txt_insert_piece, "Vložit kus");
    set_ui_text(txt_interface, "Rozhraní");
    set_ui_text(txt_interface_settings, "Nastavení rozhraní");
    set_ui_text(txt_invalid_number, "Neplatné číslo");
    // The literal stops at the colon with no blank after it, so whatever is joined on has to bring
    // its own separator. The same holds for the other texts that end in a colon.
    set_ui_text(txt_is_not_a_project, "%1 není projekt:");
    set_ui_text(txt_it_cannot_be_planned, "nelze ji naplánovat");
    set_ui_text(txt_it_holds_no, "neobsahuje %1");
    set_ui_text(txt_it_holds_no_rows, "neobsahuje žádné řádky");
    // From here to the text on the unreadable owner's file come reasons why a path cannot be used.
    // They start in lower case and have no full stop, so that they can stand after a colon or
    // inside brackets; a capital or a full stop would show up in the middle of a sentence.
    set_ui_text(txt_it_is_a_device, "je to zařízení");
    set_ui_text(txt_it_is_a_file_that_you_may_not_open, "je to soubor, který nesmíte otevřít");
    set_ui_text(txt_it_is_a_folder_not_a_file, "je to složka, ne soubor");
    set_ui_text(txt_it_is_a_folder_that_is_not_empty, "je to složka, která není prázdná");
    set_ui_text(txt_it_is_a_named_pipe, "je to pojmenovaná roura");
    set_ui_text(txt_it_is_a_socket, "je to soket");
    set_ui_text(txt_it_is_a_symbolic_link, "je to symbolický odkaz");
    set_ui_text(txt_it_is_another_users_file, "je to soubor jiného uživatele, který nesmíte otevřít");
    set_ui_text(txt_it_is_not_a_regular_file, "není to běžný soubor");
    set_ui_text(txt_it_keeps_being_replaced, "je stále nahrazován");
    // Unlike the neighbouring reasons about files that may not be opened, this one concerns
    // writing: the permissions of the file do not let the user write to it.
    set_ui_text(txt_it_is_read_only, "je jen pro čtení: jeho oprávnění vám nedovolují do něj zapisovat");
    set_ui_text(txt_its_content_could_not_be_written, "jeho obsah nelze zapsat");
    set_ui_text(txt_its_link_cannot_be_followed, "jeho odkaz nelze sledovat");
    // The obstacle is the result, not the writing: a file put in place of the old one would be
    // unreadable to the owner of the old one.
    set_ui_text(txt_its_owner_could_not_read_it, "jeho vlastník by nemohl číst soubor zapsaný na jeho místo");
    set_ui_text(txt_label, "Štítek");
    set_ui_text(txt_labels, "Štítky");
    set_ui_text(txt_layer_s_name, "Název vrstvy");
    set_ui_text(txt_left, "Vlevo");
    set_ui_text(txt_length, "Délka");
    // %1 is the file and %2 the line, giving for example "a.csv, řádek 7". The row word further
    // down is the same noun as a text of its own.
    set_ui_text(txt_line_of_file, "%1, řádek %2");
    // The brackets state that the numbers are line numbers in the file. Row numbers of the grid
    // would differ as soon as a line is skipped, so they must not be passed here.
    set_ui_text(txt_lines_that_did_not_read_as_parts,
                "Řádky souboru, které se nepodařilo načíst jako díly (jejich čísla v souboru)");
    set_ui_text(txt_load_and_append, "Načíst a Připojit");
    set_ui_text(txt_margins_for_paper, "Okraje papíru");
    set_ui_text(txt_margins_of_the_label, "Okraje štítku");
    set_ui_text(txt_material, "Materiá");
    set_ui_text(txt_maximal_cut_length, "Maximální délka řezu");
    set_ui_text(txt_measurement_unit, "Měrná jednotka");
    set_ui_text(txt_minimal_break_length, "Minimální délka odřezku");
    set_ui_text(txt_minimal_break_size, "Minimální velikost odřezku");
    set_ui_text(txt_minimal_useful_size, "Minimální užitečná velikost");
    set_ui_text(txt_move_piece, "Přesunout kousek.");
    set_ui_text(txt_name, "Název");
    set_ui_text(txt_new_version, "Nová verze");
    set_ui_text(txt_no_temporary_file_beside_it, "vedle něj nelze vytvořit dočasný soubor:");
    set_ui_text(txt_not_all_pieces_have_been,
                "Ne všechny kusy byly optimalizovány. Možné příčiny: není dostatek kusů na skladě, Piece "
                "nejsou využity v optimalizaci; Materiály z Poptávka a inventura nejsou uzavřeno, další "
                "parametry byly nesprávně nastaven.");
    set_ui_text(txt_not_an_xml_document, "není to dokument XML");
    // %1 of %2 counts the files that would be replaced against those the export writes, and %3
    // lists them. With 3 of 8, five files would be new.
    set_ui_text(txt_numbered_files_exist,
                "Soubory, které by tento export nahradil (%1 z %2, které zapisuje): %3.");
    // This pattern has two gaps, not three: %1 is the count and %2 the list of names. Arguments
    // laid out as for the text above would put a total where the names belong. It warns of files
    // left over from an earlier export, which the new one does not overwrite and which could be
    // mistaken for sheets of the present plan.
    set_ui_text(txt_numbered_files_remain,
                "Číslované soubory z dřívějšího exportu, které by tento export ponechal vedle svých, kde by "
                "mohly být považovány za desky tohoto plánu (%1): %2.");
    // Claims that nothing was exported and that all files are unchanged, so it fits a failure
    // before the first replacement. For an export that stopped halfway there is the pair of texts
    // on files written and not written.
    set_ui_text(
        txt_numbered_files_not_exported,
        "Nic nebylo exportováno: soubor tohoto exportu nelze zapsat a všechny soubory zůstávají beze změny:");
    // Counterpart of the text on written files: both take a count, the total and the names. If 8
    // files were due and 5 were written, this one gets 3 of 8 and the other 5 of 8. Adjacent
    // literals are joined without anything between them, so the blank before the closing quote is
    // what separates the two words.
    set_ui_text(txt_numbered_files_not_written, "Nezapsané soubory tohoto exportu (%1 z %2), dřívější "
                                                "soubory stejných jmen zůstávají beze změny: %3.");
    set_ui_text(txt_numbered_files_refused,
                "Nic nebylo exportováno: soubory tohoto exportu nelze zapsat (%1 z %2):");
    set_ui_text(txt_numbered_files_written, "Zapsané soubory tohoto exportu (%1 z %2): %3.");
    set_ui_text(txt_nothing_is_left_once, "po odečtení hran nebo zarovnání okrajů nic nezbývá");
    set_ui_text(txt_nothing_was_optimized, "Nic nebylo optimalizováno.");
    set_ui_text(txt_number_of_pieces, "Počet kusů");
    set_ui_text(txt_number_of_utilized_parts, "Počet použitých kusů.");
    set_ui_text(txt_only_rectangular_sheet_parts, "plánují se jen obdélníkové díly z desek");
    set_ui_text(txt_open, "Otevřít");
    set_ui_text(txt_options, "Možnosti");
    set_ui_text(txt_other_statistics, "Smíšený");
    set_ui_text(txt_parts_the_grid_does_not_show, "%1 dílů, které tabulka nezobrazuje");
    set_ui_text(txt_pieces, "Ks");
    set_ui_text(txt_pieces_title, "DÍLY");
    set_ui_text(txt_preview, "Náhled");
    set_ui_text(txt_price, "Cena");
    // The next entry has the same Czech word under its own identifier; a change to one does not
    // carry over to the other.
    set_ui_text(txt_print, "Tisk");
    set_ui_text(txt_printing, "Tisk");
    set_ui_text(txt_priority, "Priorita");
    set_ui_text(txt_project, "projekt");
    set_ui_text(txt_quantity, "Množství");
    set_ui_text(txt_results, "Výsledky");
    set_ui_text(txt_reused_waste, "Znovu použitý odpad");
    set_ui_text(txt_right, "Právo");
    set_ui_text(txt_rotated, "Otočeno");
    set_ui_text(txt_rotation, "Otočení");
    set_ui_text(txt_row, "řádek");
    set_ui_text(txt_rows, "Řádky");
    set_ui_text(txt_running_time, "doba běhu");
    set_ui_text(txt_save, "Uložit");
    set_ui_text(txt_save_as, "Uložit jako");
    set_ui_text(txt_save_everything, "Uložit vše");
    // No means that nothing is written, while in the next question No still saves, in the format
    // named by %2. The code behind the two must treat that answer differently, and the wording
    // must follow if either behaviour changes.
    set_ui_text(txt_save_it_in_utf8_instead,
                "Uložit soubor raději v %1 se značkou pořadí bajtů? Při volbě Ne se nic nezapíše.");
    set_ui_text(txt_save_the_parts_as_an_xml_file,
                "Uložit díly raději jako soubor %1? Ne je přesto uloží jako %2.");
    set_ui_text(txt_scrap, "Odpad");
    set_ui_text(txt_scrap_s_size, "Velikost odpadu");
    set_ui_text(txt_settings, "Nastavení");
    set_ui_text(txt_sheet, "List");
    set_ui_text(txt_sizes, "Rozměry");
    set_ui_text(txt_sort, "Seřadit");
    set_ui_text(txt_statistics, "Statistika");
    set_ui_text(txt_stock_title, "Inventář");
    set_ui_text(txt_stopping, "Zastavuje se...");
    set_ui_text(txt_tables, "tabulky ");
    set_ui_text(txt_technical, "Technické");
    set_ui_text(txt_texture, "Textura");
    set_ui_text(txt_texture_direction, "Směr textury");
    // Warns that saving would leave an empty file: %1 is the file and %2 the number of parts it
    // holds now, which would be lost. A later text asks the same without the explanation in
    // brackets, for a list that is empty for another reason than an accepted plan.
    set_ui_text(txt_the_accepted_plan_placed_every_part,
                "Seznam dílů je prázdný (přijatý plán umístil všechny díly). Uložením by v souboru %1 "
                "nezůstal žádný z jeho %2 dílů. Uložit prázdný seznam?");
    // The code page comes first and the file second, the reverse of the many messages here where
    // %1 is the file.
    set_ui_text(txt_the_code_page_has_no_byte_for,
                "%1, kódová stránka souboru %2, nemá bajt pro některé znaky dílů.");
    set_ui_text(txt_the_column_is_empty, "%1 je prázdné");
    // %1 is the column, %2 the rejected value and %3 the decimal separator expected. With a comma
    // expected, an entry of 12.5 gives "Délka 12.5 není číslo zapsané s , jako desetinným
    // oddělovačem", which shows the user why a number that looks right was refused.
    set_ui_text(txt_the_column_is_not_a_number, "%1 %2 není číslo zapsané s %3 jako desetinným oddělovačem");
    set_ui_text(txt_the_column_is_not_a_whole, "%1 %2 není celé číslo");
    set_ui_text(txt_the_column_is_too_large, "%1 %2 je příliš velké");
    // Assures the user that the data were kept and asks them to save, so it suits a command that
    // failed without damaging what is in memory.
    set_ui_text(txt_the_command_could_not_be_finished,
                "Příkaz nebylo možné dokončit. Vaše data zůstala zachována; uložte svou práci.");
    set_ui_text(txt_the_csv_format_cannot_keep,
                "Uložené jako %1 by díly těchto řádků ztratily to, co tento formát neudrží:");
    // %1 is the chosen format, %2 the reason it would not open again and %3 the format offered
    // instead. The two line breaks set the explanation apart from the question. As the sentence
    // supplies the full stop after %2, the reason should come without one.
    set_ui_text(txt_the_csv_would_not_open_again,
                "Uložený jako %1 by se soubor znovu neotevřel: %2.\n\nUložit díly raději jako soubor %3? Při "
                "volbě Ne se nic nezapíše.");
    set_ui_text(txt_the_data_are_empty, "Data jsou prázdná!");
    set_ui_text(txt_the_fields_are_not_separated_by,
                "pole nejsou oddělena znakem %1, oddělovačem, který tento import očekává");
    set_ui_text(txt_the_file_already_exists_replace, "%1 již existuje. Chcete jej nahradit?");
    set_ui_text(txt_the_file_could_not_be_replaced, "soubor nelze nahradit:");
    // %3 changes its role between this text and the next. Here it is the reason why the file could
    // not be moved aside, and the file stays where it is; in the next one it is the name under
    // which the file was kept, and the program starts without it.
    set_ui_text(txt_the_file_does_not_read_and,
                "Soubor %1 nelze přečíst (%2) a nelze ho odložit stranou (%3). Zůstává, jak je.");
    set_ui_text(txt_the_file_does_not_read_it_was,
                "Soubor %1 nelze přečíst (%2). Byl uschován jako %3 a program se spouští bez něj.");
    set_ui_text(txt_the_file_is_not_a_parts_file,
                "Soubor %1 není soubor dílů (%2 nebo %3); nic nebylo načteno.");
    // This text and the two after it report different limits: units in one optimization, elements
    // of the kind named by %1, and rows in one list. They share the statement that nothing was
    // loaded, so the limit has to be checked before any row is added.
    set_ui_text(
        txt_the_file_holds_more_units,
        "Soubor obsahuje více kusů nebo listů, než kolik pojme jedna optimalizace; nic nebylo načteno");
    set_ui_text(txt_the_file_holds_more_elements,
                "Soubor obsahuje více prvků %1, než kolik pojme program; nic nebylo načteno");
    set_ui_text(txt_the_file_holds_more_rows,
                "Soubor obsahuje více řádků, než kolik pojme jeden seznam; nic nebylo načteno");
    set_ui_text(txt_the_fractional_values_must_be, "Tyto nepatrné hodnoty musí být zaokrouhleny na:");
    set_ui_text(txt_the_left_and_right_margins, "Levý a pravý okraj nenechávají místo pro štítky.");
    set_ui_text(txt_the_length_of_the_cut, "Délka řezu");
    set_ui_text(txt_the_line_is_longer_than, "řádek je delší než %1 znaků");
    // %1 is the encoding announced by the byte order mark and %2 the one the line was read with
    // instead. The line was therefore read, not skipped.
    set_ui_text(txt_the_line_is_not_utf8,
                "řádek není v %1, jak uvádí značka pořadí bajtů souboru; byl načten jako %2");
    // %1 names the list or action and %2 is the greatest number of rows. The ending says that
    // nothing was changed, which rules out adding rows up to the limit and then stopping.
    set_ui_text(txt_the_list_would_hold_more_rows,
                "%1: seznam by měl více než %2 řádků, více, než pojme jeho soubor; nic nebylo změněno.");
    // %1 occurs twice and means the lock file both times, so both places must be filled; %2 is the
    // reason. The text also explains why the program ends: without the lock a second copy could
    // undo the changes of this one.
    set_ui_text(txt_the_lock_file_cannot_be_made,
                "Program nemůže vytvořit svůj zámkový soubor %1: %2. Bez zámku by druhá kopie programu mohla "
                "vrátit změny této kopie, proto se program ukončí. Odstraňte %1 a spusťte program znovu.");
    set_ui_text(txt_the_margin_of_the_label_leaves, "Okraj štítku nenechává místo pro jeho text.");
    set_ui_text(txt_the_number_is_too_big,
                "Číslo je příliš velké nebo má příliš mnoho číslic za desetinným oddělovačem!");
    // %1 is the lower bound and %2 the upper, here and in the text on rows. With 1 and 10 it reads
    // "mezi 1 a 10".
    set_ui_text(txt_the_number_of_columns_must, "Počet sloupců musí ležet mezi %1 a %2.");
    set_ui_text(txt_the_number_of_rows_must, "Počet řádků musí ležet mezi %1 a %2.");
    // The full stop after %1 belongs to this sentence. A reason such as the one on lack of memory
    // fits because it has a lower-case start and no full stop: "Optimalizace nemůže pokračovat:
    // není dostatek paměti."
    set_ui_text(txt_the_optimization_cannot_go_on, "Optimalizace nemůže pokračovat: %1.");
    set_ui_text(txt_the_outline_has_too_many_vertices, "obrys má příliš mnoho vrcholů");
    set_ui_text(txt_the_parts_could_not_be_saved, "Díly nelze uložit:");
    set_ui_text(txt_the_parts_file_does_not_read, "Soubor dílů %1 nelze přečíst.");
    set_ui_text(txt_the_parts_have_been_changed, "Poptávka byl změněn. Chcete ušetřit?");
    set_ui_text(txt_the_parts_list_is_empty, "Seznam dílů je prázdný. Uložením by v souboru %1 nezůstal "
                                             "žádný z jeho %2 dílů. Uložit prázdný seznam?");
    set_ui_text(txt_the_parts_were_not_saved, "Díly nebyly uloženy: %1 není soubor %2 ani %3.");
    set_ui_text(txt_the_piece_does_not_fit, "Kus se do této volné plochy nevejde.");
    set_ui_text(txt_the_plan_is_booked_already,
                "Tento plán již byl zaúčtován, proto jej nelze přijmout znovu.");
    set_ui_text(
        txt_the_plan_would_hold_more,
        "Plán by obsahoval více dílů, řezů nebo zbytků, než pojme soubor projektu; nic nebylo vloženo.");
    set_ui_text(txt_the_program_is_already_running, "Program již běží. Použijte okno, které je otevřené.");
    set_ui_text(txt_the_project_could_not_be_saved, "Projekt nelze uložit:");
    set_ui_text(txt_the_quantity_is_negative, "množství je záporné");
    set_ui_text(txt_the_range_for_scrap, "limity pro vypouštění odpadních");
    set_ui_text(txt_the_setting_is_negative, "nastavení je záporné nebo to není číslo");
    // This and the next two texts announce the same outcome, sheets left grouped, for three
    // different limits: parts that one optimization makes, cuts or remnants that a project file
    // holds, and memory. The limit passed as %1 must belong to the reason given.
    set_ui_text(txt_the_sheets_stay_grouped, "Desky zůstávají seskupené: jednotlivě by obsahovaly více než "
                                             "%1 dílů, více než vytvoří jedna optimalizace.");
    set_ui_text(txt_the_sheets_stay_grouped_by_cuts,
                "Desky zůstávají seskupené: jednotlivě by obsahovaly více než %1 řezů nebo zbytků, více, než "
                "pojme soubor projektu.");
    // The unit is written in the text, so %1 has to be a number of megabytes; a count of bytes
    // would be shown as megabytes.
    set_ui_text(txt_the_sheets_stay_grouped_by_memory,
                "Desky zůstávají seskupené: jednotlivě by jejich díly, řezy, zbytky a texty zabraly více než "
                "%1 MB paměti.");
    set_ui_text(txt_the_size_is_negative, "rozměr je záporný");
    set_ui_text(txt_the_size_is_not_a_number, "rozměr není číslo");
    set_ui_text(txt_the_size_is_too_small, "rozměr je příliš malý pro řezání");
    set_ui_text(txt_the_stock_could_not_be_saved, "Sklad nelze uložit:");
    set_ui_text(txt_the_stock_was_saved_without_its_backup,
                "Sklad byl uložen, ale jeho záložní kopii nelze zapsat:");
    set_ui_text(txt_the_top_and_bottom_margins, "Horní a dolní okraj nenechávají místo pro štítky.");
    set_ui_text(txt_the_width_is_missing, "chybí šířka");
    // The number of columns kept is spelled out as a word, "patnáctým" (fifteenth), and is not a
    // gap. If the format gains columns, this sentence has to be changed by hand. %2 takes the rows
    // concerned.
    set_ui_text(txt_the_xml_file_would_not_keep,
                "Soubor %1 by nezachoval sloupce za patnáctým; řádky, které je obsahují: %2.");
    set_ui_text(txt_there_is_no_such_file, "takový soubor neexistuje");
    set_ui_text(txt_the_stock_does_not_hold_the_sheets,
                "Seznam inventáře neobsahuje všechny listy tohoto plánu, proto jej nelze přijmout.");
    set_ui_text(txt_there_is_not_enough_memory, "není dostatek paměti");
    set_ui_text(txt_thickness, "Tloušťka");
    set_ui_text(txt_title, "Nadpis");
    set_ui_text(txt_tolerance_for_edge_bands, "Tolerance pro hrany");
    set_ui_text(txt_tolerance_for_height, "Tolerance pro výšku");
    // %1 is the amount reached up to and including %2, and %3 is the greatest amount allowed, so
    // %1 is expected to be larger than %3.
    set_ui_text(txt_too_many_pieces_and_sheets,
                "Příliš mnoho kusů a desek pro jednu optimalizaci: %1 až po %2, nejvýše %3.");
    set_ui_text(txt_top, "Top");
    set_ui_text(txt_total_used_area, "Celková použitá plocha");
    // Concerns a text already in the cell, whereas the first message on the cell editor concerns
    // one being entered. %1 is again a limit in characters, and the old text stays until something
    // is typed over it.
    set_ui_text(txt_too_long_to_edit_in_its_cell,
                "Tento text je příliš dlouhý na úpravu ve své buňce (více než %1 znaků). Zůstává, jak je; "
                "text napsaný přes buňku jej nahradí.");
    // The signs = and | and the blank are what the user has to type, not punctuation. They must
    // stay the same as the characters the input accepts.
    set_ui_text(txt_type_a_texture_direction, "Napište = nebo | pro směr textury, nebo mezeru pro žádný.");
    set_ui_text(txt_trim, "Zarovnání okrajů");
    // Repeats the wording of the accept command, capital letter included, so that the user
    // recognises which command is undone. Rewording that one calls for the same change here.
    set_ui_text(txt_undo_accept, "Vrátit Přijmout");
    set_ui_text(txt_updates, "Aktualizace");
    set_ui_text(txt_use_it, "Použít");
    // %1 takes a caption, for instance the one above, which gives "Použít nezaškrtnuto".
    set_ui_text(txt_use_it_not_ticked, "%1 nezaškrtnuto");
    set_ui_text(txt_utilized_parts, "Použité díly");
    set_ui_text(txt_utilized_sheets, "Použité listy");
    set_ui_text(txt_value, "Hodnota");
    set_ui_text(txt_value_must_be_greater_than, "Hodnota musí být větší než nula");
    // The fields without a column are listed in the text itself, and %1 is just the format. A
    // field that gets its own column has to be taken out of this list by hand.
    set_ui_text(txt_values_without_a_csv_column, "Hodnoty bez sloupce v %1 (obrys, úhly pokosu, krok "
                                                 "otáčení, zrcadlení, tloušťka hrany, identifikátor)");
    set_ui_text(txt_was_not_saved, "%1 nebyl uložen: %2");
    set_ui_text(txt_what_should_i_print, "Co mám tisknout");
    set_ui_text(txt_width, "Šířka");
    set_ui_text(txt_writing_failed, "zápis selhal:");
    set_ui_text(txt_you_already_have_the_latest, "Již máte nainstalovanou nejnovější verzi!");
    set_ui_text(txt_you_cannot_mix_fractional_values,
                "Nelze kombinovat nepatrné hodnoty se skutečnými hodnotami!");
}
