// The look at an XML file's bytes before its parse: the same elements are
// found however the file's blocks cut its code units and its markup.

#include "core/xml_bytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace
{
// Checks that element names and the encoding can be read from raw bytes. A document is widened to
// units of 1, 2 or 4 bytes, cut into blocks, and passed through encoding detection, decoder and
// scanner. The decoder and the scanner live across the blocks of one document, so a unit or tag
// left half read by one call must be finished by the next. A second test asks the detection alone
// about short beginnings.
std::string encoded(const std::string& text, int unit, bool big_endian)
{
    std::string bytes;
    // The unsigned type keeps bytes above 0x7F from being sign-extended before the shift. For '<'
    // (0x3C) in two big-endian bytes, k = 0 shifts by 8 and gives 00, k = 1 shifts by 0 and gives
    // 3C.
    for (const unsigned char c : text)
        for (int k = 0; k < unit; ++k)
            bytes += static_cast<char>(c >> (8 * (big_endian ? unit - 1 - k : k)) & 0xff);
    return bytes;
}

// The names opened, the bytes handed over `block` bytes at a time.
std::vector<std::string> opened_names(const std::string& bytes, std::size_t block)
{
    std::vector<std::string> names;
    t_xml_markup_decoder decoder(xml_bytes_encoding(bytes.data(), bytes.size()));
    t_xml_element_scanner scanner(
        [&names](const std::string& name)
        {
            names.push_back(name);
            return true;
        });
    // The last block may be shorter: 10 bytes in blocks of 4 are handed over as 4, 4 and 2.
    for (std::size_t at = 0; at < bytes.size(); at += block)
    {
        std::string text;
        decoder.decode(bytes.data() + at, std::min(block, bytes.size() - at), text);
        scanner.scan(text.data(), text.size());
    }
    return names;
}
} // namespace

TEST(XmlBytes, BlocksMayCutCodeUnitsAndMarkupAnywhere)
{
    // The <no/> elements sit in a comment, a CDATA section and a processing instruction, so none
    // may be reported. The quoted "<!--" must not start a comment, nor the quoted ">" end its tag.
    const std::string document = "<data a='<!--'><!-- <no/> --><piece/><![CDATA[<no/>]]><?keep <no/>?>"
                                 "<row x=\">\">\xC3\xA9</row><pieces/></data>";
    const std::vector<std::string> expected = {"data", "piece", "row", "pieces"};
    for (const auto& [unit, big_endian] : {std::pair(1, false), std::pair(2, false), std::pair(2, true),
                                           std::pair(4, false), std::pair(4, true)})
    {
        const std::string bytes = unit == 1 ? document : encoded(document, unit, big_endian);
        // With 4-byte units, blocks of 3 cut at offsets 3, 6 and 9, so the units break at
        // different places.
        for (std::size_t block = 1; block <= 9; ++block)
            EXPECT_EQ(opened_names(bytes, block), expected) << unit << " " << big_endian << " " << block;
    }
}

TEST(XmlBytes, EncodingFromTheFirstBytes)
{
    // Strings with zero bytes carry an explicit length, since a plain literal would end at the
    // first zero. FF FE 00 00 also begins with the UTF-16 mark, so the longer mark has to win.
    const struct
    {
        std::string bytes;
        pugi::xml_encoding encoding;
    } cases[] = {
        {"<dat", pugi::encoding_utf8},
        {"<a", pugi::encoding_utf8},
        {"\xEF\xBB\xBF<", pugi::encoding_utf8},
        {std::string("\xFF\xFE<\0", 4), pugi::encoding_utf16_le},
        {std::string("\xFE\xFF\0<", 4), pugi::encoding_utf16_be},
        {std::string("<\0d\0", 4), pugi::encoding_utf16_le},
        {std::string("\0<\0d", 4), pugi::encoding_utf16_be},
        {std::string("\xFF\xFE\0\0", 4), pugi::encoding_utf32_le},
        {std::string("\0\0\xFE\xFF", 4), pugi::encoding_utf32_be},
        {std::string("<\0\0\0", 4), pugi::encoding_utf32_le},
        {std::string("\0\0\0<", 4), pugi::encoding_utf32_be},
        {"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><data/>", pugi::encoding_latin1},
        {"<?xml version='1.0' encoding = 'Latin1'?><data/>", pugi::encoding_latin1},
        {"<?xml version=\"1.0\" encoding=\"UTF-16\"?><data/>", pugi::encoding_utf8},
        {"<?xml version=\"1.0\"?><data encoding=\"latin1\"/>", pugi::encoding_utf8},
    };
    for (const auto& c : cases)
        EXPECT_EQ(xml_bytes_encoding(c.bytes.data(), c.bytes.size()), c.encoding) << c.bytes;
}
