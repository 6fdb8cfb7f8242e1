#include "texts/ui_texts.h"

// Bulgarian wording as the program has always shown it; the blank that ends
// the tables caption is part of it.

void fill_ui_texts_bulgarian()
{
    set_ui_text(txt_2_panels, "2 панела");
    set_ui_text(txt_about, "Относно");
    set_ui_text(txt_accept, "Приемам");
    set_ui_text(txt_adhesive_labels, "Самозалепващи етикети");
    set_ui_text(txt_all_discarded_scrap, "Всички изхвърлени отпадъци");
    set_ui_text(txt_all_reused_scrap, "Всички повторно използвани отпадъци");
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
    set_ui_text(txt_change_cut_direction, "Смяна на посоката на рязане");
    set_ui_text(txt_clear, "Изчисти");
    set_ui_text(txt_color, "Цвят");
    set_ui_text(txt_columns, "Колони");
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
    set_ui_text(txt_grinding, "Шлайфане");
    set_ui_text(txt_group_identical_sheets, "Групиране на еднакви листове");
    set_ui_text(txt_insert_piece, "Вмъкни парче");
    set_ui_text(txt_interface, "Интерфейс");
    set_ui_text(txt_interface_settings, "Настройки на интерфейса");
    set_ui_text(txt_invalid_number, "Невалиден номер");
    set_ui_text(txt_label, "Етикет");
    set_ui_text(txt_labels, "Етикети");
    set_ui_text(txt_layer_s_name, "Име на слоя");
    set_ui_text(txt_left, "Ляво");
    set_ui_text(txt_length, "дължина");
    set_ui_text(txt_load_and_append, "Заредете и прикрепете");
    set_ui_text(txt_margins_for_paper, "Полета на хартията");
    set_ui_text(txt_margins_of_the_label, "Полета на етикета");
    set_ui_text(txt_material, "Материал");
    set_ui_text(txt_maximal_cut_length, "Максимална дължина на рязане");
    set_ui_text(txt_measurement_unit, "Мерна единица");
    set_ui_text(txt_minimal_break_size, "Минимален размер на прекъсване");
    set_ui_text(txt_minimal_useful_size, "Минимален полезен размер");
    set_ui_text(txt_move_piece, "Преместете парче.");
    set_ui_text(txt_name, "Име");
    set_ui_text(txt_new_version, "Нова версия");
    set_ui_text(txt_not_all_pieces_have_been,
                "Не всички части са оптимизирани. Възможни причини: Няма достатъчно парчета в списъка); не "
                "се използват части при оптимизацията); Видове парчетата от търсенето и инвентаризация не са "
                "съчетани); Други параметри са некоректно зададени. Ако не можете да откриете причината може "
                "да ни изпраща отчет, чрез достъп до менюто помощ | Сервиз | Запиши всичко. Моля, изпратете "
                "ни, по електронна поща, генерирания файл.");
    set_ui_text(txt_number_of_pieces, "Брои парчета");
    set_ui_text(txt_number_of_utilized_parts, "Брой използвани части");
    set_ui_text(txt_open, "Отвори");
    set_ui_text(txt_options, "Настроики");
    set_ui_text(txt_other_statistics, "Разни");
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
    set_ui_text(txt_scrap, "Отпадък");
    set_ui_text(txt_scrap_s_size, "Размер на отпадъка");
    set_ui_text(txt_settings, "Настройки");
    set_ui_text(txt_sheet, "Лист");
    set_ui_text(txt_sizes, "Размери");
    set_ui_text(txt_sort, "Вид");
    set_ui_text(txt_statistics, "Статистика");
    set_ui_text(txt_stock_title, "НАЛИЧНОСТ");
    set_ui_text(txt_tables, "Маси ");
    set_ui_text(txt_technical, "Технически");
    set_ui_text(txt_texture, "Текстура");
    set_ui_text(txt_texture_direction, "Посока на текстурата");
    set_ui_text(txt_the_data_are_empty, "Няма данни!");
    set_ui_text(txt_the_file_holds_more_units, "Файлът съдържа повече части или листове, отколкото една "
                                               "оптимизация може да поеме; нищо не е заредено");
    set_ui_text(txt_the_fractional_values_must_be, "Дробните стойности трябва да се закръглят до:");
    set_ui_text(txt_the_length_of_the_cut, "Дължина на разреза");
    set_ui_text(txt_the_number_is_too_big,
                "Числото е твърде голямо или има твърде много цифри след десетичен разделител!");
    set_ui_text(txt_the_parts_have_been_changed, "Търсенето е било променено. Искате ли да го съхраните?");
    set_ui_text(txt_the_range_for_scrap, "Срокове за загуби");
    set_ui_text(txt_thickness, "Дебелина");
    set_ui_text(txt_title, "Дял");
    set_ui_text(txt_tolerance_for_edge_bands, "Толеранс за кантове");
    set_ui_text(txt_tolerance_for_height, "Толеранс за височина");
    set_ui_text(txt_top, "Най-горната част(връх)");
    set_ui_text(txt_total_used_area, "Обща използвана площ");
    set_ui_text(txt_trim, "Обрязване");
    set_ui_text(txt_undo_accept, "Отмени приемането");
    set_ui_text(txt_updates, "Обновить");
    set_ui_text(txt_use_it, "Използвай");
    set_ui_text(txt_utilized_parts, "Използвани части");
    set_ui_text(txt_utilized_sheets, "Използвани листове");
    set_ui_text(txt_value, "Стойност");
    set_ui_text(txt_value_must_be_greater_than, "Стойността трябва да е по-голяма от нула");
    set_ui_text(txt_what_should_i_print, "Какво да отпечатам");
    set_ui_text(txt_width, "Широчина");
    set_ui_text(txt_you_already_have_the_latest, "Вече имате инсталирана най-новата версия!");
    set_ui_text(txt_you_cannot_mix_fractional_values,
                "Не можете да смесвате дробни стойности с реалните стойности!");
}
