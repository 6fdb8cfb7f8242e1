/*
 * Passes the Malay wording of the interface to set_ui_text, pairing an id with a literal in each
 * call. The calls do not depend on one another and no result is carried between them. The texts
 * are built to be combined: messages ending in a colon or holding a marker leave room for file
 * names, counts or the short "ia ..." clauses that give a reason. A changed sentence therefore has
 * to be read together with what may be put into it, not on its own.
 */
#include "texts/ui_texts.h"

// Uses the same ids and the same marker numbers as fill_ui_texts_lithuanian, since the code
// showing a message supplies one set of arguments whatever the language. Where Malay word order
// differs, the marker moves and its number stays.
void fill_ui_texts_malaysian()
{
    set_ui_text(txt_2_panels, "2 panel");
    set_ui_text(txt_a_cell_editor_holds_at_most,
                "Penyunting sel memuatkan paling banyak %1 aksara: teks tidak diterima.");
    set_ui_text(txt_a_section_of_it_does_not_read, "satu bahagiannya tidak dapat dibaca");
    // Two kinds of text come under this heading, control characters and bytes outside the encoding
    // %1. Either would come back changed when the saved file is read, so the heading speaks of the
    // effect and the bracket of the cause.
    set_ui_text(txt_a_text_that_would_read_back_otherwise,
                "Teks yang akan dibaca semula secara berbeza (aksara kawalan, atau bait yang bukan %1)");
    set_ui_text(txt_a_trim_is_negative, "potongan tepi adalah negatif atau bukan nombor");
    set_ui_text(txt_about, "Mengenai");
    set_ui_text(txt_accept, "Terima");
    set_ui_text(txt_adhesive_labels, "Label pelekat");
    set_ui_text(txt_all_discarded_scrap, "Semua skrap dibuang");
    set_ui_text(txt_all_reused_scrap, "Semua skrap yang digunakan semula");
    set_ui_text(txt_an_internal_error_occurred, "ralat dalaman berlaku");
    set_ui_text(txt_an_optimization_parameter, "Satu parameter pengoptimuman");
    set_ui_text(txt_an_optimization_parameter_is_a, "Parameter pengoptimuman adalah nombor sebenar.");
    set_ui_text(txt_an_optimization_parameter_is_fractional, "Parameter pengoptimuman ialah nombor pecahan.");
    set_ui_text(txt_area_of_utilized_parts, "Kawasan bahagian yang digunakan");
    set_ui_text(txt_area_of_utilized_sheets, "Kawasan lembaran yang digunakan");
    set_ui_text(txt_as_it_is, "Seperti sedia ada");
    set_ui_text(txt_ascending, "Menaik");
    set_ui_text(txt_automatic, "Automatik");
    set_ui_text(txt_bottom, "Bawah");
    set_ui_text(txt_cannot_connect_to_the_internet,
                "Tidak dapat menyambung ke Internet! Sila lawati laman web kami dari penyemak imbas.");
    set_ui_text(txt_cannot_create_file, "Tidak dapat mencipta fail:");
    set_ui_text(txt_cells_right_of_the_last_column,
                "Sel di sebelah kanan lajur terakhir jadual tidak ditampal: %1");
    set_ui_text(txt_change_cut_direction, "Tukar arahan potong");
    set_ui_text(txt_clear, "Jelas");
    // Claims that the stock is saved and that both its backup and the settings are not. If just
    // the backup failed, txt_close_without_a_backup_of_the_stock is the matching question; this
    // one would alarm the user about settings that were in fact written.
    set_ui_text(txt_close_without_a_backup_and_the_settings,
                "Stok telah disimpan, tetapi salinan sandarannya dan tetapan tidak dapat ditulis. Tutup "
                "program tanpanya?");
    set_ui_text(txt_close_without_a_backup_of_the_stock,
                "Stok telah disimpan, tetapi salinan sandarannya tidak dapat ditulis. Tutup program tanpa "
                "salinan sandaran?");
    set_ui_text(txt_close_without_saving_the_settings,
                "Tetapan tidak dapat disimpan. Tutup program tanpa menyimpannya?");
    set_ui_text(txt_close_without_saving_the_stock,
                "Stok tidak dapat disimpan. Tutup program tanpa menyimpan stok?");
    // Names both losses and asks a single question, so one Yes gives up the stock and the settings
    // together. The two preceding questions cover the cases where one of them was saved.
    set_ui_text(txt_close_without_saving_the_stock_and_the_settings,
                "Stok dan tetapan tidak dapat disimpan. Tutup program tanpa menyimpannya?");
    set_ui_text(txt_color, "Warna");
    set_ui_text(txt_columns, "Lajur");
    set_ui_text(txt_control_characters_were_replaced,
                "aksara kawalan, yang tidak boleh disimpan dalam fail, telah diganti dengan ruang kosong");
    set_ui_text(txt_current_date, "Tarikh semasa");
    set_ui_text(txt_current_version, "Versi terkini");
    set_ui_text(txt_custom_message, "Mesej tersuai");
    set_ui_text(txt_customer, "Pelanggan");
    set_ui_text(txt_customer_name, "Nama Pelanggan");
    set_ui_text(txt_cut_thickness, "Ketebalan potong");
    set_ui_text(txt_cuts, "Cuts");
    set_ui_text(txt_delete, "Padam");
    set_ui_text(txt_delete_piece, "Padamkan bahagian");
    set_ui_text(txt_delete_row, "Padamkan baris");
    set_ui_text(txt_descending, "Menurun");
    set_ui_text(txt_direction, "Arah");
    set_ui_text(txt_disposed_scrap, "Potongan yang dilupuskan");
    set_ui_text(txt_do_you_want_to_delete, "Adakah anda ingin memadam data?");
    set_ui_text(txt_do_you_want_to_save, "Adakah anda ingin menyimpan bahagian?");
    set_ui_text(txt_download, "Muat turun");
    set_ui_text(txt_drawing, "Lukisan");
    set_ui_text(txt_edge_bands, "Band tepi");
    set_ui_text(txt_export, "Eksport");
    set_ui_text(txt_export_all_diagrams, "Eksport semua gambar rajah");
    set_ui_text(txt_export_all_to_a_single, "Eksport semua ke satu fail");
    set_ui_text(txt_export_options, "Pilihan eksport");
    // "Jika Tidak" spells out the answer No: nothing is written. The same closing words are used
    // in the questions about the encoding and about a CSV that would not open again, so No has to
    // behave alike in all three.
    set_ui_text(txt_export_all_the_same, "Eksport juga? Jika Tidak, tiada apa yang ditulis.");
    // The number found comes before its verb, so %3 opens the last clause: 5, "a;b;c;d;e" and 3
    // give "5 medan dijangka (a;b;c;d;e), 3 ditemui".
    set_ui_text(txt_fields_expected, "%1 medan dijangka (%2), %3 ditemui");
    set_ui_text(txt_grinding, "Pengisaran");
    set_ui_text(txt_group_identical_sheets, "Pengumpulan lembaran yang sama");
    set_ui_text(txt_insert_piece, "Masukkan sekeping");
    set_ui_text(txt_interface, "Antara muka");
    set_ui_text(txt_interface_settings, "Tetapan antara muka");
    set_ui_text(txt_invalid_number, "Nombor tidak sah");
    set_ui_text(txt_is_not_a_project, "%1 bukan projek:");
    // "ia" has no gender, so this clause can refer to a part, a row or a file alike. The
    // Lithuanian counterpart is bound to a feminine noun, so a reuse that reads well here may not
    // read well there.
    set_ui_text(txt_it_cannot_be_planned, "ia tidak dapat dirancang");
    set_ui_text(txt_it_holds_no, "ia tidak mengandungi %1");
    set_ui_text(txt_it_holds_no_rows, "ia tidak mengandungi baris");
    // First of a group of clauses saying what a path turned out to be: device, folder, named pipe,
    // socket, symbolic link. They begin in lower case and have no full stop so that they can
    // follow a colon, as in "Tidak dapat mencipta fail: ia folder, bukan fail".
    set_ui_text(txt_it_is_a_device, "ia peranti");
    set_ui_text(txt_it_is_a_file_that_you_may_not_open, "ia fail yang anda tidak dibenarkan buka");
    set_ui_text(txt_it_is_a_folder_not_a_file, "ia folder, bukan fail");
    set_ui_text(txt_it_is_a_folder_that_is_not_empty, "ia folder yang tidak kosong");
    set_ui_text(txt_it_is_a_named_pipe, "ia paip bernama");
    set_ui_text(txt_it_is_a_socket, "ia soket");
    set_ui_text(txt_it_is_a_symbolic_link, "ia pautan simbolik");
    set_ui_text(txt_it_is_another_users_file, "ia fail pengguna lain yang anda tidak dibenarkan buka");
    set_ui_text(txt_it_is_not_a_regular_file, "ia bukan fail biasa");
    set_ui_text(txt_it_keeps_being_replaced, "ia terus diganti");
    // Puts the cause in the permissions of the file itself, with the user named as the one who may
    // not write. A write that fails for another reason, such as a full disk, would be explained
    // wrongly by it.
    set_ui_text(txt_it_is_read_only, "ia baca sahaja: kebenarannya tidak membenarkan anda menulis padanya");
    set_ui_text(txt_its_content_could_not_be_written, "kandungannya tidak dapat ditulis");
    set_ui_text(txt_its_link_cannot_be_followed, "pautannya tidak dapat diikuti");
    // Speaks of the file's owner, not of the user who is saving. It describes a replacement that
    // would succeed and yet leave the owner unable to read the result, so it belongs to a check
    // made before the old file is replaced.
    set_ui_text(txt_its_owner_could_not_read_it,
                "pemiliknya tidak dapat membaca fail yang ditulis di tempatnya");
    set_ui_text(txt_label, "Label");
    // Identical to txt_label because Malay does not mark the plural here. Both ids are still
    // needed, as Lithuanian has two different forms.
    set_ui_text(txt_labels, "Label");
    set_ui_text(txt_layer_s_name, "Nama lapisan");
    set_ui_text(txt_left, "Meninggalkan");
    set_ui_text(txt_length, "Panjang");
    // The noun comes before the number, the reverse of the Lithuanian order: a.csv and 12 give
    // "a.csv, baris 12".
    set_ui_text(txt_line_of_file, "%1, baris %2");
    // The numbers announced are those of lines in the file, as the bracket says. Positions in the
    // list of parts would differ from them as soon as a line has been left out, and would send the
    // user to the wrong line.
    set_ui_text(txt_lines_that_did_not_read_as_parts,
                "Baris fail yang tidak dapat dibaca sebagai kepingan (nombornya dalam fail)");
    set_ui_text(txt_load_and_append, "Muatkan dan masukkan");
    set_ui_text(txt_margins_for_paper, "Margin untuk kertas");
    set_ui_text(txt_margins_of_the_label, "Margin label");
    set_ui_text(txt_material, "Bahan");
    set_ui_text(txt_maximal_cut_length, "Panjang potongan maksimum");
    set_ui_text(txt_measurement_unit, "Unit pengukuran");
    set_ui_text(txt_minimal_break_length, "Panjang minimum jalur baki");
    set_ui_text(txt_minimal_break_size, "Saiz rehat minimum");
    set_ui_text(txt_minimal_useful_size, "Saiz yang berguna minimum");
    set_ui_text(txt_move_piece, "Pindahkan sekeping");
    set_ui_text(txt_name, "Nama");
    set_ui_text(txt_new_version, "Versi baru");
    set_ui_text(txt_no_temporary_file_beside_it, "tidak dapat mencipta fail sementara di sebelahnya:");
    // The possible causes are fixed text: too few pieces in stock, pieces not enabled, differing
    // materials and other wrong settings. The message does not say which one applies, so a new
    // reason for leaving pieces out has to be added to the list by hand.
    set_ui_text(txt_not_all_pieces_have_been,
                "Tidak semua bahagian telah dioptimumkan. Sebab-sebab yang mungkin: Tidak ada potongan yang "
                "cukup di Stok; Potongan tidak didayakan; Bahan keping dan Stok adalah berbeza; Parameter "
                "lain telah ditetapkan dengan salah.");
    set_ui_text(txt_not_an_xml_document, "bukan dokumen XML");
    // A warning before the export: "akan diganti" speaks of files that would be replaced, %1 out
    // of the %2 to be written, with the names in %3. After the export the texts for written and
    // unwritten files take over, with the same three kinds of argument.
    set_ui_text(txt_numbered_files_exist,
                "Fail yang akan diganti oleh eksport ini (%1 daripada %2 yang ditulisnya): %3.");
    // Concerns files the export will not touch: leftovers with numbers from an earlier export that
    // could be mistaken for sheets of this plan. For example, five old files and a new export of
    // three leave two behind, so %1 is 2 and %2 holds their two names.
    set_ui_text(txt_numbered_files_remain,
                "Fail bernombor daripada eksport terdahulu yang akan dibiarkan oleh eksport ini di sebelah "
                "failnya sendiri, dan boleh disangka lembaran pelan ini (%1): %2.");
    // The literal is split in the middle of "tidak dapat", so the blank after "tidak" has to stay
    // or the words run together. The closing colon leaves room for the file and the reason.
    set_ui_text(txt_numbered_files_not_exported, "Tiada apa yang dieksport: sebuah fail eksport ini tidak "
                                                 "dapat ditulis, dan setiap fail kekal seperti asal:");
    // Promises that the earlier files of the same names are as they were, but just for the %1
    // files that were not written. The others may already be new, which is why
    // txt_numbered_files_written exists beside it.
    set_ui_text(txt_numbered_files_not_written, "Fail eksport ini yang tidak ditulis (%1 daripada %2), fail "
                                                "terdahulu dengan nama yang sama kekal seperti asal: %3.");
    set_ui_text(txt_numbered_files_refused,
                "Tiada apa yang dieksport: fail eksport ini tidak dapat ditulis (%1 daripada %2):");
    set_ui_text(txt_numbered_files_written, "Fail eksport ini yang ditulis (%1 daripada %2): %3.");
    // Bands and trims come off before the remainder is judged. A part 40 wide with 25 taken from
    // each side gives 40 - 50 = -10, and an exact 0 is covered as well, since both mean that
    // nothing is left.
    set_ui_text(txt_nothing_is_left_once,
                "tiada apa yang tinggal selepas band tepi atau potongan tepi ditolak");
    set_ui_text(txt_nothing_was_optimized, "Tiada apa yang dioptimumkan.");
    set_ui_text(txt_number_of_pieces, "Bilangan potongan");
    set_ui_text(txt_number_of_utilized_parts, "Bilangan bahagian yang digunakan");
    set_ui_text(txt_only_rectangular_sheet_parts, "hanya kepingan lembaran segi empat tepat dirancang");
    set_ui_text(txt_open, "Buka");
    set_ui_text(txt_options, "Pilihan");
    set_ui_text(txt_other_statistics, "Statistik lain");
    set_ui_text(txt_parts_the_grid_does_not_show, "%1 kepingan yang tidak ditunjukkan oleh jadual");
    set_ui_text(txt_pieces, "Keping");
    // Differs from txt_pieces, which has "Keping", so the title and the ordinary caption must keep
    // using their own ids.
    set_ui_text(txt_pieces_title, "PIECES");
    set_ui_text(txt_preview, "Pratonton");
    set_ui_text(txt_price, "Harga");
    set_ui_text(txt_print, "Cetak");
    set_ui_text(txt_printing, "Percetakan");
    set_ui_text(txt_priority, "Keutamaan");
    set_ui_text(txt_project, "Projek");
    set_ui_text(txt_quantity, "Kuantiti");
    set_ui_text(txt_results, "Keputusan");
    set_ui_text(txt_reused_waste, "Sisa semula");
    set_ui_text(txt_right, "Kanan");
    set_ui_text(txt_rotated, "Berputar");
    set_ui_text(txt_rotation, "Putaran");
    set_ui_text(txt_row, "baris");
    set_ui_text(txt_rows, "Baris");
    set_ui_text(txt_running_time, "masa berjalan");
    set_ui_text(txt_save, "Simpan");
    set_ui_text(txt_save_as, "Simpan sebagai");
    set_ui_text(txt_save_everything, "Simpan segala-galanya");
    set_ui_text(txt_save_it_in_utf8_instead,
                "Simpan fail dalam %1 dengan tanda tertib bait sahaja? Jika Tidak, tiada apa yang ditulis.");
    // %1 is the format offered and %2 the one used when the answer is No. Unlike the question
    // above it, No does not cancel: the parts are still saved, so the loss described to the user
    // beforehand then takes effect.
    set_ui_text(txt_save_the_parts_as_an_xml_file,
                "Simpan kepingan sebagai fail %1 sahaja? Tidak tetap menyimpannya sebagai %2.");
    set_ui_text(txt_scrap, "Scrap");
    set_ui_text(txt_scrap_s_size, "Saiz Scrap");
    set_ui_text(txt_settings, "Tetapan");
    set_ui_text(txt_sheet, "Lembaran");
    set_ui_text(txt_sizes, "Saiz");
    set_ui_text(txt_sort, "Susun");
    set_ui_text(txt_statistics, "Statistik");
    set_ui_text(txt_stock_title, "STOK");
    set_ui_text(txt_stopping, "Menghentikan...");
    set_ui_text(txt_tables, "Jadual");
    set_ui_text(txt_technical, "Teknikal");
    set_ui_text(txt_texture, "Tekstur");
    set_ui_text(txt_texture_direction, "Arah tekstur");
    // The bracket tells the user why the list is empty: the accepted plan has placed every part.
    // txt_the_parts_list_is_empty asks the same without that reason and is the one to use when no
    // accepted plan emptied the list.
    set_ui_text(txt_the_accepted_plan_placed_every_part,
                "Senarai kepingan kosong (pelan yang diterima telah meletakkan setiap kepingan). "
                "Menyimpannya akan menyebabkan %1 kehilangan %2 kepingannya. Simpan senarai kosong?");
    // %1 is the code page and %2 the file it belongs to, the two being joined by "halaman kod
    // bagi". The characters affected are described as "some" and are not listed, so no third
    // argument is expected.
    set_ui_text(txt_the_code_page_has_no_byte_for,
                "%1, halaman kod bagi %2, tiada bait untuk sesetengah aksara kepingan.");
    set_ui_text(txt_the_column_is_empty, "%1 kosong");
    // Column, value and decimal separator, in that order. With "Panjang", "12,5" and a full stop
    // it begins "Panjang 12,5 bukan nombor", pointing to the comma as the cause and not to the
    // digits.
    set_ui_text(txt_the_column_is_not_a_number,
                "%1 %2 bukan nombor yang ditulis dengan %3 sebagai pemisah perpuluhan");
    set_ui_text(txt_the_column_is_not_a_whole, "%1 %2 bukan nombor bulat");
    set_ui_text(txt_the_column_is_too_large, "%1 %2 terlalu besar");
    set_ui_text(txt_the_command_could_not_be_finished,
                "Arahan tidak dapat diselesaikan. Data anda dikekalkan; simpan kerja anda.");
    set_ui_text(txt_the_csv_format_cannot_keep,
                "Jika disimpan sebagai %1, kepingan dalam baris-baris ini akan kehilangan apa yang tidak "
                "dapat disimpan oleh format itu:");
    // Three arguments play different parts: %1 the format asked for, %2 why the file would not
    // open again, %3 the format proposed instead. The reason is followed by a full stop and an
    // empty line, so it should carry no punctuation of its own.
    set_ui_text(txt_the_csv_would_not_open_again,
                "Jika disimpan sebagai %1, fail tidak akan dapat dibuka semula: %2.\n\nSimpan kepingan "
                "sebagai fail %3 sahaja? Jika Tidak, tiada apa yang ditulis.");
    set_ui_text(txt_the_data_are_empty, "Data kosong!");
    set_ui_text(txt_the_fields_are_not_separated_by,
                "medan tidak dipisahkan oleh %1, pemisah yang dijangka oleh import ini");
    set_ui_text(txt_the_file_already_exists_replace, "%1 sudah wujud. Adakah anda mahu menggantikannya?");
    set_ui_text(txt_the_file_could_not_be_replaced, "fail tidak dapat diganti:");
    set_ui_text(
        txt_the_file_does_not_read_and,
        "Fail %1 tidak dapat dibaca (%2) dan tidak dapat dialihkan (%3). Ia dibiarkan seperti sedia ada.");
    // %3 is the name under which the unreadable file has been kept, so this text is true only
    // after the file has been moved or copied there. If that step fails, the text above applies,
    // where %3 is the reason and the file stays in place.
    set_ui_text(txt_the_file_does_not_read_it_was,
                "Fail %1 tidak dapat dibaca (%2). Ia disimpan sebagai %3 dan program bermula tanpanya.");
    set_ui_text(txt_the_file_is_not_a_parts_file,
                "Fail %1 bukan fail kepingan (%2 atau %3); tiada apa yang dimuatkan.");
    // The limit belongs to one optimization and counts pieces or sheets. The two texts that follow
    // name other limits, on elements and on rows. All three end by saying that nothing was loaded,
    // so a file over the limit has to be refused whole and not taken in part.
    set_ui_text(txt_the_file_holds_more_units,
                "Fail mengandungi lebih banyak keping atau lembaran daripada yang boleh diterima oleh satu "
                "pengoptimuman; tiada apa-apa dimuatkan");
    set_ui_text(txt_the_file_holds_more_elements, "Fail mengandungi lebih banyak elemen %1 daripada yang "
                                                  "boleh diterima oleh program; tiada apa-apa dimuatkan");
    set_ui_text(txt_the_file_holds_more_rows, "Fail mengandungi lebih banyak baris daripada yang boleh "
                                              "diterima oleh satu senarai; tiada apa-apa dimuatkan");
    set_ui_text(txt_the_fractional_values_must_be, "Nilai pecahan mesti dibulatkan kepada:");
    set_ui_text(txt_the_left_and_right_margins,
                "Margin kiri dan kanan tidak meninggalkan ruang untuk label.");
    set_ui_text(txt_the_length_of_the_cut, "Panjang potong");
    set_ui_text(txt_the_line_is_longer_than, "baris lebih panjang daripada %1 aksara");
    set_ui_text(
        txt_the_line_is_not_utf8,
        "baris bukan %1, seperti yang dinyatakan oleh tanda tertib bait fail; baris dibaca sebagai %2");
    // %1 opens the message and names the list concerned, %2 is the largest number of rows its file
    // can take. "tiada apa-apa diubah" requires the size to be checked before rows are added: with
    // a limit of 100, a list of 98 rows must refuse 3 more and stay at 98.
    set_ui_text(txt_the_list_would_hold_more_rows,
                "%1: senarai akan memuatkan lebih daripada %2 baris, melebihi yang boleh diterima oleh "
                "failnya; tiada apa-apa diubah.");
    // Tells the user that the program ends, and why: without the lock a second copy could undo
    // this copy's changes. It therefore does not fit a case where the program carries on without a
    // lock. %1 is used twice and %2 once.
    set_ui_text(txt_the_lock_file_cannot_be_made,
                "Program tidak dapat membuat fail kuncinya %1: %2. Tanpa kunci, salinan kedua program boleh "
                "membatalkan perubahan salinan ini, jadi program ditamatkan. Alih keluar %1 dan mulakan "
                "program semula.");
    set_ui_text(txt_the_margin_of_the_label_leaves, "Margin label tidak meninggalkan ruang untuk teksnya.");
    set_ui_text(txt_the_number_is_too_big,
                "Nombornya terlalu besar atau terlalu banyak digit setelah pemisah perpuluhan!");
    // %1 is the lower bound and %2 the upper one, as in the text for rows below. With 1 and 20 it
    // reads "antara 1 dan 20", so both have to be the bounds the input is really checked against.
    set_ui_text(txt_the_number_of_columns_must, "Bilangan lajur mesti antara %1 dan %2.");
    set_ui_text(txt_the_number_of_rows_must, "Bilangan baris mesti antara %1 dan %2.");
    set_ui_text(txt_the_optimization_cannot_go_on, "Pengoptimuman tidak dapat diteruskan: %1.");
    set_ui_text(txt_the_outline_has_too_many_vertices, "garis luar mempunyai terlalu banyak bucu");
    set_ui_text(txt_the_parts_could_not_be_saved, "Kepingan tidak dapat disimpan:");
    set_ui_text(txt_the_parts_file_does_not_read, "Fail kepingan %1 tidak dapat dibaca.");
    set_ui_text(txt_the_parts_have_been_changed, "Bahagian telah berubah. Adakah anda mahu menyimpannya?");
    set_ui_text(txt_the_parts_list_is_empty, "Senarai kepingan kosong. Menyimpannya akan menyebabkan %1 "
                                             "kehilangan %2 kepingannya. Simpan senarai kosong?");
    // "bukan ... mahupun" means neither one nor the other, so %2 and %3 are the two accepted
    // formats and %1 the refused name. A third format would need a new sentence, not just another
    // argument.
    set_ui_text(txt_the_parts_were_not_saved, "Kepingan tidak disimpan: %1 bukan fail %2 mahupun %3.");
    set_ui_text(txt_the_piece_does_not_fit, "Kepingan tidak muat dalam kawasan kosong ini.");
    set_ui_text(txt_the_plan_is_booked_already,
                "Pelan ini telah pun dibukukan, jadi pelan ini tidak boleh diterima lagi.");
    set_ui_text(txt_the_plan_would_hold_more,
                "Pelan akan memuatkan lebih banyak kepingan, potongan atau sisa daripada yang boleh diterima "
                "oleh fail projek; tiada apa-apa disisipkan.");
    set_ui_text(txt_the_program_is_already_running, "Program sudah berjalan. Gunakan tetingkap yang dibuka.");
    set_ui_text(txt_the_project_could_not_be_saved, "Projek tidak dapat disimpan:");
    set_ui_text(txt_the_quantity_is_negative, "kuantiti adalah negatif");
    set_ui_text(txt_the_range_for_scrap, "Julat untuk skrap");
    set_ui_text(txt_the_setting_is_negative, "tetapan adalah negatif atau bukan nombor");
    set_ui_text(txt_the_sheets_stay_grouped, "Kepingan kekal dikumpulkan: satu demi satu ia akan memuatkan "
                                             "lebih daripada %1 kepingan, melebihi satu pengoptimuman.");
    set_ui_text(txt_the_sheets_stay_grouped_by_cuts,
                "Kepingan kekal dikumpulkan: satu demi satu ia akan memuatkan lebih daripada %1 potongan "
                "atau sisa, melebihi yang boleh diterima oleh fail projek.");
    // The unit is part of the text, so %1 has to be a number of megabytes. A limit held as
    // 268435456 bytes must first be divided by 1048576, giving 256; passed unchanged it would
    // claim a limit of hundreds of millions of MB.
    set_ui_text(txt_the_sheets_stay_grouped_by_memory,
                "Kepingan kekal dikumpulkan: satu demi satu, kepingan, potongan, sisa dan teksnya akan "
                "menggunakan lebih daripada %1 MB memori.");
    set_ui_text(txt_the_size_is_negative, "saiz adalah negatif");
    set_ui_text(txt_the_size_is_not_a_number, "saiz bukan nombor");
    set_ui_text(txt_the_size_is_too_small, "saiz terlalu kecil untuk dipotong");
    set_ui_text(txt_the_stock_could_not_be_saved, "Stok tidak dapat disimpan:");
    set_ui_text(txt_the_stock_was_saved_without_its_backup,
                "Stok telah disimpan, tetapi salinan sandarannya tidak dapat ditulis:");
    set_ui_text(txt_the_top_and_bottom_margins,
                "Margin atas dan bawah tidak meninggalkan ruang untuk label.");
    set_ui_text(txt_the_width_is_missing, "lebar tiada");
    // "kelima belas" is the fifteenth column written out, so it does not follow a change in the
    // number of columns the format keeps. %1 names the format and %2 the rows that have values
    // beyond that column.
    set_ui_text(
        txt_the_xml_file_would_not_keep,
        "Fail %1 tidak akan menyimpan lajur selepas lajur kelima belas; baris yang mengandunginya: %2.");
    set_ui_text(txt_there_is_no_such_file, "fail itu tidak wujud");
    set_ui_text(
        txt_the_stock_does_not_hold_the_sheets,
        "Senarai stok tidak mengandungi setiap lembaran pelan ini, jadi pelan ini tidak boleh diterima.");
    set_ui_text(txt_there_is_not_enough_memory, "memori tidak mencukupi");
    set_ui_text(txt_thickness, "Ketebalan");
    set_ui_text(txt_title, "Tajuk");
    set_ui_text(txt_tolerance_for_edge_bands, "Toleransi untuk band tepi");
    set_ui_text(txt_tolerance_for_height, "Toleransi untuk ketinggian");
    // Range first, limit last: with 900, 1200 and 1000 it says "900 hingga 1200, paling banyak
    // 1000". The first two are the pieces and sheets at hand, the third is what one optimization
    // takes.
    set_ui_text(
        txt_too_many_pieces_and_sheets,
        "Terlalu banyak kepingan dan lembaran untuk satu pengoptimuman: %1 hingga %2, paling banyak %3.");
    set_ui_text(txt_top, "Teratas");
    set_ui_text(txt_total_used_area, "Jumlah kawasan yang digunakan");
    set_ui_text(txt_too_long_to_edit_in_its_cell,
                "Teks ini terlalu panjang untuk disunting dalam selnya (lebih daripada %1 aksara). Ia kekal "
                "seperti sedia ada; teks yang ditaip di atas sel akan menggantikannya.");
    // The signs = and | and the blank are the input itself, and the blank stands for no direction.
    // They have to match what the texture cell accepts and are not to be translated.
    set_ui_text(txt_type_a_texture_direction,
                "Taip = atau | untuk arah tekstur, atau ruang kosong untuk tiada.");
    set_ui_text(txt_trim, "Memotong");
    set_ui_text(txt_undo_accept, "Undo Terima");
    set_ui_text(txt_updates, "Kemas kini");
    set_ui_text(txt_use_it, "Gunakannya");
    // %1 takes the caption of a tick box, so that the note shows the same words the user sees on
    // screen. Passing txt_use_it would give "Gunakannya tidak ditanda".
    set_ui_text(txt_use_it_not_ticked, "%1 tidak ditanda");
    set_ui_text(txt_utilized_parts, "Bahagian yang digunakan");
    set_ui_text(txt_utilized_sheets, "Lembaran yang digunakan");
    set_ui_text(txt_value, "Nilai");
    set_ui_text(txt_value_must_be_greater_than, "Nilai mestilah lebih besar daripada sifar");
    set_ui_text(txt_values_without_a_csv_column, "Nilai tanpa lajur %1 (garis luar, sudut potongan serong, "
                                                 "langkah putaran, pencerminan, tebal jalur tepi, pengecam)");
    // Subject first, reason after the colon. The reason clauses in lower case fit %2 directly:
    // "a.csv tidak disimpan: memori tidak mencukupi".
    set_ui_text(txt_was_not_saved, "%1 tidak disimpan: %2");
    set_ui_text(txt_what_should_i_print, "Apa yang perlu saya cetak");
    set_ui_text(txt_width, "Lebar");
    set_ui_text(txt_writing_failed, "penulisan gagal:");
    set_ui_text(txt_you_already_have_the_latest, "Anda sudah memasang versi terbaru!");
    set_ui_text(txt_you_cannot_mix_fractional_values,
                "Anda tidak boleh menggabungkan nilai fraksional dengan nilai sebenar!");
}
