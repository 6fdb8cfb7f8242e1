/*
 * Hands the Turkish wording of the user interface to set_ui_text, one identifier and one literal
 * per call, from top to bottom without a condition. Turkish puts the verb last and marks cases
 * with endings, so a placeholder often stands elsewhere than in Thai, and a noun such as "dosyası"
 * after it carries the ending that a path or a number cannot take. Texts that begin in lower case
 * are largely reasons that follow a name or a colon; full sentences begin with a capital. The
 * numbers of the placeholders are what the values are matched by, so they have to keep their
 * meaning in each language.
 */
#include "texts/ui_texts.h"

void fill_ui_texts_turkish()
{
    set_ui_text(txt_2_panels, "2 panel");
    // %1 is the greatest number of characters, and the part after the colon gives the outcome: the
    // text was not taken in. With 255 it reads "en fazla 255 karakter alır".
    set_ui_text(txt_a_cell_editor_holds_at_most,
                "Bir hücrenin düzenleyicisi en fazla %1 karakter alır: metin alınmadı.");
    set_ui_text(txt_a_section_of_it_does_not_read, "bir bölümü okunamıyor");
    set_ui_text(txt_a_text_that_would_read_back_otherwise,
                "Farklı okunacak bir metin (bir denetim karakteri veya %1 olmayan baytlar)");
    set_ui_text(txt_a_trim_is_negative, "bir kenar kesimi negatif ya da sayı değil");
    set_ui_text(txt_about, "Hakkında");
    set_ui_text(txt_accept, "Kabul et");
    set_ui_text(txt_adhesive_labels, "Yapışkanlı etiketler");
    set_ui_text(txt_all_discarded_scrap, "Atılan tüm atıklar");
    set_ui_text(txt_all_reused_scrap, "Yeniden kullanılan tüm atıklar");
    set_ui_text(txt_an_internal_error_occurred, "dahili bir hata oluştu");
    set_ui_text(txt_an_optimization_parameter, "Bir optimizasyon parametresi");
    // "gerçel" and "kesirli" name the two kinds of number here and in the next text, and the last
    // text of this function refuses to mix them. The three have to use the same words for the user
    // to see the connection.
    set_ui_text(txt_an_optimization_parameter_is_a, "Bir optimizasyon parametresi gerçel sayıdır.");
    set_ui_text(txt_an_optimization_parameter_is_fractional, "Bir optimizasyon parametresi kesirli sayıdır.");
    set_ui_text(txt_area_of_utilized_parts, "Kullanılan parçaların alanı");
    set_ui_text(txt_area_of_utilized_sheets, "Kullanılan levhaların alanı");
    set_ui_text(txt_as_it_is, "Olduğu gibi");
    set_ui_text(txt_ascending, "Artan");
    set_ui_text(txt_automatic, "Otomatik");
    set_ui_text(txt_bottom, "Alt");
    set_ui_text(txt_cannot_connect_to_the_internet,
                "İnternete bağlanılamıyor! Lütfen web sitemizi bir tarayıcıdan ziyaret edin.");
    set_ui_text(txt_cannot_create_file, "Dosya oluşturulamıyor:");
    // The sentence says which cells were left out, those to the right of the last column, and
    // closes with %1 after the colon, without a full stop.
    set_ui_text(txt_cells_right_of_the_last_column,
                "Tablonun son sütununun sağındaki hücreler yapıştırılmadı: %1");
    set_ui_text(txt_change_cut_direction, "Kesim yönünü değiştir");
    set_ui_text(txt_clear, "Temizle");
    // "bunlar" points back to the backup copy and the settings together, so this wording fits only
    // when both are missing. The literals break within the question, and the blank after "olmadan"
    // keeps it apart from "kapatılsın".
    set_ui_text(txt_close_without_a_backup_and_the_settings,
                "Envanter kaydedildi, ancak yedek kopyası ve ayarlar yazılamadı. Program bunlar olmadan "
                "kapatılsın mı?");
    set_ui_text(
        txt_close_without_a_backup_of_the_stock,
        "Envanter kaydedildi, ancak yedek kopyası yazılamadı. Program yedek kopya olmadan kapatılsın mı?");
    set_ui_text(txt_close_without_saving_the_settings,
                "Ayarlar kaydedilemedi. Program ayarlar kaydedilmeden kapatılsın mı?");
    set_ui_text(txt_close_without_saving_the_stock,
                "Envanter kaydedilemedi. Program envanter kaydedilmeden kapatılsın mı?");
    // Here "bunlar" stands for the stock and the settings, neither of which was saved. In the
    // question about the backup and the settings the same word leaves the stock out, since that
    // was saved there.
    set_ui_text(txt_close_without_saving_the_stock_and_the_settings,
                "Envanter ve ayarlar kaydedilemedi. Program bunlar kaydedilmeden kapatılsın mı?");
    set_ui_text(txt_color, "Renk");
    set_ui_text(txt_columns, "Sütunlar");
    // Begins in lower case and has no full stop, so it reads as a remark added to something else.
    // It tells the user that the text was changed, each such character having given way to a
    // blank.
    set_ui_text(txt_control_characters_were_replaced,
                "dosyaların tutamayacağı denetim karakterleri boşlukla değiştirildi");
    set_ui_text(txt_current_date, "Bugünün tarihi");
    set_ui_text(txt_current_version, "Current version");
    set_ui_text(txt_custom_message, "Özel mesaj");
    set_ui_text(txt_customer, "Müşteri");
    set_ui_text(txt_customer_name, "Müşteri adı");
    set_ui_text(txt_cut_thickness, "Kesim kalınlığı");
    set_ui_text(txt_cuts, "Cuts");
    set_ui_text(txt_delete, "Sil");
    set_ui_text(txt_delete_piece, "Parçayı sil");
    set_ui_text(txt_delete_row, "Satırı sil");
    set_ui_text(txt_descending, "Azalan");
    set_ui_text(txt_direction, "Yön");
    set_ui_text(txt_disposed_scrap, "Atılan atık");
    set_ui_text(txt_do_you_want_to_delete, "Verileri silmek istiyor musunuz?");
    set_ui_text(txt_do_you_want_to_save, "Parçaları kaydetmek istiyor musunuz?");
    set_ui_text(txt_download, "İndir");
    set_ui_text(txt_drawing, "Çizim");
    set_ui_text(txt_edge_bands, "Kenar bantları");
    set_ui_text(txt_export, "Dışa aktar");
    set_ui_text(txt_export_all_diagrams, "Tüm kesim planlarını dışa aktar");
    set_ui_text(txt_export_all_to_a_single, "Tümünü tek bir dosyaya aktar");
    set_ui_text(txt_export_options, "Dışa aktarma seçenekleri");
    // "Hayır" is meant as the answer No, and the sentence explains what it does: nothing is
    // written. It makes sense only in a question that offers that answer, and before any file has
    // been written.
    set_ui_text(txt_export_all_the_same, "Yine de dışa aktarılsın mı? Hayır hiçbir şey yazmaz.");
    // The parentheses round %2 belong to the text, so the value comes without its own. The values
    // 3, "x, y, z" and 2 give "3 alan bekleniyordu (x, y, z), 2 bulundu".
    set_ui_text(txt_fields_expected, "%1 alan bekleniyordu (%2), %3 bulundu");
    set_ui_text(txt_grinding, "Taşlama");
    set_ui_text(txt_group_identical_sheets, "Aynı levhaları grupla");
    set_ui_text(txt_insert_piece, "Parça ekle");
    set_ui_text(txt_interface, "Arayüz");
    set_ui_text(txt_interface_settings, "Arayüz ayarları");
    set_ui_text(txt_invalid_number, "Geçersiz sayı");
    set_ui_text(txt_is_not_a_project, "%1 bir proje değil:");
    set_ui_text(txt_it_cannot_be_planned, "planlanamıyor");
    // The object comes before the verb, so %1 opens the text, while in Thai it ends it. An empty
    // value would leave the verb alone with a blank before it.
    set_ui_text(txt_it_holds_no, "%1 içermiyor");
    set_ui_text(txt_it_holds_no_rows, "satır içermiyor");
    // The reasons from here to the one about the owner begin in lower case, and several start with
    // "bu", which points back to a file named before them. Shown alone, they would not say what
    // they are about.
    set_ui_text(txt_it_is_a_device, "bu bir aygıt");
    set_ui_text(txt_it_is_a_file_that_you_may_not_open, "bu, açmanıza izin verilmeyen bir dosya");
    set_ui_text(txt_it_is_a_folder_not_a_file, "bu bir klasör, dosya değil");
    set_ui_text(txt_it_is_a_folder_that_is_not_empty, "bu boş olmayan bir klasör");
    set_ui_text(txt_it_is_a_named_pipe, "bu adlandırılmış bir kanal");
    set_ui_text(txt_it_is_a_socket, "bu bir soket");
    set_ui_text(txt_it_is_a_symbolic_link, "bu bir sembolik bağlantı");
    // Says two things at once: the file is another user's, and the present user may not open it.
    // The shorter text about a file that may not be opened leaves the owner out.
    set_ui_text(txt_it_is_another_users_file, "bu, açmanıza izin verilmeyen başka bir kullanıcının dosyası");
    set_ui_text(txt_it_is_not_a_regular_file, "bu normal bir dosya değil");
    set_ui_text(txt_it_keeps_being_replaced, "sürekli değiştiriliyor");
    set_ui_text(txt_it_is_read_only, "salt okunur: izinleri, ona yazmanıza izin vermiyor");
    set_ui_text(txt_its_content_could_not_be_written, "içeriği yazılamadı");
    set_ui_text(txt_its_link_cannot_be_followed, "bağlantısı izlenemiyor");
    // The verb is conditional: the file written in place of the old one would be unreadable to the
    // owner. It gives a reason against replacing the file and does not report that it was
    // replaced.
    set_ui_text(txt_its_owner_could_not_read_it, "sahibi, onun yerine yazılan dosyayı okuyamazdı");
    set_ui_text(txt_label, "Etiket");
    set_ui_text(txt_labels, "Etiketler");
    set_ui_text(txt_layer_s_name, "Katman adı");
    set_ui_text(txt_left, "Sol");
    set_ui_text(txt_length, "Uzunluk");
    // The comma after %1 is part of the text: "a.csv" and 7 give "a.csv, satır 7".
    set_ui_text(txt_line_of_file, "%1, satır %2");
    set_ui_text(txt_lines_that_did_not_read_as_parts,
                "Dosyanın parça olarak okunamayan satırları (dosyadaki numaraları)");
    set_ui_text(txt_load_and_append, "Yükle ve ekle");
    set_ui_text(txt_margins_for_paper, "Kağıt kenar boşlukları");
    set_ui_text(txt_margins_of_the_label, "Etiket kenar boşlukları");
    set_ui_text(txt_material, "Malzeme");
    set_ui_text(txt_maximal_cut_length, "En büyük kesim uzunluğu");
    set_ui_text(txt_measurement_unit, "Ölçü birimi");
    // "Kalan şerit" is the strip left over, and this text is about its length; the next is about
    // the size of a break and the one after about the size still usable. The three captions begin
    // alike, so the later words have to carry the difference.
    set_ui_text(txt_minimal_break_length, "Kalan şeridin en küçük uzunluğu");
    set_ui_text(txt_minimal_break_size, "En küçük kırılma boyutu");
    set_ui_text(txt_minimal_useful_size, "En küçük kullanılabilir boyut");
    set_ui_text(txt_move_piece, "Parçayı taşı");
    set_ui_text(txt_name, "Ad");
    set_ui_text(txt_new_version, "Yeni sürüm");
    set_ui_text(txt_no_temporary_file_beside_it, "yanında geçici dosya oluşturulamıyor:");
    // Three literals make one message. The first two end in a blank, without which "yok." and
    // "Parçalar", or "envanterinkinden" and "farklı", would run together. The four possible causes
    // are separate sentences, so one can be dropped or added without touching the rest.
    set_ui_text(txt_not_all_pieces_have_been,
                "Parçaların hepsi optimize edilmedi. Olası nedenler: Envanterde yeterince parça yok. "
                "Parçalar optimizasyon için etkinleştirilmemiş. Parçaların malzemesi envanterinkinden "
                "farklı. Diğer optimizasyon parametreleri yanlış ayarlanmış.");
    set_ui_text(txt_not_an_xml_document, "bir XML belgesi değil");
    // Turkish names the whole before the part, so %2 comes before %1. The values still arrive as
    // part, total and list: 3, 10 and names give "yazdığı 10 dosyadan 3 tanesi". Renumbering the
    // placeholders in reading order would print 3 as the total.
    set_ui_text(txt_numbered_files_exist,
                "Bu dışa aktarmanın değiştireceği dosyalar (yazdığı %2 dosyadan %1 tanesi): %3.");
    // Has a count in %1 and the names in %2, without a total, so it takes one value fewer than the
    // texts round it. It warns about files of an earlier export that this one does not replace and
    // that could be taken for sheets of this plan.
    set_ui_text(txt_numbered_files_remain,
                "Önceki bir dışa aktarmanın, bu dışa aktarmanın kendi dosyalarının yanında bırakacağı ve bu "
                "planın levhaları sanılabilecek numaralı dosyaları (%1): %2.");
    // The literals meet inside a phrase, "bir" and "dosyası", so the blank before the closing
    // quote is needed. The text promises that all files are as they were, which rules it out once
    // a file of the export has been changed and left so.
    set_ui_text(txt_numbered_files_not_exported, "Hiçbir şey dışa aktarılmadı: bu dışa aktarmanın bir "
                                                 "dosyası yazılamadı ve tüm dosyalar olduğu gibi kalır:");
    // The counterpart of the text for written files: %1 counts those not written, out of %2, and
    // %3 names them. Since the text sets a full stop behind %3, a list that ended in one would
    // show two.
    set_ui_text(txt_numbered_files_not_written, "Bu dışa aktarmanın yazılamayan dosyaları (%2 dosyadan %1 "
                                                "tanesi), aynı adlı önceki dosyalar olduğu gibi kalır: %3.");
    // Two counts and a colon, but no %3: what follows is added behind the filled text. Here too
    // the total, %2, is read before the part, %1.
    set_ui_text(
        txt_numbered_files_refused,
        "Hiçbir şey dışa aktarılmadı: bu dışa aktarmanın dosyaları yazılamıyor (%2 dosyadan %1 tanesi):");
    set_ui_text(txt_numbered_files_written,
                "Bu dışa aktarmanın yazılan dosyaları (%2 dosyadan %1 tanesi): %3.");
    // A reason in lower case: after the edge bands or trims are taken off the size, nothing
    // remains to cut.
    set_ui_text(txt_nothing_is_left_once,
                "kenar bantları ya da kenar kesimleri çıkarılınca hiçbir şey kalmıyor");
    set_ui_text(txt_nothing_was_optimized, "Hiçbir şey optimize edilmedi.");
    set_ui_text(txt_number_of_pieces, "Parça sayısı");
    set_ui_text(txt_number_of_utilized_parts, "Kullanılan parça sayısı");
    set_ui_text(txt_only_rectangular_sheet_parts, "yalnızca dikdörtgen levha parçaları planlanır");
    set_ui_text(txt_open, "Aç");
    set_ui_text(txt_options, "Seçenekler");
    set_ui_text(txt_other_statistics, "Diğer istatistikler");
    set_ui_text(txt_parts_the_grid_does_not_show, "Tablonun göstermediği %1 parça");
    // The plural serves as an ordinary caption, while the next text is the singular in capitals.
    // They belong to different identifiers, so one cannot stand in for the other even though Thai
    // uses a single word for both.
    set_ui_text(txt_pieces, "Parçalar");
    set_ui_text(txt_pieces_title, "PARÇA");
    set_ui_text(txt_preview, "Önizleme");
    set_ui_text(txt_price, "Fiyat");
    set_ui_text(txt_print, "Yazdır");
    set_ui_text(txt_printing, "Yazdırma");
    set_ui_text(txt_priority, "Öncelik");
    set_ui_text(txt_project, "Proje");
    set_ui_text(txt_quantity, "Miktar");
    set_ui_text(txt_results, "Sonuçlar");
    set_ui_text(txt_reused_waste, "Yeniden kullanılan atık");
    set_ui_text(txt_right, "Sağ");
    set_ui_text(txt_rotated, "Döndürülmüş");
    set_ui_text(txt_rotation, "Dönme");
    // Lower case and singular, a word to be used beside a number or within a line, while the next
    // text is the plural with a capital, as a caption.
    set_ui_text(txt_row, "satır");
    set_ui_text(txt_rows, "Satırlar");
    set_ui_text(txt_running_time, "çalışma süresi");
    set_ui_text(txt_save, "Kaydet");
    set_ui_text(txt_save_as, "Farklı kaydet");
    set_ui_text(txt_save_everything, "Tümünü kaydet");
    // %1 is the encoding in which the file would be written, with a byte order mark. No leaves the
    // file unwritten, in contrast to the next question, where No goes on to save in the format %2.
    set_ui_text(
        txt_save_it_in_utf8_instead,
        "Dosya bunun yerine bayt sırası işaretiyle %1 olarak kaydedilsin mi? Hayır hiçbir şey yazmaz.");
    set_ui_text(txt_save_the_parts_as_an_xml_file,
                "Parçalar bunun yerine %1 dosyası olarak kaydedilsin mi? Hayır yine de %2 olarak kaydeder.");
    set_ui_text(txt_scrap, "Atık");
    set_ui_text(txt_scrap_s_size, "Atık boyutu");
    set_ui_text(txt_settings, "Ayarlar");
    set_ui_text(txt_sheet, "Levha");
    set_ui_text(txt_sizes, "Boyutlar");
    set_ui_text(txt_sort, "Sırala");
    set_ui_text(txt_statistics, "İstatistikler");
    set_ui_text(txt_stock_title, "Envanter");
    set_ui_text(txt_stopping, "Durduruluyor...");
    set_ui_text(txt_tables, "Tablolar");
    set_ui_text(txt_technical, "Teknik");
    set_ui_text(txt_texture, "Doku");
    set_ui_text(txt_texture_direction, "Doku yönü");
    // The parentheses hold the reason for the empty list: the accepted plan placed all the parts.
    // %1 is the file and %2 the number of parts it would lose, so with 12 the text says "12
    // parçasını kaybeder".
    set_ui_text(txt_the_accepted_plan_placed_every_part,
                "Parça listesi boş (kabul edilen plan tüm parçaları yerleştirdi). Kaydedilirse %1 dosyası %2 "
                "parçasını kaybeder. Boş liste kaydedilsin mi?");
    // The owner comes first in Turkish, so the file %2 precedes its code page %1. The caller's
    // order, code page and then file, is the same as for Thai; only the sentence is turned round.
    set_ui_text(txt_the_code_page_has_no_byte_for,
                "%2 dosyasının kod sayfası olan %1, parçaların bazı karakterleri için bayt içermiyor.");
    set_ui_text(txt_the_column_is_empty, "%1 boş");
    // Column, content and decimal sign, in this order. "Uzunluk", "1,5" and "." give "Uzunluk 1,5,
    // ondalık ayırıcı olarak . ile yazılmış bir sayı değil": the second comma belongs to the text,
    // not to the number.
    set_ui_text(txt_the_column_is_not_a_number,
                "%1 %2, ondalık ayırıcı olarak %3 ile yazılmış bir sayı değil");
    set_ui_text(txt_the_column_is_not_a_whole, "%1 %2 bir tam sayı değil");
    set_ui_text(txt_the_column_is_too_large, "%1 %2 çok büyük");
    set_ui_text(txt_the_command_could_not_be_finished,
                "Komut tamamlanamadı. Verileriniz korundu; çalışmanızı kaydedin.");
    set_ui_text(txt_the_csv_format_cannot_keep,
                "%1 olarak kaydedilirse bu satırlardaki parçalar, bu biçimin tutamadığı şeyleri kaybeder:");
    // The full stop behind %2 and the two line breaks belong to the text, so the reason in %2
    // comes without its own ending. The breaks part the reason from the question; a function such
    // as one_line would undo them.
    set_ui_text(txt_the_csv_would_not_open_again,
                "%1 olarak kaydedilirse dosya yeniden açılmaz: %2.\n\nParçalar bunun yerine %3 dosyası "
                "olarak kaydedilsin mi? Hayır hiçbir şey yazmaz.");
    set_ui_text(txt_the_data_are_empty, "Veriler boş!");
    set_ui_text(txt_the_fields_are_not_separated_by,
                "alanlar bu içe aktarmanın beklediği %1 ayırıcısıyla ayrılmamış");
    set_ui_text(txt_the_file_already_exists_replace, "%1 zaten var. Değiştirmek istiyor musunuz?");
    set_ui_text(txt_the_file_could_not_be_replaced, "dosya değiştirilemedi:");
    // In this text %3 is a second reason, why the file could not be moved aside, and it stands in
    // parentheses like the first. In the next text %3 is the name under which the file was kept.
    // Mixing up the two would present a reason as a file name.
    set_ui_text(txt_the_file_does_not_read_and,
                "%1 dosyası okunamıyor (%2) ve kenara taşınamadı (%3). Olduğu gibi bırakıldı.");
    set_ui_text(txt_the_file_does_not_read_it_was,
                "%1 dosyası okunamıyor (%2). %3 olarak saklandı ve program onsuz başlıyor.");
    // The two formats accepted stand in parentheses as %2 and %3, joined by "ya da". With only one
    // value for them fill_text would leave a visible %3 behind.
    set_ui_text(txt_the_file_is_not_a_parts_file,
                "%1 dosyası bir parça dosyası değil (%2 ya da %3); hiçbir şey yüklenmedi.");
    // Concerns the pieces and sheets of one optimization; the two texts after it concern the
    // elements of the kind %1 and the rows of a list. In all three the last clause states that
    // nothing was loaded.
    set_ui_text(txt_the_file_holds_more_units, "Dosya, bir optimizasyonun alabileceğinden daha fazla parça "
                                               "veya levha içeriyor; hiçbir şey yüklenmedi");
    set_ui_text(txt_the_file_holds_more_elements,
                "Dosya, programın alabileceğinden daha fazla %1 öğesi içeriyor; hiçbir şey yüklenmedi");
    set_ui_text(txt_the_file_holds_more_rows,
                "Dosya, bir listenin alabileceğinden daha fazla satır içeriyor; hiçbir şey yüklenmedi");
    set_ui_text(txt_the_fractional_values_must_be, "Kesirli değerler şuna yuvarlanmalı:");
    set_ui_text(txt_the_left_and_right_margins, "Sol ve sağ kenar boşlukları etiketlere yer bırakmıyor.");
    set_ui_text(txt_the_length_of_the_cut, "Kesim uzunluğu");
    set_ui_text(txt_the_line_is_longer_than, "satır %1 karakterden uzun");
    // %1 is the encoding promised by the byte order mark, %2 the one used for reading. The past
    // tense "okundu" says that the line was taken in all the same.
    set_ui_text(txt_the_line_is_not_utf8,
                "satır, dosyanın bayt sırası işaretinin belirttiği %1 değil; %2 olarak okundu");
    set_ui_text(txt_the_list_would_hold_more_rows, "%1: liste %2 satırdan fazlasını içerirdi, bu dosyasının "
                                                   "alabileceğinden fazladır; hiçbir şey değiştirilmedi.");
    // One path fills %1 in two places, in the first sentence and in the request to remove the
    // file. The nouns beside it carry the endings, so the path itself stays unaltered. The second
    // sentence gives the reason for closing: without a lock, another copy of the program could
    // undo the changes of this one.
    set_ui_text(txt_the_lock_file_cannot_be_made,
                "Program kilit dosyasını %1 oluşturamıyor: %2. Kilit olmadan programın ikinci bir kopyası bu "
                "kopyanın değişikliklerini geri alabilir, bu yüzden program kapanıyor. %1 öğesini kaldırın "
                "ve programı yeniden başlatın.");
    set_ui_text(txt_the_margin_of_the_label_leaves, "Etiketin kenar boşluğu metnine yer bırakmıyor.");
    set_ui_text(txt_the_number_is_too_big,
                "Sayı çok büyük ya da ondalık ayırıcıdan sonra çok fazla basamağı var!");
    // Both ends come in as values, here and in the text for rows, so a changed limit needs no new
    // translation.
    set_ui_text(txt_the_number_of_columns_must, "Sütun sayısı %1 ile %2 arasında olmalı.");
    set_ui_text(txt_the_number_of_rows_must, "Satır sayısı %1 ile %2 arasında olmalı.");
    set_ui_text(txt_the_optimization_cannot_go_on, "Optimizasyon devam edemiyor: %1.");
    set_ui_text(txt_the_outline_has_too_many_vertices, "dış hattın çok fazla köşesi var");
    set_ui_text(txt_the_parts_could_not_be_saved, "Parçalar kaydedilemedi:");
    set_ui_text(txt_the_parts_file_does_not_read, "%1 parça dosyası okunamıyor.");
    set_ui_text(txt_the_parts_have_been_changed, "Parçalar değiştirildi. Kaydetmek istiyor musunuz?");
    set_ui_text(
        txt_the_parts_list_is_empty,
        "Parça listesi boş. Kaydedilirse %1 dosyası %2 parçasını kaybeder. Boş liste kaydedilsin mi?");
    // "ne ... ne de" means neither of two, so the sentence needs both %2 and %3, the formats that
    // %1 does not have.
    set_ui_text(txt_the_parts_were_not_saved, "Parçalar kaydedilmedi: %1 ne %2 ne de %3 dosyası.");
    set_ui_text(txt_the_piece_does_not_fit, "Parça bu boş alana sığmıyor.");
    // Tells the user that the plan was booked before and so cannot be accepted again. The text
    // about the stock list, further down, refuses a plan for another reason: sheets of the plan
    // are not in the list.
    set_ui_text(txt_the_plan_is_booked_already,
                "Bu plan zaten kaydedildi, bu nedenle yeniden kabul edilemez.");
    set_ui_text(txt_the_plan_would_hold_more, "Plan, bir proje dosyasının alabileceğinden daha fazla parça, "
                                              "kesim veya artık parça içerirdi; hiçbir şey eklenmedi.");
    set_ui_text(txt_the_program_is_already_running, "Program zaten çalışıyor. Açık olan pencereyi kullanın.");
    set_ui_text(txt_the_project_could_not_be_saved, "Proje kaydedilemedi:");
    set_ui_text(txt_the_quantity_is_negative, "miktar negatif");
    set_ui_text(txt_the_range_for_scrap, "Atık için aralık");
    set_ui_text(txt_the_setting_is_negative, "ayar negatif ya da sayı değil");
    // The limit %1 counts pieces and comes from what one optimization produces. The next text has
    // the same opening but counts cuts or scraps against what a project file can take, so the two
    // limits may differ.
    set_ui_text(txt_the_sheets_stay_grouped, "Levhalar gruplu kalır: tek tek açılırsa %1 parçadan fazlasını "
                                             "içerirlerdi, bu bir optimizasyonun ürettiğinden fazladır.");
    set_ui_text(txt_the_sheets_stay_grouped_by_cuts,
                "Levhalar gruplu kalır: tek tek açılırsa %1 kesimden veya artık parçadan fazlasını "
                "içerirlerdi, bu bir proje dosyasının alabileceğinden fazladır.");
    // The ending after the unit is written into the text, "MB'tan", so %1 is a bare number: 512
    // gives "512 MB'tan fazla". A value that brought its own unit would show it twice.
    set_ui_text(txt_the_sheets_stay_grouped_by_memory,
                "Levhalar gruplu kalır: tek tek açılırsa parçaları, kesimleri, artıkları ve metinleri %1 "
                "MB'tan fazla bellek kaplardı.");
    set_ui_text(txt_the_size_is_negative, "boyut negatif");
    set_ui_text(txt_the_size_is_not_a_number, "boyut bir sayı değil");
    set_ui_text(txt_the_size_is_too_small, "boyut kesmek için çok küçük");
    set_ui_text(txt_the_stock_could_not_be_saved, "Envanter kaydedilemedi:");
    // Reports a success with a reservation: the stock is saved, only the copy is missing. The
    // colon leaves the reason to be put behind the text.
    set_ui_text(txt_the_stock_was_saved_without_its_backup,
                "Envanter kaydedildi, ancak yedek kopyası yazılamadı:");
    set_ui_text(txt_the_top_and_bottom_margins, "Üst ve alt kenar boşlukları etiketlere yer bırakmıyor.");
    set_ui_text(txt_the_width_is_missing, "genişlik eksik");
    // "on beşinci" is written out, so the number of columns the format keeps is fixed in this
    // sentence as in the Thai one. %2 stands for the rows concerned.
    set_ui_text(txt_the_xml_file_would_not_keep,
                "%1 dosyası on beşinci sütundan sonraki sütunları saklamaz; bunları içeren satırlar: %2.");
    set_ui_text(txt_there_is_no_such_file, "böyle bir dosya yok");
    set_ui_text(txt_the_stock_does_not_hold_the_sheets,
                "Envanter listesi bu planın tüm levhalarını içermiyor, bu nedenle plan kabul edilemez.");
    set_ui_text(txt_there_is_not_enough_memory, "yeterli bellek yok");
    set_ui_text(txt_thickness, "Kalınlık");
    set_ui_text(txt_title, "Başlık");
    set_ui_text(txt_tolerance_for_edge_bands, "Kenar bantları için tolerans");
    set_ui_text(txt_tolerance_for_height, "Yükseklik için tolerans");
    // The order is %2, %1, %3: the place reached, the count up to there, and the maximum. With
    // 1200, "A" and 1000 it reads "A noktasına kadar 1200, en çok 1000".
    set_ui_text(txt_too_many_pieces_and_sheets,
                "Bir optimizasyon için çok fazla parça ve levha: %2 noktasına kadar %1, en çok %3.");
    set_ui_text(txt_top, "Üst");
    set_ui_text(txt_total_used_area, "Toplam kullanılan alan");
    // The parentheses give the limit, not the length of the text: "%1 karakterden fazla" is more
    // than %1 characters. The last sentence warns that typing over the cell replaces the text that
    // was kept.
    set_ui_text(txt_too_long_to_edit_in_its_cell,
                "Bu metin kendi hücresinde düzenlenemeyecek kadar uzun (%1 karakterden fazla). Olduğu gibi "
                "korunur; hücrenin üzerine yazılan bir metin onun yerini alır.");
    // = and | are input characters and not punctuation, so they stay as they are. "boşluk" is the
    // blank typed for no direction.
    set_ui_text(txt_type_a_texture_direction, "Doku yönü için = veya |, yön yoksa boşluk yazın.");
    set_ui_text(txt_trim, "Kenar kesimi");
    set_ui_text(txt_undo_accept, "Kabulü geri al");
    set_ui_text(txt_updates, "Güncellemeler");
    set_ui_text(txt_use_it, "Kullanın");
    set_ui_text(txt_use_it_not_ticked, "%1 işaretli değil");
    set_ui_text(txt_utilized_parts, "Kullanılan parçalar");
    set_ui_text(txt_utilized_sheets, "Kullanılan levhalar");
    set_ui_text(txt_value, "Değer");
    set_ui_text(txt_value_must_be_greater_than, "Değer sıfırdan büyük olmalı");
    // %1 is the format that lacks the columns. The six kinds of value in the parentheses are part
    // of the wording, so a column added for one of them means editing this list here and in the
    // other languages.
    set_ui_text(txt_values_without_a_csv_column, "%1 sütunu olmayan değerler (dış hat, gönye açıları, "
                                                 "döndürme adımı, aynalama, kenar bandı kalınlığı, kimlik)");
    // %1 is the thing that was not saved and %2 the reason; both stand inside the text, so nothing
    // needs to be added behind it.
    set_ui_text(txt_was_not_saved, "%1 kaydedilmedi: %2");
    set_ui_text(txt_what_should_i_print, "Neyi yazdırayım");
    set_ui_text(txt_width, "Genişlik");
    set_ui_text(txt_writing_failed, "yazma başarısız oldu:");
    set_ui_text(txt_you_already_have_the_latest, "En son sürüm zaten yüklü!");
    set_ui_text(txt_you_cannot_mix_fractional_values,
                "Kesirli değerleri gerçel değerlerle karıştıramazsınız!");
}
