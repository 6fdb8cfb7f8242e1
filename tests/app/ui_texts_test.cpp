/*
 * Checks the interface's texts and the choice of language that fills them. The texts sit in fixed
 * buffers shared by the whole process, and a fill function copies one language's texts into them.
 * A language name leads to its fill function and, separately, to a code for the message
 * catalogues. Since a fill may leave some buffers as they were, tests that look at the texts fill
 * in English first, so that they start from a known state.
 */
#include "../texts/ui_text_slots.h"
#include "app/ui_language.h"
#include "texts/ui_texts.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace
{

using slot = ui_text_slot;
const std::vector<slot>& all_slots = all_ui_text_slots;

// Puts a one-character text, the byte 1 and its zero, into each buffer, so that a buffer the next
// fill skips can be told from one it wrote. Each buffer needs room for two bytes.
void scribble_all_slots()
{
    for (const slot& s : all_slots)
        std::strcpy(s.buffer, "\x01");
}

} // namespace

TEST(UiTexts, EnglishWritesEveryBufferAndEachTextFitsWithItsZero)
{
    // The scribble must come before the fill: otherwise texts already in the buffers would hide
    // one that the English fill forgets.
    scribble_all_slots();
    fill_ui_texts_english();
    for (const slot& s : all_slots)
    {
        // The search stops at the buffer's size, so a text that filled the buffer without leaving
        // room for its zero gives null here. The check is an ASSERT because strlen and the string
        // comparison below would otherwise read past the end.
        const void* zero = std::memchr(s.buffer, 0, s.bytes);
        ASSERT_NE(zero, nullptr) << s.name;
        EXPECT_GT(std::strlen(s.buffer), 0u) << s.name;
        EXPECT_STRNE(s.buffer, "\x01") << s.name;
    }
    // The interface's 125 texts, and the program's own messages besides them.
    EXPECT_GE(all_slots.size(), 125u);
}

TEST(UiTexts, EnglishTextsAndBufferSizes)
{
    struct english_case
    {
        const char* buffer;
        // Taken with sizeof in the table below, where the name is still an array; through `buffer`
        // only the size of a pointer could be had.
        std::size_t bytes;
        const char* text;
    };
    const english_case cases[] = {
        {txt_2_panels, sizeof txt_2_panels, "2 panels"},
        {txt_as_it_is, sizeof txt_as_it_is, "As it is"},
        {txt_automatic, sizeof txt_automatic, "Automatic"},
        {txt_rotated, sizeof txt_rotated, "Rotated"},
        {txt_ascending, sizeof txt_ascending, "Ascending"},
        {txt_printing, sizeof txt_printing, "Printing"},
        {txt_measurement_unit, sizeof txt_measurement_unit, "Measurement unit"},
        {txt_layer_s_name, sizeof txt_layer_s_name, "Layer's name"},
        {txt_pieces_title, sizeof txt_pieces_title, "PIECES"},
        {txt_row, sizeof txt_row, "row"},
        {txt_running_time, sizeof txt_running_time, "running time"},
        {txt_current_date, sizeof txt_current_date, "Current Date"},
        {txt_the_fractional_values_must_be, sizeof txt_the_fractional_values_must_be,
         "The fractional values must be rounded to:"},
        {txt_an_optimization_parameter_is_fractional, sizeof txt_an_optimization_parameter_is_fractional,
         "An optimization parameter is fractional number."},
        {txt_cannot_connect_to_the_internet, sizeof txt_cannot_connect_to_the_internet,
         "Cannot connect to the Internet! Please visit our website from a browser."},
        {txt_the_number_is_too_big, sizeof txt_the_number_is_too_big,
         "The number is too big or it has too many digits after decimal separator!"},
        {txt_not_all_pieces_have_been, sizeof txt_not_all_pieces_have_been,
         "Not all pieces have been optimized. Possible causes: There are not enough pieces in the Stock. "
         "Pieces are not enabled. Material of the pieces and Stock are different. Other parameters have "
         "been incorrectly set."},
    };
    // Matched to `cases` by position alone: the first 352 belongs to txt_2_panels, the last 1024
    // to txt_not_all_pieces_have_been. A case added above needs its size at the same place here,
    // or the loop reads the wrong size or runs past the end.
    const std::size_t expected_bytes[] = {352, 64,  64,  64,  128, 128, 128, 224, 352,
                                          352, 352, 352, 352, 704, 352, 352, 1024};
    fill_ui_texts_english();
    std::size_t i = 0;
    for (const english_case& c : cases)
    {
        EXPECT_STREQ(c.buffer, c.text);
        EXPECT_EQ(c.bytes, expected_bytes[i++]) << c.text;
    }
}

TEST(UiLanguage, NamesAreComparedWholeAndCaseSensitive)
{
    struct name_case
    {
        const char* name;
        t_ui_texts_fill fill;
    };
    // A name that differs by case, by a trailing space ("Afrikaans ") or by a missing letter
    // ("Afrikaan") is unknown, and unknown, empty and null names give the English fill.
    const name_case cases[] = {
        {"English", fill_ui_texts_english},       {"english", fill_ui_texts_english},
        {"FRENCH", fill_ui_texts_english},        {"", fill_ui_texts_english},
        {nullptr, fill_ui_texts_english},         {"Romana", fill_ui_texts_romana},
        {"Romanian", fill_ui_texts_english},      {"Klingon", fill_ui_texts_english},
        {"French", fill_ui_texts_french},         {"Afrikaans ", fill_ui_texts_english},
        {"Afrikaan", fill_ui_texts_english},      {"Afrikaans", fill_ui_texts_afrikaans},
        {"Chinese", fill_ui_texts_chinese},       {"Hindi", fill_ui_texts_hindi},
        {"Vietnamese", fill_ui_texts_vietnamese}, {"Danish", fill_ui_texts_danish},
    };
    for (const name_case& c : cases)
        EXPECT_EQ(find_ui_texts_fill(c.name), c.fill) << (c.name ? c.name : "(null)");
}

TEST(UiLanguage, ThirtySixNamesInComparisonOrder)
{
    const char* const names[] = {
        "Afrikaans",  "Albanian", "Arabic",     "Bulgarian", "Chinese",    "Croatian",
        "Czech",      "Danish",   "Dutch",      "English",   "Estonian",   "Finnish",
        "French",     "German",   "Greek",      "Hungarian", "Indonesian", "Italian",
        "Korean",     "Latvian",  "Lithuanian", "Malaysian", "Norwegian",  "Polish",
        "Portuguese", "Romana",   "Russian",    "Slovak",    "Slovenian",  "Spanish",
        "Swedish",    "Thai",     "Turkish",    "Ukrainian", "Vietnamese", "Hindi"};
    // Stops the test on a mismatch, since the loop uses this count to index `names`, which holds
    // 36.
    ASSERT_EQ(ui_language_count, 36);
    for (int i = 0; i < ui_language_count; ++i)
    {
        EXPECT_STREQ(ui_languages[i].name, names[i]);
        EXPECT_EQ(find_ui_texts_fill(names[i]), ui_languages[i].fill) << names[i];
    }
}

TEST(UiLanguage, UnknownNameRestoresEnglishWhileAListedLanguageKeepsWhatItLacks)
{
    fill_ui_texts_english();
    // Stands in for a text left by a language chosen earlier.
    set_ui_text(txt_printing, "Druck");
    select_ui_language("Danish"); // has no text for this buffer
    EXPECT_STREQ(txt_printing, "Druck");
    // In lower case the name is not listed, so the English fill runs and overwrites "Druck".
    select_ui_language("danish");
    EXPECT_STREQ(txt_printing, "Printing");
    select_ui_language("English");
    select_ui_language("English");
    EXPECT_STREQ(txt_printing, "Printing");
}

TEST(UiLanguage, MessageCataloguesFollowTheLanguageAndLeaveNumbersAlone)
{
    struct t_case
    {
        const char* name;
        const char* code;
    };
    const t_case cases[] = {{"German", "de"}, {"Chinese", "zh_CN"}, {"Norwegian", "nb"},
                            {"Thai", "th"},   {"English", ""},      {"Klingon", ""}};
    // Copied into a string because a later setlocale call may overwrite the text its result points
    // to.
    const std::string numeric = std::setlocale(LC_NUMERIC, nullptr);
    for (const t_case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_STREQ(find_messages_code(c.name), c.code);
        select_message_catalogues(find_messages_code(c.name));
        // An unset LANGUAGE counts as an empty one, so either passes for a name without a code.
        const char* language = std::getenv("LANGUAGE");
        EXPECT_EQ(std::string(language ? language : ""), c.code);
        // gettext ignores LANGUAGE under the plain "C" messages locale.
        EXPECT_EQ(std::string(std::setlocale(LC_MESSAGES, nullptr)), *c.code ? "C.UTF-8" : "C");
        EXPECT_EQ(std::setlocale(LC_NUMERIC, nullptr), numeric);
        char number[8];
        // Under a numeric locale with a decimal comma this would give "0,5".
        std::snprintf(number, sizeof number, "%.1f", 0.5);
        EXPECT_STREQ(number, "0.5");
    }
    // Among the listed languages an empty code belongs to English alone; "Klingon" above gets one
    // too, but as an unknown name.
    for (const t_ui_language& language : ui_languages)
        EXPECT_EQ(*language.messages_code == '\0', std::string(language.name) == "English") << language.name;
}
