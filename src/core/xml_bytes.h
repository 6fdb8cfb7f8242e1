#pragma once
// An XML file's bytes looked at before the parser builds its document, which
// takes several times the file's size: the encoding the parser reads them
// in, and the elements they open. Counting "<piece" in the raw bytes saw
// nothing of a UTF-16 file (two million pieces went through, 1.3 GB), and
// counted pieces inside comments that the parser never makes.

#include <pugixml.hpp>

#include <cstddef>
#include <functional>
#include <string>

// The encoding of a document from its first bytes, by the rules the XML
// library itself guesses with (a byte order mark, "<" or "<?" in UTF-16 or
// UTF-32, an ISO-8859-1 or latin1 declaration, else UTF-8). The loader hands
// it to the parser, so that what is counted before the parse and what is
// parsed are read alike.
pugi::xml_encoding xml_bytes_encoding(const char* bytes, std::size_t size);

// Turns a document's bytes, a block at a time, into one character per code
// unit of its encoding: code units below 128 as themselves, every other one
// as 0x80. Markup is all ASCII, so the elements of the text can be found
// whatever its encoding.
class t_xml_markup_decoder
{
  public:
    explicit t_xml_markup_decoder(pugi::xml_encoding encoding);
    // Appends the characters of the block to `text`; a code unit cut by the
    // block's end waits for the next block.
    void decode(const char* bytes, std::size_t size, std::string& text);

  private:
    std::size_t unit_ = 1;
    bool big_endian_ = false;
    std::string pending_;
};

// Finds the elements a document opens, in text decoded as above, a block at
// a time, the way the XML library reads its markup: comments, CDATA
// sections, processing instructions and quoted attribute values open none.
// Past anything the library would refuse, and after a document type
// declaration, which it reads by rules of its own, every "<" followed by a
// name counts again, so that a malformed file is never counted short.
class t_xml_element_scanner
{
  public:
    // Told the name of each element opened (its first name_limit characters
    // when longer); returns false to end the scan.
    using t_opened = std::function<bool(const std::string& name)>;
    static constexpr std::size_t name_limit = 64;

    explicit t_xml_element_scanner(t_opened opened) : opened_(std::move(opened)) {}
    // False once `opened` has ended the scan.
    bool scan(const char* text, std::size_t size);

  private:
    enum class t_state
    {
        text,
        markup,
        name,
        start_tag,
        quoted,
        end_tag,
        exclamation,
        comment,
        cdata,
        instruction
    };
    bool name_ended(char next);
    // Anything the scanner does not follow the library through: from here
    // on every "<" and name counts.
    void count_everything() { everything_ = true; }

    t_opened opened_;
    t_state state_ = t_state::text;
    bool everything_ = false;
    std::string name_;
    // How much of "--", "[CDATA[" or "DOCTYPE" after "<!" has been seen, and
    // which of them.
    std::string exclamation_;
    // The last characters of a comment, CDATA section or instruction, for
    // its end.
    char last_[2] = {0, 0};
    char quote_ = 0;
};
