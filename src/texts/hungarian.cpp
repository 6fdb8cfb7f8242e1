/*
 * Gives set_ui_text the Hungarian wording of the interface, under the same identifiers and in the
 * same sequence as the Hindi function. The calls stand alone, with no condition and no result to
 * look at, so the two functions can be compared entry by entry when a message changes. Hungarian
 * marks cases with endings that depend on the sound of the word, so many sentences put a fixed
 * noun behind a placeholder to carry the ending, as in "%1 fájl". Many texts start with a small
 * letter and have no full stop; such reasons read as the continuation of another message.
 */
#include "texts/ui_texts.h"

// Hungarian wording as the program has always shown it, the few English
// words included; the blank that ends the tables caption is part of it.

void fill_ui_texts_hungarian()
{
    set_ui_text(txt_2_panels, "2 lemez");
    set_ui_text(txt_a_cell_editor_holds_at_most,
                "Egy cella szerkesztője legfeljebb %1 karaktert fogad: a szöveg nem került be.");
    // Has no subject of its own: "egyik szakasza" means one of its sections, so the file must have
    // been named before. Small letter and open end let it stand in brackets, as in "A(z) stock.xml
    // fájl nem olvasható (egyik szakasza nem olvasható)". A capital or a full stop would break
    // such a sentence.
    set_ui_text(txt_a_section_of_it_does_not_read, "egyik szakasza nem olvasható");
    // %1 stands for the name of an encoding, since the bracket speaks of bytes that are not %1. It
    // names two causes, a control character and such bytes; either makes a text come back
    // different after it has been written and read again.
    set_ui_text(txt_a_text_that_would_read_back_otherwise,
                "Egy szöveg, amely másként olvasódna vissza (vezérlőkarakter vagy nem %1 bájtok)");
    set_ui_text(txt_a_trim_is_negative, "egy szélezés negatív vagy nem szám");
    set_ui_text(txt_about, "Névjegy");
    set_ui_text(txt_accept, "Elfogadom");
    set_ui_text(txt_adhesive_labels, "Öntapadós címkék");
    set_ui_text(txt_all_discarded_scrap, "Minden eldobott hulladékot");
    set_ui_text(txt_all_reused_scrap, "Minden újrahasznosított hulladék");
    set_ui_text(txt_an_internal_error_occurred, "belső hiba történt");
    set_ui_text(txt_an_optimization_parameter, "Egy optimalizálási paraméter");
    set_ui_text(txt_an_optimization_parameter_is_a, "Az optimalizálás paraméter egy valós szám.");
    set_ui_text(txt_an_optimization_parameter_is_fractional, "Az optimalizálás paraméter tört szám.");
    set_ui_text(txt_area_of_utilized_parts, "Hasznosított terület részei");
    set_ui_text(txt_area_of_utilized_sheets, "Terület használt lapok");
    set_ui_text(txt_as_it_is, "Ahogy van");
    set_ui_text(txt_ascending, "növekvő");
    set_ui_text(txt_automatic, "Automatikus");
    set_ui_text(txt_bottom, "Alsó");
    set_ui_text(txt_cannot_connect_to_the_internet,
                "Nem lehet csatlakozni az internethez! Kérjük, látogasson el webhelyünkre egy böngészőből.");
    set_ui_text(txt_cannot_create_file, "A fájl nem hozható létre:");
    set_ui_text(txt_cells_right_of_the_last_column,
                "A táblázat utolsó oszlopától jobbra eső cellák nem lettek beillesztve: %1");
    set_ui_text(txt_change_cut_direction, "A változás irányát");
    set_ui_text(txt_clear, "Töröljük");
    set_ui_text(txt_close_without_a_backup_and_the_settings,
                "A raktár mentése megtörtént, de a biztonsági másolatát és a beállításokat nem sikerült "
                "kiírni. Bezárja a programot nélkülük?");
    set_ui_text(txt_close_without_a_backup_of_the_stock,
                "A raktár mentése megtörtént, de a biztonsági másolatát nem sikerült kiírni. Bezárja a "
                "programot a biztonsági másolat nélkül?");
    set_ui_text(txt_close_without_saving_the_settings,
                "A beállításokat nem sikerült menteni. Bezárja a programot a beállítások mentése nélkül?");
    set_ui_text(txt_close_without_saving_the_stock,
                "A raktárat nem sikerült menteni. Bezárja a programot a raktár mentése nélkül?");
    set_ui_text(txt_close_without_saving_the_stock_and_the_settings,
                "A raktárat és a beállításokat nem sikerült menteni. Bezárja a programot a mentésük nélkül?");
    set_ui_text(txt_color, "Szín");
    set_ui_text(txt_columns, "Oszlopok");
    set_ui_text(txt_control_characters_were_replaced,
                "a vezérlőkarakterek, amelyeket a fájlok nem tartalmazhatnak, szóközökre cserélődtek");
    set_ui_text(txt_current_date, "Aktuális dátum");
    set_ui_text(txt_current_version, "Current version");
    set_ui_text(txt_custom_message, "Egyéni üzenet");
    set_ui_text(txt_customer, "Ügyfél");
    set_ui_text(txt_customer_name, "Ügyfél neve");
    set_ui_text(txt_cut_thickness, "Vágási vastagság");
    set_ui_text(txt_cuts, "Cuts");
    set_ui_text(txt_delete, "Törlés");
    set_ui_text(txt_delete_piece, "Törlés darab");
    set_ui_text(txt_delete_row, "sor törlése");
    set_ui_text(txt_descending, "Csökkenő");
    set_ui_text(txt_direction, "Irányba");
    set_ui_text(txt_disposed_scrap, "Ártalmatlanított hulladék");
    set_ui_text(txt_do_you_want_to_delete, "Azt akarod, hogy törli az adatokat?");
    set_ui_text(txt_do_you_want_to_save, "Szeretné menteni a részeket?");
    set_ui_text(txt_download, "Letöltés");
    set_ui_text(txt_drawing, "rajzok");
    set_ui_text(txt_edge_bands, "Zenekarok esetében élek");
    set_ui_text(txt_export, "Export");
    set_ui_text(txt_export_all_diagrams, "Exportálja az összes ábrát");
    set_ui_text(txt_export_all_to_a_single, "Az összes exportálása egyetlen fájlba");
    set_ui_text(txt_export_options, "Export lehetőségeket.");
    // Says what the answer No does, and that binds the caller: after No nothing may be written.
    // The same promise stands in the question about the byte order mark and in the one about a
    // file that would not open again, so a caller that writes first and asks later cannot use
    // them.
    set_ui_text(txt_export_all_the_same, "Mégis exportálja? A Nem semmit sem ír ki.");
    set_ui_text(txt_fields_expected, "%1 mező várható (%2), %3 található");
    set_ui_text(txt_grinding, "köszörülés vastagság");
    set_ui_text(txt_group_identical_sheets, "Csoportosítása azonos lapok");
    set_ui_text(txt_insert_piece, "Helyezze darab");
    set_ui_text(txt_interface, "Felület");
    set_ui_text(txt_interface_settings, "Interfész beállítások");
    set_ui_text(txt_invalid_number, "Érvénytelen szám");
    set_ui_text(txt_is_not_a_project, "%1 nem projekt:");
    set_ui_text(txt_it_cannot_be_planned, "nem tervezhető");
    set_ui_text(txt_it_holds_no, "nincs benne %1");
    set_ui_text(txt_it_holds_no_rows, "nincsenek benne sorok");
    set_ui_text(txt_it_is_a_device, "ez egy eszköz");
    set_ui_text(txt_it_is_a_file_that_you_may_not_open, "ez egy fájl, amelyet nem nyithat meg");
    set_ui_text(txt_it_is_a_folder_not_a_file, "ez mappa, nem fájl");
    set_ui_text(txt_it_is_a_folder_that_is_not_empty, "ez egy mappa, amely nem üres");
    set_ui_text(txt_it_is_a_named_pipe, "ez egy nevesített cső");
    set_ui_text(txt_it_is_a_socket, "ez egy socket");
    set_ui_text(txt_it_is_a_symbolic_link, "ez egy szimbolikus hivatkozás");
    // Adds a reason to the shorter text about a file that may not be opened: the file belongs to
    // another user. Where that is not known, the shorter one is the one to show, as it claims
    // nothing about the owner.
    set_ui_text(txt_it_is_another_users_file, "ez egy másik felhasználó fájlja, amelyet nem nyithat meg");
    set_ui_text(txt_it_is_not_a_regular_file, "ez nem közönséges fájl");
    set_ui_text(txt_it_keeps_being_replaced, "folyamatosan lecserélik");
    // Speaks of writing, while the two texts about a file that may not be opened speak of opening.
    // It blames the permissions of the file, so it does not suit a write that failed for another
    // cause, such as a full disk; the next text says that much without giving a cause.
    set_ui_text(txt_it_is_read_only, "csak olvasható: az engedélyei nem teszik lehetővé, hogy írjon bele");
    set_ui_text(txt_its_content_could_not_be_written, "a tartalma nem írható ki");
    set_ui_text(txt_its_link_cannot_be_followed, "a hivatkozása nem követhető");
    // Concerns a file written in the place of an existing one, which the owner of the old one
    // would not be able to read. "nem tudná" is conditional, so this is a reason against replacing
    // the file and not a report of something done.
    set_ui_text(txt_its_owner_could_not_read_it, "a tulajdonosa nem tudná olvasni a helyére írt fájlt");
    set_ui_text(txt_label, "Címke");
    set_ui_text(txt_labels, "Címkék");
    set_ui_text(txt_layer_s_name, "Réteg neve");
    set_ui_text(txt_left, "Bal");
    set_ui_text(txt_length, "Hossz");
    set_ui_text(txt_line_of_file, "%1, %2. sor");
    set_ui_text(txt_lines_that_did_not_read_as_parts,
                "A fájl azon sorai, amelyeket nem sikerült alkatrészként beolvasni (a sorszámuk a fájlban)");
    set_ui_text(txt_load_and_append, "Betöltés és hozzáfűzés");
    set_ui_text(txt_margins_for_paper, "Margók papír");
    set_ui_text(txt_margins_of_the_label, "Margók A címke");
    set_ui_text(txt_material, "Anyag");
    set_ui_text(txt_maximal_cut_length, "Maximális vágási hossz");
    set_ui_text(txt_measurement_unit, "Mértékegység");
    // The wording is about the shortest leftover strip, "maradékcsík", which the word break in the
    // identifier does not show. The next text speaks of a size and uses another word, so the two
    // stay distinguishable to the user.
    set_ui_text(txt_minimal_break_length, "A maradékcsík minimális hossza");
    set_ui_text(txt_minimal_break_size, "Minimális törésméret");
    set_ui_text(txt_minimal_useful_size, "Minimális hasznos méret");
    set_ui_text(txt_move_piece, "Mozogni darab.");
    set_ui_text(txt_name, "Név");
    set_ui_text(txt_new_version, "Új verzió");
    set_ui_text(txt_no_temporary_file_beside_it, "mellette nem hozható létre ideiglenes fájl:");
    set_ui_text(txt_not_all_pieces_have_been,
                "Nem minden darab lettek optimalizálva. Lehetséges okok: Nincs elegendő darab raktáron, "
                "Piece nem használt optimalizálás; származó anyagok Demand és Készletezési nem illeszkedik; "
                "Egyéb paraméterek is rosszul van beállítva.");
    set_ui_text(txt_not_an_xml_document, "nem XML-dokumentum");
    set_ui_text(txt_numbered_files_exist,
                "Fájlok, amelyeket ez az exportálás lecserélne (az általa írt %2 közül %1): %3.");
    set_ui_text(txt_numbered_files_remain,
                "Egy korábbi exportálás számozott fájljai, amelyeket ez az exportálás a sajátjai mellett "
                "hagyna, ahol e terv tábláinak lehetne nézni őket (%1): %2.");
    // For an export that failed as a whole: one file could not be written, and all of them stayed
    // as they were. The next text counts the files not written and leaves room for others that
    // were, so the choice depends on whether any file of the export is in place.
    set_ui_text(txt_numbered_files_not_exported,
                "Semmi sem lett exportálva: ennek az exportálásnak egy fájlját nem sikerült kiírni, és "
                "minden fájl változatlan maradt:");
    set_ui_text(txt_numbered_files_not_written, "Ennek az exportálásnak a ki nem írt fájljai (%2 közül %1), "
                                                "az azonos nevű korábbi fájlok változatlanok maradnak: %3.");
    set_ui_text(txt_numbered_files_refused,
                "Semmi sem lett exportálva: ennek az exportálásnak a fájljai nem írhatók ki (%2 közül %1):");
    set_ui_text(txt_numbered_files_written, "Ennek az exportálásnak a kiírt fájljai (%2 közül %1): %3.");
    set_ui_text(txt_nothing_is_left_once, "az élzárók vagy a szélezések levonása után semmi sem marad");
    set_ui_text(txt_nothing_was_optimized, "Semmi sem lett optimalizálva.");
    set_ui_text(txt_number_of_pieces, "Darabszám");
    set_ui_text(txt_number_of_utilized_parts, "Száma használt darab.");
    set_ui_text(txt_only_rectangular_sheet_parts, "csak téglalap alakú lapalkatrészek tervezhetők");
    set_ui_text(txt_open, "Nyitva");
    set_ui_text(txt_options, "Opciók");
    set_ui_text(txt_other_statistics, "Vegyes");
    // The noun stays singular after a number in Hungarian, so one text does for 1 and for 40: "1
    // alkatrész", "40 alkatrész". The relative "amelyet" is singular for the same reason, and no
    // separate plural wording is needed.
    set_ui_text(txt_parts_the_grid_does_not_show, "%1 alkatrész, amelyet a táblázat nem mutat");
    set_ui_text(txt_pieces, "Darabok");
    // Set in capitals, as the title of the stock is, and with another word than the text above it,
    // "Darabok". In Hindi the two identifiers share one text, so only a look at this language
    // shows that they cannot be merged.
    set_ui_text(txt_pieces_title, "ALKATRÉSZEK");
    set_ui_text(txt_preview, "Előnézet");
    set_ui_text(txt_price, "Ár");
    // This and the next identifier get the same word, since the Hungarian noun "Nyomtatás" names
    // both the command and the activity. Hindi has two different words, so both entries have to
    // stay.
    set_ui_text(txt_print, "Nyomtatás");
    set_ui_text(txt_printing, "Nyomtatás");
    set_ui_text(txt_priority, "Prioritás");
    set_ui_text(txt_project, "program");
    set_ui_text(txt_quantity, "Mennyiség");
    set_ui_text(txt_results, "Eredmények");
    set_ui_text(txt_reused_waste, "Újrafelhasznált hulladék");
    set_ui_text(txt_right, "Jobb");
    set_ui_text(txt_rotated, "Elforgatott");
    set_ui_text(txt_rotation, "Forgás");
    set_ui_text(txt_row, "sor");
    set_ui_text(txt_rows, "Sorok");
    set_ui_text(txt_running_time, "futási idő");
    set_ui_text(txt_save, "Kivéve");
    set_ui_text(txt_save_as, "Mentés másként");
    set_ui_text(txt_save_everything, "Mentés mindent");
    set_ui_text(txt_save_it_in_utf8_instead,
                "Inkább %1 kódolással, bájtsorrend-jelzővel menti a fájlt? A Nem semmit sem ír ki.");
    // The hyphen belongs to the compound: with XML for %1 it reads "XML-fájlként", as Hungarian
    // joins an abbreviation to a noun, and the noun carries the ending. %2 is followed by a noun
    // that stands apart, "formátumban", and needs no hyphen.
    set_ui_text(txt_save_the_parts_as_an_xml_file,
                "Inkább %1-fájlként menti az alkatrészeket? A Nem ennek ellenére %2 formátumban menti őket.");
    set_ui_text(txt_scrap, "Hulladék");
    set_ui_text(txt_scrap_s_size, "Mutasd mérete hulladékok");
    set_ui_text(txt_settings, "Beállítások");
    set_ui_text(txt_sheet, "Sheet");
    set_ui_text(txt_sizes, "Méretek");
    set_ui_text(txt_sort, "Rendezés");
    set_ui_text(txt_statistics, "Statisztika");
    set_ui_text(txt_stock_title, "RAKTÁR");
    set_ui_text(txt_stopping, "Leállítás...");
    set_ui_text(txt_tables, "asztalok ");
    set_ui_text(txt_technical, "Műszaki");
    set_ui_text(txt_texture, "Rost");
    set_ui_text(txt_texture_direction, "Rost irány");
    // "a(z)" offers both forms of the article, because "a" goes before a consonant and "az" before
    // a vowel, and the name that replaces %1 is not known here. With parts.xml and 40 the sentence
    // says that parts.xml would lose its 40 parts. The bracket gives the cause, which the later
    // question about an empty list leaves out: the accepted plan has placed all of them.
    set_ui_text(txt_the_accepted_plan_placed_every_part,
                "Az alkatrészlista üres (az elfogadott terv minden alkatrészt elhelyezett). Mentéskor a(z) "
                "%1 fájl elveszítené %2 alkatrészét. Menti az üres listát?");
    set_ui_text(txt_the_code_page_has_no_byte_for,
                "A(z) %1, a(z) %2 fájl kódlapja, nem tartalmaz bájtot az alkatrészek egyes karaktereihez.");
    set_ui_text(txt_the_column_is_empty, "%1 üres");
    // %1 names the column, %2 repeats the value that was read and %3 is the decimal sign that was
    // expected. Naming the sign explains a refusal that would otherwise puzzle the user: 12,5 is
    // not a number where a point is expected.
    set_ui_text(txt_the_column_is_not_a_number, "%1 %2 nem %3 tizedesjellel írt szám");
    set_ui_text(txt_the_column_is_not_a_whole, "%1 %2 nem egész szám");
    set_ui_text(txt_the_column_is_too_large, "%1 %2 túl nagy");
    // States that the data have been kept and asks the user to save. It therefore belongs only
    // where the command that broke off has left the data in a state worth saving.
    set_ui_text(txt_the_command_could_not_be_finished,
                "A parancsot nem sikerült befejezni. Az adatai megmaradtak; mentse a munkáját.");
    set_ui_text(txt_the_csv_format_cannot_keep, "%1 formátumban mentve ezeknek a soroknak az alkatrészei "
                                                "elveszítenék azt, amit ez a formátum nem tud megőrizni:");
    set_ui_text(txt_the_csv_would_not_open_again,
                "%1 formátumban mentve a fájl nem nyílna meg újra: %2.\n\nInkább %3-fájlként menti az "
                "alkatrészeket? A Nem semmit sem ír ki.");
    set_ui_text(txt_the_data_are_empty, "Az adatok üres!");
    set_ui_text(txt_the_fields_are_not_separated_by,
                "a mezőket nem %1 választja el, pedig ez az importálás ezt várja");
    set_ui_text(txt_the_file_already_exists_replace, "%1 már létezik. Le szeretné cserélni?");
    set_ui_text(txt_the_file_could_not_be_replaced, "a fájl nem cserélhető le:");
    set_ui_text(txt_the_file_does_not_read_and,
                "A(z) %1 fájl nem olvasható (%2), és nem tehető félre (%3). Úgy marad, ahogy van.");
    set_ui_text(txt_the_file_does_not_read_it_was,
                "A(z) %1 fájl nem olvasható (%2). Megőriztük %3 néven, és a program nélküle indul.");
    set_ui_text(txt_the_file_is_not_a_parts_file,
                "A(z) %1 fájl nem alkatrészfájl (%2 vagy %3); semmi sem töltődött be.");
    // Three texts tell three limits apart: pieces or sheets in one optimization, elements of the
    // kind %1 in the program, and rows in one list. All three end by saying that nothing was
    // loaded, so the limit has to be checked before the first item is taken over, or the loading
    // undone.
    set_ui_text(txt_the_file_holds_more_units, "A fájl több darabot vagy táblát tartalmaz, mint amennyit egy "
                                               "optimalizálás fogadni tud; semmi sem lett betöltve");
    set_ui_text(
        txt_the_file_holds_more_elements,
        "A fájl több %1 elemet tartalmaz, mint amennyit a program fogadni tud; semmi sem lett betöltve");
    set_ui_text(txt_the_file_holds_more_rows,
                "A fájl több sort tartalmaz, mint amennyit egy lista fogadni tud; semmi sem lett betöltve");
    set_ui_text(txt_the_fractional_values_must_be, "A tört számokra kell kerekíteni:");
    set_ui_text(txt_the_left_and_right_margins, "A bal és a jobb margó nem hagy helyet a címkéknek.");
    set_ui_text(txt_the_length_of_the_cut, "A hossza a vágás");
    set_ui_text(txt_the_line_is_longer_than, "a sor hosszabb %1 karakternél");
    // %1 is the encoding that the byte order mark announces and %2 the one in which the line was
    // read when it did not fit. The message reports on one line that was read all the same; it is
    // not a refusal of the file.
    set_ui_text(
        txt_the_line_is_not_utf8,
        "a sor nem %1 kódolású, ahogy azt a fájl bájtsorrend-jelzője állítja; %2 kódolással lett beolvasva");
    set_ui_text(txt_the_list_would_hold_more_rows, "%1: a lista több mint %2 sort tartalmazna, többet, mint "
                                                   "amennyit a fájlja fogadni tud; semmi sem változott.");
    // %1 stands in brackets and then behind a colon, so neither place needs an article or an
    // ending on a name that is not known here. Both have to receive the same lock file, since the
    // user is told to delete it before starting again; %2 is the cause.
    set_ui_text(txt_the_lock_file_cannot_be_made,
                "A program nem tudja létrehozni a zárolófájlját (%1): %2. Zárolás nélkül a program egy "
                "második példánya visszavonhatná ennek a példánynak a módosításait, ezért a program kilép. "
                "Törölje ezt: %1, majd indítsa újra a programot.");
    set_ui_text(txt_the_margin_of_the_label_leaves, "A címke margója nem hagy helyet a szövegének.");
    set_ui_text(txt_the_number_is_too_big,
                "A szám túl nagy, vagy túl sok számjegy van a decimális elválasztó után!");
    // %1 is the lowest and %2 the highest number allowed, and the text on rows below is built
    // alike. The limits are passed in, so columns and rows can have different ones without a new
    // wording.
    set_ui_text(txt_the_number_of_columns_must, "Az oszlopok száma %1 és %2 között lehet.");
    set_ui_text(txt_the_number_of_rows_must, "A sorok száma %1 és %2 között lehet.");
    set_ui_text(txt_the_optimization_cannot_go_on, "Az optimalizálás nem folytatható: %1.");
    set_ui_text(txt_the_outline_has_too_many_vertices, "a körvonalnak túl sok csúcsa van");
    set_ui_text(txt_the_parts_could_not_be_saved, "Az alkatrészek nem menthetők:");
    set_ui_text(txt_the_parts_file_does_not_read, "A(z) %1 alkatrészfájl nem olvasható.");
    set_ui_text(txt_the_parts_have_been_changed, "A kereslet már megváltozott. Szeretné menteni?");
    set_ui_text(
        txt_the_parts_list_is_empty,
        "Az alkatrészlista üres. Mentéskor a(z) %1 fájl elveszítené %2 alkatrészét. Menti az üres listát?");
    set_ui_text(txt_the_parts_were_not_saved, "Az alkatrészek nem lettek mentve: %1 sem %2, sem %3 fájl.");
    set_ui_text(txt_the_piece_does_not_fit, "A darab nem fér el ezen a szabad területen.");
    // Accepting a plan can be refused for two reasons with a text each: it has been booked before,
    // as here, or the stock list does not hold all its sheets, further down. The user needs to
    // know which, because the second one speaks of the stock and this one does not.
    set_ui_text(txt_the_plan_is_booked_already,
                "Ez a terv már le van könyvelve, ezért nem fogadható el újra.");
    set_ui_text(txt_the_plan_would_hold_more,
                "A terv több darabot, vágást vagy maradékot tartalmazna, mint amennyit egy projektfájl "
                "fogadni tud; semmi sem lett beszúrva.");
    set_ui_text(txt_the_program_is_already_running, "A program már fut. Használja a megnyitott ablakot.");
    set_ui_text(txt_the_project_could_not_be_saved, "A projekt nem menthető:");
    set_ui_text(txt_the_quantity_is_negative, "a mennyiség negatív");
    set_ui_text(txt_the_range_for_scrap, "határértékeket hulladék");
    set_ui_text(txt_the_setting_is_negative, "a beállítás negatív vagy nem szám");
    set_ui_text(txt_the_sheets_stay_grouped, "A táblák csoportosítva maradnak: egyenként több mint %1 "
                                             "darabot tartalmaznának, többet, mint egy optimalizálás.");
    set_ui_text(txt_the_sheets_stay_grouped_by_cuts,
                "A táblák csoportosítva maradnak: egyenként több mint %1 vágást vagy maradékot "
                "tartalmaznának, többet, mint amennyit egy projektfájl fogadni tud.");
    set_ui_text(txt_the_sheets_stay_grouped_by_memory,
                "A táblák csoportosítva maradnak: egyenként a darabjaik, vágásaik, maradékaik és szövegeik "
                "több mint %1 MB memóriát foglalnának.");
    set_ui_text(txt_the_size_is_negative, "a méret negatív");
    set_ui_text(txt_the_size_is_not_a_number, "a méret nem szám");
    set_ui_text(txt_the_size_is_too_small, "a méret túl kicsi a vágáshoz");
    set_ui_text(txt_the_stock_could_not_be_saved, "A raktár nem menthető:");
    set_ui_text(txt_the_stock_was_saved_without_its_backup,
                "A raktár mentése megtörtént, de a biztonsági másolatát nem sikerült kiírni:");
    set_ui_text(txt_the_top_and_bottom_margins, "A felső és az alsó margó nem hagy helyet a címkéknek.");
    set_ui_text(txt_the_width_is_missing, "hiányzik a szélesség");
    set_ui_text(
        txt_the_xml_file_would_not_keep,
        "A(z) %1 fájl nem őrizné meg a tizenötödik utáni oszlopokat; az ezeket tartalmazó sorok: %2.");
    set_ui_text(txt_there_is_no_such_file, "nincs ilyen fájl");
    set_ui_text(txt_the_stock_does_not_hold_the_sheets,
                "A raktárlista nem tartalmazza a terv összes tábláját, ezért a terv nem fogadható el.");
    set_ui_text(txt_there_is_not_enough_memory, "nincs elég memória");
    set_ui_text(txt_thickness, "Vastagság");
    set_ui_text(txt_title, "Címet");
    set_ui_text(txt_tolerance_for_edge_bands, "Tolerancia az élzáró");
    set_ui_text(txt_tolerance_for_height, "Tolerancia a magasság");
    // %1 is the count reached, %2 the place up to which it was taken and %3 the limit. With 5200,
    // 31 and 5000 it reads "5200 a(z) 31 helyig, legfeljebb 5000", so the user sees at which place
    // the limit was passed.
    set_ui_text(txt_too_many_pieces_and_sheets,
                "Túl sok darab és tábla egy optimalizáláshoz: %1 a(z) %2 helyig, legfeljebb %3.");
    set_ui_text(txt_top, "Felső");
    set_ui_text(txt_total_used_area, "Összes felhasznált terület");
    // The counterpart of the text on what a cell editor accepts: there a text was refused, here
    // one that is already in the cell is too long to be opened for editing. It stays unchanged
    // until the user types over it, and then the typed text replaces it.
    set_ui_text(txt_too_long_to_edit_in_its_cell,
                "Ez a szöveg túl hosszú ahhoz, hogy a cellájában szerkeszthető legyen (több mint %1 "
                "karakter). Változatlan marad; a cellára gépelt szöveg lecseréli.");
    // = and | are the characters to be typed, so they are the same in both languages and must not
    // be translated. A blank means no direction, which the text has to say because a blank cannot
    // be seen in the cell.
    set_ui_text(txt_type_a_texture_direction,
                "Írjon = vagy | jelet a textúra irányához, vagy szóközt, ha nincs.");
    set_ui_text(txt_trim, "Vágja");
    set_ui_text(txt_undo_accept, "Visszavonás elfogadása");
    set_ui_text(txt_updates, "Frissítés");
    set_ui_text(txt_use_it, "Használd");
    set_ui_text(txt_use_it_not_ticked, "%1 nincs bejelölve");
    set_ui_text(txt_utilized_parts, "Felhasznált alkatrészek");
    set_ui_text(txt_utilized_sheets, "Igénybevett lapok");
    set_ui_text(txt_value, "Érték");
    set_ui_text(txt_value_must_be_greater_than, "Az értéknek nagyobbnak kell lennie nullánál");
    // The bracket runs across the two literals, and the blank after "forgatási" keeps it apart
    // from "lépés". The hyphen behind %1 ties the name of the format to "oszlop", so CSV gives
    // "CSV-oszlop".
    set_ui_text(txt_values_without_a_csv_column, "%1-oszlop nélküli értékek (körvonal, gérszögek, forgatási "
                                                 "lépés, tükrözés, élzáró vastagsága, azonosító)");
    set_ui_text(txt_was_not_saved, "%1 nem lett mentve: %2");
    set_ui_text(txt_what_should_i_print, "Mit kell nyomtatni");
    set_ui_text(txt_width, "Szélesség");
    set_ui_text(txt_writing_failed, "az írás sikertelen:");
    set_ui_text(txt_you_already_have_the_latest, "Már telepítve van a legújabb verzió!");
    set_ui_text(txt_you_cannot_mix_fractional_values, "Nem lehet összekeverni tört értékek valós értékek!");
}
