/*
 * Checks t_cstring on comparison, editing, conversion from numbers, and the sharing of one text
 * between copies. The shorter tests compare results with literals, and null text is expected to
 * behave as empty text. The last test covers both halves of sharing: a fresh copy returns the same
 * c_str() address as its source, and a change made through one copy leaves the source as it was.
 */
#include "core/cstring.h"

#include <gtest/gtest.h>

#include <clocale>
#include <functional>
#include <string>

TEST(Cstring, ComparesWithoutRegardToCase)
{
    EXPECT_TRUE(t_cstring("Oak").equals(t_cstring("OAK")));
    EXPECT_LT(t_cstring("abc").compare(t_cstring("ABD")), 0);
    EXPECT_GT(t_cstring("b").compare_text("A"), 0);
    EXPECT_TRUE(t_cstring().equals_text(nullptr));
    EXPECT_TRUE(t_cstring::from_text(nullptr).is_empty());
}

TEST(Cstring, EditingOperations)
{
    struct erase_case
    {
        int position, count;
        const char* result;
    };
    // A count beyond the end is cut to what is there, so {2, 10} leaves "ab". A negative position,
    // one equal to the length (6) or a zero count removes nothing.
    const erase_case cases[] = {
        {2, 10, "ab"}, {6, 1, "abcdef"}, {-1, 2, "abcdef"}, {1, 0, "abcdef"}, {1, 2, "adef"}};
    for (const auto& c : cases)
    {
        t_cstring s("abcdef");
        s.erase(c.position, c.count);
        EXPECT_STREQ(s.c_str(), c.result) << c.position << " " << c.count;
    }
    t_cstring s("pine");
    s.append_text(nullptr);
    s.append(t_cstring(" board"));
    EXPECT_STREQ(s.c_str(), "pine board");
    EXPECT_EQ(s.find_char('b'), 5);
    EXPECT_EQ(s.find_char('z'), -1);
    EXPECT_EQ(t_cstring().find_char('a'), -1);
    EXPECT_STREQ(s.to_upper().c_str(), "PINE BOARD");
    EXPECT_STREQ(s.concat_text("!").c_str(), "pine board!");
    // Assigning a string to itself must not drop the text before it has been taken over.
    s.assign(s);
    EXPECT_STREQ(s.c_str(), "pine board");
    EXPECT_STREQ(t_cstring::from_int(-42).c_str(), "-42");
    EXPECT_STREQ(t_cstring::from_char('x').c_str(), "x");
}

TEST(Cstring, RealTextIsLocaleIndependent)
{
    // The returned pointer may be overwritten by the next setlocale call, so the name is copied
    // before the locale changes.
    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    EXPECT_STREQ(t_cstring::from_double(2.5).c_str(), "2.500000");
    std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(Cstring, CopiesShareTheTextEachChangeIsTheChangedHoldersOwn)
{
    // A label of hundreds of characters, copied to every row showing it.
    const std::string long_text = std::string(500, 'x') + " 17";
    const t_cstring original(long_text.c_str());
    t_cstring copied(original);
    t_cstring assigned;
    assigned = original;
    t_cstring kept;
    kept.assign(original);
    t_cstring constructed;
    constructed.copy_construct(original);
    for (const t_cstring* copy : {&copied, &assigned, &kept, &constructed})
    {
        // Both sides are const char*, so this compares addresses, not characters; equal text in a
        // second buffer would fail.
        EXPECT_EQ(copy->c_str(), original.c_str()) << "copied, not shared";
        EXPECT_EQ(copy->str(), long_text);
    }

    struct t_change
    {
        const char* what;
        std::function<void(t_cstring&)> change;
        std::string result;
    };
    // The changes cover growing, shrinking, replacing and emptying. erase(0, 500) removes exactly
    // the run of x and leaves " 17", three characters.
    const t_change changes[] = {
        {"append_text", [](t_cstring& s) { s.append_text("!"); }, long_text + "!"},
        {"append", [](t_cstring& s) { s.append(t_cstring("?")); }, long_text + "?"},
        {"erase", [](t_cstring& s) { s.erase(0, 500); }, " 17"},
        {"assign_text", [](t_cstring& s) { s.assign_text("oak"); }, "oak"},
        {"set_text", [](t_cstring& s) { s.set_text(nullptr); }, ""},
        {"clear", [](t_cstring& s) { s.clear(); }, ""},
        {"init", [](t_cstring& s) { s.init(); }, ""},
    };
    for (const t_change& c : changes)
    {
        // Each change starts from a new copy that still shares its text with original, so an edit
        // made in the shared buffer would show up in original below.
        t_cstring copy = original;
        c.change(copy);
        EXPECT_EQ(copy.str(), c.result) << c.what;
        EXPECT_EQ(copy.length(), static_cast<int>(c.result.size())) << c.what;
        EXPECT_EQ(copy.is_empty(), c.result.empty()) << c.what;
        EXPECT_EQ(original.str(), long_text) << c.what;
    }
    EXPECT_EQ(original.to_upper().str(), std::string(500, 'X') + " 17");
    EXPECT_EQ(original.concat_text("!").str(), long_text + "!");
    EXPECT_EQ(original.str(), long_text);
    EXPECT_STREQ(t_cstring().c_str(), "");
    EXPECT_STREQ(t_cstring("").c_str(), "");
    EXPECT_TRUE(t_cstring("").is_empty());
}
