/*
 * Supplies the Russian wording for the interface texts that the Romanian function also words,
 * again as a plain run of set_ui_text calls, one identifier and one literal at a time. Russian
 * nouns change their ending with case, gender and number, and a value put into a gap cannot
 * follow. Several sentences are therefore built so that the gap stands after a colon or behind a
 * fixed noun. Whoever rewords one should test it with different values in mind. The Cyrillic
 * letters are written directly in the literals, so the source has to keep its encoding.
 */
#include "texts/ui_texts.h"

// There is no branch and no test: a run goes through the whole list from the first call to the
// last. A new identifier needs a line here as well as in the Romanian function, since neither
// takes over texts from the other.
void fill_ui_texts_russian()
{
    set_ui_text(txt_2_panels, "2 панели");
    set_ui_text(txt_a_cell_editor_holds_at_most,
                "Редактор ячейки вмещает не более %1 знаков: текст не принят.");
    set_ui_text(txt_a_section_of_it_does_not_read, "один из его разделов не читается");
    // After "в" a Russian noun would change its ending, but a name such as UTF-8 has none to
    // change, so %1 can be filled in as it is.
    set_ui_text(txt_a_text_that_would_read_back_otherwise,
                "Текст, который прочитался бы иначе (управляющий символ или байты не в %1)");
    // "Отрицательна" is feminine and agrees with "обрезка". The setting needs "отрицателен" and
    // the quantity "отрицательно", so these similar reasons cannot share one text.
    set_ui_text(txt_a_trim_is_negative, "обрезка края отрицательна или не является числом");
    set_ui_text(txt_about, "О программе");
    set_ui_text(txt_accept, "Принять");
    set_ui_text(txt_adhesive_labels, "Самоклеящиеся этикетки");
    set_ui_text(txt_all_discarded_scrap, "Все выброшенные остатки");
    set_ui_text(txt_all_reused_scrap, "Все повторно использованные остатки");
    set_ui_text(txt_an_internal_error_occurred, "произошла внутренняя ошибка");
    set_ui_text(txt_an_optimization_parameter, "Параметр оптимизации");
    set_ui_text(txt_an_optimization_parameter_is_a, "Параметр оптимизации является вещественным числом.");
    set_ui_text(txt_an_optimization_parameter_is_fractional, "Параметр оптимизации является дробным числом.");
    set_ui_text(txt_area_of_utilized_parts, "Площадь использованных деталей");
    set_ui_text(txt_area_of_utilized_sheets, "Площадь использованных листов");
    set_ui_text(txt_as_it_is, "Как есть");
    set_ui_text(txt_ascending, "По возрастанию");
    set_ui_text(txt_automatic, "Автоматический");
    set_ui_text(txt_bottom, "Внизу");
    set_ui_text(txt_cannot_connect_to_the_internet,
                "Не удается подключиться к Интернету! Посетите наш сайт через браузер.");
    set_ui_text(txt_cannot_create_file, "Невозможно создать файл:");
    set_ui_text(txt_cells_right_of_the_last_column,
                "Ячейки правее последнего столбца таблицы не вставлены: %1");
    set_ui_text(txt_change_cut_direction, "Изменить направление реза");
    set_ui_text(txt_clear, "Очистить");
    // "Без них" covers the backup and the settings, not the stock, which the first words report as
    // saved. The next question is for the backup alone. The two that begin with the stock not
    // being saved put more at risk, so the texts are not interchangeable.
    set_ui_text(
        txt_close_without_a_backup_and_the_settings,
        "Склад сохранён, но его резервную копию и настройки записать не удалось. Закрыть программу без них?");
    set_ui_text(
        txt_close_without_a_backup_of_the_stock,
        "Склад сохранён, но его резервную копию записать не удалось. Закрыть программу без резервной копии?");
    set_ui_text(txt_close_without_saving_the_settings,
                "Не удалось сохранить настройки. Закрыть программу без их сохранения?");
    set_ui_text(txt_close_without_saving_the_stock,
                "Не удалось сохранить склад. Закрыть программу без сохранения склада?");
    set_ui_text(txt_close_without_saving_the_stock_and_the_settings,
                "Не удалось сохранить склад и настройки. Закрыть программу без их сохранения?");
    set_ui_text(txt_color, "Цвет");
    set_ui_text(txt_columns, "Столбцы");
    set_ui_text(txt_control_characters_were_replaced,
                "управляющие символы, которые не могут храниться в файлах, заменены пробелами");
    set_ui_text(txt_current_date, "Текущая дата");
    set_ui_text(txt_current_version, "Current version");
    set_ui_text(txt_custom_message, "Своё сообщение");
    set_ui_text(txt_customer, "Заказчик");
    set_ui_text(txt_customer_name, "Имя заказчика");
    set_ui_text(txt_cut_thickness, "Толщина реза");
    set_ui_text(txt_cuts, "Список резов");
    set_ui_text(txt_delete, "Удалить");
    set_ui_text(txt_delete_piece, "Удалить деталь");
    set_ui_text(txt_delete_row, "Удалить строку");
    set_ui_text(txt_descending, "По убыванию");
    set_ui_text(txt_direction, "Направление");
    set_ui_text(txt_disposed_scrap, "Выброшенные остатки");
    set_ui_text(txt_do_you_want_to_delete, "Удалить данные?");
    set_ui_text(txt_do_you_want_to_save, "Сохранить детали?");
    set_ui_text(txt_download, "Скачать");
    set_ui_text(txt_drawing, "Чертёж");
    set_ui_text(txt_edge_bands, "Кромки");
    set_ui_text(txt_export, "Экспорт");
    set_ui_text(txt_export_all_diagrams, "Экспортировать все карты раскроя");
    set_ui_text(txt_export_all_to_a_single, "Экспортировать всё в один файл");
    set_ui_text(txt_export_options, "Параметры экспорта");
    // The quotes round "Нет" belong to the text and need their backslashes, or the literal would
    // end there. The sentence helps only if the button carries the same word, so the two have to
    // be reworded together.
    set_ui_text(txt_export_all_the_same, "Всё равно экспортировать? \"Нет\" ничего не записывает.");
    // The counts stand after colons so that the noun need not agree with them. Russian would
    // otherwise want "1 поле", "3 поля" and "5 полей"; this form reads correctly for each:
    // "ожидалось полей: 3 (...), найдено: 1".
    set_ui_text(txt_fields_expected, "ожидалось полей: %1 (%2), найдено: %3");
    set_ui_text(txt_grinding, "Шлифовка");
    set_ui_text(txt_group_identical_sheets, "Группировать одинаковые листы");
    set_ui_text(txt_insert_piece, "Вставить деталь");
    set_ui_text(txt_interface, "Интерфейс");
    set_ui_text(txt_interface_settings, "Настройки интерфейса");
    set_ui_text(txt_invalid_number, "Неверное число");
    set_ui_text(txt_is_not_a_project, "%1 не является проектом:");
    // "Её" is feminine and points back to "деталь". The next reasons use "в нем" and "его", which
    // fit "файл", so a reason about a part and one about a file cannot change places.
    set_ui_text(txt_it_cannot_be_planned, "её невозможно раскроить");
    set_ui_text(txt_it_holds_no, "в нем нет %1");
    set_ui_text(txt_it_holds_no_rows, "в нем нет строк");
    set_ui_text(txt_it_is_a_device, "это устройство");
    // Says only that access is denied. The text on another user's file adds who owns it, and its
    // second half repeats these words.
    set_ui_text(txt_it_is_a_file_that_you_may_not_open, "это файл, к которому у вас нет доступа");
    set_ui_text(txt_it_is_a_folder_not_a_file, "это папка, а не файл");
    set_ui_text(txt_it_is_a_folder_that_is_not_empty, "это папка, которая не пуста");
    set_ui_text(txt_it_is_a_named_pipe, "это именованный канал");
    set_ui_text(txt_it_is_a_socket, "это сокет");
    set_ui_text(txt_it_is_a_symbolic_link, "это символическая ссылка");
    set_ui_text(txt_it_is_another_users_file, "это файл другого пользователя, к которому у вас нет доступа");
    set_ui_text(txt_it_is_not_a_regular_file, "это не обычный файл");
    set_ui_text(txt_it_keeps_being_replaced, "его постоянно заменяют");
    // The pronoun "он" stands for the file named before this reason. The part after the colon puts
    // the cause in the permissions of the file, which tells the user where to look.
    set_ui_text(txt_it_is_read_only,
                "он доступен только для чтения: его права доступа не позволяют вам в него записывать");
    set_ui_text(txt_its_content_could_not_be_written, "его содержимое не удалось записать");
    set_ui_text(txt_its_link_cannot_be_followed, "невозможно перейти по его ссылке");
    // "Не смог бы" is conditional: the new file has not taken the place of the old one, and the
    // phrase explains what would go wrong if it did.
    set_ui_text(txt_its_owner_could_not_read_it,
                "его владелец не смог бы прочитать файл, записанный на его место");
    set_ui_text(txt_label, "Метка");
    set_ui_text(txt_labels, "Этикетки");
    set_ui_text(txt_layer_s_name, "Имя слоя");
    set_ui_text(txt_left, "Слева");
    set_ui_text(txt_length, "длина");
    // "Строка" stays in its basic form after the comma, so the text also works as a label in front
    // of a longer message: "детали.csv, строка 12".
    set_ui_text(txt_line_of_file, "%1, строка %2");
    set_ui_text(txt_lines_that_did_not_read_as_parts,
                "Строки файла, которые не удалось прочитать как детали (их номера в файле)");
    set_ui_text(txt_load_and_append, "Загрузить и добавить");
    set_ui_text(txt_margins_for_paper, "Поля бумаги");
    set_ui_text(txt_margins_of_the_label, "Поля этикетки");
    set_ui_text(txt_material, "Материал");
    set_ui_text(txt_maximal_cut_length, "Максимальная длина реза");
    set_ui_text(txt_measurement_unit, "Единица измерения");
    set_ui_text(txt_minimal_break_length, "Минимальная длина излома");
    set_ui_text(txt_minimal_break_size, "Минимальный размер излома");
    set_ui_text(txt_minimal_useful_size, "Минимальный полезный размер");
    set_ui_text(txt_move_piece, "Переместить деталь");
    set_ui_text(txt_name, "Наименование");
    set_ui_text(txt_new_version, "Новая версия");
    set_ui_text(txt_no_temporary_file_beside_it, "рядом с ним невозможно создать временный файл:");
    // Three literals form one string, and the blanks at the end of the first two keep the words
    // apart. The causes are only suggestions, since no gap tells which of them applied.
    set_ui_text(txt_not_all_pieces_have_been,
                "Не все детали были оптимизированы. Возможные причины: На складе недостаточно листов для "
                "всех деталей. Детали не отмечены для раскроя. Материал деталей не тот, что у листов на "
                "складе. Другие параметры заданы неверно.");
    set_ui_text(txt_not_an_xml_document, "это не документ XML");
    // The order is part, whole, list: 2 and 6 give "2 из 6", and the names follow as %3. With the
    // first two swapped the text would claim more replaced files than the export writes.
    set_ui_text(txt_numbered_files_exist,
                "Файлы, которые заменил бы этот экспорт (%1 из %2, которые он записывает): %3.");
    // Files left over from an earlier export are outside the set now being written, so there is no
    // whole to compare with. That makes %2 the list here, where the text above has %3.
    set_ui_text(txt_numbered_files_remain,
                "Пронумерованные файлы прежнего экспорта, которые этот экспорт оставил бы рядом со своими, "
                "где их можно было бы принять за листы этого плана (%1): %2.");
    // For the outcome in which nothing changed on account of a single file. The text that follows
    // lists files not written while others may have been, and promises unchanged content only for
    // those.
    set_ui_text(txt_numbered_files_not_exported, "Ничего не экспортировано: файл этого экспорта не удалось "
                                                 "записать, и все файлы остаются без изменений:");
    set_ui_text(txt_numbered_files_not_written, "Незаписанные файлы этого экспорта (%1 из %2), прежние файлы "
                                                "с теми же именами остаются без изменений: %3.");
    // Ends in a colon after two counts; the details come after the whole text and not through a
    // third gap.
    set_ui_text(txt_numbered_files_refused,
                "Ничего не экспортировано: файлы этого экспорта не могут быть записаны (%1 из %2):");
    set_ui_text(txt_numbered_files_written, "Записанные файлы этого экспорта (%1 из %2): %3.");
    // Worked case: a length of 50 with a trim of 25 at each end gives 50 - 25 - 25 = 0, although
    // neither the length nor a trim is wrong by itself.
    set_ui_text(txt_nothing_is_left_once, "после вычета кромок или обрезки ничего не остается");
    set_ui_text(txt_nothing_was_optimized, "Ничего не было оптимизировано.");
    set_ui_text(txt_number_of_pieces, "Число деталей ");
    set_ui_text(txt_number_of_utilized_parts, "Число использованных деталей");
    set_ui_text(txt_only_rectangular_sheet_parts, "раскраиваются только прямоугольные детали из листов");
    set_ui_text(txt_open, "Открыть");
    set_ui_text(txt_options, "Параметры");
    set_ui_text(txt_other_statistics, "Другая статистика");
    set_ui_text(txt_parts_the_grid_does_not_show, "%1 деталей, которых не показывает таблица");
    set_ui_text(txt_pieces, "детали");
    // This heading is the word for an order and not the capital form of "детали", so it cannot be
    // made from txt_pieces by changing the case.
    set_ui_text(txt_pieces_title, "ЗАКАЗ");
    set_ui_text(txt_preview, "Просмотр");
    set_ui_text(txt_price, "Цена");
    // The command and the next text, for the activity, are the same word in Russian. A wording
    // therefore does not lead back to one identifier, and code has to tell texts apart by
    // identifier.
    set_ui_text(txt_print, "Печать");
    set_ui_text(txt_printing, "Печать");
    set_ui_text(txt_priority, "Приоритет");
    set_ui_text(txt_project, "Проект");
    set_ui_text(txt_quantity, "Количество");
    set_ui_text(txt_results, "Результаты");
    set_ui_text(txt_reused_waste, "Повторно использованные остатки");
    set_ui_text(txt_right, "Справа");
    set_ui_text(txt_rotated, "Повернута");
    set_ui_text(txt_rotation, "Вращение.");
    set_ui_text(txt_row, "строка");
    set_ui_text(txt_rows, "Строки");
    set_ui_text(txt_running_time, "время работы");
    set_ui_text(txt_save, "Сохранить");
    set_ui_text(txt_save_as, "Сохранить как");
    set_ui_text(txt_save_everything, "Сохранить всё");
    // %1 is the encoding offered in place of the one first chosen. Declining gives up the saving
    // altogether.
    set_ui_text(txt_save_it_in_utf8_instead,
                "Сохранить вместо этого файл в %1 с меткой порядка байтов? \"Нет\" ничего не записывает.");
    // Here "Нет" is a second way of saving and not a way out: Yes writes %1, No writes %2. Anyone
    // who copies the "ничего не записывает" ending from the text above would promise the opposite
    // of what this question says.
    set_ui_text(txt_save_the_parts_as_an_xml_file,
                "Сохранить детали вместо этого в файл %1? \"Нет\" всё равно сохраняет их в %2.");
    set_ui_text(txt_scrap, "Остаток");
    set_ui_text(txt_scrap_s_size, "Размер остатка");
    set_ui_text(txt_settings, "Настройки");
    set_ui_text(txt_sheet, "Лист");
    set_ui_text(txt_sizes, "Размеры");
    set_ui_text(txt_sort, "Сортировка");
    set_ui_text(txt_statistics, "Статистика");
    set_ui_text(txt_stock_title, "СКЛАД");
    set_ui_text(txt_stopping, "Остановка...");
    set_ui_text(txt_tables, "Таблицы");
    set_ui_text(txt_technical, "Технические");
    set_ui_text(txt_texture, "Текстура");
    set_ui_text(txt_texture_direction, "Волокно");
    // The noun "файл" stands before %1 so that it carries the grammar and the name can be filled
    // in unchanged. The words in brackets tie the empty list to the accepted plan; the plain
    // question further down leaves them out.
    set_ui_text(txt_the_accepted_plan_placed_every_part,
                "Список деталей пуст (принятый план разместил все детали). При сохранении файл %1 останется "
                "без своих %2 деталей. Сохранить пустой список?");
    // %1 is the code page, %2 the file. Code page 1252, for instance, has no Cyrillic letters, so
    // names of parts written in Russian could not be stored in it.
    set_ui_text(txt_the_code_page_has_no_byte_for,
                "%1, кодовая страница файла %2, не содержит байтов для некоторых символов деталей.");
    // The colon and the neuter "значение" make the sentence independent of the gender of the
    // column name in %1, which may be "Толщина" or "Материал".
    set_ui_text(txt_the_column_is_empty, "%1: значение пусто");
    // The order is column, value, separator. With "Толщина", 2.5 and a comma the user learns that
    // the point is the trouble and not the digits.
    set_ui_text(txt_the_column_is_not_a_number,
                "%1 %2 не является числом, записанным с %3 в качестве десятичного разделителя");
    // Narrower than the text above: 2,5 is a number when the comma is the separator, yet not a
    // whole one.
    set_ui_text(txt_the_column_is_not_a_whole, "%1 %2 не является целым числом");
    set_ui_text(txt_the_column_is_too_large, "%1 %2 слишком велико");
    set_ui_text(txt_the_command_could_not_be_finished,
                "Не удалось завершить команду. Ваши данные сохранены; сохраните свою работу.");
    set_ui_text(txt_the_csv_format_cannot_keep,
                "При сохранении в %1 детали этих строк потеряли бы то, что этот формат не может хранить:");
    // The reason %2 sits between two formats and gets its full stop from the literal, so it must
    // not bring its own. The backslashes before n and before the quotes are needed inside the
    // literal: the first make the empty line, the others keep the string open.
    set_ui_text(txt_the_csv_would_not_open_again,
                "При сохранении в %1 файл больше не открылся бы: %2.\n\nСохранить детали вместо этого в файл "
                "%3? \"Нет\" ничего не записывает.");
    set_ui_text(txt_the_data_are_empty, "Данные пусты!");
    set_ui_text(txt_the_fields_are_not_separated_by,
                "поля не разделены символом %1, который ожидает этот импорт");
    set_ui_text(txt_the_file_already_exists_replace, "%1 уже существует. Заменить его?");
    set_ui_text(txt_the_file_could_not_be_replaced, "файл не удалось заменить:");
    // The second brackets hold a reason, why the file could not be put aside, and the file is left
    // where it was. In the next text %3 is instead the new name of a file that was kept, and the
    // program starts without it.
    set_ui_text(txt_the_file_does_not_read_and,
                "Файл %1 не читается (%2), и его не удалось отложить в сторону (%3). Он оставлен как есть.");
    set_ui_text(txt_the_file_does_not_read_it_was,
                "Файл %1 не читается (%2). Он сохранен как %3, и программа запускается без него.");
    set_ui_text(txt_the_file_is_not_a_parts_file,
                "Файл %1 не является файлом деталей (%2 или %3); ничего не загружено.");
    // The limit is that of one optimization and counts parts and sheets. The two texts after it
    // concern what the program and one list can take. Each ends by saying that nothing was loaded,
    // so a partly filled list would contradict them.
    set_ui_text(
        txt_the_file_holds_more_units,
        "Файл содержит больше деталей или листов, чем может принять одна оптимизация; ничего не загружено");
    set_ui_text(txt_the_file_holds_more_elements,
                "Файл содержит больше элементов %1, чем может принять программа; ничего не загружено");
    set_ui_text(txt_the_file_holds_more_rows,
                "Файл содержит больше строк, чем может принять один список; ничего не загружено");
    set_ui_text(txt_the_fractional_values_must_be, "Дробные значения должны округляться до:");
    set_ui_text(txt_the_left_and_right_margins, "Левое и правое поля не оставляют места для этикеток.");
    set_ui_text(txt_the_length_of_the_cut, "Длина реза");
    set_ui_text(txt_the_line_is_longer_than, "строка длиннее %1 символов");
    // %1 is what the byte order mark promises, %2 what was used to read the line. Swapping them
    // would blame the wrong encoding while the sentence still looked right.
    set_ui_text(
        txt_the_line_is_not_utf8,
        "строка не в кодировке %1, как указывает метка порядка байтов файла; она прочитана в кодировке %2");
    // "Более %2" starts one above the limit: with 500 accepted, 501 rows bring this text. %1 opens
    // the sentence and is followed by a colon, so it needs no case ending.
    set_ui_text(
        txt_the_list_would_hold_more_rows,
        "%1: в списке было бы более %2 строк, больше, чем может принять его файл; ничего не изменено.");
    // %1 is used at the start and again in the advice, so both places have to be filled in. The
    // middle sentence gives the reason for closing: without the lock a second copy could undo the
    // changes of this one.
    set_ui_text(txt_the_lock_file_cannot_be_made,
                "Программа не может создать свой файл блокировки %1: %2. Без блокировки вторая копия "
                "программы могла бы отменить изменения этой копии, поэтому программа завершается. Удалите %1 "
                "и запустите программу снова.");
    set_ui_text(txt_the_margin_of_the_label_leaves, "Поле этикетки не оставляет места для ее текста.");
    // Two causes in one text: a value can be small and still be refused for its many digits after
    // the separator.
    set_ui_text(txt_the_number_is_too_big,
                "Число слишком велико или имеет слишком много цифр после десятичного разделителя!");
    // The lower end comes first: 1 and 10 read "от 1 до 10", and the other way round the range
    // would make no sense. The text for rows is built the same way.
    set_ui_text(txt_the_number_of_columns_must, "Число столбцов должно быть от %1 до %2.");
    set_ui_text(txt_the_number_of_rows_must, "Число строк должно быть от %1 до %2.");
    set_ui_text(txt_the_optimization_cannot_go_on, "Оптимизация не может быть продолжена: %1.");
    set_ui_text(txt_the_outline_has_too_many_vertices, "у контура слишком много вершин");
    set_ui_text(txt_the_parts_could_not_be_saved, "Детали не удалось сохранить:");
    set_ui_text(txt_the_parts_file_does_not_read, "Файл деталей %1 не читается.");
    set_ui_text(txt_the_parts_have_been_changed, "Детали изменены. Сохранить их?");
    set_ui_text(txt_the_parts_list_is_empty, "Список деталей пуст. При сохранении файл %1 останется без "
                                             "своих %2 деталей. Сохранить пустой список?");
    set_ui_text(txt_the_parts_were_not_saved,
                "Детали не сохранены: %1 не является ни файлом %2, ни файлом %3.");
    set_ui_text(txt_the_piece_does_not_fit, "Деталь не помещается в эту свободную область.");
    // One of two reasons for not accepting a plan, here that it has been accepted before. The
    // other, further down, is that the stock list lacks some of its sheets. They call for
    // different action by the user, so they stay separate.
    set_ui_text(txt_the_plan_is_booked_already,
                "Этот план уже проведён, поэтому его нельзя принять повторно.");
    set_ui_text(txt_the_plan_would_hold_more, "План содержал бы больше деталей, резов или остатков, чем "
                                              "может принять файл проекта; ничего не вставлено.");
    set_ui_text(txt_the_program_is_already_running, "Программа уже запущена. Используйте открытое окно.");
    set_ui_text(txt_the_project_could_not_be_saved, "Проект не удалось сохранить:");
    set_ui_text(txt_the_quantity_is_negative, "количество отрицательно");
    set_ui_text(txt_the_range_for_scrap, "Диапазон для остатков");
    set_ui_text(txt_the_setting_is_negative, "параметр отрицателен или не является числом");
    // Shown singly, equal sheets repeat their parts: 50 sheets of 20 parts make 1000. Grouping
    // therefore stays when %1 would be passed. The next two texts give the same result for cuts or
    // scrap and for memory.
    set_ui_text(txt_the_sheets_stay_grouped, "Листы остаются сгруппированными: по отдельности они содержали "
                                             "бы более %1 деталей, больше, чем даёт одна оптимизация.");
    set_ui_text(txt_the_sheets_stay_grouped_by_cuts,
                "Листы остаются сгруппированными: по отдельности они содержали бы более %1 резов или "
                "остатков, больше, чем может принять файл проекта.");
    // "МБ" is written in the literal, so %1 is a count of megabytes without a unit of its own.
    set_ui_text(txt_the_sheets_stay_grouped_by_memory,
                "Листы остаются сгруппированными: по отдельности их детали, резы, обрезки и тексты заняли бы "
                "более %1 МБ памяти.");
    // For a size the cases are kept apart, negative, not a number and too small for the cut, while
    // trims and settings put the first two into one phrase.
    set_ui_text(txt_the_size_is_negative, "размер отрицателен");
    set_ui_text(txt_the_size_is_not_a_number, "размер не является числом");
    set_ui_text(txt_the_size_is_too_small, "размер слишком мал для реза");
    set_ui_text(txt_the_stock_could_not_be_saved, "Склад не удалось сохранить:");
    set_ui_text(txt_the_stock_was_saved_without_its_backup,
                "Склад сохранён, но его резервную копию записать не удалось:");
    set_ui_text(txt_the_top_and_bottom_margins, "Верхнее и нижнее поля не оставляют места для этикеток.");
    set_ui_text(txt_the_width_is_missing, "нет ширины");
    // "Пятнадцатого" is spelled out, so the number cannot be passed in and has to be edited here
    // if the limit moves. A row with 16 columns is already affected.
    set_ui_text(txt_the_xml_file_would_not_keep,
                "Файл %1 не сохранит столбцы после пятнадцатого; строки, в которых они есть: %2.");
    set_ui_text(txt_there_is_no_such_file, "такого файла нет");
    set_ui_text(txt_the_stock_does_not_hold_the_sheets,
                "Список склада содержит не все листы этого плана, поэтому его нельзя принять.");
    set_ui_text(txt_there_is_not_enough_memory, "недостаточно памяти");
    set_ui_text(txt_thickness, "Толщина");
    set_ui_text(txt_title, "Title");
    set_ui_text(txt_tolerance_for_edge_bands, "Допуск на кромки");
    set_ui_text(txt_tolerance_for_height, "Допуск по высоте");
    set_ui_text(txt_too_many_pieces_and_sheets,
                "Слишком много деталей и листов для одной оптимизации: %1 до %2, не более %3.");
    set_ui_text(txt_top, "Сверху");
    set_ui_text(txt_total_used_area, "Общая использованная площадь");
    // "Более %1" means that a text of exactly that length can still be edited. The last sentence
    // warns that typing over the cell replaces the old text as a whole and does not add to it.
    set_ui_text(txt_too_long_to_edit_in_its_cell,
                "Этот текст слишком длинный для правки в своей ячейке (более %1 знаков). Он остаётся как "
                "есть; текст, набранный поверх ячейки, заменяет его.");
    // The two signs are input and not wording, so they are not translated. The space is an answer
    // too, for a part without a direction.
    set_ui_text(txt_type_a_texture_direction,
                "Введите = или | для направления текстуры или пробел, если его нет.");
    set_ui_text(txt_trim, "Обрезка");
    set_ui_text(txt_undo_accept, "Отменить принятие");
    set_ui_text(txt_updates, "Обновления");
    set_ui_text(txt_use_it, "Использовать");
    // "Отмечено" is neuter and does not follow the gender of what is put into %1.
    set_ui_text(txt_use_it_not_ticked, "%1 не отмечено");
    set_ui_text(txt_utilized_parts, "Использованные детали");
    set_ui_text(txt_utilized_sheets, "Использованные листы");
    set_ui_text(txt_value, "Значение");
    // The comparison is strict: zero itself is refused, while 0,1 passes.
    set_ui_text(txt_value_must_be_greater_than, "Значение должно быть больше нуля");
    // The kinds of value are listed by hand in the brackets. The list has to match the Romanian
    // one, or the two languages would warn of different losses.
    set_ui_text(txt_values_without_a_csv_column, "Значения без столбца в %1 (контур, углы запила, шаг "
                                                 "поворота, зеркалирование, толщина кромки, идентификатор)");
    // The masculine "сохранен" fits "файл". %2 after the colon is the reason, so the lower-case
    // phrases of this list read well there.
    set_ui_text(txt_was_not_saved, "%1 не сохранен: %2");
    set_ui_text(txt_what_should_i_print, "Что печатать");
    set_ui_text(txt_width, "Ширина");
    set_ui_text(txt_writing_failed, "запись не удалась:");
    set_ui_text(txt_you_already_have_the_latest, "У вас уже установлена последняя версия!");
    // Uses the same two words for the kinds of number as the texts on the optimization parameter
    // near the top, so the user can match this warning with them.
    set_ui_text(txt_you_cannot_mix_fractional_values, "Нельзя смешивать дробные значения с вещественными!");
}
