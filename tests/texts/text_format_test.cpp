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
