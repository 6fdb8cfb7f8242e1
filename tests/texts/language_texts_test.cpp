/*
 * Runs each listed language's captions through the shared buffers that all_slots describes and
 * checks what ends up in them. A round that reads the buffers first fills them with English, then
 * switches with select_ui_language and reads them back, so that no text from an earlier round can
 * pass for the new one. Since the buffers are global, texts to be compared later are copied out
 * before the next switch. Results pair up by position: texts[i] belongs to all_slots[i]. The
 * helpers at the top decode and classify characters and message places; the tests combine them
 * with the language list.
 */
#include "app/ui_language.h"
#include "texts/ui_texts.h"
#include "ui_text_slots.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace
{

using slot = ui_text_slot;
// A reference to the shared list, under a shorter name. Its order is the key between results:
// vectors built by walking it are compared index by index, so a caller must not sort or filter one
// of them alone.
const std::vector<slot>& all_slots = all_ui_text_slots;

// Ties a configured name to the fill function it must lead to, and to the slots that this language
// is expected to leave alone.
struct language
{
    // The exact spelling that select_ui_language and find_ui_texts_fill are given; it also labels
    // failures.
    const char* name;
    // Used only for comparison with the result of find_ui_texts_fill. The tests that look at texts
    // go through select_ui_language, so they take the same route by name.
    t_ui_texts_fill fill;
    // Buffers the language leaves as the language before it left them.
    std::vector<const char*> kept;
};

// The languages the general loops run over; one without a row here is not seen by them. English
// has no row because it is the starting state of the rounds and the answer expected for names that
// match nothing. A slot named in the last column is expected to survive the switch: going from
// German to Danish leaves the German txt_printing in place.
const std::vector<language> languages = {
    {"Afrikaans", fill_ui_texts_afrikaans, {}},
    {"Albanian", fill_ui_texts_albanian, {}},
    {"Arabic", fill_ui_texts_arabic, {}},
    {"Bulgarian", fill_ui_texts_bulgarian, {}},
    {"Chinese", fill_ui_texts_chinese, {}},
    {"Croatian", fill_ui_texts_croatian, {}},
    {"Czech", fill_ui_texts_czech, {}},
    {"Danish", fill_ui_texts_danish, {"txt_printing"}},
    {"Estonian", fill_ui_texts_estonian, {"txt_printing"}},
    {"Finnish", fill_ui_texts_finnish, {"txt_printing"}},
    {"French", fill_ui_texts_french, {}},
    {"German", fill_ui_texts_german, {}},
    {"Korean", fill_ui_texts_korean, {}},
    {"Greek", fill_ui_texts_greek, {}},
    {"Hindi", fill_ui_texts_hindi, {}},
    {"Indonesian", fill_ui_texts_indonesian, {}},
    {"Italian", fill_ui_texts_italian, {}},
    {"Latvian", fill_ui_texts_latvian, {"txt_printing"}},
    {"Lithuanian", fill_ui_texts_lithuanian, {}},
    {"Hungarian", fill_ui_texts_hungarian, {}},
    {"Malaysian", fill_ui_texts_malaysian, {}},
    {"Dutch", fill_ui_texts_dutch, {}},
    {"Norwegian", fill_ui_texts_norwegian, {"txt_printing"}},
    {"Polish", fill_ui_texts_polish, {}},
    {"Portuguese", fill_ui_texts_portuguese, {}},
    {"Romana", fill_ui_texts_romana, {}},
    {"Russian", fill_ui_texts_russian, {}},
    {"Slovak", fill_ui_texts_slovak, {}},
    {"Slovenian", fill_ui_texts_slovenian, {}},
    {"Spanish", fill_ui_texts_spanish, {}},
    {"Swedish", fill_ui_texts_swedish, {}},
    {"Thai", fill_ui_texts_thai, {}},
    {"Turkish", fill_ui_texts_turkish, {}},
    {"Ukrainian", fill_ui_texts_ukrainian, {}},
    {"Vietnamese", fill_ui_texts_vietnamese, {}},
};

// Tells whether the language is expected to leave this slot unwritten. The tests then ask for the
// opposite result: an untouched buffer in place of a translated one.
bool is_kept(const language& l, const slot& s)
{
    // The names are compared by content, since two equal string literals need not share an
    // address. The list is empty for most languages, and then the loop ends at once with false.
    for (const char* name : l.kept)
        if (std::strcmp(name, s.name) == 0)
            return true;
    return false;
}

// Takes a snapshot of the buffers in the order of all_slots. The strings are copies, so they stay
// as they are when the next language overwrites the buffers.
std::vector<std::string> current_texts()
{
    std::vector<std::string> texts;
    // Reads up to the first zero byte, so a buffer must hold a terminated text at this point.
    for (const slot& s : all_slots)
        texts.emplace_back(s.buffer);
    return texts;
}

// The mark starts with a control character, which is_forbidden rejects in captions, so it cannot
// be mistaken for a translation. The hex escape ends before the "u", which is no hex digit. With
// its zero the mark takes 11 bytes, and each slot's buffer must have room for them.
const char unwritten[] = "\x01unwritten";

// English first, then every buffer marked, then the language: what the
// language writes, with the marks left where it writes nothing.
std::vector<std::string> own_texts(const language& l)
{
    // This call and the marks below change the global buffers, and they hold the chosen language
    // when the function returns. Callers that need a different starting state must set it again
    // afterwards.
    fill_ui_texts_english();
    for (const slot& s : all_slots)
        std::strcpy(s.buffer, unwritten);
    // Must come after the marking: the other way round, the marks would cover the translations. A
    // slot still holding the mark afterwards was not written by this switch.
    select_ui_language(l.name);
    return current_texts();
}

// The code points of a strict UTF-8 text (no overlong forms, no surrogates,
// nothing above U+10FFFF); empty with `valid` false when the bytes do not decode.
std::vector<char32_t> decode_utf8(const std::string& text, bool& valid)
{
    // Filled as the text is read, but handed back only when the whole text decodes. A failure
    // returns an empty vector in its place, so a caller never works on the first half of a broken
    // text.
    std::vector<char32_t> code_points;
    // Set to false up front so that each early return reports failure without repeating it. Only
    // reaching the end sets it to true.
    valid = false;
    std::size_t i = 0;
    while (i < text.size())
    {
        // Plain char may be signed, and then a byte such as 0xC3 would be negative and miss all
        // the range tests below.
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        // The number of continuation bytes that must follow the lead byte; 0 for ASCII.
        int extra = 0;
        char32_t c = lead;
        // The smallest code point that needs this many bytes. It is compared after decoding to
        // refuse characters written longer than necessary.
        char32_t least = 0;
        // Sorts by lead byte and keeps only its payload bits in c. What falls through to the last
        // branch cannot start a character: 0x80 to 0xBF are continuation bytes, 0xC0 and 0xC1
        // could only start overlong forms, and 0xF5 upwards would lie above U+10FFFF.
        if (lead < 0x80)
            extra = 0;
        else if (lead >= 0xC2 && lead <= 0xDF)
            extra = 1, c = lead & 0x1F, least = 0x80;
        else if (lead >= 0xE0 && lead <= 0xEF)
            extra = 2, c = lead & 0x0F, least = 0x800;
        else if (lead >= 0xF0 && lead <= 0xF4)
            extra = 3, c = lead & 0x07, least = 0x10000;
        else
            return {};
        // The last byte of the character sits at i + extra and must lie inside the text. A text
        // that ends in a lone 0xC3 has i + 1 equal to its size and is refused here, before the
        // loop below reads past the end.
        if (i + extra >= text.size())
            return {};
        // Starts at 1 because the lead byte is already in c; for ASCII the loop does not run.
        for (int k = 1; k <= extra; ++k)
        {
            const unsigned char next = static_cast<unsigned char>(text[i + k]);
            // A continuation byte has the top bits 10. Anything else means that the character was
            // cut short and another one began.
            if ((next & 0xC0) != 0x80)
                return {};
            // Each continuation byte adds six bits at the low end. For é, bytes C3 A9, c starts as
            // 0x03, becomes 0xC0 by the shift and 0xE9 with the low six bits 0x29.
            c = (c << 6) | (next & 0x3F);
        }
        // Some sequences pass the byte tests and still are not valid. E0 80 AF gives 0x2F, below
        // the least value 0x800, so it is overlong; F4 90 80 80 gives 0x110000, above the last
        // code point; ED A0 80 gives the surrogate 0xD800.
        if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            return {};
        code_points.push_back(c);
        // Steps over the lead byte and its continuation bytes, so that i stands on a lead byte
        // again.
        i += extra + 1;
    }
    // An empty text also comes here and counts as valid with no code points, which is why the flag
    // and not the vector's size tells success from failure.
    valid = true;
    return code_points;
}

// Characters that must not reach a caption: C0 and C1 controls, direction
// marks, embeddings, overrides and isolates, and the byte order mark.
bool is_forbidden(char32_t c)
{
    // The first range includes the line feed, so a caller that accepts line breaks must excuse
    // them itself. The joiners U+200C and U+200D are not in the list and pass; scripts such as
    // Devanagari use them to shape letters.
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x200E || c == 0x200F || c == 0x061C ||
           (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0xFEFF;
}

// Combining accents and conjoining Hangul letters only appear in texts that
// are not composed (NFC keeps é, ř or 한 as one code point); the Arabic vowel
// signs have no precomposed form and are allowed.
bool is_decomposed(char32_t c)
{
    // An "e" followed by U+0301 is caught by the accent, while é as U+00E9 passes. In the same way
    // 한 as U+D55C passes, but its separate letters from U+1100 on do not.
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1100 && c <= 0x11FF);
}

// The places %1 … %9 of a message in order of their numbers.
std::string places_of(const std::string& text)
{
    // Collects just the digits. A place that occurs twice is kept twice, so "%1 %1" gives "11" and
    // does not match an English text that uses %1 once.
    std::string places;
    // The bound is written as i + 1 < size because size() - 1 would wrap round on an empty text. A
    // "%" at the very end has no digit after it and is left out.
    for (std::size_t i = 0; i + 1 < text.size(); ++i)
        if (text[i] == '%' && text[i + 1] >= '1' && text[i + 1] <= '9')
            places += text[i + 1];
    // Word order differs between languages, so only the set of places and their counts may be
    // compared. "%2 in %1" is read as "21" and becomes "12", equal to "%1: %2".
    std::sort(places.begin(), places.end());
    return places;
}

// A message without its places and the blanks that part them from the words:
// a place holds a path, a number or a name, which is not the language's own.
std::string without_places(const std::string& text)
{
    // Built up character by character, so that blanks already taken over can be removed again when
    // a place turns up after them.
    std::string rest;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        // The same test for a place as in places_of: "%" and a digit from 1 to 9. A "%" followed
        // by anything else stays in the text as an ordinary character.
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9')
        {
            // Takes back the blanks before the place. "Save %1 now" has put "Save " into rest by
            // now, which shrinks to "Save". The empty test covers a message that starts with a
            // place.
            while (!rest.empty() && rest.back() == ' ')
                rest.pop_back();
            // Moves from the "%" to its digit; the loop's own step then leaves the digit behind.
            ++i;
            // Looks one character ahead, so i stops on the last blank after the place and the
            // loop's step lands on the next word. "Save %1 now" therefore ends up as "Savenow",
            // without any blank that belonged to the place.
            while (i + 1 < text.size() && text[i + 1] == ' ')
                ++i;
            continue;
        }
        rest += text[i];
    }
    return rest;
}

} // namespace

// A translation that drops a place loses the path, number or reason the
// message was about; one that adds a place shows a bare "%".
TEST(LanguageTexts, EveryLanguageKeepsThePlacesOfEachMessage)
{
    // The English messages are the reference, so their places are collected before any other
    // language overwrites the buffers.
    fill_ui_texts_english();
    std::vector<std::string> english_places;
    for (const slot& s : all_slots)
        english_places.push_back(places_of(s.buffer));
    // Counts the English messages that have a place at all; the comparison to false or true adds 0
    // or 1.
    std::size_t with_places = 0;
    for (const std::string& places : english_places)
        with_places += !places.empty();
    // Guards against an empty success. If the reference lost its places, or places_of stopped
    // finding them, the comparisons below could pass with nothing on either side.
    EXPECT_GE(with_places, 10u);
    for (const language& l : languages)
    {
        const std::vector<std::string> texts = own_texts(l);
        for (std::size_t i = 0; i < all_slots.size(); ++i)
        {
            // A kept slot still holds the mark here, which has no places and would wrongly fail
            // against an English message that has some.
            if (!is_kept(l, all_slots[i]))
            {
                EXPECT_EQ(places_of(texts[i]), english_places[i]) << l.name << " " << all_slots[i].name;
            }
        }
    }
}

// The lookup must not trim, fold case or accept a beginning of a name. Whatever is not an exact
// name has to give the English fill.
TEST(LanguageTexts, EachNameSelectsItsTextsOnlyWhenWrittenExactly)
{
    for (const language& l : languages)
    {
        const std::string name = l.name;
        // Compares function pointers, so it shows that the name leads to the right function
        // without running it or touching the buffers.
        EXPECT_EQ(find_ui_texts_fill(l.name), l.fill) << name;
        std::string lower = name, upper = name;
        // The cast to unsigned char is needed because tolower and toupper are undefined for
        // negative values other than EOF. The result is cast back to fit the string.
        for (char& c : lower)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        for (char& c : upper)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        // For "German" this tries "german", "GERMAN", "Germa", "German ", " German" and "German"
        // with a line feed. The quotation marks in the failure message make the added blanks
        // visible.
        for (const std::string& other :
             {lower, upper, name.substr(0, name.size() - 1), name + " ", " " + name, name + "\n"})
            EXPECT_EQ(find_ui_texts_fill(other.c_str()), fill_ui_texts_english) << '"' << other << '"';
    }
}

// Checks the form of the texts, not their wording: they must be written, fit their buffers,
// decode, and contain only characters fit for a caption.
TEST(LanguageTexts, EveryTextIsWholeUtf8ComposedAndFreeOfControls)
{
    fill_ui_texts_english();
    const std::vector<std::string> english = current_texts();
    // Counts on raw bytes, which works even for a text that does not decode: in UTF-8 the byte of
    // a line feed never occurs inside a longer character.
    const auto breaks = [](const std::string& text) { return std::count(text.begin(), text.end(), '\n'); };
    for (const language& l : languages)
    {
        const std::vector<std::string> texts = own_texts(l);
        for (std::size_t i = 0; i < all_slots.size(); ++i)
        {
            const slot& s = all_slots[i];
            const std::string where = std::string(l.name) + " " + s.name;
            if (is_kept(l, s))
            {
                // Also tests the kept list itself. Once a language starts to write such a slot,
                // this fails until the name is removed from its row.
                EXPECT_EQ(texts[i], unwritten) << where;
                continue;
            }
            // An ASSERT, unlike the EXPECTs around it, ends the whole test: the checks below would
            // only examine the mark and not a caption.
            ASSERT_NE(texts[i], unwritten) << where;
            EXPECT_FALSE(texts[i].empty()) << where;
            // Strictly less, because size() leaves out the terminating zero. A text of 15 bytes
            // needs a slot of at least 16.
            EXPECT_LT(texts[i].size(), s.bytes) << where;
            bool valid = false;
            // If the text does not decode, code_points is empty and the character loop is skipped,
            // so a broken text is reported once and not for each character.
            const std::vector<char32_t> code_points = decode_utf8(texts[i], valid);
            EXPECT_TRUE(valid) << where;
            // A message breaks its lines where its English text does, as often.
            EXPECT_EQ(breaks(texts[i]), breaks(english[i])) << where;
            for (char32_t c : code_points)
            {
                // A line feed is excused only where the English text has one as well. In a
                // one-line caption it stays forbidden like the other control characters.
                const bool line_break = c == U'\n' && breaks(english[i]) > 0;
                // The cast to unsigned long makes the stream print the code point as a number,
                // which std::hex turns into the usual U+ form.
                EXPECT_FALSE(is_forbidden(c) && !line_break)
                    << where << " U+" << std::hex << static_cast<unsigned long>(c);
                EXPECT_FALSE(is_decomposed(c)) << where << " U+" << std::hex << static_cast<unsigned long>(c);
            }
        }
    }
}

// Tries all ordered pairs, with English as an additional start and a language following itself: 35
// languages with 36 starts make 1260 switches. A text left over from the previous language shows
// up as a difference from what the new one writes by itself.
TEST(LanguageTexts, SwitchingLeavesOnlyTheNewLanguageShown)
{
    // Gathered completely before the pairs are tried, because own_texts overwrites the buffers and
    // would destroy the starting state of a switch.
    std::vector<std::vector<std::string>> own;
    for (const language& l : languages)
        own.push_back(own_texts(l));
    for (std::size_t to = 0; to < languages.size(); ++to)
        for (std::size_t from = 0; from <= languages.size(); ++from)
        {
            // `from` past the list stands for English, as after start-up.
            fill_ui_texts_english();
            // The index one past the end selects nothing and leaves the English texts just filled
            // in. The English fill comes first in the other rounds too, so a slot that `from`
            // keeps has a known text and not one from an earlier pair.
            if (from < languages.size())
                select_ui_language(languages[from].name);
            // Needed for the kept slots, whose right content depends on where the switch started.
            // From English to Danish txt_printing stays English, from German it stays German.
            const std::vector<std::string> before = current_texts();
            select_ui_language(languages[to].name);
            const std::vector<std::string> after = current_texts();
            for (std::size_t i = 0; i < all_slots.size(); ++i)
            {
                const std::string where =
                    std::string(from < languages.size() ? languages[from].name : "English") + " to " +
                    languages[to].name + " " + all_slots[i].name;
                // Kept slots are compared with the state before the switch, all others with the
                // language's own text. In own, a kept slot holds only the mark, so it could not
                // serve as the expected value there.
                if (is_kept(languages[to], all_slots[i]))
                    EXPECT_EQ(after[i], before[i]) << where;
                else
                    EXPECT_EQ(after[i], own[to][i]) << where;
            }
        }
}

// Pins selected captions exactly as they stand, borrowed or English words included, such as
// "Current version" in Greek or Turkish. A deliberate change of such a caption has to change its
// row here as well, the length included.
TEST(LanguageTexts, TextsAsWrittenByteForByte)
{
    struct spot
    {
        const char* language;
        // The member has the same name as the alias for the slot type, but hides it only inside
        // this struct; in the loop below, slot again means the type.
        const char* slot;
        const char* text;
        // Counts UTF-8 bytes and not letters, plus one for the zero: "Åben" has four letters, Å
        // takes two bytes, so the row says 6.
        std::size_t bytes_with_zero;
    };
    // A sample and not a full list: a slot or language without a row is covered only by the
    // general tests.
    const spot spots[] = {
        // clang-format off
        {"Afrikaans", "txt_not_all_pieces_have_been", "Nie al die stukke is geoptimaliseer. Moontlike oorsake: Daar is nie genoeg stukke in die voorraad; Stuk word nie gebruik in die optimalisering; Materiaal van Demand and Inventory nie ooreenstem; Ander parameters het verkeerd is ingestel.", 238},
        {"Afrikaans", "txt_an_optimization_parameter_is_a", "'n optimalisering parameter is 'n reële getal is.", 51},
        {"Afrikaans", "txt_stock_title", "STOCK", 6},
        {"Afrikaans", "txt_export_options", "Uitvoer opsies.", 16},
        {"Afrikaans", "txt_invalid_number", "Ongeldige aanta", 16},
        {"Albanian", "txt_not_all_pieces_have_been", "Jo të gjitha pjesët janë optimizuar. Shkaqet e mundshme: Nuk ka pjesë të mjaftueshme në Stok; Pjesët nuk janë të aktivizuara; Materiali i pjesëve dhe Stoku është i ndryshëm; Parametrat e tjerë janë vendosur gabimisht.", 233},
        {"Albanian", "txt_invalid_number", "Numër i pavlefshëm", 21},
        {"Albanian", "txt_as_it_is", "Ashtu sic eshte", 16},
        {"Albanian", "txt_what_should_i_print", "Shouldfarë duhet të printoj", 30},
        {"Arabic", "txt_not_all_pieces_have_been", "لم يتم احتساب جميع القطع.الأسباب المحتملة : لا يوجد قطع كافية في المخزون, القطع غير ممكّنة, طبيعة مواد القطع والمخزون مختلفة, تم تعيين العوامل الأخرى بشكل غير صحيح.", 296},
        {"Arabic", "txt_invalid_number", "رقم غير صالح", 23},
        {"Arabic", "txt_the_number_is_too_big", "الرقم كبير جدًا أو يحتوي على عدد كبير جدًا من الأرقام بعد الفاصل العشري!", 131},
        {"Arabic", "txt_do_you_want_to_save", "هل تريد حفظ القطع؟", 34},
        {"Arabic", "txt_2_panels", "واجهة واحدة", 22},
        {"Bulgarian", "txt_not_all_pieces_have_been", "Не всички части са оптимизирани. Възможни причини: Няма достатъчно парчета в списъка); не се използват части при оптимизацията); Видове парчетата от търсенето и инвентаризация не са съчетани); Други параметри са некоректно зададени. Ако не можете да откриете причината може да ни изпраща отчет, чрез достъп до менюто помощ | Сервиз | Запиши всичко. Моля, изпратете ни, по електронна поща, генерирания файл.", 736},
        {"Bulgarian", "txt_invalid_number", "Невалиден номер", 30},
        {"Bulgarian", "txt_tables", "Маси ", 10},
        {"Bulgarian", "txt_top", "Най-горната част(връх)", 41},
        {"Czech", "txt_not_all_pieces_have_been", "Ne všechny kusy byly optimalizovány. Možné příčiny: není dostatek kusů na skladě, Piece nejsou využity v optimalizaci; Materiály z Poptávka a inventura nejsou uzavřeno, další parametry byly nesprávně nastaven.", 228},
        {"Czech", "txt_invalid_number", "Neplatné číslo", 18},
        {"Czech", "txt_tables", "tabulky ", 9},
        {"Czech", "txt_delete", "Vymazat", 8},
        {"Czech", "txt_clear", "Vymazat", 8},
        {"Chinese", "txt_not_all_pieces_have_been", "并非所有部件都已优化。可能的原因：库存件数不足；件未启用；物料和库存的材料不同；其他参数设置不正确。", 151},
        {"Chinese", "txt_invalid_number", "无效号码", 13},
        {"Chinese", "txt_the_number_is_too_big", "数字太大或在小数点分隔符后位数太多！", 55},
        {"Chinese", "txt_2_panels", "2个面板", 11},
        {"Korean", "txt_not_all_pieces_have_been", "모든 부분이 최적화 된 것은 아닙니다. 가능한 원인 : 재고에 조각이 충분하지 않습니다. 조각이 활성화되지 않았습니다. 조각의 자재와 재고가 다릅니다. 다른 매개 변수가 잘못 설정되었습니다.", 259},
        {"Korean", "txt_columns", "열", 4},
        {"Korean", "txt_automatic", "자동적 인", 14},
        {"Croatian", "txt_not_all_pieces_have_been", "Nisu svi dijelovi su optimizirane. Mogući uzroci: Nema dovoljno komada u skladištu; Piece nisu iskorišteni u optimizaciji; Materijali od potražnje i inventara ne podudaraju; Ostali parametri su pogrešno postavljen.", 220},
        {"Croatian", "txt_width", "Širina", 8},
        {"Croatian", "txt_tables", "Stolovi ", 9},
        {"Danish", "txt_not_all_pieces_have_been", "Ikke alle stykker er optimeret. Mulige årsager: Der er ikke nok stykker på lageret; Stykker er ikke aktiveret; Stoffets og lagerets materiale er forskellige; Andre parametre er forkert indstillet.", 199},
        {"Danish", "txt_open", "Åben", 6},
        {"Estonian", "txt_not_all_pieces_have_been", "Mitte kõik tükid on optimeeritud. Võimalikud põhjused: ei ole piisavalt tükki laos; Tükk ei ole kasutatud optimeerimine; Materjalid nõudluse ja laoseisu ei ole vastavuses; Muud näitajad on valesti seatud.", 213},
        {"Estonian", "txt_bottom", "Põhi", 6},
        {"Finnish", "txt_not_all_pieces_have_been", "Ei kaikki palaset on optimoitu. Mahdolliset syyt: Ei ole tarpeeksi kappaletta varastossa, Piece ei hyödynnetty optimointi; Materiaalit kysynnästä ja Inventory eivät vastaa; Muut parametrit on väärin asetettu.", 215},
        {"Finnish", "txt_ascending", "nouseva", 8},
        {"Finnish", "txt_tables", "taulukot ", 10},
        {"French", "txt_not_all_pieces_have_been", "Toutes les pièces n'ont pas été optimisées. Causes possibles: il n'y a pas assez de pièces dans le stock; Les pièces ne sont pas activées; Le matériau des pièces et le stock sont différents; D'autres paramètres ont été mal réglés.", 246},
        {"French", "txt_tables", "tableaux ", 10},
        {"German", "txt_not_all_pieces_have_been", "Nicht alle Stücke wurden optimiert. Mögliche Ursachen: Es gibt nicht genügend Stück im Lager; Typen der Stücke der Nachfrage und Vorrat stiimmen nicht überein; Andere Parameter wurden falsch eingestellt.", 210},
        {"German", "txt_current_version", "Aktuelle Version", 17},
        {"German", "txt_tables", "Tabellen ", 10},
        {"Greek", "txt_not_all_pieces_have_been", "Δεν έχουν όλα τα κομμάτια έχουν βελτιστοποιηθεί. Πιθανές αιτίες: Δεν υπάρχουν αρκετά κομμάτια στο απόθεμα, Κομμάτι δεν χρησιμοποιείται στη βελτιστοποίηση? Τα υλικά ζήτησης και Αποθήκης δεν ταιριάζουν? Άλλες παράμετροι έχουν ρυθμιστεί λάθος.", 444},
        {"Greek", "txt_tables", "πίνακες ", 16},
        {"Greek", "txt_current_version", "Current version", 16},
        {"Greek", "txt_rotated", "Περιστρεφόμενο", 29},
        {"Greek", "txt_do_you_want_to_delete", "Θέλετε να διαγράψετε τα δεδομένα;", 62},
        {"Greek", "txt_current_date", "Τρέχουσα Ημ/νία", 29},
        {"Hindi", "txt_not_all_pieces_have_been", "सभी टुकड़ों को अनुकूलित नहीं किया गया है। संभावित कारण: स्टॉक में पर्याप्त टुकड़े नहीं हैं। टुकड़े सक्षम नहीं हैं। टुकड़ों और स्टॉक की सामग्री अलग हैं। अन्य मापदंडों को गलत तरीके से सेट किया गया है।", 521},
        {"Hindi", "txt_as_it_is", "ज्यों का त्यों", 39},
        {"Hindi", "txt_all_reused_scrap", "सभी पुन: उपयोग स्क्रैप", 59},
        {"Hindi", "txt_interface", "इंटरफेस", 22},
        {"Hindi", "txt_interface_settings", "इंटरफ़ेस सेटिंग्स", 50},
        {"Hindi", "txt_tolerance_for_edge_bands", "बढ़त बैंड के लिए सहिष्णुता", 71},
        {"Hindi", "txt_pieces_title", "टुकड़े", 19},
        {"Indonesian", "txt_not_all_pieces_have_been", "Tidak semua bagian telah dioptimalkan. Kemungkinan penyebabnya: Stok tidak cukup; Potongan tidak diaktifkan; Bahan potongan dan Stok berbeda; Parameter lain salah diatur.", 171},
        {"Indonesian", "txt_stock_title", "PERSEDIAAN", 11},
        {"Indonesian", "txt_pieces_title", "Potongan", 9},
        {"Indonesian", "txt_running_time", "Durasi", 7},
        {"Italian", "txt_not_all_pieces_have_been", "Non tutti i pezzi sono stati ottimizzati. Possibili cause: Non ci sono abbastanza pezzi in magazzino; i pezzi non sono utilizzati per l'ottimizzazione; Materiali della richiesta e del magazzino non corrispondono; Altri parametri sono stati impostati in modo errato.", 266},
        {"Italian", "txt_as_it_is", "Così com'è", 13},
        {"Italian", "txt_stock_title", "Stock", 6},
        {"Italian", "txt_measurement_unit", "Unità di misura", 17},
        {"Latvian", "txt_not_all_pieces_have_been", "Ne visi gabali ir optimizēti. Iespējamie iemesli: Nav pietiekami daudz gabalu inventārā; gabals netika izlietots optimizācijā; Materiāli no pieprasījuma un inventāra nesakrita; citi parametri tika nepareizi noteikti. Ja jūs nevarat atrast iemeslu, tad jūs varat nosūtīt mums reportu atverot izvēlni -> Palīdzība -> Serviss -> Saglabāt visu.  Lūdzu nosūtiet mums uz e-pastu uzģenerēto failu.", 412},
        {"Latvian", "txt_tables", "galdi ", 7},
        {"Latvian", "txt_reused_waste", "Atkārtoti atlikumi", 20},
        {"Lithuanian", "txt_not_all_pieces_have_been", "Ne visos detalės buvo optimizuotos. Galimos priežastys: sandėlyje nepakanka vienetų. Gabalai neįgalinti. Detalių ir atsargų medžiagos skiriasi. Kiti parametrai buvo neteisingai nustatyti.", 196},
        {"Lithuanian", "txt_pieces_title", "Detalės", 9},
        {"Lithuanian", "txt_row", "Eilutė", 8},
        {"Hungarian", "txt_not_all_pieces_have_been", "Nem minden darab lettek optimalizálva. Lehetséges okok: Nincs elegendő darab raktáron, Piece nem használt optimalizálás; származó anyagok Demand és Készletezési nem illeszkedik; Egyéb paraméterek is rosszul van beállítva.", 238},
        {"Hungarian", "txt_tables", "asztalok ", 10},
        {"Hungarian", "txt_sheet", "Sheet", 6},
        {"Hungarian", "txt_preview", "Előnézet", 11},
        {"Malaysian", "txt_not_all_pieces_have_been", "Tidak semua bahagian telah dioptimumkan. Sebab-sebab yang mungkin: Tidak ada potongan yang cukup di Stok; Potongan tidak didayakan; Bahan keping dan Stok adalah berbeza; Parameter lain telah ditetapkan dengan salah.", 216},
        {"Malaysian", "txt_scrap_s_size", "Saiz Scrap", 11},
        {"Malaysian", "txt_undo_accept", "Undo Terima", 12},
        {"Dutch", "txt_not_all_pieces_have_been", "Niet alle stukken zijn geoptimaliseerd. Mogelijke oorzaken: Er zijn niet genoeg stukken in de voorraad; Piece worden niet gebruikt in optimalisatie; Materialen van vraag en inventaris zijn niet bij elkaar aan; Andere parameters zijn onjuist ingesteld.", 252},
        {"Dutch", "txt_scrap_s_size", "Scrap's grootte", 16},
        {"Dutch", "txt_tolerance_for_edge_bands", "Tolerantie voor edge banding", 29},
        {"Norwegian", "txt_not_all_pieces_have_been", "Ikke alle brikker har blitt optimalisert. Mulige årsaker: Det er ikke nok brikker i beholdningen), Piece er ikke benyttet i optimalisering), Typer bitene fra Etterspørsel og skogkartlegging er ingen samsvar), Andre parametere er feil innstilt. Hvis du ikke finner årsaken til at du kan sende oss en rapport ved å gå til menyen Hjelp | Service | Lagre alt. Vennligst send oss ??via e-post, den genererte filen.", 415},
        {"Norwegian", "txt_tables", "tabeller ", 10},
        {"Norwegian", "txt_cut_thickness", "Cutting tykkelse", 17},
        {"Polish", "txt_not_all_pieces_have_been", "Nie wszystkie elementy zostały zoptymalizowane. Możliwe przyczyny: brak wystarczającej liczby arkuszy w magazynie, pole użyj go nie zostało zaznaczone, materiały na liście formatek i w magazynie są różne. Sprawdź także inne parametry optymalizacji!", 261},
        {"Polish", "txt_invalid_number", "Nieprawidłowy numer", 21},
        {"Polish", "txt_texture_direction", "Kierunek tekstury", 18},
        {"Polish", "txt_tables", "Stoły", 7},
        {"Portuguese", "txt_not_all_pieces_have_been", "Nem todas as peças foram otimizadas. Causas possíveis: Não há peças suficientes no armazém. As peças não estão ativadas para otimização. O material das peças e o do armazém são diferentes. Outros parâmetros foram definidos incorretamente.", 254},
        {"Portuguese", "txt_stock_title", "ARMAZÉM", 9},
        {"Portuguese", "txt_texture_direction", "Direção da textura", 21},
        {"Portuguese", "txt_interface", "Interface", 10},
        {"Portuguese", "txt_material", "Material", 9},
        {"Romana", "txt_not_all_pieces_have_been", "Nu toate piesele au fost optimizate. Cauzele posibile: Nu sunt destule piese în magazie. Piesele nu sunt activate pentru optimizare. Materialul pieselor diferă de cel din magazie. Alți parametri sunt setați greșit.", 220},
        {"Romana", "txt_width", "Lăţime", 9},
        {"Romana", "txt_price", "Preț", 6},
        {"Romana", "txt_texture_direction", "Direcția fibrei", 17},
        {"Romana", "txt_export", "Export", 7},
        {"Russian", "txt_not_all_pieces_have_been", "Не все детали были оптимизированы. Возможные причины: На складе недостаточно листов для всех деталей. Детали не отмечены для раскроя. Материал деталей не тот, что у листов на складе. Другие параметры заданы неверно.", 393},
        {"Russian", "txt_number_of_pieces", "Число деталей ", 27},
        {"Russian", "txt_rotation", "Вращение.", 18},
        {"Russian", "txt_length", "длина", 11},
        {"Russian", "txt_current_version", "Current version", 16},
        {"Russian", "txt_title", "Title", 6},
        {"Slovak", "txt_not_all_pieces_have_been", "Nie všetky kusy boli optimalizované. Možné príčiny: Na sklade nie je dostatok kusov. Kusy nie sú povolené pre optimalizáciu. Materiál kusov a inventára je rozdielny. Ostatné parametre optimalizácie boli nastavené nesprávne. Ak nemôžete nájsť príčinu, môžete nám poslať správu tak, že prejdete do menu Pomocník | Služby | Uložiť všetko. Vygenerovaný súbor nám, prosím, pošlite e-mailom.", 423},
        {"Slovak", "txt_length", "Dĺžka", 8},
        {"Slovak", "txt_pieces", "Ks", 3},
        {"Slovak", "txt_top", "Top", 4},
        {"Slovak", "txt_export", "Export", 7},
        {"Slovak", "txt_number_of_pieces", "Počet kusov", 13},
        {"Slovenian", "txt_not_all_pieces_have_been", "Niso bili optimizirani vsi kosi. Možni vzroki: Na zalogi ni dovolj kosov. Kosi niso vključeni v optimizacijo. Material kosov in zaloge se razlikuje. Drugi parametri optimizacije so bili nastavljeni napačno.", 210},
        {"Slovenian", "txt_number_of_pieces", "Število kosov", 15},
        {"Slovenian", "txt_top", "Na vrh", 7},
        {"Slovenian", "txt_trim", "Trim", 5},
        {"Slovenian", "txt_bottom", "Bottom", 7},
        {"Spanish", "txt_not_all_pieces_have_been", "No se han optimizado todas las piezas. Causas posibles: No hay suficientes piezas en el stock. Las piezas no están activadas para la optimización. El material de las piezas y el del stock son diferentes. Otros parámetros se han configurado incorrectamente.", 260},
        {"Spanish", "txt_texture_direction", "Dirección de la textura", 25},
        {"Spanish", "txt_use_it", "Utilícelo", 11},
        {"Spanish", "txt_color", "Color", 6},
        {"Spanish", "txt_stock_title", "STOCK", 6},
        {"Spanish", "txt_number_of_pieces", "Número de piezas", 18},
        {"Swedish", "txt_not_all_pieces_have_been", "Alla bitar har inte optimerats. Möjliga orsaker: Det finns inte tillräckligt många bitar i lagret. Bitarna är inte aktiverade för optimeringen. Bitarnas material och lagrets material är olika. Andra parametrar för optimeringen har ställts in felaktigt. Om du inte hittar orsaken kan du skicka oss en rapport genom att gå till menyn Hjälp | Service | Spara allt. Skicka den skapade filen till oss med e-post.", 418},
        {"Swedish", "txt_length", "Längd", 7},
        {"Swedish", "txt_rotation", "Rotation.", 10},
        {"Swedish", "txt_pieces", "Pieces", 7},
        {"Swedish", "txt_cuts", "Cuts", 5},
        {"Swedish", "txt_trim", "Trim", 5},
        {"Swedish", "txt_current_version", "Current version", 16},
        {"Swedish", "txt_title", "Title", 6},
        {"Swedish", "txt_number_of_pieces", "Antalet bitar", 14},
        {"Thai", "txt_not_all_pieces_have_been", "ชิ้นไม่ได้รับการปรับให้เหมาะสมทั้งหมด สาเหตุที่เป็นไปได้: มีชิ้นในคลังสินค้าไม่เพียงพอ ชิ้นไม่ได้เปิดใช้งาน วัสดุของชิ้นและคลังสินค้าแตกต่างกัน พารามิเตอร์อื่นถูกตั้งค่าไม่ถูกต้อง", 526},
        {"Thai", "txt_as_it_is", "ใช้ตามที่เป็น", 40},
        {"Thai", "txt_top", "ด้านบน", 19},
        {"Thai", "txt_number_of_pieces", "จำนวนชิ้น", 28},
        {"Thai", "txt_priority", "ลำดับความสำคัญ", 43},
        {"Thai", "txt_descending", "Descending", 11},
        {"Thai", "txt_pieces_title", "ชิ้น", 13},
        {"Thai", "txt_pieces", "ชิ้น", 13},
        {"Turkish", "txt_not_all_pieces_have_been", "Parçaların hepsi optimize edilmedi. Olası nedenler: Envanterde yeterince parça yok. Parçalar optimizasyon için etkinleştirilmemiş. Parçaların malzemesi envanterinkinden farklı. Diğer optimizasyon parametreleri yanlış ayarlanmış.", 245},
        {"Turkish", "txt_pieces_title", "PARÇA", 7},
        {"Turkish", "txt_stock_title", "Envanter", 9},
        {"Turkish", "txt_number_of_pieces", "Parça sayısı", 16},
        {"Turkish", "txt_cuts", "Cuts", 5},
        {"Turkish", "txt_current_version", "Current version", 16},
        {"Turkish", "txt_rotated", "Döndürülmüş", 17},
        {"Ukrainian", "txt_not_all_pieces_have_been", "Не всі деталі були оптимізовані. Можливі причини: На складі недостатньо листів для деталей. Деталі не ввімкнені для оптимізації. Матеріал деталей і матеріал листів на складі різні. Інші параметри задано неправильно.", 396},
        {"Ukrainian", "txt_the_number_is_too_big", "Число є занадто великим або містить надто багато цифр після десяткового розділювача!", 157},
        {"Ukrainian", "txt_price", "Ціна", 9},
        {"Ukrainian", "txt_rotation", "Обертання.", 20},
        {"Ukrainian", "txt_cuts", "Список різів", 24},
        {"Ukrainian", "txt_pieces_title", "ЗАМОВЛЕННЯ", 21},
        {"Ukrainian", "txt_stock_title", "СКЛАД", 11},
        {"Ukrainian", "txt_number_of_pieces", "Кількість деталей", 34},
        {"Ukrainian", "txt_title", "Title", 6},
        {"Vietnamese", "txt_not_all_pieces_have_been", "Không phải tất cả các mảnh cắt đều đã được tối ưu hóa. Nguyên nhân có thể: Không có đủ tấm trong tồn kho. Các mảnh cắt chưa được bật để tối ưu hóa. Vật liệu của các mảnh cắt và tồn kho khác nhau. Các tham số tối ưu hóa khác được đặt không đúng.", 336},
        {"Vietnamese", "txt_texture_direction", "Sợi", 6},
        {"Vietnamese", "txt_pieces_title", "MẢNH CẮT", 13},
        {"Vietnamese", "txt_number_of_pieces", "Số lượng các mảnh cắt", 32},
        // Lengths that the language tables state, and trade words in place of loan or wrong ones.
        {"Russian", "txt_automatic", "Автоматический", 29},
        {"Russian", "txt_the_number_is_too_big", "Число слишком велико или имеет слишком много цифр после десятичного разделителя!", 150},
        {"Russian", "txt_name", "Наименование", 25},
        {"Ukrainian", "txt_name", "Назва", 11},
        {"Slovenian", "txt_cannot_connect_to_the_internet", "Povezava z internetom ni mogoča! Prosimo, obiščite našo spletno stran z brskalnikom.", 89},
        {"Swedish", "txt_cannot_connect_to_the_internet", "Det går inte att ansluta till Internet! Besök vår webbplats från en webbläsare.", 85},
        {"Thai", "txt_cannot_connect_to_the_internet", "ไม่สามารถเชื่อมต่ออินเทอร์เน็ตได้! โปรดเข้าชมเว็บไซต์ของเราจากเบราว์เซอร์", 216},
        {"Vietnamese", "txt_cannot_connect_to_the_internet", "Không thể kết nối với Internet! Vui lòng truy cập trang web của chúng tôi từ trình duyệt.", 111},
        {"Spanish", "txt_as_it_is", "Tal como se encuentra", 22},
        {"Vietnamese", "txt_printing", "In ấn", 8},
        {"Slovenian", "txt_material", "Vrsta materiala", 16},
        {"Spanish", "txt_material", "Tipo de material", 17},
        {"Swedish", "txt_material", "Materialtyp", 12},
        {"Bulgarian", "txt_minimal_break_size", "Минимален размер на отрязъка", 54},
        {"Czech", "txt_minimal_break_size", "Minimální velikost odřezku", 30},
        {"Chinese", "txt_minimal_break_size", "最小边条尺寸", 19},
        {"Arabic", "txt_minimal_break_size", "أدنى مقاس للشريحة", 33},
        // clang-format on
    };
    // Each row starts again from English. A slot that the language does not write then shows its
    // English text and not that of the row before.
    for (const spot& s : spots)
    {
        fill_ui_texts_english();
        select_ui_language(s.language);
        // Stays null when no slot has the row's name, for instance after a slot was renamed.
        const slot* found = nullptr;
        for (const slot& candidate : all_slots)
            if (std::strcmp(candidate.name, s.slot) == 0)
                found = &candidate;
        // Must be an ASSERT: the next two checks read through the pointer, so the test has to end
        // here when the name was not found.
        ASSERT_NE(found, nullptr) << s.slot;
        EXPECT_STREQ(found->buffer, s.text) << s.language << " " << s.slot;
        // Backs up the comparison of the texts. If both literals were altered or encoded
        // differently in the same way, they would still be equal, but the length in bytes would no
        // longer match the row.
        EXPECT_EQ(std::strlen(found->buffer) + 1, s.bytes_with_zero) << s.language << " " << s.slot;
    }
}

// Beyond ASCII each language keeps to the letters its users have always seen:
// Romanian with both its t forms, Slovak without Czech letters, Turkish with
// dotted and dotless i, Thai in its own block with ASCII only for the blank,
// the numeral 2, "!", "?", ":" and the line breaks of a message.
TEST(LanguageTexts, LettersStayWithinEachAlphabet)
{
    // A language may allow single letters, a continuous range of code points, or both; a character
    // beyond ASCII needs to be in just one of them.
    struct alphabet
    {
        const char* language;
        // Held as UTF-32 so that one element is one code point and find can look for a decoded
        // character directly.
        std::u32string letters;
        // Both ends belong to the range. A last value of 0 means that the language has no range
        // and only its letters count.
        char32_t first, last;
    };
    // Only the languages listed here are held to an alphabet. A translation that brings in a new
    // letter needs it added to its row. Russian shows why both forms exist: its range runs from А
    // to я, but ё is U+0451, outside it, and so is listed singly.
    const alphabet alphabets[] = {
        {"Portuguese", U"ÁÇÉàáâãçéêíóõú", 0, 0},
        {"Romana", U"Îâîăţșțș\u0218", 0, 0},
        {"Russian", U"ё", 0x0410, 0x044F},
        {"Slovak", U"ÚáäéíôúýČčĺĽľňŠšťž", 0, 0},
        {"Slovenian", U"ČčŠšŽž", 0, 0},
        {"Spanish", U"¡¿Áéíñóúá", 0, 0},
        {"Swedish", U"ÄÅÖäåö", 0, 0},
        {"Thai", U"", 0x0E01, 0x0E4C},
        {"Turkish", U"ÇÖÜçöüğİış", 0, 0},
        {"Ukrainian", U"", 0x0406, 0x0457},
        {"Vietnamese", U"àáâãèêìíòóôùúăĐđơưạẢảấầẩẫậẮắặẽếềểệỉịọỏốỒồổỗộớờởỡợụủứừửữựỹ", 0, 0},
    };
    for (const alphabet& a : alphabets)
    {
        fill_ui_texts_english();
        select_ui_language(a.language);
        for (const slot& s : all_slots)
        {
            const std::string where = std::string(a.language) + " " + s.name;
            // The places must go first: the "%" and the digit of a place such as %1 are not among
            // the ASCII characters allowed in Thai and would be reported as foreign.
            const std::string text = without_places(s.buffer);
            bool valid = false;
            // Only letters are judged here. That a text decodes at all is checked in
            // EveryTextIsWholeUtf8ComposedAndFreeOfControls; without valid code points this loop
            // has nothing to go through.
            for (char32_t c : decode_utf8(text, valid))
            {
                // Means something only for ASCII. The cast keeps the low byte, so the Thai letter
                // U+0E21 would be taken for "!", which is 0x21; the expression below therefore
                // looks at this flag only when c is below 0x80.
                const bool thai_ascii = std::strchr(" 2!?:\n", static_cast<char>(c)) != nullptr;
                // The Thai caption of this slot is the English word "Descending", so its ASCII
                // letters have to be let through.
                const bool english_row = std::strcmp(s.name, "txt_descending") == 0;
                // The keys to type, as the keyboard has them.
                const bool keys =
                    std::strcmp(s.name, "txt_type_a_texture_direction") == 0 && (c == '=' || c == '|');
                // ASCII is free in all these languages except Thai, where it must be one of the
                // listed characters, the English caption or a key. Beyond ASCII the letters or the
                // range decide: the ä of the Swedish "Längd" passes, a Polish ł there would fail.
                const bool allowed =
                    c < 0x80 ? (std::string(a.language) != "Thai" || thai_ascii || english_row || keys)
                             : (a.letters.find(c) != std::u32string::npos ||
                                (c >= a.first && c <= a.last && a.last != 0));
                EXPECT_TRUE(allowed) << where << " U+" << std::hex << static_cast<unsigned long>(c);
            }
        }
    }
    // Thai separates words by nothing: a blank ends a sentence, follows a
    // numeral or stands before the repetition mark, nowhere else.
    const std::set<std::string> with_blanks = {
        "txt_cannot_connect_to_the_internet",
        "txt_the_parts_have_been_changed",
        "txt_not_all_pieces_have_been",
        "txt_2_panels",
        "txt_other_statistics",
        "txt_close_without_saving_the_settings",
        "txt_close_without_saving_the_stock",
        "txt_close_without_a_backup_of_the_stock",
        "txt_the_command_could_not_be_finished",
        "txt_the_program_is_already_running",
        "txt_the_lock_file_cannot_be_made",
        "txt_too_long_to_edit_in_its_cell",
        "txt_type_a_texture_direction",
        "txt_the_file_already_exists_replace",
        "txt_save_the_parts_as_an_xml_file",
        "txt_the_parts_list_is_empty",
        "txt_the_accepted_plan_placed_every_part",
        "txt_save_it_in_utf8_instead",
        "txt_export_all_the_same",
        "txt_the_csv_would_not_open_again",
        "txt_close_without_saving_the_stock_and_the_settings",
        "txt_close_without_a_backup_and_the_settings",
    };
    // The loop above ended with another language in the buffers, so Thai has to be selected again
    // for the checks that follow.
    fill_ui_texts_english();
    select_ui_language("Thai");
    for (const slot& s : all_slots)
    {
        // The set gives permission and sets no duty: a slot in it may have blanks, but does not
        // fail without them. A new Thai message of several sentences has to be added there.
        const bool may_have_blanks = with_blanks.count(s.name) > 0;
        if (!may_have_blanks)
        {
            // Blanks next to a place do not count, because without_places removes them along with
            // it. Any blank still found stands between the language's own words.
            EXPECT_EQ(without_places(s.buffer).find(' '), std::string::npos) << s.name;
        }
        // Applies to all Thai slots, those with blanks included: no full stop ends a sentence, the
        // blank does that.
        EXPECT_EQ(std::strchr(s.buffer, '.'), nullptr) << s.name;
        // This pair looks like the single character U+0E33 when drawn, but compares as different
        // text. The accent ranges of is_decomposed do not cover it, so it is looked for by name
        // here.
        EXPECT_EQ(std::strstr(s.buffer, "\u0E4D\u0E32"), nullptr) << s.name;
    }
    // The English name of Romanian and its own name are not the configured name.
    for (const char* other : {"Romanian", "Română", "Español", "Svenska"})
        EXPECT_EQ(find_ui_texts_fill(other), fill_ui_texts_english) << other;
}
