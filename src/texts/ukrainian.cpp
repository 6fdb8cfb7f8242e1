/*
 * Supplies the Ukrainian wording of the user interface. A single function runs straight through a
 * list of set_ui_text calls, each pairing a txt_ identifier with a string literal, with no branch,
 * loop or result. Sentences with values to fill in carry the markers %1, %2 and %3, and the number
 * of a marker, not its place in the sentence, tells the values apart. Texts that begin in lower
 * case and lack a full stop are mostly reasons or phrases meant to read on from another message,
 * so their grammar has to fit a sentence found elsewhere.
 */
#include "texts/ui_texts.h"

// No identifier is set twice here, so the order of the calls does not affect the final wording.
// The literals are narrow strings with Cyrillic letters, so the bytes handed to set_ui_text depend
// on the encoding in which this source is saved and compiled; another encoding could garble the
// texts while the code still builds.
void fill_ui_texts_ukrainian()
{
    set_ui_text(txt_2_panels, "2 панелі");
    // %1 is the largest number of characters. The noun after it is in the genitive plural, as in
    // "не більше 100 знаків". The end of the sentence says the text is refused, not shortened to
    // the limit.
    set_ui_text(txt_a_cell_editor_holds_at_most,
                "Редактор клітинки вміщує не більше %1 знаків: текст не прийнято.");
    // Reads as a reason after another message. "Його" refers back to a masculine noun such as
    // "файл", so the sentence before it has to speak of a file.
    set_ui_text(txt_a_section_of_it_does_not_read, "один із його розділів не читається");
    // The brackets give two causes: a control character, or bytes that are not in the encoding
    // whose name takes the place of %1.
    set_ui_text(txt_a_text_that_would_read_back_otherwise,
                "Текст, який прочитався б інакше (керівний символ або байти не в %1)");
    // One text answers for two bad inputs, a negative trim and one that is not a number, so
    // neither half can be dropped.
    set_ui_text(txt_a_trim_is_negative, "обрізка краю від'ємна або не є числом");
    set_ui_text(txt_about, "Про програму");
    set_ui_text(txt_accept, "Прийняти");
    set_ui_text(txt_adhesive_labels, "Самоклейні етикетки");
    set_ui_text(txt_all_discarded_scrap, "Усі викинуті залишки");
    set_ui_text(txt_all_reused_scrap, "Усі повторно використані залишки");
    set_ui_text(txt_an_internal_error_occurred, "сталася внутрішня помилка");
    set_ui_text(txt_an_optimization_parameter, "Параметр оптимізації");
    // "Дійсним" here and "дробовим" in the next text are the two kinds of value that the last text
    // of this function says cannot be mixed. The three have to keep the same pair of words.
    set_ui_text(txt_an_optimization_parameter_is_a, "Параметр оптимізації є дійсним числом.");
    set_ui_text(txt_an_optimization_parameter_is_fractional, "Параметр оптимізації є дробовим числом.");
    set_ui_text(txt_area_of_utilized_parts, "Площа використаних деталей");
    set_ui_text(txt_area_of_utilized_sheets, "Площа використаних листів");
    set_ui_text(txt_as_it_is, "Як є");
    set_ui_text(txt_ascending, "За зростанням");
    set_ui_text(txt_automatic, "Автоматично");
    set_ui_text(txt_bottom, "Внизу");
    set_ui_text(txt_cannot_connect_to_the_internet,
                "Не вдається підключитися до Інтернету! Відвідайте наш сайт через браузер.");
    // Has no marker. The colon leaves room for a detail after the text, so a full stop here would
    // cut the two apart.
    set_ui_text(txt_cannot_create_file, "Неможливо створити файл:");
    set_ui_text(txt_cells_right_of_the_last_column,
                "Клітинки праворуч від останнього стовпця таблиці не вставлено: %1");
    set_ui_text(txt_change_cut_direction, "Змінити напрямок різу");
    set_ui_text(txt_clear, "Очистити");
    // The stock itself is saved in this case; the backup and the settings are not, hence the
    // plural "без них". Adjacent literals are joined with nothing between them, so the space after
    // "Закрити" keeps it apart from "програму".
    set_ui_text(txt_close_without_a_backup_and_the_settings,
                "Склад збережено, але його резервну копію та налаштування записати не вдалося. Закрити "
                "програму без них?");
    // Only the backup is lost here. The closing questions differ in what failed, and the user
    // judges by that whether closing costs any data, so "saved" and "could not be saved" must not
    // be blurred.
    set_ui_text(txt_close_without_a_backup_of_the_stock, "Склад збережено, але його резервну копію записати "
                                                         "не вдалося. Закрити програму без резервної копії?");
    set_ui_text(txt_close_without_saving_the_settings,
                "Не вдалося зберегти налаштування. Закрити програму без їх збереження?");
    // The stock itself is unsaved here, unlike in the two backup questions above, where it is
    // already stored.
    set_ui_text(txt_close_without_saving_the_stock,
                "Не вдалося зберегти склад. Закрити програму без збереження складу?");
    set_ui_text(txt_close_without_saving_the_stock_and_the_settings,
                "Не вдалося зберегти склад і налаштування. Закрити програму без їх збереження?");
    set_ui_text(txt_color, "Колір");
    set_ui_text(txt_columns, "Стовпці");
    // Tells of a change, not of a refusal: the text was kept, with spaces where the control
    // characters stood.
    set_ui_text(txt_control_characters_were_replaced,
                "керівні символи, яких не можуть містити файли, замінено пробілами");
    set_ui_text(txt_current_date, "Поточна дата");
    set_ui_text(txt_current_version, "Current version");
    set_ui_text(txt_custom_message, "Власне повідомлення");
    set_ui_text(txt_customer, "Замовник");
    set_ui_text(txt_customer_name, "Ім'я замовника");
    set_ui_text(txt_cut_thickness, "Товщина різу");
    set_ui_text(txt_cuts, "Список різів");
    set_ui_text(txt_delete, "Видалити");
    set_ui_text(txt_delete_piece, "Видалити деталь");
    set_ui_text(txt_delete_row, "Видалити рядок");
    set_ui_text(txt_descending, "За спаданням");
    set_ui_text(txt_direction, "Напрямок");
    set_ui_text(txt_disposed_scrap, "Викинуті залишки");
    set_ui_text(txt_do_you_want_to_delete, "Видалити дані?");
    set_ui_text(txt_do_you_want_to_save, "Зберегти деталі?");
    set_ui_text(txt_download, "Завантажити");
    set_ui_text(txt_drawing, "Креслення");
    set_ui_text(txt_edge_bands, "Кромки");
    set_ui_text(txt_export, "Експорт");
    set_ui_text(txt_export_all_diagrams, "Експортувати всі карти розкрою");
    set_ui_text(txt_export_all_to_a_single, "Експортувати все в один файл");
    set_ui_text(txt_export_options, "Параметри експорту");
    // The escaped quotes put the answer "Ні" in quotation marks on screen. The sentence promises
    // that this answer writes nothing, so it has to change if that answer ever does something
    // else.
    set_ui_text(txt_export_all_the_same, "Усе одно експортувати? \"Ні\" нічого не записує.");
    // The counts follow colons, so no noun has to agree with them: 5 and 3 give "очікувалося
    // полів: 5 (...), знайдено: 3". %2 is a value of its own inside the brackets, not the number
    // found.
    set_ui_text(txt_fields_expected, "очікувалося полів: %1 (%2), знайдено: %3");
    set_ui_text(txt_grinding, "Шліфування");
    set_ui_text(txt_group_identical_sheets, "Групувати однакові листи");
    set_ui_text(txt_insert_piece, "Вставити деталь");
    set_ui_text(txt_interface, "Інтерфейс");
    set_ui_text(txt_interface_settings, "Налаштування інтерфейсу");
    set_ui_text(txt_invalid_number, "Неправильне число");
    // Ends in a colon so that a lower-case reason can follow, for example "це не документ XML".
    set_ui_text(txt_is_not_a_project, "%1 не є проєктом:");
    // "Її" is feminine and fits "деталь", while the file reasons below use masculine forms. The
    // two sorts of reason cannot trade places without breaking the grammar.
    set_ui_text(txt_it_cannot_be_planned, "її неможливо розкроїти");
    // "Немає" takes the genitive, so a value that is not declined, such as an element name, reads
    // best in the place of %1.
    set_ui_text(txt_it_holds_no, "у ньому немає %1");
    set_ui_text(txt_it_holds_no_rows, "у ньому немає рядків");
    // From here to the text about a file that is not a regular one, the reasons open with "це" and
    // name what was found at a path. That opening has no gender to match, so they can follow any
    // noun.
    set_ui_text(txt_it_is_a_device, "це пристрій");
    // Says only that access is denied. The later text about another user's file adds whose file it
    // is, so the two are not interchangeable.
    set_ui_text(txt_it_is_a_file_that_you_may_not_open, "це файл, до якого у вас немає доступу");
    set_ui_text(txt_it_is_a_folder_not_a_file, "це тека, а не файл");
    set_ui_text(txt_it_is_a_folder_that_is_not_empty, "це тека, яка не порожня");
    set_ui_text(txt_it_is_a_named_pipe, "це іменований канал");
    set_ui_text(txt_it_is_a_socket, "це сокет");
    set_ui_text(txt_it_is_a_symbolic_link, "це символьне посилання");
    set_ui_text(txt_it_is_another_users_file, "це файл іншого користувача, до якого у вас немає доступу");
    set_ui_text(txt_it_is_not_a_regular_file, "це не звичайний файл");
    set_ui_text(txt_it_keeps_being_replaced, "його постійно замінюють");
    // The part after the colon explains "read-only" through the access rights, which points the
    // user to the permissions as the thing to look at.
    set_ui_text(txt_it_is_read_only,
                "він лише для читання: його права доступу не дозволяють вам записувати в нього");
    set_ui_text(txt_its_content_could_not_be_written, "його вміст не вдалося записати");
    set_ui_text(txt_its_link_cannot_be_followed, "неможливо перейти за його посиланням");
    // This is about the owner of the file, not the person at the program: a file written in its
    // place would be one the owner could not read. The conditional "не зміг би" shows that it has
    // not happened.
    set_ui_text(txt_its_owner_could_not_read_it,
                "його власник не зміг би прочитати файл, записаний на його місце");
    set_ui_text(txt_label, "Мітка");
    set_ui_text(txt_labels, "Етикетки");
    set_ui_text(txt_layer_s_name, "Назва шару");
    set_ui_text(txt_left, "Зліва");
    set_ui_text(txt_length, "Довжина");
    // Gives a place in a file, name first and line second: "parts.csv, рядок 12".
    set_ui_text(txt_line_of_file, "%1, рядок %2");
    // The brackets say that the numbers count lines of the file, so that they are not taken for
    // row numbers of a table on screen.
    set_ui_text(txt_lines_that_did_not_read_as_parts,
                "Рядки файлу, які не вдалося прочитати як деталі (їхні номери у файлі)");
    set_ui_text(txt_load_and_append, "Завантажити і додати");
    set_ui_text(txt_margins_for_paper, "Поля паперу");
    set_ui_text(txt_margins_of_the_label, "Поля етикетки");
    set_ui_text(txt_material, "Матеріал");
    set_ui_text(txt_maximal_cut_length, "Максимальна довжина різу");
    set_ui_text(txt_measurement_unit, "Одиниця виміру");
    set_ui_text(txt_minimal_break_length, "Мінімальна довжина злому");
    set_ui_text(txt_minimal_break_size, "Мінімальний розмір злому");
    set_ui_text(txt_minimal_useful_size, "Мінімальний корисний розмір");
    set_ui_text(txt_move_piece, "Перемістити деталь");
    set_ui_text(txt_name, "Назва");
    set_ui_text(txt_new_version, "Нова версія");
    set_ui_text(txt_no_temporary_file_beside_it, "поруч із ним неможливо створити тимчасовий файл:");
    // Lists four possible causes: too few sheets in stock, parts not enabled, different materials,
    // and other wrong parameters. The first two literals end in a space, without which the joined
    // text would run "деталей.Деталі".
    set_ui_text(txt_not_all_pieces_have_been,
                "Не всі деталі були оптимізовані. Можливі причини: На складі недостатньо листів для деталей. "
                "Деталі не ввімкнені для оптимізації. Матеріал деталей і матеріал листів на складі різні. "
                "Інші параметри задано неправильно.");
    set_ui_text(txt_not_an_xml_document, "це не документ XML");
    // %1 is a share of %2, so 3 files out of 10 read "3 з 10", and %3 takes the names. The texts
    // for written and unwritten files below number their markers the same way.
    set_ui_text(txt_numbered_files_exist,
                "Файли, які замінив би цей експорт (%1 з %2, які він записує): %3.");
    // The numbering differs from the text above: %1 is the only count and %2 is already the list.
    // There is no total because these files belong to an earlier export and not to the set this
    // one writes.
    set_ui_text(txt_numbered_files_remain,
                "Пронумеровані файли попереднього експорту, які цей експорт залишив би поруч зі своїми, де "
                "їх можна було б сприйняти за аркуші цього плану (%1): %2.");
    // Describes an export with no effect at all: one file failed and all files stay as they were.
    // The next text is for a partial result, so the two must stay distinct.
    set_ui_text(
        txt_numbered_files_not_exported,
        "Нічого не експортовано: файл цього експорту не вдалося записати, і всі файли лишаються незмінними:");
    // Names the files that were not written and says that older files of the same names are still
    // there. An old sheet could otherwise be taken for a new one.
    set_ui_text(txt_numbered_files_not_written, "Незаписані файли цього експорту (%1 з %2), попередні файли "
                                                "з тими самими назвами лишаються незмінними: %3.");
    // Has the two counts but no marker for a list. The colon at the end leaves the details to
    // follow the text.
    set_ui_text(txt_numbered_files_refused,
                "Нічого не експортовано: файли цього експорту неможливо записати (%1 з %2):");
    set_ui_text(txt_numbered_files_written, "Записані файли цього експорту (%1 з %2): %3.");
    // Covers a size used up by either of two deductions, the edge bands or the trim.
    set_ui_text(txt_nothing_is_left_once, "після вирахування кромок або обрізки нічого не залишається");
    set_ui_text(txt_nothing_was_optimized, "Нічого не було оптимізовано.");
    set_ui_text(txt_number_of_pieces, "Кількість деталей");
    set_ui_text(txt_number_of_utilized_parts, "Кількість використаних деталей");
    set_ui_text(txt_only_rectangular_sheet_parts, "розкроюються лише прямокутні деталі з листів");
    set_ui_text(txt_open, "Відкрити");
    set_ui_text(txt_options, "Параметри");
    set_ui_text(txt_other_statistics, "Інша статистика");
    // A phrase without a full stop, with the noun in the genitive plural: "5 деталей, яких не
    // показує таблиця".
    set_ui_text(txt_parts_the_grid_does_not_show, "%1 деталей, яких не показує таблиця");
    set_ui_text(txt_pieces, "деталі");
    // Reads "order", not "parts", so it is not an upper-case copy of the text above it. A change
    // to one does not carry over to the other.
    set_ui_text(txt_pieces_title, "ЗАМОВЛЕННЯ");
    set_ui_text(txt_preview, "Перегляд");
    set_ui_text(txt_price, "Ціна");
    set_ui_text(txt_print, "Друк");
    set_ui_text(txt_printing, "Друк");
    set_ui_text(txt_priority, "Пріоритет");
    set_ui_text(txt_project, "Проєкт");
    set_ui_text(txt_quantity, "Кількість");
    set_ui_text(txt_results, "Результати");
    set_ui_text(txt_reused_waste, "Повторно використані залишки");
    set_ui_text(txt_right, "Справа");
    set_ui_text(txt_rotated, "Повернута");
    set_ui_text(txt_rotation, "Обертання.");
    set_ui_text(txt_row, "рядок");
    set_ui_text(txt_rows, "Рядки");
    set_ui_text(txt_running_time, "час роботи");
    set_ui_text(txt_save, "Зберегти");
    set_ui_text(txt_save_as, "Зберегти як");
    set_ui_text(txt_save_everything, "Зберегти все");
    // %1 takes the name of an encoding. Here the answer "Ні" leaves nothing written.
    set_ui_text(txt_save_it_in_utf8_instead,
                "Зберегти натомість файл у %1 з позначкою порядку байтів? \"Ні\" нічого не записує.");
    // Here "Ні" still saves the parts, in the format of %2. The word "однаково" carries that
    // difference from the question above and must survive rewording.
    set_ui_text(txt_save_the_parts_as_an_xml_file,
                "Зберегти деталі натомість як файл %1? \"Ні\" однаково зберігає їх як %2.");
    set_ui_text(txt_scrap, "Залишок");
    set_ui_text(txt_scrap_s_size, "Розмір залишку");
    set_ui_text(txt_settings, "Налаштування");
    set_ui_text(txt_sheet, "Лист");
    set_ui_text(txt_sizes, "Розміри");
    set_ui_text(txt_sort, "Сортування");
    set_ui_text(txt_statistics, "Статистика");
    set_ui_text(txt_stock_title, "СКЛАД");
    set_ui_text(txt_stopping, "Зупинка...");
    set_ui_text(txt_tables, "Таблиці");
    set_ui_text(txt_technical, "Технічні");
    set_ui_text(txt_texture, "Текстура");
    set_ui_text(txt_texture_direction, "Волокно");
    // The brackets explain why the list is empty: the accepted plan used up the parts. %1 is the
    // file and %2 the number of parts it would lose, so 12 gives "без своїх 12 деталей".
    set_ui_text(txt_the_accepted_plan_placed_every_part,
                "Список деталей порожній (прийнятий план розмістив усі деталі). Після збереження файл %1 "
                "залишиться без своїх %2 деталей. Зберегти порожній список?");
    set_ui_text(txt_the_code_page_has_no_byte_for,
                "%1, кодова сторінка файлу %2, не має байтів для деяких символів деталей.");
    // The colon sets the column name apart, and "порожнє" agrees with "значення". The sentence is
    // therefore correct whatever the gender of the name.
    set_ui_text(txt_the_column_is_empty, "%1: значення порожнє");
    // %1 is the column, %2 what was entered and %3 the decimal separator expected. An entry of
    // 12.5 where a comma is expected reads "... 12.5 не є числом, записаним з , як десятковим
    // розділювачем".
    set_ui_text(txt_the_column_is_not_a_number,
                "%1 %2 не є числом, записаним з %3 як десятковим розділювачем");
    set_ui_text(txt_the_column_is_not_a_whole, "%1 %2 не є цілим числом");
    set_ui_text(txt_the_column_is_too_large, "%1 %2 занадто велике");
    set_ui_text(txt_the_command_could_not_be_finished,
                "Не вдалося завершити команду. Ваші дані збережено; збережіть свою роботу.");
    // "Цих рядків" points forward to rows given after the colon, so the text is incomplete without
    // them.
    set_ui_text(txt_the_csv_format_cannot_keep,
                "Збережені як %1, деталі цих рядків втратили б те, чого цей формат не може зберегти:");
    // %1 is the format, %2 the reason and %3 the format offered instead. The two line breaks leave
    // an empty line between the finding and the question.
    set_ui_text(txt_the_csv_would_not_open_again,
                "Збережений як %1, файл більше не відкрився б: %2.\n\nЗберегти деталі натомість як файл %3? "
                "\"Ні\" нічого не записує.");
    set_ui_text(txt_the_data_are_empty, "Дані порожні!");
    set_ui_text(txt_the_fields_are_not_separated_by,
                "поля не розділені символом %1, якого очікує цей імпорт");
    set_ui_text(txt_the_file_already_exists_replace, "%1 уже існує. Замінити його?");
    set_ui_text(txt_the_file_could_not_be_replaced, "файл не вдалося замінити:");
    // Two failures in one message: %2 tells why the file does not read and %3 why it could not be
    // moved aside. The file stays where it was.
    set_ui_text(txt_the_file_does_not_read_and,
                "Файл %1 не читається (%2), і його не вдалося відкласти вбік (%3). Він залишений як є.");
    // %3 is the name under which the file was kept, not a reason as in the text above. Exchanging
    // the two texts would put a name where a reason belongs, or the reverse.
    set_ui_text(txt_the_file_does_not_read_it_was,
                "Файл %1 не читається (%2). Його збережено як %3, і програма запускається без нього.");
    // %2 and %3 are the two kinds of file that are accepted, and %1 is the file that was neither.
    set_ui_text(txt_the_file_is_not_a_parts_file,
                "Файл %1 не є файлом деталей (%2 або %3); нічого не завантажено.");
    // This and the next two texts end by saying that nothing was loaded: a file over the limit is
    // refused whole, not read up to the limit.
    set_ui_text(
        txt_the_file_holds_more_units,
        "Файл містить більше деталей або листів, ніж може прийняти одна оптимізація; нічого не завантажено");
    set_ui_text(txt_the_file_holds_more_elements,
                "Файл містить більше елементів %1, ніж може прийняти програма; нічого не завантажено");
    set_ui_text(txt_the_file_holds_more_rows,
                "Файл містить більше рядків, ніж може прийняти один список; нічого не завантажено");
    set_ui_text(txt_the_fractional_values_must_be, "Дробові значення мають округлюватися до:");
    set_ui_text(txt_the_left_and_right_margins, "Ліве і праве поля не залишають місця для етикеток.");
    set_ui_text(txt_the_length_of_the_cut, "Довжина різу");
    set_ui_text(txt_the_line_is_longer_than, "рядок довший за %1 символів");
    // %1 is the encoding announced by the byte order mark and %2 the one actually used for the
    // line. Swapping them would reverse the meaning.
    set_ui_text(
        txt_the_line_is_not_utf8,
        "рядок не в кодуванні %1, як вказує позначка порядку байтів файлу; його прочитано в кодуванні %2");
    set_ui_text(
        txt_the_list_would_hold_more_rows,
        "%1: у списку було б понад %2 рядків, більше, ніж може прийняти його файл; нічого не змінено.");
    // %1 occurs twice, first to name the lock file and then to tell the user what to delete, so
    // both places have to receive the same name. %2 is the reason it could not be made.
    set_ui_text(
        txt_the_lock_file_cannot_be_made,
        "Програма не може створити свій файл блокування %1: %2. Без блокування друга копія програми могла б "
        "скасувати зміни цієї копії, тому програма завершує роботу. Видаліть %1 і запустіть програму знову.");
    set_ui_text(txt_the_margin_of_the_label_leaves, "Поле етикетки не залишає місця для її тексту.");
    set_ui_text(txt_the_number_is_too_big,
                "Число є занадто великим або містить надто багато цифр після десяткового розділювача!");
    // Both bounds belong to the allowed range: 1 and 10 give "від 1 до 10", with 1 and 10
    // themselves permitted.
    set_ui_text(txt_the_number_of_columns_must, "Кількість стовпців має бути від %1 до %2.");
    set_ui_text(txt_the_number_of_rows_must, "Кількість рядків має бути від %1 до %2.");
    // A full stop follows %1 directly, so the value should be a lower-case reason without a stop
    // of its own.
    set_ui_text(txt_the_optimization_cannot_go_on, "Оптимізацію не можна продовжити: %1.");
    set_ui_text(txt_the_outline_has_too_many_vertices, "контур має забагато вершин");
    set_ui_text(txt_the_parts_could_not_be_saved, "Деталі не вдалося зберегти:");
    set_ui_text(txt_the_parts_file_does_not_read, "Файл деталей %1 не читається.");
    set_ui_text(txt_the_parts_have_been_changed, "Деталі змінено. Зберегти їх?");
    // The plain form of the question about an empty list; the longer one above adds that the
    // accepted plan placed the parts. Both give the number of parts that saving would remove from
    // the file.
    set_ui_text(txt_the_parts_list_is_empty, "Список деталей порожній. Після збереження файл %1 залишиться "
                                             "без своїх %2 деталей. Зберегти порожній список?");
    set_ui_text(txt_the_parts_were_not_saved, "Деталі не збережено: %1 не є ні файлом %2, ні файлом %3.");
    set_ui_text(txt_the_piece_does_not_fit, "Деталь не вміщується в цю вільну область.");
    set_ui_text(txt_the_plan_is_booked_already,
                "Цей план уже проведено, тому його не можна прийняти повторно.");
    set_ui_text(txt_the_plan_would_hold_more, "План містив би більше деталей, різів або залишків, ніж може "
                                              "прийняти файл проєкту; нічого не вставлено.");
    set_ui_text(txt_the_program_is_already_running, "Програма вже працює. Використовуйте відкрите вікно.");
    set_ui_text(txt_the_project_could_not_be_saved, "Проєкт не вдалося зберегти:");
    set_ui_text(txt_the_quantity_is_negative, "кількість від'ємна");
    set_ui_text(txt_the_range_for_scrap, "Діапазон для залишків");
    set_ui_text(txt_the_setting_is_negative, "параметр від'ємний або не є числом");
    // The first of three reasons why the sheets stay grouped. %1 counts parts here, cuts or
    // leftovers in the second text and megabytes in the third.
    set_ui_text(txt_the_sheets_stay_grouped, "Аркуші залишаються згрупованими: окремо вони містили б понад "
                                             "%1 деталей, більше, ніж дає одна оптимізація.");
    set_ui_text(txt_the_sheets_stay_grouped_by_cuts,
                "Аркуші залишаються згрупованими: окремо вони містили б понад %1 різів або залишків, більше, "
                "ніж може прийняти файл проєкту.");
    // "МБ" is part of the literal, so the value for %1 has to be in megabytes already.
    set_ui_text(txt_the_sheets_stay_grouped_by_memory,
                "Аркуші залишаються згрупованими: окремо їхні деталі, різи, обрізки й тексти зайняли б понад "
                "%1 МБ пам'яті.");
    set_ui_text(txt_the_size_is_negative, "розмір від'ємний");
    set_ui_text(txt_the_size_is_not_a_number, "розмір не є числом");
    set_ui_text(txt_the_size_is_too_small, "розмір занадто малий для різу");
    set_ui_text(txt_the_stock_could_not_be_saved, "Склад не вдалося зберегти:");
    set_ui_text(txt_the_stock_was_saved_without_its_backup,
                "Склад збережено, але його резервну копію записати не вдалося:");
    set_ui_text(txt_the_top_and_bottom_margins, "Верхнє і нижнє поля не залишають місця для етикеток.");
    set_ui_text(txt_the_width_is_missing, "немає ширини");
    // The fifteenth column is written out as a word, not as a marker. If the number of columns
    // that the file keeps changes, this sentence has to be edited by hand.
    set_ui_text(txt_the_xml_file_would_not_keep,
                "Файл %1 не збереже стовпці після п'ятнадцятого; рядки, що їх містять: %2.");
    set_ui_text(txt_there_is_no_such_file, "такого файлу немає");
    set_ui_text(txt_the_stock_does_not_hold_the_sheets,
                "Список складу містить не всі листи цього плану, тому його не можна прийняти.");
    set_ui_text(txt_there_is_not_enough_memory, "недостатньо пам'яті");
    set_ui_text(txt_thickness, "Товщина");
    set_ui_text(txt_title, "Title");
    set_ui_text(txt_tolerance_for_edge_bands, "Допуск на кромки");
    set_ui_text(txt_tolerance_for_height, "Допуск за висотою");
    // %1 and %2 form the range of the total and %3 is the limit: 900, 1200 and 1000 would read
    // "900 до 1200, не більше 1000".
    set_ui_text(txt_too_many_pieces_and_sheets,
                "Забагато деталей і листів для однієї оптимізації: %1 до %2, не більше %3.");
    set_ui_text(txt_top, "Зверху");
    set_ui_text(txt_total_used_area, "Загальна використана площа");
    // Unlike the refusal near the top, this is about a text already in the cell. It stays
    // untouched, and typing over the cell replaces it as a whole.
    set_ui_text(txt_too_long_to_edit_in_its_cell,
                "Цей текст задовгий для редагування у своїй клітинці (понад %1 знаків). Він лишається як є; "
                "текст, набраний поверх клітинки, замінює його.");
    // The signs = and | are the characters to type, so they are not words to translate. A space
    // stands for no direction.
    set_ui_text(txt_type_a_texture_direction,
                "Введіть = або | для напрямку текстури або пробіл, якщо його немає.");
    set_ui_text(txt_trim, "Обрізка");
    set_ui_text(txt_undo_accept, "Скасувати прийняття");
    set_ui_text(txt_updates, "Оновлення");
    set_ui_text(txt_use_it, "Використати");
    set_ui_text(txt_use_it_not_ticked, "%1 не позначено");
    set_ui_text(txt_utilized_parts, "Використані деталі");
    set_ui_text(txt_utilized_sheets, "Використані листи");
    set_ui_text(txt_value, "Значення");
    set_ui_text(txt_value_must_be_greater_than, "Значення має бути більше нуля");
    // The brackets list the kinds of value that have no column in the format named by %1; the list
    // is fixed text and does not follow changes to the columns.
    set_ui_text(txt_values_without_a_csv_column, "Значення без стовпця в %1 (контур, кути скосу, крок "
                                                 "обертання, віддзеркалення, товщина крайки, ідентифікатор)");
    // %1 is what was not saved and %2 the reason, which comes last and has no full stop after it.
    set_ui_text(txt_was_not_saved, "%1 не збережено: %2");
    set_ui_text(txt_what_should_i_print, "Що друкувати");
    set_ui_text(txt_width, "Ширина");
    set_ui_text(txt_writing_failed, "запис не вдався:");
    set_ui_text(txt_you_already_have_the_latest, "У вас уже встановлена остання версія!");
    set_ui_text(txt_you_cannot_mix_fractional_values, "Не можна змішувати дробові значення з дійсними!");
}
