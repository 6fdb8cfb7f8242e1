#include "core/cstring.h"

#include <gtest/gtest.h>

#include <clocale>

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
    const erase_case cases[] = {{2, 10, "ab"}, {6, 1, "abcdef"}, {-1, 2, "abcdef"}, {1, 0, "abcdef"}, {1, 2, "adef"}};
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
    s.assign(s);
    EXPECT_STREQ(s.c_str(), "pine board");
    EXPECT_STREQ(t_cstring::from_int(-42).c_str(), "-42");
    EXPECT_STREQ(t_cstring::from_char('x').c_str(), "x");
}

TEST(Cstring, RealTextIsLocaleIndependent)
{
    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    EXPECT_STREQ(t_cstring::from_double(2.5).c_str(), "2.500000");
    std::setlocale(LC_NUMERIC, saved.c_str());
}
