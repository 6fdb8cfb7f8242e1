#include "texts/ui_texts.h"

// Letters with a nukta are the base letter and the combining sign, and
// "पुन:" keeps its ASCII colon: users have always seen them written so.

void fill_ui_texts_hindi()
{
    set_ui_text(txt_2_panels, "2 पैनल");
    set_ui_text(txt_about, "के बारे में");
    set_ui_text(txt_accept, "स्वीकार करना");
    set_ui_text(txt_adhesive_labels, "चिपकने वाला लेबल");
    set_ui_text(txt_all_discarded_scrap, "सभी ने स्क्रैप छोड़ दिया");
    set_ui_text(txt_all_reused_scrap, "सभी पुन: उपयोग स्क्रैप");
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
    set_ui_text(txt_change_cut_direction, "कट दिशा बदलें");
    set_ui_text(txt_clear, "स्पष्ट");
    set_ui_text(txt_color, "रंग");
    set_ui_text(txt_columns, "कॉलम");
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
    set_ui_text(txt_grinding, "पिसाई");
    set_ui_text(txt_group_identical_sheets, "समूह समान चादरें");
    set_ui_text(txt_insert_piece, "टुकड़ा डालें");
    set_ui_text(txt_interface, "इंटरफेस");
    set_ui_text(txt_interface_settings, "इंटरफ़ेस सेटिंग्स");
    set_ui_text(txt_invalid_number, "अमान्य संख्या");
    set_ui_text(txt_label, "लेबल");
    set_ui_text(txt_labels, "लेबल");
    set_ui_text(txt_layer_s_name, "परत का नाम");
    set_ui_text(txt_left, "बाएं");
    set_ui_text(txt_length, "लंबाई");
    set_ui_text(txt_load_and_append, "लोड और परिशिष्ट");
    set_ui_text(txt_margins_for_paper, "कागज के लिए मार्जिन");
    set_ui_text(txt_margins_of_the_label, "लेबल का मार्जिन");
    set_ui_text(txt_material, "सामग्री");
    set_ui_text(txt_maximal_cut_length, "अधिकतम कट लंबाई");
    set_ui_text(txt_measurement_unit, "मापन इकाई");
    set_ui_text(txt_minimal_break_size, "न्यूनतम विराम आकार");
    set_ui_text(txt_minimal_useful_size, "न्यूनतम उपयोगी आकार");
    set_ui_text(txt_move_piece, "चल टुकड़ा");
    set_ui_text(txt_name, "नाम");
    set_ui_text(txt_new_version, "नया संस्करण");
    set_ui_text(txt_not_all_pieces_have_been,
                "सभी टुकड़ों को अनुकूलित नहीं किया गया है। संभावित कारण: स्टॉक में पर्याप्त टुकड़े नहीं हैं। टुकड़े सक्षम नहीं हैं। "
                "टुकड़ों और स्टॉक की सामग्री अलग हैं। अन्य मापदंडों को गलत तरीके से सेट किया गया है।");
    set_ui_text(txt_number_of_pieces, "टुकड़ों की संख्या");
    set_ui_text(txt_number_of_utilized_parts, "उपयोग किए गए भागों की संख्या");
    set_ui_text(txt_open, "खुला हुआ");
    set_ui_text(txt_options, "विकल्प");
    set_ui_text(txt_other_statistics, "अन्य आँकड़े");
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
    set_ui_text(txt_scrap, "रद्दी माल");
    set_ui_text(txt_scrap_s_size, "स्क्रैप का आकार");
    set_ui_text(txt_settings, "समायोजन");
    set_ui_text(txt_sheet, "चादर");
    set_ui_text(txt_sizes, "आकार");
    set_ui_text(txt_sort, "तरह");
    set_ui_text(txt_statistics, "आंकड़े");
    set_ui_text(txt_stock_title, "भण्डार");
    set_ui_text(txt_tables, "टेबल्स");
    set_ui_text(txt_technical, "तकनीकी");
    set_ui_text(txt_texture, "बनावट");
    set_ui_text(txt_texture_direction, "बनावट की दिशा");
    set_ui_text(txt_the_data_are_empty, "डेटा खाली हैं!");
    set_ui_text(txt_the_file_holds_more_units,
                "फ़ाइल में एक अनुकूलन की क्षमता से अधिक टुकड़े या चादरें हैं; कुछ भी लोड नहीं किया गया");
    set_ui_text(txt_the_fractional_values_must_be, "भिन्नात्मक मूल्यों को गोल किया जाना चाहिए:");
    set_ui_text(txt_the_length_of_the_cut, "कट की लंबाई");
    set_ui_text(txt_the_number_is_too_big, "संख्या बहुत बड़ी है या इसमें दशमलव विभाजक के बाद बहुत अधिक अंक हैं!");
    set_ui_text(txt_the_parts_have_been_changed, "भागों को बदल दिया गया है। क्या आप उन्हें बचाना चाहते हैं?");
    set_ui_text(txt_the_range_for_scrap, "स्क्रैप के लिए सीमा");
    set_ui_text(txt_thickness, "मोटाई");
    set_ui_text(txt_title, "शीर्षक");
    set_ui_text(txt_tolerance_for_edge_bands, "बढ़त बैंड के लिए सहिष्णुता");
    set_ui_text(txt_tolerance_for_height, "ऊंचाई के लिए सहिष्णुता");
    set_ui_text(txt_top, "ऊपर");
    set_ui_text(txt_total_used_area, "कुल इस्तेमाल किया क्षेत्र");
    set_ui_text(txt_trim, "ट्रिम");
    set_ui_text(txt_undo_accept, "पूर्ववत स्वीकार करें");
    set_ui_text(txt_updates, "अपडेट");
    set_ui_text(txt_use_it, "इसका इस्तेमाल करें");
    set_ui_text(txt_utilized_parts, "उपयोग किए गए भाग");
    set_ui_text(txt_utilized_sheets, "उपयोग की गई चादरें");
    set_ui_text(txt_value, "मूल्य");
    set_ui_text(txt_value_must_be_greater_than, "मान शून्य से अधिक होना चाहिए");
    set_ui_text(txt_what_should_i_print, "मुझे क्या छापना चाहिए");
    set_ui_text(txt_width, "चौड़ाई");
    set_ui_text(txt_you_already_have_the_latest, "आपके पास पहले से ही नवीनतम संस्करण स्थापित है!");
    set_ui_text(txt_you_cannot_mix_fractional_values,
                "आप वास्तविक मूल्यों के साथ भिन्नात्मक मूल्यों को नहीं मिला सकते हैं!");
}
