/*
 * Gives the interface texts their Afrikaans wording, one set_ui_text call for each text, in a
 * straight run without branches or a result. Texts holding %1, %2 or %3 are patterns whose values
 * are supplied by position, as start-up does with fill_text for the lock file. Others end in a
 * colon or begin in lower case and read as pieces of a longer message. The literals hold letters
 * outside ASCII and the message sink decodes its texts as UTF-8, so the source has to stay stored
 * in that encoding.
 */
#include "texts/ui_texts.h"

// Afrikaans wording as the program has always shown it: a few captions stay in
// English or Dutch and a few keep their slips, since users know them so.

void fill_ui_texts_afrikaans()
{
    set_ui_text(txt_2_panels, "2 panele");
    // %1 is the limit in characters: with 100 it reads "hoogstens 100 karakters". The wording says
    // that the text was refused as a whole, not that it was shortened to fit.
    set_ui_text(txt_a_cell_editor_holds_at_most,
                "'n Sel se redigeerder hou hoogstens %1 karakters: die teks is nie aanvaar nie.");
    set_ui_text(txt_a_section_of_it_does_not_read, "'n afdeling daarvan kan nie gelees word nie");
    // %1 takes the name of an encoding, as in "grepe wat nie UTF-8 is nie". It has no full stop
    // because it names a kind of value and is no sentence of its own.
    set_ui_text(txt_a_text_that_would_read_back_otherwise,
                "'n Teks wat anders teruggelees sou word ('n beheerkarakter, of grepe wat nie %1 is nie)");
    set_ui_text(txt_a_trim_is_negative, "'n randafsny is negatief of nie 'n getal nie");
    set_ui_text(txt_about, "Oor");
    set_ui_text(txt_accept, "Aanvaar");
    set_ui_text(txt_adhesive_labels, "Zelfklevende etiketten");
    set_ui_text(txt_all_discarded_scrap, "Alle weggedoende afval");
    set_ui_text(txt_all_reused_scrap, "Alle hergebruikte afval");
    set_ui_text(txt_an_internal_error_occurred, "'n interne fout het voorgekom");
    set_ui_text(txt_an_optimization_parameter, "'n Optimaliseringsparameter");
    set_ui_text(txt_an_optimization_parameter_is_a, "'n optimalisering parameter is 'n reële getal is.");
    set_ui_text(txt_an_optimization_parameter_is_fractional,
                "'n optimalisering parameter is fraksionele nommer.");
    set_ui_text(txt_area_of_utilized_parts, "Oppervlakte van gebruikte stukke");
    set_ui_text(txt_area_of_utilized_sheets, "Oppervlakte van gebruikte plate");
    set_ui_text(txt_as_it_is, "Soos dit is");
    set_ui_text(txt_ascending, "Stygend");
    set_ui_text(txt_automatic, "Outomaties");
    set_ui_text(txt_bottom, "Bottom");
    set_ui_text(txt_cannot_connect_to_the_internet,
                "Kan nie aan die Internet koppel nie! Besoek ons webwerf met 'n blaaier.");
    // Ends in a colon because the name or the reason is to follow; the other texts ending so need
    // the same care when reworded.
    set_ui_text(txt_cannot_create_file, "Kan nie die lêer skep nie:");
    // %1 stands last, after the colon, so a list of any length fits without disturbing the
    // grammar.
    set_ui_text(txt_cells_right_of_the_last_column,
                "Selle regs van die tabel se laaste kolom is nie geplak nie: %1");
    set_ui_text(txt_change_cut_direction, "Verander snyrigting");
    set_ui_text(txt_clear, "Duidelik");
    // The five questions about closing differ in what failed: backup and settings, backup alone,
    // settings alone, stock alone, stock and settings. The first two begin by saying that the
    // stock itself was saved, which the user has to know before answering, so that difference must
    // survive a rewording.
    set_ui_text(txt_close_without_a_backup_and_the_settings,
                "Die voorraad is gestoor, maar sy rugsteunkopie en die instellings kon nie geskryf word nie. "
                "Sluit die program sonder hulle?");
    // Adjacent literals join with nothing between them: without the space that ends the first one
    // this would show "programsonder". The same holds wherever a text runs over several literals.
    set_ui_text(txt_close_without_a_backup_of_the_stock,
                "Die voorraad is gestoor, maar sy rugsteunkopie kon nie geskryf word nie. Sluit die program "
                "sonder die rugsteunkopie?");
    set_ui_text(txt_close_without_saving_the_settings,
                "Die instellings kon nie gestoor word nie. Sluit die program sonder om hulle te stoor?");
    set_ui_text(txt_close_without_saving_the_stock,
                "Die voorraad kon nie gestoor word nie. Sluit die program sonder om die voorraad te stoor?");
    set_ui_text(txt_close_without_saving_the_stock_and_the_settings,
                "Die voorraad en die instellings kon nie gestoor word nie. Sluit die program sonder om hulle "
                "te stoor?");
    set_ui_text(txt_color, "Kleur");
    set_ui_text(txt_columns, "Kolomme");
    set_ui_text(txt_control_characters_were_replaced,
                "beheerkarakters, wat lêers nie kan bevat nie, is deur spasies vervang");
    set_ui_text(txt_current_date, "Huidige datum");
    set_ui_text(txt_current_version, "Huidige weergawe");
    set_ui_text(txt_custom_message, "Eie boodskap");
    set_ui_text(txt_customer, "Kliënt");
    set_ui_text(txt_customer_name, "Kliënt se naam");
    set_ui_text(txt_cut_thickness, "Sny dik");
    set_ui_text(txt_cuts, "Snitte");
    set_ui_text(txt_delete, "Verwyder");
    set_ui_text(txt_delete_piece, "Verwyder stuk");
    set_ui_text(txt_delete_row, "verwyder ry");
    set_ui_text(txt_descending, "Dalend");
    set_ui_text(txt_direction, "Rigting");
    set_ui_text(txt_disposed_scrap, "Weggedoen afva");
    set_ui_text(txt_do_you_want_to_delete, "Wil jy die data verwyder?");
    set_ui_text(txt_do_you_want_to_save, "Wil jy die dele te red?");
    set_ui_text(txt_download, "Aflaai");
    set_ui_text(txt_drawing, "Tekening");
    set_ui_text(txt_edge_bands, "Randstroke");
    set_ui_text(txt_export, "Uitvoer");
    set_ui_text(txt_export_all_diagrams, "Voer alle diagramme uit");
    set_ui_text(txt_export_all_to_a_single, "Voer alles uit na een lêer");
    set_ui_text(txt_export_options, "Uitvoer opsies.");
    // The wording fixes what No means: nothing is written. Whatever asks this has to keep to that.
    set_ui_text(txt_export_all_the_same, "Voer nogtans uit? Nee skryf niks nie.");
    // %1 and %3 are counts and %2 describes the expected fields: with 7 expected and 5 found it
    // reads "7 velde verwag (...), 5 gevind".
    set_ui_text(txt_fields_expected, "%1 velde verwag (%2), %3 gevind");
    set_ui_text(txt_grinding, "Slyp");
    set_ui_text(txt_group_identical_sheets, "Groepeer identiese plate");
    set_ui_text(txt_insert_piece, "Voeg stuk in");
    set_ui_text(txt_interface, "Interface");
    set_ui_text(txt_interface_settings, "Interface instellings");
    set_ui_text(txt_invalid_number, "Ongeldige aanta");
    set_ui_text(txt_is_not_a_project, "%1 is nie 'n projek nie:");
    set_ui_text(txt_it_cannot_be_planned, "dit kan nie beplan word nie");
    // %1 is a bare noun between "geen" and the closing "nie", so it takes no article: "dit bevat
    // geen stukke nie".
    set_ui_text(txt_it_holds_no, "dit bevat geen %1 nie");
    set_ui_text(txt_it_holds_no_rows, "dit bevat geen rye nie");
    // This and the "dit is" texts after it are reasons, with "dit" pointing back to a file or
    // folder named earlier. They begin in lower case and carry no full stop, so that they fit a
    // place such as "maak nie: %2." where the sentence around them brings both the colon and the
    // stop.
    set_ui_text(txt_it_is_a_device, "dit is 'n toestel");
    set_ui_text(txt_it_is_a_file_that_you_may_not_open, "dit is 'n lêer wat u nie mag oopmaak nie");
    set_ui_text(txt_it_is_a_folder_not_a_file, "dit is 'n vouer, nie 'n lêer nie");
    set_ui_text(txt_it_is_a_folder_that_is_not_empty, "dit is 'n vouer wat nie leeg is nie");
    set_ui_text(txt_it_is_a_named_pipe, "dit is 'n benoemde pyp");
    set_ui_text(txt_it_is_a_socket, "dit is 'n sok");
    set_ui_text(txt_it_is_a_symbolic_link, "dit is 'n simboliese skakel");
    // Told apart from the plain text about a file the user may not open, because the access rights
    // of another user's file are not theirs to change.
    set_ui_text(txt_it_is_another_users_file,
                "dit is 'n lêer van 'n ander gebruiker wat u nie mag oopmaak nie");
    set_ui_text(txt_it_is_not_a_regular_file, "dit is nie 'n gewone lêer nie");
    set_ui_text(txt_it_keeps_being_replaced, "dit word telkens vervang");
    set_ui_text(txt_it_is_read_only,
                "dit is leesalleen: die toegangsregte laat u nie toe om daarin te skryf nie");
    set_ui_text(txt_its_content_could_not_be_written, "die inhoud kon nie geskryf word nie");
    set_ui_text(txt_its_link_cannot_be_followed, "die skakel kan nie gevolg word nie");
    // Speaks of the replacement, not of the present file: the owner would be unable to read what
    // was written in its place.
    set_ui_text(txt_its_owner_could_not_read_it,
                "die eienaar sou nie die lêer wat in sy plek geskryf is, kon lees nie");
    set_ui_text(txt_label, "Label");
    set_ui_text(txt_labels, "Labels");
    set_ui_text(txt_layer_s_name, "Laag se naam");
    set_ui_text(txt_left, "Links");
    set_ui_text(txt_length, "Lengte");
    // With stukke.csv and 12 this gives "stukke.csv, reël 12", a position that a reason can
    // follow.
    set_ui_text(txt_line_of_file, "%1, reël %2");
    // The words in brackets say that the numbers count lines of the file; they must not be taken
    // for rows of the grid.
    set_ui_text(txt_lines_that_did_not_read_as_parts,
                "Reëls van die lêer wat nie as stukke gelees kon word nie (hul nommers in die lêer)");
    set_ui_text(txt_load_and_append, "Laai en voeg");
    set_ui_text(txt_margins_for_paper, "Kantlyne vir papier");
    set_ui_text(txt_margins_of_the_label, "Kantlyne van die etiket");
    set_ui_text(txt_material, "Materiaa");
    set_ui_text(txt_maximal_cut_length, "Herstel sny lengte");
    set_ui_text(txt_measurement_unit, "Maateenheid");
    set_ui_text(txt_minimal_break_length, "Minimum lengte van die reststrook");
    set_ui_text(txt_minimal_break_size, "Minimum breukgrootte");
    set_ui_text(txt_minimal_useful_size, "Minimum bruikbare grootte");
    set_ui_text(txt_move_piece, "Skuif stuk");
    set_ui_text(txt_name, "Naam");
    set_ui_text(txt_new_version, "Nuwe weergawe");
    set_ui_text(txt_no_temporary_file_beside_it, "geen tydelike lêer langsaan moontlik nie:");
    set_ui_text(txt_not_all_pieces_have_been,
                "Nie al die stukke is geoptimaliseer. Moontlike oorsake: Daar is nie genoeg stukke in die "
                "voorraad; Stuk word nie gebruik in die optimalisering; Materiaal van Demand and Inventory "
                "nie ooreenstem; Ander parameters het verkeerd is ingestel.");
    set_ui_text(txt_not_an_xml_document, "nie 'n XML-dokument nie");
    // In this text %1 is a count, %2 the total and %3 the list of names: 3 existing files out of
    // 10 read "(3 van die 10 wat dit skryf)".
    set_ui_text(txt_numbered_files_exist,
                "Lêers wat hierdie uitvoer sou vervang (%1 van die %2 wat dit skryf): %3.");
    // Here %2 is the list of names, not the total as in the text before: files left from an
    // earlier export have no total to be counted against. Passing the arguments of the other text
    // would print a number where the names belong.
    set_ui_text(txt_numbered_files_remain,
                "Genommerde lêers van 'n vorige uitvoer wat hierdie uitvoer langs sy eie sou laat staan, "
                "waar hulle vir plate van hierdie plan aangesien kon word (%1): %2.");
    // Promises that every file is as it was, so it fits only an export that left nothing half
    // done. One that wrote some files needs the two texts with separate counts for written and
    // unwritten files.
    set_ui_text(txt_numbered_files_not_exported, "Niks is uitgevoer nie: 'n lêer van hierdie uitvoer kon nie "
                                                 "geskryf word nie, en elke lêer is gelaat soos dit was:");
    // Tells of an export done in part, and says that earlier files under the unwritten names are
    // unchanged.
    set_ui_text(txt_numbered_files_not_written, "Lêers van hierdie uitvoer wat nie geskryf is nie (%1 van "
                                                "%2), vroeëre lêers met hul name onveranderd gelaat: %3.");
    // Has no %3: the text ends in a colon after the two counts, and the details are to come behind
    // it.
    set_ui_text(txt_numbered_files_refused,
                "Niks is uitgevoer nie: lêers van hierdie uitvoer kan nie geskryf word nie (%1 van %2):");
    // The counterpart of the text for unwritten files, with the same three places. When 7 of 10
    // files were written, this one reads "7 van 10" and the other "3 van 10".
    set_ui_text(txt_numbered_files_written, "Lêers van hierdie uitvoer wat geskryf is (%1 van %2): %3.");
    // Covers a size used up by deductions: 10 with a band of 5 on both sides leaves 10 - 2 * 5 =
    // 0.
    set_ui_text(txt_nothing_is_left_once,
                "niks bly oor nadat die randstroke of die randafsnye afgetrek is nie");
    set_ui_text(txt_nothing_was_optimized, "Niks is geoptimaliseer nie.");
    set_ui_text(txt_number_of_pieces, "Aantal stukke");
    set_ui_text(txt_number_of_utilized_parts, "Aantal gebruikte stukke");
    set_ui_text(txt_only_rectangular_sheet_parts, "slegs reghoekige plaatstukke word beplan");
    set_ui_text(txt_open, "Oop");
    set_ui_text(txt_options, "Opsies");
    set_ui_text(txt_other_statistics, "Ander statistiek");
    set_ui_text(txt_parts_the_grid_does_not_show, "%1 stukke wat die rooster nie wys nie");
    set_ui_text(txt_pieces, "Stukke");
    set_ui_text(txt_pieces_title, "PARTS");
    set_ui_text(txt_preview, "Voorskou");
    set_ui_text(txt_price, "Prys");
    set_ui_text(txt_print, "Print");
    set_ui_text(txt_printing, "Drukwerk");
    set_ui_text(txt_priority, "Prioriteit");
    set_ui_text(txt_project, "projek");
    set_ui_text(txt_quantity, "Hoeveelheid");
    set_ui_text(txt_results, "Resultate");
    set_ui_text(txt_reused_waste, "Hergebruik afva");
    set_ui_text(txt_right, "Reg");
    set_ui_text(txt_rotated, "Gedraai");
    set_ui_text(txt_rotation, "Draaiing");
    set_ui_text(txt_row, "ry");
    set_ui_text(txt_rows, "Rye");
    set_ui_text(txt_running_time, "looptyd");
    set_ui_text(txt_save, "Stoor");
    set_ui_text(txt_save_as, "Stoor as");
    set_ui_text(txt_save_everything, "Slaan alles");
    // No writes nothing here. The next question gives No another meaning, so the two cannot share
    // the handling of their answers.
    set_ui_text(txt_save_it_in_utf8_instead,
                "Stoor die lêer eerder in %1 met 'n greepvolgordemerk? Nee skryf niks nie.");
    // No still saves the parts, in the format %2; Yes takes the format %1. With the two values
    // exchanged, each answer would do the opposite of what the user reads.
    set_ui_text(txt_save_the_parts_as_an_xml_file,
                "Stoor die stukke eerder as 'n %1-lêer? Nee stoor hulle nogtans as %2.");
    set_ui_text(txt_scrap, "Waste");
    set_ui_text(txt_scrap_s_size, "Afval se grootte");
    set_ui_text(txt_settings, "Instellings");
    set_ui_text(txt_sheet, "Sheet");
    set_ui_text(txt_sizes, "Groottes");
    set_ui_text(txt_sort, "Soort");
    set_ui_text(txt_statistics, "Statistiek");
    set_ui_text(txt_stock_title, "STOCK");
    set_ui_text(txt_stopping, "Besig om te stop...");
    set_ui_text(txt_tables, "tafels");
    set_ui_text(txt_technical, "Tegnies");
    set_ui_text(txt_texture, "Tekstuur");
    set_ui_text(txt_texture_direction, "Tekstuurrigting");
    // %1 is the file and %2 the number of parts it would lose. The words in brackets explain why
    // the list is empty, which sets this text apart from the plain question about an empty parts
    // list.
    set_ui_text(txt_the_accepted_plan_placed_every_part,
                "Die stukkelys is leeg (die aanvaarde plan het elke stuk geplaas). As dit gestoor word, sal "
                "%1 sonder sy %2 stukke bly. Stoor die leë lys?");
    // %1 is the code page and %2 what it belongs to. The commas around the explanation are part of
    // the pattern, so neither value brings its own.
    set_ui_text(txt_the_code_page_has_no_byte_for,
                "%1, die kodebladsy van %2, het geen greep vir sommige karakters van die stukke nie.");
    set_ui_text(txt_the_column_is_empty, "%1 is leeg");
    // %1 is the column, %2 the value as it stands there and %3 the decimal mark expected. "12,5"
    // under Lengte where a point is wanted gives "Lengte 12,5 is nie 'n getal met . as desimale
    // teken nie". The texts for whole numbers and for values too large share the first two places.
    set_ui_text(txt_the_column_is_not_a_number, "%1 %2 is nie 'n getal met %3 as desimale teken nie");
    set_ui_text(txt_the_column_is_not_a_whole, "%1 %2 is nie 'n heelgetal nie");
    set_ui_text(txt_the_column_is_too_large, "%1 %2 is te groot");
    // report_escaped_exception shows this without fill_text and adds the exception's own words in
    // brackets after the final stop. The claim that the data are kept rests on the handlers in
    // t_QUIL_app, which catch the exception and let the program go on.
    set_ui_text(txt_the_command_could_not_be_finished,
                "Die opdrag kon nie voltooi word nie. Jou data is behou; stoor jou werk.");
    set_ui_text(txt_the_csv_format_cannot_keep,
                "As %1 gestoor, sou die stukke in hierdie rye verloor wat daardie formaat nie kan hou nie:");
    // %2 is a reason and the pattern supplies the stop after it, so the reason comes without one.
    // The blank line sets the question apart from the explanation. %1 is the format asked for, %3
    // the one offered instead.
    set_ui_text(txt_the_csv_would_not_open_again,
                "As %1 gestoor, sou die lêer nie weer oopgaan nie: %2.\n\nStoor die stukke eerder as 'n "
                "%3-lêer? Nee skryf niks nie.");
    set_ui_text(txt_the_data_are_empty, "Die data is leeg!");
    set_ui_text(txt_the_fields_are_not_separated_by,
                "die velde is nie deur %1 geskei nie, die skeidingsteken wat hierdie invoer verwag");
    set_ui_text(txt_the_file_already_exists_replace, "%1 bestaan reeds. Wil u dit vervang?");
    set_ui_text(txt_the_file_could_not_be_replaced, "die lêer kon nie vervang word nie:");
    // Two reasons are told: %2 why the file does not read, %3 why it could not be moved aside. In
    // the text that follows, %3 is instead the name the file was kept under, so the arguments of
    // one do not suit the other.
    set_ui_text(txt_the_file_does_not_read_and, "Die lêer %1 kan nie gelees word nie (%2) en kon nie opsy "
                                                "geskuif word nie (%3). Dit bly soos dit is.");
    set_ui_text(
        txt_the_file_does_not_read_it_was,
        "Die lêer %1 kan nie gelees word nie (%2). Dit is as %3 bewaar en die program begin daarsonder.");
    set_ui_text(txt_the_file_is_not_a_parts_file,
                "Die lêer %1 is nie 'n stukkelêer nie (%2 of %3); niks is gelaai nie.");
    // This text and the next two, on elements and rows, state that nothing was loaded. That is
    // true only if the limit is found exceeded before the list in memory changes.
    set_ui_text(txt_the_file_holds_more_units,
                "Die lêer bevat meer stukke of velle as wat een optimalisering kan neem; niks is gelaai nie");
    set_ui_text(txt_the_file_holds_more_elements,
                "Die lêer bevat meer %1-elemente as wat die program kan neem; niks is gelaai nie");
    set_ui_text(txt_the_file_holds_more_rows,
                "Die lêer bevat meer rye as wat een lys kan neem; niks is gelaai nie");
    set_ui_text(txt_the_fractional_values_must_be, "Die fraksionele waardes moet afgerond word tot:");
    set_ui_text(txt_the_left_and_right_margins,
                "Die linker- en regterkantlyn laat geen ruimte vir die etikette nie.");
    set_ui_text(txt_the_length_of_the_cut, "Die lengte van die snit");
    set_ui_text(txt_the_line_is_longer_than, "die reël is langer as %1 karakters");
    // %1 is the encoding the byte order mark announces, %2 the one the line was read in after all.
    // It reports a line that was kept, not one left out.
    set_ui_text(txt_the_line_is_not_utf8,
                "die reël is nie %1 nie, soos die lêer se greepvolgordemerk sê; dit is as %2 gelees");
    // %2 is the limit itself, which is still allowed: with 1000, a list of 1000 rows passes and
    // one of 1001 gets this text.
    set_ui_text(txt_the_list_would_hold_more_rows,
                "%1: die lys sou meer as %2 rye bevat, meer as wat sy lêer kan neem; niks is verander nie.");
    // tell_of_blocked_lock fills %1 with the lock file's path, already quoted, and %2 with the
    // obstacle. %1 occurs twice, first to name the file and then to say what to remove, so the
    // caller still passes just two values.
    set_ui_text(txt_the_lock_file_cannot_be_made,
                "Die program kan nie sy slotlêer %1 maak nie: %2. Sonder die slot kan 'n tweede kopie van "
                "die program die veranderinge van hierdie een ongedaan maak, dus eindig die program. "
                "Verwyder %1 en begin die program weer.");
    set_ui_text(txt_the_margin_of_the_label_leaves,
                "Die kantlyn van die etiket laat geen ruimte vir sy teks nie.");
    set_ui_text(txt_the_number_is_too_big,
                "Die getal is te groot of dit het te veel syfers na die desimale skeier!");
    // %1 is the lowest number and %2 the highest, as in "tussen 1 en 20 lê"; the text for rows
    // takes them in the same order.
    set_ui_text(txt_the_number_of_columns_must, "Die aantal kolomme moet tussen %1 en %2 lê.");
    set_ui_text(txt_the_number_of_rows_must, "Die aantal rye moet tussen %1 en %2 lê.");
    set_ui_text(txt_the_optimization_cannot_go_on, "Die optimering kan nie voortgaan nie: %1.");
    set_ui_text(txt_the_outline_has_too_many_vertices, "die buitelyn het te veel hoekpunte");
    set_ui_text(txt_the_parts_could_not_be_saved, "Die dele kon nie gestoor word nie:");
    set_ui_text(txt_the_parts_file_does_not_read, "Die stukkelêer %1 kan nie gelees word nie.");
    set_ui_text(txt_the_parts_have_been_changed, "Die vraag is verander. Wil jy te red?");
    set_ui_text(
        txt_the_parts_list_is_empty,
        "Die stukkelys is leeg. As dit gestoor word, sal %1 sonder sy %2 stukke bly. Stoor die leë lys?");
    // The hyphens build compound words with the values, "'n XML- of 'n CSV-lêer", so %2 and %3 are
    // bare format names without a dot or a word for file.
    set_ui_text(txt_the_parts_were_not_saved,
                "Die dele is nie gestoor nie: %1 is nie 'n %2- of 'n %3-lêer nie.");
    set_ui_text(txt_the_piece_does_not_fit, "Die stuk pas nie in hierdie vrye area nie.");
    set_ui_text(txt_the_plan_is_booked_already,
                "Hierdie plan is reeds geboek, dus kan dit nie weer aanvaar word nie.");
    set_ui_text(txt_the_plan_would_hold_more, "Die plan sou meer stukke, snitte of afsnysels bevat as wat 'n "
                                              "projeklêer kan neem; niks is ingevoeg nie.");
    // Shown while this start has no main window yet, so the open window it speaks of is the other
    // copy's. That copy is asked to show it once the message has been answered.
    set_ui_text(txt_the_program_is_already_running,
                "Die program loop reeds. Gebruik die venster wat oop is.");
    set_ui_text(txt_the_project_could_not_be_saved, "Die projek kon nie gestoor word nie:");
    set_ui_text(txt_the_quantity_is_negative, "die hoeveelheid is negatief");
    set_ui_text(txt_the_range_for_scrap, "perke vir afva");
    set_ui_text(txt_the_setting_is_negative, "die instelling is negatief of nie 'n getal nie");
    // Three texts say why the sheets stay grouped, and %1 is a different limit in each: pieces
    // here, cuts or offcuts in the second, memory in the third.
    set_ui_text(txt_the_sheets_stay_grouped, "Die plate bly gegroepeer: een vir een sou hulle meer as %1 "
                                             "stukke bevat, meer as wat een optimering maak.");
    set_ui_text(txt_the_sheets_stay_grouped_by_cuts,
                "Die plate bly gegroepeer: een vir een sou hulle meer as %1 snitte of afsnysels bevat, meer "
                "as wat 'n projeklêer kan neem.");
    // The unit is part of the text, so %1 has to be given in megabytes: 512 reads "512 MB", while
    // a count of bytes would overstate the limit a million times.
    set_ui_text(txt_the_sheets_stay_grouped_by_memory,
                "Die plate bly gegroepeer: een vir een sou hul stukke, snitte, afsnye en tekste meer as %1 "
                "MB geheue neem.");
    set_ui_text(txt_the_size_is_negative, "die grootte is negatief");
    set_ui_text(txt_the_size_is_not_a_number, "die grootte is nie 'n getal nie");
    set_ui_text(txt_the_size_is_too_small, "die grootte is te klein om te sny");
    set_ui_text(txt_the_stock_could_not_be_saved, "Die voorraad kon nie gestoor word nie:");
    // Unlike the text before it, this one reports a stock that was saved; the colon introduces the
    // reason for the missing backup alone.
    set_ui_text(txt_the_stock_was_saved_without_its_backup,
                "Die voorraad is gestoor, maar sy rugsteunkopie kon nie geskryf word nie:");
    set_ui_text(txt_the_top_and_bottom_margins,
                "Die boonste en onderste kantlyn laat geen ruimte vir die etikette nie.");
    set_ui_text(txt_the_width_is_missing, "die breedte ontbreek");
    // The fifteenth column is still kept and the sixteenth is the first to be lost. %2 lists the
    // rows that hold something there, and %1 is the format.
    set_ui_text(txt_the_xml_file_would_not_keep,
                "Die %1-lêer sou nie die kolomme na die vyftiende behou nie; rye wat dit bevat: %2.");
    set_ui_text(txt_there_is_no_such_file, "so 'n lêer bestaan nie");
    set_ui_text(
        txt_the_stock_does_not_hold_the_sheets,
        "Die voorraadlys bevat nie elke plaat van hierdie plan nie, dus kan dit nie aanvaar word nie.");
    set_ui_text(txt_there_is_not_enough_memory, "daar is nie genoeg geheue nie");
    set_ui_text(txt_thickness, "Dikte");
    set_ui_text(txt_title, "Tite");
    set_ui_text(txt_tolerance_for_edge_bands, "Verdraagsaamheid vir Kantenaanlijmmachines");
    set_ui_text(txt_tolerance_for_height, "Toleransie vir hoogte");
    set_ui_text(txt_too_many_pieces_and_sheets,
                "Te veel stukke en plate vir een optimalisering: %1 tot by %2, hoogstens %3.");
    set_ui_text(txt_top, "Top");
    set_ui_text(txt_total_used_area, "Totale gebruikte oppervlakte");
    // The text in the cell stays whole, and typing over it replaces it entirely. The similar
    // message about what a cell editor holds concerns text that was refused instead.
    set_ui_text(txt_too_long_to_edit_in_its_cell,
                "Hierdie teks is te lank om in sy sel te wysig (meer as %1 karakters). Dit bly soos dit is; "
                "'n teks wat oor die sel getik word, vervang dit.");
    // The signs =, | and the space are what the user has to type, so they stay the same in every
    // language.
    set_ui_text(txt_type_a_texture_direction, "Tik = of | vir 'n veselrigting, of 'n spasie vir geen.");
    set_ui_text(txt_trim, "Randafsny");
    set_ui_text(txt_undo_accept, "Herroep Aanvaar");
    set_ui_text(txt_updates, "Bywerkings");
    set_ui_text(txt_use_it, "Gebruik dit");
    // %1 is the caption of a tick box: with the text set just before, it reads "Gebruik dit nie
    // gemerk nie".
    set_ui_text(txt_use_it_not_ticked, "%1 nie gemerk nie");
    set_ui_text(txt_utilized_parts, "Gebruikte stukke");
    set_ui_text(txt_utilized_sheets, "Gebruikte plate");
    set_ui_text(txt_value, "Waarde");
    set_ui_text(txt_value_must_be_greater_than, "Waarde moet groter wees as nu");
    // The brackets list the kinds of value meant. %1 forms a compound with "-kolom", so it is a
    // bare format name.
    set_ui_text(txt_values_without_a_csv_column, "Waardes sonder 'n %1-kolom (buitelyn, verstekhoeke, "
                                                 "rotasiestap, spieëling, kantbanddikte, identifiseerder)");
    // %1 is what was not saved and %2 the reason. The pattern ends without a stop, so a reason
    // with or without one reads well.
    set_ui_text(txt_was_not_saved, "%1 is nie gestoor nie: %2");
    set_ui_text(txt_what_should_i_print, "Wat moet ek druk");
    set_ui_text(txt_width, "Breedte");
    set_ui_text(txt_writing_failed, "skryf het misluk:");
    set_ui_text(txt_you_already_have_the_latest, "Jy het reeds die nuutste weergawe geïnstalleer!");
    set_ui_text(txt_you_cannot_mix_fractional_values,
                "Jy kan nie meng die fraksionele waardes met die werklike waardes!");
}
