/*
 * Works out a document's encoding from its first bytes, reduces the bytes to one character per
 * code unit, and finds the element names opened in that text. The decoder must be built with the
 * encoding the detection returned, and its output goes to the scanner in order. Both keep their
 * unfinished work in members between calls, so a code unit, a name or a comment may be split
 * across blocks. One decoder and one scanner therefore serve one document from its start.
 */
#include "core/xml_bytes.h"

#include <cstdint>
#include <cstring>

namespace
{
bool blank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Setting the bit 0x20 turns an ASCII capital into its small letter: 'L' is 0x4C and becomes 0x6C,
// 'l'. The second argument must already be lower case.
bool letter(unsigned char c, char lower)
{
    return (c | ' ') == static_cast<unsigned char>(lower);
}

// The "encoding" value of an XML declaration at the start of the bytes, the
// way the XML library looks for it: "<?xml" and a blank, then "en" before
// any "?", "encoding", "=" between optional blanks, and a quoted name.
std::string declared_encoding(const char* bytes, std::size_t size)
{
    if (size < 6 || std::memcmp(bytes, "<?xml", 5) != 0 || !blank(bytes[5]))
        return std::string();
    // The first "en" decides: when it does not begin "encoding" the search ends there instead of
    // trying a later one. The bound leaves room for the two bytes compared.
    for (std::size_t i = 6; i + 1 < size; ++i)
    {
        if (bytes[i] == '?')
            return std::string();
        if (bytes[i] != 'e' || bytes[i + 1] != 'n')
            continue;
        std::size_t at = i;
        if (size - at < 8 || std::memcmp(bytes + at, "encoding", 8) != 0)
            return std::string();
        at += 8;
        while (at < size && blank(bytes[at]))
            ++at;
        if (at >= size || bytes[at] != '=')
            return std::string();
        ++at;
        while (at < size && blank(bytes[at]))
            ++at;
        // At the end of the bytes this settles on the single quote without reading past them, and
        // the next test then returns empty.
        const char quote = at < size && bytes[at] == '"' ? '"' : '\'';
        if (at >= size || bytes[at] != quote)
            return std::string();
        const std::size_t start = ++at;
        // A blank, "?" or ">" inside the quotes also stops the name, and the test after the loop
        // then drops it.
        while (at < size && bytes[at] != quote && !blank(bytes[at]) && bytes[at] != '?' && bytes[at] != '>')
            ++at;
        if (at >= size || bytes[at] != quote)
            return std::string();
        return std::string(bytes + start, at - start);
    }
    return std::string();
}

bool is_latin1_name(const std::string& name)
{
    const auto named = [&name](const char* lower)
    {
        if (name.size() != std::strlen(lower))
            return false;
        for (std::size_t i = 0; i < name.size(); ++i)
            if (!(name[i] == lower[i] || letter(static_cast<unsigned char>(name[i]), lower[i])))
                return false;
        return true;
    };
    return named("iso-8859-1") || named("latin1");
}
} // namespace

pugi::xml_encoding xml_bytes_encoding(const char* bytes, std::size_t size)
{
    // The tests below read four bytes, so anything shorter is taken as UTF-8 unread.
    if (size < 4)
        return pugi::encoding_utf8;
    const auto* b = reinterpret_cast<const unsigned char*>(bytes);
    const unsigned d0 = b[0], d1 = b[1], d2 = b[2], d3 = b[3];
    // Byte order marks first, the four-byte ones before the two-byte ones
    // they begin with.
    if (d0 == 0 && d1 == 0 && d2 == 0xfe && d3 == 0xff)
        return pugi::encoding_utf32_be;
    if (d0 == 0xff && d1 == 0xfe && d2 == 0 && d3 == 0)
        return pugi::encoding_utf32_le;
    if (d0 == 0xfe && d1 == 0xff)
        return pugi::encoding_utf16_be;
    if (d0 == 0xff && d1 == 0xfe)
        return pugi::encoding_utf16_le;
    if (d0 == 0xef && d1 == 0xbb && d2 == 0xbf)
        return pugi::encoding_utf8;
    // Then "<" or "<?" in each width.
    if (d0 == 0 && d1 == 0 && d2 == 0 && d3 == '<')
        return pugi::encoding_utf32_be;
    // Must come before the two-byte test further down: 3C 00 00 00 also begins with 3C 00 and
    // would pass for UTF-16.
    if (d0 == '<' && d1 == 0 && d2 == 0 && d3 == 0)
        return pugi::encoding_utf32_le;
    if (d0 == 0 && d1 == '<')
        return pugi::encoding_utf16_be;
    if (d0 == '<' && d1 == 0)
        return pugi::encoding_utf16_le;
    return is_latin1_name(declared_encoding(bytes, size)) ? pugi::encoding_latin1 : pugi::encoding_utf8;
}

t_xml_markup_decoder::t_xml_markup_decoder(pugi::xml_encoding encoding)
{
    switch (encoding)
    {
    case pugi::encoding_utf16_le:
    case pugi::encoding_utf16_be:
        unit_ = 2;
        break;
    case pugi::encoding_utf32_le:
    case pugi::encoding_utf32_be:
        unit_ = 4;
        break;
    default:
        unit_ = 1;
    }
    big_endian_ = encoding == pugi::encoding_utf16_be || encoding == pugi::encoding_utf32_be;
}

void t_xml_markup_decoder::decode(const char* bytes, std::size_t size, std::string& text)
{
    if (unit_ == 1)
    {
        text.append(bytes, size);
        return;
    }
    const auto take = [this, &text](const char* unit)
    {
        uint32_t value = 0;
        // The most significant byte is taken first in either order. For the little-endian unit 3C
        // 00, k = 0 reads the 00 and k = 1 the 3C, giving 0x3C, "<".
        for (std::size_t k = 0; k < unit_; ++k)
            value = value << 8 | static_cast<unsigned char>(unit[big_endian_ ? k : unit_ - 1 - k]);
        // A unit such as 0x3C3E, whose bytes alone look like "<" and ">", becomes a single 0x80,
        // which the scanner never takes for markup.
        text += value < 128 ? static_cast<char>(value) : '\x80';
    };
    std::size_t i = 0;
    // Completes the unit the last block cut. With two-byte units, a block of 5 bytes yields two
    // characters and leaves one byte, which the first byte of the next block joins. A block too
    // short to complete the unit is used up here, so the steps below add nothing.
    while (!pending_.empty() && i < size)
    {
        pending_ += bytes[i++];
        if (pending_.size() == unit_)
        {
            take(pending_.data());
            pending_.clear();
        }
    }
    for (; i + unit_ <= size; i += unit_)
        take(bytes + i);
    pending_.append(bytes + i, size - i);
}

// Reports the collected name and picks the state after it; `next` is the character that ended it.
// The name is empty when everything counts and "<" is followed directly by "/", ">" or a blank, as
// in an end tag, and is then not reported.
bool t_xml_element_scanner::name_ended(char next)
{
    if (!name_.empty() && !opened_(name_))
        return false;
    name_.clear();
    // Once everything counts, quotes are no longer followed, so a "<" inside an attribute value
    // opens a name too.
    if (everything_)
        state_ = t_state::text;
    else
        state_ = next == '>' ? t_state::text : t_state::start_tag;
    return true;
}

bool t_xml_element_scanner::scan(const char* text, std::size_t size)
{
    // The library refuses a document at the first thing below it does not
    // take; what follows it is never built.
    const auto refused_here = [this](char c)
    {
        count_everything();
        name_.clear();
        // A "<" that is itself the refused character already begins the next name.
        state_ = c == '<' ? t_state::name : t_state::text;
    };
    for (std::size_t i = 0; i < size; ++i)
    {
        const char c = text[i];
        switch (state_)
        {
        case t_state::text:
            if (c == '<')
            {
                name_.clear();
                state_ = everything_ ? t_state::name : t_state::markup;
            }
            break;
        case t_state::markup:
            if (c == '!')
            {
                exclamation_.clear();
                state_ = t_state::exclamation;
            }
            else if (c == '?')
            {
                // Starts empty so that the "?" of the opening cannot also serve as the closing
                // one: "<?>" leaves the instruction open.
                last_[0] = last_[1] = 0;
                state_ = t_state::instruction;
            }
            else if (c == '/')
                state_ = t_state::end_tag;
            else if (blank(c) || c == '>' || c == '<')
                refused_here(c);
            else
            {
                name_.assign(1, c);
                state_ = t_state::name;
            }
            break;
        case t_state::name:
            if (blank(c) || c == '/' || c == '>')
            {
                if (!name_ended(c))
                    return false;
            }
            else if (c == '<')
            {
                if (!everything_)
                    count_everything();
                name_.clear();
            }
            else if (name_.size() < name_limit)
                name_ += c;
            break;
        case t_state::start_tag:
            if (c == '"' || c == '\'')
            {
                // Only the same quote closes the value; the other kind, ">" and "<" inside it are
                // passed over.
                quote_ = c;
                state_ = t_state::quoted;
            }
            else if (c == '>')
                state_ = t_state::text;
            else if (c == '<')
                refused_here(c);
            break;
        case t_state::quoted:
            if (c == quote_)
                state_ = t_state::start_tag;
            break;
        case t_state::end_tag:
            if (c == '>')
                state_ = t_state::text;
            else if (c == '<')
                refused_here(c);
            break;
        case t_state::exclamation:
        {
            exclamation_ += c;
            static const char* const openings[] = {"--", "[CDATA[", "DOCTYPE"};
            const char* begun = nullptr;
            // Compares only as many characters as have been seen, so "[CD" still matches
            // "[CDATA[". The openings differ in their first character, so at most one can match.
            for (const char* opening : openings)
                if (std::strncmp(opening, exclamation_.c_str(), exclamation_.size()) == 0)
                    begun = opening;
            if (begun == nullptr || std::strcmp(begun, "DOCTYPE") == 0)
            {
                // "<!ELEMENT" ends up here at its "E", which begins none of the openings.
                if (begun == nullptr)
                    refused_here(c);
                else if (exclamation_ == begun)
                {
                    count_everything();
                    state_ = t_state::text;
                }
            }
            else if (exclamation_ == begun)
            {
                // The dashes of the opening do not count towards the end, so "<!-->" is still an
                // open comment.
                last_[0] = last_[1] = 0;
                state_ = begun[0] == '-' ? t_state::comment : t_state::cdata;
            }
            break;
        }
        case t_state::comment:
        case t_state::cdata:
        {
            const char closing = state_ == t_state::comment ? '-' : ']';
            if (c == '>' && last_[0] == closing && last_[1] == closing)
                state_ = t_state::text;
            // The two characters slide along, so in "]]]>" the last two brackets still close the
            // section.
            last_[0] = last_[1];
            last_[1] = c;
            break;
        }
        case t_state::instruction:
            if (c == '>' && last_[1] == '?')
                state_ = t_state::text;
            last_[0] = last_[1];
            last_[1] = c;
            break;
        }
    }
    return true;
}
