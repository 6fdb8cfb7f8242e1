/*
 * Supplies the Hindi wording of the interface: one function hands set_ui_text an identifier and a
 * text, call after call. There is no branch, and no call takes anything from another, so their
 * order carries no meaning; it roughly follows the identifiers, which helps in finding one. %1, %2
 * and %3 inside a text mark the places of values that are known only when the message is shown, so
 * they have to survive each rewording. The literals are ordinary narrow strings holding
 * Devanagari, so the file must keep its character encoding when it is edited.
 */
#include "texts/ui_texts.h"

// Letters with a nukta are the base letter and the combining sign, and
// "पुन:" keeps its ASCII colon: users have always seen them written so.

void fill_ui_texts_hindi()
{
    set_ui_text(txt_2_panels, "2 पैनल");
    // The limit comes in as %1 and is not written into the sentence, so it can change without
    // touching the translation. With 500 for %1 the user reads "अधिकतम 500 अक्षर". The second half
    // says that the text was not taken, so the message fits only where it was refused as a whole.
    set_ui_text(txt_a_cell_editor_holds_at_most, "सेल का संपादक अधिकतम %1 अक्षर रख सकता है: पाठ नहीं लिया गया।");
    set_ui_text(txt_a_section_of_it_does_not_read, "इसका एक खंड पढ़ा नहीं जा सकता");
    set_ui_text(txt_a_text_that_would_read_back_otherwise,
                "ऐसा पाठ जो दोबारा अलग पढ़ा जाएगा (एक नियंत्रण वर्ण, या ऐसे बाइट जो %1 नहीं हैं)");
    // One text covers two failures, a negative trim and a trim that is not a number, so whoever
    // shows it need not tell them apart. The text about a negative setting is built the same way,
    // while a size has a separate text for each case.
    set_ui_text(txt_a_trim_is_negative, "कोई ट्रिम ऋणात्मक है या संख्या नहीं है");
    set_ui_text(txt_about, "के बारे में");
    set_ui_text(txt_accept, "स्वीकार करना");
    set_ui_text(txt_adhesive_labels, "चिपकने वाला लेबल");
    set_ui_text(txt_all_discarded_scrap, "सभी ने स्क्रैप छोड़ दिया");
    set_ui_text(txt_all_reused_scrap, "सभी पुन: उपयोग स्क्रैप");
    set_ui_text(txt_an_internal_error_occurred, "एक आंतरिक त्रुटि हुई");
    set_ui_text(txt_an_optimization_parameter, "एक अनुकूलन पैरामीटर");
    set_ui_text(txt_an_optimization_parameter_is_a, "एक अनुकूलन पैरामीटर एक वास्तविक संख्या है।");
    set_ui_text(txt_an_optimization_parameter_is_fractional, "एक अनुकूलन पैरामीटर भिन्नात्मक संख्या है।");
    set_ui_text(txt_area_of_utilized_parts, "उपयोग किए गए भागों का क्षेत्र");
    set_ui_text(txt_area_of_utilized_sheets, "उपयोग की गई चादरों का क्षेत्र");
    set_ui_text(txt_as_it_is, "ज्यों का त्यों");
    set_ui_text(txt_ascending, "आरोही");
    set_ui_text(txt_automatic, "स्वचालित");
    set_ui_text(txt_bottom, "तल");
    set_ui_text(txt_cannot_connect_to_the_internet,
                "इंटरनेट से कनेक्ट नहीं हो सकता है! कृपया एक ब्राउज़र से हमारी वेबसाइट पर जाएँ।");
    // Ends in a colon and has no placeholder, so the detail has to be put after the text by the
    // code that shows it. The next text carries %1 behind its colon and takes the detail inside.
    // Turning one kind into the other would lose the detail or leave a bare %1 on the screen.
    set_ui_text(txt_cannot_create_file, "फ़ाइल नहीं बनाई जा सकती:");
    set_ui_text(txt_cells_right_of_the_last_column, "तालिका के अंतिम स्तंभ के दाईं ओर के सेल चिपकाए नहीं गए: %1");
    set_ui_text(txt_change_cut_direction, "कट दिशा बदलें");
    set_ui_text(txt_clear, "स्पष्ट");
    // The five closing questions differ in what was lost. This one and the next say that the stock
    // itself was saved and its backup copy was not; the other three are for settings, stock, or
    // both left unsaved. A wrong choice would tell the user that the stock is saved when it is
    // not.
    set_ui_text(txt_close_without_a_backup_and_the_settings,
                "भण्डार सहेजा गया, लेकिन उसकी बैकअप प्रति और सेटिंग्स लिखी नहीं जा सकीं। क्या आप इनके बिना प्रोग्राम बंद "
                "करना चाहते हैं?");
    // The compiler joins adjacent literals with nothing between them. The blank after "बंद" at the
    // end of the first piece is therefore what separates it from "करना" in the second, and it has
    // to move along when the text is broken at another place.
    set_ui_text(txt_close_without_a_backup_of_the_stock,
                "भण्डार सहेजा गया, लेकिन उसकी बैकअप प्रति लिखी नहीं जा सकी। क्या आप बैकअप प्रति के बिना प्रोग्राम बंद "
                "करना चाहते हैं?");
    set_ui_text(txt_close_without_saving_the_settings,
                "सेटिंग्स सहेजी नहीं जा सकीं। क्या आप उन्हें सहेजे बिना प्रोग्राम बंद करना चाहते हैं?");
    set_ui_text(txt_close_without_saving_the_stock,
                "भण्डार सहेजा नहीं जा सका। क्या आप भण्डार सहेजे बिना प्रोग्राम बंद करना चाहते हैं?");
    set_ui_text(txt_close_without_saving_the_stock_and_the_settings,
                "भण्डार और सेटिंग्स सहेजी नहीं जा सकीं। क्या आप इन्हें सहेजे बिना प्रोग्राम बंद करना चाहते हैं?");
    set_ui_text(txt_color, "रंग");
    set_ui_text(txt_columns, "कॉलम");
    set_ui_text(txt_control_characters_were_replaced,
                "नियंत्रण वर्ण, जिन्हें फ़ाइलें नहीं रख सकतीं, रिक्त स्थानों से बदल दिए गए");
    set_ui_text(txt_current_date, "आज की तारीख");
    set_ui_text(txt_current_version, "वर्तमान संस्करण");
    set_ui_text(txt_custom_message, "सीमा शुल्क संदेश");
    set_ui_text(txt_customer, "ग्राहक");
    set_ui_text(txt_customer_name, "ग्राहक का नाम");
    set_ui_text(txt_cut_thickness, "मोटाई में कटौती");
    set_ui_text(txt_cuts, "कटौती");
    set_ui_text(txt_delete, "हटाएं");
    set_ui_text(txt_delete_piece, "टुकड़ा हटाओ");
    set_ui_text(txt_delete_row, "पंक्ति को हटाएं");
    set_ui_text(txt_descending, "अवरोही");
    set_ui_text(txt_direction, "दिशा");
    set_ui_text(txt_disposed_scrap, "बिखरा हुआ स्क्रैप");
    set_ui_text(txt_do_you_want_to_delete, "क्या आप डेटा हटाना चाहते हैं?");
    set_ui_text(txt_do_you_want_to_save, "क्या आप भागों को बचाना चाहते हैं?");
    set_ui_text(txt_download, "डाउनलोड");
    set_ui_text(txt_drawing, "चित्रकारी");
    set_ui_text(txt_edge_bands, "एज बैंड");
    set_ui_text(txt_export, "निर्यात");
    set_ui_text(txt_export_all_diagrams, "सभी आरेखों का निर्यात करें");
    set_ui_text(txt_export_all_to_a_single, "सभी को एक फ़ाइल में निर्यात करें");
    set_ui_text(txt_export_options, "निर्यात विकल्प");
    set_ui_text(txt_export_all_the_same, "फिर भी निर्यात करें? नहीं चुनने पर कुछ भी नहीं लिखा जाएगा।");
    // %1 is the number of fields wanted and %3 the number found, with %2 in brackets between them.
    // If 8 are wanted and 6 are there, it reads "8 फ़ील्ड अपेक्षित", then "6 मिले". Exchanging the
    // two figures would still give a sentence, but one that states the reverse.
    set_ui_text(txt_fields_expected, "%1 फ़ील्ड अपेक्षित (%2), %3 मिले");
    set_ui_text(txt_grinding, "पिसाई");
    set_ui_text(txt_group_identical_sheets, "समूह समान चादरें");
    set_ui_text(txt_insert_piece, "टुकड़ा डालें");
    set_ui_text(txt_interface, "इंटरफेस");
    set_ui_text(txt_interface_settings, "इंटरफ़ेस सेटिंग्स");
    set_ui_text(txt_invalid_number, "अमान्य संख्या");
    set_ui_text(txt_is_not_a_project, "%1 परियोजना नहीं है:");
    set_ui_text(txt_it_cannot_be_planned, "इसकी योजना नहीं बनाई जा सकती");
    set_ui_text(txt_it_holds_no, "इसमें %1 नहीं है");
    set_ui_text(txt_it_holds_no_rows, "इसमें कोई पंक्ति नहीं है");
    // This and the texts around it say what a path leads to: a device, a folder, a pipe, a socket,
    // a link. They speak of "यह" without naming the file, so the name has to come before them.
    // They have no closing danda, which lets them follow a colon or stand in brackets.
    set_ui_text(txt_it_is_a_device, "यह डिवाइस है");
    set_ui_text(txt_it_is_a_file_that_you_may_not_open, "यह ऐसी फ़ाइल है जिसे खोलने की अनुमति आपको नहीं है");
    set_ui_text(txt_it_is_a_folder_not_a_file, "यह फ़ोल्डर है, फ़ाइल नहीं");
    set_ui_text(txt_it_is_a_folder_that_is_not_empty, "यह ऐसा फ़ोल्डर है जो खाली नहीं है");
    set_ui_text(txt_it_is_a_named_pipe, "यह नामित पाइप है");
    set_ui_text(txt_it_is_a_socket, "यह सॉकेट है");
    set_ui_text(txt_it_is_a_symbolic_link, "यह प्रतीकात्मक लिंक है");
    set_ui_text(txt_it_is_another_users_file,
                "यह किसी दूसरे उपयोगकर्ता की फ़ाइल है, जिसे खोलने की अनुमति आपको नहीं है");
    set_ui_text(txt_it_is_not_a_regular_file, "यह सामान्य फ़ाइल नहीं है");
    set_ui_text(txt_it_keeps_being_replaced, "इसे बार-बार बदला जा रहा है");
    set_ui_text(txt_it_is_read_only, "यह केवल पढ़ने के लिए है: इसकी अनुमतियाँ आपको इसमें लिखने नहीं देतीं");
    set_ui_text(txt_its_content_could_not_be_written, "इसकी सामग्री लिखी नहीं जा सकी");
    set_ui_text(txt_its_link_cannot_be_followed, "इसके लिंक का अनुसरण नहीं किया जा सकता");
    set_ui_text(txt_its_owner_could_not_read_it, "इसका स्वामी इसकी जगह लिखी गई फ़ाइल को पढ़ नहीं पाएगा");
    // "लेबल" serves for one and for several, as this noun has the same form for both in the direct
    // case. The two identifiers are still set separately because other languages need two words,
    // as Hungarian does with "Címke" and "Címkék".
    set_ui_text(txt_label, "लेबल");
    set_ui_text(txt_labels, "लेबल");
    set_ui_text(txt_layer_s_name, "परत का नाम");
    set_ui_text(txt_left, "बाएं");
    set_ui_text(txt_length, "लंबाई");
    set_ui_text(txt_line_of_file, "%1, पंक्ति %2");
    set_ui_text(txt_lines_that_did_not_read_as_parts,
                "फ़ाइल की वे पंक्तियाँ जो टुकड़ों के रूप में पढ़ी नहीं गईं (फ़ाइल में उनके क्रमांक)");
    set_ui_text(txt_load_and_append, "लोड और परिशिष्ट");
    set_ui_text(txt_margins_for_paper, "कागज के लिए मार्जिन");
    set_ui_text(txt_margins_of_the_label, "लेबल का मार्जिन");
    set_ui_text(txt_material, "सामग्री");
    set_ui_text(txt_maximal_cut_length, "अधिकतम कट लंबाई");
    set_ui_text(txt_measurement_unit, "मापन इकाई");
    set_ui_text(txt_minimal_break_length, "बची हुई पट्टी की न्यूनतम लंबाई");
    set_ui_text(txt_minimal_break_size, "न्यूनतम विराम आकार");
    set_ui_text(txt_minimal_useful_size, "न्यूनतम उपयोगी आकार");
    set_ui_text(txt_move_piece, "चल टुकड़ा");
    set_ui_text(txt_name, "नाम");
    set_ui_text(txt_new_version, "नया संस्करण");
    set_ui_text(txt_no_temporary_file_beside_it, "इसके पास अस्थायी फ़ाइल नहीं बनाई जा सकती:");
    // Gives the possible causes as separate sentences: too few pieces in stock, pieces not
    // enabled, materials that differ, other parameters set wrongly. No placeholder says which one
    // applies, so the user has to go through them. The blank after the last danda of the first
    // literal keeps the sentences apart.
    set_ui_text(txt_not_all_pieces_have_been,
                "सभी टुकड़ों को अनुकूलित नहीं किया गया है। संभावित कारण: स्टॉक में पर्याप्त टुकड़े नहीं हैं। टुकड़े सक्षम नहीं हैं। "
                "टुकड़ों और स्टॉक की सामग्री अलग हैं। अन्य मापदंडों को गलत तरीके से सेट किया गया है।");
    set_ui_text(txt_not_an_xml_document, "XML दस्तावेज़ नहीं है");
    // The total %2 stands in front of the count %1, since Hindi says "10 में से 3" for 3 of 10.
    // The numbers belong to the values and not to their position, so renumbering them from left to
    // right would announce 10 files out of 3. %3 takes the files themselves, and the text adds the
    // danda behind them.
    set_ui_text(txt_numbered_files_exist,
                "फ़ाइलें जिन्हें यह निर्यात बदल देगा (इसके द्वारा लिखी जाने वाली %2 में से %1): %3।");
    // Has two values where the text above has three: %1 is a bare count and %2 the files, as those
    // left from an earlier export have no total to be measured against. Handing it the values of
    // the text above would put the total where the files belong.
    set_ui_text(txt_numbered_files_remain, "पिछले निर्यात की क्रमांकित फ़ाइलें जिन्हें यह निर्यात अपनी फ़ाइलों के बगल में "
                                           "छोड़ देगा, जहाँ उन्हें इस योजना की शीटें समझा जा सकता है (%1): %2।");
    set_ui_text(txt_numbered_files_not_exported,
                "कुछ भी निर्यात नहीं हुआ: इस निर्यात की एक फ़ाइल लिखी नहीं जा सकी, और सभी फ़ाइलें जैसी थीं वैसी ही रहीं:");
    set_ui_text(txt_numbered_files_not_written,
                "इस निर्यात की न लिखी गई फ़ाइलें (%2 में से %1), उन्हीं नामों की पिछली फ़ाइलें जैसी थीं वैसी ही रहीं: %3।");
    set_ui_text(txt_numbered_files_refused,
                "कुछ भी निर्यात नहीं हुआ: इस निर्यात की फ़ाइलें लिखी नहीं जा सकतीं (%2 में से %1):");
    set_ui_text(txt_numbered_files_written, "इस निर्यात की लिखी गई फ़ाइलें (%2 में से %1): %3।");
    set_ui_text(txt_nothing_is_left_once, "एज बैंड या ट्रिम घटाने के बाद कुछ नहीं बचता");
    set_ui_text(txt_nothing_was_optimized, "कुछ भी अनुकूलित नहीं हुआ।");
    set_ui_text(txt_number_of_pieces, "टुकड़ों की संख्या");
    set_ui_text(txt_number_of_utilized_parts, "उपयोग किए गए भागों की संख्या");
    set_ui_text(txt_only_rectangular_sheet_parts, "केवल आयताकार चादर के टुकड़ों की योजना बनती है");
    set_ui_text(txt_open, "खुला हुआ");
    set_ui_text(txt_options, "विकल्प");
    set_ui_text(txt_other_statistics, "अन्य आँकड़े");
    set_ui_text(txt_parts_the_grid_does_not_show, "%1 टुकड़े जिन्हें तालिका नहीं दिखाती");
    set_ui_text(txt_pieces, "टुकड़े");
    set_ui_text(txt_pieces_title, "टुकड़े");
    set_ui_text(txt_preview, "पूर्वावलोकन");
    set_ui_text(txt_price, "कीमत");
    set_ui_text(txt_print, "छाप");
    set_ui_text(txt_printing, "मुद्रण");
    set_ui_text(txt_priority, "प्राथमिकता");
    set_ui_text(txt_project, "परियोजना");
    set_ui_text(txt_quantity, "मात्रा");
    set_ui_text(txt_results, "परिणाम");
    set_ui_text(txt_reused_waste, "पुन: उपयोग किया हुआ कचरा");
    set_ui_text(txt_right, "सही");
    set_ui_text(txt_rotated, "घुमाया गया");
    set_ui_text(txt_rotation, "रोटेशन");
    set_ui_text(txt_row, "पंक्ति");
    set_ui_text(txt_rows, "पंक्तियाँ");
    set_ui_text(txt_running_time, "कार्यकारी समय");
    set_ui_text(txt_save, "सहेजें");
    set_ui_text(txt_save_as, "के रूप रक्षित करें");
    set_ui_text(txt_save_everything, "सब कुछ बचा लो");
    set_ui_text(txt_save_it_in_utf8_instead,
                "क्या फ़ाइल को इसके बजाय बाइट ऑर्डर मार्क के साथ %1 में सहेजें? नहीं चुनने पर कुछ भी नहीं लिखा जाएगा।");
    // Here the answer No does not stop the saving: the parts are then saved as %2 all the same,
    // while Yes saves them as %1. The question just above promises the opposite, that No writes
    // nothing, so the two need different handling of the answer.
    set_ui_text(txt_save_the_parts_as_an_xml_file,
                "क्या टुकड़ों को इसके बजाय %1 फ़ाइल के रूप में सहेजें? नहीं चुनने पर वे फिर भी %2 के रूप में सहेजे जाएँगे।");
    set_ui_text(txt_scrap, "रद्दी माल");
    set_ui_text(txt_scrap_s_size, "स्क्रैप का आकार");
    set_ui_text(txt_settings, "समायोजन");
    set_ui_text(txt_sheet, "चादर");
    set_ui_text(txt_sizes, "आकार");
    set_ui_text(txt_sort, "तरह");
    set_ui_text(txt_statistics, "आंकड़े");
    set_ui_text(txt_stock_title, "भण्डार");
    set_ui_text(txt_stopping, "रोका जा रहा है...");
    set_ui_text(txt_tables, "टेबल्स");
    set_ui_text(txt_technical, "तकनीकी");
    set_ui_text(txt_texture, "बनावट");
    set_ui_text(txt_texture_direction, "बनावट की दिशा");
    set_ui_text(txt_the_accepted_plan_placed_every_part,
                "टुकड़ों की सूची खाली है (स्वीकार की गई योजना ने सभी टुकड़े रख दिए)। इसे सहेजने से %1 में उसके %2 टुकड़े नहीं "
                "रहेंगे। क्या खाली सूची सहेजें?");
    // %2 is the file and %1 its code page; the file comes first because the Hindi possessive "के"
    // follows the owner. With 1252 for %1 and parts.csv for %2 it reads "parts.csv के कोड पेज 1252
    // में". Numbering them in reading order would exchange the two.
    set_ui_text(txt_the_code_page_has_no_byte_for, "%2 के कोड पेज %1 में टुकड़ों के कुछ वर्णों के लिए कोई बाइट नहीं है।");
    set_ui_text(txt_the_column_is_empty, "%1 खाली है");
    set_ui_text(txt_the_column_is_not_a_number, "%1 %2 दशमलव चिह्न %3 के साथ लिखी संख्या नहीं है");
    set_ui_text(txt_the_column_is_not_a_whole, "%1 %2 पूर्ण संख्या नहीं है");
    set_ui_text(txt_the_column_is_too_large, "%1 %2 बहुत बड़ा है");
    set_ui_text(txt_the_command_could_not_be_finished,
                "आदेश पूरा नहीं हो सका। आपका डेटा सुरक्षित है; अपना काम सहेजें।");
    set_ui_text(txt_the_csv_format_cannot_keep,
                "%1 के रूप में सहेजने पर इन पंक्तियों के टुकड़े वह खो देंगे जो यह प्रारूप नहीं रख सकता:");
    // The two line feeds put an empty line between the reason and the question. %2 is the reason
    // and is followed by a danda of the text's own, so it should come without one. %1 is the
    // format that would not open again and %3 the one offered instead.
    set_ui_text(txt_the_csv_would_not_open_again,
                "%1 के रूप में सहेजने पर फ़ाइल फिर से नहीं खुलेगी: %2।\n\nक्या टुकड़ों को इसके बजाय %3 फ़ाइल के रूप में सहेजें? नहीं "
                "चुनने पर कुछ भी नहीं लिखा जाएगा।");
    set_ui_text(txt_the_data_are_empty, "डेटा खाली हैं!");
    set_ui_text(txt_the_fields_are_not_separated_by,
                "फ़ील्ड %1 से अलग नहीं किए गए हैं, जो इस आयात के लिए अपेक्षित विभाजक है");
    set_ui_text(txt_the_file_already_exists_replace, "%1 पहले से मौजूद है। क्या आप इसे बदलना चाहते हैं?");
    set_ui_text(txt_the_file_could_not_be_replaced, "फ़ाइल बदली नहीं जा सकी:");
    // For a file that can neither be read nor be set aside: %2 says why it does not read, %3 why
    // it could not be put away, and the file stays as it is. In the next text %3 is the name under
    // which the file was kept, so the two cannot be given the same values.
    set_ui_text(txt_the_file_does_not_read_and,
                "फ़ाइल %1 पढ़ी नहीं जा सकती (%2) और उसे अलग नहीं रखा जा सका (%3)। वह जैसी है वैसी ही रहेगी।");
    set_ui_text(txt_the_file_does_not_read_it_was,
                "फ़ाइल %1 पढ़ी नहीं जा सकती (%2)। उसे %3 के रूप में रखा गया और प्रोग्राम उसके बिना शुरू होता है।");
    set_ui_text(txt_the_file_is_not_a_parts_file, "फ़ाइल %1 टुकड़ों की फ़ाइल (%2 या %3) नहीं है; कुछ भी लोड नहीं हुआ।");
    set_ui_text(txt_the_file_holds_more_units,
                "फ़ाइल में एक अनुकूलन की क्षमता से अधिक टुकड़े या चादरें हैं; कुछ भी लोड नहीं किया गया");
    set_ui_text(txt_the_file_holds_more_elements,
                "फ़ाइल में %1 तत्व प्रोग्राम की क्षमता से अधिक हैं; कुछ भी लोड नहीं किया गया");
    set_ui_text(txt_the_file_holds_more_rows,
                "फ़ाइल में एक सूची की क्षमता से अधिक पंक्तियाँ हैं; कुछ भी लोड नहीं किया गया");
    set_ui_text(txt_the_fractional_values_must_be, "भिन्नात्मक मूल्यों को गोल किया जाना चाहिए:");
    set_ui_text(txt_the_left_and_right_margins, "बाएँ और दाएँ मार्जिन लेबलों के लिए जगह नहीं छोड़ते।");
    set_ui_text(txt_the_length_of_the_cut, "कट की लंबाई");
    set_ui_text(txt_the_line_is_longer_than, "पंक्ति %1 वर्णों से लंबी है");
    set_ui_text(txt_the_line_is_not_utf8,
                "पंक्ति %1 में नहीं है, जैसा कि फ़ाइल का बाइट ऑर्डर मार्क बताता है; इसे %2 के रूप में पढ़ा गया");
    set_ui_text(txt_the_list_would_hold_more_rows,
                "%1: सूची में %2 से अधिक पंक्तियाँ होंगी, जो उसकी फ़ाइल की क्षमता से अधिक है; कुछ नहीं बदला गया।");
    // %1 occurs twice, as the file that cannot be made and as the file to delete, so both places
    // have to be filled. %2 is the cause. The text also tells why the program closes and does not
    // run on: without the lock, a second copy could undo the changes of this one.
    set_ui_text(txt_the_lock_file_cannot_be_made,
                "प्रोग्राम अपनी लॉक फ़ाइल %1 नहीं बना सकता: %2। लॉक के बिना प्रोग्राम की दूसरी प्रति इस प्रति के बदलाव "
                "पलट सकती है, इसलिए प्रोग्राम बंद हो रहा है। %1 को हटाएँ और प्रोग्राम फिर से शुरू करें।");
    set_ui_text(txt_the_margin_of_the_label_leaves, "लेबल का मार्जिन उसके पाठ के लिए जगह नहीं छोड़ता।");
    set_ui_text(txt_the_number_is_too_big, "संख्या बहुत बड़ी है या इसमें दशमलव विभाजक के बाद बहुत अधिक अंक हैं!");
    set_ui_text(txt_the_number_of_columns_must, "कॉलमों की संख्या %1 और %2 के बीच होनी चाहिए।");
    set_ui_text(txt_the_number_of_rows_must, "पंक्तियों की संख्या %1 और %2 के बीच होनी चाहिए।");
    // The danda behind %1 closes the sentence, so the reason should arrive without one. "पर्याप्त
    // मेमोरी नहीं है", for instance, is stored bare and would give a sentence with a single mark
    // at its end.
    set_ui_text(txt_the_optimization_cannot_go_on, "अनुकूलन जारी नहीं रह सकता: %1।");
    set_ui_text(txt_the_outline_has_too_many_vertices, "रूपरेखा में बहुत अधिक शीर्ष हैं");
    set_ui_text(txt_the_parts_could_not_be_saved, "टुकड़े सहेजे नहीं जा सके:");
    set_ui_text(txt_the_parts_file_does_not_read, "टुकड़ों की फ़ाइल %1 पढ़ी नहीं जा सकती।");
    set_ui_text(txt_the_parts_have_been_changed, "भागों को बदल दिया गया है। क्या आप उन्हें बचाना चाहते हैं?");
    set_ui_text(txt_the_parts_list_is_empty,
                "टुकड़ों की सूची खाली है। इसे सहेजने से %1 में उसके %2 टुकड़े नहीं रहेंगे। क्या खाली सूची सहेजें?");
    set_ui_text(txt_the_parts_were_not_saved, "टुकड़े सहेजे नहीं गए: %1 न %2 फ़ाइल है, न %3 फ़ाइल।");
    set_ui_text(txt_the_piece_does_not_fit, "टुकड़ा इस खाली जगह में नहीं समाता।");
    set_ui_text(txt_the_plan_is_booked_already,
                "यह योजना पहले ही भण्डार में दर्ज की जा चुकी है, इसलिए इसे फिर से स्वीकार नहीं किया जा सकता।");
    set_ui_text(txt_the_plan_would_hold_more,
                "योजना में प्रोजेक्ट फ़ाइल की क्षमता से अधिक टुकड़े, कट या बचे टुकड़े होंगे; कुछ नहीं डाला गया।");
    set_ui_text(txt_the_program_is_already_running, "प्रोग्राम पहले से चल रहा है। खुली हुई विंडो का उपयोग करें।");
    set_ui_text(txt_the_project_could_not_be_saved, "परियोजना सहेजी नहीं जा सकी:");
    set_ui_text(txt_the_quantity_is_negative, "मात्रा ऋणात्मक है");
    set_ui_text(txt_the_range_for_scrap, "स्क्रैप के लिए सीमा");
    set_ui_text(txt_the_setting_is_negative, "सेटिंग ऋणात्मक है या संख्या नहीं है");
    // The three texts on grouping tell the same outcome for different limits: pieces in one
    // optimization, cuts or leftovers in a project file, and memory. %1 is a count in the first
    // two and a number of megabytes in the third, where MB is part of the text, so a number of
    // bytes has to be converted first.
    set_ui_text(txt_the_sheets_stay_grouped,
                "शीटें समूहित रहती हैं: अलग-अलग करने पर उनमें %1 से अधिक टुकड़े होंगे, जो एक अनुकूलन की सीमा से अधिक है।");
    set_ui_text(txt_the_sheets_stay_grouped_by_cuts,
                "शीटें समूहित रहती हैं: अलग करने पर %1 से अधिक कट या बचे टुकड़े होंगे, प्रोजेक्ट फ़ाइल की क्षमता से अधिक।");
    set_ui_text(txt_the_sheets_stay_grouped_by_memory,
                "शीटें समूहित रहती हैं: अलग-अलग करने पर उनके टुकड़े, कट, बचे टुकड़े और पाठ %1 MB से अधिक मेमोरी लेंगे।");
    set_ui_text(txt_the_size_is_negative, "आकार ऋणात्मक है");
    set_ui_text(txt_the_size_is_not_a_number, "आकार संख्या नहीं है");
    set_ui_text(txt_the_size_is_too_small, "आकार काटने के लिए बहुत छोटा है");
    set_ui_text(txt_the_stock_could_not_be_saved, "भण्डार सहेजा नहीं जा सका:");
    set_ui_text(txt_the_stock_was_saved_without_its_backup,
                "भण्डार सहेजा गया, लेकिन उसकी बैकअप प्रति लिखी नहीं जा सकी:");
    set_ui_text(txt_the_top_and_bottom_margins, "ऊपर और नीचे के मार्जिन लेबलों के लिए जगह नहीं छोड़ते।");
    set_ui_text(txt_the_width_is_missing, "चौड़ाई नहीं है");
    // The fifteenth column is spelt out as a word and not passed in, so a change in how many
    // columns the format keeps means rewording this text in each language. %1 is the format and %2
    // the rows that have something in the later columns.
    set_ui_text(txt_the_xml_file_would_not_keep,
                "%1 फ़ाइल पंद्रहवें स्तंभ के बाद के स्तंभ नहीं रखेगी; उन्हें रखने वाली पंक्तियाँ: %2।");
    set_ui_text(txt_there_is_no_such_file, "ऐसी कोई फ़ाइल नहीं है");
    set_ui_text(txt_the_stock_does_not_hold_the_sheets,
                "भण्डार सूची में इस योजना की सभी चादरें नहीं हैं, इसलिए इसे स्वीकार नहीं किया जा सकता।");
    set_ui_text(txt_there_is_not_enough_memory, "पर्याप्त मेमोरी नहीं है");
    set_ui_text(txt_thickness, "मोटाई");
    set_ui_text(txt_title, "शीर्षक");
    set_ui_text(txt_tolerance_for_edge_bands, "बढ़त बैंड के लिए सहिष्णुता");
    set_ui_text(txt_tolerance_for_height, "ऊंचाई के लिए सहिष्णुता");
    set_ui_text(txt_too_many_pieces_and_sheets, "एक अनुकूलन के लिए बहुत अधिक टुकड़े और चादरें: %2 तक %1, अधिकतम %3।");
    set_ui_text(txt_top, "ऊपर");
    set_ui_text(txt_total_used_area, "कुल इस्तेमाल किया क्षेत्र");
    set_ui_text(txt_too_long_to_edit_in_its_cell,
                "यह पाठ अपने सेल में संपादित करने के लिए बहुत लंबा है (%1 से अधिक अक्षर)। यह जैसा है वैसा "
                "ही रहता है; सेल पर टाइप किया गया पाठ इसकी जगह ले लेता है।");
    set_ui_text(txt_type_a_texture_direction,
                "बनावट की दिशा के लिए = या | टाइप करें, या कोई नहीं के लिए रिक्त स्थान।");
    set_ui_text(txt_trim, "ट्रिम");
    set_ui_text(txt_undo_accept, "पूर्ववत स्वीकार करें");
    set_ui_text(txt_updates, "अपडेट");
    set_ui_text(txt_use_it, "इसका इस्तेमाल करें");
    set_ui_text(txt_use_it_not_ticked, "%1 पर निशान नहीं");
    set_ui_text(txt_utilized_parts, "उपयोग किए गए भाग");
    set_ui_text(txt_utilized_sheets, "उपयोग की गई चादरें");
    set_ui_text(txt_value, "मूल्य");
    set_ui_text(txt_value_must_be_greater_than, "मान शून्य से अधिक होना चाहिए");
    // The kinds of value are listed in the text itself: outline, mitre angles, rotation step,
    // mirroring, band thickness, identifier. If one of them gets a column of its own, the list has
    // to be shortened here and in the other languages too. %1 takes the name of the format.
    set_ui_text(txt_values_without_a_csv_column, "ऐसे मान जिनका %1 में कोई स्तंभ नहीं (रूपरेखा, तिरछे कट के कोण, घुमाव "
                                                 "का चरण, दर्पण, किनारा पट्टी की मोटाई, पहचानकर्ता)");
    // "सहेजी" is a feminine form, in agreement with a noun such as "फ़ाइल", so what is put in for
    // %1 reads as the name of a file. %2 gives the cause and closes the text without a danda.
    set_ui_text(txt_was_not_saved, "%1 सहेजी नहीं गई: %2");
    set_ui_text(txt_what_should_i_print, "मुझे क्या छापना चाहिए");
    set_ui_text(txt_width, "चौड़ाई");
    set_ui_text(txt_writing_failed, "लिखना विफल रहा:");
    set_ui_text(txt_you_already_have_the_latest, "आपके पास पहले से ही नवीनतम संस्करण स्थापित है!");
    set_ui_text(txt_you_cannot_mix_fractional_values,
                "आप वास्तविक मूल्यों के साथ भिन्नात्मक मूल्यों को नहीं मिला सकते हैं!");
}
