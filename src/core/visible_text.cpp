/*
 * Cuts a text to a number of characters as a reader sees them, where a letter with its marks, a
 * flag or a joined emoji counts as one. The walk decodes one code point at a time, asks whether it
 * continues the character before it, and hands it to a callback that may stop the walk. A shared
 * counter makes that decision, so the three public cutting functions end at the same place for the
 * same limit. Two further functions turn the size of a room into such a limit. Malformed bytes
 * pass through as code points of one byte.
 */
#include "core/visible_text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>

namespace
{
// Both ends belong to the range.
struct t_range
{
    char32_t first;
    char32_t last;
};

// The combining marks, general categories Mn, Mc and Me of Unicode 14.0:
// each belongs to the letter before it.
// clang-format off
constexpr t_range combining_marks[] = {
    {0x0300, 0x036F}, {0x0483, 0x0489}, {0x0591, 0x05BD}, {0x05BF, 0x05BF}, {0x05C1, 0x05C2}, {0x05C4, 0x05C5},
    {0x05C7, 0x05C7}, {0x0610, 0x061A}, {0x064B, 0x065F}, {0x0670, 0x0670}, {0x06D6, 0x06DC}, {0x06DF, 0x06E4},
    {0x06E7, 0x06E8}, {0x06EA, 0x06ED}, {0x0711, 0x0711}, {0x0730, 0x074A}, {0x07A6, 0x07B0}, {0x07EB, 0x07F3},
    {0x07FD, 0x07FD}, {0x0816, 0x0819}, {0x081B, 0x0823}, {0x0825, 0x0827}, {0x0829, 0x082D}, {0x0859, 0x085B},
    {0x0898, 0x089F}, {0x08CA, 0x08E1}, {0x08E3, 0x0903}, {0x093A, 0x093C}, {0x093E, 0x094F}, {0x0951, 0x0957},
    {0x0962, 0x0963}, {0x0981, 0x0983}, {0x09BC, 0x09BC}, {0x09BE, 0x09C4}, {0x09C7, 0x09C8}, {0x09CB, 0x09CD},
    {0x09D7, 0x09D7}, {0x09E2, 0x09E3}, {0x09FE, 0x09FE}, {0x0A01, 0x0A03}, {0x0A3C, 0x0A3C}, {0x0A3E, 0x0A42},
    {0x0A47, 0x0A48}, {0x0A4B, 0x0A4D}, {0x0A51, 0x0A51}, {0x0A70, 0x0A71}, {0x0A75, 0x0A75}, {0x0A81, 0x0A83},
    {0x0ABC, 0x0ABC}, {0x0ABE, 0x0AC5}, {0x0AC7, 0x0AC9}, {0x0ACB, 0x0ACD}, {0x0AE2, 0x0AE3}, {0x0AFA, 0x0AFF},
    {0x0B01, 0x0B03}, {0x0B3C, 0x0B3C}, {0x0B3E, 0x0B44}, {0x0B47, 0x0B48}, {0x0B4B, 0x0B4D}, {0x0B55, 0x0B57},
    {0x0B62, 0x0B63}, {0x0B82, 0x0B82}, {0x0BBE, 0x0BC2}, {0x0BC6, 0x0BC8}, {0x0BCA, 0x0BCD}, {0x0BD7, 0x0BD7},
    {0x0C00, 0x0C04}, {0x0C3C, 0x0C3C}, {0x0C3E, 0x0C44}, {0x0C46, 0x0C48}, {0x0C4A, 0x0C4D}, {0x0C55, 0x0C56},
    {0x0C62, 0x0C63}, {0x0C81, 0x0C83}, {0x0CBC, 0x0CBC}, {0x0CBE, 0x0CC4}, {0x0CC6, 0x0CC8}, {0x0CCA, 0x0CCD},
    {0x0CD5, 0x0CD6}, {0x0CE2, 0x0CE3}, {0x0D00, 0x0D03}, {0x0D3B, 0x0D3C}, {0x0D3E, 0x0D44}, {0x0D46, 0x0D48},
    {0x0D4A, 0x0D4D}, {0x0D57, 0x0D57}, {0x0D62, 0x0D63}, {0x0D81, 0x0D83}, {0x0DCA, 0x0DCA}, {0x0DCF, 0x0DD4},
    {0x0DD6, 0x0DD6}, {0x0DD8, 0x0DDF}, {0x0DF2, 0x0DF3}, {0x0E31, 0x0E31}, {0x0E34, 0x0E3A}, {0x0E47, 0x0E4E},
    {0x0EB1, 0x0EB1}, {0x0EB4, 0x0EBC}, {0x0EC8, 0x0ECD}, {0x0F18, 0x0F19}, {0x0F35, 0x0F35}, {0x0F37, 0x0F37},
    {0x0F39, 0x0F39}, {0x0F3E, 0x0F3F}, {0x0F71, 0x0F84}, {0x0F86, 0x0F87}, {0x0F8D, 0x0F97}, {0x0F99, 0x0FBC},
    {0x0FC6, 0x0FC6}, {0x102B, 0x103E}, {0x1056, 0x1059}, {0x105E, 0x1060}, {0x1062, 0x1064}, {0x1067, 0x106D},
    {0x1071, 0x1074}, {0x1082, 0x108D}, {0x108F, 0x108F}, {0x109A, 0x109D}, {0x135D, 0x135F}, {0x1712, 0x1715},
    {0x1732, 0x1734}, {0x1752, 0x1753}, {0x1772, 0x1773}, {0x17B4, 0x17D3}, {0x17DD, 0x17DD}, {0x180B, 0x180D},
    {0x180F, 0x180F}, {0x1885, 0x1886}, {0x18A9, 0x18A9}, {0x1920, 0x192B}, {0x1930, 0x193B}, {0x1A17, 0x1A1B},
    {0x1A55, 0x1A5E}, {0x1A60, 0x1A7C}, {0x1A7F, 0x1A7F}, {0x1AB0, 0x1ACE}, {0x1B00, 0x1B04}, {0x1B34, 0x1B44},
    {0x1B6B, 0x1B73}, {0x1B80, 0x1B82}, {0x1BA1, 0x1BAD}, {0x1BE6, 0x1BF3}, {0x1C24, 0x1C37}, {0x1CD0, 0x1CD2},
    {0x1CD4, 0x1CE8}, {0x1CED, 0x1CED}, {0x1CF4, 0x1CF4}, {0x1CF7, 0x1CF9}, {0x1DC0, 0x1DFF}, {0x20D0, 0x20F0},
    {0x2CEF, 0x2CF1}, {0x2D7F, 0x2D7F}, {0x2DE0, 0x2DFF}, {0x302A, 0x302F}, {0x3099, 0x309A}, {0xA66F, 0xA672},
    {0xA674, 0xA67D}, {0xA69E, 0xA69F}, {0xA6F0, 0xA6F1}, {0xA802, 0xA802}, {0xA806, 0xA806}, {0xA80B, 0xA80B},
    {0xA823, 0xA827}, {0xA82C, 0xA82C}, {0xA880, 0xA881}, {0xA8B4, 0xA8C5}, {0xA8E0, 0xA8F1}, {0xA8FF, 0xA8FF},
    {0xA926, 0xA92D}, {0xA947, 0xA953}, {0xA980, 0xA983}, {0xA9B3, 0xA9C0}, {0xA9E5, 0xA9E5}, {0xAA29, 0xAA36},
    {0xAA43, 0xAA43}, {0xAA4C, 0xAA4D}, {0xAA7B, 0xAA7D}, {0xAAB0, 0xAAB0}, {0xAAB2, 0xAAB4}, {0xAAB7, 0xAAB8},
    {0xAABE, 0xAABF}, {0xAAC1, 0xAAC1}, {0xAAEB, 0xAAEF}, {0xAAF5, 0xAAF6}, {0xABE3, 0xABEA}, {0xABEC, 0xABED},
    {0xFB1E, 0xFB1E}, {0xFE00, 0xFE0F}, {0xFE20, 0xFE2F}, {0x101FD, 0x101FD}, {0x102E0, 0x102E0},
    {0x10376, 0x1037A}, {0x10A01, 0x10A03}, {0x10A05, 0x10A06}, {0x10A0C, 0x10A0F}, {0x10A38, 0x10A3A},
    {0x10A3F, 0x10A3F}, {0x10AE5, 0x10AE6}, {0x10D24, 0x10D27}, {0x10EAB, 0x10EAC}, {0x10F46, 0x10F50},
    {0x10F82, 0x10F85}, {0x11000, 0x11002}, {0x11038, 0x11046}, {0x11070, 0x11070}, {0x11073, 0x11074},
    {0x1107F, 0x11082}, {0x110B0, 0x110BA}, {0x110C2, 0x110C2}, {0x11100, 0x11102}, {0x11127, 0x11134},
    {0x11145, 0x11146}, {0x11173, 0x11173}, {0x11180, 0x11182}, {0x111B3, 0x111C0}, {0x111C9, 0x111CC},
    {0x111CE, 0x111CF}, {0x1122C, 0x11237}, {0x1123E, 0x1123E}, {0x112DF, 0x112EA}, {0x11300, 0x11303},
    {0x1133B, 0x1133C}, {0x1133E, 0x11344}, {0x11347, 0x11348}, {0x1134B, 0x1134D}, {0x11357, 0x11357},
    {0x11362, 0x11363}, {0x11366, 0x1136C}, {0x11370, 0x11374}, {0x11435, 0x11446}, {0x1145E, 0x1145E},
    {0x114B0, 0x114C3}, {0x115AF, 0x115B5}, {0x115B8, 0x115C0}, {0x115DC, 0x115DD}, {0x11630, 0x11640},
    {0x116AB, 0x116B7}, {0x1171D, 0x1172B}, {0x1182C, 0x1183A}, {0x11930, 0x11935}, {0x11937, 0x11938},
    {0x1193B, 0x1193E}, {0x11940, 0x11940}, {0x11942, 0x11943}, {0x119D1, 0x119D7}, {0x119DA, 0x119E0},
    {0x119E4, 0x119E4}, {0x11A01, 0x11A0A}, {0x11A33, 0x11A39}, {0x11A3B, 0x11A3E}, {0x11A47, 0x11A47},
    {0x11A51, 0x11A5B}, {0x11A8A, 0x11A99}, {0x11C2F, 0x11C36}, {0x11C38, 0x11C3F}, {0x11C92, 0x11CA7},
    {0x11CA9, 0x11CB6}, {0x11D31, 0x11D36}, {0x11D3A, 0x11D3A}, {0x11D3C, 0x11D3D}, {0x11D3F, 0x11D45},
    {0x11D47, 0x11D47}, {0x11D8A, 0x11D8E}, {0x11D90, 0x11D91}, {0x11D93, 0x11D97}, {0x11EF3, 0x11EF6},
    {0x16AF0, 0x16AF4}, {0x16B30, 0x16B36}, {0x16F4F, 0x16F4F}, {0x16F51, 0x16F87}, {0x16F8F, 0x16F92},
    {0x16FE4, 0x16FE4}, {0x16FF0, 0x16FF1}, {0x1BC9D, 0x1BC9E}, {0x1CF00, 0x1CF2D}, {0x1CF30, 0x1CF46},
    {0x1D165, 0x1D169}, {0x1D16D, 0x1D172}, {0x1D17B, 0x1D182}, {0x1D185, 0x1D18B}, {0x1D1AA, 0x1D1AD},
    {0x1D242, 0x1D244}, {0x1DA00, 0x1DA36}, {0x1DA3B, 0x1DA6C}, {0x1DA75, 0x1DA75}, {0x1DA84, 0x1DA84},
    {0x1DA9B, 0x1DA9F}, {0x1DAA1, 0x1DAAF}, {0x1E000, 0x1E006}, {0x1E008, 0x1E018}, {0x1E01B, 0x1E021},
    {0x1E023, 0x1E024}, {0x1E026, 0x1E02A}, {0x1E130, 0x1E136}, {0x1E2AE, 0x1E2AE}, {0x1E2EC, 0x1E2EF},
    {0x1E8D0, 0x1E8D6}, {0x1E944, 0x1E94A}, {0xE0100, 0xE01EF},
};
// clang-format on

bool in_ranges(char32_t c, const t_range* first, const t_range* last)
{
    // Finds the first range that starts after c, so the one before it is the sole candidate. This
    // needs the table sorted and free of overlaps. 0x0301 lands behind 0x0300 to 0x036F and is
    // inside; 0x0400 lands behind the same range but is past its end.
    const t_range* found = std::upper_bound(
        first, last, c, [](char32_t value, const t_range& range) { return value < range.first; });
    return found != first && c <= std::prev(found)->last;
}

bool is_combining_mark(char32_t c)
{
    // The first test spares Latin text the search; it must not exceed the start of the table.
    return c >= 0x300 && in_ranges(c, std::begin(combining_marks), std::end(combining_marks));
}

constexpr char32_t zero_width_joiner = 0x200D;

// The 26 letters that form flags in pairs.
bool is_regional_indicator(char32_t c)
{
    return c >= 0x1F1E6 && c <= 0x1F1FF;
}

bool is_leading_jamo(char32_t c)
{
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0xA960 && c <= 0xA97C);
}

// Vowels and trailing consonants form one class here, so continues joins them to each other in
// either order.
bool is_vowel_or_trailing_jamo(char32_t c)
{
    return (c >= 0x1160 && c <= 0x11FF) || (c >= 0xD7B0 && c <= 0xD7FB);
}

bool is_hangul_syllable(char32_t c)
{
    return c >= 0xAC00 && c <= 0xD7A3;
}

// Whether `c` belongs to the character `before` is part of (UAX #29's rules
// GB3 to GB12, with the marks of Unicode's tables for Extend and
// SpacingMark). `indicators` counts the regional indicators that end the text
// before `c`.
bool continues(char32_t before, char32_t c, std::size_t indicators)
{
    // Has to come before the control character test, which would otherwise separate the line feed
    // from its carriage return.
    if (before == '\r')
        return c == '\n';
    // A control character takes no marks, so a mark after a tab counts as a character of its own.
    if (before < 0x20 || before == 0x7F)
        return false;
    // A shortcut for plain text: past the carriage return case, nothing below U+0300 joins what
    // precedes it.
    if (c < 0x300)
        return false;
    if (is_combining_mark(c) || c == 0x200C || c == zero_width_joiner)
        return true;
    // Marks outside the categories: Thai and Lao sara am, the halfwidth
    // katakana voice marks, emoji skin tones and tags.
    if (c == 0x0E33 || c == 0x0EB3 || c == 0xFF9E || c == 0xFF9F || (c >= 0x1F3FB && c <= 0x1F3FF) ||
        (c >= 0xE0020 && c <= 0xE007F))
        return true;
    // A pictograph joined on (a family, a profession's emoji).
    if (before == zero_width_joiner && c >= 0xA9)
        return true;
    // An odd number before c means that a flag is half complete. Four indicators in a row see 0,
    // 1, 2 and 3 before them, so the second and the fourth join, which makes two flags.
    if (is_regional_indicator(c))
        return indicators % 2 == 1;
    // Hangul written in parts: a vowel or trailing consonant extends a leading consonant, another
    // of its own class or a whole syllable.
    if (is_vowel_or_trailing_jamo(c))
        return is_leading_jamo(before) || is_vowel_or_trailing_jamo(before) || is_hangul_syllable(before);
    return is_leading_jamo(before) && (is_leading_jamo(c) || is_hangul_syllable(c));
}

// Unicode's stream-safe text format holds at most 30 marks after a letter.
constexpr std::size_t most_marks = 30;

// Counts saturate here: a room of any size, even one past every screen,
// gives a count and never wraps round.
constexpr std::size_t most_characters = std::numeric_limits<std::size_t>::max() / 4;

std::size_t whole_count(double value)
{
    // Written as a negation so that NaN gives 0 too, as zero and negative values do.
    if (!(value > 0))
        return 0;
    // Limited before the cast, since converting a double that does not fit, infinity included, is
    // undefined. Half the maximum leaves room for the 1 that callers add.
    return static_cast<std::size_t>(std::min(std::ceil(value), static_cast<double>(most_characters / 2)));
}
} // namespace

// Returns the code point at `at`, which must lie inside the text. When the lead byte is invalid,
// the sequence runs past the end or a continuation byte is missing, the result is the lead byte
// itself with length 1. The length is therefore never 0 and a caller that adds it always moves on.
char32_t decode_utf8(std::string_view text, std::size_t at, std::size_t& length)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    length = 1;
    if (lead < 0x80)
        return lead;
    const std::size_t count = lead >= 0xF0 && lead <= 0xF4   ? 4
                              : lead >= 0xE0 && lead <= 0xEF ? 3
                              : lead >= 0xC2 && lead <= 0xDF ? 2
                                                             : 1;
    if (count == 1 || at + count > text.size())
        return lead;
    // Keeps the payload bits of the lead byte, five, four or three of them; each further byte adds
    // six.
    char32_t c = lead & (0x7F >> count);
    for (std::size_t i = 1; i < count; ++i)
    {
        if ((byte(at + i) & 0xC0) != 0x80)
            return lead;
        c = (c << 6) | (byte(at + i) & 0x3F);
    }
    length = count;
    return c;
}

// Allows one character for each pixel begun and one more: 100.2 pixels give 102. The result is at
// least 1, even for a negative width or NaN, and characters_in_lines relies on that when it
// divides by it.
std::size_t characters_in_line(double pixels)
{
    return whole_count(pixels) + 1;
}

std::size_t characters_in_lines(double width, double lines)
{
    const std::size_t per_line = characters_in_line(width);
    const std::size_t count = whole_count(lines) + 1;
    // Compares by division because the product itself could wrap round. A width of 100 and 2.5
    // lines give 101 times 4, or 404.
    return count > most_characters / per_line ? most_characters : count * per_line;
}

namespace
{
// A code point of a text as the walk through it meets it.
struct t_code_point
{
    // Position and length are in bytes of the text walked through; the code point before is 0 at
    // the start.
    std::size_t at;
    std::size_t length;
    char32_t value;
    char32_t before;
    // Whether it belongs to the character of the code point before it.
    bool joined;
};

// Hands `take` the code points of `text` in order while it returns true;
// where it stopped.
template <typename T> std::size_t walk(std::string_view text, T take)
{
    std::size_t indicators = 0;
    char32_t before = 0;
    for (std::size_t at = 0; at < text.size();)
    {
        std::size_t length = 1;
        const char32_t c = decode_utf8(text, at, length);
        // A refused code point is not consumed: the offset returned is where it begins, so a cut
        // never falls inside a sequence.
        if (!take(t_code_point{at, length, c, before, at > 0 && continues(before, c, indicators)}))
            return at;
        // Counts the unbroken run of indicators; any other code point ends the run, so flags on
        // its two sides are paired separately.
        indicators = is_regional_indicator(c) ? indicators + 1 : 0;
        before = c;
        at += length;
    }
    return text.size();
}

// The characters of a text's start, counted as visible_start counts them.
struct t_character_count
{
    // The limit, followed by the characters counted so far and the joined code points since the
    // last one counted.
    std::size_t characters;
    std::size_t found = 0;
    std::size_t marks = 0;

    // Whether `c` is within the first `characters` characters.
    bool within(const t_code_point& c)
    {
        // Joined code points are free up to most_marks, and the next one is charged as a new
        // character. With a limit of 1, a letter with 40 marks is cut after the 30th. This bounds
        // the length of the result even for a text that consists of marks.
        if (c.joined && marks < most_marks)
        {
            ++marks;
            return true;
        }
        // A limit of 0 refuses the first code point, which gives an empty result. Joined code
        // points of the last character have already been accepted above, so that character stays
        // whole up to the bound on marks.
        if (found == characters)
            return false;
        ++found;
        marks = 0;
        return true;
    }
};

// The mandatory breaks of Unicode's line breaking (Annex #14: BK, CR, LF, NL).
bool is_line_break(char32_t c)
{
    return (c >= '\n' && c <= '\r') || c == 0x85 || c == 0x2028 || c == 0x2029;
}

// Copies what the counter accepts, drops marks beyond most_marks and, for one line, turns line
// breaks into spaces.
std::string shown_text(std::string_view text, std::size_t characters, bool one_line, bool* cut)
{
    t_character_count count{characters};
    std::string shown;
    // Kept apart from the counter's own tally, which starts again after the 30th mark. This one
    // runs until a code point is not joined, so of a letter with 40 marks the last ten are
    // dropped, although one of them uses up a character of the limit.
    std::size_t marks = 0;
    const auto take = [&](const t_code_point& c)
    {
        if (!count.within(c))
            return false;
        marks = c.joined ? marks + 1 : 0;
        if (one_line && is_line_break(c.value))
        {
            // A carriage return with its line feed gives a single space: the first writes it and
            // the second is skipped.
            if (c.value != '\n' || c.before != '\r')
                shown += ' ';
        }
        else if (marks <= most_marks)
            shown.append(text, c.at, c.length);
        return true;
    };
    const std::size_t end = walk(text, take);
    // Tells whether the walk stopped before the end of the text. Marks dropped on the way do not
    // count as a cut.
    if (cut)
        *cut = end < text.size();
    return shown;
}
} // namespace

// The result is a view into the text passed in and must not outlive it. Being an unbroken piece of
// that text, it keeps the marks and line breaks that the string versions may drop or replace.
std::string_view visible_start(std::string_view text, std::size_t characters)
{
    t_character_count count{characters};
    return text.substr(0, walk(text, [&](const t_code_point& c) { return count.within(c); }));
}

// Line breaks are kept as they are, and the caller is not told whether anything was cut.
std::string visible_text(std::string_view text, std::size_t characters)
{
    return shown_text(text, characters, false, nullptr);
}

// The pointer for the cut flag may be null when the caller has no use for it.
std::string visible_line(std::string_view text, std::size_t characters, bool* cut)
{
    return shown_text(text, characters, true, cut);
}
