#include "texts/ui_texts.h"

void fill_ui_texts_malaysian()
{
    set_ui_text(txt_2_panels, "2 panel");
    set_ui_text(txt_about, "Mengenai");
    set_ui_text(txt_accept, "Terima");
    set_ui_text(txt_adhesive_labels, "Label pelekat");
    set_ui_text(txt_all_discarded_scrap, "Semua skrap dibuang");
    set_ui_text(txt_all_reused_scrap, "Semua skrap yang digunakan semula");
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
    set_ui_text(txt_change_cut_direction, "Tukar arahan potong");
    set_ui_text(txt_clear, "Jelas");
    set_ui_text(txt_color, "Warna");
    set_ui_text(txt_columns, "Lajur");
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
    set_ui_text(txt_grinding, "Pengisaran");
    set_ui_text(txt_group_identical_sheets, "Pengumpulan lembaran yang sama");
    set_ui_text(txt_insert_piece, "Masukkan sekeping");
    set_ui_text(txt_interface, "Antara muka");
    set_ui_text(txt_interface_settings, "Tetapan antara muka");
    set_ui_text(txt_invalid_number, "Nombor tidak sah");
    set_ui_text(txt_label, "Label");
    set_ui_text(txt_labels, "Label");
    set_ui_text(txt_layer_s_name, "Nama lapisan");
    set_ui_text(txt_left, "Meninggalkan");
    set_ui_text(txt_length, "Panjang");
    set_ui_text(txt_load_and_append, "Muatkan dan masukkan");
    set_ui_text(txt_margins_for_paper, "Margin untuk kertas");
    set_ui_text(txt_margins_of_the_label, "Margin label");
    set_ui_text(txt_material, "Bahan");
    set_ui_text(txt_maximal_cut_length, "Panjang potongan maksimum");
    set_ui_text(txt_measurement_unit, "Unit pengukuran");
    set_ui_text(txt_minimal_break_size, "Saiz rehat minimum");
    set_ui_text(txt_minimal_useful_size, "Saiz yang berguna minimum");
    set_ui_text(txt_move_piece, "Pindahkan sekeping");
    set_ui_text(txt_name, "Nama");
    set_ui_text(txt_new_version, "Versi baru");
    set_ui_text(txt_not_all_pieces_have_been,
                "Tidak semua bahagian telah dioptimumkan. Sebab-sebab yang mungkin: Tidak ada potongan yang "
                "cukup di Stok; Potongan tidak didayakan; Bahan keping dan Stok adalah berbeza; Parameter "
                "lain telah ditetapkan dengan salah.");
    set_ui_text(txt_number_of_pieces, "Bilangan potongan");
    set_ui_text(txt_number_of_utilized_parts, "Bilangan bahagian yang digunakan");
    set_ui_text(txt_open, "Buka");
    set_ui_text(txt_options, "Pilihan");
    set_ui_text(txt_other_statistics, "Statistik lain");
    set_ui_text(txt_pieces, "Keping");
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
    set_ui_text(txt_scrap, "Scrap");
    set_ui_text(txt_scrap_s_size, "Saiz Scrap");
    set_ui_text(txt_settings, "Tetapan");
    set_ui_text(txt_sheet, "Lembaran");
    set_ui_text(txt_sizes, "Saiz");
    set_ui_text(txt_sort, "Susun");
    set_ui_text(txt_statistics, "Statistik");
    set_ui_text(txt_stock_title, "STOK");
    set_ui_text(txt_tables, "Jadual");
    set_ui_text(txt_technical, "Teknikal");
    set_ui_text(txt_texture, "Tekstur");
    set_ui_text(txt_texture_direction, "Arah tekstur");
    set_ui_text(txt_the_data_are_empty, "Data kosong!");
    set_ui_text(txt_the_file_holds_more_units,
                "Fail mengandungi lebih banyak keping atau lembaran daripada yang boleh diterima oleh satu "
                "pengoptimuman; tiada apa-apa dimuatkan");
    set_ui_text(txt_the_fractional_values_must_be, "Nilai pecahan mesti dibulatkan kepada:");
    set_ui_text(txt_the_length_of_the_cut, "Panjang potong");
    set_ui_text(txt_the_number_is_too_big,
                "Nombornya terlalu besar atau terlalu banyak digit setelah pemisah perpuluhan!");
    set_ui_text(txt_the_parts_have_been_changed, "Bahagian telah berubah. Adakah anda mahu menyimpannya?");
    set_ui_text(txt_the_range_for_scrap, "Julat untuk skrap");
    set_ui_text(txt_thickness, "Ketebalan");
    set_ui_text(txt_title, "Tajuk");
    set_ui_text(txt_tolerance_for_edge_bands, "Toleransi untuk band tepi");
    set_ui_text(txt_tolerance_for_height, "Toleransi untuk ketinggian");
    set_ui_text(txt_top, "Teratas");
    set_ui_text(txt_total_used_area, "Jumlah kawasan yang digunakan");
    set_ui_text(txt_trim, "Memotong");
    set_ui_text(txt_undo_accept, "Undo Terima");
    set_ui_text(txt_updates, "Kemas kini");
    set_ui_text(txt_use_it, "Gunakannya");
    set_ui_text(txt_utilized_parts, "Bahagian yang digunakan");
    set_ui_text(txt_utilized_sheets, "Lembaran yang digunakan");
    set_ui_text(txt_value, "Nilai");
    set_ui_text(txt_value_must_be_greater_than, "Nilai mestilah lebih besar daripada sifar");
    set_ui_text(txt_what_should_i_print, "Apa yang perlu saya cetak");
    set_ui_text(txt_width, "Lebar");
    set_ui_text(txt_you_already_have_the_latest, "Anda sudah memasang versi terbaru!");
    set_ui_text(txt_you_cannot_mix_fractional_values,
                "Anda tidak boleh menggabungkan nilai fraksional dengan nilai sebenar!");
}
