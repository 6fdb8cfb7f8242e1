/*
 * Sorts raw elements in place, splits and quotes delimited text, converts bytes to and from
 * URL-safe base64, and checks or converts text encodings. The functions keep no state between
 * calls. The UTF-8 functions walk a text by the length utf8_sequence_length gives, where 0 means a
 * malformed byte, and each decides for itself whether to fail or to escape it. Both Windows-1252
 * directions share one table, which keeps them inverse to each other. The XML functions use their
 * own test, which looks for forbidden characters and lets other malformed bytes pass.
 */
#include "core/text_helpers.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <iterator>
#include <utility>

// Each pass runs from the back and carries the greatest remaining element to the front. With a
// compare of a - b, 1 3 2 becomes 3 1 2 in the first pass and 3 2 1 in the second. Elements are
// moved as plain bytes, so their type must be trivially copyable.
bool bubble_sort(void* array, int count, std::size_t element_size, t_compare_function compare)
{
    if (count < 2 || !array || element_size == 0)
        return false;
    unsigned char* bytes = static_cast<unsigned char*>(array);
    auto at = [&](int i) { return bytes + static_cast<std::size_t>(i) * element_size; };
    bool moved = false;
    int lowest = 0; // pairs in front of this index are in their final order
    for (;;)
    {
        int last_exchange = -1;
        for (int i = count - 2; i >= lowest; --i)
        {
            // Exchanges on a strictly negative result, so elements that compare equal never pass
            // each other and the sort stays stable.
            if (compare(at(i), at(i + 1)) < 0)
            {
                swap_bytes(at(i), at(i + 1), element_size);
                last_exchange = i;
                moved = true;
            }
        }
        if (last_exchange < 0)
            break;
        // The last exchange of a pass is its foremost one, and everything up to that index is
        // settled. The bound grows with every pass, so the loop ends even when a tolerant compare
        // is not transitive.
        lowest = last_exchange + 1;
        if (lowest > count - 2)
            break;
    }
    return moved;
}

// The two ranges must not partly overlap; the same address twice leaves the bytes as they were.
void swap_bytes(void* a, void* b, std::size_t n)
{
    unsigned char* x = static_cast<unsigned char*>(a);
    unsigned char* y = static_cast<unsigned char*>(b);
    for (std::size_t i = 0; i < n; ++i)
    {
        const unsigned char t = x[i];
        x[i] = y[i];
        y[i] = t;
    }
}

std::string delimited_field(const std::string& text, char separator)
{
    if (text.find_first_of(std::string{separator, '"', '\n', '\r'}) == std::string::npos)
        return text;
    return csv_quoted(text);
}

std::string csv_quoted(const std::string& text)
{
    std::string quoted = "\"";
    for (char c : text)
    {
        // A quote is written twice, so 5" pipe becomes "5"" pipe".
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

bool next_csv_field(const char* text, char separator, char* buffer, std::size_t capacity, int* length)
{
    *length = 0;
    // Emptied before any return, so a false result leaves an empty string in the buffer, not the
    // previous field.
    if (capacity > 0)
        buffer[0] = '\0';
    if (!text || text[0] == '\0')
        return false;
    int n = 0;
    // Quotes have no special meaning here: a separator between quotes ends the field as well.
    while (text[n] != '\0' && text[n] != separator && text[n] != '\n')
        ++n;
    *length = n;
    // The length is already set but nothing is copied. For "a;b" the first call gives "a" and
    // true; the call on "b" gives false with length 1 and an empty buffer, so the caller can take
    // the rest from the text itself.
    if (text[n] == '\0')
        return false;
    if (capacity > 0)
    {
        const std::size_t copied =
            static_cast<std::size_t>(n) < capacity ? static_cast<std::size_t>(n) : capacity - 1;
        std::memcpy(buffer, text, copied);
        buffer[copied] = '\0';
    }
    return true;
}

namespace
{
// Indexed by a six-bit value; base64url_value is the inverse and must change with it.
const char base64url_alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

int base64url_value(char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '-')
        return 62;
    if (c == '_')
        return 63;
    return -1;
}
} // namespace

// Collects bits and writes a character for every six. The byte 0xFF gives 63, "_", and leaves two
// bits, 3; these are shifted up to 48, "w", so the result is "_w". On -1 the output already holds
// the characters that fitted.
int base64url_encode(int input_length, const unsigned char* input, int output_capacity, char* output)
{
    int written = 0;
    unsigned int bits = 0;
    int bit_count = 0;
    auto put = [&](unsigned int value)
    {
        if (written >= output_capacity)
            return false;
        output[written++] = base64url_alphabet[value & 63];
        return true;
    };
    for (int i = 0; i < input_length; ++i)
    {
        bits = (bits << 8) | input[i];
        bit_count += 8;
        while (bit_count >= 6)
        {
            bit_count -= 6;
            if (!put(bits >> bit_count))
                return -1;
        }
        bits &= (1u << bit_count) - 1;
    }
    if (bit_count > 0 && !put(bits << (6 - bit_count)))
        return -1;
    // The terminator is written if there is room and is not counted, so a caller that needs a C
    // string provides one character more than the text takes.
    if (written < output_capacity)
        output[written] = '\0';
    return written;
}

// Reverses the encoder: "_w" gives twelve bits, of which eight form 0xFF and the last four are
// dropped. White space is skipped, so wrapped text can be read. A foreign character ends the data
// without an error, and the count returned covers the bytes before it.
int base64url_decode(int input_length, const char* input, int output_capacity, unsigned char* output)
{
    int written = 0;
    unsigned int bits = 0;
    int bit_count = 0;
    for (int i = 0; i < input_length; ++i)
    {
        const char c = input[i];
        if (std::isspace(static_cast<unsigned char>(c)))
            continue;
        const int value = base64url_value(c);
        if (value < 0) // "=", the end of the text or any foreign character ends the data
            break;
        bits = (bits << 6) | static_cast<unsigned int>(value);
        bit_count += 6;
        if (bit_count >= 8)
        {
            bit_count -= 8;
            if (written >= output_capacity)
                return -1;
            output[written++] = static_cast<unsigned char>(bits >> bit_count);
            bits &= (1u << bit_count) - 1;
        }
    }
    return written;
}

namespace
{
// The length of the well-formed UTF-8 sequence at `at`, or 0.
std::size_t utf8_sequence_length(const std::string& text, std::size_t at)
{
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF; // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
    {
        length = 3;
        // A smaller second byte after E0 would be an overlong form, and a larger one after ED a
        // surrogate. E0 80 80 therefore gives 0.
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    }
    else if (lead >= 0xF0 && lead <= 0xF4)
    {
        length = 4;
        // F0 needs at least 0x90 to pass U+FFFF, and F4 at most 0x8F to stay within U+10FFFF.
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    }
    else
        return 0;
    if (at + length > text.size() || byte(at + 1) < low || byte(at + 1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (byte(at + i) < 0x80 || byte(at + i) > 0xBF)
            return 0;
    return length;
}
} // namespace

bool is_well_formed_utf8(const std::string& text)
{
    for (std::size_t at = 0; at < text.size();)
    {
        const std::size_t length = utf8_sequence_length(text, at);
        if (length == 0)
            return false;
        at += length;
    }
    return true;
}

namespace
{
// Code points of the Windows-1252 bytes 0x80 to 0x9F; the rest equal their byte.
const char16_t upper_controls[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                     0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                     0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                     0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The code point of the well-formed sequence of `length` bytes at `at`.
char32_t utf8_code_point(const std::string& text, std::size_t at, std::size_t length)
{
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    if (length == 1)
        return byte(at);
    // The shift leaves the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for two, three or
    // four bytes. E2 82 AC gives 2, then 0x82, then 0x20AC.
    char32_t code = byte(at) & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i)
        code = (code << 6) | (byte(at + i) & 0x3F);
    return code;
}
} // namespace

bool windows_1252_from_utf8(const std::string& text, std::string& bytes)
{
    // The output must be a different string from the text, which this would empty. After a failure
    // it holds the bytes converted so far.
    bytes.clear();
    bytes.reserve(text.size());
    for (std::size_t at = 0; at < text.size();)
    {
        const std::size_t length = utf8_sequence_length(text, at);
        if (length == 0)
            return false;
        const char32_t code = utf8_code_point(text, at, length);
        at += length;
        if (code < 0x80 || (code >= 0xA0 && code <= 0xFF))
        {
            bytes += static_cast<char>(code);
            continue;
        }
        const char16_t* const end = std::end(upper_controls);
        // The position in the table is the byte less 0x80: U+20AC is found at 0 and becomes 0x80.
        // U+0080 is not in the table and fails.
        const char16_t* const found = std::find(std::begin(upper_controls), end, code);
        if (found == end)
            return false;
        bytes += static_cast<char>(0x80 + (found - std::begin(upper_controls)));
    }
    return true;
}

std::string utf8_from_windows_1252_unless_utf8(const std::string& text)
{
    // The text is judged as a whole: one malformed byte has all of it read as Windows-1252.
    return is_well_formed_utf8(text) ? text : utf8_from_windows_1252(text);
}

std::string utf8_from_windows_1252(const std::string& text)
{
    std::string decoded;
    decoded.reserve(text.size() * 2);
    for (const char c : text)
    {
        const unsigned char byte = static_cast<unsigned char>(c);
        // The code stays below 0x10000, so three bytes are enough: 0xFC becomes C3 BC, and 0x80,
        // by way of U+20AC, becomes E2 82 AC.
        const char16_t code = byte >= 0x80 && byte < 0xA0 ? upper_controls[byte - 0x80] : byte;
        if (code < 0x80)
            decoded += static_cast<char>(code);
        else if (code < 0x800)
        {
            decoded += static_cast<char>(0xC0 | (code >> 6));
            decoded += static_cast<char>(0x80 | (code & 0x3F));
        }
        else
        {
            decoded += static_cast<char>(0xE0 | (code >> 12));
            decoded += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            decoded += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return decoded;
}

std::string escape_invalid_utf8(const std::string& text)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(text.size());
    for (std::size_t at = 0; at < text.size();)
    {
        const std::size_t length = utf8_sequence_length(text, at);
        if (length > 0)
        {
            escaped.append(text, at, length);
            at += length;
            continue;
        }
        // Moves on by one byte, so a sequence cut short after E2 82 is written as \xE2\x82. A
        // backslash in the text is not escaped, so the result cannot be turned back with
        // certainty.
        const unsigned char byte = static_cast<unsigned char>(text[at++]);
        escaped += "\\x";
        escaped += digits[byte >> 4];
        escaped += digits[byte & 15];
    }
    return escaped;
}

namespace
{
// The bytes of the character at `at` when XML 1.0 forbids it, else 0.
std::size_t xml_forbidden_length(const unsigned char* at)
{
    const unsigned char lead = at[0];
    // NUL gives 0 because the callers deal with it themselves, one as the end of the text, the
    // other as a character to replace.
    if (lead < 0x20)
        return lead == '\t' || lead == '\n' || lead == '\r' || lead == 0 ? 0 : 1;
    // U+D800 to U+DFFF (ED A0..BF xx), U+FFFE and U+FFFF (EF BF BE, EF BF BF).
    if (lead == 0xED && at[1] >= 0xA0 && at[1] <= 0xBF && at[2] >= 0x80 && at[2] <= 0xBF)
        return 3;
    // The tests run in order and stop at a NUL, so a sequence cut short by the terminator is not
    // read past it.
    if (lead == 0xEF && at[1] == 0xBF && (at[2] == 0xBE || at[2] == 0xBF))
        return 3;
    return 0;
}
} // namespace

int replace_xml_forbidden_characters(std::string& text)
{
    // A NUL inside the text would end it for every reader of C strings.
    if (!holds_xml_forbidden_characters(text.c_str()) && text.find('\0') == std::string::npos)
        return 0;
    int replaced = 0;
    std::string clean;
    clean.reserve(text.size());
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.c_str());
    for (std::size_t at = 0; at < text.size();)
    {
        const std::size_t length = bytes[at] == 0 ? 1 : xml_forbidden_length(bytes + at);
        if (length == 0)
        {
            clean += text[at++];
            continue;
        }
        // A three-byte character becomes a single space, so the text may get shorter and count as
        // one replacement.
        clean += ' ';
        at += length;
        ++replaced;
    }
    text = std::move(clean);
    return replaced;
}

bool holds_xml_forbidden_characters(const char* text)
{
    // A null text holds nothing forbidden. Stepping by bytes works because the continuation bytes,
    // 0x80 to 0xBF, match none of the lead bytes tested.
    for (const auto* at = reinterpret_cast<const unsigned char*>(text); at && *at; ++at)
        if (xml_forbidden_length(at) > 0)
            return true;
    return false;
}
