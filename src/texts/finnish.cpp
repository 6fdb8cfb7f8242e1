/*
 * Loads the Finnish wording of the user interface by handing set_ui_text one text id and one
 * literal at a time. The calls run straight through with no condition and no result, so the
 * function reports nothing back, and since they name different ids their order carries no meaning.
 * An id without a call here gets no Finnish text from this function. Numbered markers such as %1
 * stand for values supplied when a message is shown, so a changed wording may move them but has to
 * keep their numbers and meanings.
 */
#include "texts/ui_texts.h"

// The printing caption keeps the text of the language shown before.

void fill_ui_texts_finnish()
{
    // The 2 is typed into the text and is no marker, so this caption fits one fixed number of
    // panels. The literals below hold letters such as ä and ö, so the file has to be saved and
    // compiled in an encoding that keeps them intact.
    set_ui_text(txt_2_panels, "2 paneelit");
    // The marker is the character limit, and the message says that the new text was refused. It
    // differs from txt_too_long_to_edit_in_its_cell, which is about a text already in the cell
    // that stays there.
    set_ui_text(txt_a_cell_editor_holds_at_most,
                "Solun muokkain mahduttaa enintään %1 merkkiä: tekstiä ei otettu vastaan.");
    // Begins in lower case and has no full stop because it is a reason, not a sentence of its own.
    // Put in the brackets of txt_the_file_does_not_read_and, for instance, it completes that
    // message. Other lower-case reasons below have the same shape, and a capital or a full stop
    // would show up in the middle of a sentence.
    set_ui_text(txt_a_section_of_it_does_not_read, "sen osaa ei voi lukea");
    // The ending after the marker is a Finnish case ending joined with a colon, so UTF-8 gives
    // "UTF-8:aa". A value that takes another ending would read wrongly here.
    set_ui_text(txt_a_text_that_would_read_back_otherwise,
                "Teksti, joka luettaisiin takaisin toisin (ohjausmerkki tai tavuja, jotka eivät ole %1:aa)");
    // One text covers both a negative trim and a trim that is not a number. For sizes the two
    // cases have separate texts, txt_the_size_is_negative and txt_the_size_is_not_a_number.
    set_ui_text(txt_a_trim_is_negative, "reunan trimmaus on negatiivinen tai ei ole luku");
    set_ui_text(txt_about, "Noin");
    set_ui_text(txt_accept, "Hyväksyä");
    set_ui_text(txt_adhesive_labels, "Liima tarrat");
    set_ui_text(txt_all_discarded_scrap, "Kaikki romuksi");
    set_ui_text(txt_all_reused_scrap, "Kaikki kierrätysjätteiden");
    set_ui_text(txt_an_internal_error_occurred, "tapahtui sisäinen virhe");
    set_ui_text(txt_an_optimization_parameter, "Optimointiparametri");
    set_ui_text(txt_an_optimization_parameter_is_a, "optimointi parametri on todellinen numero.");
    set_ui_text(txt_an_optimization_parameter_is_fractional, "optimointi parametri on murtoluku.");
    set_ui_text(txt_area_of_utilized_parts, "Alue hyödynnetään osia");
    set_ui_text(txt_area_of_utilized_sheets, "Alue käytettyjen levyjen");
    set_ui_text(txt_as_it_is, "Niin kuin se on");
    set_ui_text(txt_ascending, "nouseva");
    set_ui_text(txt_automatic, "Automaattinen");
    set_ui_text(txt_bottom, "Pohja");
    set_ui_text(txt_cannot_connect_to_the_internet,
                "Internet-yhteys ei onnistu! Käy verkkosivustollamme selaimesta.");
    // The closing colon leaves room for a file name or a reason after the text. Since there is no
    // marker for it, that detail has to be added behind the text and cannot be placed inside it.
    set_ui_text(txt_cannot_create_file, "Tiedostoa ei voi luoda:");
    set_ui_text(txt_cells_right_of_the_last_column,
                "Taulukon viimeisen sarakkeen oikealla puolella olevia soluja ei liitetty: %1");
    set_ui_text(txt_change_cut_direction, "Vaihda suuntaa");
    set_ui_text(txt_clear, "Tyhjennä");
    // The five questions about closing differ in what would be lost. This one and the next say
    // that the stock itself was saved and that its backup was not; here the settings are lost as
    // well. The other three speak of the settings, the stock, or both being unsaved. Swapping two
    // of them would mislead the user about whether the stock is on disk.
    set_ui_text(txt_close_without_a_backup_and_the_settings,
                "Varasto tallennettiin, mutta sen varmuuskopiota ja asetuksia ei voitu kirjoittaa. "
                "Suljetaanko ohjelma ilman niitä?");
    set_ui_text(txt_close_without_a_backup_of_the_stock,
                "Varasto tallennettiin, mutta sen varmuuskopiota ei voitu kirjoittaa. Suljetaanko ohjelma "
                "ilman varmuuskopiota?");
    set_ui_text(txt_close_without_saving_the_settings,
                "Asetuksia ei voitu tallentaa. Suljetaanko ohjelma tallentamatta niitä?");
    set_ui_text(txt_close_without_saving_the_stock,
                "Varastoa ei voitu tallentaa. Suljetaanko ohjelma tallentamatta varastoa?");
    set_ui_text(txt_close_without_saving_the_stock_and_the_settings,
                "Varastoa ja asetuksia ei voitu tallentaa. Suljetaanko ohjelma tallentamatta niitä?");
    set_ui_text(txt_color, "Väri");
    set_ui_text(txt_columns, "Sarakkeet");
    set_ui_text(txt_control_characters_were_replaced,
                "ohjausmerkit, joita tiedostot eivät voi sisältää, korvattiin välilyönneillä");
    set_ui_text(txt_current_date, "nykyinen päivämäärä");
    set_ui_text(txt_current_version, "Nykyinen versio");
    set_ui_text(txt_custom_message, "Mukautettu viesti");
    set_ui_text(txt_customer, "Asiakas");
    set_ui_text(txt_customer_name, "Asiakkaan nimi");
    set_ui_text(txt_cut_thickness, "Leikkauspaksuus");
    set_ui_text(txt_cuts, "Cuts");
    set_ui_text(txt_delete, "Poistaa");
    set_ui_text(txt_delete_piece, "Poista pala");
    set_ui_text(txt_delete_row, "Poista rivi");
    set_ui_text(txt_descending, "Laskeva");
    set_ui_text(txt_direction, "Suuntaan");
    set_ui_text(txt_disposed_scrap, "Myydyt jätteet");
    set_ui_text(txt_do_you_want_to_delete, "Haluat poistaa tiedot?");
    set_ui_text(txt_do_you_want_to_save, "Haluatko säästää osiin?");
    set_ui_text(txt_download, "ladata");
    set_ui_text(txt_drawing, "piirustukset");
    set_ui_text(txt_edge_bands, "Bändit ja reunat");
    set_ui_text(txt_export, "Vienti");
    set_ui_text(txt_export_all_diagrams, "Vie kaikki kaaviot");
    set_ui_text(txt_export_all_to_a_single, "Vie kaikki yhteen tiedostoon");
    set_ui_text(txt_export_options, "Vie vaihtoehtoja.");
    // The text names the answer Ei and promises that nothing is written after it. The question
    // therefore needs a button with that caption, and the code that handles the answer has to keep
    // the promise.
    set_ui_text(txt_export_all_the_same, "Viedäänkö silti? Jos valitset Ei, mitään ei kirjoiteta.");
    // The order is the expected number of fields, their description in brackets, then the number
    // found. With 3, "a;b;c" and 2 it reads "odotettiin 3 kenttää (a;b;c), löytyi 2".
    set_ui_text(txt_fields_expected, "odotettiin %1 kenttää (%2), löytyi %3");
    set_ui_text(txt_grinding, "hionta paksuus");
    set_ui_text(txt_group_identical_sheets, "Ryhmittely sama arkkia");
    set_ui_text(txt_insert_piece, "Aseta pala");
    set_ui_text(txt_interface, "Liitäntä");
    set_ui_text(txt_interface_settings, "Liitäntäasetukset");
    set_ui_text(txt_invalid_number, "Virheellinen numero");
    // The marker names the file and the colon leads to the reason, which follows the text instead
    // of filling a second marker.
    set_ui_text(txt_is_not_a_project, "%1 ei ole projekti:");
    set_ui_text(txt_it_cannot_be_planned, "sitä ei voi suunnitella");
    set_ui_text(txt_it_holds_no, "siinä ei ole kohtaa %1");
    set_ui_text(txt_it_holds_no_rows, "siinä ei ole rivejä");
    // This and the following reasons tell apart the kinds of thing a path can lead to, such as a
    // device, a folder, a pipe, a socket or a link, so that the user learns why the path was
    // turned down and not merely that it failed.
    set_ui_text(txt_it_is_a_device, "se on laite");
    set_ui_text(txt_it_is_a_file_that_you_may_not_open, "se on tiedosto, jota et saa avata");
    set_ui_text(txt_it_is_a_folder_not_a_file, "se on kansio eikä tiedosto");
    set_ui_text(txt_it_is_a_folder_that_is_not_empty, "se on kansio, joka ei ole tyhjä");
    set_ui_text(txt_it_is_a_named_pipe, "se on nimetty putki");
    set_ui_text(txt_it_is_a_socket, "se on pistoke");
    set_ui_text(txt_it_is_a_symbolic_link, "se on symbolinen linkki");
    set_ui_text(txt_it_is_another_users_file, "se on toisen käyttäjän tiedosto, jota et saa avata");
    set_ui_text(txt_it_is_not_a_regular_file, "se ei ole tavallinen tiedosto");
    set_ui_text(txt_it_keeps_being_replaced, "se korvataan jatkuvasti");
    set_ui_text(txt_it_is_read_only,
                "se on kirjoitussuojattu: sen käyttöoikeudet eivät salli sinun kirjoittaa siihen");
    set_ui_text(txt_its_content_could_not_be_written, "sen sisältöä ei voitu kirjoittaa");
    set_ui_text(txt_its_link_cannot_be_followed, "sen linkkiä ei voi seurata");
    set_ui_text(txt_its_owner_could_not_read_it,
                "sen omistaja ei voisi lukea sen tilalle kirjoitettua tiedostoa");
    set_ui_text(txt_label, "Etiketti");
    set_ui_text(txt_labels, "Tarrat");
    set_ui_text(txt_layer_s_name, "Kerroksen nimi");
    set_ui_text(txt_left, "Vasen");
    set_ui_text(txt_length, "Pituus");
    // Gives a place in a file: with osat.csv and 12 it reads "osat.csv, rivi 12". It has no full
    // stop, so it can stand in front of a reason or in a list.
    set_ui_text(txt_line_of_file, "%1, rivi %2");
    set_ui_text(txt_lines_that_did_not_read_as_parts,
                "Tiedoston rivit, joita ei voitu lukea osina (niiden numerot tiedostossa)");
    set_ui_text(txt_load_and_append, "Lataa ja Liitä");
    set_ui_text(txt_margins_for_paper, "Marginaalit paperin");
    set_ui_text(txt_margins_of_the_label, "Marginaalit Merkinnän");
    set_ui_text(txt_material, "Materiaali");
    set_ui_text(txt_maximal_cut_length, "Maksimaalinen lastuamispituus");
    set_ui_text(txt_measurement_unit, "Mittayksikkö");
    set_ui_text(txt_minimal_break_length, "Jäännösliuskan vähimmäispituus");
    set_ui_text(txt_minimal_break_size, "Minimal repeämä koko");
    set_ui_text(txt_minimal_useful_size, "Minimal hyödyllinen koko");
    set_ui_text(txt_move_piece, "Siirrä pala.");
    set_ui_text(txt_name, "Nimi");
    set_ui_text(txt_new_version, "Uusi versio");
    set_ui_text(txt_no_temporary_file_beside_it, "sen viereen ei voi luoda väliaikaista tiedostoa:");
    // The literal is split over several source lines, and the compiler joins the pieces without
    // adding anything. The space at the end of a piece is therefore the gap between two words, and
    // dropping it would run them together.
    set_ui_text(txt_not_all_pieces_have_been,
                "Ei kaikki palaset on optimoitu. Mahdolliset syyt: Ei ole tarpeeksi kappaletta varastossa, "
                "Piece ei hyödynnetty optimointi; Materiaalit kysynnästä ja Inventory eivät vastaa; Muut "
                "parametrit on väärin asetettu.");
    set_ui_text(txt_not_an_xml_document, "ei ole XML-asiakirja");
    // Here %1 is how many of the files to be written would replace existing ones, %2 is how many
    // files the export writes, and %3 is the list. With 2, 5 and two names it speaks of 2 out of 5
    // files.
    set_ui_text(txt_numbered_files_exist,
                "Tiedostot, jotka tämä vienti korvaisi (%1 sen kirjoittamista %2 tiedostosta): %3.");
    // Concerns files of an earlier export that this one would not overwrite, so they could be
    // mistaken for sheets of the present plan. Unlike the text above there is no total: %1 is the
    // count and %2 is already the list.
    set_ui_text(txt_numbered_files_remain,
                "Aiemman viennin numeroidut tiedostot, jotka tämä vienti jättäisi omiensa viereen, jolloin "
                "niitä voitaisiin luulla tämän suunnitelman levyiksi (%1): %2.");
    // States that nothing was exported and the existing files are unchanged, so it suits a failure
    // that leaves no new file behind. An export that was partly written needs
    // txt_numbered_files_not_written and txt_numbered_files_written instead.
    set_ui_text(txt_numbered_files_not_exported, "Mitään ei viety: tämän viennin tiedostoa ei voitu "
                                                 "kirjoittaa, ja kaikki tiedostot säilyvät ennallaan:");
    // Counts the files left unwritten out of the total. If 2 of 5 failed, this reads (2/5) and
    // txt_numbered_files_written reads (3/5), so the first numbers of the pair add up to the
    // shared second one.
    set_ui_text(txt_numbered_files_not_written, "Tämän viennin kirjoittamatta jääneet tiedostot (%1/%2), "
                                                "samannimiset aiemmat tiedostot säilyvät ennallaan: %3.");
    set_ui_text(txt_numbered_files_refused,
                "Mitään ei viety: tämän viennin tiedostoja ei voi kirjoittaa (%1/%2):");
    set_ui_text(txt_numbered_files_written, "Tämän viennin kirjoitetut tiedostot (%1/%2): %3.");
    set_ui_text(txt_nothing_is_left_once,
                "mitään ei jää jäljelle, kun reunanauhat tai trimmaukset vähennetään");
    set_ui_text(txt_nothing_was_optimized, "Mitään ei optimoitu.");
    set_ui_text(txt_number_of_pieces, "Kappalemäärä");
    set_ui_text(txt_number_of_utilized_parts, "Määrä hyödynnetään kappaletta.");
    set_ui_text(txt_only_rectangular_sheet_parts, "vain suorakulmaiset levyosat suunnitellaan");
    set_ui_text(txt_open, "Avoinna");
    set_ui_text(txt_options, "vaihtoehdot");
    set_ui_text(txt_other_statistics, "Muut");
    set_ui_text(txt_parts_the_grid_does_not_show, "%1 osaa, joita taulukko ei näytä");
    set_ui_text(txt_pieces, "Pieces");
    set_ui_text(txt_pieces_title, "OSAT");
    set_ui_text(txt_preview, "Esikatselu");
    set_ui_text(txt_price, "Hinta");
    set_ui_text(txt_print, "Tulosta");
    set_ui_text(txt_priority, "Prioriteetti");
    set_ui_text(txt_project, "hanke");
    set_ui_text(txt_quantity, "Määrä");
    set_ui_text(txt_results, "Tulokset");
    set_ui_text(txt_reused_waste, "Uudelleen jätteet");
    set_ui_text(txt_right, "Oikein");
    set_ui_text(txt_rotated, "Käännetty");
    set_ui_text(txt_rotation, "Kierto");
    set_ui_text(txt_row, "rivi");
    set_ui_text(txt_rows, "Rivit");
    set_ui_text(txt_running_time, "käyntiaika");
    set_ui_text(txt_save, "Säästää");
    set_ui_text(txt_save_as, "Tallenna");
    set_ui_text(txt_save_everything, "Tallenna kaiken");
    // The hyphen after the marker joins the value to the Finnish word, so UTF-8 becomes
    // "UTF-8-muodossa". Answering Ei writes nothing.
    set_ui_text(txt_save_it_in_utf8_instead, "Tallennetaanko tiedosto sen sijaan %1-muodossa "
                                             "tavujärjestysmerkillä? Jos valitset Ei, mitään ei kirjoiteta.");
    // Here the answer Ei still saves the parts, in the format named by %2. That is the opposite of
    // txt_save_it_in_utf8_instead and txt_the_csv_would_not_open_again, where Ei writes nothing,
    // so the three questions cannot share one way of handling the answer.
    set_ui_text(txt_save_the_parts_as_an_xml_file,
                "Tallennetaanko osat sen sijaan %1-tiedostona? Ei tallentaa ne silti %2-muodossa.");
    set_ui_text(txt_scrap, "Jätteet");
    set_ui_text(txt_scrap_s_size, "Osoittavat koko jätteiden");
    set_ui_text(txt_settings, "Asetukset");
    set_ui_text(txt_sheet, "Arkki");
    set_ui_text(txt_sizes, "Koot");
    set_ui_text(txt_sort, "Järjestellä");
    set_ui_text(txt_statistics, "Tilasto");
    set_ui_text(txt_stock_title, "VARASTO");
    set_ui_text(txt_stopping, "Pysäytetään...");
    // The space at the end belongs to the stored text and keeps whatever is appended apart from
    // the word.
    set_ui_text(txt_tables, "taulukot ");
    set_ui_text(txt_technical, "Tekninen");
    set_ui_text(txt_texture, "Rakenne");
    set_ui_text(txt_texture_direction, "Kuitosuunta");
    // Used when the parts list is empty because an accepted plan placed all the parts;
    // txt_the_parts_list_is_empty asks the same without that explanation. In both, %1 is the file
    // and %2 the number of parts it would lose.
    set_ui_text(txt_the_accepted_plan_placed_every_part,
                "Osaluettelo on tyhjä (hyväksytty suunnitelma sijoitti kaikki osat). Tallentaminen jättäisi "
                "tiedoston %1 ilman sen %2 osaa. Tallennetaanko tyhjä luettelo?");
    set_ui_text(txt_the_code_page_has_no_byte_for,
                "%1, tiedoston %2 koodisivu, ei sisällä tavua joillekin osien merkeille.");
    set_ui_text(txt_the_column_is_empty, "%1 on tyhjä");
    // The markers are the column, the rejected value and the decimal mark that was expected. With
    // Pituus, 12.5 and a comma, the message says that 12.5 is not a number whose decimal mark is a
    // comma.
    set_ui_text(txt_the_column_is_not_a_number, "%1 %2 ei ole luku, jonka desimaalimerkki on %3");
    set_ui_text(txt_the_column_is_not_a_whole, "%1 %2 ei ole kokonaisluku");
    set_ui_text(txt_the_column_is_too_large, "%1 %2 on liian suuri");
    set_ui_text(txt_the_command_could_not_be_finished,
                "Komentoa ei voitu suorittaa loppuun. Tietosi on säilytetty; tallenna työsi.");
    set_ui_text(
        txt_the_csv_format_cannot_keep,
        "%1-muodossa tallennettuina näiden rivien osat menettäisivät sen, mitä muoto ei voi säilyttää:");
    // The three values are the format asked for, the reason the file would not open again, and the
    // format offered instead. The two line breaks set the question apart from the explanation.
    set_ui_text(txt_the_csv_would_not_open_again,
                "%1-muodossa tallennettuna tiedosto ei enää avautuisi: %2.\n\nTallennetaanko osat sen sijaan "
                "%3-tiedostona? Jos valitset Ei, mitään ei kirjoiteta.");
    set_ui_text(txt_the_data_are_empty, "Tiedot ovat tyhjiä!");
    set_ui_text(txt_the_fields_are_not_separated_by,
                "kenttiä ei ole erotettu merkillä %1, jota tämä tuonti odottaa");
    set_ui_text(txt_the_file_already_exists_replace, "%1 on jo olemassa. Haluatko korvata sen?");
    set_ui_text(txt_the_file_could_not_be_replaced, "tiedostoa ei voitu korvata:");
    // In this text %3 is the reason the unreadable file could not be moved aside, and the file
    // stays where it is. In the next text %3 is the name under which it was kept. The markers look
    // alike, so exchanging the two ids would show a reason as a file name.
    set_ui_text(
        txt_the_file_does_not_read_and,
        "Tiedostoa %1 ei voi lukea (%2), eikä sitä voitu siirtää sivuun (%3). Se jätetään ennalleen.");
    set_ui_text(
        txt_the_file_does_not_read_it_was,
        "Tiedostoa %1 ei voi lukea (%2). Se säilytettiin nimellä %3, ja ohjelma käynnistyy ilman sitä.");
    set_ui_text(txt_the_file_is_not_a_parts_file,
                "Tiedosto %1 ei ole osatiedosto (%2 tai %3); mitään ei ladattu.");
    // This text and the two after it report different limits: pieces or sheets in one
    // optimization, elements of a kind named by %1, and rows in one list. They all state that
    // nothing was loaded, so the limit has to be checked before the present data are replaced.
    set_ui_text(
        txt_the_file_holds_more_units,
        "Tiedosto sisältää enemmän kappaleita tai arkkeja kuin yksi optimointi voi ottaa; mitään ei ladattu");
    set_ui_text(txt_the_file_holds_more_elements,
                "Tiedosto sisältää enemmän %1-elementtejä kuin ohjelma voi ottaa; mitään ei ladattu");
    set_ui_text(txt_the_file_holds_more_rows,
                "Tiedosto sisältää enemmän rivejä kuin yksi luettelo voi ottaa; mitään ei ladattu");
    set_ui_text(txt_the_fractional_values_must_be, "Murtolukuarvot on pyöristettävä:");
    set_ui_text(txt_the_left_and_right_margins, "Vasen ja oikea marginaali eivät jätä tilaa tarroille.");
    set_ui_text(txt_the_length_of_the_cut, "Pituus on leikattu");
    set_ui_text(txt_the_line_is_longer_than, "rivi on pidempi kuin %1 merkkiä");
    // The first marker is the encoding announced by the byte order mark, the second the one the
    // line was actually read in. The line was still read, so this is a notice and not a refusal.
    set_ui_text(
        txt_the_line_is_not_utf8,
        "rivi ei ole %1-muodossa, kuten tiedoston tavujärjestysmerkki ilmoittaa; se luettiin %2-muodossa");
    set_ui_text(
        txt_the_list_would_hold_more_rows,
        "%1: luettelossa olisi yli %2 riviä, enemmän kuin sen tiedosto voi ottaa; mitään ei muutettu.");
    // The lock file appears twice, so both places marked %1 have to be filled; replacing just the
    // first would leave a bare marker in the advice to delete the file. The reason in %2 stands
    // between them.
    set_ui_text(
        txt_the_lock_file_cannot_be_made,
        "Ohjelma ei voi luoda lukkotiedostoaan %1: %2. Ilman lukkoa ohjelman toinen kopio voisi kumota tämän "
        "kopion muutokset, joten ohjelma päättyy. Poista %1 ja käynnistä ohjelma uudelleen.");
    set_ui_text(txt_the_margin_of_the_label_leaves, "Tarran marginaali ei jätä tilaa sen tekstille.");
    set_ui_text(txt_the_number_is_too_big,
                "Numero on liian iso tai siinä on liian monta numeroa desimaalierottimen jälkeen!");
    set_ui_text(txt_the_number_of_columns_must, "Sarakkeiden määrän on oltava välillä %1–%2.");
    set_ui_text(txt_the_number_of_rows_must, "Rivien määrän on oltava välillä %1–%2.");
    set_ui_text(txt_the_optimization_cannot_go_on, "Optimointi ei voi jatkua: %1.");
    set_ui_text(txt_the_outline_has_too_many_vertices, "ääriviivassa on liian monta kärkeä");
    set_ui_text(txt_the_parts_could_not_be_saved, "Osia ei voitu tallentaa:");
    set_ui_text(txt_the_parts_file_does_not_read, "Osatiedostoa %1 ei voi lukea.");
    set_ui_text(txt_the_parts_have_been_changed, "Kysyntä on muutettu. Haluatko säästää?");
    set_ui_text(txt_the_parts_list_is_empty, "Osaluettelo on tyhjä. Tallentaminen jättäisi tiedoston %1 "
                                             "ilman sen %2 osaa. Tallennetaanko tyhjä luettelo?");
    set_ui_text(txt_the_parts_were_not_saved, "Osia ei tallennettu: %1 ei ole %2- eikä %3-tiedosto.");
    set_ui_text(txt_the_piece_does_not_fit, "Kappale ei mahdu tälle vapaalle alueelle.");
    set_ui_text(txt_the_plan_is_booked_already,
                "Tämä suunnitelma on jo kirjattu, joten sitä ei voi hyväksyä uudelleen.");
    set_ui_text(txt_the_plan_would_hold_more,
                "Suunnitelmassa olisi enemmän kappaleita, sahauksia tai hukkapaloja kuin projektitiedosto "
                "voi ottaa; mitään ei lisätty.");
    set_ui_text(txt_the_program_is_already_running, "Ohjelma on jo käynnissä. Käytä avointa ikkunaa.");
    set_ui_text(txt_the_project_could_not_be_saved, "Projektia ei voitu tallentaa:");
    set_ui_text(txt_the_quantity_is_negative, "määrä on negatiivinen");
    set_ui_text(txt_the_range_for_scrap, "raja jätteiden");
    set_ui_text(txt_the_setting_is_negative, "asetus on negatiivinen tai ei ole luku");
    // The three texts about sheets staying grouped name different limits: pieces, then cuts or
    // offcuts, then memory in megabytes. The unit is part of the wording, so the value for the
    // memory text has to be given in megabytes.
    set_ui_text(txt_the_sheets_stay_grouped, "Levyt pysyvät ryhmiteltyinä: yksitellen niissä olisi yli %1 "
                                             "kappaletta, enemmän kuin yksi optimointi tekee.");
    set_ui_text(txt_the_sheets_stay_grouped_by_cuts,
                "Levyt pysyvät ryhmiteltyinä: yksitellen niissä olisi yli %1 sahausta tai hukkapalaa, "
                "enemmän kuin projektitiedosto voi ottaa.");
    set_ui_text(txt_the_sheets_stay_grouped_by_memory,
                "Levyt pysyvät ryhmiteltyinä: yksitellen niiden kappaleet, leikkaukset, hukkapalat ja "
                "tekstit veisivät yli %1 Mt muistia.");
    set_ui_text(txt_the_size_is_negative, "mitta on negatiivinen");
    set_ui_text(txt_the_size_is_not_a_number, "mitta ei ole luku");
    set_ui_text(txt_the_size_is_too_small, "mitta on liian pieni leikattavaksi");
    set_ui_text(txt_the_stock_could_not_be_saved, "Varastoa ei voitu tallentaa:");
    set_ui_text(txt_the_stock_was_saved_without_its_backup,
                "Varasto tallennettiin, mutta sen varmuuskopiota ei voitu kirjoittaa:");
    set_ui_text(txt_the_top_and_bottom_margins, "Ylä- ja alamarginaali eivät jätä tilaa tarroille.");
    set_ui_text(txt_the_width_is_missing, "leveys puuttuu");
    // The fifteenth column is written as a word, not as a marker. If the number of columns the
    // file keeps changes, this sentence has to be edited by hand. The two markers are the format
    // and the rows concerned.
    set_ui_text(
        txt_the_xml_file_would_not_keep,
        "%1-tiedosto ei säilyttäisi viidennentoista jälkeisiä sarakkeita; niitä sisältävät rivit: %2.");
    set_ui_text(txt_there_is_no_such_file, "tiedostoa ei ole");
    set_ui_text(txt_the_stock_does_not_hold_the_sheets,
                "Varastoluettelo ei sisällä kaikkia tämän suunnitelman arkkeja, joten sitä ei voi hyväksyä.");
    set_ui_text(txt_there_is_not_enough_memory, "muistia ei ole riittävästi");
    set_ui_text(txt_thickness, "Paksuus");
    set_ui_text(txt_title, "Otsikko");
    set_ui_text(txt_tolerance_for_edge_bands, "Suvaitsevaisuus ja reuna juovia");
    set_ui_text(txt_tolerance_for_height, "Suvaitsevaisuus ja korkeus");
    // The values are the count reached, the place up to which it was counted, and the highest
    // count allowed, in that order.
    set_ui_text(txt_too_many_pieces_and_sheets,
                "Liian monta kappaletta ja arkkia yhteen optimointiin: %1 kohtaan %2 asti, enintään %3.");
    set_ui_text(txt_top, "Top");
    set_ui_text(txt_total_used_area, "Yhteensä käytetty ala");
    // The marker is the same kind of character limit as in txt_a_cell_editor_holds_at_most. The
    // text promises that the long content stays unchanged until something is typed over the cell,
    // so opening the cell must not shorten it.
    set_ui_text(txt_too_long_to_edit_in_its_cell,
                "Tämä teksti on liian pitkä muokattavaksi solussaan (yli %1 merkkiä). Se säilyy ennallaan; "
                "solun päälle kirjoitettu teksti korvaa sen.");
    // The equals sign, the bar and the space are the characters the user is told to type, so they
    // must not be translated and have to agree with what the input accepts.
    set_ui_text(txt_type_a_texture_direction,
                "Kirjoita = tai | syysuunnaksi tai välilyönti, jos suuntaa ei ole.");
    set_ui_text(txt_trim, "Trimmata");
    set_ui_text(txt_undo_accept, "Kumoa Hyväksy");
    set_ui_text(txt_updates, "Päivitykset");
    set_ui_text(txt_use_it, "Käytä sitä");
    // With the text of txt_use_it as the value this reads "Käytä sitä ei valittuna". The marker
    // comes first, so the value opens the phrase.
    set_ui_text(txt_use_it_not_ticked, "%1 ei valittuna");
    set_ui_text(txt_utilized_parts, "Käytetyt osat");
    set_ui_text(txt_utilized_sheets, "Käytetyt levyt");
    set_ui_text(txt_value, "Arvo");
    set_ui_text(txt_value_must_be_greater_than, "Arvon on oltava suurempi kuin nolla");
    // The brackets spell out which values have no column: outline, mitre angles, rotation step,
    // mirroring, edge band thickness and identifier. The list is plain text, so adding a column
    // for one of them means editing it here too.
    set_ui_text(txt_values_without_a_csv_column, "Arvot ilman %1-saraketta (ääriviiva, jiirikulmat, "
                                                 "kiertoaskel, peilaus, reunanauhan paksuus, tunniste)");
    // Both the name and the reason are markers, so nothing has to be appended after the colon,
    // unlike txt_writing_failed, which ends with it.
    set_ui_text(txt_was_not_saved, "%1 ei tallentunut: %2");
    set_ui_text(txt_what_should_i_print, "Mitä pitäisi tulostaa");
    set_ui_text(txt_width, "Leveys");
    set_ui_text(txt_writing_failed, "kirjoittaminen epäonnistui:");
    set_ui_text(txt_you_already_have_the_latest, "Sinulla on jo uusin versio asennettuna!");
    set_ui_text(txt_you_cannot_mix_fractional_values, "Et voi sekoittaa Murtolukuarvot todellisia arvoja!");
}
