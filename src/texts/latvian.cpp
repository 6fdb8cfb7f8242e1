/*
 * Gives the interface its Latvian wording by pairing text ids with string literals through
 * set_ui_text. The single function takes no arguments and returns nothing, so its whole effect
 * lies in the texts handed to that call. The entries fall into captions, full sentences for
 * messages and questions, and lower-case fragments that can follow a colon or fill a slot in
 * another text. Slots are written %1, %2 and %3, and the words around them decide what has to go
 * into them. No id is set twice here, so the order of the calls, roughly alphabetical, carries no
 * meaning.
 */
#include "texts/ui_texts.h"

// The printing caption keeps the text of the language shown before; the
// blank that ends the tables caption is part of it.

void fill_ui_texts_latvian()
{
    set_ui_text(txt_2_panels, "2 paneļi");
    // %1 is the limit of the cell editor in characters. The sentence goes on to say that the text
    // was not accepted, so it fits input that is turned down whole, not input that is cut to the
    // limit.
    set_ui_text(txt_a_cell_editor_holds_at_most,
                "Šūnas redaktorā ietilpst ne vairāk kā %1 rakstzīmes: teksts netika pieņemts.");
    // A reason fragment, in lower case and without a full stop, so that it can read on after a
    // text ending in a colon. A capital or a full stop added here could end up in the middle of a
    // sentence.
    set_ui_text(txt_a_section_of_it_does_not_read, "kādu tā sadaļu nevar nolasīt");
    // The parentheses give two causes: a control character, or bytes that do not belong to the
    // encoding named by %1.
    set_ui_text(txt_a_text_that_would_read_back_otherwise,
                "Teksts, kas tiktu nolasīts citādi (vadības rakstzīme vai baiti, kas nav %1)");
    // One text answers for two failures, a negative trim and a trim that is not a number. Sizes
    // have a separate text for each of these, txt_the_size_is_negative and
    // txt_the_size_is_not_a_number.
    set_ui_text(txt_a_trim_is_negative, "malas apgriezums ir negatīvs vai nav skaitlis");
    set_ui_text(txt_about, "Par");
    set_ui_text(txt_accept, "Pieņemt");
    set_ui_text(txt_adhesive_labels, "Pašlīmējošās etiķetes");
    set_ui_text(txt_all_discarded_scrap, "Visi nederīgie atlikumi");
    set_ui_text(txt_all_reused_scrap, "Visi atkārtoti atlikumi");
    set_ui_text(txt_an_internal_error_occurred, "radās iekšēja kļūda");
    set_ui_text(txt_an_optimization_parameter, "Optimizācijas parametrs");
    set_ui_text(txt_an_optimization_parameter_is_a, "Optimizācijas parametrs ir reāls skaitlis.");
    set_ui_text(txt_an_optimization_parameter_is_fractional, "Optimizācijas parametrs ir dalīts skaitlis.");
    set_ui_text(txt_area_of_utilized_parts, "Izlietoto daļu platība");
    set_ui_text(txt_area_of_utilized_sheets, "Platība priekš izmantotām loksnēm");
    set_ui_text(txt_as_it_is, "Tā kā tas ir");
    set_ui_text(txt_ascending, "Augoši");
    set_ui_text(txt_automatic, "Automātiski");
    set_ui_text(txt_bottom, "Apakša");
    set_ui_text(txt_cannot_connect_to_the_internet,
                "Nevar izveidot savienojumu ar internetu! Lūdzu, apmeklējiet mūsu vietni no pārlūka.");
    set_ui_text(txt_cannot_create_file, "Nevar izveidot failu:");
    set_ui_text(txt_cells_right_of_the_last_column,
                "Šūnas pa labi no tabulas pēdējās kolonnas netika ielīmētas: %1");
    set_ui_text(txt_change_cut_direction, "Mainīt virzienu");
    set_ui_text(txt_clear, "Notīrīt");
    // The five txt_close_without_ texts differ in what could not be written. Here the stock itself
    // is saved and its backup copy and the settings are not. Adjacent literals are joined with
    // nothing between them, so the blank after "Vai" is what separates it from "aizvērt" on the
    // next line.
    set_ui_text(txt_close_without_a_backup_and_the_settings,
                "Uzkrājums tika saglabāts, bet tā rezerves kopiju un iestatījumus neizdevās ierakstīt. Vai "
                "aizvērt programmu bez tiem?");
    set_ui_text(txt_close_without_a_backup_of_the_stock,
                "Uzkrājums tika saglabāts, bet tā rezerves kopiju neizdevās ierakstīt. Vai aizvērt programmu "
                "bez rezerves kopijas?");
    set_ui_text(txt_close_without_saving_the_settings,
                "Iestatījumus neizdevās saglabāt. Vai aizvērt programmu, tos nesaglabājot?");
    // In this text and in the one for stock and settings together the stock itself is unsaved, so
    // agreeing to close gives it up. The two backup texts first state that the stock was saved, so
    // they must not be used for this case.
    set_ui_text(txt_close_without_saving_the_stock,
                "Uzkrājumu neizdevās saglabāt. Vai aizvērt programmu, nesaglabājot uzkrājumu?");
    set_ui_text(txt_close_without_saving_the_stock_and_the_settings,
                "Uzkrājumu un iestatījumus neizdevās saglabāt. Vai aizvērt programmu, tos nesaglabājot?");
    set_ui_text(txt_color, "Krāsa");
    set_ui_text(txt_columns, "Kolonnas");
    set_ui_text(txt_control_characters_were_replaced,
                "vadības rakstzīmes, ko faili nevar saturēt, tika aizstātas ar atstarpēm");
    set_ui_text(txt_current_date, "Pašreizējais datums");
    set_ui_text(txt_current_version, "Pašreizējā versija");
    set_ui_text(txt_custom_message, "Izvēles ziņa");
    set_ui_text(txt_customer, "Klients");
    set_ui_text(txt_customer_name, "Klienta nosaukums");
    set_ui_text(txt_cut_thickness, "Griešanas biezums");
    set_ui_text(txt_cuts, "Griezumi");
    set_ui_text(txt_delete, "Izdzēst");
    set_ui_text(txt_delete_piece, "Dzēst gabalu");
    set_ui_text(txt_delete_row, "dzēst rindu");
    set_ui_text(txt_descending, "Dilstošā secībā");
    set_ui_text(txt_direction, "Virziens");
    set_ui_text(txt_disposed_scrap, "Atsavināti atlikumus");
    set_ui_text(txt_do_you_want_to_delete, "Jūs vēlaties dzēst datus?");
    set_ui_text(txt_do_you_want_to_save, "Vai jūs vēlaties saglabāt gabalus?");
    set_ui_text(txt_download, "Lejupielādēt");
    set_ui_text(txt_drawing, "zīmējumi");
    set_ui_text(txt_edge_bands, "Malu apmales");
    set_ui_text(txt_export, "Eksportēt");
    set_ui_text(txt_export_all_diagrams, "Eksportēt visas diagrammas");
    set_ui_text(txt_export_all_to_a_single, "Eksportējiet visus vienā failā");
    set_ui_text(txt_export_options, "Eksporta iespējas.");
    // The question spells out that No writes nothing. Whatever handles the answer has to keep to
    // that, so a change in what No does needs a change of wording here too.
    set_ui_text(txt_export_all_the_same, "Vai tomēr eksportēt? Nē neko neieraksta.");
    // Three slots: the number of fields expected, what those fields are, and the number found.
    // With 5 and 3 as the numbers it reads "gaidīti 5 lauki (...), atrasti 3".
    set_ui_text(txt_fields_expected, "gaidīti %1 lauki (%2), atrasti %3");
    set_ui_text(txt_grinding, "Slīpēšanas biezums");
    set_ui_text(txt_group_identical_sheets, "Identisko lokšņu grupēšana");
    set_ui_text(txt_insert_piece, "Ievietot gabalu");
    set_ui_text(txt_interface, "Interfeiss");
    set_ui_text(txt_interface_settings, "Interfeisa uzstādījumi");
    set_ui_text(txt_invalid_number, "Nepareizs numurs");
    // The closing colon calls for a reason after it. With "a.txt" in %1 and txt_it_holds_no_rows
    // behind it, the message reads "a.txt nav projekts: tajā nav rindu".
    set_ui_text(txt_is_not_a_project, "%1 nav projekts:");
    set_ui_text(txt_it_cannot_be_planned, "to nevar plānot");
    set_ui_text(txt_it_holds_no, "tajā nav %1");
    set_ui_text(txt_it_holds_no_rows, "tajā nav rindu");
    // The pronoun in these fragments follows the gender of the noun: "tā" with ierīce, mape,
    // ligzda and saite, "tas" with fails and kanāls. Replacing the noun can therefore mean
    // replacing the pronoun as well.
    set_ui_text(txt_it_is_a_device, "tā ir ierīce");
    set_ui_text(txt_it_is_a_file_that_you_may_not_open, "tas ir fails, kuru jums nav atļauts atvērt");
    set_ui_text(txt_it_is_a_folder_not_a_file, "tā ir mape, nevis fails");
    set_ui_text(txt_it_is_a_folder_that_is_not_empty, "tā ir mape, kas nav tukša");
    set_ui_text(txt_it_is_a_named_pipe, "tas ir nosaukts kanāls");
    set_ui_text(txt_it_is_a_socket, "tā ir ligzda");
    set_ui_text(txt_it_is_a_symbolic_link, "tā ir simboliskā saite");
    set_ui_text(txt_it_is_another_users_file, "tas ir cita lietotāja fails, kuru jums nav atļauts atvērt");
    set_ui_text(txt_it_is_not_a_regular_file, "tas nav parasts fails");
    set_ui_text(txt_it_keeps_being_replaced, "tas tiek pastāvīgi aizstāts");
    set_ui_text(txt_it_is_read_only, "tas ir tikai lasāms: tā atļaujas neļauj jums tajā rakstīt");
    set_ui_text(txt_its_content_could_not_be_written, "tā saturu nevarēja ierakstīt");
    set_ui_text(txt_its_link_cannot_be_followed, "tā saitei nevar sekot");
    // The verb is conditional: a file written in place of the old one would be unreadable for the
    // old one's owner. That makes it a reason for not replacing the file, not a report that it was
    // replaced.
    set_ui_text(txt_its_owner_could_not_read_it, "tā īpašnieks nevarētu nolasīt tā vietā ierakstīto failu");
    set_ui_text(txt_label, "Etiķete");
    set_ui_text(txt_labels, "Etiķetes");
    set_ui_text(txt_layer_s_name, "Slāņa nosaukums");
    set_ui_text(txt_left, "Pa kreisi");
    set_ui_text(txt_length, "Garums");
    // The full stop after %2 marks a Latvian ordinal and does not end a sentence. With "a.csv" and
    // 12 the text reads "a.csv, 12. rinda"; without the stop the number would no longer mean
    // "twelfth".
    set_ui_text(txt_line_of_file, "%1, %2. rinda");
    // The parentheses promise that the numbers shown with this text are line numbers in the file,
    // so row numbers of a table must not be put there.
    set_ui_text(txt_lines_that_did_not_read_as_parts,
                "Faila rindas, kuras neizdevās nolasīt kā gabalus (to numuri failā)");
    set_ui_text(txt_load_and_append, "Ielādēt un apvienot");
    set_ui_text(txt_margins_for_paper, "Papīra piemales");
    set_ui_text(txt_margins_of_the_label, "Uzlīmju piemales");
    set_ui_text(txt_material, "Materiāls");
    set_ui_text(txt_maximal_cut_length, "Maksimālais griešanas garums");
    set_ui_text(txt_measurement_unit, "Mērierīce");
    set_ui_text(txt_minimal_break_length, "Atlikuma sloksnes minimālais garums");
    set_ui_text(txt_minimal_break_size, "Minimālais plīsuma izmērs");
    set_ui_text(txt_minimal_useful_size, "Minimālais izmantojamā izmērs");
    set_ui_text(txt_move_piece, "Pārvietot gabalu.");
    set_ui_text(txt_name, "Nosaukums");
    set_ui_text(txt_new_version, "Jauna versija");
    // This fragment can stand on both sides of a colon: it starts in lower case, so it can follow
    // one, and it ends in one, so a cause can follow it, as in "blakus tam nevar izveidot pagaidu
    // failu: nepietiek atmiņas".
    set_ui_text(txt_no_temporary_file_beside_it, "blakus tam nevar izveidot pagaidu failu:");
    // The menu path Palīdzība -> Serviss -> Saglabāt visu is typed into the sentence. Its last
    // step uses the same words as txt_save_everything, so rewording that entry means rewording
    // this one, or the user is told to look for a command under another name.
    set_ui_text(txt_not_all_pieces_have_been,
                "Ne visi gabali ir optimizēti. Iespējamie iemesli: Nav pietiekami daudz gabalu inventārā; "
                "gabals netika izlietots optimizācijā; Materiāli no pieprasījuma un inventāra nesakrita; "
                "citi parametri tika nepareizi noteikti. Ja jūs nevarat atrast iemeslu, tad jūs varat "
                "nosūtīt mums reportu atverot izvēlni -> Palīdzība -> Serviss -> Saglabāt visu.  Lūdzu "
                "nosūtiet mums uz e-pastu uzģenerēto failu.");
    set_ui_text(txt_not_an_xml_document, "nav XML dokuments");
    // %1 counts the files that would be replaced, %2 the files the export writes, and %3 lists the
    // first group. The conditional verb means nothing has been replaced yet when this is shown.
    set_ui_text(txt_numbered_files_exist, "Faili, ko šis eksports aizstātu (%1 no %2, ko tas raksta): %3.");
    // There is no total in this text, so %2 is already the list, where the neighbouring entries
    // with three slots have it in %3. It concerns leftovers of an earlier export that this one
    // would not overwrite and that could be mistaken for sheets of the current plan.
    set_ui_text(txt_numbered_files_remain,
                "Numurēti faili no agrāka eksporta, ko šis eksports atstātu blakus saviem, kur tos varētu "
                "noturēt par šī plāna loksnēm (%1): %2.");
    // Promises that all files stay unchanged, so it fits just the case where a failed write left
    // nothing replaced. A partly finished export belongs to txt_numbered_files_not_written, which
    // gives the counts and the list.
    set_ui_text(
        txt_numbered_files_not_exported,
        "Nekas netika eksportēts: šī eksporta failu neizdevās ierakstīt, un visi faili paliek nemainīti:");
    set_ui_text(txt_numbered_files_not_written, "Neierakstītie šī eksporta faili (%1 no %2), agrākie faili "
                                                "ar tiem pašiem nosaukumiem paliek nemainīti: %3.");
    // Says that files cannot be written, whereas the entry for an export that failed says that
    // writing one did not succeed. The counts come first, and the colon leaves room for the
    // details.
    set_ui_text(txt_numbered_files_refused,
                "Nekas netika eksportēts: šī eksporta failus nevar ierakstīt (%1 no %2):");
    set_ui_text(txt_numbered_files_written, "Ierakstītie šī eksporta faili (%1 no %2): %3.");
    // Names the deductions because the size entered may well be positive: it is the remainder,
    // after edge bands or trims are taken off, that comes to nothing.
    set_ui_text(txt_nothing_is_left_once, "pēc malu apmaļu vai apgriezumu atņemšanas nekas nepaliek");
    set_ui_text(txt_nothing_was_optimized, "Nekas netika optimizēts.");
    set_ui_text(txt_number_of_pieces, "Gabalu skaits");
    set_ui_text(txt_number_of_utilized_parts, "Izlietoto gabalu skaits");
    set_ui_text(txt_only_rectangular_sheet_parts, "tiek plānoti tikai taisnstūrveida loksnes gabali");
    set_ui_text(txt_open, "Atvērt");
    set_ui_text(txt_options, "Iespējas");
    set_ui_text(txt_other_statistics, "Dažādi");
    set_ui_text(txt_parts_the_grid_does_not_show, "%1 gabali, ko tabula nerāda");
    set_ui_text(txt_pieces, "Gabali");
    // The capitals are part of the literal, so this is a separate entry from txt_pieces, and a new
    // word for pieces has to be put into both.
    set_ui_text(txt_pieces_title, "GABALI");
    set_ui_text(txt_preview, "Priekšskatījums");
    set_ui_text(txt_price, "Cena");
    set_ui_text(txt_print, "Drukāt");
    set_ui_text(txt_priority, "Prioritāte");
    set_ui_text(txt_project, "projekts");
    set_ui_text(txt_quantity, "Daudzums");
    set_ui_text(txt_results, "Rezultāti");
    set_ui_text(txt_reused_waste, "Atkārtoti atlikumi");
    set_ui_text(txt_right, "Labajā");
    set_ui_text(txt_rotated, "Pagriezts");
    set_ui_text(txt_rotation, "Grozāms");
    set_ui_text(txt_row, "rinda");
    set_ui_text(txt_rows, "Rindas");
    set_ui_text(txt_running_time, "darbības laiks");
    set_ui_text(txt_save, "Saglabāt");
    set_ui_text(txt_save_as, "Saglabāt kā");
    set_ui_text(txt_save_everything, "saglabāt visu");
    // Yes saves in the encoding %1 with a byte order mark, and No writes nothing. The next
    // question gives No another meaning, so the two cannot share one way of handling the answer.
    set_ui_text(txt_save_it_in_utf8_instead,
                "Vai tā vietā saglabāt failu %1 kodējumā ar baitu secības zīmi? Nē neko neieraksta.");
    // Here No still saves, in the format %2, while Yes saves in the format %1 offered instead.
    // Swapping the two slots would turn the offer round.
    set_ui_text(txt_save_the_parts_as_an_xml_file,
                "Vai gabalus tā vietā saglabāt kā %1 failu? Nē tos tomēr saglabā kā %2.");
    set_ui_text(txt_scrap, "Atlikumi");
    set_ui_text(txt_scrap_s_size, "Parādīt atlikumu izmēru");
    set_ui_text(txt_settings, "Iestatījumi");
    set_ui_text(txt_sheet, "Loksne");
    set_ui_text(txt_sizes, "Izmēri");
    set_ui_text(txt_sort, "Kārtot");
    set_ui_text(txt_statistics, "Statistika");
    set_ui_text(txt_stock_title, "UZKRĀJUMS");
    set_ui_text(txt_stopping, "Aptur...");
    set_ui_text(txt_tables, "galdi ");
    set_ui_text(txt_technical, "Tehniski");
    set_ui_text(txt_texture, "Tekstūra");
    set_ui_text(txt_texture_direction, "Šķiedras virziens");
    // The same question as txt_the_parts_list_is_empty, with the reason for the empty list added:
    // the accepted plan placed all the parts. In both texts %1 is what would lose its parts and %2
    // is how many, so they take the same values in the same order.
    set_ui_text(txt_the_accepted_plan_placed_every_part,
                "Gabalu saraksts ir tukšs (pieņemtais plāns izvietoja visus gabalus). Saglabājot to, %1 "
                "paliktu bez saviem %2 gabaliem. Vai saglabāt tukšo sarakstu?");
    // %1 is the code page and %2 the file it belongs to; the words between the commas explain %1,
    // so the two values cannot change places.
    set_ui_text(txt_the_code_page_has_no_byte_for,
                "%1, faila %2 kodlapa, nesatur baitu dažām gabalu rakstzīmēm.");
    set_ui_text(txt_the_column_is_empty, "%1 ir tukšs");
    // The slots are the column, the entry found in it and the expected decimal sign. With Platums,
    // 1.5 and a comma it reads "Platums 1.5 nav skaitlis, kas rakstīts ar , kā decimālzīmi".
    set_ui_text(txt_the_column_is_not_a_number, "%1 %2 nav skaitlis, kas rakstīts ar %3 kā decimālzīmi");
    set_ui_text(txt_the_column_is_not_a_whole, "%1 %2 nav vesels skaitlis");
    set_ui_text(txt_the_column_is_too_large, "%1 %2 ir pārāk liels");
    set_ui_text(txt_the_command_could_not_be_finished,
                "Komandu nevarēja pabeigt. Jūsu dati ir saglabāti; saglabājiet savu darbu.");
    set_ui_text(txt_the_csv_format_cannot_keep,
                "Saglabājot kā %1, šo rindu gabali zaudētu to, ko šis formāts nevar saglabāt:");
    // The two line breaks put a blank line between the explanation and the question. %2 is the
    // reason the file would not open again and brings no full stop of its own, since one follows
    // the slot. %3 is the format offered instead of %1.
    set_ui_text(txt_the_csv_would_not_open_again,
                "Saglabāts kā %1, fails vairs neatvērtos: %2.\n\nVai gabalus tā vietā saglabāt kā %3 failu? "
                "Nē neko neieraksta.");
    set_ui_text(txt_the_data_are_empty, "Dati ir tukši!");
    set_ui_text(txt_the_fields_are_not_separated_by,
                "lauki nav atdalīti ar %1 — atdalītāju, ko gaida šī importēšana");
    set_ui_text(txt_the_file_already_exists_replace, "%1 jau pastāv. Vai vēlaties to aizstāt?");
    set_ui_text(txt_the_file_could_not_be_replaced, "failu nevarēja aizstāt:");
    // %2 and %3 are both reasons here: why the file does not read and why it could not be moved
    // aside. In the next entry %3 is the name the file was kept under, so the two texts need
    // different values in that slot.
    set_ui_text(txt_the_file_does_not_read_and,
                "Failu %1 nevar nolasīt (%2), un to nevarēja pārvietot malā (%3). Tas paliek, kā ir.");
    set_ui_text(txt_the_file_does_not_read_it_was,
                "Failu %1 nevar nolasīt (%2). Tas saglabāts kā %3, un programma startē bez tā.");
    set_ui_text(txt_the_file_is_not_a_parts_file,
                "Fails %1 nav gabalu fails (%2 vai %3); nekas netika ielādēts.");
    // This text and the next two name different limits: units for one optimization, elements of
    // one kind, and rows of one list. They share the ending that nothing was loaded, which holds
    // just if the load stops before it changes the data.
    set_ui_text(
        txt_the_file_holds_more_units,
        "Failā ir vairāk gabalu vai lokšņu, nekā viena optimizācija var pieņemt; nekas netika ielādēts");
    set_ui_text(txt_the_file_holds_more_elements,
                "Failā ir vairāk %1 elementu, nekā programma var pieņemt; nekas netika ielādēts");
    set_ui_text(txt_the_file_holds_more_rows,
                "Failā ir vairāk rindu, nekā viens saraksts var pieņemt; nekas netika ielādēts");
    set_ui_text(txt_the_fractional_values_must_be, "Frakcionētās vērtības jānoapaļo līdz:");
    set_ui_text(txt_the_left_and_right_margins, "Kreisā un labā piemale neatstāj vietu etiķetēm.");
    set_ui_text(txt_the_length_of_the_cut, "Griešanas garums");
    set_ui_text(txt_the_line_is_longer_than, "rinda ir garāka par %1 rakstzīmēm");
    // A notice about a line that was read after all: the byte order mark announces %1, the line
    // does not fit it, and %2 is the encoding used in its place.
    set_ui_text(txt_the_line_is_not_utf8,
                "rinda nav %1 kodējumā, kā norāda faila baitu secības zīme; tā tika nolasīta kā %2");
    set_ui_text(
        txt_the_list_would_hold_more_rows,
        "%1: sarakstā būtu vairāk nekā %2 rindu, vairāk, nekā tā fails var pieņemt; nekas netika mainīts.");
    // %1, the lock file, occurs twice, in the failure and in the advice to remove it, so both
    // places have to be filled; %2 is the reason. The text also announces that the program ends,
    // because without the lock a second copy could undo the changes of this one.
    set_ui_text(txt_the_lock_file_cannot_be_made,
                "Programma nevar izveidot savu bloķēšanas failu %1: %2. Bez bloķēšanas otra programmas "
                "kopija varētu atsaukt šīs kopijas izmaiņas, tāpēc programma beidz darbu. Noņemiet %1 un "
                "palaidiet programmu vēlreiz.");
    set_ui_text(txt_the_margin_of_the_label_leaves, "Etiķetes piemale neatstāj vietu tās tekstam.");
    set_ui_text(txt_the_number_is_too_big,
                "Skaitlis ir pārāk liels vai tam ir pārāk daudz ciparu aiz komata atdalītāja!");
    set_ui_text(txt_the_number_of_columns_must, "Kolonnu skaitam jābūt no %1 līdz %2.");
    set_ui_text(txt_the_number_of_rows_must, "Rindu skaitam jābūt no %1 līdz %2.");
    // The full stop after %1 belongs to this text, so the reason put there must not bring its own.
    // txt_there_is_not_enough_memory fits: "Optimizāciju nevar turpināt: nepietiek atmiņas."
    set_ui_text(txt_the_optimization_cannot_go_on, "Optimizāciju nevar turpināt: %1.");
    set_ui_text(txt_the_outline_has_too_many_vertices, "kontūrai ir pārāk daudz virsotņu");
    set_ui_text(txt_the_parts_could_not_be_saved, "Gabalus nevarēja saglabāt:");
    set_ui_text(txt_the_parts_file_does_not_read, "Gabalu failu %1 nevar nolasīt.");
    set_ui_text(txt_the_parts_have_been_changed, "Pieprasījums tika mainīts. Vai jūs vēlaties saglabāt?");
    set_ui_text(txt_the_parts_list_is_empty, "Gabalu saraksts ir tukšs. Saglabājot to, %1 paliktu bez saviem "
                                             "%2 gabaliem. Vai saglabāt tukšo sarakstu?");
    set_ui_text(txt_the_parts_were_not_saved, "Gabali netika saglabāti: %1 nav ne %2, ne %3 fails.");
    set_ui_text(txt_the_piece_does_not_fit, "Gabals neietilpst šajā brīvajā laukumā.");
    set_ui_text(txt_the_plan_is_booked_already,
                "Šis plāns jau ir iegrāmatots, tāpēc to nevar pieņemt vēlreiz.");
    set_ui_text(txt_the_plan_would_hold_more, "Plānā būtu vairāk detaļu, griezumu vai atlikumu, nekā "
                                              "projekta fails var pieņemt; nekas netika ievietots.");
    set_ui_text(txt_the_program_is_already_running, "Programma jau darbojas. Izmantojiet atvērto logu.");
    set_ui_text(txt_the_project_could_not_be_saved, "Projektu nevarēja saglabāt:");
    set_ui_text(txt_the_quantity_is_negative, "daudzums ir negatīvs");
    set_ui_text(txt_the_range_for_scrap, "ierobežojumi atkritumiem");
    set_ui_text(txt_the_setting_is_negative, "iestatījums ir negatīvs vai nav skaitlis");
    // Three texts explain why sheets stay grouped, each by another limit: parts here, then cuts or
    // scrap pieces, then memory. %1 is the limit that would be passed, not the amount that
    // ungrouping would reach.
    set_ui_text(txt_the_sheets_stay_grouped, "Loksnes paliek grupētas: pa vienai tajās būtu vairāk nekā %1 "
                                             "detaļu, vairāk nekā rada viena optimizācija.");
    set_ui_text(txt_the_sheets_stay_grouped_by_cuts,
                "Loksnes paliek grupētas: pa vienai tajās būtu vairāk nekā %1 griezumu vai atlikumu, vairāk, "
                "nekā projekta fails var pieņemt.");
    // The unit is written into the literal, so %1 has to be a number of megabytes, for example
    // 512, and not a number of bytes.
    set_ui_text(txt_the_sheets_stay_grouped_by_memory,
                "Loksnes paliek grupētas: pa vienai to detaļas, griezumi, atgriezumi un teksti aizņemtu "
                "vairāk nekā %1 MB atmiņas.");
    set_ui_text(txt_the_size_is_negative, "izmērs ir negatīvs");
    set_ui_text(txt_the_size_is_not_a_number, "izmērs nav skaitlis");
    set_ui_text(txt_the_size_is_too_small, "izmērs ir pārāk mazs griešanai");
    set_ui_text(txt_the_stock_could_not_be_saved, "Uzkrājumu nevarēja saglabāt:");
    // Reports the same state as txt_close_without_a_backup_of_the_stock but asks nothing; it ends
    // in a colon so that the cause can follow.
    set_ui_text(txt_the_stock_was_saved_without_its_backup,
                "Uzkrājums tika saglabāts, bet tā rezerves kopiju neizdevās ierakstīt:");
    set_ui_text(txt_the_top_and_bottom_margins, "Augšējā un apakšējā piemale neatstāj vietu etiķetēm.");
    set_ui_text(txt_the_width_is_missing, "trūkst platuma");
    // The column limit is spelled out as a word, "piecpadsmitās" (after the fifteenth), and is not
    // a slot. If the number of columns the file keeps changes, this sentence has to be edited by
    // hand. %2 takes the rows concerned.
    set_ui_text(txt_the_xml_file_would_not_keep,
                "%1 fails nesaglabātu kolonnas pēc piecpadsmitās; rindas, kurās tās ir: %2.");
    set_ui_text(txt_there_is_no_such_file, "šāda faila nav");
    set_ui_text(txt_the_stock_does_not_hold_the_sheets,
                "Uzkrājumu sarakstā nav visu šī plāna lokšņu, tāpēc to nevar pieņemt.");
    set_ui_text(txt_there_is_not_enough_memory, "nepietiek atmiņas");
    set_ui_text(txt_thickness, "Biezums");
    set_ui_text(txt_title, "Virsraksts");
    set_ui_text(txt_tolerance_for_edge_bands, "Pielaide priekš malu aplīmēšanas");
    set_ui_text(txt_tolerance_for_height, "Augstuma pielaide");
    // The first two numbers form a range and the third is the most that one optimization takes:
    // 900, 1200 and 1000 give "900 līdz 1200, ne vairāk kā 1000".
    set_ui_text(txt_too_many_pieces_and_sheets,
                "Pārāk daudz gabalu un loksņu vienai optimizācijai: %1 līdz %2, ne vairāk kā %3.");
    set_ui_text(txt_top, "Augša");
    set_ui_text(txt_total_used_area, "Kopējā izmantotā platība");
    // Tells the user two things that must both hold: the long text stays untouched when editing is
    // refused, and typing over the cell replaces it. %1 is the limit in characters.
    set_ui_text(txt_too_long_to_edit_in_its_cell,
                "Šis teksts ir pārāk garš, lai to rediģētu tā šūnā (vairāk nekā %1 rakstzīmes). Tas paliek, "
                "kāds ir; pār šūnu ierakstīts teksts to aizstāj.");
    // The characters = and | are what the user has to type, and a space means no direction. They
    // have to match what the cell accepts and are not to be translated.
    set_ui_text(txt_type_a_texture_direction,
                "Ierakstiet = vai | tekstūras virzienam vai atstarpi, ja virziena nav.");
    set_ui_text(txt_trim, "Apgriezt");
    set_ui_text(txt_undo_accept, "Atsaukt Apstiprinājumu");
    set_ui_text(txt_updates, "Atjauninājumi");
    set_ui_text(txt_use_it, "Izmantojiet to");
    set_ui_text(txt_use_it_not_ticked, "%1 nav atzīmēts");
    set_ui_text(txt_utilized_parts, "Izlietotās daļas");
    set_ui_text(txt_utilized_sheets, "Izlietotās loksnes");
    set_ui_text(txt_value, "Vērtība");
    set_ui_text(txt_value_must_be_greater_than, "Vērtībai jābūt lielākai par nulli");
    // The parentheses list the values by hand: outline, bevel angles, rotation step, mirroring,
    // edge band thickness and identifier. If one of them gains a column, it has to be taken out of
    // this text.
    set_ui_text(txt_values_without_a_csv_column,
                "Vērtības bez %1 kolonnas (kontūra, slīpā griezuma leņķi, pagrieziena solis, spoguļošana, "
                "malu lentes biezums, identifikators)");
    // The reason goes into %2 here, whereas txt_writing_failed has no slot and ends in a colon, so
    // its reason has to be added after the text.
    set_ui_text(txt_was_not_saved, "%1 netika saglabāts: %2");
    set_ui_text(txt_what_should_i_print, "Ko man nepieciešams drukāt");
    set_ui_text(txt_width, "Platums");
    set_ui_text(txt_writing_failed, "rakstīšana neizdevās:");
    set_ui_text(txt_you_already_have_the_latest, "Jums jau ir instalēta jaunākā versija!");
    set_ui_text(txt_you_cannot_mix_fractional_values,
                "Jūs nevarat sajaukt dalītās vērtības ar reālām vērtībām!");
}
