/*
 * Checks how a picture is kept as bytes with a small header, written to XML as base64 text, and
 * read from or saved to files. A type of 1 marks compressed image data as it stands in a file, and
 * 0 marks plain pixels; reading, saving and relabelling all depend on it. Refused XML and failed
 * file loads must leave a picture without bytes, which is why those tests start from one that has
 * some. The last test covers picture files looked up by name within a library folder.
 */
#include "model/library_file_name.h"
#include "model/picture.h"

#include "model_test_files.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// Only asks whether the path exists, so a folder counts too.
bool file_exists(const std::string& path)
{
    struct stat status;
    return stat(path.c_str(), &status) == 0;
}

// Builds a picture of type 1, the type load_file gives and the one save_file writes out.
t_picture picture_of(const std::string& bytes)
{
    t_picture picture;
    picture.type = 1;
    picture.data.assign(bytes.begin(), bytes.end());
    return picture;
}

// Copies by range instead of as a C string, so zero bytes inside the data are kept.
std::string bytes_of(const t_picture& picture)
{
    return std::string(picture.data.begin(), picture.data.end());
}

// The returned node belongs to the document, so the caller must keep the document alive while
// using it. The check is an EXPECT because ASSERT macros cannot be used in a function that returns
// a value.
pugi::xml_node parse(pugi::xml_document& document, const char* xml)
{
    EXPECT_TRUE(document.load_string(xml));
    return document.child("picture");
}
} // namespace

TEST(Picture, Base64RoundTripKeepsEveryFieldAndByte)
{
    std::string bytes;
    // Covers the 256 possible byte values, including zero, so a step that stops at a terminator or
    // mishandles signed characters shows up.
    for (int i = 0; i < 256; ++i)
        bytes += static_cast<char>(i);
    t_picture picture = picture_of(bytes);
    picture.width = 16;
    picture.height = 8;
    picture.num_channels = 2;
    picture.compressed = 1;

    pugi::xml_document document;
    pugi::xml_node element = document.append_child("picture");
    ASSERT_TRUE(picture.write_xml(element));
    EXPECT_STREQ(element.child("data_length").text().get(), "256");
    EXPECT_STREQ(element.child("compressed").text().get(), "1");
    EXPECT_STREQ(element.child("type").text().get(), "1");
    const std::string text = element.child("data").text().get();
    // 85 groups of three bytes take 340 characters, and the one byte left over takes two more.
    EXPECT_EQ(text.size(), 342u); // 256 bytes: 85 groups of four and three characters, no padding
    // The alphabet has '-' and '_' where ordinary base64 has '+' and '/', so a standard decoder
    // would not read this text.
    EXPECT_EQ(text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"),
              std::string::npos);

    t_picture back;
    ASSERT_TRUE(back.read_xml(element));
    EXPECT_EQ(bytes_of(back), bytes);
    EXPECT_EQ(back.width, 16u);
    EXPECT_EQ(back.height, 8u);
    EXPECT_EQ(back.num_channels, 2u);
    EXPECT_EQ(back.compressed, 1);
    EXPECT_EQ(back.type, 1);
    EXPECT_TRUE(back.has_compressed_data());
    EXPECT_FALSE(back.has_plain_data());
}

TEST(Picture, ShortDataTakesTwoThreeAndFourCharacters)
{
    const struct
    {
        const char* bytes;
        // One byte over gives two characters: ff splits into 111111 and 11 padded with zeros to
        // 110000, which are 63 and 48, or "_w". Two bytes give three characters and three give
        // four.
        const char* text;
    } cases[] = {{"\xff", "_w"}, {"ab", "YWI"}, {"abc", "YWJj"}};
    for (const auto& c : cases)
    {
        pugi::xml_document document;
        pugi::xml_node element = document.append_child("picture");
        picture_of(c.bytes).write_xml(element);
        EXPECT_STREQ(element.child("data").text().get(), c.text);
    }
}

TEST(Picture, EmptyPictureWritesZeroLengthAndReadsBackWithoutBytes)
{
    pugi::xml_document document;
    pugi::xml_node element = document.append_child("picture");
    t_picture().write_xml(element);
    EXPECT_STREQ(element.child("data_length").text().get(), "0");
    // The data element is written even when there are no bytes; only its text is empty.
    ASSERT_TRUE(element.child("data"));
    EXPECT_STREQ(element.child("data").text().get(), "");
    // Starts with old bytes and type 1, so the checks below prove that reading replaces them.
    t_picture back = picture_of("old");
    EXPECT_TRUE(back.read_xml(element));
    EXPECT_EQ(back.data_length(), 0u);
    EXPECT_EQ(back.type, 0);
}

TEST(Picture, LengthsTheDataDoesNotBackAreRefused)
{
    // "YWJj" decodes to the three bytes "abc", so only an announced length of 3 matches it. A
    // mismatch either way is refused, as the length must never claim bytes that are not there.
    const char* const refused[] = {
        // negative
        "<picture><data_length>-1</data_length><type>1</type><data>YWJj</data></picture>",
        // announced more than the text decodes to
        "<picture><data_length>4</data_length><type>1</type><data>YWJj</data></picture>",
        // far more than any text could hold
        "<picture><data_length>2147483647</data_length><type>1</type><data>YWJj</data></picture>",
        // the text decodes to more than announced
        "<picture><data_length>2</data_length><type>1</type><data>YWJj</data></picture>",
        // no text at all
        "<picture><data_length>3</data_length><type>1</type></picture>",
    };
    for (const char* xml : refused)
    {
        pugi::xml_document document;
        t_picture picture = picture_of("old bytes");
        EXPECT_FALSE(picture.read_xml(parse(document, xml))) << xml;
        EXPECT_EQ(picture.data_length(), 0u) << xml;
        EXPECT_TRUE(picture.data.empty()) << xml;
    }
    pugi::xml_document document;
    t_picture picture;
    EXPECT_TRUE(picture.read_xml(
        parse(document, "<picture><data_length>3</data_length><data>YWJj</data></picture>")));
    EXPECT_EQ(bytes_of(picture), "abc");
    EXPECT_EQ(picture.type, 0); // missing children read as 0
}

TEST(Picture, FilesRoundTripByteForByte)
{
    model_temp_folder folder;
    std::string bytes(1000, '\0');
    // The values wrap at 256, and since 7 is odd they run through every byte value, zero included.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i * 7);
    write_whole_file(folder.file("in.png"), bytes);

    t_picture picture;
    ASSERT_TRUE(picture.load_file(folder.file("in.png")));
    EXPECT_EQ(picture.data_length(), 1000u);
    EXPECT_EQ(picture.type, 1);
    // Loading a file does not work out dimensions; these fields stay 0 until something else fills
    // them.
    EXPECT_EQ(picture.width + picture.height + picture.num_channels + picture.compressed, 0u);
    ASSERT_TRUE(picture.save_file(folder.file("out.png")));
    EXPECT_EQ(read_whole_file(folder.file("out.png")), bytes);

    EXPECT_FALSE(picture.save_file(""));
    t_picture raw = picture;
    // Plain pixels are not written as an image file: the call reports success, yet no file
    // appears. A true result alone therefore does not mean that a file exists.
    raw.type = 0;
    EXPECT_TRUE(raw.save_file(folder.file("raw.png")));
    EXPECT_FALSE(file_exists(folder.file("raw.png")));

    write_whole_file(folder.file("empty.png"), "");
    EXPECT_FALSE(picture.load_file(folder.file("empty.png")));
    EXPECT_EQ(picture.data_length(), 0u);
    // Refilled because the failed load above already emptied it; otherwise the next check would
    // prove nothing.
    picture = picture_of("x");
    EXPECT_FALSE(picture.load_file(folder.file("missing.png")));
    EXPECT_EQ(picture.data_length(), 0u);
}

TEST(Picture, AssignCopyAndRelabel)
{
    t_picture picture = picture_of("abcdefgh");
    picture.assign(picture);
    EXPECT_EQ(bytes_of(picture), "abcdefgh");
    t_picture copy;
    copy.assign(picture);
    // Changing the source after copying shows that the copy has its own bytes.
    picture.data[0] = 'z';
    EXPECT_EQ(bytes_of(copy), "abcdefgh");

    // 2 x 2 pixels of 3 bytes need 12 bytes: the 8 bytes are not relabelled.
    copy.width = 2;
    copy.height = 2;
    copy.num_channels = 3;
    EXPECT_FALSE(copy.mark_decoded());
    EXPECT_EQ(copy.type, 1);
    EXPECT_EQ(copy.data_length(), 8u);
    // Now 2 x 2 x 1 = 4 bytes are enough. The picture is relabelled as plain and cut to the first
    // four of its eight bytes.
    copy.num_channels = 1;
    EXPECT_TRUE(copy.mark_decoded());
    EXPECT_EQ(copy.type, 0);
    EXPECT_EQ(bytes_of(copy), "abcd");
}

TEST(Picture, LibraryPictureNamesStayInTheirFolder)
{
    EXPECT_TRUE(is_plain_file_name("oak.png"));
    // Both kinds of slash are refused, and so are two dots in a row anywhere, even in the
    // otherwise harmless "x..png".
    for (const char* name : {"", ".", "..", "../oak.png", "sub/oak.png", "/etc/passwd", "a\\b.png", "x..png"})
        EXPECT_FALSE(is_plain_file_name(name)) << name;

    model_temp_folder folder;
    write_whole_file(folder.file("oak.png"), "OAK");
    t_picture picture;
    EXPECT_TRUE(load_library_picture(picture, (folder.path + "/"), "oak.png"));
    EXPECT_EQ(bytes_of(picture), "OAK");
    EXPECT_FALSE(load_library_picture(picture, (folder.path + "/") + "sub/", "../oak.png"));
    EXPECT_FALSE(save_library_picture(picture, (folder.path + "/"), "../escaped.png"));
    // The picture still holds "OAK": a name refused before loading leaves the bytes alone, unlike
    // load_file on a missing file, which empties them.
    EXPECT_TRUE(save_library_picture(picture, (folder.path + "/"), "copy.png"));
    EXPECT_EQ(read_whole_file(folder.file("copy.png")), "OAK");
    // A bitmap is not read, only emptied.
    write_whole_file(folder.file("oak.bmp"), "BMP");
    EXPECT_TRUE(load_library_picture(picture, (folder.path + "/"), "oak.bmp"));
    EXPECT_EQ(picture.data_length(), 0u);
    // No name: nothing happens.
    picture = picture_of("kept");
    EXPECT_TRUE(load_library_picture(picture, (folder.path + "/"), ""));
    EXPECT_EQ(bytes_of(picture), "kept");
}
