#include "texts/ui_texts.h"

// Arabic in logical order with no direction marks: the toolkit lays the
// text out right to left.

void fill_ui_texts_arabic()
{
    set_ui_text(txt_2_panels, "واجهة واحدة");
    set_ui_text(txt_about, "حول");
    set_ui_text(txt_accept, "قبول");
    set_ui_text(txt_adhesive_labels, "ملصقات");
    set_ui_text(txt_all_discarded_scrap, "كل الفضلات المهملة");
    set_ui_text(txt_all_reused_scrap, "كل الفضلات المعاد استخدامها");
    set_ui_text(txt_an_optimization_parameter_is_a, "عامل الحساب عدد صحيح.");
    set_ui_text(txt_an_optimization_parameter_is_fractional, "عامل الحساب عدد عشري.");
    set_ui_text(txt_area_of_utilized_parts, "مساحة القطع المستخدمة");
    set_ui_text(txt_area_of_utilized_sheets, "مساحة الألواح المستخدمة");
    set_ui_text(txt_as_it_is, "كما هو");
    set_ui_text(txt_ascending, "تصاعدي");
    set_ui_text(txt_automatic, "تلقائي");
    set_ui_text(txt_bottom, "أسفل");
    set_ui_text(txt_cannot_connect_to_the_internet,
                "لا يمكن الاتصال بالإنترنت! يرجى زيارة موقعنا من المتصفح.");
    set_ui_text(txt_change_cut_direction, "تغيير اتجاه القص");
    set_ui_text(txt_clear, "مسح");
    set_ui_text(txt_color, "اللون");
    set_ui_text(txt_columns, "أعمدة");
    set_ui_text(txt_current_date, "التاريخ الحالي");
    set_ui_text(txt_current_version, "الإصدار الحالي");
    set_ui_text(txt_custom_message, "رسالة مخصصة");
    set_ui_text(txt_customer, "العميل");
    set_ui_text(txt_customer_name, "اسم العميل");
    set_ui_text(txt_cut_thickness, "سماكة القص");
    set_ui_text(txt_cuts, "المقصوصات");
    set_ui_text(txt_delete, "حذف");
    set_ui_text(txt_delete_piece, "حذف القطعة");
    set_ui_text(txt_delete_row, "حذف السطر");
    set_ui_text(txt_descending, "تنازلي");
    set_ui_text(txt_direction, "الاتجاه");
    set_ui_text(txt_disposed_scrap, "الفضلات المهملة");
    set_ui_text(txt_do_you_want_to_delete, "هل تريد حذف البيانات؟");
    set_ui_text(txt_do_you_want_to_save, "هل تريد حفظ القطع؟");
    set_ui_text(txt_download, "تنزيل");
    set_ui_text(txt_drawing, "رسم");
    set_ui_text(txt_edge_bands, "أشرطة الحواف");
    set_ui_text(txt_export, "تصدير");
    set_ui_text(txt_export_all_diagrams, "تصدير كل المخططات");
    set_ui_text(txt_export_all_to_a_single, "تصدير الكل إلى ملف واحد");
    set_ui_text(txt_export_options, "خيارات التصدير");
    set_ui_text(txt_grinding, "التجليخ");
    set_ui_text(txt_group_identical_sheets, "تجميع الألواح المتطابقة");
    set_ui_text(txt_insert_piece, "إدراج قطعة");
    set_ui_text(txt_interface, "الواجهة");
    set_ui_text(txt_interface_settings, "إعدادات الواجهة");
    set_ui_text(txt_invalid_number, "رقم غير صالح");
    set_ui_text(txt_label, "ملصق");
    set_ui_text(txt_labels, "ملصقات");
    set_ui_text(txt_layer_s_name, "اسم الطبقة");
    set_ui_text(txt_left, "يسار");
    set_ui_text(txt_length, "الطول");
    set_ui_text(txt_load_and_append, "تحميل وإلحاق");
    set_ui_text(txt_margins_for_paper, "هوامش الورق");
    set_ui_text(txt_margins_of_the_label, "هوامش الملصق");
    set_ui_text(txt_material, "المادة");
    set_ui_text(txt_maximal_cut_length, "أقصى طول للقص");
    set_ui_text(txt_measurement_unit, "وحدة القياس");
    set_ui_text(txt_minimal_break_size, "أدنى مقاس للفاصل");
    set_ui_text(txt_minimal_useful_size, "أدنى مقاس مفيد");
    set_ui_text(txt_move_piece, "نقل القطعة");
    set_ui_text(txt_name, "الاسم");
    set_ui_text(txt_new_version, "إصدار جديد");
    set_ui_text(txt_not_all_pieces_have_been,
                "لم يتم احتساب جميع القطع.الأسباب المحتملة : لا يوجد قطع كافية في المخزون, القطع غير ممكّنة, "
                "طبيعة مواد القطع والمخزون مختلفة, تم تعيين العوامل الأخرى بشكل غير صحيح.");
    set_ui_text(txt_number_of_pieces, "عدد القطع");
    set_ui_text(txt_number_of_utilized_parts, "عدد القطع المستخدمة");
    set_ui_text(txt_open, "فتح");
    set_ui_text(txt_options, "خيارات");
    set_ui_text(txt_other_statistics, "إحصائيات أخرى");
    set_ui_text(txt_pieces, "القطع");
    set_ui_text(txt_pieces_title, "قطع");
    set_ui_text(txt_preview, "معاينة");
    set_ui_text(txt_price, "السعر");
    set_ui_text(txt_print, "طباعة");
    set_ui_text(txt_printing, "الطباعة");
    set_ui_text(txt_priority, "الأولوية");
    set_ui_text(txt_project, "مشروع");
    set_ui_text(txt_quantity, "الكمية");
    set_ui_text(txt_results, "النتائج");
    set_ui_text(txt_reused_waste, "الفضلات المعاد استخدامها");
    set_ui_text(txt_right, "حق");
    set_ui_text(txt_rotated, "مستدير");
    set_ui_text(txt_rotation, "التدوير");
    set_ui_text(txt_row, "سطر");
    set_ui_text(txt_rows, "أسطر");
    set_ui_text(txt_running_time, "مدة التشغيل");
    set_ui_text(txt_save, "حفظ");
    set_ui_text(txt_save_as, "حفظ باسم");
    set_ui_text(txt_save_everything, "حفظ الكل");
    set_ui_text(txt_scrap, "فضلات");
    set_ui_text(txt_scrap_s_size, "مقاس الفضلات");
    set_ui_text(txt_settings, "الإعدادات");
    set_ui_text(txt_sheet, "لوح");
    set_ui_text(txt_sizes, "المقاسات");
    set_ui_text(txt_sort, "فرز");
    set_ui_text(txt_statistics, "إحصائيات");
    set_ui_text(txt_stock_title, "مخزون");
    set_ui_text(txt_tables, "الجداول");
    set_ui_text(txt_technical, "فني");
    set_ui_text(txt_texture, "الألياف");
    set_ui_text(txt_texture_direction, "فايبر");
    set_ui_text(txt_the_data_are_empty, "البيانات فارغة!");
    set_ui_text(txt_the_file_holds_more_units,
                "يحتوي الملف على قطع أو ألواح أكثر مما يستطيع احتساب واحد أن يأخذ؛ لم يتم تحميل أي شيء");
    set_ui_text(txt_the_fractional_values_must_be, "يجب تقريب القيم العشرية إلى:");
    set_ui_text(txt_the_length_of_the_cut, "طول القص.");
    set_ui_text(txt_the_number_is_too_big,
                "الرقم كبير جدًا أو يحتوي على عدد كبير جدًا من الأرقام بعد الفاصل العشري!");
    set_ui_text(txt_the_parts_have_been_changed, "تم تغيير القطع. هل تريد حفظها؟");
    set_ui_text(txt_the_range_for_scrap, "نطاق الفضلات");
    set_ui_text(txt_thickness, "السماكة");
    set_ui_text(txt_title, "لقب");
    set_ui_text(txt_tolerance_for_edge_bands, "تفاوت أشرطة الحواف");
    set_ui_text(txt_tolerance_for_height, "تفاوت الارتفاع");
    set_ui_text(txt_top, "أعلى");
    set_ui_text(txt_total_used_area, "إجمالي المساحة المستخدمة");
    set_ui_text(txt_trim, "التشذيب");
    set_ui_text(txt_undo_accept, "تراجع عن القبول");
    set_ui_text(txt_updates, "التحديثات");
    set_ui_text(txt_use_it, "استخدامها");
    set_ui_text(txt_utilized_parts, "القطع المستخدمة");
    set_ui_text(txt_utilized_sheets, "الألواح المستخدمة");
    set_ui_text(txt_value, "القيمة");
    set_ui_text(txt_value_must_be_greater_than, "يجب أن تكون القيمة أكبر من صفر");
    set_ui_text(txt_what_should_i_print, "ماذا أطبع؟");
    set_ui_text(txt_width, "عرض");
    set_ui_text(txt_you_already_have_the_latest, "لديك أحدث إصدار مثبت بالفعل!");
    set_ui_text(txt_you_cannot_mix_fractional_values, "لا يمكنك مزج القيم العشرية مع القيم الصحيحة!");
}
