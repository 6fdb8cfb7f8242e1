/*
 * Supplies the Vietnamese wording of the user interface, for the same identifiers and in the same
 * order as the Ukrainian function above, so the two can be compared entry by entry. It too is one
 * unbroken run of set_ui_text calls, with nothing computed, tested or returned. The markers %1, %2
 * and %3 keep the meaning they have in the Ukrainian sentences, even where Vietnamese word order
 * differs. A change to the values of a message therefore has to be made in both functions.
 */
#include "texts/ui_texts.h"

// Vietnamese letters with tone marks can be stored as one code point or as a base letter with
// combining marks. The two look alike but differ in bytes, so an editor that converts between them
// changes the literals without a visible trace.
void fill_ui_texts_vietnamese()
{
    set_ui_text(txt_2_panels, "2 tấm");
    // Vietnamese nouns do not change after a number, so "%1 kí tự" reads correctly for 1 as well
    // as for 100. The part after the colon says that the text was turned down.
    set_ui_text(txt_a_cell_editor_holds_at_most,
                "Trình sửa của một ô chứa tối đa %1 kí tự: văn bản không được nhận.");
    // Names the file outright with "tệp", so it makes sense after any message and does not lean on
    // a noun mentioned before.
    set_ui_text(txt_a_section_of_it_does_not_read, "không thể đọc một phần của tệp");
    // "Không phải %1" says what the bytes are not, so %1 has to be the name of the expected
    // encoding and not of the one found.
    set_ui_text(txt_a_text_that_would_read_back_otherwise,
                "Văn bản sẽ được đọc lại khác đi (một kí tự điều khiển, hoặc các byte không phải %1)");
    // Joins the two faults with "hoặc": the trim is below zero, or it is no number at all.
    set_ui_text(txt_a_trim_is_negative, "một phần cắt tỉa biên bị âm hoặc không phải là số");
    set_ui_text(txt_about, "Giới thiệu");
    set_ui_text(txt_accept, "Chấp nhận");
    set_ui_text(txt_adhesive_labels, "Nhãn dán");
    set_ui_text(txt_all_discarded_scrap, "Tất cả phế liệu bỏ đi");
    set_ui_text(txt_all_reused_scrap, "Tất cả phế liệu tái sử dụng");
    set_ui_text(txt_an_internal_error_occurred, "đã xảy ra lỗi nội bộ");
    set_ui_text(txt_an_optimization_parameter, "Một tham số tối ưu hóa");
    // "Số thực" here and "phân số" in the next text come back in the last text of this function,
    // which forbids mixing them. The text about rounding uses "phân số" too, so a new term has to
    // be changed in all of them.
    set_ui_text(txt_an_optimization_parameter_is_a, "Một tham số tối ưu hóa là số thực.");
    set_ui_text(txt_an_optimization_parameter_is_fractional, "Một tham số tối ưu hóa là phân số.");
    set_ui_text(txt_area_of_utilized_parts, "Diện tích các mảnh cắt đã dùng");
    set_ui_text(txt_area_of_utilized_sheets, "Diện tích các tấm đã dùng");
    set_ui_text(txt_as_it_is, "Giữ nguyên");
    set_ui_text(txt_ascending, "Tăng dần");
    set_ui_text(txt_automatic, "Tự động");
    set_ui_text(txt_bottom, "Dưới");
    set_ui_text(txt_cannot_connect_to_the_internet,
                "Không thể kết nối với Internet! Vui lòng truy cập trang web của chúng tôi từ trình duyệt.");
    // Left open with a colon, with no marker in it, so that the detail can come after the text.
    set_ui_text(txt_cannot_create_file, "Không thể tạo tệp:");
    // %1 closes the sentence after the colon, so a list of any length can stand there without
    // upsetting the grammar.
    set_ui_text(txt_cells_right_of_the_last_column,
                "Các ô bên phải cột cuối cùng của bảng không được dán: %1");
    set_ui_text(txt_change_cut_direction, "Đổi hướng cắt");
    set_ui_text(txt_clear, "Xóa trắng");
    // Says first that the stock is saved and only then what is missing. "Chúng" stands for both
    // the backup and the settings, so it fits only when the two failed together.
    set_ui_text(txt_close_without_a_backup_and_the_settings,
                "Tồn kho đã được lưu, nhưng không thể ghi bản sao dự phòng và cài đặt. Đóng chương trình mà "
                "không có chúng?");
    // For the backup alone. The first literal ends in a space because the sentence continues in
    // the second: "không có" followed by "bản sao dự phòng".
    set_ui_text(txt_close_without_a_backup_of_the_stock,
                "Tồn kho đã được lưu, nhưng không thể ghi bản sao dự phòng. Đóng chương trình mà không có "
                "bản sao dự phòng?");
    set_ui_text(txt_close_without_saving_the_settings,
                "Không thể lưu cài đặt. Đóng chương trình mà không lưu cài đặt?");
    // The one question where the stock alone is unsaved; accepting it means closing without that
    // data being stored.
    set_ui_text(txt_close_without_saving_the_stock,
                "Không thể lưu tồn kho. Đóng chương trình mà không lưu tồn kho?");
    // "Chúng" covers the stock and the settings, so this text must not be used when only one of
    // them failed.
    set_ui_text(txt_close_without_saving_the_stock_and_the_settings,
                "Không thể lưu tồn kho và cài đặt. Đóng chương trình mà không lưu chúng?");
    set_ui_text(txt_color, "Màu sắc");
    set_ui_text(txt_columns, "Cột");
    // Names the replacement, a space, so that the user can recognise the places where the text was
    // altered.
    set_ui_text(txt_control_characters_were_replaced,
                "các chữ điều khiển mà tệp không thể chứa đã được thay thế bởi dấu cách");
    set_ui_text(txt_current_date, "Ngày hiện tại");
    set_ui_text(txt_current_version, "Phiên bản hiện tại");
    set_ui_text(txt_custom_message, "Thông báo riêng");
    set_ui_text(txt_customer, "khách hàng");
    set_ui_text(txt_customer_name, "Tên khách hàng");
    set_ui_text(txt_cut_thickness, "Độ dày đường cắt");
    set_ui_text(txt_cuts, "Đường cắt");
    set_ui_text(txt_delete, "Xóa");
    set_ui_text(txt_delete_piece, "Xóa mảnh cắt");
    set_ui_text(txt_delete_row, "Xóa dòng");
    set_ui_text(txt_descending, "Giảm dần");
    set_ui_text(txt_direction, "Hướng");
    set_ui_text(txt_disposed_scrap, "Phế liệu bỏ đi");
    set_ui_text(txt_do_you_want_to_delete, "Bạn có muốn xóa dữ liệu không?");
    set_ui_text(txt_do_you_want_to_save, "Bạn có muốn lưu các mảnh cắt không?");
    set_ui_text(txt_download, "Tải về");
    set_ui_text(txt_drawing, "Bản vẽ");
    set_ui_text(txt_edge_bands, "Dán cạnh");
    set_ui_text(txt_export, "Xuất");
    set_ui_text(txt_export_all_diagrams, "Xuất tất cả sơ đồ cắt");
    set_ui_text(txt_export_all_to_a_single, "Xuất tất cả vào một tệp");
    set_ui_text(txt_export_options, "Tùy chọn xuất");
    // "Chọn Không" tells the user what choosing No does: nothing is written. The answer is named
    // without quotation marks, its capital letter setting it apart in the sentence.
    set_ui_text(txt_export_all_the_same, "Vẫn xuất chứ? Chọn Không thì không ghi gì cả.");
    // The noun sits between the number and the brackets: 5 and 3 give "cần 5 trường (...), tìm
    // thấy 3". The last number needs no noun, as it counts the same thing.
    set_ui_text(txt_fields_expected, "cần %1 trường (%2), tìm thấy %3");
    set_ui_text(txt_grinding, "Mài");
    set_ui_text(txt_group_identical_sheets, "Gộp các tấm giống nhau");
    set_ui_text(txt_insert_piece, "Chèn mảnh cắt");
    set_ui_text(txt_interface, "Giao diện");
    set_ui_text(txt_interface_settings, "Cài đặt giao diện");
    set_ui_text(txt_invalid_number, "Số không hợp lệ");
    // The file comes first and the reason after the colon, as in "... không phải là dự án: không
    // có dòng nào".
    set_ui_text(txt_is_not_a_project, "%1 không phải là dự án:");
    // "Nó" has no gender and can stand for a part or a file alike, so the preceding message alone
    // decides what is meant.
    set_ui_text(txt_it_cannot_be_planned, "không thể lập kế hoạch cho nó");
    set_ui_text(txt_it_holds_no, "không chứa %1");
    set_ui_text(txt_it_holds_no_rows, "không có dòng nào");
    // The reasons from here to the one about a file that is not a regular one open with "đây", and
    // each names what occupies a path. A new one should open the same way to fit the same
    // sentences.
    set_ui_text(txt_it_is_a_device, "đây là thiết bị");
    set_ui_text(txt_it_is_a_file_that_you_may_not_open, "đây là tệp mà bạn không có quyền mở");
    set_ui_text(txt_it_is_a_folder_not_a_file, "đây là thư mục, không phải tệp");
    set_ui_text(txt_it_is_a_folder_that_is_not_empty, "đây là thư mục không trống");
    set_ui_text(txt_it_is_a_named_pipe, "đây là đường ống có tên");
    set_ui_text(txt_it_is_a_socket, "đây là socket");
    set_ui_text(txt_it_is_a_symbolic_link, "đây là liên kết tượng trưng");
    // Adds the owner to the earlier reason about a file that may not be opened; the user learns
    // that the other person has to grant access.
    set_ui_text(txt_it_is_another_users_file, "đây là tệp của người dùng khác mà bạn không có quyền mở");
    set_ui_text(txt_it_is_not_a_regular_file, "đây không phải là tệp thông thường");
    set_ui_text(txt_it_keeps_being_replaced, "nó liên tục bị thay thế");
    // States the condition before the colon and its cause after it: the permissions do not let
    // this user write.
    set_ui_text(txt_it_is_read_only, "nó ở chế độ chỉ đọc: quyền truy cập của nó không cho bạn ghi vào");
    set_ui_text(txt_its_content_could_not_be_written, "không thể ghi nội dung của nó");
    set_ui_text(txt_its_link_cannot_be_followed, "không thể theo liên kết của nó");
    // "Sẽ không đọc được" speaks of what would follow if a file were written there, so the text
    // explains why something was not done.
    set_ui_text(txt_its_owner_could_not_read_it,
                "chủ sở hữu của nó sẽ không đọc được tệp ghi vào chỗ của nó");
    set_ui_text(txt_label, "Nhãn");
    // Singular and plural look the same here because Vietnamese does not mark number on the noun.
    // They remain two identifiers, so one can be reworded without the other.
    set_ui_text(txt_labels, "Nhãn");
    set_ui_text(txt_layer_s_name, "Tên lớp");
    set_ui_text(txt_left, "Trái");
    set_ui_text(txt_length, "Chiều dài");
    // File first, line second: "parts.csv, dòng 12".
    set_ui_text(txt_line_of_file, "%1, dòng %2");
    // The brackets tie the numbers to the file itself, since the position of a row on screen may
    // be different.
    set_ui_text(txt_lines_that_did_not_read_as_parts,
                "Các dòng của tệp không đọc được thành mảnh cắt (số dòng của chúng trong tệp)");
    set_ui_text(txt_load_and_append, "Mở và nối thêm");
    set_ui_text(txt_margins_for_paper, "Lề giấy");
    set_ui_text(txt_margins_of_the_label, "Lề nhãn");
    set_ui_text(txt_material, "Vật liệu");
    set_ui_text(txt_maximal_cut_length, "Chiều dài cắt tối đa");
    set_ui_text(txt_measurement_unit, "Đơn vị đo");
    set_ui_text(txt_minimal_break_length, "Chiều dài tối thiểu của dải thừa");
    set_ui_text(txt_minimal_break_size, "Kích thước gãy tối thiểu");
    set_ui_text(txt_minimal_useful_size, "Kích thước dùng được tối thiểu");
    set_ui_text(txt_move_piece, "Di chuyển mảnh cắt");
    set_ui_text(txt_name, "Tên");
    set_ui_text(txt_new_version, "Phiên bản mới");
    set_ui_text(txt_no_temporary_file_beside_it, "không thể tạo tệp tạm bên cạnh:");
    // The same four causes as in the Ukrainian text, in the same order. The literals break in the
    // middle of sentences, as in "đủ tấm " and "trong", so the spaces at their ends are needed to
    // keep words apart.
    set_ui_text(txt_not_all_pieces_have_been,
                "Không phải tất cả các mảnh cắt đều đã được tối ưu hóa. Nguyên nhân có thể: Không có đủ tấm "
                "trong tồn kho. Các mảnh cắt chưa được bật để tối ưu hóa. Vật liệu của các mảnh cắt và tồn "
                "kho khác nhau. Các tham số tối ưu hóa khác được đặt không đúng.");
    set_ui_text(txt_not_an_xml_document, "không phải là tài liệu XML");
    // "%1 trong số %2 tệp" gives a part and then the whole: 3 and 10 read "3 trong số 10 tệp". %3
    // holds the names.
    set_ui_text(txt_numbered_files_exist,
                "Các tệp mà lần xuất này sẽ thay thế (%1 trong số %2 tệp nó ghi): %3.");
    // Only two markers: %1 is the count and %2 the names. Numbering them like the text above would
    // put the names inside the brackets.
    set_ui_text(txt_numbered_files_remain,
                "Các tệp đánh số của một lần xuất trước mà lần xuất này sẽ để lại cạnh các tệp của nó, nơi "
                "chúng có thể bị nhầm là các tấm của kế hoạch này (%1): %2.");
    // The statement that all files keep their old state comes before the colon, so what follows it
    // can only be the detail of the failure.
    set_ui_text(txt_numbered_files_not_exported,
                "Không có gì được xuất: không thể ghi một tệp của lần xuất này, và mọi tệp vẫn giữ nguyên:");
    // Warns that files of the same names from before are still in place, and that a file with the
    // right name need not come from this export.
    set_ui_text(txt_numbered_files_not_written, "Các tệp của lần xuất này chưa được ghi (%1 trong số %2), "
                                                "các tệp trước đó cùng tên vẫn giữ nguyên: %3.");
    set_ui_text(txt_numbered_files_refused,
                "Không có gì được xuất: không thể ghi các tệp của lần xuất này (%1 trong số %2):");
    // The counterpart of the text on unwritten files, with the same numbering of markers: the
    // number done, the total, the names.
    set_ui_text(txt_numbered_files_written, "Các tệp của lần xuất này đã được ghi (%1 trong số %2): %3.");
    // Applies when the edge bands or the trim take away the whole size, so that no material is
    // left to cut.
    set_ui_text(txt_nothing_is_left_once, "không còn lại gì sau khi trừ dán cạnh hoặc cắt tỉa biên");
    set_ui_text(txt_nothing_was_optimized, "Không có gì được tối ưu hóa.");
    set_ui_text(txt_number_of_pieces, "Số lượng các mảnh cắt");
    set_ui_text(txt_number_of_utilized_parts, "Số mảnh cắt đã dùng");
    set_ui_text(txt_only_rectangular_sheet_parts, "chỉ lập kế hoạch cho các mảnh cắt hình chữ nhật từ tấm");
    set_ui_text(txt_open, "Mở");
    set_ui_text(txt_options, "Tùy chọn");
    set_ui_text(txt_other_statistics, "Thống kê khác");
    // Starts with the number and needs no plural form: "1 mảnh cắt" and "5 mảnh cắt" are both
    // correct.
    set_ui_text(txt_parts_the_grid_does_not_show, "%1 mảnh cắt mà bảng không hiển thị");
    set_ui_text(txt_pieces, "Mảnh cắt");
    // A separate literal in capitals. Rewording the text above it does not change this heading.
    set_ui_text(txt_pieces_title, "MẢNH CẮT");
    set_ui_text(txt_preview, "Xem trước");
    set_ui_text(txt_price, "Giá");
    set_ui_text(txt_print, "In");
    set_ui_text(txt_printing, "In ấn");
    set_ui_text(txt_priority, "Mức độ ưu tiên");
    set_ui_text(txt_project, "Dự án");
    set_ui_text(txt_quantity, "Số lượng");
    set_ui_text(txt_results, "Kết quả");
    set_ui_text(txt_reused_waste, "Phế liệu tái sử dụng");
    set_ui_text(txt_right, "Phải");
    set_ui_text(txt_rotated, "Đã xoay");
    set_ui_text(txt_rotation, "Quay");
    set_ui_text(txt_row, "dòng");
    set_ui_text(txt_rows, "Dòng");
    set_ui_text(txt_running_time, "thời gian chạy");
    set_ui_text(txt_save, "Lưu");
    set_ui_text(txt_save_as, "Lưu thành");
    set_ui_text(txt_save_everything, "Lưu tất cả");
    // %1 is the encoding to be used in place of the current one. Choosing No means that no file is
    // written.
    set_ui_text(txt_save_it_in_utf8_instead,
                "Lưu tệp ở dạng %1 có dấu thứ tự byte thay vào đó? Chọn Không thì không ghi gì cả.");
    // Choosing No here does not cancel: the parts are saved all the same, as %2. The sentence
    // therefore differs on purpose in meaning from the other questions, where No writes nothing.
    set_ui_text(txt_save_the_parts_as_an_xml_file,
                "Lưu các mảnh cắt thành tệp %1 thay vào đó? Không vẫn lưu chúng dưới dạng %2.");
    set_ui_text(txt_scrap, "Phế liệu");
    set_ui_text(txt_scrap_s_size, "Kích thước phế liệu");
    set_ui_text(txt_settings, "Cài đặt");
    set_ui_text(txt_sheet, "Tấm");
    set_ui_text(txt_sizes, "Kích thước");
    set_ui_text(txt_sort, "Sắp xếp");
    set_ui_text(txt_statistics, "Thống kê");
    set_ui_text(txt_stock_title, "TỒN KHO");
    set_ui_text(txt_stopping, "Đang dừng...");
    set_ui_text(txt_tables, "Bảng");
    set_ui_text(txt_technical, "Kỹ thuật");
    set_ui_text(txt_texture, "Vân gỗ");
    set_ui_text(txt_texture_direction, "Sợi");
    // States the loss in full: with 12 parts it says that the file will lose "toàn bộ 12 mảnh
    // cắt". The brackets add that the list is empty because the accepted plan placed them.
    set_ui_text(txt_the_accepted_plan_placed_every_part,
                "Danh sách mảnh cắt đang trống (kế hoạch được chấp nhận đã xếp hết các mảnh cắt). Lưu danh "
                "sách này sẽ khiến %1 mất toàn bộ %2 mảnh cắt của nó. Lưu danh sách trống?");
    // %1 is the code page and %2 the file it belongs to, joined by the phrase between the commas.
    // Exchanging them would call the file a code page.
    set_ui_text(txt_the_code_page_has_no_byte_for,
                "%1, bảng mã của %2, không có byte cho một số kí tự của các mảnh cắt.");
    set_ui_text(txt_the_column_is_empty, "%1 bị trống");
    // The column, the entry and the expected decimal sign follow in that order. With 12.5 entered
    // and a comma expected, the middle reads "12.5 không phải là số viết với , làm dấu thập phân".
    set_ui_text(txt_the_column_is_not_a_number, "%1 %2 không phải là số viết với %3 làm dấu thập phân");
    set_ui_text(txt_the_column_is_not_a_whole, "%1 %2 không phải là số nguyên");
    set_ui_text(txt_the_column_is_too_large, "%1 %2 quá lớn");
    // Reassures first that the data are kept and then asks the user to save, since the command
    // stopped before its end.
    set_ui_text(txt_the_command_could_not_be_finished,
                "Không thể hoàn tất lệnh. Dữ liệu của bạn vẫn được giữ; hãy lưu công việc của bạn.");
    set_ui_text(
        txt_the_csv_format_cannot_keep,
        "Khi lưu dưới dạng %1, các mảnh cắt ở những hàng này sẽ mất những gì định dạng đó không giữ được:");
    // The file itself would be the problem, not single rows as in the text above: it could not be
    // opened again, for the reason in %2. An empty line, made by the two line breaks, precedes the
    // offer to save as %3.
    set_ui_text(txt_the_csv_would_not_open_again,
                "Khi lưu dưới dạng %1, tệp sẽ không mở lại được: %2.\n\nLưu các mảnh cắt thành tệp %3 thay "
                "vào đó? Chọn Không thì không ghi gì cả.");
    set_ui_text(txt_the_data_are_empty, "Dữ liệu trống!");
    set_ui_text(txt_the_fields_are_not_separated_by,
                "các trường không được phân tách bởi %1, dấu phân tách mà lần nhập này cần");
    set_ui_text(txt_the_file_already_exists_replace, "%1 đã tồn tại. Bạn có muốn thay thế không?");
    set_ui_text(txt_the_file_could_not_be_replaced, "không thể thay thế tệp:");
    // %2 and %3 are both reasons, the first for the failed reading and the second for the failed
    // move.
    set_ui_text(txt_the_file_does_not_read_and,
                "Không thể đọc tệp %1 (%2) và không thể chuyển nó sang chỗ khác (%3). Tệp được giữ nguyên.");
    // Here %3 is the new name of the file. The program goes on to start without its contents,
    // which the user can still find under that name.
    set_ui_text(
        txt_the_file_does_not_read_it_was,
        "Không thể đọc tệp %1 (%2). Tệp đã được giữ lại thành %3 và chương trình khởi động mà không có nó.");
    set_ui_text(txt_the_file_is_not_a_parts_file,
                "Tệp %1 không phải là tệp mảnh cắt (%2 hoặc %3); không tải gì cả.");
    // Parts and sheets are named together because the limit belongs to one optimization. The end
    // of the text makes clear that no part of the file was taken over.
    set_ui_text(
        txt_the_file_holds_more_units,
        "Tệp chứa nhiều mảnh cắt hoặc tấm hơn số lượng một lần tối ưu hóa có thể nhận; không có gì được tải");
    set_ui_text(txt_the_file_holds_more_elements,
                "Tệp chứa nhiều phần tử %1 hơn số lượng chương trình có thể nhận; không có gì được tải");
    set_ui_text(txt_the_file_holds_more_rows,
                "Tệp chứa nhiều dòng hơn số lượng một danh sách có thể nhận; không có gì được tải");
    set_ui_text(txt_the_fractional_values_must_be, "Các phân số phải được làm tròn đến:");
    set_ui_text(txt_the_left_and_right_margins, "Lề trái và lề phải không để lại chỗ cho nhãn.");
    set_ui_text(txt_the_length_of_the_cut, "Chiều dài đường cắt");
    set_ui_text(txt_the_line_is_longer_than, "dòng dài hơn %1 chữ");
    // %1 is what the byte order mark claims and %2 what the line was read as. The line was
    // therefore read, not skipped.
    set_ui_text(txt_the_line_is_not_utf8,
                "dòng không ở dạng %1 như dấu thứ tự byte của tệp cho biết; dòng đã được đọc ở dạng %2");
    // %1 stands before the colon as the subject, and %2 is the limit on rows. The change is
    // dropped as a whole, so the list stays as it was.
    set_ui_text(txt_the_list_would_hold_more_rows, "%1: danh sách sẽ có hơn %2 dòng, vượt quá số lượng tệp "
                                                   "của nó có thể nhận; không có gì được thay đổi.");
    // Both occurrences of %1 need the same name, as the last sentence asks the user to delete the
    // very file that the first one mentions. The middle gives the reason for ending: a second copy
    // could undo the changes of this one.
    set_ui_text(txt_the_lock_file_cannot_be_made,
                "Chương trình không thể tạo tệp khóa %1: %2. Nếu không có khóa, một bản sao thứ hai của "
                "chương trình có thể hoàn tác các thay đổi của bản này, vì vậy chương trình kết thúc. Hãy "
                "xóa %1 và khởi động lại chương trình.");
    set_ui_text(txt_the_margin_of_the_label_leaves, "Lề của nhãn không để lại chỗ cho chữ của nó.");
    set_ui_text(txt_the_number_is_too_big, "Số quá lớn hoặc có quá nhiều chữ số sau dấu thập phân!");
    // The bounds are included: with 1 and 10, the smallest and largest numbers allowed are 1 and
    // 10.
    set_ui_text(txt_the_number_of_columns_must, "Số cột phải từ %1 đến %2.");
    set_ui_text(txt_the_number_of_rows_must, "Số dòng phải từ %1 đến %2.");
    // The full stop is already in the literal, so a value that ended in one would show two.
    set_ui_text(txt_the_optimization_cannot_go_on, "Không thể tiếp tục tối ưu hóa: %1.");
    set_ui_text(txt_the_outline_has_too_many_vertices, "đường viền có quá nhiều đỉnh");
    set_ui_text(txt_the_parts_could_not_be_saved, "Không thể lưu các mảnh cắt:");
    set_ui_text(txt_the_parts_file_does_not_read, "Không thể đọc tệp mảnh cắt %1.");
    set_ui_text(txt_the_parts_have_been_changed, "Các mảnh cắt đã thay đổi. Bạn có muốn lưu không?");
    set_ui_text(txt_the_parts_list_is_empty, "Danh sách mảnh cắt đang trống. Lưu danh sách này sẽ khiến %1 "
                                             "mất toàn bộ %2 mảnh cắt của nó. Lưu danh sách trống?");
    // %1 is the file, %2 and %3 are the two kinds it could have been. "Hay" joins the
    // alternatives, so the sentence denies both.
    set_ui_text(txt_the_parts_were_not_saved, "Chưa lưu các mảnh cắt: %1 không phải tệp %2 hay %3.");
    set_ui_text(txt_the_piece_does_not_fit, "Mảnh cắt không vừa với vùng trống này.");
    // Explains a refusal: a plan that has been booked once cannot be accepted a second time.
    set_ui_text(txt_the_plan_is_booked_already,
                "Kế hoạch này đã được ghi nhận, nên không thể chấp nhận lại.");
    set_ui_text(txt_the_plan_would_hold_more,
                "Phương án sẽ chứa nhiều chi tiết, đường cắt hoặc phần thừa hơn số lượng một tệp dự án có "
                "thể nhận; không có gì được chèn.");
    set_ui_text(txt_the_program_is_already_running, "Chương trình đang chạy. Hãy dùng cửa sổ đang mở.");
    set_ui_text(txt_the_project_could_not_be_saved, "Không thể lưu dự án:");
    set_ui_text(txt_the_quantity_is_negative, "số lượng bị âm");
    set_ui_text(txt_the_range_for_scrap, "Khoảng cho phế liệu");
    set_ui_text(txt_the_setting_is_negative, "thiết lập bị âm hoặc không phải là số");
    // The limit is on what the sheets would hold once shown one by one, which is more than they
    // hold as a group. The next two texts say the same for cuts or leftovers and for memory.
    set_ui_text(txt_the_sheets_stay_grouped, "Các tấm vẫn được nhóm: tách riêng từng tấm sẽ chứa hơn %1 chi "
                                             "tiết, vượt quá một lần tối ưu hóa tạo ra.");
    set_ui_text(txt_the_sheets_stay_grouped_by_cuts,
                "Các tấm vẫn được nhóm: tách riêng từng tấm sẽ chứa hơn %1 đường cắt hoặc phần thừa, vượt "
                "quá số lượng một tệp dự án có thể nhận.");
    // The unit MB is fixed in the text, so a count in bytes put in the place of %1 would be
    // misread.
    set_ui_text(txt_the_sheets_stay_grouped_by_memory,
                "Các tấm vẫn được nhóm: tách riêng từng tấm, chi tiết, đường cắt, phần dư và văn bản của "
                "chúng sẽ chiếm hơn %1 MB bộ nhớ.");
    set_ui_text(txt_the_size_is_negative, "kích thước bị âm");
    set_ui_text(txt_the_size_is_not_a_number, "kích thước không phải là số");
    set_ui_text(txt_the_size_is_too_small, "kích thước quá nhỏ để cắt");
    set_ui_text(txt_the_stock_could_not_be_saved, "Không thể lưu tồn kho:");
    set_ui_text(txt_the_stock_was_saved_without_its_backup,
                "Tồn kho đã được lưu, nhưng không thể ghi bản sao dự phòng:");
    set_ui_text(txt_the_top_and_bottom_margins, "Lề trên và lề dưới không để lại chỗ cho nhãn.");
    set_ui_text(txt_the_width_is_missing, "thiếu chiều rộng");
    // "Mười lăm" is the number fifteen in words, so the limit is part of the translation. It has
    // to be kept equal to the Ukrainian sentence and to what the file really stores.
    set_ui_text(txt_the_xml_file_would_not_keep,
                "Tệp %1 sẽ không giữ các cột sau cột thứ mười lăm; các hàng chứa chúng: %2.");
    set_ui_text(txt_there_is_no_such_file, "không có tệp này");
    // Not holding even one sheet of the plan is enough for the refusal, which is why the text
    // speaks of "mọi tấm".
    set_ui_text(txt_the_stock_does_not_hold_the_sheets,
                "Danh sách tồn kho không chứa mọi tấm của kế hoạch này, nên không thể chấp nhận.");
    set_ui_text(txt_there_is_not_enough_memory, "không đủ bộ nhớ");
    set_ui_text(txt_thickness, "Độ dày");
    set_ui_text(txt_title, "Tiêu đề");
    set_ui_text(txt_tolerance_for_edge_bands, "Dung sai cho dán cạnh");
    set_ui_text(txt_tolerance_for_height, "Dung sai chiều cao");
    // Values of 900, 1200 and 1000 give "900 đến 1200, tối đa 1000": a range first, then the
    // limit.
    set_ui_text(txt_too_many_pieces_and_sheets,
                "Quá nhiều mảnh cắt và tấm cho một lần tối ưu hóa: %1 đến %2, tối đa %3.");
    set_ui_text(txt_top, "Trên");
    set_ui_text(txt_total_used_area, "Tổng diện tích đã dùng");
    // The long text is left alone, since it cannot be edited in place. The second half warns that
    // anything typed over the cell takes the place of the whole text.
    set_ui_text(txt_too_long_to_edit_in_its_cell,
                "Văn bản này quá dài để sửa trong ô của nó (hơn %1 kí tự). Văn bản được giữ nguyên; một văn "
                "bản nhập đè lên ô sẽ thay thế nó.");
    // The characters = and | are input to be typed exactly, and a single space means that there is
    // no direction. Only the words around them can be translated.
    set_ui_text(txt_type_a_texture_direction, "Nhập = hoặc | cho hướng vân, hoặc một dấu cách nếu không có.");
    set_ui_text(txt_trim, "Cắt tỉa biên");
    set_ui_text(txt_undo_accept, "Hủy chấp nhận");
    set_ui_text(txt_updates, "Cập nhật");
    set_ui_text(txt_use_it, "Sử dụng nó");
    set_ui_text(txt_use_it_not_ticked, "%1 chưa được đánh dấu");
    set_ui_text(txt_utilized_parts, "Mảnh cắt đã dùng");
    set_ui_text(txt_utilized_sheets, "Tấm đã dùng");
    set_ui_text(txt_value, "Giá trị");
    // Zero itself is excluded: 0 is not accepted, while 0.5 would be.
    set_ui_text(txt_value_must_be_greater_than, "Giá trị phải lớn hơn 0");
    // %1 names the format inside the phrase "không có cột %1". The bracketed list is fixed wording
    // and needs an edit here if one of these values gains a column.
    set_ui_text(txt_values_without_a_csv_column, "Giá trị không có cột %1 (đường viền, góc cắt vát, bước "
                                                 "xoay, lật gương, độ dày dải cạnh, mã định danh)");
    set_ui_text(txt_was_not_saved, "Chưa lưu %1: %2");
    set_ui_text(txt_what_should_i_print, "Tôi nên in gì");
    set_ui_text(txt_width, "Chiều rộng");
    // Ends in a colon and starts in lower case, so it can follow one text and lead into another.
    set_ui_text(txt_writing_failed, "ghi không thành công:");
    set_ui_text(txt_you_already_have_the_latest, "Bạn đã cài đặt phiên bản mới nhất!");
    set_ui_text(txt_you_cannot_mix_fractional_values, "Không thể trộn phân số với số thực!");
}
