/*
 * Supplies the Simplified Chinese wording of the user interface: one function passes fixed
 * literals to set_ui_text, one identifier at a time. There are no branches, parameters or results,
 * and no call uses what another one produced, so control simply runs from top to bottom. The
 * identifiers match those of the Croatian function and stand in the same order, which makes it
 * easy to compare the two and see where a new text needs its counterpart. Messages that carry
 * run-time values hold the marks %1, %2 and %3; the number, not the place in the sentence, ties a
 * mark to its value.
 */
#include "texts/ui_texts.h"

// Simplified characters with full-width punctuation.

void fill_ui_texts_chinese()
{
    // The literals are narrow strings with non-ASCII characters, so the bytes handed to
    // set_ui_text depend on the encoding in which the compiler reads and emits them. Saving this
    // source in another encoding changes the texts without changing a single call.
    set_ui_text(txt_2_panels, "2个面板");
    set_ui_text(txt_a_cell_editor_holds_at_most, "单元格编辑器最多容纳 %1 个字符：该文本未被接受。");
    // A clause without a final full stop, so it can stand as the reason inside a longer message.
    // Put into %2 of txt_the_file_does_not_read_and it reads “文件 a 无法读取（其中一个部分无法读取）”; a full stop
    // here would land in the middle of that sentence.
    set_ui_text(txt_a_section_of_it_does_not_read, "其中一个部分无法读取");
    set_ui_text(txt_a_text_that_would_read_back_otherwise,
                "重新读取时会改变的文本（控制字符，或不是 %1 的字节）");
    set_ui_text(txt_a_trim_is_negative, "某个修边为负数或不是数字");
    set_ui_text(txt_about, "关于");
    set_ui_text(txt_accept, "接受");
    set_ui_text(txt_adhesive_labels, "不干胶标签");
    set_ui_text(txt_all_discarded_scrap, "全部废弃余料");
    set_ui_text(txt_all_reused_scrap, "全部再利用余料");
    set_ui_text(txt_an_internal_error_occurred, "发生内部错误");
    set_ui_text(txt_an_optimization_parameter, "某个优化参数");
    set_ui_text(txt_an_optimization_parameter_is_a, "优化参数是实数。");
    set_ui_text(txt_an_optimization_parameter_is_fractional, "优化参数是小数。");
    set_ui_text(txt_area_of_utilized_parts, "已用零件面积");
    set_ui_text(txt_area_of_utilized_sheets, "已用片材面积");
    set_ui_text(txt_as_it_is, "保持原样");
    set_ui_text(txt_ascending, "上升");
    set_ui_text(txt_automatic, "自动");
    set_ui_text(txt_bottom, "底部");
    set_ui_text(txt_cannot_connect_to_the_internet, "无法连接到互联网！请用浏览器访问我们的网站。");
    set_ui_text(txt_cannot_create_file, "无法创建文件：");
    set_ui_text(txt_cells_right_of_the_last_column, "表格最后一列右侧的单元格未粘贴：%1");
    set_ui_text(txt_change_cut_direction, "更改裁切方向");
    set_ui_text(txt_clear, "明确");
    // Five closing questions cover what can fail on exit. The stock is saved, saved without its
    // backup, or not saved; the settings are written or not. That makes 3 x 2 = 6 cases, less the
    // one where all went well. This one is for a saved stock whose backup and settings both
    // failed, so it must not suggest that the stock is lost.
    set_ui_text(txt_close_without_a_backup_and_the_settings,
                "库存已保存，但无法写入其备份副本和设置。是否不保留它们就关闭程序？");
    set_ui_text(txt_close_without_a_backup_of_the_stock,
                "库存已保存，但无法写入其备份副本。是否不保留备份副本就关闭程序？");
    set_ui_text(txt_close_without_saving_the_settings, "无法保存设置。是否不保存设置就关闭程序？");
    set_ui_text(txt_close_without_saving_the_stock, "无法保存库存。是否不保存库存就关闭程序？");
    set_ui_text(txt_close_without_saving_the_stock_and_the_settings,
                "无法保存库存和设置。是否不保存它们就关闭程序？");
    set_ui_text(txt_color, "颜色");
    set_ui_text(txt_columns, "列");
    set_ui_text(txt_control_characters_were_replaced, "文件无法保存的控制字符已替换为空格");
    set_ui_text(txt_current_date, "当前日期");
    set_ui_text(txt_current_version, "当前版本");
    set_ui_text(txt_custom_message, "自定义信息");
    set_ui_text(txt_customer, "客户");
    set_ui_text(txt_customer_name, "客户名称");
    set_ui_text(txt_cut_thickness, "裁切厚度");
    set_ui_text(txt_cuts, "削减");
    set_ui_text(txt_delete, "删除");
    set_ui_text(txt_delete_piece, "删除零件");
    set_ui_text(txt_delete_row, "删除行");
    set_ui_text(txt_descending, "降序");
    set_ui_text(txt_direction, "方向");
    set_ui_text(txt_disposed_scrap, "废弃余料");
    set_ui_text(txt_do_you_want_to_delete, "您要删除数据吗？");
    set_ui_text(txt_do_you_want_to_save, "您要保存零件吗？");
    set_ui_text(txt_download, "下载");
    set_ui_text(txt_drawing, "图纸");
    set_ui_text(txt_edge_bands, "封边");
    set_ui_text(txt_export, "导出");
    set_ui_text(txt_export_all_diagrams, "导出所有排版图");
    set_ui_text(txt_export_all_to_a_single, "全部导出到一个文件");
    set_ui_text(txt_export_options, "导出选项");
    set_ui_text(txt_export_all_the_same, "仍要导出吗？选择“否”则不写入任何内容。");
    // %1 is the expected number of fields and %3 the number found, with %2 in brackets between
    // them. With 5 and 3 the text reads “应有 5 个字段（…），实有 3 个”. Swapping %1 and %3 would still look
    // right but report the opposite error.
    set_ui_text(txt_fields_expected, "应有 %1 个字段（%2），实有 %3 个");
    set_ui_text(txt_grinding, "磨边");
    set_ui_text(txt_group_identical_sheets, "合并相同片材");
    set_ui_text(txt_insert_piece, "插入零件");
    set_ui_text(txt_interface, "界面");
    set_ui_text(txt_interface_settings, "界面设置");
    set_ui_text(txt_invalid_number, "无效号码");
    set_ui_text(txt_is_not_a_project, "%1 不是项目：");
    set_ui_text(txt_it_cannot_be_planned, "无法排版");
    set_ui_text(txt_it_holds_no, "其中没有 %1");
    set_ui_text(txt_it_holds_no_rows, "其中没有任何行");
    set_ui_text(txt_it_is_a_device, "这是一个设备");
    set_ui_text(txt_it_is_a_file_that_you_may_not_open, "这是您无权打开的文件");
    set_ui_text(txt_it_is_a_folder_not_a_file, "这是文件夹，不是文件");
    set_ui_text(txt_it_is_a_folder_that_is_not_empty, "这是一个非空文件夹");
    set_ui_text(txt_it_is_a_named_pipe, "这是一个命名管道");
    set_ui_text(txt_it_is_a_socket, "这是一个套接字");
    set_ui_text(txt_it_is_a_symbolic_link, "这是一个符号链接");
    // Differs from txt_it_is_a_file_that_you_may_not_open by naming the cause: the file belongs to
    // another user. Keep the two apart, as the first says nothing about the owner.
    set_ui_text(txt_it_is_another_users_file, "这是其他用户的文件，您无权打开");
    set_ui_text(txt_it_is_not_a_regular_file, "这不是普通文件");
    set_ui_text(txt_it_keeps_being_replaced, "它不断被替换");
    set_ui_text(txt_it_is_read_only, "它是只读文件：其权限不允许您写入");
    set_ui_text(txt_its_content_could_not_be_written, "无法写入其内容");
    set_ui_text(txt_its_link_cannot_be_followed, "无法跟随其链接");
    // Speaks of a future file, not the present one: what would be written in its place could not
    // be read by its owner. It is therefore a reason to refuse a replacement, not a report of a
    // failed read.
    set_ui_text(txt_its_owner_could_not_read_it, "其所有者将无法读取在其位置写入的文件");
    // Chinese nouns carry no plural ending, so txt_label and txt_labels get the same word. Both
    // lines are still needed because the identifiers are separate and differ in Croatian (Oznaka,
    // Oznake).
    set_ui_text(txt_label, "标签");
    set_ui_text(txt_labels, "标签");
    set_ui_text(txt_layer_s_name, "图层名称");
    set_ui_text(txt_left, "剩下");
    set_ui_text(txt_length, "长度");
    set_ui_text(txt_line_of_file, "%1，第 %2 行");
    set_ui_text(txt_lines_that_did_not_read_as_parts, "文件中未能读取为零件的行（其在文件中的行号）");
    set_ui_text(txt_load_and_append, "加载并追加");
    set_ui_text(txt_margins_for_paper, "纸张边距");
    set_ui_text(txt_margins_of_the_label, "标签边距");
    set_ui_text(txt_material, "材料");
    set_ui_text(txt_maximal_cut_length, "最大裁切长度");
    set_ui_text(txt_measurement_unit, "计量单位");
    set_ui_text(txt_minimal_break_length, "最小边条长度");
    set_ui_text(txt_minimal_break_size, "最小边条尺寸");
    set_ui_text(txt_minimal_useful_size, "最小可用尺寸");
    set_ui_text(txt_move_piece, "移动零件");
    set_ui_text(txt_name, "名称");
    set_ui_text(txt_new_version, "新版本");
    set_ui_text(txt_no_temporary_file_beside_it, "无法在其旁边创建临时文件：");
    // The compiler joins adjacent literals with nothing between them. The break falls inside
    // “物料和库存”, and Chinese puts no blank between words, so neither piece has one at the seam;
    // adding one would show up in the message.
    set_ui_text(txt_not_all_pieces_have_been, "并非所有部件都已优化。可能的原因：库存件数不足；件未启用；物料"
                                              "和库存的材料不同；其他参数设置不正确。");
    set_ui_text(txt_not_an_xml_document, "不是 XML 文档");
    // The total comes before the part in Chinese, so %2 precedes %1 here and in the other “%2 个中的
    // %1 个” texts. With %1 = 2 and %2 = 5 it reads “所写 5 个中的 2 个”. Filling the marks from left to
    // right instead of by number would give 5 out of 2.
    set_ui_text(txt_numbered_files_exist, "此导出将替换的文件（所写 %2 个中的 %1 个）：%3。");
    set_ui_text(txt_numbered_files_remain,
                "此导出会留在自己文件旁边的先前导出的编号文件，可能被误认为此方案的板材（%1 个）：%2。");
    // States that no file was changed, so it suits an export that failed as a whole.
    // txt_numbered_files_not_written is for a partial result, where some files keep their earlier
    // content, and must not be exchanged with this one.
    set_ui_text(txt_numbered_files_not_exported,
                "未导出任何内容：此导出的一个文件无法写入，所有文件均保持原样：");
    set_ui_text(txt_numbered_files_not_written,
                "此导出未写入的文件（%2 个中的 %1 个），同名的先前文件保持原样：%3。");
    set_ui_text(txt_numbered_files_refused, "未导出任何内容：此导出的文件无法写入（%2 个中的 %1 个）：");
    set_ui_text(txt_numbered_files_written, "此导出已写入的文件（%2 个中的 %1 个）：%3。");
    set_ui_text(txt_nothing_is_left_once, "扣除封边或修边后已无剩余");
    set_ui_text(txt_nothing_was_optimized, "未进行任何优化。");
    set_ui_text(txt_number_of_pieces, "件数");
    set_ui_text(txt_number_of_utilized_parts, "已用零件数");
    set_ui_text(txt_only_rectangular_sheet_parts, "只排版矩形板材零件");
    set_ui_text(txt_open, "打开");
    set_ui_text(txt_options, "选件");
    set_ui_text(txt_other_statistics, "其他统计");
    set_ui_text(txt_parts_the_grid_does_not_show, "表格中未显示的 %1 个零件");
    set_ui_text(txt_pieces, "零件");
    set_ui_text(txt_pieces_title, "零件");
    set_ui_text(txt_preview, "预习");
    set_ui_text(txt_price, "价格");
    set_ui_text(txt_print, "打印");
    set_ui_text(txt_printing, "列印");
    set_ui_text(txt_priority, "优先级");
    set_ui_text(txt_project, "项目");
    set_ui_text(txt_quantity, "数量");
    set_ui_text(txt_results, "结果");
    set_ui_text(txt_reused_waste, "再利用余料");
    set_ui_text(txt_right, "对");
    set_ui_text(txt_rotated, "已旋转");
    set_ui_text(txt_rotation, "旋转");
    set_ui_text(txt_row, "行");
    set_ui_text(txt_rows, "行数");
    set_ui_text(txt_running_time, "运行时间");
    set_ui_text(txt_save, "保存");
    set_ui_text(txt_save_as, "另存为");
    set_ui_text(txt_save_everything, "全部保存");
    // The answer 否 means that nothing is written here, whereas in
    // txt_save_the_parts_as_an_xml_file it still saves, as %2. The wording has to agree with what
    // the program does on that answer, or the user loses or overwrites a file by mistake.
    set_ui_text(txt_save_it_in_utf8_instead,
                "改为以带字节顺序标记的 %1 保存文件吗？选择“否”则不写入任何内容。");
    set_ui_text(txt_save_the_parts_as_an_xml_file, "改为将零件保存为 %1 文件吗？选择“否”仍保存为 %2。");
    set_ui_text(txt_scrap, "余料");
    set_ui_text(txt_scrap_s_size, "余料尺寸");
    set_ui_text(txt_settings, "设定值");
    set_ui_text(txt_sheet, "片");
    set_ui_text(txt_sizes, "尺寸");
    set_ui_text(txt_sort, "排序");
    set_ui_text(txt_statistics, "统计");
    set_ui_text(txt_stock_title, "股票");
    set_ui_text(txt_stopping, "正在停止...");
    set_ui_text(txt_tables, "桌子");
    set_ui_text(txt_technical, "技术参数");
    set_ui_text(txt_texture, "纹理");
    set_ui_text(txt_texture_direction, "纹理方向");
    // Same warning as txt_the_parts_list_is_empty, plus the reason the list is empty: the accepted
    // plan placed all parts. %1 is the file and %2 the number of parts it would lose, so with 40
    // parts the user reads “失去其全部 40 个零件”.
    set_ui_text(
        txt_the_accepted_plan_placed_every_part,
        "零件列表为空（已接受的方案放置了所有零件）。保存它将使 %1 失去其全部 %2 个零件。是否保存空列表？");
    set_ui_text(txt_the_code_page_has_no_byte_for, "%1 是 %2 的代码页，其中没有零件中某些字符对应的字节。");
    set_ui_text(txt_the_column_is_empty, "%1 为空");
    // %1 names the column, %2 repeats the rejected value and %3 shows the decimal mark that was
    // expected. A width of 12,5 read with a point gives “宽度 12,5 不是以 . 为小数点的数字”, which lets the
    // user see that the comma is the cause.
    set_ui_text(txt_the_column_is_not_a_number, "%1 %2 不是以 %3 为小数点的数字");
    set_ui_text(txt_the_column_is_not_a_whole, "%1 %2 不是整数");
    set_ui_text(txt_the_column_is_too_large, "%1 %2 太大");
    set_ui_text(txt_the_command_could_not_be_finished, "无法完成该命令。您的数据已保留；请保存您的工作。");
    set_ui_text(txt_the_csv_format_cannot_keep, "保存为 %1 时，这些行的零件将丢失该格式无法保存的内容：");
    set_ui_text(
        txt_the_csv_would_not_open_again,
        "保存为 %1 后，该文件将无法再次打开：%2。\n\n改为将零件保存为 %3 文件吗？选择“否”则不写入任何内容。");
    set_ui_text(txt_the_data_are_empty, "数据为空！");
    set_ui_text(txt_the_fields_are_not_separated_by, "字段未用 %1 分隔，而此导入要求使用该分隔符");
    set_ui_text(txt_the_file_already_exists_replace, "%1 已存在。是否要替换它？");
    set_ui_text(txt_the_file_could_not_be_replaced, "无法替换文件：");
    // %1 and %2 mean the same in this text and the next, the file and why it does not read, but %3
    // differs. Here it is the reason the file could not be moved aside; in
    // txt_the_file_does_not_read_it_was it is the name under which the file was kept.
    set_ui_text(txt_the_file_does_not_read_and,
                "文件 %1 无法读取（%2），也无法移到一旁（%3）。文件保持原样。");
    set_ui_text(txt_the_file_does_not_read_it_was,
                "文件 %1 无法读取（%2）。已保存为 %3，程序在没有它的情况下启动。");
    set_ui_text(txt_the_file_is_not_a_parts_file, "文件 %1 不是零件文件（%2 或 %3）；未加载任何内容。");
    set_ui_text(txt_the_file_holds_more_units,
                "文件中的零件或板材多于一次优化所能处理的数量；未加载任何内容");
    set_ui_text(txt_the_file_holds_more_elements, "文件中的 %1 元素多于程序所能处理的数量；未加载任何内容");
    set_ui_text(txt_the_file_holds_more_rows, "文件中的行数多于一个列表所能容纳的数量；未加载任何内容");
    set_ui_text(txt_the_fractional_values_must_be, "分数值必须舍入到：");
    set_ui_text(txt_the_left_and_right_margins, "左右边距没有给标签留下空间。");
    set_ui_text(txt_the_length_of_the_cut, "裁切长度");
    set_ui_text(txt_the_line_is_longer_than, "该行超过 %1 个字符");
    set_ui_text(txt_the_line_is_not_utf8, "该行并非文件字节顺序标记所表明的 %1 编码；已按 %2 读取");
    set_ui_text(txt_the_list_would_hold_more_rows,
                "%1：列表将超过 %2 行，超出其文件所能容纳的数量；未做任何更改。");
    // %1, the lock file, occurs twice: once where creation fails and once in the advice to delete
    // it. Both places must be filled, while %2 gives the reason. The blank before the closing
    // quote of the first piece separates 请删除 from the file name that opens the second.
    set_ui_text(
        txt_the_lock_file_cannot_be_made,
        "程序无法创建其锁文件 %1：%2。没有锁，程序的第二个副本可能会撤销此副本的更改，因此程序将退出。请删除 "
        "%1，然后重新启动程序。");
    set_ui_text(txt_the_margin_of_the_label_leaves, "标签边距没有给其文字留下空间。");
    set_ui_text(txt_the_number_is_too_big, "数字太大或在小数点分隔符后位数太多！");
    set_ui_text(txt_the_number_of_columns_must, "列数必须在 %1 到 %2 之间。");
    set_ui_text(txt_the_number_of_rows_must, "行数必须在 %1 到 %2 之间。");
    set_ui_text(txt_the_optimization_cannot_go_on, "优化无法继续：%1。");
    set_ui_text(txt_the_outline_has_too_many_vertices, "轮廓的顶点过多");
    set_ui_text(txt_the_parts_could_not_be_saved, "无法保存零件：");
    set_ui_text(txt_the_parts_file_does_not_read, "零件文件 %1 无法读取。");
    set_ui_text(txt_the_parts_have_been_changed, "零件已更改。您要保存吗？");
    set_ui_text(txt_the_parts_list_is_empty,
                "零件列表为空。保存它将使 %1 失去其全部 %2 个零件。是否保存空列表？");
    set_ui_text(txt_the_parts_were_not_saved, "零件未保存：%1 既不是 %2 文件，也不是 %3 文件。");
    set_ui_text(txt_the_piece_does_not_fit, "该件放不进这个空白区域。");
    set_ui_text(txt_the_plan_is_booked_already, "此方案已从库存中扣除，因此无法再次接受。");
    set_ui_text(txt_the_plan_would_hold_more,
                "方案将包含超出项目文件所能容纳数量的工件、切割线或余料；未插入任何内容。");
    set_ui_text(txt_the_program_is_already_running, "程序已在运行。请使用已打开的窗口。");
    set_ui_text(txt_the_project_could_not_be_saved, "无法保存项目：");
    set_ui_text(txt_the_quantity_is_negative, "数量为负数");
    set_ui_text(txt_the_range_for_scrap, "余料范围");
    set_ui_text(txt_the_setting_is_negative, "该设置为负数或不是数字");
    // Three texts explain why sheets remain grouped, and %1 is a different limit in each: pieces
    // here, cut lines or scrap in the next, and megabytes of memory in the third. Passing one
    // limit to another text would give a believable but false figure.
    set_ui_text(txt_the_sheets_stay_grouped,
                "板材保持分组：逐张展开将包含超过 %1 个工件，超出一次优化所能生成的数量。");
    set_ui_text(txt_the_sheets_stay_grouped_by_cuts,
                "板材保持分组：逐张展开将包含超过 %1 条切割线或余料，超出项目文件所能容纳的数量。");
    set_ui_text(txt_the_sheets_stay_grouped_by_memory,
                "板材保持分组：逐张展开后，其工件、切割线、余料和文字将占用超过 %1 MB 内存。");
    set_ui_text(txt_the_size_is_negative, "尺寸为负数");
    set_ui_text(txt_the_size_is_not_a_number, "尺寸不是数字");
    set_ui_text(txt_the_size_is_too_small, "尺寸太小，无法裁切");
    set_ui_text(txt_the_stock_could_not_be_saved, "无法保存库存：");
    set_ui_text(txt_the_stock_was_saved_without_its_backup, "库存已保存，但无法写入其备份副本：");
    set_ui_text(txt_the_top_and_bottom_margins, "上下边距没有给标签留下空间。");
    set_ui_text(txt_the_width_is_missing, "缺少宽度");
    set_ui_text(txt_the_xml_file_would_not_keep, "%1 文件不会保留第十五列之后的列；包含这些列的行数：%2。");
    set_ui_text(txt_there_is_no_such_file, "没有这个文件");
    set_ui_text(txt_the_stock_does_not_hold_the_sheets, "库存列表中没有此方案的全部板材，因此无法接受。");
    set_ui_text(txt_there_is_not_enough_memory, "内存不足");
    set_ui_text(txt_thickness, "厚度");
    set_ui_text(txt_title, "标题");
    set_ui_text(txt_tolerance_for_edge_bands, "封边公差");
    set_ui_text(txt_tolerance_for_height, "高度公差");
    set_ui_text(txt_too_many_pieces_and_sheets, "一次优化的零件和板材太多：%1 直到 %2，最多 %3。");
    set_ui_text(txt_top, "最佳");
    set_ui_text(txt_total_used_area, "总使用面积");
    // About a text already in the cell that exceeds the editor's limit, unlike
    // txt_a_cell_editor_holds_at_most, which rejects newly entered text. It says the old text is
    // kept until something is typed over the cell.
    set_ui_text(
        txt_too_long_to_edit_in_its_cell,
        "此文本太长，无法在其单元格中编辑（超过 %1 个字符）。它保持不变；在该单元格上输入的文本将替换它。");
    // The signs = and | and the blank are the input itself, not punctuation, so they stay in their
    // ASCII form among the full-width characters.
    set_ui_text(txt_type_a_texture_direction, "输入 = 或 | 表示纹理方向，输入空格表示无。");
    set_ui_text(txt_trim, "修边");
    set_ui_text(txt_undo_accept, "撤消接受");
    set_ui_text(txt_updates, "更新");
    set_ui_text(txt_use_it, "使用");
    set_ui_text(txt_use_it_not_ticked, "%1 未勾选");
    set_ui_text(txt_utilized_parts, "已用零件");
    set_ui_text(txt_utilized_sheets, "利用率表");
    set_ui_text(txt_value, "值");
    set_ui_text(txt_value_must_be_greater_than, "值必须大于零");
    set_ui_text(txt_values_without_a_csv_column,
                "%1 中没有对应列的值（轮廓、斜切角、旋转步长、镜像、封边厚度、标识符）");
    set_ui_text(txt_was_not_saved, "%1 未保存：%2");
    set_ui_text(txt_what_should_i_print, "要打印什么");
    set_ui_text(txt_width, "宽度");
    set_ui_text(txt_writing_failed, "写入失败：");
    set_ui_text(txt_you_already_have_the_latest, "您已安装最新版本！");
    set_ui_text(txt_you_cannot_mix_fractional_values, "您不能将分数值与实际值混合！");
}
