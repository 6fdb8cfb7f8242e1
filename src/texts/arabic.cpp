/*
 * Gives the interface its Arabic wording by handing one string per text id to set_ui_text. The
 * function takes no input, branches nowhere and returns nothing, so one call runs through the
 * whole table. Some entries are finished captions; others are templates in which %1, %2 and %3
 * mark where values go, and others are bare clauses or openings that end in a colon and read as
 * part of a longer message. The ids and their order match those of the Bulgarian table, so the two
 * can be compared entry by entry, and an id added to one needs wording in the other as well.
 */
#include "texts/ui_texts.h"

// Arabic in logical order with no direction marks: the toolkit lays the
// text out right to left.

void fill_ui_texts_arabic()
{
    set_ui_text(txt_2_panels, "واجهة واحدة");
    // The limit comes in through %1 and is not written into the wording, so a changed limit needs
    // no new translation. With 500 it reads as at most 500 characters, and the part after the
    // colon says that the text was refused as a whole, not shortened.
    set_ui_text(txt_a_cell_editor_holds_at_most, "يتسع محرر الخلية لـ %1 حرف على الأكثر: لم يُقبل النص.");
    // A clause without a full stop, so it can fill the brackets of a longer sentence such as the
    // ones about a file that could not be read. Its masculine ending agrees with the Arabic word
    // for file.
    set_ui_text(txt_a_section_of_it_does_not_read, "تعذرت قراءة أحد أقسامه");
    set_ui_text(txt_a_text_that_would_read_back_otherwise,
                "نص سيُقرأ بشكل مختلف عند إعادة فتحه (حرف تحكم، أو بايتات ليست %1)");
    set_ui_text(txt_a_trim_is_negative, "أحد التشذيبات سالب أو ليس رقمًا");
    set_ui_text(txt_about, "حول");
    set_ui_text(txt_accept, "قبول");
    set_ui_text(txt_adhesive_labels, "ملصقات");
    set_ui_text(txt_all_discarded_scrap, "كل الفضلات المهملة");
    set_ui_text(txt_all_reused_scrap, "كل الفضلات المعاد استخدامها");
    set_ui_text(txt_an_internal_error_occurred, "حدث خطأ داخلي");
    set_ui_text(txt_an_optimization_parameter, "أحد معاملات الاحتساب");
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
    set_ui_text(txt_cannot_create_file, "تعذر إنشاء الملف:");
    set_ui_text(txt_cells_right_of_the_last_column,
                "لم تُلصق الخلايا الواقعة يمين العمود الأخير من الجدول: %1");
    set_ui_text(txt_change_cut_direction, "تغيير اتجاه القص");
    set_ui_text(txt_clear, "مسح");
    // Five questions on closing tell apart what failed. The first two say that the stock is saved
    // and that its backup is lost, with or without the settings; the other three cover the
    // settings alone, the stock alone, and both. Exchanging two of them would tell the user that
    // the stock is kept when it is not, or the reverse.
    set_ui_text(txt_close_without_a_backup_and_the_settings,
                "تم حفظ المخزون، لكن تعذّرت كتابة نسخته الاحتياطية والإعدادات. هل تريد إغلاق البرنامج دونها؟");
    set_ui_text(
        txt_close_without_a_backup_of_the_stock,
        "تم حفظ المخزون، لكن تعذّرت كتابة نسخته الاحتياطية. هل تريد إغلاق البرنامج دون النسخة الاحتياطية؟");
    set_ui_text(txt_close_without_saving_the_settings,
                "تعذّر حفظ الإعدادات. هل تريد إغلاق البرنامج دون حفظها؟");
    set_ui_text(txt_close_without_saving_the_stock,
                "تعذّر حفظ المخزون. هل تريد إغلاق البرنامج دون حفظ المخزون؟");
    set_ui_text(txt_close_without_saving_the_stock_and_the_settings,
                "تعذّر حفظ المخزون والإعدادات. هل تريد إغلاق البرنامج دون حفظها؟");
    set_ui_text(txt_color, "اللون");
    set_ui_text(txt_columns, "أعمدة");
    // The characters are replaced, not dropped, so the words on both sides stay apart: a control
    // character between A and B leaves "A B" and not "AB".
    set_ui_text(txt_control_characters_were_replaced,
                "تم استبدال أحرف التحكم، التي لا يمكن أن تحتويها الملفات، بمسافات");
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
    // The guillemets around the word for "no" are ordinary characters inside a C++ literal. Plain
    // double quotes in their place would end the string unless escaped.
    set_ui_text(txt_export_all_the_same, "هل تريد التصدير على أي حال؟ «لا» لا يكتب شيئاً.");
    // The markers are the expected count, a description of the fields in brackets, and the count
    // found. With 8 expected and 6 found, %1 is 8 and %3 is 6; swapping them would turn the
    // complaint round.
    set_ui_text(txt_fields_expected, "كان المتوقع %1 حقول (%2)، ووجد %3");
    set_ui_text(txt_grinding, "التجليخ");
    set_ui_text(txt_group_identical_sheets, "تجميع الألواح المتطابقة");
    set_ui_text(txt_insert_piece, "إدراج قطعة");
    set_ui_text(txt_interface, "الواجهة");
    set_ui_text(txt_interface_settings, "إعدادات الواجهة");
    set_ui_text(txt_invalid_number, "رقم غير صالح");
    // The file goes in at %1, but the reason has no marker: the wording ends in a colon and leaves
    // the reason to follow it. Other entries that end this way work alike.
    set_ui_text(txt_is_not_a_project, "%1 ليس مشروعًا:");
    // The feminine ending refers to a piece, while the clauses below about files use the
    // masculine. A clause moved from one subject to the other needs its ending changed.
    set_ui_text(txt_it_cannot_be_planned, "لا يمكن تخطيطها");
    set_ui_text(txt_it_holds_no, "لا يحتوي على %1");
    set_ui_text(txt_it_holds_no_rows, "لا يحتوي على أسطر");
    // The clauses from here on name what stands at a path where a plain file is wanted: a device,
    // a folder, a named pipe, a socket or a symbolic link. The one that merely says it is not a
    // regular file is true of all these kinds, so it tells the user less than the narrower ones.
    set_ui_text(txt_it_is_a_device, "هذا جهاز");
    set_ui_text(txt_it_is_a_file_that_you_may_not_open, "هذا ملف لا يحق لك فتحه");
    set_ui_text(txt_it_is_a_folder_not_a_file, "هذا مجلد وليس ملفًا");
    set_ui_text(txt_it_is_a_folder_that_is_not_empty, "هذا مجلد غير فارغ");
    set_ui_text(txt_it_is_a_named_pipe, "هذا أنبوب مسمى");
    set_ui_text(txt_it_is_a_socket, "هذا مقبس");
    set_ui_text(txt_it_is_a_symbolic_link, "هذا رابط رمزي");
    // Holds when two things are true at once: the file belongs to someone else, and the user has
    // no right to open it. The earlier clause about a file that may not be opened leaves the owner
    // out.
    set_ui_text(txt_it_is_another_users_file, "هذا ملف لمستخدم آخر لا يحق لك فتحه");
    set_ui_text(txt_it_is_not_a_regular_file, "هذا ليس ملفًا عاديًا");
    set_ui_text(txt_it_keeps_being_replaced, "يتم استبداله باستمرار");
    set_ui_text(txt_it_is_read_only, "إنه للقراءة فقط: صلاحياته لا تسمح لك بالكتابة فيه");
    set_ui_text(txt_its_content_could_not_be_written, "تعذرت كتابة محتواه");
    set_ui_text(txt_its_link_cannot_be_followed, "تعذر تتبع الرابط الخاص به");
    // This is about the file that would take the place of the present one, not about the present
    // one: after the exchange its owner would be locked out of his own data.
    set_ui_text(txt_its_owner_could_not_read_it, "لن يتمكن مالكه من قراءة الملف المكتوب مكانه");
    set_ui_text(txt_label, "ملصق");
    set_ui_text(txt_labels, "ملصقات");
    set_ui_text(txt_layer_s_name, "اسم الطبقة");
    set_ui_text(txt_left, "يسار");
    set_ui_text(txt_length, "الطول");
    set_ui_text(txt_line_of_file, "%1، السطر %2");
    set_ui_text(txt_lines_that_did_not_read_as_parts, "أسطر الملف التي لم تُقرأ كقطع (أرقامها في الملف)");
    set_ui_text(txt_load_and_append, "تحميل وإلحاق");
    set_ui_text(txt_margins_for_paper, "هوامش الورق");
    set_ui_text(txt_margins_of_the_label, "هوامش الملصق");
    set_ui_text(txt_material, "المادة");
    set_ui_text(txt_maximal_cut_length, "أقصى طول للقص");
    set_ui_text(txt_measurement_unit, "وحدة القياس");
    set_ui_text(txt_minimal_break_length, "أدنى طول للشريحة المتبقية");
    set_ui_text(txt_minimal_break_size, "أدنى مقاس للشريحة");
    set_ui_text(txt_minimal_useful_size, "أدنى مقاس مفيد");
    set_ui_text(txt_move_piece, "نقل القطعة");
    set_ui_text(txt_name, "الاسم");
    set_ui_text(txt_new_version, "إصدار جديد");
    set_ui_text(txt_no_temporary_file_beside_it, "تعذر إنشاء ملف مؤقت بجانبه:");
    // The compiler joins adjacent literals with nothing in between, so the blank that ends the
    // first piece is what keeps the words apart. The same goes for the other texts split inside a
    // sentence.
    set_ui_text(txt_not_all_pieces_have_been,
                "لم يتم احتساب جميع القطع.الأسباب المحتملة : لا يوجد قطع كافية في المخزون, القطع غير ممكّنة, "
                "طبيعة مواد القطع والمخزون مختلفة, تم تعيين العوامل الأخرى بشكل غير صحيح.");
    set_ui_text(txt_not_an_xml_document, "ليس مستند XML");
    // If an export writes 10 files and 3 of those names are taken, %1 is 3, %2 is 10 and %3 lists
    // the three.
    set_ui_text(txt_numbered_files_exist, "الملفات التي سيستبدلها هذا التصدير (%1 من %2 يكتبها): %3.");
    // These files are left over from an earlier export and are not among those now written, so
    // there is a count and a list but no total. If the earlier export made 8 sheets and this one
    // makes 5, numbers 6 to 8 stay behind and the count is 3.
    set_ui_text(txt_numbered_files_remain, "ملفات مرقّمة من تصدير سابق سيتركها هذا التصدير بجانب ملفاته، وقد "
                                           "يُظن أنها ألواح من هذه الخطة (%1): %2.");
    // The failure texts differ in what is on disk afterwards. Here a write failed and all files
    // are as before; the next entry reports a partial result, where the files not written keep
    // their earlier content; the one about refused files says that nothing was exported because
    // some cannot be written.
    set_ui_text(txt_numbered_files_not_exported,
                "لم يُصدَّر شيء: تعذّرت كتابة ملف من هذا التصدير، وبقي كل ملف كما كان:");
    set_ui_text(txt_numbered_files_not_written,
                "ملفات هذا التصدير التي لم تُكتب (%1 من %2)، وبقيت الملفات السابقة بأسمائها كما كانت: %3.");
    set_ui_text(txt_numbered_files_refused, "لم يُصدَّر شيء: لا يمكن كتابة ملفات من هذا التصدير (%1 من %2):");
    set_ui_text(txt_numbered_files_written, "ملفات هذا التصدير التي كُتبت (%1 من %2): %3.");
    // The size is used up by what is taken off its edges: 4 wide with 2 taken from both sides
    // leaves 0.
    set_ui_text(txt_nothing_is_left_once, "لا يتبقى شيء بعد طرح أشرطة الحواف أو التشذيب");
    set_ui_text(txt_nothing_was_optimized, "لم يتم احتساب أي شيء.");
    set_ui_text(txt_number_of_pieces, "عدد القطع");
    set_ui_text(txt_number_of_utilized_parts, "عدد القطع المستخدمة");
    set_ui_text(txt_only_rectangular_sheet_parts, "تُخطط القطع المستطيلة من الألواح فقط");
    set_ui_text(txt_open, "فتح");
    set_ui_text(txt_options, "خيارات");
    set_ui_text(txt_other_statistics, "إحصائيات أخرى");
    set_ui_text(txt_parts_the_grid_does_not_show, "%1 قطع لا يعرضها الجدول");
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
    set_ui_text(txt_save_it_in_utf8_instead,
                "هل تريد حفظ الملف بترميز %1 مع علامة ترتيب البايت بدلاً من ذلك؟ «لا» لا يكتب شيئاً.");
    // "No" still writes here: the parts are saved in format %2 all the same. In the question
    // above, about the encoding, "no" writes nothing, so the wording has to spell out the effect
    // of the answer.
    set_ui_text(txt_save_the_parts_as_an_xml_file,
                "هل تريد حفظ القطع كملف %1 بدلاً من ذلك؟ «لا» يحفظها بصيغة %2 على أي حال.");
    set_ui_text(txt_scrap, "فضلات");
    set_ui_text(txt_scrap_s_size, "مقاس الفضلات");
    set_ui_text(txt_settings, "الإعدادات");
    set_ui_text(txt_sheet, "لوح");
    set_ui_text(txt_sizes, "المقاسات");
    set_ui_text(txt_sort, "فرز");
    set_ui_text(txt_statistics, "إحصائيات");
    set_ui_text(txt_stock_title, "مخزون");
    set_ui_text(txt_stopping, "جارٍ الإيقاف...");
    set_ui_text(txt_tables, "الجداول");
    set_ui_text(txt_technical, "فني");
    set_ui_text(txt_texture, "الألياف");
    set_ui_text(txt_texture_direction, "فايبر");
    set_ui_text(txt_the_accepted_plan_placed_every_part,
                "قائمة القطع فارغة (وضعت الخطة المقبولة كل القطع). سيؤدي حفظها إلى ترك %1 بدون قطعه البالغ "
                "عددها %2. هل تريد حفظ القائمة الفارغة؟");
    set_ui_text(txt_the_code_page_has_no_byte_for,
                "%1، صفحة الترميز الخاصة بـ %2، لا تحتوي على بايت لبعض أحرف القطع.");
    set_ui_text(txt_the_column_is_empty, "%1 فارغ");
    // The markers are the column, the offending value and the decimal separator that was expected.
    // For a length typed as 12.5 where a comma is wanted, %2 is 12.5 and %3 is the comma.
    set_ui_text(txt_the_column_is_not_a_number, "%1 %2 ليس رقمًا مكتوبًا بـ %3 كفاصل عشري");
    set_ui_text(txt_the_column_is_not_a_whole, "%1 %2 ليس عددًا صحيحًا");
    set_ui_text(txt_the_column_is_too_large, "%1 %2 كبير جدًا");
    set_ui_text(txt_the_command_could_not_be_finished, "تعذر إكمال الأمر. بياناتك محفوظة؛ احفظ عملك.");
    set_ui_text(txt_the_csv_format_cannot_keep,
                "عند الحفظ بصيغة %1 ستفقد قطع هذه الأسطر ما لا تستطيع هذه الصيغة الاحتفاظ به:");
    // The reason goes in at %2 and the template adds the full stop, so the reason should bring
    // none. The two line breaks set the question apart from the explanation.
    set_ui_text(txt_the_csv_would_not_open_again, "عند الحفظ بصيغة %1 لن يُفتح الملف مرة أخرى: %2.\n\nهل تريد "
                                                  "حفظ القطع كملف %3 بدلاً من ذلك؟ «لا» لا يكتب شيئاً.");
    set_ui_text(txt_the_data_are_empty, "البيانات فارغة!");
    set_ui_text(txt_the_fields_are_not_separated_by,
                "الحقول غير مفصولة بـ %1، وهو الفاصل الذي يتوقعه هذا الاستيراد");
    set_ui_text(txt_the_file_already_exists_replace, "%1 موجود بالفعل. هل تريد استبداله؟");
    set_ui_text(txt_the_file_could_not_be_replaced, "تعذر استبدال الملف:");
    // Both this entry and the next take three values, but %3 differs: here it is why the file
    // could not be moved aside, there it is the name under which it was kept. Arguments prepared
    // for one give a false message in the other.
    set_ui_text(txt_the_file_does_not_read_and,
                "تعذرت قراءة الملف %1 (%2) وتعذر نقله جانبًا (%3). سيبقى كما هو.");
    set_ui_text(txt_the_file_does_not_read_it_was,
                "تعذرت قراءة الملف %1 (%2). تم الاحتفاظ به باسم %3 ويبدأ البرنامج بدونه.");
    set_ui_text(txt_the_file_is_not_a_parts_file, "الملف %1 ليس ملف قطع (%2 أو %3)؛ لم يتم تحميل شيء.");
    // This and the next two entries report separate limits: units for one calculation, elements of
    // kind %1, and rows of one list. All three end by saying that nothing was loaded, so they do
    // not fit a partial load.
    set_ui_text(txt_the_file_holds_more_units,
                "يحتوي الملف على قطع أو ألواح أكثر مما يستطيع احتساب واحد أن يأخذ؛ لم يتم تحميل أي شيء");
    set_ui_text(txt_the_file_holds_more_elements,
                "يحتوي الملف على عناصر %1 أكثر مما يستطيع البرنامج أن يأخذ؛ لم يتم تحميل أي شيء");
    set_ui_text(txt_the_file_holds_more_rows,
                "يحتوي الملف على صفوف أكثر مما تستطيع قائمة واحدة أن تأخذ؛ لم يتم تحميل أي شيء");
    set_ui_text(txt_the_fractional_values_must_be, "يجب تقريب القيم العشرية إلى:");
    set_ui_text(txt_the_left_and_right_margins, "الهامشان الأيسر والأيمن لا يتركان مكانًا للملصقات.");
    set_ui_text(txt_the_length_of_the_cut, "طول القص.");
    set_ui_text(txt_the_line_is_longer_than, "السطر أطول من %1 حرف");
    set_ui_text(txt_the_line_is_not_utf8,
                "السطر ليس بترميز %1 كما تشير علامة ترتيب البايت في الملف؛ وقد تمت قراءته بترميز %2");
    set_ui_text(txt_the_list_would_hold_more_rows,
                "%1: ستحتوي القائمة على أكثر من %2 صف، أكثر مما يستطيع ملفها أن يأخذ؛ لم يتغير شيء.");
    // %1 stands twice, for the same lock file, first as the file that cannot be made and then as
    // the one to delete; %2 is the reason. A substitution that filled just the first place would
    // leave a bare marker in the advice.
    set_ui_text(txt_the_lock_file_cannot_be_made,
                "لا يستطيع البرنامج إنشاء ملف القفل %1: %2. بدون القفل قد تلغي نسخة ثانية من البرنامج "
                "تغييرات هذه النسخة، لذا ينتهي البرنامج. احذف %1 ثم ابدأ البرنامج مرة أخرى.");
    set_ui_text(txt_the_margin_of_the_label_leaves, "هامش الملصق لا يترك مكانًا لنصه.");
    set_ui_text(txt_the_number_is_too_big,
                "الرقم كبير جدًا أو يحتوي على عدد كبير جدًا من الأرقام بعد الفاصل العشري!");
    set_ui_text(txt_the_number_of_columns_must, "يجب أن يكون عدد الأعمدة بين %1 و %2.");
    set_ui_text(txt_the_number_of_rows_must, "يجب أن يكون عدد الأسطر بين %1 و %2.");
    set_ui_text(txt_the_optimization_cannot_go_on, "لا يمكن متابعة التحسين: %1.");
    set_ui_text(txt_the_outline_has_too_many_vertices, "المخطط يحتوي على رؤوس كثيرة جدًا");
    set_ui_text(txt_the_parts_could_not_be_saved, "تعذر حفظ القطع:");
    set_ui_text(txt_the_parts_file_does_not_read, "تعذرت قراءة ملف القطع %1.");
    set_ui_text(txt_the_parts_have_been_changed, "تم تغيير القطع. هل تريد حفظها؟");
    set_ui_text(
        txt_the_parts_list_is_empty,
        "قائمة القطع فارغة. سيؤدي حفظها إلى ترك %1 بدون قطعه البالغ عددها %2. هل تريد حفظ القائمة الفارغة؟");
    set_ui_text(txt_the_parts_were_not_saved, "لم يتم حفظ القطع: %1 ليس ملف %2 ولا ملف %3.");
    set_ui_text(txt_the_piece_does_not_fit, "القطعة لا تتسع في هذه المساحة الحرة.");
    set_ui_text(txt_the_plan_is_booked_already,
                "تم خصم هذه الخطة من المخزون بالفعل، لذلك لا يمكن قبولها مرة أخرى.");
    set_ui_text(txt_the_plan_would_hold_more,
                "ستحمل الخطة قطعًا أو قصّات أو بقايا أكثر مما يستطيع ملف المشروع أن يأخذ؛ لم يُدرج شيء.");
    set_ui_text(txt_the_program_is_already_running, "البرنامج قيد التشغيل بالفعل. استخدم النافذة المفتوحة.");
    set_ui_text(txt_the_project_could_not_be_saved, "تعذر حفظ المشروع:");
    set_ui_text(txt_the_quantity_is_negative, "الكمية سالبة");
    set_ui_text(txt_the_range_for_scrap, "نطاق الفضلات");
    set_ui_text(txt_the_setting_is_negative, "الإعداد سالب أو ليس رقمًا");
    // Grouping lets one drawing stand for several identical sheets, so splitting multiplies the
    // parts: 50 sheets of 20 parts are 1000 parts instead of 20. The two entries that follow give
    // the same refusal for other limits, cuts or remnants and memory in megabytes.
    set_ui_text(txt_the_sheets_stay_grouped,
                "تبقى الألواح مجمّعة: منفردةً ستحمل أكثر من %1 قطعة، أكثر مما ينتجه تحسين واحد.");
    set_ui_text(txt_the_sheets_stay_grouped_by_cuts, "تبقى الألواح مجمّعة: منفردةً ستحمل أكثر من %1 من القصّات "
                                                     "أو البقايا، أكثر مما يستطيع ملف المشروع أن يأخذ.");
    set_ui_text(
        txt_the_sheets_stay_grouped_by_memory,
        "تبقى الألواح مجمّعة: منفردةً ستشغل قطعها وقطوعها وبقاياها ونصوصها أكثر من %1 ميغابايت من الذاكرة.");
    set_ui_text(txt_the_size_is_negative, "المقاس سالب");
    set_ui_text(txt_the_size_is_not_a_number, "المقاس ليس رقمًا");
    set_ui_text(txt_the_size_is_too_small, "المقاس أصغر من أن يُقص");
    set_ui_text(txt_the_stock_could_not_be_saved, "تعذر حفظ المخزون:");
    set_ui_text(txt_the_stock_was_saved_without_its_backup,
                "تم حفظ المخزون، لكن تعذّرت كتابة نسخته الاحتياطية:");
    set_ui_text(txt_the_top_and_bottom_margins, "الهامشان العلوي والسفلي لا يتركان مكانًا للملصقات.");
    set_ui_text(txt_the_width_is_missing, "العرض مفقود");
    // The limit of fifteen columns is spelled out as a word and has no marker. If the format kept
    // more columns, this sentence would have to change in each language.
    set_ui_text(txt_the_xml_file_would_not_keep,
                "لن يحتفظ ملف %1 بالأعمدة التي تلي العمود الخامس عشر؛ الصفوف التي تحتويها: %2.");
    set_ui_text(txt_there_is_no_such_file, "لا يوجد ملف بهذا الاسم");
    set_ui_text(txt_the_stock_does_not_hold_the_sheets,
                "قائمة المخزون لا تحتوي على كل ألواح هذه الخطة، لذلك لا يمكن قبولها.");
    set_ui_text(txt_there_is_not_enough_memory, "لا توجد ذاكرة كافية");
    set_ui_text(txt_thickness, "السماكة");
    set_ui_text(txt_title, "لقب");
    set_ui_text(txt_tolerance_for_edge_bands, "تفاوت أشرطة الحواف");
    set_ui_text(txt_tolerance_for_height, "تفاوت الارتفاع");
    set_ui_text(txt_too_many_pieces_and_sheets,
                "عدد القطع والألواح كبير جدًا لعملية احتساب واحدة: %1 حتى %2، والحد الأقصى %3.");
    set_ui_text(txt_top, "أعلى");
    set_ui_text(txt_total_used_area, "إجمالي المساحة المستخدمة");
    set_ui_text(txt_too_long_to_edit_in_its_cell,
                "هذا النص أطول من أن يُحرَّر في خليته (أكثر من %1 حرف). يبقى كما هو؛ والنص المكتوب فوق "
                "الخلية يحل محله.");
    // The equals sign, the bar and the blank are the characters the user is told to type, so they
    // must stay as they are in translation.
    set_ui_text(txt_type_a_texture_direction, "اكتب = أو | لاتجاه النسيج، أو مسافة لعدم وجوده.");
    set_ui_text(txt_trim, "التشذيب");
    set_ui_text(txt_undo_accept, "تراجع عن القبول");
    set_ui_text(txt_updates, "التحديثات");
    set_ui_text(txt_use_it, "استخدامها");
    set_ui_text(txt_use_it_not_ticked, "%1 غير محدد");
    set_ui_text(txt_utilized_parts, "القطع المستخدمة");
    set_ui_text(txt_utilized_sheets, "الألواح المستخدمة");
    set_ui_text(txt_value, "القيمة");
    set_ui_text(txt_value_must_be_greater_than, "يجب أن تكون القيمة أكبر من صفر");
    // The brackets list by hand the values that have no column: outline, mitre angles, rotation
    // step, mirroring, edge band thickness and identifier. The list is plain text, so it has to be
    // edited when the format gains a column.
    set_ui_text(
        txt_values_without_a_csv_column,
        "قيم بلا عمود في %1 (المحيط، زوايا القطع المائل، خطوة الدوران، الانعكاس، سماكة شريط الحافة، المعرّف)");
    set_ui_text(txt_was_not_saved, "لم يتم حفظ %1: %2");
    set_ui_text(txt_what_should_i_print, "ماذا أطبع؟");
    set_ui_text(txt_width, "عرض");
    set_ui_text(txt_writing_failed, "فشلت الكتابة:");
    set_ui_text(txt_you_already_have_the_latest, "لديك أحدث إصدار مثبت بالفعل!");
    // A list with 12 and 12.5 is the case meant: whole and decimal values count as two kinds that
    // exclude each other.
    set_ui_text(txt_you_cannot_mix_fractional_values, "لا يمكنك مزج القيم العشرية مع القيم الصحيحة!");
}
