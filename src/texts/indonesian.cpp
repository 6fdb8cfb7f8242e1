/*
 * Gives the program its Indonesian interface wording by pairing text ids with string literals
 * through set_ui_text, one flat run of calls with no branches and no state of its own. The entries
 * are of three kinds: short labels, whole sentences for messages and questions, and lower-case
 * fragments that continue a longer message. Markers %1, %2 and %3 hold the places of values known
 * only at run time, so a translation may move them within a sentence but must keep the meaning of
 * each number. The literals here are plain ASCII, so the source encoding has no effect on them.
 */
#include "texts/ui_texts.h"

// Takes no argument and reports nothing back; the calls run from top to bottom without a check
// between them. Each call names a different id, so no entry here overwrites an earlier one. The
// ids follow a roughly alphabetical order, which only helps in finding them. A new text needs its
// own call, because nothing here supplies wording for an id that is left out.
void fill_ui_texts_indonesian()
{
    set_ui_text(txt_2_panels, "2 panel");
    // %1 is the character limit, kept out of the wording so that the number has one source. With
    // 500 it reads "paling banyak 500 karakter". The second half tells the user that the text was
    // refused, not shortened.
    set_ui_text(txt_a_cell_editor_holds_at_most,
                "Editor sel menampung paling banyak %1 karakter: teks tidak diterima.");
    set_ui_text(txt_a_section_of_it_does_not_read, "salah satu bagiannya tidak dapat dibaca");
    // Names two causes for one effect, a text that changes when it is read back: control
    // characters, or bytes that do not belong to the encoding named by %1.
    set_ui_text(txt_a_text_that_would_read_back_otherwise,
                "Teks yang akan terbaca kembali secara berbeda (karakter kontrol, atau byte yang bukan %1)");
    // One text covers two conditions, a negative trim and one that is not a number, so either
    // check can use it. The setting further down is worded the same way, while sizes have a
    // separate text for each case.
    set_ui_text(txt_a_trim_is_negative, "pangkasan tepi negatif atau bukan angka");
    set_ui_text(txt_about, "Tentang");
    set_ui_text(txt_accept, "Menerima");
    set_ui_text(txt_adhesive_labels, "Label perekat");
    set_ui_text(txt_all_discarded_scrap, "Semua memo yang dibuang");
    set_ui_text(txt_all_reused_scrap, "Semua memo bekas");
    set_ui_text(txt_an_internal_error_occurred, "terjadi kesalahan internal");
    set_ui_text(txt_an_optimization_parameter, "Sebuah parameter optimasi");
    set_ui_text(txt_an_optimization_parameter_is_a, "Parameter optimisasi adalah bilangan real.");
    set_ui_text(txt_an_optimization_parameter_is_fractional, "Parameter optimisasi adalah angka pecahan.");
    set_ui_text(txt_area_of_utilized_parts, "Area bagian yang digunakan");
    set_ui_text(txt_area_of_utilized_sheets, "Luas lembar yang digunakan");
    set_ui_text(txt_as_it_is, "Apa adanya");
    set_ui_text(txt_ascending, "Naik");
    set_ui_text(txt_automatic, "Otomatis");
    set_ui_text(txt_bottom, "Bawah");
    set_ui_text(txt_cannot_connect_to_the_internet,
                "Tidak dapat terhubung ke Internet! Silakan kunjungi situs web kami dari browser.");
    set_ui_text(txt_cannot_create_file, "Tidak dapat membuat berkas:");
    set_ui_text(txt_cells_right_of_the_last_column,
                "Sel di sebelah kanan kolom terakhir tabel tidak ditempel: %1");
    set_ui_text(txt_change_cut_direction, "Ubah arah pemotongan");
    set_ui_text(txt_clear, "Bersih");
    // Adjacent literals are joined by the compiler with nothing between them, so the space before
    // the closing quote is what separates "ditulis." from "Tutup". The same holds for each text
    // below that is split in mid-sentence. Five questions about closing follow, told apart by what
    // failed; in this one the stock itself was saved, but neither its backup nor the settings
    // were.
    set_ui_text(txt_close_without_a_backup_and_the_settings,
                "Persediaan telah disimpan, tetapi salinan cadangannya dan pengaturan tidak dapat ditulis. "
                "Tutup program tanpa keduanya?");
    // Stock saved, backup alone failed. The wording must keep saying that the stock is safe, since
    // that is what separates this question from the one asked when the stock itself could not be
    // saved.
    set_ui_text(txt_close_without_a_backup_of_the_stock,
                "Persediaan telah disimpan, tetapi salinan cadangannya tidak dapat ditulis. Tutup program "
                "tanpa salinan cadangan?");
    set_ui_text(txt_close_without_saving_the_settings,
                "Pengaturan tidak dapat disimpan. Tutup program tanpa menyimpannya?");
    set_ui_text(txt_close_without_saving_the_stock,
                "Persediaan tidak dapat disimpan. Tutup program tanpa menyimpan persediaan?");
    // Covers both failures in a single question, so one answer accepts the loss of the stock
    // changes and of the settings together.
    set_ui_text(txt_close_without_saving_the_stock_and_the_settings,
                "Persediaan dan pengaturan tidak dapat disimpan. Tutup program tanpa menyimpannya?");
    set_ui_text(txt_color, "Warna");
    set_ui_text(txt_columns, "Kolom");
    set_ui_text(txt_control_characters_were_replaced,
                "karakter kontrol, yang tidak dapat dimuat dalam berkas, diganti dengan spasi");
    set_ui_text(txt_current_date, "Tanggal sekarang");
    set_ui_text(txt_current_version, "Versi sekarang");
    set_ui_text(txt_custom_message, "Pesan khusus");
    set_ui_text(txt_customer, "Pelanggan");
    set_ui_text(txt_customer_name, "Nama Pelanggan");
    set_ui_text(txt_cut_thickness, "Ketebalan potong");
    set_ui_text(txt_cuts, "Pemotongan");
    set_ui_text(txt_delete, "Menghapus");
    set_ui_text(txt_delete_piece, "Hapus bagian");
    set_ui_text(txt_delete_row, "Hapus baris");
    set_ui_text(txt_descending, "Menurun");
    set_ui_text(txt_direction, "Arah");
    set_ui_text(txt_disposed_scrap, "Memo bekas");
    set_ui_text(txt_do_you_want_to_delete, "Apakah Anda ingin menghapus data?");
    set_ui_text(txt_do_you_want_to_save, "Apakah Anda ingin menyimpan bagian?");
    set_ui_text(txt_download, "Unduh");
    set_ui_text(txt_drawing, "Gambar");
    set_ui_text(txt_edge_bands, "Band tepi");
    set_ui_text(txt_export, "Ekspor");
    set_ui_text(txt_export_all_diagrams, "Ekspor semua diagram");
    set_ui_text(txt_export_all_to_a_single, "Ekspor semua ke satu file");
    set_ui_text(txt_export_options, "Opsi ekspor");
    // The text refers to the answer "Tidak" by name and says that it writes nothing. The dialog
    // that shows it has to offer a choice called that, and the choice has to cancel the whole
    // export.
    set_ui_text(txt_export_all_the_same, "Tetap ekspor? Jika Tidak, tidak ada yang ditulis.");
    // %1 is the expected number of columns, %2 describes them and %3 is the number found. With 5
    // and 4 it reads "diharapkan 5 kolom (...), ditemukan 4"; swapping %1 and %3 would still read
    // well but say the opposite.
    set_ui_text(txt_fields_expected, "diharapkan %1 kolom (%2), ditemukan %3");
    set_ui_text(txt_grinding, "Penggilingan");
    set_ui_text(txt_group_identical_sheets, "Kelompokkan lembaran identik");
    set_ui_text(txt_insert_piece, "Masukkan bagian");
    set_ui_text(txt_interface, "Antarmuka");
    set_ui_text(txt_interface_settings, "Pengaturan antarmuka");
    set_ui_text(txt_invalid_number, "Nomor tidak valid");
    set_ui_text(txt_is_not_a_project, "%1 bukan proyek:");
    // Starts a group of reasons in lower case and without a full stop, made to follow other words.
    // "ini folder, bukan berkas", for example, fits after the colon of "%1 tidak disimpan: %2". A
    // capital or a full stop added here would end up in the middle of a sentence.
    set_ui_text(txt_it_cannot_be_planned, "tidak dapat direncanakan");
    set_ui_text(txt_it_holds_no, "tidak berisi %1");
    set_ui_text(txt_it_holds_no_rows, "tidak berisi baris");
    set_ui_text(txt_it_is_a_device, "ini perangkat");
    set_ui_text(txt_it_is_a_file_that_you_may_not_open, "ini berkas yang tidak boleh Anda buka");
    set_ui_text(txt_it_is_a_folder_not_a_file, "ini folder, bukan berkas");
    set_ui_text(txt_it_is_a_folder_that_is_not_empty, "ini folder yang tidak kosong");
    set_ui_text(txt_it_is_a_named_pipe, "ini pipa bernama");
    set_ui_text(txt_it_is_a_socket, "ini soket");
    set_ui_text(txt_it_is_a_symbolic_link, "ini tautan simbolik");
    set_ui_text(txt_it_is_another_users_file, "ini berkas milik pengguna lain yang tidak boleh Anda buka");
    set_ui_text(txt_it_is_not_a_regular_file, "ini bukan berkas biasa");
    set_ui_text(txt_it_keeps_being_replaced, "ini terus diganti");
    set_ui_text(txt_it_is_read_only, "ini hanya-baca: izinnya tidak mengizinkan Anda menulis ke dalamnya");
    set_ui_text(txt_its_content_could_not_be_written, "isinya tidak dapat ditulis");
    set_ui_text(txt_its_link_cannot_be_followed, "tautannya tidak dapat diikuti");
    // Concerns the file that would be written in place of the old one: its owner could not read
    // the replacement. It is not about the current user's own access, which other reasons in this
    // group cover.
    set_ui_text(txt_its_owner_could_not_read_it,
                "pemiliknya tidak akan dapat membaca berkas yang ditulis sebagai penggantinya");
    // Singular and plural share one word, as Indonesian nouns need no plural ending. Both ids
    // still need their own entry, because each is looked up by itself.
    set_ui_text(txt_label, "Label");
    set_ui_text(txt_labels, "Label");
    set_ui_text(txt_layer_s_name, "Nama layer");
    set_ui_text(txt_left, "Kiri");
    set_ui_text(txt_length, "Panjangnya");
    // Joins a file and a line number into one location, such as "a.csv, baris 12".
    set_ui_text(txt_line_of_file, "%1, baris %2");
    set_ui_text(txt_lines_that_did_not_read_as_parts,
                "Baris berkas yang tidak terbaca sebagai potongan (nomornya dalam berkas)");
    set_ui_text(txt_load_and_append, "Muat dan tambahkan");
    set_ui_text(txt_margins_for_paper, "Margin untuk kertas");
    set_ui_text(txt_margins_of_the_label, "Margin label");
    set_ui_text(txt_material, "Bahan");
    set_ui_text(txt_maximal_cut_length, "Panjang potong maksimal");
    set_ui_text(txt_measurement_unit, "Unit pengukuran");
    set_ui_text(txt_minimal_break_length, "Panjang minimal sisa potongan");
    set_ui_text(txt_minimal_break_size, "Ukuran istirahat minimal");
    set_ui_text(txt_minimal_useful_size, "Ukuran bermanfaat minimal");
    set_ui_text(txt_move_piece, "Pindahkan bagian");
    set_ui_text(txt_name, "Nama");
    set_ui_text(txt_new_version, "Versi baru");
    set_ui_text(txt_no_temporary_file_beside_it, "tidak dapat membuat berkas sementara di sebelahnya:");
    set_ui_text(txt_not_all_pieces_have_been,
                "Tidak semua bagian telah dioptimalkan. Kemungkinan penyebabnya: Stok tidak cukup; Potongan "
                "tidak diaktifkan; Bahan potongan dan Stok berbeda; Parameter lain salah diatur.");
    set_ui_text(txt_not_an_xml_document, "bukan dokumen XML");
    // %1 counts the existing files that would be replaced, %2 the files the export writes and %3
    // lists the former. With 3 and 10 it reads "3 dari 10 yang ditulisnya".
    set_ui_text(txt_numbered_files_exist,
                "Berkas yang akan diganti ekspor ini (%1 dari %2 yang ditulisnya): %3.");
    // Here %2 is the list itself, not a total as in the neighbouring export texts, because files
    // left over from an earlier export are not part of the current one. The sentence explains the
    // risk: they could be taken for sheets of this plan.
    set_ui_text(txt_numbered_files_remain,
                "Berkas bernomor dari ekspor sebelumnya yang akan dibiarkan ekspor ini di samping berkasnya "
                "sendiri, tempat berkas itu bisa dikira lembar rencana ini (%1): %2.");
    // Promises that every file is as it was before, so it suits only an export that failed without
    // leaving any change behind. A partly finished export is described by the pair of texts for
    // files written and not written.
    set_ui_text(txt_numbered_files_not_exported, "Tidak ada yang diekspor: sebuah berkas ekspor ini tidak "
                                                 "dapat ditulis, dan setiap berkas tetap seperti semula:");
    // Counterpart of the text for written files, with the same marker order: count, total, list.
    // It adds that older files of the same names are unchanged, so the user knows that a file
    // found under such a name may be from an earlier export.
    set_ui_text(txt_numbered_files_not_written, "Berkas ekspor ini yang tidak ditulis (%1 dari %2), berkas "
                                                "sebelumnya dengan nama yang sama tetap seperti semula: %3.");
    set_ui_text(txt_numbered_files_refused,
                "Tidak ada yang diekspor: berkas ekspor ini tidak dapat ditulis (%1 dari %2):");
    set_ui_text(txt_numbered_files_written, "Berkas ekspor ini yang ditulis (%1 dari %2): %3.");
    set_ui_text(txt_nothing_is_left_once,
                "tidak ada yang tersisa setelah band tepi atau pangkasan dikurangi");
    set_ui_text(txt_nothing_was_optimized, "Tidak ada yang dioptimalkan.");
    set_ui_text(txt_number_of_pieces, "Jumlah potongan");
    set_ui_text(txt_number_of_utilized_parts, "Jumlah bagian yang digunakan");
    set_ui_text(txt_only_rectangular_sheet_parts, "hanya potongan lembar persegi panjang yang direncanakan");
    set_ui_text(txt_open, "Buka");
    set_ui_text(txt_options, "Pilihan");
    set_ui_text(txt_other_statistics, "Statistik lainnya");
    set_ui_text(txt_parts_the_grid_does_not_show, "%1 potongan yang tidak ditampilkan tabel");
    set_ui_text(txt_pieces, "Potongan");
    set_ui_text(txt_pieces_title, "Potongan");
    set_ui_text(txt_preview, "Pratinjau");
    set_ui_text(txt_price, "Harga");
    set_ui_text(txt_print, "Mencetak");
    set_ui_text(txt_printing, "Pencetakan");
    set_ui_text(txt_priority, "Prioritas");
    set_ui_text(txt_project, "Proyek");
    set_ui_text(txt_quantity, "Kuantitas");
    set_ui_text(txt_results, "Hasil");
    set_ui_text(txt_reused_waste, "Limbah yang digunakan kembali");
    set_ui_text(txt_right, "Kanan");
    set_ui_text(txt_rotated, "Diputar");
    set_ui_text(txt_rotation, "Rotasi");
    set_ui_text(txt_row, "baris");
    set_ui_text(txt_rows, "Baris");
    set_ui_text(txt_running_time, "Durasi");
    set_ui_text(txt_save, "Menyimpan");
    set_ui_text(txt_save_as, "Simpan sebagai");
    set_ui_text(txt_save_everything, "Simpan semuanya");
    // "Tidak" means that nothing is written, so the choice is between the encoding in %1 and no
    // file at all. The question about saving parts as another file type gives the same answer a
    // different effect.
    set_ui_text(txt_save_it_in_utf8_instead,
                "Simpan berkas dalam %1 dengan tanda urutan byte saja? Jika Tidak, tidak ada yang ditulis.");
    // Here "Tidak" still saves, in the format named by %2, while agreeing saves in the format of
    // %1. Reusing the wording of the question above would wrongly tell the user that refusing
    // writes nothing.
    set_ui_text(txt_save_the_parts_as_an_xml_file,
                "Simpan potongan sebagai berkas %1 saja? Tidak tetap menyimpannya sebagai %2.");
    set_ui_text(txt_scrap, "Membatalkan");
    set_ui_text(txt_scrap_s_size, "Ukuran memo");
    set_ui_text(txt_settings, "Pengaturan");
    set_ui_text(txt_sheet, "Lembar");
    set_ui_text(txt_sizes, "Ukuran");
    set_ui_text(txt_sort, "Menyortir");
    set_ui_text(txt_statistics, "Statistik");
    set_ui_text(txt_stock_title, "PERSEDIAAN");
    set_ui_text(txt_stopping, "Menghentikan...");
    set_ui_text(txt_tables, "Tabel");
    set_ui_text(txt_technical, "Teknis");
    set_ui_text(txt_texture, "Tekstur");
    set_ui_text(txt_texture_direction, "Arah serat");
    // Used for a list that is empty because an accepted plan placed every part; the text for a
    // plain empty list lacks that explanation. In both, %1 is what loses its content and %2 the
    // number of parts lost, so 40 gives "kehilangan 40 potongannya".
    set_ui_text(txt_the_accepted_plan_placed_every_part,
                "Daftar potongan kosong (rencana yang diterima telah menempatkan semua potongan). "
                "Menyimpannya akan membuat %1 kehilangan %2 potongannya. Simpan daftar kosong?");
    set_ui_text(txt_the_code_page_has_no_byte_for,
                "%1, halaman kode %2, tidak memiliki byte untuk beberapa karakter potongan.");
    set_ui_text(txt_the_column_is_empty, "%1 kosong");
    // %1 names the column, %2 is the text found there and %3 the decimal separator in force. With
    // "." expected, a length of 12,5 gives "Panjang 12,5 bukan angka yang ditulis dengan . sebagai
    // pemisah desimal", which shows why the value was refused.
    set_ui_text(txt_the_column_is_not_a_number,
                "%1 %2 bukan angka yang ditulis dengan %3 sebagai pemisah desimal");
    set_ui_text(txt_the_column_is_not_a_whole, "%1 %2 bukan bilangan bulat");
    set_ui_text(txt_the_column_is_too_large, "%1 %2 terlalu besar");
    set_ui_text(txt_the_command_could_not_be_finished,
                "Perintah tidak dapat diselesaikan. Data Anda tetap tersimpan; simpan pekerjaan Anda.");
    set_ui_text(txt_the_csv_format_cannot_keep, "Jika disimpan sebagai %1, potongan pada baris-baris ini "
                                                "akan kehilangan apa yang tidak dapat disimpan format itu:");
    // The two newlines put a blank line between the explanation and the question. %1 is the format
    // that would fail, %2 the reason and %3 the format offered instead.
    set_ui_text(txt_the_csv_would_not_open_again,
                "Jika disimpan sebagai %1, berkas tidak akan bisa dibuka lagi: %2.\n\nSimpan potongan "
                "sebagai berkas %3 saja? Jika Tidak, tidak ada yang ditulis.");
    set_ui_text(txt_the_data_are_empty, "Data kosong!");
    set_ui_text(txt_the_fields_are_not_separated_by,
                "kolom-kolomnya tidak dipisahkan oleh %1, pemisah yang diharapkan impor ini");
    set_ui_text(txt_the_file_already_exists_replace, "%1 sudah ada. Apakah Anda ingin menggantinya?");
    set_ui_text(txt_the_file_could_not_be_replaced, "berkas tidak dapat diganti:");
    // Both parentheses hold reasons: %2 why the file could not be read, %3 why it could not be
    // moved. The file stays where it is.
    set_ui_text(
        txt_the_file_does_not_read_and,
        "Berkas %1 tidak dapat dibaca (%2) dan tidak dapat dipindahkan (%3). Berkas dibiarkan apa adanya.");
    // %3 has another meaning than in the previous text: it is the name under which the unreadable
    // file was kept. Passing the arguments of one message to the other would show a reason where a
    // file name belongs.
    set_ui_text(
        txt_the_file_does_not_read_it_was,
        "Berkas %1 tidak dapat dibaca (%2). Berkas disimpan sebagai %3 dan program dimulai tanpanya.");
    set_ui_text(txt_the_file_is_not_a_parts_file,
                "Berkas %1 bukan berkas potongan (%2 atau %3); tidak ada yang dimuat.");
    set_ui_text(txt_the_file_holds_more_units, "Berkas berisi lebih banyak potongan atau lembar daripada "
                                               "yang dapat diterima satu optimasi; tidak ada yang dimuat");
    set_ui_text(
        txt_the_file_holds_more_elements,
        "Berkas berisi lebih banyak elemen %1 daripada yang dapat diterima program; tidak ada yang dimuat");
    set_ui_text(
        txt_the_file_holds_more_rows,
        "Berkas berisi lebih banyak baris daripada yang dapat diterima satu daftar; tidak ada yang dimuat");
    set_ui_text(txt_the_fractional_values_must_be, "Nilai fraksional harus dibulatkan menjadi:");
    set_ui_text(txt_the_left_and_right_margins, "Margin kiri dan kanan tidak menyisakan ruang untuk label.");
    set_ui_text(txt_the_length_of_the_cut, "Panjang luka");
    set_ui_text(txt_the_line_is_longer_than, "baris lebih panjang dari %1 karakter");
    // %1 is the encoding announced by the byte order mark and %2 the one the line was read in
    // after it failed to match. The line is still read, so this is a notice and not a refusal.
    set_ui_text(txt_the_line_is_not_utf8,
                "baris bukan %1, seperti yang dinyatakan tanda urutan byte berkas; baris dibaca sebagai %2");
    // States that nothing was changed, which holds only if the row limit in %2 is checked before
    // any row is added to the list named by %1.
    set_ui_text(txt_the_list_would_hold_more_rows, "%1: daftar akan memuat lebih dari %2 baris, melebihi "
                                                   "yang dapat diterima berkasnya; tidak ada yang diubah.");
    // %1 appears twice, in the complaint and again in the advice to delete the file, so both
    // places have to be filled with the same path. %2 is the reason. The text also explains why
    // the program stops: without the lock a second copy could undo this one's changes.
    set_ui_text(
        txt_the_lock_file_cannot_be_made,
        "Program tidak dapat membuat berkas kuncinya %1: %2. Tanpa kunci, salinan kedua program dapat "
        "membatalkan perubahan salinan ini, jadi program berhenti. Hapus %1 dan jalankan program lagi.");
    set_ui_text(txt_the_margin_of_the_label_leaves, "Margin label tidak menyisakan ruang untuk teksnya.");
    set_ui_text(txt_the_number_is_too_big,
                "Jumlahnya terlalu besar atau memiliki terlalu banyak digit setelah pemisah desimal!");
    set_ui_text(txt_the_number_of_columns_must, "Jumlah kolom harus antara %1 dan %2.");
    set_ui_text(txt_the_number_of_rows_must, "Jumlah baris harus antara %1 dan %2.");
    // The full stop follows the marker, so the reason should come without one. "memori tidak
    // cukup" gives "Optimasi tidak dapat dilanjutkan: memori tidak cukup."
    set_ui_text(txt_the_optimization_cannot_go_on, "Optimasi tidak dapat dilanjutkan: %1.");
    set_ui_text(txt_the_outline_has_too_many_vertices, "garis luar memiliki terlalu banyak titik sudut");
    set_ui_text(txt_the_parts_could_not_be_saved, "Potongan tidak dapat disimpan:");
    set_ui_text(txt_the_parts_file_does_not_read, "Berkas potongan %1 tidak dapat dibaca.");
    set_ui_text(txt_the_parts_have_been_changed,
                "Bagian-bagian telah diubah. Apakah Anda ingin menyimpannya?");
    set_ui_text(txt_the_parts_list_is_empty, "Daftar potongan kosong. Menyimpannya akan membuat %1 "
                                             "kehilangan %2 potongannya. Simpan daftar kosong?");
    set_ui_text(txt_the_parts_were_not_saved, "Potongan tidak disimpan: %1 bukan berkas %2 maupun %3.");
    set_ui_text(txt_the_piece_does_not_fit, "Potongan tidak muat di area kosong ini.");
    set_ui_text(txt_the_plan_is_booked_already,
                "Rencana ini sudah dibukukan, sehingga tidak dapat diterima lagi.");
    set_ui_text(txt_the_plan_would_hold_more,
                "Rencana akan memuat lebih banyak potongan, potongan gergaji, atau sisa daripada yang dapat "
                "diterima berkas proyek; tidak ada yang disisipkan.");
    set_ui_text(txt_the_program_is_already_running, "Program sudah berjalan. Gunakan jendela yang terbuka.");
    set_ui_text(txt_the_project_could_not_be_saved, "Proyek tidak dapat disimpan:");
    set_ui_text(txt_the_quantity_is_negative, "kuantitas negatif");
    set_ui_text(txt_the_range_for_scrap, "Rentang untuk memo");
    set_ui_text(txt_the_setting_is_negative, "pengaturan negatif atau bukan angka");
    // First of three texts for sheets that stay grouped, each naming a different limit: parts per
    // optimization here, then saw cuts or remnants that the project file accepts, then memory. %1
    // is the limit, not the amount that was reached.
    set_ui_text(txt_the_sheets_stay_grouped, "Lembar tetap dikelompokkan: satu per satu akan memuat lebih "
                                             "dari %1 potongan, melebihi satu optimasi.");
    set_ui_text(txt_the_sheets_stay_grouped_by_cuts,
                "Lembar tetap dikelompokkan: satu per satu akan memuat lebih dari %1 potongan gergaji atau "
                "sisa, melebihi yang dapat diterima berkas proyek.");
    // %1 is followed by a fixed "MB", so the value has to be given in megabytes and without a
    // unit.
    set_ui_text(txt_the_sheets_stay_grouped_by_memory,
                "Lembar tetap dikelompokkan: satu per satu potongan, garis potong, sisa, dan teksnya akan "
                "memakai lebih dari %1 MB memori.");
    set_ui_text(txt_the_size_is_negative, "ukuran negatif");
    set_ui_text(txt_the_size_is_not_a_number, "ukuran bukan angka");
    set_ui_text(txt_the_size_is_too_small, "ukuran terlalu kecil untuk dipotong");
    set_ui_text(txt_the_stock_could_not_be_saved, "Persediaan tidak dapat disimpan:");
    set_ui_text(txt_the_stock_was_saved_without_its_backup,
                "Persediaan telah disimpan, tetapi salinan cadangannya tidak dapat ditulis:");
    set_ui_text(txt_the_top_and_bottom_margins, "Margin atas dan bawah tidak menyisakan ruang untuk label.");
    set_ui_text(txt_the_width_is_missing, "lebar tidak ada");
    // The column limit is written out in words, "kelima belas" (fifteenth), and is not a marker.
    // If the number of columns kept in the file changes, this sentence has to be edited by hand.
    // %2 lists the rows affected.
    set_ui_text(txt_the_xml_file_would_not_keep,
                "Berkas %1 tidak akan menyimpan kolom setelah kolom kelima belas; baris yang memuatnya: %2.");
    set_ui_text(txt_there_is_no_such_file, "berkas itu tidak ada");
    set_ui_text(txt_the_stock_does_not_hold_the_sheets, "Daftar persediaan tidak memuat semua lembar rencana "
                                                        "ini, sehingga rencana ini tidak dapat diterima.");
    set_ui_text(txt_there_is_not_enough_memory, "memori tidak cukup");
    set_ui_text(txt_thickness, "Ketebalan");
    set_ui_text(txt_title, "Judul");
    set_ui_text(txt_tolerance_for_edge_bands, "Toleransi untuk pita tepi");
    set_ui_text(txt_tolerance_for_height, "Toleransi untuk tinggi badan");
    // %1 and %2 are the two ends of a range and %3 is the most that is accepted, so the total is
    // given as lying between two numbers and not as one exact count.
    set_ui_text(txt_too_many_pieces_and_sheets,
                "Terlalu banyak potongan dan lembar untuk satu optimasi: %1 hingga %2, paling banyak %3.");
    set_ui_text(txt_top, "Puncak");
    set_ui_text(txt_total_used_area, "Total area yang digunakan");
    set_ui_text(txt_too_long_to_edit_in_its_cell,
                "Teks ini terlalu panjang untuk diedit di selnya (lebih dari %1 karakter). Teks tetap "
                "seperti adanya; teks yang diketik di atas sel akan menggantikannya.");
    // The signs = and | are what the user types, so they stay as they are in translation and must
    // match what the texture column accepts. A space stands for no direction.
    set_ui_text(txt_type_a_texture_direction,
                "Ketik = atau | untuk arah tekstur, atau spasi untuk tanpa arah.");
    set_ui_text(txt_trim, "Memangkas");
    set_ui_text(txt_undo_accept, "Batalkan Terima");
    set_ui_text(txt_updates, "Pembaruan");
    set_ui_text(txt_use_it, "Gunakan");
    set_ui_text(txt_use_it_not_ticked, "%1 tidak dicentang");
    set_ui_text(txt_utilized_parts, "Bagian yang digunakan");
    set_ui_text(txt_utilized_sheets, "Lembar yang digunakan");
    set_ui_text(txt_value, "Nilai");
    set_ui_text(txt_value_must_be_greater_than, "Nilai harus lebih besar dari nol");
    // Lists in words the values for which the format in %1 has no column: outline, mitred corners,
    // rotation step, mirroring, edge band thickness and identifier. The list is fixed text, so it
    // has to be kept in step with the columns that the format really has.
    set_ui_text(txt_values_without_a_csv_column, "Nilai tanpa kolom %1 (garis luar, sudut potong miring, "
                                                 "langkah rotasi, pencerminan, tebal pita tepi, pengenal)");
    // General frame for a failed save: %1 is what was not saved and %2 the reason, which fits the
    // lower-case fragments above.
    set_ui_text(txt_was_not_saved, "%1 tidak disimpan: %2");
    set_ui_text(txt_what_should_i_print, "Apa yang harus saya cetak");
    set_ui_text(txt_width, "Lebar");
    set_ui_text(txt_writing_failed, "penulisan gagal:");
    set_ui_text(txt_you_already_have_the_latest, "Anda sudah menginstal versi terbaru!");
    // Refuses a mixture of the two kinds of number that the optimization parameter texts near the
    // top describe separately, real and fractional.
    set_ui_text(txt_you_cannot_mix_fractional_values,
                "Anda tidak dapat mencampur nilai fraksional dengan nilai nyata!");
}
