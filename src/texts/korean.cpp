/*
 * Gives the user interface its Korean wording, through one set_ui_text call for each text key, in
 * a single function without branches or loops. It covers the same keys as the Italian function, in
 * the same order, so a key added to one has to be added to the other to keep them level. Korean
 * word order often reverses the markers, so the numbers, not the positions, tie a value to its
 * place. Nothing is returned, and no call uses the outcome of an earlier one.
 */
#include "texts/ui_texts.h"

// Korean particles depend on whether the word before them ends in a vowel or a consonant, which
// cannot be known for an inserted value. Many texts therefore write both forms after a marker, as
// in 은(는), 이(가), 을(를) and (으)로. Shortening one to a single form would be right for some values and
// wrong for others.
void fill_ui_texts_korean()
{
    set_ui_text(txt_2_panels, "2 개 패널");
    set_ui_text(txt_a_cell_editor_holds_at_most,
                "셀 편집기에는 최대 %1자까지 들어갑니다. 텍스트가 입력되지 않았습니다.");
    set_ui_text(txt_a_section_of_it_does_not_read, "그 안의 한 섹션을 읽을 수 없습니다");
    set_ui_text(txt_a_text_that_would_read_back_otherwise,
                "다시 읽으면 달라지는 텍스트(제어 문자 또는 %1이 아닌 바이트)");
    set_ui_text(txt_a_trim_is_negative, "다듬기 값이 음수이거나 숫자가 아닙니다");
    set_ui_text(txt_about, "정보");
    set_ui_text(txt_accept, "수락하기");
    set_ui_text(txt_adhesive_labels, "접착 라벨");
    set_ui_text(txt_all_discarded_scrap, "폐기된 스크랩");
    set_ui_text(txt_all_reused_scrap, "사용가능한 스크랩");
    set_ui_text(txt_an_internal_error_occurred, "내부 오류가 발생했습니다");
    set_ui_text(txt_an_optimization_parameter, "최적화 매개변수");
    set_ui_text(txt_an_optimization_parameter_is_a, "최적화 매개 변수는 실수입니다.");
    set_ui_text(txt_an_optimization_parameter_is_fractional, "최적화 매개 변수는 분수입니다.");
    set_ui_text(txt_area_of_utilized_parts, "생성된 파트 영역");
    set_ui_text(txt_area_of_utilized_sheets, "활용된 시트 영역");
    set_ui_text(txt_as_it_is, "그대로");
    set_ui_text(txt_ascending, "오름차순");
    set_ui_text(txt_automatic, "자동적 인");
    set_ui_text(txt_bottom, "하단");
    set_ui_text(txt_cannot_connect_to_the_internet,
                "인터넷에 연결할 수 없습니다! 브라우저에서 웹 사이트를 방문하십시오.");
    set_ui_text(txt_cannot_create_file, "파일을 만들 수 없습니다:");
    set_ui_text(txt_cells_right_of_the_last_column,
                "표의 마지막 열 오른쪽에 있는 셀은 붙여넣지 않았습니다: %1");
    set_ui_text(txt_change_cut_direction, "절단 방향 변경");
    set_ui_text(txt_clear, "지우기");
    // States that the stock was saved and that the backup copy and the settings could not be
    // written. The stock clause is what separates this question and the next from the later ones,
    // where the stock itself is unsaved, so it has to survive any shortening.
    set_ui_text(
        txt_close_without_a_backup_and_the_settings,
        "재고는 저장되었지만 백업 사본과 설정을 쓸 수 없습니다. 이것들 없이 프로그램을 닫으시겠습니까?");
    set_ui_text(txt_close_without_a_backup_of_the_stock,
                "재고는 저장되었지만 백업 사본을 쓸 수 없습니다. 백업 사본 없이 프로그램을 닫으시겠습니까?");
    set_ui_text(txt_close_without_saving_the_settings,
                "설정을 저장할 수 없습니다. 설정을 저장하지 않고 프로그램을 닫으시겠습니까?");
    set_ui_text(txt_close_without_saving_the_stock,
                "재고를 저장할 수 없습니다. 재고를 저장하지 않고 프로그램을 닫으시겠습니까?");
    set_ui_text(txt_close_without_saving_the_stock_and_the_settings,
                "재고와 설정을 저장할 수 없습니다. 저장하지 않고 프로그램을 닫으시겠습니까?");
    set_ui_text(txt_color, "색깔");
    set_ui_text(txt_columns, "열");
    set_ui_text(txt_control_characters_were_replaced,
                "파일에 담을 수 없는 제어 문자를 공백으로 바꾸었습니다");
    set_ui_text(txt_current_date, "현재 날짜");
    set_ui_text(txt_current_version, "현재 버전");
    set_ui_text(txt_custom_message, "맞춤 메시지");
    set_ui_text(txt_customer, "고객");
    set_ui_text(txt_customer_name, "고객명");
    set_ui_text(txt_cut_thickness, "절단 두께");
    set_ui_text(txt_cuts, "컷");
    set_ui_text(txt_delete, "삭제");
    set_ui_text(txt_delete_piece, "조각 삭제");
    set_ui_text(txt_delete_row, "행 삭제");
    set_ui_text(txt_descending, "내림차순");
    set_ui_text(txt_direction, "방향");
    // Shares its wording with txt_all_discarded_scrap, and txt_reused_waste likewise repeats
    // txt_all_reused_scrap. Editing one of a pair leaves the other unchanged, so both have to be
    // altered if the term is to stay uniform.
    set_ui_text(txt_disposed_scrap, "폐기된 스크랩");
    set_ui_text(txt_do_you_want_to_delete, "데이터를 삭제 하시겠습니까?");
    set_ui_text(txt_do_you_want_to_save, "파트를 저장 하시겠습니까?");
    set_ui_text(txt_download, "다운로드");
    set_ui_text(txt_drawing, "그림");
    set_ui_text(txt_edge_bands, "엣지 밴드");
    set_ui_text(txt_export, "내보내기");
    set_ui_text(txt_export_all_diagrams, "모든 다이어그램 내보내기");
    set_ui_text(txt_export_all_to_a_single, "모두 단일 파일로 내보내기");
    set_ui_text(txt_export_options, "내보내기 옵션");
    // The second sentence says that pressing 아니요 writes nothing. The word has to be the one shown
    // on the button, since the user is told to press it by name.
    set_ui_text(txt_export_all_the_same, "그래도 내보내시겠습니까? 아니요를 누르면 아무것도 쓰지 않습니다.");
    // The counts carry the counter 개 directly after the marker, so only bare numbers fit: with 5
    // and 4 it reads "필드 5개가 필요하지만(...) 4개가 있습니다". Because the counter ends in a vowel, the
    // particle after it is fixed and needs no double form.
    set_ui_text(txt_fields_expected, "필드 %1개가 필요하지만(%2) %3개가 있습니다");
    set_ui_text(txt_grinding, "연마");
    set_ui_text(txt_group_identical_sheets, "동일한 시트 그룹화");
    set_ui_text(txt_insert_piece, "조각 삽입");
    set_ui_text(txt_interface, "인터페이스");
    set_ui_text(txt_interface_settings, "인터페이스 설정");
    set_ui_text(txt_invalid_number, "잘못된 번호");
    set_ui_text(txt_is_not_a_project, "%1은(는) 프로젝트가 아닙니다:");
    // This and the clauses that follow leave out the subject, which Korean allows, so they can
    // stand after a name and a colon as in txt_is_not_a_project. Their lack of a full stop serves
    // the same purpose.
    set_ui_text(txt_it_cannot_be_planned, "계획할 수 없습니다");
    set_ui_text(txt_it_holds_no, "%1이(가) 없습니다");
    set_ui_text(txt_it_holds_no_rows, "행이 없습니다");
    set_ui_text(txt_it_is_a_device, "장치입니다");
    set_ui_text(txt_it_is_a_file_that_you_may_not_open, "열 권한이 없는 파일입니다");
    set_ui_text(txt_it_is_a_folder_not_a_file, "파일이 아니라 폴더입니다");
    set_ui_text(txt_it_is_a_folder_that_is_not_empty, "비어 있지 않은 폴더입니다");
    set_ui_text(txt_it_is_a_named_pipe, "명명된 파이프입니다");
    set_ui_text(txt_it_is_a_socket, "소켓입니다");
    set_ui_text(txt_it_is_a_symbolic_link, "심볼릭 링크입니다");
    set_ui_text(txt_it_is_another_users_file, "열 권한이 없는 다른 사용자의 파일입니다");
    set_ui_text(txt_it_is_not_a_regular_file, "일반 파일이 아닙니다");
    set_ui_text(txt_it_keeps_being_replaced, "계속 바뀌고 있습니다");
    set_ui_text(txt_it_is_read_only, "읽기 전용입니다: 권한상 이 파일에 쓸 수 없습니다");
    set_ui_text(txt_its_content_could_not_be_written, "내용을 쓸 수 없습니다");
    set_ui_text(txt_its_link_cannot_be_followed, "링크를 따라갈 수 없습니다");
    set_ui_text(txt_its_owner_could_not_read_it, "그 자리에 쓰인 파일을 소유자가 읽을 수 없게 됩니다");
    set_ui_text(txt_label, "라벨");
    // Identical to the singular above, because Korean nouns need no plural ending. The same holds
    // for txt_pieces and txt_pieces_title, where Italian differs only in capitals, which Korean
    // script does not have.
    set_ui_text(txt_labels, "라벨");
    set_ui_text(txt_layer_s_name, "레이어 이름");
    set_ui_text(txt_left, "좌단");
    set_ui_text(txt_length, "길이");
    // The line number comes before its unit, so "a.csv" and 12 give "a.csv, 12행", while Italian
    // puts the word first. Code that joined the number to a separate word for "line" could not
    // serve both languages.
    set_ui_text(txt_line_of_file, "%1, %2행");
    set_ui_text(txt_lines_that_did_not_read_as_parts, "조각으로 읽히지 않은 파일의 줄(파일에서의 줄 번호)");
    set_ui_text(txt_load_and_append, "불러오기 및 추가하기");
    set_ui_text(txt_margins_for_paper, "종이 여백");
    set_ui_text(txt_margins_of_the_label, "라벨의 여백");
    set_ui_text(txt_material, "자재");
    set_ui_text(txt_maximal_cut_length, "최대 절단 길이");
    set_ui_text(txt_measurement_unit, "측정 단위");
    set_ui_text(txt_minimal_break_length, "남는 띠의 최소 길이");
    set_ui_text(txt_minimal_break_size, "최소 휴식 크기");
    set_ui_text(txt_minimal_useful_size, "최소한의 유용한 크기");
    set_ui_text(txt_move_piece, "조각 이동");
    set_ui_text(txt_name, "이름");
    set_ui_text(txt_new_version, "새로운 버전");
    set_ui_text(txt_no_temporary_file_beside_it, "옆에 임시 파일을 만들 수 없습니다:");
    set_ui_text(
        txt_not_all_pieces_have_been,
        "모든 부분이 최적화 된 것은 아닙니다. 가능한 원인 : 재고에 조각이 충분하지 않습니다. 조각이 "
        "활성화되지 않았습니다. 조각의 자재와 재고가 다릅니다. 다른 매개 변수가 잘못 설정되었습니다.");
    set_ui_text(txt_not_an_xml_document, "XML 문서가 아닙니다");
    // %2 comes before %1 because Korean names the total first: 3 of 10 files becomes "10개 중 3개".
    // Filling the markers by position instead of by number would turn this into 3 files out of
    // which 10 are replaced.
    set_ui_text(txt_numbered_files_exist, "이 내보내기가 바꿀 파일(쓰는 파일 %2개 중 %1개): %3.");
    // Only two markers here: %1 is the count of leftover files and %2 their names, not a total as
    // in the texts around it. The counter 개 therefore belongs after %1 alone.
    set_ui_text(txt_numbered_files_remain, "이 내보내기가 자기 파일 옆에 그대로 둘 이전 내보내기의 번호 붙은 "
                                           "파일로, 이 계획의 판재로 오인될 수 있음(%1개): %2.");
    set_ui_text(txt_numbered_files_not_exported, "아무것도 내보내지 않았습니다. 이 내보내기의 파일 하나를 쓸 "
                                                 "수 없었으며 모든 파일은 그대로 남아 있습니다:");
    // Reports files that failed while others may have been written, and says that earlier files of
    // the same names remain. The two texts on either side of it instead open by saying that
    // nothing was exported, so this one must not borrow that opening.
    set_ui_text(txt_numbered_files_not_written,
                "이 내보내기가 쓰지 못한 파일(%2개 중 %1개), 같은 이름의 이전 파일은 그대로 남음: %3.");
    set_ui_text(txt_numbered_files_refused,
                "아무것도 내보내지 않았습니다. 이 내보내기의 파일을 쓸 수 없습니다(%2개 중 %1개):");
    set_ui_text(txt_numbered_files_written, "이 내보내기가 쓴 파일(%2개 중 %1개): %3.");
    set_ui_text(txt_nothing_is_left_once, "엣지 밴드나 다듬기를 빼면 남는 것이 없습니다");
    set_ui_text(txt_nothing_was_optimized, "아무것도 최적화되지 않았습니다.");
    set_ui_text(txt_number_of_pieces, "개수");
    set_ui_text(txt_number_of_utilized_parts, "생성된 파트 수");
    set_ui_text(txt_only_rectangular_sheet_parts, "직사각형 시트 조각만 계획됩니다");
    set_ui_text(txt_open, "열기");
    set_ui_text(txt_options, "옵션");
    set_ui_text(txt_other_statistics, "기타 통계");
    set_ui_text(txt_parts_the_grid_does_not_show, "표에 보이지 않는 조각 %1개");
    set_ui_text(txt_pieces, "조각");
    set_ui_text(txt_pieces_title, "조각");
    set_ui_text(txt_preview, "시사");
    set_ui_text(txt_price, "가격");
    set_ui_text(txt_print, "인쇄");
    set_ui_text(txt_printing, "인쇄");
    set_ui_text(txt_priority, "우선 순위");
    set_ui_text(txt_project, "프로젝트");
    set_ui_text(txt_quantity, "수량");
    set_ui_text(txt_results, "결과");
    set_ui_text(txt_reused_waste, "사용가능한 스크랩");
    set_ui_text(txt_right, "우단");
    set_ui_text(txt_rotated, "회전");
    set_ui_text(txt_rotation, "회전");
    set_ui_text(txt_row, "열");
    set_ui_text(txt_rows, "행");
    set_ui_text(txt_running_time, "러닝타임");
    set_ui_text(txt_save, "저장");
    set_ui_text(txt_save_as, "다른 이름으로 저장");
    set_ui_text(txt_save_everything, "모두 저장하기");
    // Unlike the next question, 아니요 here leaves the file unwritten. In the next one it goes ahead
    // and saves as %2, which is why that sentence contains 그래도, "all the same"; dropping the word
    // would hide that an answer of No still writes a file.
    set_ui_text(txt_save_it_in_utf8_instead, "대신 바이트 순서 표시가 있는 %1(으)로 파일을 저장하시겠습니까? "
                                             "아니요를 누르면 아무것도 쓰지 않습니다.");
    set_ui_text(txt_save_the_parts_as_an_xml_file,
                "대신 조각을 %1 파일로 저장하시겠습니까? 아니요를 누르면 그래도 %2(으)로 저장합니다.");
    set_ui_text(txt_scrap, "스크랩");
    set_ui_text(txt_scrap_s_size, "스크랩의 크기");
    set_ui_text(txt_settings, "설정");
    set_ui_text(txt_sheet, "시트");
    set_ui_text(txt_sizes, "크기");
    set_ui_text(txt_sort, "종류");
    set_ui_text(txt_statistics, "통계");
    set_ui_text(txt_stock_title, "재고");
    set_ui_text(txt_stopping, "중지하는 중...");
    set_ui_text(txt_tables, "테이블");
    set_ui_text(txt_technical, "테크니컬 설정");
    set_ui_text(txt_texture, "결 방향");
    set_ui_text(txt_texture_direction, "섬유");
    // The bracket explains that the list is empty because the accepted plan placed all the parts.
    // What follows matches txt_the_parts_list_is_empty: %1 is the file and %2 the number of parts
    // it would lose, so with 12 it reads "조각 12개가 모두 없어집니다".
    set_ui_text(txt_the_accepted_plan_placed_every_part,
                "조각 목록이 비어 있습니다(수락한 계획에 모든 조각이 배치되었습니다). 저장하면 %1에 있던 "
                "조각 %2개가 모두 없어집니다. 빈 목록을 저장하시겠습니까?");
    // The order is reversed against Italian: %2, the owner of the code page, comes first, and %1,
    // the code page itself, follows. Both numbers keep their meaning, so the same values serve
    // both languages.
    set_ui_text(txt_the_code_page_has_no_byte_for,
                "%2의 코드 페이지인 %1에는 조각의 일부 문자에 해당하는 바이트가 없습니다.");
    set_ui_text(txt_the_column_is_empty, "%1이(가) 비어 있습니다");
    // %3 is the decimal separator, a single sign whose spoken ending is unknown, hence the double
    // particle after it as well. %1 and %2 stay side by side as column and value, as they do in
    // the two texts below.
    set_ui_text(txt_the_column_is_not_a_number, "%1 %2은(는) %3을(를) 소수점으로 쓴 숫자가 아닙니다");
    set_ui_text(txt_the_column_is_not_a_whole, "%1 %2은(는) 정수가 아닙니다");
    set_ui_text(txt_the_column_is_too_large, "%1 %2이(가) 너무 큽니다");
    set_ui_text(txt_the_command_could_not_be_finished,
                "명령을 완료할 수 없습니다. 데이터는 유지됩니다. 작업을 저장하십시오.");
    set_ui_text(txt_the_csv_format_cannot_keep,
                "%1(으)로 저장하면 이 행들의 조각은 그 형식이 담을 수 없는 내용을 잃게 됩니다:");
    // The two line breaks divide the reason from the question, and they sit inside the first
    // literal while the question runs on into the second. The space at the end of that first
    // literal separates "파일로" from "저장하시겠습니까".
    set_ui_text(txt_the_csv_would_not_open_again,
                "%1(으)로 저장하면 파일을 다시 열 수 없게 됩니다: %2.\n\n대신 조각을 %3 파일로 "
                "저장하시겠습니까? 아니요를 누르면 아무것도 쓰지 않습니다.");
    set_ui_text(txt_the_data_are_empty, "데이터가 비어 있습니다!");
    set_ui_text(txt_the_fields_are_not_separated_by,
                "필드가 이 가져오기에서 요구하는 구분 기호 %1(으)로 구분되어 있지 않습니다");
    set_ui_text(txt_the_file_already_exists_replace, "%1이(가) 이미 있습니다. 바꾸시겠습니까?");
    set_ui_text(txt_the_file_could_not_be_replaced, "파일을 바꿀 수 없습니다:");
    // %3 is the reason why the unreadable file could not be moved aside, and the file stays where
    // it is. In the next text %3 is the name it was kept under, so it takes the particle (으)로,
    // "as", which would make no sense after a reason.
    set_ui_text(txt_the_file_does_not_read_and,
                "파일 %1을(를) 읽을 수 없고(%2) 옆으로 옮길 수도 없습니다(%3). 그대로 둡니다.");
    set_ui_text(
        txt_the_file_does_not_read_it_was,
        "파일 %1을(를) 읽을 수 없습니다(%2). %3(으)로 보관했으며 프로그램은 이 파일 없이 시작합니다.");
    set_ui_text(txt_the_file_is_not_a_parts_file,
                "파일 %1은(는) 조각 파일(%2 또는 %3)이 아닙니다. 아무것도 불러오지 않았습니다.");
    // No full stop closes this text or the two after it, although each contains one inside. They
    // can therefore end a longer message, but they already consist of two sentences, so nothing
    // should be inserted before the second.
    set_ui_text(txt_the_file_holds_more_units, "파일에 한 번의 최적화가 처리할 수 있는 것보다 많은 조각 또는 "
                                               "시트가 있습니다. 아무것도 불러오지 않았습니다");
    set_ui_text(
        txt_the_file_holds_more_elements,
        "파일에 프로그램이 처리할 수 있는 것보다 많은 %1 요소가 있습니다. 아무것도 불러오지 않았습니다");
    set_ui_text(txt_the_file_holds_more_rows,
                "파일에 한 목록이 담을 수 있는 것보다 많은 행이 있습니다. 아무것도 불러오지 않았습니다");
    set_ui_text(txt_the_fractional_values_must_be, "분수 값은 다음과 같이 반올림되어야합니다.");
    set_ui_text(txt_the_left_and_right_margins, "왼쪽과 오른쪽 여백 때문에 라벨을 놓을 공간이 없습니다.");
    set_ui_text(txt_the_length_of_the_cut, "절단 길이");
    set_ui_text(txt_the_line_is_longer_than, "줄이 %1자보다 깁니다");
    // %1 is the encoding that the byte order mark promised and %2 the one used instead. The reason
    // comes first and the result last, so the sentence ends on the fact that the line was read.
    set_ui_text(txt_the_line_is_not_utf8,
                "줄이 파일의 바이트 순서 표시와 달리 %1이(가) 아니므로 %2(으)로 읽었습니다");
    set_ui_text(txt_the_list_would_hold_more_rows,
                "%1: 목록이 %2행을 넘게 되어 파일이 담을 수 있는 양을 넘습니다. 아무것도 바꾸지 않았습니다.");
    // The file name %1 is needed twice, in the complaint and in the instruction to remove it, with
    // %2 as the reason between them. Both places carry the double particle 을(를), since the name's
    // ending is not known.
    set_ui_text(txt_the_lock_file_cannot_be_made,
                "프로그램이 잠금 파일 %1을(를) 만들 수 없습니다: %2. 잠금이 없으면 프로그램의 두 번째 사본이 "
                "이 사본의 변경 내용을 되돌릴 수 있으므로 프로그램을 종료합니다. %1을(를) 제거하고 "
                "프로그램을 다시 시작하십시오.");
    set_ui_text(txt_the_margin_of_the_label_leaves, "라벨의 여백 때문에 텍스트를 놓을 공간이 없습니다.");
    set_ui_text(txt_the_number_is_too_big, "소수점 구분 기호 뒤에 숫자가 너무 크거나 숫자가 너무 많습니다!");
    // The bounds are %1 for the lower and %2 for the upper, followed by fixed particles that suit
    // numbers: 1 and 20 give "1에서 20 사이".
    set_ui_text(txt_the_number_of_columns_must, "열 수는 %1에서 %2 사이여야 합니다.");
    set_ui_text(txt_the_number_of_rows_must, "행 수는 %1에서 %2 사이여야 합니다.");
    set_ui_text(txt_the_optimization_cannot_go_on, "최적화를 계속할 수 없습니다: %1.");
    set_ui_text(txt_the_outline_has_too_many_vertices, "윤곽선의 꼭짓점이 너무 많습니다");
    set_ui_text(txt_the_parts_could_not_be_saved, "조각을 저장할 수 없습니다:");
    set_ui_text(txt_the_parts_file_does_not_read, "조각 파일 %1을(를) 읽을 수 없습니다.");
    set_ui_text(txt_the_parts_have_been_changed, "파트가 변경되었습니다. 저장 하시겠습니까?");
    set_ui_text(txt_the_parts_list_is_empty, "조각 목록이 비어 있습니다. 저장하면 %1에 있던 조각 %2개가 모두 "
                                             "없어집니다. 빈 목록을 저장하시겠습니까?");
    // %1 is the file name and %2 and %3 are the two formats it could have had. The paired 도 after
    // each format carries the "neither ... nor", so both have to stay.
    set_ui_text(txt_the_parts_were_not_saved,
                "조각을 저장하지 않았습니다: %1은(는) %2 파일도 %3 파일도 아닙니다.");
    set_ui_text(txt_the_piece_does_not_fit, "조각이 이 빈 영역에 들어가지 않습니다.");
    set_ui_text(txt_the_plan_is_booked_already,
                "이 계획은 이미 재고에 반영되었으므로 다시 수락할 수 없습니다.");
    set_ui_text(txt_the_plan_would_hold_more, "계획에 프로젝트 파일이 담을 수 있는 것보다 많은 조각, 절단선 "
                                              "또는 잔재가 생깁니다. 아무것도 넣지 않았습니다.");
    set_ui_text(txt_the_program_is_already_running,
                "프로그램이 이미 실행 중입니다. 열려 있는 창을 사용하십시오.");
    set_ui_text(txt_the_project_could_not_be_saved, "프로젝트를 저장할 수 없습니다:");
    set_ui_text(txt_the_quantity_is_negative, "수량이 음수입니다");
    set_ui_text(txt_the_range_for_scrap, "스크랩의 범위");
    set_ui_text(txt_the_setting_is_negative, "설정 값이 음수이거나 숫자가 아닙니다");
    // %1 is a limit that would be exceeded, as "%1개가 넘는" says, not the number of pieces that would
    // result. The next two texts use it the same way for cuts or offcuts and for memory, so each
    // key has to be given its own limit.
    set_ui_text(txt_the_sheets_stay_grouped, "판재는 묶인 채로 둡니다: 하나씩 풀면 %1개가 넘는 조각이 되어 "
                                             "한 번의 최적화가 만드는 양을 넘습니다.");
    set_ui_text(txt_the_sheets_stay_grouped_by_cuts,
                "판재는 묶인 채로 둡니다: 하나씩 풀면 %1개가 넘는 절단선 또는 잔재가 되어 프로젝트 파일이 "
                "담을 수 있는 양을 넘습니다.");
    set_ui_text(txt_the_sheets_stay_grouped_by_memory, "판재는 묶인 채로 둡니다: 하나씩 풀면 조각, 절단선, "
                                                       "잔재와 텍스트가 %1 MB가 넘는 메모리를 차지합니다.");
    set_ui_text(txt_the_size_is_negative, "크기가 음수입니다");
    set_ui_text(txt_the_size_is_not_a_number, "크기가 숫자가 아닙니다");
    set_ui_text(txt_the_size_is_too_small, "크기가 너무 작아 자를 수 없습니다");
    set_ui_text(txt_the_stock_could_not_be_saved, "재고를 저장할 수 없습니다:");
    set_ui_text(txt_the_stock_was_saved_without_its_backup,
                "재고는 저장되었지만 백업 사본을 쓸 수 없습니다:");
    set_ui_text(txt_the_top_and_bottom_margins, "위쪽과 아래쪽 여백 때문에 라벨을 놓을 공간이 없습니다.");
    set_ui_text(txt_the_width_is_missing, "너비가 없습니다");
    // "열다섯 번째" fixes the fifteen-column limit in words, so a change of that limit means editing
    // this sentence as well as the Italian one. %2, the rows with further columns, stands last and
    // may be a list.
    set_ui_text(txt_the_xml_file_would_not_keep,
                "%1 파일에는 열다섯 번째 열 이후의 열이 남지 않습니다. 그런 열이 있는 행: %2.");
    set_ui_text(txt_there_is_no_such_file, "그런 파일이 없습니다");
    set_ui_text(txt_the_stock_does_not_hold_the_sheets,
                "재고 목록에 이 계획의 모든 시트가 없으므로 수락할 수 없습니다.");
    set_ui_text(txt_there_is_not_enough_memory, "메모리가 부족합니다");
    set_ui_text(txt_thickness, "두께");
    set_ui_text(txt_title, "표제");
    set_ui_text(txt_tolerance_for_edge_bands, "엣지 밴드에 대한 공차");
    set_ui_text(txt_tolerance_for_height, "높이에 대한 공차");
    // %2 comes before %1 here: the point reached is named first, then the total so far, then the
    // maximum. With 900 and 800 the end reads "%2까지 900, 최대 800", against "900 fino a %2, al
    // massimo 800" in Italian.
    set_ui_text(txt_too_many_pieces_and_sheets,
                "한 번의 최적화에 조각과 시트가 너무 많습니다: %2까지 %1, 최대 %3.");
    set_ui_text(txt_top, "상단");
    set_ui_text(txt_total_used_area, "사용된 영역");
    // About text already in the cell that exceeds %1 characters: it is kept, and typing over the
    // cell replaces it as a whole. The text near the top about the editor's capacity concerns new
    // input that was not accepted.
    set_ui_text(txt_too_long_to_edit_in_its_cell,
                "이 텍스트는 셀에서 편집하기에 너무 깁니다(%1자 초과). 그대로 유지되며, 셀 위에 입력한 "
                "텍스트가 이를 대체합니다.");
    // Typing = or | sets a grain direction and a space sets none. The two signs are input and have
    // to match the Italian text exactly, while the space is named in words because it cannot be
    // seen.
    set_ui_text(txt_type_a_texture_direction, "결 방향은 = 또는 |를, 방향 없음은 공백을 입력하십시오.");
    set_ui_text(txt_trim, "다듬기");
    set_ui_text(txt_undo_accept, "수락 취소");
    set_ui_text(txt_updates, "업데이트");
    set_ui_text(txt_use_it, "사용하기");
    set_ui_text(txt_use_it_not_ticked, "%1 선택 안 됨");
    set_ui_text(txt_utilized_parts, "생성된 파트");
    set_ui_text(txt_utilized_sheets, "사용된 시트");
    set_ui_text(txt_value, "값");
    set_ui_text(txt_value_must_be_greater_than, "값은 0보다 커야합니다");
    // Names the same six kinds of value as the Italian list, in the same order. %1 is the format
    // that has no column for them, so the bracket holds only for a format lacking all six.
    set_ui_text(txt_values_without_a_csv_column,
                "%1 열이 없는 값(윤곽, 연귀 각도, 회전 단계, 대칭, 엣지 밴드 두께, 식별자)");
    // Joins a name and a reason around a colon. Because a clause can follow directly, a reason
    // such as "메모리가 부족합니다" fits unchanged, and no full stop is added after %2.
    set_ui_text(txt_was_not_saved, "%1을(를) 저장하지 않았습니다: %2");
    set_ui_text(txt_what_should_i_print, "무엇을 인쇄해야합니까");
    set_ui_text(txt_width, "폭");
    set_ui_text(txt_writing_failed, "쓰기에 실패했습니다:");
    set_ui_text(txt_you_already_have_the_latest, "최신 버전이 이미 설치되어 있습니다!");
    set_ui_text(txt_you_cannot_mix_fractional_values, "분수 값과 실수 값을 혼합 할 수 없습니다!");
}
