// The places of a message filled by their numbers, in the order the language
// puts them.

#include "texts/text_format.h"

#include <gtest/gtest.h>

TEST(TextFormat, PlacesAreFilledByTheirNumbersInAnyOrder)
{
    struct fill_case
    {
        const char* text;
        const char* expected;
    };
    const fill_case cases[] = {
        {"%1 was not saved: %2", "\"a.xml\" was not saved: full"},
        {"%2 bis %1", "full bis \"a.xml\""},
        {"%1 and %1", "\"a.xml\" and \"a.xml\""},
        // A place without a value and a % before no digit stay as written.
        {"%3 left, 100% kept, %0 too, a % at the end %", "%3 left, 100% kept, %0 too, a % at the end %"},
        {"", ""},
    };
    for (const fill_case& c : cases)
        EXPECT_EQ(fill_text(c.text, {quoted_text("a.xml"), "full"}), c.expected) << c.text;
    // A value that holds a place of its own is not filled again.
    EXPECT_EQ(fill_text("%1 (%2)", {"%2", "x"}), "%2 (x)");
}

// A block of cells and lines pasted into a one-line field, and a user's text
// quoted by a message: one line, and in a message no longer than a box shows
// whole.
TEST(TextFormat, BlocksGoOnOneLineAndQuotedTextsAreCutToAFewWords)
{
    const std::string sixty(60, '7');
    std::string pasted_block;
    for (int line = 0; line < 2000; ++line)
        pasted_block += std::to_string(1000 + line) + "\t500\t1\r\n";
    struct one_line_case
    {
        const char* name;
        std::string text;
        std::string line;
        std::string excerpt;
    };
    const one_line_case cases[] = {
        {"short", "812,5", "812,5", "812,5"},
        {"empty", "", "", ""},
        {"each run of tabs and line breaks one blank", "812,5\r\n300\t\t2\n", "812,5 300 2 ", "812,5 300 2 "},
        {"other control characters kept on the line, not quoted",
         "a\x01\x7f"
         "b",
         "a\x01\x7f"
         "b",
         "a  b"},
        {"as long as a message quotes whole", sixty, sixty, sixty},
        {"one character longer", sixty + "8", sixty + "8", sixty + "..."},
        // 59 letters, then two-byte letters: the cut falls between letters.
        {"cut between the bytes of letters", sixty.substr(1) + "\xC3\xA9\xC3\xA9",
         sixty.substr(1) + "\xC3\xA9\xC3\xA9", sixty.substr(1) + "\xC3\xA9..."},
    };
    for (const one_line_case& c : cases)
    {
        EXPECT_EQ(one_line(c.text), c.line) << c.name;
        EXPECT_EQ(excerpt_of(c.text), c.excerpt) << c.name;
    }
    const std::string joined = one_line(pasted_block);
    EXPECT_EQ(joined.find_first_of("\t\r\n"), std::string::npos);
    EXPECT_EQ(joined.substr(0, 22), "1000 500 1 1001 500 1 ");
    EXPECT_EQ(joined.size(), pasted_block.size() - 2000);
    EXPECT_EQ(excerpt_of(pasted_block), "1000 500 1 1001 500 1 1002 500 1 1003 500 1 1004 500 1 1005 ...");
}
