/*
 * Loads the Polish wording of the user interface by handing set_ui_text one id and one text at a
 * time, from top to bottom and without any condition. The numbered markers are passed on unfilled,
 * and since Polish words change their endings, much of the wording is built so that a name or
 * number can be dropped in unchanged. Unlike the Norwegian filler, this one also sets
 * txt_printing. Several texts quote a button or another caption, or share a limit with another
 * message, and those have to be changed together.
 */
#include "texts/ui_texts.h"

// Nothing is cleared before the first call, so an id without a line here is simply not touched by
// this function. A new id needs its own line, or it is left with whatever it held before.
void fill_ui_texts_polish()
{
    set_ui_text(txt_2_panels, "2 panele");
    // "Najwyżej" makes %1 the greatest length allowed. The form "znaków" suits numbers such as 255
    // or 1000; a limit ending in 2, 3 or 4, such as 32, would call for "znaki".
    set_ui_text(txt_a_cell_editor_holds_at_most,
                "Edytor komórki mieści najwyżej %1 znaków: tekst nie został przyjęty.");
    // "Jego" refers to a masculine noun, here "plik". The clause fits the brackets of "Nie można
    // odczytać pliku %1 (%2)" but would not agree with a feminine subject such as "lista".
    set_ui_text(txt_a_section_of_it_does_not_read, "jednej z jego sekcji nie można odczytać");
    set_ui_text(txt_a_text_that_would_read_back_otherwise,
                "Tekst, który zostałby odczytany inaczej (znak sterujący lub bajty niebędące %1)");
    set_ui_text(txt_a_trim_is_negative, "przycięcie brzegu jest ujemne lub nie jest liczbą");
    set_ui_text(txt_about, "O programie");
    // Says what the command does, adding usable offcuts to the stock, where the Norwegian caption
    // is the single word "Godta". Whatever shows this id has to have room for the longer text.
    set_ui_text(txt_accept, "Dodaj odpady użytkowe do magazynu");
    set_ui_text(txt_adhesive_labels, "Etykiety samoprzylepne");
    set_ui_text(txt_all_discarded_scrap, "Wszystkie odpady do utylizacji");
    set_ui_text(txt_all_reused_scrap, "Cały ponownie wykorzystany odpad.");
    set_ui_text(txt_an_internal_error_occurred, "wystąpił błąd wewnętrzny");
    set_ui_text(txt_an_optimization_parameter, "Parametr optymalizacji");
    set_ui_text(txt_an_optimization_parameter_is_a, "Parametr optymalizacji jest liczbą rzeczywistą.");
    set_ui_text(txt_an_optimization_parameter_is_fractional, "Parametr optymalizacji jest liczbą ułamkową.");
    set_ui_text(txt_area_of_utilized_parts, "Powierzchnia wyciętych formatek");
    set_ui_text(txt_area_of_utilized_sheets, "Powierzchnia wykorzystanych arkuszy");
    set_ui_text(txt_as_it_is, "Tak, jak jest");
    set_ui_text(txt_ascending, "Rosnąco");
    set_ui_text(txt_automatic, "Automatyczny");
    set_ui_text(txt_bottom, "Dolny");
    set_ui_text(txt_cannot_connect_to_the_internet,
                "Nie mogę połączyć się z Internetem! Wejdź na naszą stronę przy pomocy przeglądarki.");
    set_ui_text(txt_cannot_create_file, "Nie można utworzyć pliku:");
    set_ui_text(txt_cells_right_of_the_last_column,
                "Komórki na prawo od ostatniej kolumny tabeli nie zostały wklejone: %1");
    set_ui_text(txt_change_cut_direction, "Zmień kierunek cięcia");
    set_ui_text(txt_clear, "Wyczyść");
    // "Bez nich" covers both the backup and the settings, while the stock itself is already on
    // disk. When only one of the two failed, the text for the backup or the one for the settings
    // is the right one, since this question would report a loss that did not happen.
    set_ui_text(txt_close_without_a_backup_and_the_settings,
                "Magazyn został zapisany, ale nie można zapisać jego kopii zapasowej ani ustawień. Zamknąć "
                "program bez nich?");
    set_ui_text(txt_close_without_a_backup_of_the_stock,
                "Magazyn został zapisany, ale nie można zapisać jego kopii zapasowej. Zamknąć program bez "
                "kopii zapasowej?");
    set_ui_text(txt_close_without_saving_the_settings,
                "Nie można zapisać ustawień. Zamknąć program bez ich zapisywania?");
    set_ui_text(txt_close_without_saving_the_stock,
                "Nie można zapisać magazynu. Zamknąć program bez zapisywania magazynu?");
    set_ui_text(txt_close_without_saving_the_stock_and_the_settings,
                "Nie można zapisać magazynu ani ustawień. Zamknąć program bez ich zapisywania?");
    set_ui_text(txt_color, "Kolor");
    set_ui_text(txt_columns, "Kolumny");
    set_ui_text(txt_control_characters_were_replaced,
                "znaki sterujące, których pliki nie mogą zawierać, zostały zastąpione spacjami");
    set_ui_text(txt_current_date, "Aktualna data");
    set_ui_text(txt_current_version, "Obecna wersja");
    set_ui_text(txt_custom_message, "Niestandardowy komunikat");
    set_ui_text(txt_customer, "Klient");
    set_ui_text(txt_customer_name, "Nazwa Klienta");
    set_ui_text(txt_cut_thickness, "Grubość narzędzia tnącego");
    set_ui_text(txt_cuts, "Lista cięć");
    set_ui_text(txt_delete, "Usuń");
    set_ui_text(txt_delete_piece, "Usuń formatkę");
    set_ui_text(txt_delete_row, "Usuń wiersz");
    set_ui_text(txt_descending, "Malejąco");
    set_ui_text(txt_direction, "Kierunek");
    set_ui_text(txt_disposed_scrap, "Odpad do utylizacji");
    set_ui_text(txt_do_you_want_to_delete, "Chcesz usunąć dane?");
    set_ui_text(txt_do_you_want_to_save, "Czy chcesz zapisać listę formatek?");
    set_ui_text(txt_download, "Pobierz");
    set_ui_text(txt_drawing, "Rysunek");
    set_ui_text(txt_edge_bands, "Taśmy na krawędziach");
    set_ui_text(txt_export, "Eksport");
    set_ui_text(txt_export_all_diagrams, "Wyeksportuj wszystkie rysunki");
    set_ui_text(txt_export_all_to_a_single, "Eksportuj wszystko do jednego pliku");
    set_ui_text(txt_export_options, "Opcje eksportu.");
    // In "Nie nic nie zostanie" the first "Nie", with its capital, is the name of the button and
    // the second is the ordinary negation. Taking one of them out as a repetition would break the
    // sentence.
    set_ui_text(txt_export_all_the_same, "Mimo to eksportować? Po wybraniu Nie nic nie zostanie zapisane.");
    // "Oczekiwano" governs the genitive, so "pól" is right for 2 as well as for 9, and no separate
    // plural is needed. With 9 expected and 7 found it starts "oczekiwano 9 pól" and ends
    // "znaleziono 7".
    set_ui_text(txt_fields_expected, "oczekiwano %1 pól (%2), znaleziono %3");
    set_ui_text(txt_grinding, "Naddatek na szlifowanie");
    set_ui_text(txt_group_identical_sheets, "Grupowanie identycznych arkuszy");
    set_ui_text(txt_insert_piece, "Dodaj formatkę");
    set_ui_text(txt_interface, "Interfejs");
    set_ui_text(txt_interface_settings, "Ustawienia interfejsu");
    set_ui_text(txt_invalid_number, "Nieprawidłowy numer");
    set_ui_text(txt_is_not_a_project, "%1 nie jest projektem:");
    set_ui_text(txt_it_cannot_be_planned, "nie można go zaplanować");
    set_ui_text(txt_it_holds_no, "nie zawiera %1");
    set_ui_text(txt_it_holds_no_rows, "nie zawiera wierszy");
    // The clauses that begin with "to" need no subject and fit after any colon or inside brackets.
    // Those that begin with "jest", such as the one for a file that keeps being replaced, lean on
    // a masculine "plik" named before them.
    set_ui_text(txt_it_is_a_device, "to urządzenie");
    set_ui_text(txt_it_is_a_file_that_you_may_not_open, "to plik, którego nie masz prawa otworzyć");
    set_ui_text(txt_it_is_a_folder_not_a_file, "to folder, a nie plik");
    set_ui_text(txt_it_is_a_folder_that_is_not_empty, "to folder, który nie jest pusty");
    set_ui_text(txt_it_is_a_named_pipe, "to potok nazwany");
    set_ui_text(txt_it_is_a_socket, "to gniazdo");
    set_ui_text(txt_it_is_a_symbolic_link, "to dowiązanie symboliczne");
    // Says more than txt_it_is_a_file_that_you_may_not_open, which gives no owner. A foreign file
    // that can't be opened fits both, so the owner has to be known before this one is chosen.
    set_ui_text(txt_it_is_another_users_file, "to plik innego użytkownika, którego nie masz prawa otworzyć");
    set_ui_text(txt_it_is_not_a_regular_file, "to nie jest zwykły plik");
    set_ui_text(txt_it_keeps_being_replaced, "jest ciągle zastępowany");
    // Puts the blame on the permissions of the file. A write that fails for another cause, such as
    // a full disk, needs a different reason, or the user would go and change permissions for
    // nothing.
    set_ui_text(txt_it_is_read_only, "jest tylko do odczytu: jego uprawnienia nie pozwalają ci go zapisać");
    set_ui_text(txt_its_content_could_not_be_written, "nie udało się zapisać jego zawartości");
    set_ui_text(txt_its_link_cannot_be_followed, "nie można podążyć za jego dowiązaniem");
    // The conditional "nie mógłby" marks something that has not happened: the new file is refused
    // because of what it would do to the owner, so the old one should still be in place when this
    // is shown.
    set_ui_text(txt_its_owner_could_not_read_it,
                "jego właściciel nie mógłby odczytać pliku zapisanego na jego miejsce");
    set_ui_text(txt_label, "Etykieta");
    set_ui_text(txt_labels, "Etykiety");
    set_ui_text(txt_layer_s_name, "Nazwa warstwy");
    set_ui_text(txt_left, "Lewa");
    set_ui_text(txt_length, "Długość");
    // "Wiersz" is a line of a file here, and the same word serves for rows in other messages,
    // while the captions txt_row and txt_rows use "Rząd" and "Rzędy". With "a.csv" and 7 this
    // gives "a.csv, wiersz 7".
    set_ui_text(txt_line_of_file, "%1, wiersz %2");
    set_ui_text(txt_lines_that_did_not_read_as_parts,
                "Wiersze pliku, których nie udało się odczytać jako formatek (ich numery w pliku)");
    set_ui_text(txt_load_and_append, "Wczytaj i dodaj do istniejących");
    set_ui_text(txt_margins_for_paper, "Marginesy papieru");
    set_ui_text(txt_margins_of_the_label, "Marginesy etykiety");
    set_ui_text(txt_material, "Tworzywo");
    set_ui_text(txt_maximal_cut_length, "Maksymalna długość cięcia");
    set_ui_text(txt_measurement_unit, "Jednostka miary");
    set_ui_text(txt_minimal_break_length, "Minimalna długość pozostałego paska");
    set_ui_text(txt_minimal_break_size, "Minimalny rozmiar pęknięcie");
    set_ui_text(txt_minimal_useful_size, "Minimalna użyteczna wielkość");
    set_ui_text(txt_move_piece, "Przenieś formatkę");
    set_ui_text(txt_name, "Nazwa");
    set_ui_text(txt_new_version, "Nowa wersja");
    set_ui_text(txt_no_temporary_file_beside_it, "nie można utworzyć obok niego pliku tymczasowego:");
    set_ui_text(txt_not_all_pieces_have_been,
                "Nie wszystkie elementy zostały zoptymalizowane. Możliwe przyczyny: brak wystarczającej "
                "liczby arkuszy w magazynie, pole użyj go nie zostało zaznaczone, materiały na liście "
                "formatek i w magazynie są różne. Sprawdź także inne parametry optymalizacji!");
    set_ui_text(txt_not_an_xml_document, "to nie jest dokument XML");
    // The relative clause stands inside the brackets, so the second number is the total this
    // export writes: "3 z 12, które zapisuje" means 3 existing files out of 12 to be written.
    set_ui_text(txt_numbered_files_exist,
                "Pliki, które ten eksport by zastąpił (%1 z %2, które zapisuje): %3.");
    // Counts files left over from an earlier export that the new one does not overwrite. If the
    // old export made 12 and the new one makes 9 under the same names, the files numbered 10 to 12
    // stay, %1 is 3 and %2 lists them.
    set_ui_text(txt_numbered_files_remain,
                "Ponumerowane pliki z wcześniejszego eksportu, które ten eksport pozostawiłby obok swoich, "
                "gdzie mogłyby zostać wzięte za płyty tego planu (%1): %2.");
    // The pieces of a split text are joined with nothing between them, so the blank before the
    // closing quote is part of the sentence. Without it "tego" and "eksportu" would run together.
    set_ui_text(txt_numbered_files_not_exported, "Nic nie wyeksportowano: nie można było zapisać pliku tego "
                                                 "eksportu, a wszystkie pliki pozostają bez zmian:");
    // Earlier files under these names are said to be unchanged, so a target that was emptied or
    // half written before the failure would make the message untrue. The names go into %3, after
    // the two counts.
    set_ui_text(txt_numbered_files_not_written, "Niezapisane pliki tego eksportu (%1 z %2), wcześniejsze "
                                                "pliki o tych nazwach pozostają bez zmian: %3.");
    set_ui_text(txt_numbered_files_refused,
                "Nic nie wyeksportowano: plików tego eksportu nie można zapisać (%1 z %2):");
    set_ui_text(txt_numbered_files_written, "Zapisane pliki tego eksportu (%1 z %2): %3.");
    // Both deductions share one reason, because it is the remaining size that fails and not either
    // of them alone. A part 60 long loses 20 to bands and 40 to trims and ends at 0, though each
    // would have left something.
    set_ui_text(txt_nothing_is_left_once, "po odjęciu obrzeży lub przycięć nic nie zostaje");
    set_ui_text(txt_nothing_was_optimized, "Nic nie zostało zoptymalizowane.");
    set_ui_text(txt_number_of_pieces, "Ilość formatek");
    set_ui_text(txt_number_of_utilized_parts, "Liczba wykorzystanych formatek.");
    set_ui_text(txt_only_rectangular_sheet_parts, "planowane są tylko prostokątne formatki z płyt");
    set_ui_text(txt_open, "Otwórz");
    set_ui_text(txt_options, "Opcje");
    set_ui_text(txt_other_statistics, "Inne statystyki");
    set_ui_text(txt_parts_the_grid_does_not_show, "%1 formatek, których tabela nie pokazuje");
    // "Sztuk" has the form used after a count, while the title that follows is a different word
    // altogether, "Części". Neither caption can be made from the other by changing its case.
    set_ui_text(txt_pieces, "Sztuk");
    set_ui_text(txt_pieces_title, "Części");
    set_ui_text(txt_preview, "Podgląd");
    set_ui_text(txt_price, "Cena");
    set_ui_text(txt_print, "Drukuj");
    // The same word as the caption before it, but under its own id. As the Norwegian filler has no
    // line for this id, a switch from Polish to Norwegian leaves "Drukuj" standing here.
    set_ui_text(txt_printing, "Drukuj");
    set_ui_text(txt_priority, "Priorytet");
    set_ui_text(txt_project, "Projekt");
    set_ui_text(txt_quantity, "Ilość");
    set_ui_text(txt_results, "Wyniki");
    set_ui_text(txt_reused_waste, "Odpady do ponownego wykorzystania");
    set_ui_text(txt_right, "Prawo");
    set_ui_text(txt_rotated, "Obróć");
    set_ui_text(txt_rotation, "Obrót");
    set_ui_text(txt_row, "Rząd");
    set_ui_text(txt_rows, "Rzędy");
    set_ui_text(txt_running_time, "Czas od uruchomienia");
    set_ui_text(txt_save, "Zapisz");
    set_ui_text(txt_save_as, "Zapisz jako");
    set_ui_text(txt_save_everything, "Zapisz wszystko");
    // Offers the same file in the encoding named by %1, with a byte order mark so that a reader
    // can recognise it. Refusing ends the save without a file, which the last sentence tells the
    // user beforehand.
    set_ui_text(txt_save_it_in_utf8_instead, "Zapisać zamiast tego plik w %1 ze znacznikiem kolejności "
                                             "bajtów? Po wybraniu Nie nic nie zostanie zapisane.");
    // The second sentence opens with the button name: choosing "Nie" saves the parts all the same,
    // as %2. Read as a plain negation it would say the opposite, so the capital and the place at
    // the start matter.
    set_ui_text(txt_save_the_parts_as_an_xml_file,
                "Zapisać formatki zamiast tego jako plik %1? Nie zapisuje je mimo to jako %2.");
    set_ui_text(txt_scrap, "Odpad");
    set_ui_text(txt_scrap_s_size, "Wymiary odpadu");
    set_ui_text(txt_settings, "Ustawienia");
    set_ui_text(txt_sheet, "Arkusz");
    set_ui_text(txt_sizes, "Rozmiary");
    set_ui_text(txt_sort, "Sortuj");
    set_ui_text(txt_statistics, "Statystyka");
    set_ui_text(txt_stock_title, "Magazyn");
    set_ui_text(txt_stopping, "Zatrzymywanie...");
    // No blank ends this caption, unlike the Norwegian one, so code that puts a number or name
    // straight after it can't count on the text to keep the two apart.
    set_ui_text(txt_tables, "Stoły");
    set_ui_text(txt_technical, "Parametry techniczne");
    set_ui_text(txt_texture, "Tekstura");
    set_ui_text(txt_texture_direction, "Kierunek tekstury");
    // The word "plik" stands before %1 and carries the grammar, so the file name needs no ending,
    // and "jego" refers to that word. %2 is what the file holds now and would lose.
    set_ui_text(txt_the_accepted_plan_placed_every_part,
                "Lista formatek jest pusta (zaakceptowany plan rozmieścił wszystkie formatki). Zapisanie jej "
                "pozostawiłoby plik %1 bez jego %2 formatek. Zapisać pustą listę?");
    set_ui_text(txt_the_code_page_has_no_byte_for,
                "%1, strona kodowa pliku %2, nie ma bajtu dla niektórych znaków formatek.");
    // "Puste" is neuter and so takes no side between column names of different gender, such as
    // "Długość", which is feminine, and "Kolor", which is masculine. The text for a value that is
    // too large uses "duże" in the same way.
    set_ui_text(txt_the_column_is_empty, "%1 jest puste");
    // The mark in %3 explains the refusal: "Długość 12.5 nie jest liczbą zapisaną z , jako
    // separatorem dziesiętnym". Without it the user would see a value that looks correct being
    // turned down.
    set_ui_text(txt_the_column_is_not_a_number,
                "%1 %2 nie jest liczbą zapisaną z %3 jako separatorem dziesiętnym");
    set_ui_text(txt_the_column_is_not_a_whole, "%1 %2 nie jest liczbą całkowitą");
    set_ui_text(txt_the_column_is_too_large, "%1 %2 jest za duże");
    set_ui_text(txt_the_command_could_not_be_finished,
                "Nie udało się dokończyć polecenia. Dane zostały zachowane; zapisz swoją pracę.");
    set_ui_text(
        txt_the_csv_format_cannot_keep,
        "Zapisane jako %1 formatki z tych wierszy straciłyby to, czego ten format nie może przechować:");
    // Three different things go in: the format that fails, the reason, and the format offered in
    // its place. The reason ends up between a colon and a full stop, so a clause in lower case
    // without its own stop fits there.
    set_ui_text(txt_the_csv_would_not_open_again,
                "Zapisany jako %1 plik nie otworzyłby się ponownie: %2.\n\nZapisać formatki zamiast tego "
                "jako plik %3? Po wybraniu Nie nic nie zostanie zapisane.");
    set_ui_text(txt_the_data_are_empty, "Dane są puste!");
    // The separator is shown as part of the sentence. A raw tab would appear as a mere gap, so a
    // separator that can't be seen needs a name in %1.
    set_ui_text(txt_the_fields_are_not_separated_by,
                "pola nie są rozdzielone znakiem %1, którego oczekuje ten import");
    set_ui_text(txt_the_file_already_exists_replace, "%1 już istnieje. Czy chcesz go zastąpić?");
    set_ui_text(txt_the_file_could_not_be_replaced, "nie udało się zastąpić pliku:");
    // Reports two failures, with the reason for reading in %2 and the reason for moving in %3. The
    // text after it has the new file name in %3, so choosing the wrong one of the pair would show
    // a reason as a name.
    set_ui_text(
        txt_the_file_does_not_read_and,
        "Nie można odczytać pliku %1 (%2) i nie udało się go odłożyć na bok (%3). Pozostaje bez zmian.");
    set_ui_text(txt_the_file_does_not_read_it_was,
                "Nie można odczytać pliku %1 (%2). Zachowano go jako %3, a program uruchamia się bez niego.");
    set_ui_text(txt_the_file_is_not_a_parts_file,
                "Plik %1 nie jest plikiem formatek (%2 lub %3); nic nie wczytano.");
    // "Elementów" means parts to be cut here, which the lists and captions call "formatka". In the
    // next text the same word, followed by %1, means the elements of the file itself, so the two
    // limits are not the same.
    set_ui_text(txt_the_file_holds_more_units, "Plik zawiera więcej elementów lub arkuszy, niż może przyjąć "
                                               "jedna optymalizacja; nic nie zostało wczytane");
    set_ui_text(txt_the_file_holds_more_elements,
                "Plik zawiera więcej elementów %1, niż może przyjąć program; nic nie zostało wczytane");
    set_ui_text(txt_the_file_holds_more_rows,
                "Plik zawiera więcej wierszy, niż może przyjąć jedna lista; nic nie zostało wczytane");
    set_ui_text(txt_the_fractional_values_must_be, "Ułamkową wartość należy zaokrąglić do:");
    set_ui_text(txt_the_left_and_right_margins, "Lewy i prawy margines nie zostawiają miejsca na etykiety.");
    set_ui_text(txt_the_length_of_the_cut, "Długość cięcia");
    set_ui_text(txt_the_line_is_longer_than, "wiersz jest dłuższy niż %1 znaków");
    // Both encodings are needed: %1 is what the mark at the start of the file claims and %2 is
    // what the line was read as. With only the first, the user could not tell that the line was
    // kept.
    set_ui_text(
        txt_the_line_is_not_utf8,
        "wiersz nie jest w %1, jak wskazuje znacznik kolejności bajtów pliku; został odczytany jako %2");
    // "Ponad" makes %2 the greatest number of rows allowed: with 1000 put in, a list of 1000 is
    // fine and one of 1001 is refused. The count has to be worked out before any row is added,
    // since the text says nothing was changed.
    set_ui_text(
        txt_the_list_would_hold_more_rows,
        "%1: lista miałaby ponad %2 wierszy, więcej, niż może przyjąć jej plik; nic nie zostało zmienione.");
    // The file name appears at both ends, first as what could not be made and then as what to
    // remove. The middle sentence gives the reason for stopping: without the lock, two running
    // copies could undo each other's changes.
    set_ui_text(
        txt_the_lock_file_cannot_be_made,
        "Program nie może utworzyć swojego pliku blokady %1: %2. Bez blokady druga kopia programu mogłaby "
        "cofnąć zmiany tej kopii, dlatego program kończy działanie. Usuń %1 i uruchom program ponownie.");
    set_ui_text(txt_the_margin_of_the_label_leaves, "Margines etykiety nie zostawia miejsca na jej tekst.");
    set_ui_text(txt_the_number_is_too_big,
                "Liczba jest za duża lub ma za dużo cyfr po separatorze dziesiętnym!");
    set_ui_text(txt_the_number_of_columns_must, "Liczba kolumn musi mieścić się między %1 a %2.");
    set_ui_text(txt_the_number_of_rows_must, "Liczba rzędów musi mieścić się między %1 a %2.");
    set_ui_text(txt_the_optimization_cannot_go_on, "Optymalizacja nie może być kontynuowana: %1.");
    set_ui_text(txt_the_outline_has_too_many_vertices, "kontur ma zbyt wiele wierzchołków");
    set_ui_text(txt_the_parts_could_not_be_saved, "Nie udało się zapisać formatek:");
    set_ui_text(txt_the_parts_file_does_not_read, "Nie można odczytać pliku formatek %1.");
    set_ui_text(txt_the_parts_have_been_changed, "Formatki zostały zmienione. Czy chcesz zapisać zmiany?");
    set_ui_text(txt_the_parts_list_is_empty, "Lista formatek jest pusta. Zapisanie jej pozostawiłoby plik %1 "
                                             "bez jego %2 formatek. Zapisać pustą listę?");
    // "Plikiem" is said once and covers both formats, so %2 and %3 take bare names: "ani plikiem
    // CSV, ani XML". The first marker is the file that was refused.
    set_ui_text(txt_the_parts_were_not_saved,
                "Formatki nie zostały zapisane: %1 nie jest ani plikiem %2, ani %3.");
    set_ui_text(txt_the_piece_does_not_fit, "Element nie mieści się w tym wolnym obszarze.");
    set_ui_text(txt_the_plan_is_booked_already,
                "Ten plan został już zaksięgowany, więc nie można go ponownie zaakceptować.");
    set_ui_text(txt_the_plan_would_hold_more, "Plan zawierałby więcej elementów, cięć lub odpadów, niż może "
                                              "przyjąć plik projektu; nic nie zostało wstawione.");
    set_ui_text(txt_the_program_is_already_running, "Program jest już uruchomiony. Użyj otwartego okna.");
    set_ui_text(txt_the_project_could_not_be_saved, "Nie udało się zapisać projektu:");
    set_ui_text(txt_the_quantity_is_negative, "ilość jest ujemna");
    set_ui_text(txt_the_range_for_scrap, "Limity dla odpadów");
    set_ui_text(txt_the_setting_is_negative, "ustawienie jest ujemne lub nie jest liczbą");
    // "Pojedynczo" means each sheet by itself. Splitting repeats the parts of a group for every
    // sheet in it: 50 equal sheets with 30 parts each become 1500 parts, and that product is what
    // has to stay within %1.
    set_ui_text(txt_the_sheets_stay_grouped, "Płyty pozostają zgrupowane: pojedynczo zawierałyby ponad %1 "
                                             "elementów, więcej niż tworzy jedna optymalizacja.");
    set_ui_text(txt_the_sheets_stay_grouped_by_cuts,
                "Płyty pozostają zgrupowane: pojedynczo zawierałyby ponad %1 cięć lub odpadów, więcej, niż "
                "może przyjąć plik projektu.");
    // The unit is fixed in the text, so %1 has to be given in megabytes and not in bytes. "MB"
    // does not change with the number, which spares the sentence a plural form.
    set_ui_text(txt_the_sheets_stay_grouped_by_memory,
                "Płyty pozostają zgrupowane: pojedynczo ich elementy, cięcia, odpady i teksty zajęłyby ponad "
                "%1 MB pamięci.");
    set_ui_text(txt_the_size_is_negative, "wymiar jest ujemny");
    set_ui_text(txt_the_size_is_not_a_number, "wymiar nie jest liczbą");
    set_ui_text(txt_the_size_is_too_small, "wymiar jest za mały do cięcia");
    set_ui_text(txt_the_stock_could_not_be_saved, "Nie udało się zapisać magazynu:");
    set_ui_text(txt_the_stock_was_saved_without_its_backup,
                "Magazyn został zapisany, ale nie można zapisać jego kopii zapasowej:");
    set_ui_text(txt_the_top_and_bottom_margins, "Górny i dolny margines nie zostawiają miejsca na etykiety.");
    set_ui_text(txt_the_width_is_missing, "brak szerokości");
    // "Piętnastej" fixes the number of columns kept at fifteen in the wording itself. The rows
    // named in %2 are those with something beyond that point, since rows that end earlier lose
    // nothing.
    set_ui_text(txt_the_xml_file_would_not_keep,
                "Plik %1 nie zachowałby kolumn po piętnastej; wiersze, które je zawierają: %2.");
    set_ui_text(txt_there_is_no_such_file, "taki plik nie istnieje");
    set_ui_text(txt_the_stock_does_not_hold_the_sheets,
                "Lista magazynu nie zawiera wszystkich arkuszy tego planu, więc nie można go zaakceptować.");
    set_ui_text(txt_there_is_not_enough_memory, "brak wystarczającej ilości pamięci");
    set_ui_text(txt_thickness, "Grubość");
    set_ui_text(txt_title, "Tytuł");
    set_ui_text(txt_tolerance_for_edge_bands, "Tolerancja dla obrzeży");
    set_ui_text(txt_tolerance_for_height, "Tolerancja wysokości");
    // The first two values are the ends of a range and the third is the limit it is held against,
    // so with a limit of 1000 a range from 900 to 1200 reads "900 do 1200, najwyżej 1000".
    set_ui_text(txt_too_many_pieces_and_sheets,
                "Za dużo elementów i arkuszy na jedną optymalizację: %1 do %2, najwyżej %3.");
    set_ui_text(txt_top, "Góra");
    set_ui_text(txt_total_used_area, "Całkowita użyta powierzchnia.");
    // The text stays whole in its cell, and only editing in place is refused. Typing over the cell
    // replaces all of it, so the user is told before a long text is lost that way.
    set_ui_text(txt_too_long_to_edit_in_its_cell,
                "Ten tekst jest zbyt długi, by edytować go w jego komórce (ponad %1 znaków). Pozostaje bez "
                "zmian; tekst wpisany na komórce go zastępuje.");
    set_ui_text(txt_type_a_texture_direction,
                "Wpisz = lub | dla kierunku słojów albo spację, jeśli go nie ma.");
    set_ui_text(txt_trim, "Przytnij.");
    set_ui_text(txt_undo_accept, "Cofnij Akceptuj");
    set_ui_text(txt_updates, "Aktualizacje");
    // The message about pieces left out of the optimization quotes this caption in lower case, as
    // "pole użyj go". A new wording here has to be carried over to that sentence.
    set_ui_text(txt_use_it, "Użyj go");
    set_ui_text(txt_use_it_not_ticked, "%1 nie zaznaczone");
    set_ui_text(txt_utilized_parts, "Wykorzystane części");
    set_ui_text(txt_utilized_sheets, "Wykorzystane arkusze");
    set_ui_text(txt_value, "Wartość");
    set_ui_text(txt_value_must_be_greater_than, "Wartość musi być większa niż zero");
    set_ui_text(txt_values_without_a_csv_column,
                "Wartości bez kolumny %1 (kontur, kąty cięcia ukośnego, krok obrotu, odbicie lustrzane, "
                "grubość obrzeża, identyfikator)");
    // The impersonal "nie zapisano" has no subject, so the verb stays the same whatever %1 names.
    // The reason follows the colon, as in "Nie zapisano a.csv: to folder, a nie plik".
    set_ui_text(txt_was_not_saved, "Nie zapisano %1: %2");
    set_ui_text(txt_what_should_i_print, "Co wydrukować?");
    set_ui_text(txt_width, "Szerokość");
    set_ui_text(txt_writing_failed, "zapis się nie powiódł:");
    set_ui_text(txt_you_already_have_the_latest, "Masz już zainstalowaną najnowszą wersję!");
    set_ui_text(txt_you_cannot_mix_fractional_values,
                "Nie można mieszać wartości ułamkowych z wartościami rzeczywistymi.");
}
