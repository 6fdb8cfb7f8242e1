/*
 * Sets the Bulgarian wording of the interface, one set_ui_text call per text id, in a straight run
 * without conditions or result. Captions and full questions stand alone, while many reasons for a
 * failure begin with a small letter and have no full stop, so that they can complete another
 * sentence. Templates carry %1, %2 and %3 for values; a translation may move these markers within
 * the sentence but must keep the meaning of each number, because the same id carries the same
 * markers in the Arabic table.
 */
#include "texts/ui_texts.h"

// Bulgarian wording as the program has always shown it; the blank that ends
// the tables caption is part of it.

void fill_ui_texts_bulgarian()
{
    // The noun has the count form that Bulgarian masculine nouns take after a number. The words
    // for characters, rows and cuts after %1 follow the same rule, which fits 2 as well as 2000,
    // so these texts need no variants by number.
    set_ui_text(txt_2_panels, "2 панела");
    set_ui_text(txt_a_cell_editor_holds_at_most,
                "Редакторът на клетка побира най-много %1 знака: текстът не е приет.");
    // The small first letter lets the clause fill the brackets of a longer sentence. Put in as %2
    // of the text about a file that does not read, it gives: the file cannot be read (one of its
    // sections cannot be read).
    set_ui_text(txt_a_section_of_it_does_not_read, "един негов раздел не може да се прочете");
    // One heading covers two causes: a control character, or bytes that do not fit the encoding
    // named by %1.
    set_ui_text(txt_a_text_that_would_read_back_otherwise,
                "Текст, който би се прочел различно (управляващ знак или байтове, които не са %1)");
    set_ui_text(txt_a_trim_is_negative, "обрязване на ръба е отрицателно или не е число");
    set_ui_text(txt_about, "Относно");
    set_ui_text(txt_accept, "Приемам");
    set_ui_text(txt_adhesive_labels, "Самозалепващи етикети");
    set_ui_text(txt_all_discarded_scrap, "Всички изхвърлени отпадъци");
    set_ui_text(txt_all_reused_scrap, "Всички повторно използвани отпадъци");
    set_ui_text(txt_an_internal_error_occurred, "възникна вътрешна грешка");
    set_ui_text(txt_an_optimization_parameter, "Параметър на оптимизацията");
    set_ui_text(txt_an_optimization_parameter_is_a, "Оптимизационният параметър е реално число.");
    set_ui_text(txt_an_optimization_parameter_is_fractional,
                "Оптимизационният параметър е относително число.");
    set_ui_text(txt_area_of_utilized_parts, "Площ на използваните части");
    set_ui_text(txt_area_of_utilized_sheets, "Площ на използваните листове");
    set_ui_text(txt_as_it_is, "Както е");
    set_ui_text(txt_ascending, "Възходящо");
    set_ui_text(txt_automatic, "Автоматично");
    set_ui_text(txt_bottom, "Долу");
    set_ui_text(txt_cannot_connect_to_the_internet,
                "Няма връзка с интернет! Моля, посетете нашия уебсайт от браузър.");
    set_ui_text(txt_cannot_create_file, "Файлът не може да бъде създаден:");
    set_ui_text(txt_cells_right_of_the_last_column,
                "Клетките вдясно от последната колона на таблицата не бяха поставени: %1");
    set_ui_text(txt_change_cut_direction, "Смяна на посоката на рязане");
    set_ui_text(txt_clear, "Изчисти");
    // The accented ѝ is the possessive "its" and refers to the stock, which is feminine. Without
    // the accent the word means "and" and the sentence breaks. The blank that ends the first piece
    // separates it from the next one, since the compiler joins the literals directly.
    set_ui_text(txt_close_without_a_backup_and_the_settings,
                "Наличността е съхранена, но резервното ѝ копие и настройките не можаха да бъдат записани. "
                "Да се затвори ли програмата без тях?");
    // Here the stock is on disk and just the backup is missing, so closing loses no stock data.
    // The text two entries further on is the serious case, in which the stock itself was not
    // stored; the two must not be confused.
    set_ui_text(txt_close_without_a_backup_of_the_stock,
                "Наличността е съхранена, но резервното ѝ копие не можа да бъде записано. Да се затвори ли "
                "програмата без резервното копие?");
    set_ui_text(txt_close_without_saving_the_settings,
                "Настройките не можаха да бъдат съхранени. Да се затвори ли програмата, без да се съхранят?");
    set_ui_text(
        txt_close_without_saving_the_stock,
        "Наличността не можа да бъде съхранена. Да се затвори ли програмата, без да се съхрани наличността?");
    set_ui_text(txt_close_without_saving_the_stock_and_the_settings,
                "Наличността и настройките не можаха да бъдат съхранени. Да се затвори ли програмата, без да "
                "се съхранят?");
    set_ui_text(txt_color, "Цвят");
    set_ui_text(txt_columns, "Колони");
    set_ui_text(txt_control_characters_were_replaced,
                "управляващите знаци, които файловете не могат да съдържат, бяха заменени с интервали");
    set_ui_text(txt_current_date, "Текуща дата");
    set_ui_text(txt_current_version, "Текуща версия");
    set_ui_text(txt_custom_message, "Собствено съобщение");
    set_ui_text(txt_customer, "Клиент");
    set_ui_text(txt_customer_name, "Име на клиента");
    set_ui_text(txt_cut_thickness, "Дебелина на нарязване");
    set_ui_text(txt_cuts, "Разрези");
    set_ui_text(txt_delete, "Изтрий");
    set_ui_text(txt_delete_piece, "Изтрий парче");
    set_ui_text(txt_delete_row, "Изтрий ред");
    set_ui_text(txt_descending, "Низходящо");
    set_ui_text(txt_direction, "Посока");
    set_ui_text(txt_disposed_scrap, "Изхвърлени отпадъци");
    set_ui_text(txt_do_you_want_to_delete, "Наистина ли сте сигурни, че желаете да изтриете данните?");
    set_ui_text(txt_do_you_want_to_save, "Искате ли да съхраните частите?");
    set_ui_text(txt_download, "Изтегли");
    set_ui_text(txt_drawing, "Чертеж");
    set_ui_text(txt_edge_bands, "Кантове");
    set_ui_text(txt_export, "Експорт");
    set_ui_text(txt_export_all_diagrams, "Експорт на всички схеми");
    set_ui_text(txt_export_all_to_a_single, "Експорт на всичко в един файл");
    set_ui_text(txt_export_options, "Възможности за износ.");
    // The quotation marks are the low and high typographic ones, which are ordinary characters in
    // a C++ literal. Typed as plain double quotes they would end the string.
    set_ui_text(txt_export_all_the_same, "Да се експортира ли въпреки това? „Не“ не записва нищо.");
    // Reads as: expected 8 fields, their description in brackets, found 6. %2 is text while %1 and
    // %3 are counts, so a wrong order of arguments shows at once.
    set_ui_text(txt_fields_expected, "очаквани %1 полета (%2), намерени %3");
    set_ui_text(txt_grinding, "Шлайфане");
    set_ui_text(txt_group_identical_sheets, "Групиране на еднакви листове");
    set_ui_text(txt_insert_piece, "Вмъкни парче");
    set_ui_text(txt_interface, "Интерфейс");
    set_ui_text(txt_interface_settings, "Настройки на интерфейса");
    set_ui_text(txt_invalid_number, "Невалиден номер");
    // Ends in a colon and carries no marker for the reason. A clause such as the one saying that
    // it is not an XML document, with its small first letter, reads on from it without a change.
    set_ui_text(txt_is_not_a_project, "%1 не е проект:");
    // The verb form names no subject and shows no gender, so the clause suits a part as well as a
    // sheet. The Arabic wording of the same id is tied to a feminine noun.
    set_ui_text(txt_it_cannot_be_planned, "не може да се планира");
    set_ui_text(txt_it_holds_no, "не съдържа %1");
    set_ui_text(txt_it_holds_no_rows, "не съдържа редове");
    set_ui_text(txt_it_is_a_device, "това е устройство");
    set_ui_text(txt_it_is_a_file_that_you_may_not_open, "това е файл, който нямате право да отваряте");
    // Two clauses speak of folders. This one says that a folder stands where a file is wanted; the
    // next is narrower and is true just when the folder has something in it.
    set_ui_text(txt_it_is_a_folder_not_a_file, "това е папка, а не файл");
    set_ui_text(txt_it_is_a_folder_that_is_not_empty, "това е папка, която не е празна");
    set_ui_text(txt_it_is_a_named_pipe, "това е именуван канал");
    set_ui_text(txt_it_is_a_socket, "това е сокет");
    set_ui_text(txt_it_is_a_symbolic_link, "това е символна връзка");
    set_ui_text(txt_it_is_another_users_file,
                "това е файл на друг потребител, който нямате право да отваряте");
    // This is the general clause: a device, folder, pipe, socket or symbolic link also answers to
    // it, so the specific wording is more useful wherever the kind is known.
    set_ui_text(txt_it_is_not_a_regular_file, "това не е обикновен файл");
    set_ui_text(txt_it_keeps_being_replaced, "постоянно се заменя");
    // The part after the colon gives the cause, the permissions of the file. The remedy is thus to
    // change those permissions, which sets it apart from the clauses about files that cannot be
    // opened.
    set_ui_text(txt_it_is_read_only, "само за четене е: правата му не ви позволяват да записвате в него");
    set_ui_text(txt_its_content_could_not_be_written, "съдържанието му не можа да се запише");
    set_ui_text(txt_its_link_cannot_be_followed, "връзката му не може да се проследи");
    // Speaks of the replacement, not of the file that is there now: the new file would be closed
    // to the owner of the old one.
    set_ui_text(txt_its_owner_could_not_read_it,
                "собственикът му не би могъл да прочете файла, записан на негово място");
    set_ui_text(txt_label, "Етикет");
    set_ui_text(txt_labels, "Етикети");
    set_ui_text(txt_layer_s_name, "Име на слоя");
    set_ui_text(txt_left, "Ляво");
    set_ui_text(txt_length, "дължина");
    set_ui_text(txt_line_of_file, "%1, ред %2");
    // The numbers given with this heading are line numbers in the file, as the brackets say. They
    // are not row numbers of the parts list, which has no row for a line that failed to read.
    set_ui_text(txt_lines_that_did_not_read_as_parts,
                "Редове от файла, които не бяха прочетени като части (номерата им във файла)");
    set_ui_text(txt_load_and_append, "Заредете и прикрепете");
    set_ui_text(txt_margins_for_paper, "Полета на хартията");
    set_ui_text(txt_margins_of_the_label, "Полета на етикета");
    set_ui_text(txt_material, "Материал");
    set_ui_text(txt_maximal_cut_length, "Максимална дължина на рязане");
    set_ui_text(txt_measurement_unit, "Мерна единица");
    set_ui_text(txt_minimal_break_length, "Минимална дължина на отрязъка");
    set_ui_text(txt_minimal_break_size, "Минимален размер на отрязъка");
    set_ui_text(txt_minimal_useful_size, "Минимален полезен размер");
    set_ui_text(txt_move_piece, "Преместете парче.");
    set_ui_text(txt_name, "Име");
    set_ui_text(txt_new_version, "Нова версия");
    // Together with the clauses about content that could not be written and a file that could not
    // be replaced, this describes saving in stages: make a temporary file next to the target, fill
    // it, then put it in place. A failure in this one comes before the target is replaced.
    set_ui_text(txt_no_temporary_file_beside_it, "до него не може да се създаде временен файл:");
    // After the possible causes this text goes on to tell the user how to save everything and send
    // in the file, which the Arabic entry does not do, so the two are not sentence for sentence
    // translations. The upright bars separate the steps of a menu path and are not markers to be
    // filled.
    set_ui_text(txt_not_all_pieces_have_been,
                "Не всички части са оптимизирани. Възможни причини: Няма достатъчно парчета в списъка); не "
                "се използват части при оптимизацията); Видове парчетата от търсенето и инвентаризация не са "
                "съчетани); Други параметри са некоректно зададени. Ако не можете да откриете причината може "
                "да ни изпраща отчет, чрез достъп до менюто помощ | Сервиз | Запиши всичко. Моля, изпратете "
                "ни, по електронна поща, генерирания файл.");
    set_ui_text(txt_not_an_xml_document, "не е XML документ");
    // With 3 existing names among 10 files to be written, %1 is 3, %2 is 10 and %3 lists the
    // three. This is worded as a forecast, for use before anything is replaced.
    set_ui_text(txt_numbered_files_exist,
                "Файлове, които този експорт би заменил (%1 от %2, които записва): %3.");
    // The danger described is a mix of two plans in one folder: after 8 sheets were exported
    // earlier and 5 now, files 6 to 8 look as if they belonged to the new plan. %1 is the count,
    // here 3, and %2 the list; a total would make no sense, since they are not part of this
    // export.
    set_ui_text(txt_numbered_files_remain,
                "Номерирани файлове от предишен експорт, които този експорт би оставил до своите, където "
                "биха могли да бъдат взети за листове от този план (%1): %2.");
    set_ui_text(txt_numbered_files_not_exported, "Нищо не е експортирано: файл от този експорт не можа да "
                                                 "бъде записан и всички файлове остават непроменени:");
    // A partial result: the %1 files listed in %3 are missing out of %2, and earlier files with
    // those names are untouched. With 2 of 10 failing, the counterpart for written files would
    // read 8 of 10. The entry before this one is for the case where nothing at all was exported.
    set_ui_text(txt_numbered_files_not_written, "Незаписани файлове от този експорт (%1 от %2), по-ранните "
                                                "файлове със същите имена остават непроменени: %3.");
    set_ui_text(txt_numbered_files_refused,
                "Нищо не е експортирано: файлове от този експорт не могат да бъдат записани (%1 от %2):");
    set_ui_text(txt_numbered_files_written, "Записани файлове от този експорт (%1 от %2): %3.");
    // Example: a part 4 wide that loses 2 on both sides has 0 left to cut. The clause covers edge
    // bands and trims alike and so does not tell which of them used up the size.
    set_ui_text(txt_nothing_is_left_once, "след като се извадят кантовете или обрязванията, не остава нищо");
    set_ui_text(txt_nothing_was_optimized, "Нищо не беше оптимизирано.");
    set_ui_text(txt_number_of_pieces, "Брои парчета");
    set_ui_text(txt_number_of_utilized_parts, "Брой използвани части");
    set_ui_text(txt_only_rectangular_sheet_parts, "планират се само правоъгълни части от листове");
    set_ui_text(txt_open, "Отвори");
    set_ui_text(txt_options, "Настроики");
    set_ui_text(txt_other_statistics, "Разни");
    set_ui_text(txt_parts_the_grid_does_not_show, "%1 части, които таблицата не показва");
    set_ui_text(txt_pieces, "Комплектът съдържа");
    set_ui_text(txt_pieces_title, "ЧАСТИ");
    set_ui_text(txt_preview, "Преглед");
    set_ui_text(txt_price, "Цена");
    set_ui_text(txt_print, "Печат");
    set_ui_text(txt_printing, "Отпечатване");
    set_ui_text(txt_priority, "Приоритет");
    set_ui_text(txt_project, "проект");
    set_ui_text(txt_quantity, "Количество");
    set_ui_text(txt_results, "Резултати");
    set_ui_text(txt_reused_waste, "Повторно използвани отпадъци");
    set_ui_text(txt_right, "Дясно");
    set_ui_text(txt_rotated, "Завъртяно");
    set_ui_text(txt_rotation, "Завъртане");
    set_ui_text(txt_row, "ред");
    set_ui_text(txt_rows, "Редове");
    set_ui_text(txt_running_time, "време за изпълнение");
    set_ui_text(txt_save, "съхрани");
    set_ui_text(txt_save_as, "Запази като");
    set_ui_text(txt_save_everything, "Запази всичко");
    // %1 names the encoding to be used instead, and the byte order mark goes with it so that a
    // reader can recognise the encoding. Refusing leaves the disk as it is.
    set_ui_text(
        txt_save_it_in_utf8_instead,
        "Да се запише ли вместо това файлът в %1 с маркер за реда на байтовете? „Не“ не записва нищо.");
    // Unlike the question before it, a refusal here still saves, in format %2, so the text has to
    // say so. %1 is the format offered and %2 the one first chosen; swapped, the user would get
    // the opposite of his answer.
    set_ui_text(txt_save_the_parts_as_an_xml_file,
                "Да се запишат ли частите вместо това като файл %1? „Не“ ги записва като %2 въпреки това.");
    set_ui_text(txt_scrap, "Отпадък");
    set_ui_text(txt_scrap_s_size, "Размер на отпадъка");
    set_ui_text(txt_settings, "Настройки");
    set_ui_text(txt_sheet, "Лист");
    set_ui_text(txt_sizes, "Размери");
    set_ui_text(txt_sort, "Вид");
    set_ui_text(txt_statistics, "Статистика");
    set_ui_text(txt_stock_title, "НАЛИЧНОСТ");
    set_ui_text(txt_stopping, "Спиране...");
    set_ui_text(txt_tables, "Маси ");
    set_ui_text(txt_technical, "Технически");
    set_ui_text(txt_texture, "Текстура");
    set_ui_text(txt_texture_direction, "Посока на текстурата");
    // The same warning as the one for an empty parts list, with the reason added in brackets: the
    // list is empty because the accepted plan placed all parts, not because they were deleted. If
    // the file holds 40 parts, %2 is 40, the number that would be lost.
    set_ui_text(txt_the_accepted_plan_placed_every_part,
                "Списъкът с части е празен (приетият план е разположил всички части). Записването му би "
                "оставило %1 без неговите %2 части. Да се запише ли празният списък?");
    set_ui_text(txt_the_code_page_has_no_byte_for,
                "%1, кодовата страница на %2, няма байт за някои знаци от частите.");
    // The adjective is neuter here and in the entry on values that are too large, whatever the
    // gender of the column name put in at %1. The name changes nothing else in the sentence.
    set_ui_text(txt_the_column_is_empty, "%1 е празно");
    // %3 is the decimal sign that was expected. For a length of 12.5 where the comma is set, the
    // message names the column, then 12.5, then the comma, which shows the user that the sign is
    // wrong and not the digits.
    set_ui_text(txt_the_column_is_not_a_number, "%1 %2 не е число, записано с %3 като десетичен знак");
    set_ui_text(txt_the_column_is_not_a_whole, "%1 %2 не е цяло число");
    set_ui_text(txt_the_column_is_too_large, "%1 %2 е твърде голямо");
    set_ui_text(txt_the_command_could_not_be_finished,
                "Командата не можа да бъде завършена. Данните ви са запазени; запишете работата си.");
    set_ui_text(
        txt_the_csv_format_cannot_keep,
        "Записани като %1, частите от тези редове биха загубили онова, което този формат не може да пази:");
    // %2 is a clause giving the reason, followed by the full stop of the template, so it should
    // start small and end without one. The double line break puts the question into its own
    // paragraph. %1 is the format given up and %3 the one offered.
    set_ui_text(txt_the_csv_would_not_open_again,
                "Записан като %1, файлът не би се отворил отново: %2.\n\nДа се запишат ли частите вместо "
                "това като файл %3? „Не“ не записва нищо.");
    set_ui_text(txt_the_data_are_empty, "Няма данни!");
    set_ui_text(txt_the_fields_are_not_separated_by,
                "полетата не са разделени с %1, разделителя, който този внос очаква");
    set_ui_text(txt_the_file_already_exists_replace, "%1 вече съществува. Искате ли да го замените?");
    set_ui_text(txt_the_file_could_not_be_replaced, "файлът не можа да бъде заменен:");
    // Two things failed: reading, explained by %2, and moving the file aside, explained by %3. In
    // the next entry the move worked and %3 is the new name, so the arguments of the two are not
    // interchangeable although both have three.
    set_ui_text(txt_the_file_does_not_read_and, "Файлът %1 не може да се прочете (%2) и не можа да бъде "
                                                "преместен настрани (%3). Остава такъв, какъвто е.");
    set_ui_text(txt_the_file_does_not_read_it_was,
                "Файлът %1 не може да се прочете (%2). Запазен е като %3 и програмата стартира без него.");
    // %2 and %3 are the two accepted kinds of file, and the text offers either. The later text
    // about parts that were not saved uses the same three markers with "neither, nor".
    set_ui_text(txt_the_file_is_not_a_parts_file,
                "Файлът %1 не е файл с части (%2 или %3); нищо не беше заредено.");
    set_ui_text(txt_the_file_holds_more_units, "Файлът съдържа повече части или листове, отколкото една "
                                               "оптимизация може да поеме; нищо не е заредено");
    set_ui_text(txt_the_file_holds_more_elements,
                "Файлът съдържа повече елементи %1, отколкото програмата може да поеме; нищо не е заредено");
    set_ui_text(txt_the_file_holds_more_rows,
                "Файлът съдържа повече редове, отколкото един списък може да поеме; нищо не е заредено");
    set_ui_text(txt_the_fractional_values_must_be, "Дробните стойности трябва да се закръглят до:");
    set_ui_text(txt_the_left_and_right_margins, "Лявото и дясното поле не оставят място за етикетите.");
    set_ui_text(txt_the_length_of_the_cut, "Дължина на разреза");
    set_ui_text(txt_the_line_is_longer_than, "редът е по-дълъг от %1 знака");
    // Two encodings are involved: %1 is the one promised by the byte order mark, %2 the one the
    // line was read with. The line was not rejected, so its letters may need a look by the user.
    set_ui_text(txt_the_line_is_not_utf8,
                "редът не е в %1, както сочи маркерът за реда на байтовете на файла; прочетен е като %2");
    // The limit %2 belongs to the file of the list, not to the list on screen, and the closing
    // words promise that the list is as it was. The text therefore fits just a check made before
    // rows are added.
    set_ui_text(txt_the_list_would_hold_more_rows, "%1: списъкът би съдържал повече от %2 реда, повече, "
                                                   "отколкото файлът му може да поеме; нищо не е променено.");
    // Explains why the program ends instead of going on: with no lock, two running copies could
    // overwrite each other's changes. %1 appears twice for the same file, so both places must be
    // filled, and %2 is the reason the file could not be made.
    set_ui_text(txt_the_lock_file_cannot_be_made,
                "Програмата не може да създаде своя заключващ файл %1: %2. Без заключването второ копие на "
                "програмата би могло да отмени промените на това, затова програмата се затваря. Премахнете "
                "%1 и стартирайте програмата отново.");
    set_ui_text(txt_the_margin_of_the_label_leaves, "Полето на етикета не оставя място за текста му.");
    set_ui_text(txt_the_number_is_too_big,
                "Числото е твърде голямо или има твърде много цифри след десетичен разделител!");
    set_ui_text(txt_the_number_of_columns_must, "Броят на колоните трябва да е между %1 и %2.");
    set_ui_text(txt_the_number_of_rows_must, "Броят на редовете трябва да е между %1 и %2.");
    set_ui_text(txt_the_optimization_cannot_go_on, "Оптимизацията не може да продължи: %1.");
    set_ui_text(txt_the_outline_has_too_many_vertices, "контурът има твърде много върхове");
    set_ui_text(txt_the_parts_could_not_be_saved, "Частите не можаха да бъдат записани:");
    set_ui_text(txt_the_parts_file_does_not_read, "Файлът с части %1 не може да се прочете.");
    set_ui_text(txt_the_parts_have_been_changed, "Търсенето е било променено. Искате ли да го съхраните?");
    set_ui_text(txt_the_parts_list_is_empty, "Списъкът с части е празен. Записването му би оставило %1 без "
                                             "неговите %2 части. Да се запише ли празният списък?");
    set_ui_text(txt_the_parts_were_not_saved, "Частите не бяха записани: %1 не е нито %2, нито %3 файл.");
    set_ui_text(txt_the_piece_does_not_fit, "Парчето не се побира в тази свободна област.");
    // One of two reasons for refusing a plan: its sheets have already been taken from the stock.
    // Accepting it again would subtract them twice. The later text about sheets that the stock
    // list does not hold covers the other reason.
    set_ui_text(txt_the_plan_is_booked_already,
                "Този план вече е отчетен в наличността, затова не може да бъде приет отново.");
    set_ui_text(txt_the_plan_would_hold_more, "Планът би съдържал повече части, разрези или остатъци, "
                                              "отколкото файл на проект може да поеме; нищо не е вмъкнато.");
    set_ui_text(txt_the_program_is_already_running,
                "Програмата вече работи. Използвайте отворения прозорец.");
    set_ui_text(txt_the_project_could_not_be_saved, "Проектът не можа да бъде записан:");
    set_ui_text(txt_the_quantity_is_negative, "количеството е отрицателно");
    set_ui_text(txt_the_range_for_scrap, "Срокове за загуби");
    set_ui_text(txt_the_setting_is_negative, "настройката е отрицателна или не е число");
    // Sheets shown as a group stand for several identical ones, so showing them singly multiplies
    // their parts: 30 sheets with 40 parts come to 1200. The next two entries refuse for other
    // limits, the project file for cuts and remnants, and memory in MB.
    set_ui_text(txt_the_sheets_stay_grouped, "Листовете остават групирани: поотделно биха съдържали повече "
                                             "от %1 части, повече от една оптимизация.");
    set_ui_text(txt_the_sheets_stay_grouped_by_cuts,
                "Листовете остават групирани: поотделно биха съдържали повече от %1 разреза или остатъка, "
                "повече, отколкото файл на проект може да поеме.");
    set_ui_text(txt_the_sheets_stay_grouped_by_memory,
                "Листовете остават групирани: поотделно техните части, разрези, остатъци и текстове биха "
                "заели повече от %1 MB памет.");
    // Sizes have separate clauses for a negative value, for text that is no number and for a value
    // too small to cut, while settings and trims share one clause for the first two cases.
    set_ui_text(txt_the_size_is_negative, "размерът е отрицателен");
    set_ui_text(txt_the_size_is_not_a_number, "размерът не е число");
    set_ui_text(txt_the_size_is_too_small, "размерът е твърде малък за рязане");
    set_ui_text(txt_the_stock_could_not_be_saved, "Наличността не можа да бъде записана:");
    set_ui_text(txt_the_stock_was_saved_without_its_backup,
                "Наличността е съхранена, но резервното ѝ копие не можа да бъде записано:");
    set_ui_text(txt_the_top_and_bottom_margins, "Горното и долното поле не оставят място за етикетите.");
    set_ui_text(txt_the_width_is_missing, "липсва ширина");
    // Fifteen is written out as a word, so the text does not follow the format by itself. %1 is
    // the kind of file and %2 the rows that would lose something, which lets the user find them.
    set_ui_text(txt_the_xml_file_would_not_keep,
                "Файлът %1 няма да запази колоните след петнадесетата; редове, които ги съдържат: %2.");
    set_ui_text(txt_there_is_no_such_file, "такъв файл няма");
    set_ui_text(
        txt_the_stock_does_not_hold_the_sheets,
        "Списъкът с наличност не съдържа всички листове от този план, затова той не може да бъде приет.");
    set_ui_text(txt_there_is_not_enough_memory, "няма достатъчно памет");
    set_ui_text(txt_thickness, "Дебелина");
    set_ui_text(txt_title, "Дял");
    set_ui_text(txt_tolerance_for_edge_bands, "Толеранс за кантове");
    set_ui_text(txt_tolerance_for_height, "Толеранс за височина");
    set_ui_text(txt_too_many_pieces_and_sheets,
                "Твърде много парчета и листове за една оптимизация: %1 до %2, най-много %3.");
    set_ui_text(txt_top, "Най-горната част(връх)");
    set_ui_text(txt_total_used_area, "Обща използвана площ");
    // The existing text is kept, however long; just editing in place is refused. Typing over the
    // cell replaces the whole text, so that is a way to lose it as well as to change it.
    set_ui_text(txt_too_long_to_edit_in_its_cell,
                "Този текст е твърде дълъг, за да се редактира в клетката си (повече от %1 знака). Остава "
                "какъвто е; текст, въведен върху клетката, го заменя.");
    // The two signs and the blank are literal input, and the bar here has nothing to do with the
    // menu path shown in the text about parts left over. Translating or padding them would mislead
    // the user.
    set_ui_text(txt_type_a_texture_direction,
                "Въведете = или | за посока на шарката или интервал за без посока.");
    set_ui_text(txt_trim, "Обрязване");
    set_ui_text(txt_undo_accept, "Отмени приемането");
    set_ui_text(txt_updates, "Обновить");
    set_ui_text(txt_use_it, "Използвай");
    set_ui_text(txt_use_it_not_ticked, "%1 не е отметнато");
    set_ui_text(txt_utilized_parts, "Използвани части");
    set_ui_text(txt_utilized_sheets, "Използвани листове");
    set_ui_text(txt_value, "Стойност");
    set_ui_text(txt_value_must_be_greater_than, "Стойността трябва да е по-голяма от нула");
    // The values in brackets are typed out by hand and not taken from the format: outline, mitre
    // angles, rotation step, mirroring, edge band thickness, identifier. A change in what the
    // columns hold has to be repeated here and in the Arabic entry.
    set_ui_text(txt_values_without_a_csv_column,
                "Стойности без колона в %1 (контур, ъгли на скосяване, стъпка на завъртане, огледално "
                "обръщане, дебелина на кантовата лента, идентификатор)");
    // %1 is what was to be saved and %2 the reason, a clause with a small first letter such as the
    // one saying that there is not enough memory.
    set_ui_text(txt_was_not_saved, "%1 не беше записан: %2");
    set_ui_text(txt_what_should_i_print, "Какво да отпечатам");
    set_ui_text(txt_width, "Широчина");
    set_ui_text(txt_writing_failed, "записът се провали:");
    set_ui_text(txt_you_already_have_the_latest, "Вече имате инсталирана най-новата версия!");
    // Applies to input such as 12 beside 12.5. The text about rounding fractional values deals
    // with the same difference by turning the decimals into coarser values.
    set_ui_text(txt_you_cannot_mix_fractional_values,
                "Не можете да смесвате дробни стойности с реалните стойности!");
}
