// The version texts of the update check and where the check reads them.

#include "app/interface_config.h"
#include "app/maker_addresses.h"
#include "app/version_text.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>

namespace
{
using t_version = std::array<int32_t, 4>;

// Each text either gives four numbers or, where nullopt is expected, is refused as a whole.
TEST(UpdateCheck, VersionTextsAreFourRunsOfDigitsInRange)
{
    // White space is accepted around the text but not inside it, and signs are refused. The limit
    // is on the value, not on the count of digits: 2147483647, the largest int32_t, passes and
    // 2147483648 does not, while 9 behind a long run of zeros is still 9.
    const std::pair<const char*, std::optional<t_version>> cases[] = {
        {"2020.09.12.0", t_version{2020, 9, 12, 0}},
        {"1.2.3.4\n", t_version{1, 2, 3, 4}},
        {" 1.2.3.4\r\n", t_version{1, 2, 3, 4}},
        {"2147483647.0.0.0", t_version{2147483647, 0, 0, 0}},
        {"0000000000009.1.1.1", t_version{9, 1, 1, 1}},
        {"2147483648.0.0.0", std::nullopt},
        {"99999999999999999999.0.0.0", std::nullopt},
        {"1.2.3.4.5", std::nullopt},
        {"1.2.3.4.x", std::nullopt},
        {"1.2.3.4.", std::nullopt},
        {"1.2.3", std::nullopt},
        {"1.2.3.", std::nullopt},
        {"1..2.3.4", std::nullopt},
        {".1.2.3.4", std::nullopt},
        {"a.b.c.d", std::nullopt},
        {"1.2.3.4x", std::nullopt},
        {"1.2.3.4 5", std::nullopt},
        {"-1.0.0.0", std::nullopt},
        {"+1.0.0.0", std::nullopt},
        {"1. 2.3.4", std::nullopt},
        {"", std::nullopt},
        {nullptr, std::nullopt},
    };
    for (const auto& [text, expected] : cases)
    {
        SCOPED_TRACE(text ? text : "(null)");
        // No accepted text can give -7, as a minus sign is refused, so any number written before a
        // parse failed shows up in the comparison below.
        t_version read{-7, -7, -7, -7};
        EXPECT_EQ(parse_version_text(text, read[0], read[1], read[2], read[3]), expected.has_value());
        EXPECT_EQ(read, expected.value_or(t_version{-7, -7, -7, -7})) << "a failed parse leaves the numbers";
    }
    // Components are written without padding, so a text such as "2020.09.12.0" would not come back
    // with its zero.
    EXPECT_EQ(version_text(2021, 1, 1, 0), "2021.1.1.0");
}

TEST(UpdateCheck, TheFirstDifferingComponentDecides)
{
    const std::tuple<t_version, t_version, bool> cases[] = {
        {{2020, 9, 12, 0}, {2020, 9, 12, 0}, false}, {{2021, 1, 1, 0}, {2020, 12, 31, 9}, true},
        {{2020, 12, 31, 9}, {2021, 1, 1, 0}, false}, {{2020, 9, 12, 1}, {2020, 9, 12, 0}, true},
        {{-1, 0, 0, 0}, {0, 0, 0, 0}, false},        {{0, 0, 0, 0}, {-1, 5, 5, 5}, true},
    };
    for (const auto& [a, b, newer] : cases)
        EXPECT_EQ(is_version_newer(a[0], a[1], a[2], a[3], b[0], b[1], b[2], b[3]), newer)
            << a[0] << "." << a[1] << "." << a[2] << "." << a[3];
}

TEST(UpdateCheck, AddressAndTimeoutComeFromTheInterfaceFileWithinLimits)
{
    const t_interface_config fresh;
    EXPECT_EQ(fresh.update_check.address, default_version_address);
    EXPECT_EQ(fresh.update_check.timeout_ms, 10000);

    struct t_case
    {
        const char* xml;
        const char* address;
        int32_t timeout_ms;
    };
    // The file: address gives way to the default one. A timeout of 0 is raised to 100 and
    // 999999999 lowered to 60000, whereas a missing one keeps the default 10000.
    const t_case cases[] = {
        {"<data><update_check><address>http://127.0.0.1:8/v</address><timeout_ms>2500</timeout_ms>"
         "</update_check></data>",
         "http://127.0.0.1:8/v", 2500},
        {"<data><update_check><address>file:///etc/passwd</address><timeout_ms>0</timeout_ms>"
         "</update_check></data>",
         default_version_address, 100},
        {"<data><update_check><timeout_ms>999999999</timeout_ms></update_check></data>",
         default_version_address, 60000},
        {"<data/>", default_version_address, 10000},
    };
    for (const t_case& c : cases)
    {
        pugi::xml_document document;
        ASSERT_TRUE(document.load_string(c.xml));
        // Made anew for each case, so that a value missing from the XML shows the default and not
        // what the case before it read.
        t_interface_config config;
        ASSERT_TRUE(config.read_xml(document));
        EXPECT_EQ(config.update_check.address, c.address) << c.xml;
        EXPECT_EQ(config.update_check.timeout_ms, c.timeout_ms) << c.xml;

        // What is written is the value after the limits were applied, so reading it back must
        // change nothing: the timeout given as 0 is 100 in both configurations.
        pugi::xml_document written;
        config.write_xml(written, false, true, true);
        t_interface_config again;
        ASSERT_TRUE(again.read_xml(written));
        EXPECT_EQ(again.update_check.address, config.update_check.address);
        EXPECT_EQ(again.update_check.timeout_ms, config.update_check.timeout_ms);
    }
}
} // namespace
