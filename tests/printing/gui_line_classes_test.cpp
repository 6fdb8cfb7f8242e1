// The classes of the characters of a line: texts of one key are as tall as
// the toolkit measures them, in fonts of several scripts, with joiners,
// symbols and emoji among their letters; the labels of one script and their
// numbers share a key; what the layout library draws otherwise than in runs
// of fonts has none.

#include "app/gui_program.h"
#include "printing/line_classes.h"

#include <gtest/gtest.h>
#include <wx/dcclient.h>
#include <wx/frame.h>

#include <map>
#include <string>
#include <vector>

namespace
{
struct t_line_classes_test : testing::Test
{
    t_line_classes_test()
    {
        frame = new wxFrame(nullptr, wxID_ANY, "lines", wxDefaultPosition, wxSize(300, 200));
        frame->Show();
        settle_windows();
    }
    ~t_line_classes_test() override
    {
        frame->Destroy();
        settle_windows();
    }

    int height(wxDC& dc, const std::string& text)
    {
        return dc.GetMultiLineTextExtent(wxString::FromUTF8(text)).y;
    }

    wxFrame* frame = nullptr;
};

// A Latin, a Thai, a Chinese and a Devanagari font: each draws the others'
// letters from fallback fonts.
const wxFont fonts[] = {
    wxFont(wxFontInfo(9).FaceName("DejaVu Sans")), wxFont(wxFontInfo(16).FaceName("DejaVu Serif")),
    wxFont(wxFontInfo(11).FaceName("Loma")), wxFont(wxFontInfo(10).FaceName("WenQuanYi Micro Hei")),
    wxFont(wxFontInfo(10).FaceName("Lohit Devanagari"))};

// Characters of every kind a label holds: letters of scripts drawn right to
// left, in fallback fonts and with stacked marks, digits of two kinds,
// blanks, brackets, separators and a combining mark; a Latin letter Loma
// lacks (drawn from a fallback font, 6 pixels lower than its other letters
// in Loma 11), a Persian letter; the joiners and the soft hyphen; symbols
// that may be drawn as emoji, and an emoji no font here holds (a box of its
// code, taller than DejaVu Sans's letters).
const char* const characters[] = {"a",
                                  "\xC4\x81",
                                  "\xDB\x8C",
                                  "\xE2\x80\x8D",
                                  "\xE2\x80\x8C",
                                  "\xC2\xAD",
                                  "\xC2\xAE",
                                  "\xE2\x8C\x80",
                                  "\xF0\x9F\xAA\xB5",
                                  "\xC3\xBC",
                                  "\xD0\x94",
                                  "\xE6\xA9\xA1",
                                  "1",
                                  " ",
                                  "\xE0\xB9\x84",
                                  "\xE0\xB9\x89",
                                  "\xE0\xA4\xA8",
                                  "\xE0\xA5\x8D",
                                  "\xD8\xA8",
                                  "\xD9\xA1",
                                  "(",
                                  ")",
                                  ",",
                                  "\xCC\x81",
                                  "\xC2\xA0",
                                  "\xE3\x80\x80"};
} // namespace

TEST_F(t_line_classes_test, texts_of_one_key_are_as_tall)
{
    // Every text of up to three of the characters.
    std::vector<std::string> texts;
    std::vector<std::string> last = {std::string()};
    for (int length = 1; length <= 3; ++length)
    {
        std::vector<std::string> longer;
        for (const std::string& text : last)
            for (const char* c : characters)
                longer.push_back(text + c);
        texts.insert(texts.end(), longer.begin(), longer.end());
        last = longer;
    }
    // A joiner between two digits, or a digit and a symbol, joins them into
    // an emoji; a digit before them, which shares their key, is drawn apart.
    texts.insert(texts.end(), {"12\xE2\x80\x8D"
                               "3",
                               "11\xE2\x80\x8D\xC2\xAE"});
    // Long texts that begin alike, keyed one after another, each classed on
    // from where it parts from the one before: each character before the
    // same long middle, then twice after it.
    std::string middle;
    while (middle.size() < 300)
        middle += " T\xC3\xBCr \xE6\xA9\xA1\xE6\x9C\xA8 \xE0\xB9\x84\xE0\xB8\xA1\xE0\xB9\x89 (1, 2)";
    for (const char* first : characters)
        for (const char* last : {"1", "12", "\xD8\xA8", "a"})
            texts.push_back(first + middle + last);
    for (const wxFont& font : fonts)
    {
        const std::string face = font.GetFaceName().utf8_string();
        wxClientDC dc(frame);
        dc.SetFont(font);
        t_line_classes classes(dc, font);
        for (const std::string& text : texts)
            classes.note(text);
        // The first text of each key and its height.
        std::map<std::string, std::pair<std::string, int>> first_of_key;
        std::string key;
        int wrong = 0;
        std::size_t keyed = 0;
        for (const std::string& text : texts)
        {
            // Only a joiner between two characters that may be emoji makes
            // an emoji sequence of them.
            if (!classes.key(text, key))
            {
                ASSERT_NE(text.find("\xE2\x80\x8D"), std::string::npos) << face << ": " << text;
                continue;
            }
            ++keyed;
            const int tall = height(dc, text);
            const auto& first = first_of_key.try_emplace(key, text, tall).first->second;
            if (first.second != tall && ++wrong <= 5)
                ADD_FAILURE() << face << ": \"" << first.first << "\" is " << first.second << " high, \""
                              << text << "\" of the same key " << tall;
        }
        EXPECT_GT(keyed, texts.size() * 9 / 10) << face;
        // Repeats and letters of one class share keys.
        EXPECT_LT(first_of_key.size(), keyed * 3 / 4) << face;
    }
}

TEST_F(t_line_classes_test, labels_of_a_script_and_their_numbers_share_a_key)
{
    const char* const words[] = {"Tur",
                                 "T\xC3\xBCr",
                                 "\xD0\x94\xD1\x83\xD0\xB1",
                                 "\xCE\x94\xCF\x81\xCF\x85\xCF\x82",
                                 "\xE6\xA9\xA1\xE6\x9C\xA8",
                                 "\xD8\xA8\xD9\x84\xD9\x88\xD8\xB7",
                                 "\xE0\xB9\x84\xE0\xB8\xA1\xE0\xB9\x89\xE0\xB8\xAA\xE0\xB8\xB1\xE0\xB8\x81",
                                 "\xE0\xA4\xB8\xE0\xA4\xBE\xE0\xA4\x97\xE0\xA5\x8C\xE0\xA4\xA8",
                                 "T\xC3\xBCr \xE6\xA9\xA1\xE6\x9C\xA8 \xD0\x94\xD1\x83\xD0\xB1",
                                 "\xE0\xA4\x95\xE0\xA5\x8D\xE2\x80\x8D\xE0\xA4\xB7",
                                 "\xD9\x85\xDB\x8C\xD8\xB2\xE2\x80\x8C\xD9\x87\xD8\xA7",
                                 "Blum\xC2\xAE \xE2\x8C\x80"
                                 "35",
                                 "\xF0\x9F\xAA\xB5"};
    wxClientDC dc(frame);
    dc.SetFont(fonts[0]);
    for (const char* word : words)
    {
        t_line_classes classes(dc, fonts[0]);
        std::vector<std::string> labels;
        for (int k = 1; k <= 1000; ++k)
            labels.push_back(std::string(word) + ' ' + std::to_string(k));
        for (const std::string& label : labels)
            classes.note(label);
        std::map<std::string, int> keys;
        std::string key;
        for (const std::string& label : labels)
            if (classes.key(label, key))
                ++keys[key];
        ASSERT_EQ(keys.size(), 1u) << word;
        EXPECT_EQ(keys.begin()->second, 1000) << word;
    }
}

TEST_F(t_line_classes_test, long_labels_alike_but_for_their_numbers_are_classed_from_near_their_ends)
{
    // A table's labels of 500 characters, told apart by the row's number.
    std::string words;
    while (words.size() < 500)
        words += "Oak veneer 19 mm, edge band 2 mm on both long sides; ";
    words.resize(500);
    constexpr int count = 3000;
    std::vector<std::string> labels;
    for (int k = 1; k <= count; ++k)
        labels.push_back(words + ' ' + std::to_string(k));
    wxClientDC dc(frame);
    dc.SetFont(fonts[0]);
    t_line_classes classes(dc, fonts[0]);
    for (const std::string& label : labels)
        classes.note(label);
    t_line_classes::bytes_classed() = 0;
    std::map<std::string, int> keys;
    std::string key;
    for (const std::string& label : labels)
        if (classes.key(label, key))
            ++keys[key];
    // The first is classed whole, each later one from a few bytes before
    // where it parts from the one before.
    EXPECT_LE(t_line_classes::bytes_classed(), labels[0].size() + (count - 1) * std::size_t{24});
    // The first and the others, each of their numbers.
    EXPECT_LE(keys.size(), 2u);
    int keyed = 0;
    for (const auto& k : keys)
        keyed += k.second;
    EXPECT_EQ(keyed, count);
}

TEST_F(t_line_classes_test, what_is_not_drawn_in_runs_of_fonts_has_no_key)
{
    // Breaks and tabs, emoji sequences (a keycap, a variation selector, a skin
    // tone, a flag, a joiner between two digits or two emoji), invisible
    // characters that steer the direction or the breaks, private and
    // unassigned characters, text that is not UTF-8.
    const char* const texts[] = {"tab\there",
                                 "two\nlines",
                                 "line\xE2\x80\xA8separated",
                                 "1\xEF\xB8\x8F\xE2\x83\xA3",
                                 "\xE2\x98\x9D\xEF\xB8\x8F",
                                 "\xE2\x98\x9D\xF0\x9F\x8F\xBD",
                                 "\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA",
                                 "1\xE2\x80\x8D"
                                 "2",
                                 "\xF0\x9F\x8C\xB3\xE2\x80\x8D\xC2\xAE",
                                 "a\xE2\x80\x8E"
                                 "b",
                                 "a\xE2\x80\x8B"
                                 "b",
                                 "\xEE\x80\x80",
                                 "\xF4\x8F\xBF\xBF",
                                 "\xC3",
                                 "\xE0\x80\x80",
                                 "\xED\xA0\x80"};
    wxClientDC dc(frame);
    dc.SetFont(fonts[0]);
    t_line_classes classes(dc, fonts[0]);
    // An emoji alone, the joiners and the soft hyphen are drawn in runs of
    // fonts.
    const char* const keyed[] = {"Oak 18",
                                 "\xF0\x9F\x8C\xB3",
                                 "\xE2\x98\x9D",
                                 "a\xE2\x80\x8D"
                                 "b",
                                 "\xF0\x9F\x8C\xB3\xE2\x80\x8C\xC2\xAE",
                                 "soft\xC2\xADhyphen"};
    for (const char* text : texts)
        classes.note(text);
    for (const char* text : keyed)
        classes.note(text);
    std::string key;
    for (const char* text : texts)
        EXPECT_FALSE(classes.key(text, key)) << text;
    for (const char* text : keyed)
        EXPECT_TRUE(classes.key(text, key)) << text;
    // A character not noted has no class yet.
    EXPECT_FALSE(classes.key("\xD0\x94", key));
}
