/*
 * Hands the Thai wording of the user interface to set_ui_text, one identifier and one literal per
 * call, in a single straight run without branches. Texts holding %1 to %9 are patterns for
 * fill_text: a number ties a placeholder to a value, so a sentence may be reordered freely but its
 * numbers may not be swapped. Long texts are split into adjacent literals, which the language
 * joins with nothing between them, so a blank needed at the seam has to stand inside one of the
 * literals.
 */
#include "texts/ui_texts.h"

// Thai: no blanks between words, a blank only where a sentence ends or a
// numeral stands; the descending order keeps its English caption.

void fill_ui_texts_thai()
{
    set_ui_text(txt_2_panels, "2 แผ่น");
    // %1 is the limit itself, not the length of the refused text: with 255 the sentence says that
    // the editor takes no more than 255 characters. The words after it state the outcome, that
    // this text was not taken in, so the wording fits a refusal and not a text cut short.
    set_ui_text(txt_a_cell_editor_holds_at_most, "ช่องแก้ไขของเซลล์รับได้ไม่เกิน %1 ตัวอักษรจึงไม่ได้รับข้อความนี้");
    set_ui_text(txt_a_section_of_it_does_not_read, "อ่านบางส่วนของไฟล์ไม่ได้");
    // The name of the encoding comes in as %1, which keeps Latin letters out of the literal. The
    // text names two causes, a control character or bytes that are not %1, and so fits either of
    // them.
    set_ui_text(txt_a_text_that_would_read_back_otherwise,
                "ข้อความที่จะอ่านกลับมาต่างไปเพราะมีอักขระควบคุมหรือไบต์ที่ไม่ใช่ %1");
    set_ui_text(txt_a_trim_is_negative, "ขอบตัดแต่งติดลบหรือไม่ใช่ตัวเลข");
    set_ui_text(txt_about, "เกี่ยวกับ");
    set_ui_text(txt_accept, "ยอมรับ");
    set_ui_text(txt_adhesive_labels, "ฉลากสติกเกอร์");
    set_ui_text(txt_all_discarded_scrap, "เศษที่ทิ้งทั้งหมด");
    set_ui_text(txt_all_reused_scrap, "เศษที่นำกลับมาใช้ทั้งหมด");
    set_ui_text(txt_an_internal_error_occurred, "เกิดข้อผิดพลาดภายใน");
    set_ui_text(txt_an_optimization_parameter, "พารามิเตอร์การปรับให้เหมาะสม");
    // This text and the next tell a real number from a fraction as the kind of value a parameter
    // holds. The last text of this function, which refuses to mix the two kinds, uses the same two
    // terms, so a change of either term belongs in all three places.
    set_ui_text(txt_an_optimization_parameter_is_a, "พารามิเตอร์การปรับให้เหมาะสมเป็นจำนวนจริง");
    set_ui_text(txt_an_optimization_parameter_is_fractional, "พารามิเตอร์การปรับให้เหมาะสมเป็นเศษส่วน");
    set_ui_text(txt_area_of_utilized_parts, "พื้นที่ของชิ้นที่ใช้");
    set_ui_text(txt_area_of_utilized_sheets, "พื้นที่ของแผ่นที่ใช้");
    set_ui_text(txt_as_it_is, "ใช้ตามที่เป็น");
    set_ui_text(txt_ascending, "น้อยไปมาก");
    set_ui_text(txt_automatic, "อัตโนมัติ");
    set_ui_text(txt_bottom, "ด้านล่าง");
    set_ui_text(txt_cannot_connect_to_the_internet,
                "ไม่สามารถเชื่อมต่ออินเทอร์เน็ตได้! โปรดเข้าชมเว็บไซต์ของเราจากเบราว์เซอร์");
    // Ends in a colon and has no placeholder: whatever it introduces has to be put after the text,
    // since fill_text would find no place for a value here.
    set_ui_text(txt_cannot_create_file, "ไม่สามารถสร้างไฟล์:");
    set_ui_text(txt_cells_right_of_the_last_column, "ไม่ได้วางเซลล์ที่อยู่ทางขวาของคอลัมน์สุดท้ายของตาราง: %1");
    set_ui_text(txt_change_cut_direction, "เปลี่ยนทิศทางการตัด");
    set_ui_text(txt_clear, "ล้าง");
    // The five questions from here on differ in what was lost. This one and the next say that the
    // stock is saved and only its backup copy, here with the settings, is not; the other three say
    // that the settings, the stock or both were not saved. Agreeing closes the program without the
    // thing named, so a text must not be exchanged for its neighbour.
    set_ui_text(txt_close_without_a_backup_and_the_settings,
                "บันทึกคลังสินค้าแล้วแต่ไม่สามารถเขียนสำเนาสำรองและการตั้งค่าได้ คุณต้องการปิดโปรแกรมโดยไม่มีสิ่งเหล่านี้หรือไม่?");
    set_ui_text(txt_close_without_a_backup_of_the_stock,
                "บันทึกคลังสินค้าแล้วแต่ไม่สามารถเขียนสำเนาสำรองได้ คุณต้องการปิดโปรแกรมโดยไม่มีสำเนาสำรองหรือไม่?");
    set_ui_text(txt_close_without_saving_the_settings,
                "ไม่สามารถบันทึกการตั้งค่าได้ คุณต้องการปิดโปรแกรมโดยไม่บันทึกการตั้งค่าหรือไม่?");
    set_ui_text(txt_close_without_saving_the_stock,
                "ไม่สามารถบันทึกคลังสินค้าได้ คุณต้องการปิดโปรแกรมโดยไม่บันทึกคลังสินค้าหรือไม่?");
    set_ui_text(txt_close_without_saving_the_stock_and_the_settings,
                "ไม่สามารถบันทึกคลังสินค้าและการตั้งค่าได้ คุณต้องการปิดโปรแกรมโดยไม่บันทึกสิ่งเหล่านี้หรือไม่?");
    set_ui_text(txt_color, "สี");
    set_ui_text(txt_columns, "คอลัมน์");
    set_ui_text(txt_control_characters_were_replaced, "อักขระควบคุมซึ่งไฟล์เก็บไม่ได้ถูกแทนที่ด้วยช่องว่าง");
    set_ui_text(txt_current_date, "วันที่ปัจจุบัน");
    set_ui_text(txt_current_version, "รุ่นปัจจุบัน");
    set_ui_text(txt_custom_message, "ข้อความกำหนดเอง");
    set_ui_text(txt_customer, "ลูกค้า");
    set_ui_text(txt_customer_name, "ชื่อลูกค้า");
    set_ui_text(txt_cut_thickness, "ความหนาของรอยตัด");
    set_ui_text(txt_cuts, "ตัด");
    set_ui_text(txt_delete, "ลบ");
    set_ui_text(txt_delete_piece, "ลบชิ้น");
    set_ui_text(txt_delete_row, "ลบแถว");
    set_ui_text(txt_descending, "Descending");
    set_ui_text(txt_direction, "ทิศทาง");
    set_ui_text(txt_disposed_scrap, "เศษที่ทิ้ง");
    set_ui_text(txt_do_you_want_to_delete, "คุณต้องการลบข้อมูลหรือไม่?");
    set_ui_text(txt_do_you_want_to_save, "คุณต้องการบันทึกชิ้นหรือไม่?");
    set_ui_text(txt_download, "ดาวน์โหลด");
    set_ui_text(txt_drawing, "ภาพวาด");
    set_ui_text(txt_edge_bands, "แถบปิดขอบ");
    set_ui_text(txt_export, "ส่งออก");
    set_ui_text(txt_export_all_diagrams, "ส่งออกแผนผังการตัดทั้งหมด");
    set_ui_text(txt_export_all_to_a_single, "ส่งออกทั้งหมดเป็นไฟล์เดียว");
    set_ui_text(txt_export_options, "ตัวเลือกการส่งออก");
    // The second sentence tells the user what No does: nothing is written at all. The wording
    // therefore holds only where the question is asked before the first file of the export is
    // written.
    set_ui_text(txt_export_all_the_same, "ยังต้องการส่งออกหรือไม่? ถ้าเลือกไม่จะไม่เขียนอะไรเลย");
    // %1 is the number of fields expected, %2 tells which, and %3 is the number found. With the
    // values 3, "x, y, z" and 2 the text reads "ต้องมี 3 ช่อง x, y, z แต่พบ 2".
    set_ui_text(txt_fields_expected, "ต้องมี %1 ช่อง %2 แต่พบ %3");
    set_ui_text(txt_grinding, "การเจียร");
    set_ui_text(txt_group_identical_sheets, "จัดกลุ่มแผ่นที่เหมือนกัน");
    set_ui_text(txt_insert_piece, "แทรกชิ้น");
    set_ui_text(txt_interface, "ส่วนติดต่อผู้ใช้");
    set_ui_text(txt_interface_settings, "การตั้งค่าส่วนติดต่อผู้ใช้");
    set_ui_text(txt_invalid_number, "ตัวเลขไม่ถูกต้อง");
    // The value opens the sentence and the colon closes it, so the name goes in through %1 while
    // the reason has to follow the finished text.
    set_ui_text(txt_is_not_a_project, "%1 ไม่ใช่โครงการ:");
    set_ui_text(txt_it_cannot_be_planned, "ไม่สามารถวางแผนได้");
    set_ui_text(txt_it_holds_no, "ไม่มี %1");
    set_ui_text(txt_it_holds_no_rows, "ไม่มีแถว");
    // This text and those after it, down to the one about the owner, are reasons without a
    // subject: Thai can leave it out, and the sentence makes sense only after something that names
    // the file. Adding a subject to one of them would name the file twice.
    set_ui_text(txt_it_is_a_device, "เป็นอุปกรณ์");
    set_ui_text(txt_it_is_a_file_that_you_may_not_open, "เป็นไฟล์ที่คุณไม่มีสิทธิ์เปิด");
    set_ui_text(txt_it_is_a_folder_not_a_file, "เป็นโฟลเดอร์ไม่ใช่ไฟล์");
    set_ui_text(txt_it_is_a_folder_that_is_not_empty, "เป็นโฟลเดอร์ที่ไม่ว่าง");
    set_ui_text(txt_it_is_a_named_pipe, "เป็นไปป์ที่มีชื่อ");
    set_ui_text(txt_it_is_a_socket, "เป็นซ็อกเก็ต");
    set_ui_text(txt_it_is_a_symbolic_link, "เป็นลิงก์สัญลักษณ์");
    // Differs from the text about a file that the user may not open in one point: it adds that the
    // file belongs to another user. Both speak of a missing right to open, unlike the read-only
    // text below, which is about writing.
    set_ui_text(txt_it_is_another_users_file, "เป็นไฟล์ของผู้ใช้อื่นที่คุณไม่มีสิทธิ์เปิด");
    set_ui_text(txt_it_is_not_a_regular_file, "ไม่ใช่ไฟล์ปกติ");
    set_ui_text(txt_it_keeps_being_replaced, "ถูกแทนที่อยู่เรื่อยๆ");
    set_ui_text(txt_it_is_read_only, "เป็นไฟล์อ่านอย่างเดียวซึ่งสิทธิ์ของไฟล์ไม่อนุญาตให้คุณเขียน");
    set_ui_text(txt_its_content_could_not_be_written, "เขียนเนื้อหาไม่ได้");
    set_ui_text(txt_its_link_cannot_be_followed, "ไม่สามารถตามลิงก์ได้");
    // Speaks of the file that would be written in place of the old one, not of the old one itself:
    // its owner could no longer read the replacement.
    set_ui_text(txt_its_owner_could_not_read_it, "เจ้าของไฟล์จะอ่านไฟล์ที่เขียนขึ้นแทนไม่ได้");
    set_ui_text(txt_label, "ฉลาก");
    set_ui_text(txt_labels, "ป้ายฉลาก");
    set_ui_text(txt_layer_s_name, "ชื่อเลเยอร์");
    set_ui_text(txt_left, "ซ้าย");
    set_ui_text(txt_length, "ความยาว");
    // A place in a file: %1 is the file and %2 the line, so "a.csv" and 7 give "a.csv บรรทัด 7".
    set_ui_text(txt_line_of_file, "%1 บรรทัด %2");
    // The heading says that the lines are given by their numbers in the file. Numbers counted in
    // another way, such as rows of a list after skipped lines, would make the heading untrue.
    set_ui_text(txt_lines_that_did_not_read_as_parts, "บรรทัดในไฟล์ที่อ่านเป็นชิ้นไม่ได้โดยระบุเป็นเลขบรรทัดในไฟล์");
    set_ui_text(txt_load_and_append, "โหลดและเพิ่มต่อท้าย");
    set_ui_text(txt_margins_for_paper, "ระยะขอบกระดาษ");
    set_ui_text(txt_margins_of_the_label, "ระยะขอบฉลาก");
    set_ui_text(txt_material, "วัสดุ");
    set_ui_text(txt_maximal_cut_length, "ความยาวตัดสูงสุด");
    set_ui_text(txt_measurement_unit, "หน่วยวัด");
    // Three minimum sizes follow each other here and are easily confused: the length of a leftover
    // strip, the size of a break, and the size from which a piece is useful. Their captions differ
    // in few words, so compare all three before rewording one.
    set_ui_text(txt_minimal_break_length, "ความยาวแถบเศษต่ำสุด");
    set_ui_text(txt_minimal_break_size, "ขนาดแตกหักต่ำสุด");
    set_ui_text(txt_minimal_useful_size, "ขนาดใช้งานได้ต่ำสุด");
    set_ui_text(txt_move_piece, "ย้ายชิ้น");
    set_ui_text(txt_name, "ชื่อ");
    set_ui_text(txt_new_version, "รุ่นใหม่");
    set_ui_text(txt_no_temporary_file_beside_it, "สร้างไฟล์ชั่วคราวข้างไฟล์ไม่ได้:");
    // One message in two literals. The blank at the end of the first parts the second cause from
    // the third. Four causes are listed: too few pieces in stock, pieces not enabled, materials
    // that differ, and other parameters set wrongly.
    set_ui_text(txt_not_all_pieces_have_been,
                "ชิ้นไม่ได้รับการปรับให้เหมาะสมทั้งหมด สาเหตุที่เป็นไปได้: มีชิ้นในคลังสินค้าไม่เพียงพอ ชิ้นไม่ได้เปิดใช้งาน "
                "วัสดุของชิ้นและคลังสินค้าแตกต่างกัน พารามิเตอร์อื่นถูกตั้งค่าไม่ถูกต้อง");
    set_ui_text(txt_not_an_xml_document, "ไม่ใช่เอกสารเอกซ์เอ็มแอล");
    // %1 counts the files to be replaced, %2 the files the export writes, and %3 lists the former.
    // The values 3, 10 and a list give "3 จาก 10 ไฟล์ที่เขียน:" and then the list. The text speaks
    // of what would happen, so it belongs before the writing.
    set_ui_text(txt_numbered_files_exist, "ไฟล์ที่การส่งออกนี้จะแทนที่ %1 จาก %2 ไฟล์ที่เขียน: %3");
    // Only two values here, and %2 is the list of names, not a total as in the neighbouring texts.
    // Passing count, total and names, as for those, would print the total where the names belong.
    set_ui_text(
        txt_numbered_files_remain,
        "ไฟล์ที่มีหมายเลขจากการส่งออกครั้งก่อนซึ่งการส่งออกนี้จะทิ้งไว้ข้างไฟล์ของตนและอาจถูกเข้าใจผิดว่าเป็นแผ่นของแผนนี้ %1 ไฟล์: %2");
    // Claims that nothing was exported and that every file is as it was, although one of them
    // failed in the writing. It is true only when no file of this export has been left changed;
    // otherwise the pair of texts for files written and not written describes the result.
    set_ui_text(txt_numbered_files_not_exported,
                "ไม่ได้ส่งออกอะไรเลยเพราะเขียนไฟล์หนึ่งของการส่งออกนี้ไม่ได้และทุกไฟล์ยังคงเหมือนเดิม:");
    set_ui_text(txt_numbered_files_not_written,
                "ไฟล์ของการส่งออกนี้ที่ไม่ได้เขียน %1 จาก %2 ไฟล์ซึ่งไฟล์เดิมที่ชื่อเดียวกันยังคงเหมือนเดิม: %3");
    // Carries the two counts but ends in a colon without %3, unlike the texts for written and
    // unwritten files. The details have to be added after the filled text; a third value passed to
    // fill_text would simply not appear.
    set_ui_text(txt_numbered_files_refused, "ไม่ได้ส่งออกอะไรเลยเพราะเขียนไฟล์ของการส่งออกนี้ไม่ได้ %1 จาก %2 ไฟล์:");
    set_ui_text(txt_numbered_files_written, "ไฟล์ของการส่งออกนี้ที่เขียนแล้ว %1 จาก %2 ไฟล์: %3");
    set_ui_text(txt_nothing_is_left_once, "ไม่เหลืออะไรเมื่อหักแถบปิดขอบหรือขอบตัดแต่งออก");
    set_ui_text(txt_nothing_was_optimized, "ไม่ได้ปรับให้เหมาะสมเลย");
    set_ui_text(txt_number_of_pieces, "จำนวนชิ้น");
    set_ui_text(txt_number_of_utilized_parts, "จำนวนชิ้นที่ใช้");
    set_ui_text(txt_only_rectangular_sheet_parts, "วางแผนเฉพาะชิ้นแผ่นสี่เหลี่ยมผืนผ้าเท่านั้น");
    set_ui_text(txt_open, "เปิด");
    set_ui_text(txt_options, "ตัวเลือก");
    set_ui_text(txt_other_statistics, "สถิติอื่น ๆ");
    // %1 is a count and stands before the noun. Thai nouns do not change with number, so the one
    // wording serves 1 as well as 20.
    set_ui_text(txt_parts_the_grid_does_not_show, "%1 ชิ้นที่ตารางไม่แสดง");
    // The same Thai word serves this identifier and the next. They remain two because another
    // language may word them differently, as Turkish does with a plural in one and capitals in the
    // other.
    set_ui_text(txt_pieces, "ชิ้น");
    set_ui_text(txt_pieces_title, "ชิ้น");
    set_ui_text(txt_preview, "ดูตัวอย่าง");
    set_ui_text(txt_price, "ราคา");
    set_ui_text(txt_print, "พิมพ์");
    set_ui_text(txt_printing, "การพิมพ์");
    set_ui_text(txt_priority, "ลำดับความสำคัญ");
    set_ui_text(txt_project, "โครงการ");
    set_ui_text(txt_quantity, "ปริมาณ");
    set_ui_text(txt_results, "ผลลัพธ์");
    set_ui_text(txt_reused_waste, "เศษที่นำกลับมาใช้");
    set_ui_text(txt_right, "ขวา");
    set_ui_text(txt_rotated, "หมุนแล้ว");
    set_ui_text(txt_rotation, "การหมุน");
    // The ending ที่ makes this an ordinal that expects a number behind it, as in "แถวที่ 5",
    // while the next text is the plain word for rows and stands alone.
    set_ui_text(txt_row, "แถวที่");
    set_ui_text(txt_rows, "แถว");
    set_ui_text(txt_running_time, "เวลาที่ใช้ทำงาน");
    set_ui_text(txt_save, "บันทึก");
    set_ui_text(txt_save_as, "บันทึกเป็น");
    set_ui_text(txt_save_everything, "บันทึกทั้งหมด");
    // No means something different in this question and the next. Here it writes nothing; there
    // the parts are still saved, in the format %2. The two sentences must not be made alike.
    set_ui_text(txt_save_it_in_utf8_instead,
                "บันทึกไฟล์เป็น %1 พร้อมเครื่องหมายลำดับไบต์แทนหรือไม่? ถ้าเลือกไม่จะไม่เขียนอะไรเลย");
    set_ui_text(txt_save_the_parts_as_an_xml_file, "บันทึกชิ้นเป็นไฟล์ %1 แทนหรือไม่? ถ้าเลือกไม่จะยังบันทึกเป็น %2");
    set_ui_text(txt_scrap, "เศษ");
    set_ui_text(txt_scrap_s_size, "ขนาดเศษ");
    set_ui_text(txt_settings, "การตั้งค่า");
    set_ui_text(txt_sheet, "แผ่น");
    set_ui_text(txt_sizes, "ขนาด");
    set_ui_text(txt_sort, "เรียงลำดับ");
    set_ui_text(txt_statistics, "สถิติ");
    set_ui_text(txt_stock_title, "คลังสินค้า");
    set_ui_text(txt_stopping, "กำลังหยุด");
    set_ui_text(txt_tables, "ตาราง");
    set_ui_text(txt_technical, "ทางเทคนิค");
    set_ui_text(txt_texture, "พื้นผิว");
    set_ui_text(txt_texture_direction, "ทิศทางพื้นผิว");
    // %1 is the file and %2 the number of parts it holds now, which are the parts lost by saving
    // the empty list. The text also explains why the list is empty: the accepted plan has placed
    // every part. The text for an empty list without such a plan takes the same two values.
    set_ui_text(txt_the_accepted_plan_placed_every_part,
                "รายการชิ้นว่างเปล่าเพราะแผนซึ่งยอมรับแล้วได้จัดวางชิ้นครบทุกชิ้น หากบันทึก %1 จะไม่เหลือชิ้นทั้ง %2 ชิ้นที่มีอยู่ "
                "ต้องการบันทึกรายการว่างหรือไม่?");
    // %1 is the code page and %2 the file it belongs to. Thai names the code page first; the
    // Turkish text turns the two round and still takes the values in the same order.
    set_ui_text(txt_the_code_page_has_no_byte_for, "%1 ซึ่งเป็นโค้ดเพจของ %2 ไม่มีไบต์สำหรับอักขระบางตัวในชิ้น");
    set_ui_text(txt_the_column_is_empty, "%1 ว่าง");
    // %1 is the column, %2 what was read there and %3 the decimal sign expected. For a length of
    // 1,5 where a point is expected this gives "ความยาว 1,5 ไม่ใช่ตัวเลขที่ใช้ . เป็นจุดทศนิยม".
    set_ui_text(txt_the_column_is_not_a_number, "%1 %2 ไม่ใช่ตัวเลขที่ใช้ %3 เป็นจุดทศนิยม");
    set_ui_text(txt_the_column_is_not_a_whole, "%1 %2 ไม่ใช่จำนวนเต็ม");
    set_ui_text(txt_the_column_is_too_large, "%1 %2 ใหญ่เกินไป");
    set_ui_text(txt_the_command_could_not_be_finished,
                "ไม่สามารถทำคำสั่งให้เสร็จได้ ข้อมูลของคุณยังอยู่ โปรดบันทึกงานของคุณ");
    set_ui_text(txt_the_csv_format_cannot_keep, "เมื่อบันทึกเป็น %1 ชิ้นในแถวเหล่านี้จะสูญเสียสิ่งที่รูปแบบนั้นเก็บไม่ได้:");
    // The two line breaks set the question apart from the finding. They survive fill_text, but
    // one_line would turn the pair into a single blank, so the filled message is not one to pass
    // through it. %1 and %3 are the two formats, %2 the reason.
    set_ui_text(txt_the_csv_would_not_open_again,
                "เมื่อบันทึกเป็น %1 จะเปิดไฟล์อีกครั้งไม่ได้: %2\n\nบันทึกชิ้นเป็นไฟล์ %3 แทนหรือไม่? ถ้าเลือกไม่จะไม่เขียนอะไรเลย");
    set_ui_text(txt_the_data_are_empty, "ข้อมูลว่างเปล่า!");
    set_ui_text(txt_the_fields_are_not_separated_by, "ฟิลด์ไม่ได้คั่นด้วย %1 ซึ่งเป็นตัวคั่นที่การนำเข้านี้ต้องการ");
    set_ui_text(txt_the_file_already_exists_replace, "%1 มีอยู่แล้ว ต้องการแทนที่หรือไม่");
    set_ui_text(txt_the_file_could_not_be_replaced, "แทนที่ไฟล์ไม่ได้:");
    // Here %3 is the reason why the file could not be moved away, whereas in the next text %3 is
    // the name under which it was kept. %1 and %2, the file and the reason it does not read, mean
    // the same in both.
    set_ui_text(txt_the_file_does_not_read_and, "อ่านไฟล์ %1 ไม่ได้ %2 และย้ายไปไว้ที่อื่นไม่ได้ %3 จึงคงไว้ตามเดิม");
    set_ui_text(txt_the_file_does_not_read_it_was,
                "อ่านไฟล์ %1 ไม่ได้ %2 เก็บไว้เป็น %3 และโปรแกรมเริ่มทำงานโดยไม่มีไฟล์นี้");
    set_ui_text(txt_the_file_is_not_a_parts_file, "ไฟล์ %1 ไม่ใช่ไฟล์ชิ้น %2 หรือ %3 จึงไม่ได้โหลดอะไร");
    // Of the three limits from here on, this one concerns what a single optimization can take, the
    // next the elements of the kind %1, and the third the rows of a list. Each says that nothing
    // was loaded, so none of them suits a file taken in part.
    set_ui_text(txt_the_file_holds_more_units,
                "ไฟล์มีชิ้นหรือแผ่นมากกว่าที่การปรับให้เหมาะสมหนึ่งครั้งจะรับได้จึงไม่ได้โหลดสิ่งใด");
    set_ui_text(txt_the_file_holds_more_elements, "ไฟล์มีองค์ประกอบ %1 มากกว่าที่โปรแกรมรับได้จึงไม่ได้โหลดสิ่งใด");
    set_ui_text(txt_the_file_holds_more_rows, "ไฟล์มีแถวมากกว่าที่รายการหนึ่งรายการรับได้จึงไม่ได้โหลดสิ่งใด");
    set_ui_text(txt_the_fractional_values_must_be, "ค่าเศษส่วนต้องปัดเป็น:");
    set_ui_text(txt_the_left_and_right_margins, "ระยะขอบซ้ายและขวาไม่เหลือที่สำหรับฉลาก");
    set_ui_text(txt_the_length_of_the_cut, "ความยาวของการตัด");
    set_ui_text(txt_the_line_is_longer_than, "บรรทัดยาวเกิน %1 ตัวอักษร");
    // %1 is the encoding that the byte order mark announces and %2 the one the line was read in
    // instead. The line was read, so this is a notice and not a refusal.
    set_ui_text(txt_the_line_is_not_utf8, "บรรทัดไม่ใช่ %1 ตามที่เครื่องหมายลำดับไบต์ของไฟล์ระบุจึงอ่านเป็น %2");
    set_ui_text(txt_the_list_would_hold_more_rows,
                "รายการ %1 จะมีมากกว่า %2 แถวซึ่งเกินกว่าที่ไฟล์ของรายการรับได้จึงไม่ได้เปลี่ยนแปลงสิ่งใด");
    // %1 occurs twice, first as the file that cannot be made and again as the file to remove.
    // fill_text looks up the value at each placeholder, so the path is passed once and appears in
    // both places; %2 is the reason.
    set_ui_text(txt_the_lock_file_cannot_be_made,
                "โปรแกรมสร้างไฟล์ล็อก %1 ไม่ได้: %2 หากไม่มีล็อก สำเนาที่สองของโปรแกรมอาจยกเลิกการเปลี่ยนแปลงของสำเนานี้ได้ "
                "โปรแกรมจึงปิดตัวลง ลบ %1 แล้วเริ่มโปรแกรมใหม่");
    set_ui_text(txt_the_margin_of_the_label_leaves, "ระยะขอบฉลากไม่เหลือที่สำหรับข้อความ");
    set_ui_text(txt_the_number_is_too_big, "ตัวเลขใหญ่เกินไปหรือมีหลักหลังจุดทศนิยมมากเกินไป!");
    set_ui_text(txt_the_number_of_columns_must, "จำนวนคอลัมน์ต้องอยู่ระหว่าง %1 ถึง %2");
    set_ui_text(txt_the_number_of_rows_must, "จำนวนแถวต้องอยู่ระหว่าง %1 ถึง %2");
    set_ui_text(txt_the_optimization_cannot_go_on, "ไม่สามารถดำเนินการปรับให้เหมาะสมต่อได้: %1");
    set_ui_text(txt_the_outline_has_too_many_vertices, "เส้นขอบมีจุดยอดมากเกินไป");
    set_ui_text(txt_the_parts_could_not_be_saved, "ไม่สามารถบันทึกชิ้นได้:");
    set_ui_text(txt_the_parts_file_does_not_read, "อ่านไฟล์ชิ้น %1 ไม่ได้");
    set_ui_text(txt_the_parts_have_been_changed, "ชิ้นมีการเปลี่ยนแปลง คุณต้องการบันทึกหรือไม่?");
    set_ui_text(txt_the_parts_list_is_empty,
                "รายการชิ้นว่างเปล่า หากบันทึก %1 จะไม่เหลือชิ้นทั้ง %2 ชิ้นที่มีอยู่ ต้องการบันทึกรายการว่างหรือไม่?");
    set_ui_text(txt_the_parts_were_not_saved, "ไม่ได้บันทึกชิ้น: %1 ไม่ใช่ไฟล์ %2 หรือ %3");
    set_ui_text(txt_the_piece_does_not_fit, "ชิ้นไม่พอดีกับพื้นที่ว่างนี้");
    // One of two reasons why a plan cannot be accepted: it has been taken from the stock already.
    // The other, further down, says that the stock list lacks some of the sheets of the plan.
    set_ui_text(txt_the_plan_is_booked_already, "แผนนี้ถูกตัดยอดจากคลังสินค้าแล้วจึงไม่สามารถยอมรับซ้ำได้");
    set_ui_text(txt_the_plan_would_hold_more, "แผนจะมีชิ้นงานรอยตัดหรือเศษมากกว่าที่ไฟล์โปรเจกต์รับได้จึงไม่ได้แทรกสิ่งใด");
    set_ui_text(txt_the_program_is_already_running, "โปรแกรมกำลังทำงานอยู่แล้ว ใช้หน้าต่างที่เปิดอยู่");
    set_ui_text(txt_the_project_could_not_be_saved, "ไม่สามารถบันทึกโครงการได้:");
    set_ui_text(txt_the_quantity_is_negative, "ปริมาณติดลบ");
    set_ui_text(txt_the_range_for_scrap, "ช่วงขนาดของเศษ");
    set_ui_text(txt_the_setting_is_negative, "ค่าที่ตั้งติดลบหรือไม่ใช่ตัวเลข");
    // Three texts explain why sheets stay grouped, and %1 is a different limit in each: a number
    // of pieces, a number of cuts or scraps, and an amount of memory. The last has the unit in its
    // wording, so its value is a bare number of megabytes.
    set_ui_text(txt_the_sheets_stay_grouped,
                "แผ่นยังคงจัดกลุ่มไว้เพราะหากแยกทีละแผ่นจะมีชิ้นงานมากกว่า %1 ชิ้นซึ่งเกินกว่าที่การคำนวณหนึ่งครั้งสร้างได้");
    set_ui_text(txt_the_sheets_stay_grouped_by_cuts,
                "แผ่นยังคงจัดกลุ่มไว้เพราะหากแยกทีละแผ่นจะมีรอยตัดหรือเศษมากกว่า %1 ซึ่งเกินกว่าที่ไฟล์โปรเจกต์รับได้");
    set_ui_text(txt_the_sheets_stay_grouped_by_memory,
                "แผ่นยังคงจัดกลุ่มไว้เพราะหากแยกทีละแผ่นชิ้นงานรอยตัดเศษและข้อความจะใช้หน่วยความจำมากกว่า %1 เมกะไบต์");
    set_ui_text(txt_the_size_is_negative, "ขนาดติดลบ");
    set_ui_text(txt_the_size_is_not_a_number, "ขนาดไม่ใช่ตัวเลข");
    set_ui_text(txt_the_size_is_too_small, "ขนาดเล็กเกินกว่าจะตัดได้");
    set_ui_text(txt_the_stock_could_not_be_saved, "ไม่สามารถบันทึกคลังสินค้าได้:");
    // The stock itself is saved here and only the backup copy failed, which is why the text is
    // kept apart from the one before it, where the stock could not be saved.
    set_ui_text(txt_the_stock_was_saved_without_its_backup, "บันทึกคลังสินค้าแล้วแต่ไม่สามารถเขียนสำเนาสำรองได้:");
    set_ui_text(txt_the_top_and_bottom_margins, "ระยะขอบบนและล่างไม่เหลือที่สำหรับฉลาก");
    set_ui_text(txt_the_width_is_missing, "ไม่มีความกว้าง");
    // The fifteenth column is spelled out as a word and is not a value. If the number of columns
    // kept by that format changes, this sentence has to be edited by hand.
    set_ui_text(txt_the_xml_file_would_not_keep, "ไฟล์ %1 จะไม่เก็บคอลัมน์ที่อยู่หลังคอลัมน์ที่สิบห้าซึ่งมีในแถวจำนวน %2");
    set_ui_text(txt_there_is_no_such_file, "ไม่มีไฟล์นี้");
    set_ui_text(txt_the_stock_does_not_hold_the_sheets, "รายการคลังสินค้าไม่มีแผ่นทั้งหมดของแผนนี้จึงไม่สามารถยอมรับได้");
    set_ui_text(txt_there_is_not_enough_memory, "หน่วยความจำไม่เพียงพอ");
    set_ui_text(txt_thickness, "ความหนา");
    set_ui_text(txt_title, "ชื่อเรื่อง");
    set_ui_text(txt_tolerance_for_edge_bands, "ค่าเผื่อสำหรับแถบปิดขอบ");
    set_ui_text(txt_tolerance_for_height, "ค่าเผื่อสำหรับความสูง");
    set_ui_text(txt_too_many_pieces_and_sheets,
                "ชิ้นและแผ่นมากเกินไปสำหรับการปรับให้เหมาะสมหนึ่งครั้ง: %1 ถึง %2 สูงสุด %3");
    set_ui_text(txt_top, "ด้านบน");
    set_ui_text(txt_total_used_area, "พื้นที่ใช้งานทั้งหมด");
    // %1 is the limit of the cell editor, as in the text about what the editor holds. This one
    // concerns a text already in the cell: it stays as it is, but typing over the cell replaces
    // it.
    set_ui_text(txt_too_long_to_edit_in_its_cell,
                "ข้อความนี้ยาวเกินกว่าจะแก้ไขในเซลล์ซึ่งรับได้ไม่เกิน %1 ตัวอักษร ข้อความยังคงเดิม "
                "ข้อความที่พิมพ์ทับเซลล์จะแทนที่ข้อความนี้");
    // The characters = and | are what the user types and have to stay as they are in any
    // rewording. A blank stands for no direction.
    set_ui_text(txt_type_a_texture_direction, "พิมพ์ = หรือ | สำหรับทิศทางของลาย หรือเว้นวรรคหากไม่มี");
    set_ui_text(txt_trim, "ตัดแต่งขอบ");
    set_ui_text(txt_undo_accept, "ยกเลิกการยอมรับ");
    set_ui_text(txt_updates, "การอัปเดต");
    set_ui_text(txt_use_it, "ใช้มัน");
    set_ui_text(txt_use_it_not_ticked, "ไม่ได้เลือก %1");
    set_ui_text(txt_utilized_parts, "ชิ้นที่ใช้");
    set_ui_text(txt_utilized_sheets, "แผ่นที่ใช้");
    set_ui_text(txt_value, "ค่า");
    set_ui_text(txt_value_must_be_greater_than, "ค่าต้องมากกว่าศูนย์");
    set_ui_text(txt_values_without_a_csv_column,
                "ค่าที่ไม่มีคอลัมน์ใน %1 ได้แก่เส้นขอบรูปมุมตัดเฉียงขั้นการหมุนการสะท้อนความหนาของขอบและรหัส");
    // %1 is what was not saved and %2 the reason, both inside the text. The text for failed
    // writing, three lines on, ends in a colon instead and takes no value.
    set_ui_text(txt_was_not_saved, "ไม่ได้บันทึก %1: %2");
    set_ui_text(txt_what_should_i_print, "จะพิมพ์อะไร");
    set_ui_text(txt_width, "ความกว้าง");
    set_ui_text(txt_writing_failed, "เขียนไม่สำเร็จ:");
    set_ui_text(txt_you_already_have_the_latest, "คุณติดตั้งรุ่นล่าสุดแล้ว!");
    set_ui_text(txt_you_cannot_mix_fractional_values, "ไม่สามารถใช้ค่าเศษส่วนร่วมกับค่าจำนวนจริงได้!");
}
