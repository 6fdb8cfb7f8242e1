#include "printing/line_classes.h"

#include <wx/dc.h>
#include <wx/font.h>
#include <wx/fontutil.h>
#include <wx/graphics.h>

#include <fribidi.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cstring>
#include <map>

namespace
{
// No class: the text holding the character is measured on its own.
constexpr std::uint16_t on_its_own = 0;

// Strict UTF-8: no overlong forms, surrogates or code points past Unicode.
bool next_character(const std::string& text, std::size_t& at, char32_t& c)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80)
    {
        c = lead;
        ++at;
        return true;
    }
    std::size_t length = 0;
    char32_t least = 0;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2, c = lead & 0x1Fu, least = 0x80;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3, c = lead & 0x0Fu, least = 0x800;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4, c = lead & 0x07u, least = 0x10000;
    else
        return false;
    if (text.size() - at < length)
        return false;
    for (std::size_t i = 1; i < length; ++i)
    {
        if ((byte(at + i) & 0xC0u) != 0x80u)
            return false;
        c = (c << 6) | (byte(at + i) & 0x3Fu);
    }
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return false;
    at += length;
    return true;
}

std::string utf8(char32_t c)
{
    gchar bytes[6];
    return std::string(bytes, static_cast<std::size_t>(g_unichar_to_utf8(c, bytes)));
}

bool real_script(GUnicodeScript script)
{
    return script != G_UNICODE_SCRIPT_COMMON && script != G_UNICODE_SCRIPT_INHERITED &&
           script != G_UNICODE_SCRIPT_UNKNOWN && script != G_UNICODE_SCRIPT_INVALID_CODE;
}

// Characters that are, or join into, emoji, by Unicode's emoji data: every
// character of the Emoji property, with its neighbours in the symbol blocks,
// but "#", "*" and the digits (emoji only in a sequence), and the joiner, the
// variation selectors, the keycap and the tags.
bool may_be_emoji(char32_t c)
{
    return c == 0xA9 || c == 0xAE || c == 0x200D || c == 0x203C || c == 0x2049 || c == 0x20E0 ||
           c == 0x20E3 || c == 0x2122 || c == 0x2139 || (c >= 0x2190 && c <= 0x21FF) ||
           (c >= 0x2300 && c <= 0x23FF) || c == 0x24C2 || (c >= 0x25A0 && c <= 0x27BF) ||
           (c >= 0x2900 && c <= 0x297F) || (c >= 0x2B00 && c <= 0x2BFF) || c == 0x3030 || c == 0x303D ||
           c == 0x3297 || c == 0x3299 || (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0x1F000 && c <= 0x1FFFF) ||
           (c >= 0xE0000 && c <= 0xE01EF);
}

constexpr char32_t zero_width_joiner = 0x200D;

// What makes an emoji sequence of the characters before it, drawn from the
// emoji fonts as one (Unicode's emoji sequences, as the layout library scans
// them): the variation selectors, the keycap and the enclosing backslash, the
// tags, the skin tones and the regional indicators, two of which make a flag.
// Without them an emoji is drawn as its character alone, whatever stands
// beside it.
bool makes_emoji_sequences(char32_t c)
{
    return (c >= 0xFE00 && c <= 0xFE0F) || c == 0x20E0 || c == 0x20E3 || (c >= 0xE0000 && c <= 0xE01EF) ||
           (c >= 0x1F1E6 && c <= 0x1F1FF) || (c >= 0x1F3FB && c <= 0x1F3FF);
}

// What a zero-width joiner joins into one emoji when it stands between two:
// every character that may be an emoji, and the keycap bases.
bool joins_into_emoji(char32_t c)
{
    return (may_be_emoji(c) && c != zero_width_joiner) || (c >= '0' && c <= '9') || c == '#' || c == '*';
}

// Format characters drawn in no font of their own, which take the run they
// stand in as blanks do (the layout library picks no font for a format
// character): the joiner and the non-joiner, which choose the shapes of the
// letters beside them (a conjunct, the parts of a Persian word), and the soft
// hyphen, shown only where a line breaks.
bool takes_its_run(char32_t c)
{
    return c == 0xAD || c == 0x200C || c == zero_width_joiner;
}

// What the layout library does more with than draw it in a font: breaks a
// line or an item at it, makes an emoji sequence of it, or shows it as a box
// of its code whatever its neighbours.
bool measured_on_its_own(char32_t c)
{
    if (takes_its_run(c))
        return false;
    if (makes_emoji_sequences(c))
        return true;
    switch (g_unichar_type(c))
    {
    case G_UNICODE_CONTROL:
    case G_UNICODE_FORMAT:
    case G_UNICODE_UNASSIGNED:
    case G_UNICODE_PRIVATE_USE:
    case G_UNICODE_SURROGATE:
    case G_UNICODE_LINE_SEPARATOR:
    case G_UNICODE_PARAGRAPH_SEPARATOR:
        return true;
    default:
        return g_unichar_get_script(c) == G_UNICODE_SCRIPT_UNKNOWN;
    }
}

// Blanks pick no font of their own: they go with the run they stand in.
bool is_blank(char32_t c)
{
    return g_unichar_type(c) == G_UNICODE_SPACE_SEPARATOR && c != 0x1680;
}

// A repeat that changes nothing but the length of a run: letters, marks,
// digits and blanks, but no separator (a single one between two numbers
// takes their direction, two do not).
bool counts_once(char32_t c)
{
    const FriBidiCharType bidi = fribidi_get_bidi_type(c);
    if (bidi == FRIBIDI_TYPE_ES || bidi == FRIBIDI_TYPE_CS)
        return false;
    switch (g_unichar_type(c))
    {
    case G_UNICODE_UPPERCASE_LETTER:
    case G_UNICODE_LOWERCASE_LETTER:
    case G_UNICODE_TITLECASE_LETTER:
    case G_UNICODE_MODIFIER_LETTER:
    case G_UNICODE_OTHER_LETTER:
    case G_UNICODE_NON_SPACING_MARK:
    case G_UNICODE_SPACING_MARK:
    case G_UNICODE_ENCLOSING_MARK:
    case G_UNICODE_DECIMAL_NUMBER:
        return true;
    default:
        return is_blank(c);
    }
}

// Whether the eight bytes of `text` at `at` are all ASCII.
bool eight_ascii(const std::string& text, std::size_t at)
{
    std::uint64_t eight = 0;
    std::memcpy(&eight, text.data() + at, 8);
    return (eight & 0x8080808080808080u) == 0;
}

// How many bytes two texts share at their start, compared a block at a time:
// the labels of a table may run to hundreds of bytes alike but for their
// ends, and a byte at a time took longer than classing what follows.
std::size_t shared_start(const std::string& a, const std::string& b)
{
    const std::size_t size = std::min(a.size(), b.size());
    constexpr std::size_t block = 64;
    std::size_t at = 0;
    while (size - at >= block && std::memcmp(a.data() + at, b.data() + at, block) == 0)
        at += block;
    for (; size - at >= 8; at += 8)
    {
        std::uint64_t x = 0;
        std::uint64_t y = 0;
        std::memcpy(&x, a.data() + at, 8);
        std::memcpy(&y, b.data() + at, 8);
        if (x != y)
            break;
    }
    while (at < size && a[at] == b[at])
        ++at;
    return at;
}

// A key begins with the number of the classes it goes on from.
constexpr int prefix_bytes = 4;

void append_number(std::string& to, std::uint32_t n, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        to += static_cast<char>((n >> (8 * i)) & 0xFFu);
}
} // namespace

t_line_classes::t_line_classes(wxDC& dc, const wxFont& font)
{
    wxGraphicsContext* graphics = dc.GetGraphicsContext();
    auto* cairo = graphics ? static_cast<cairo_t*>(graphics->GetNativeContext()) : nullptr;
    if (!cairo || !font.IsOk() || !font.GetNativeFontInfo())
        return;
    // As the toolkit's measuring makes its layouts: a context of the same
    // cairo context, the font's description and the default language.
    context = pango_cairo_create_context(cairo);
    pango_context_set_font_description(context, font.GetNativeFontInfo()->description);
}

t_line_classes::~t_line_classes()
{
    for (PangoFont* font : fonts)
        g_object_unref(font);
    if (context)
        g_object_unref(context);
}

void t_line_classes::note(const std::string& text)
{
    for (std::size_t at = 0; at < text.size();)
    {
        // Every ASCII character is classed whether noted or not: they are
        // passed over, eight at a time where none of eight bytes has its high
        // bit set.
        if (static_cast<unsigned char>(text[at]) < 0x80)
        {
            ++at;
            while (text.size() - at >= 8 && eight_ascii(text, at))
                at += 8;
            continue;
        }
        char32_t c = 0;
        if (!next_character(text, at, c))
            return;
        char32_t& seen = recently_noted[c % recently_noted.size()];
        if (seen != c)
            used.insert(c);
        seen = c;
    }
}

bool t_line_classes::key(const std::string& text, std::string& key)
{
    if (!context)
        return false;
    if (!classified)
        classify();
    // A short text is classed whole, after the number of no classes.
    if (text.size() < classed_whole_below)
    {
        last_text.clear();
        resumes.resize(1);
        key.assign(prefix_bytes + 2 * text.size(), '\0');
        return classes_from(text, t_resume{0, prefix_bytes, on_its_own, 0}, key);
    }
    // Labels of a table often differ only at their ends ("Shelf, oak veneer,
    // ... 17"): the text is classed from the last point it shares with the
    // text keyed before, and its key is the number of the classes up to there
    // (named the first time a text goes on from them) and the classes after.
    // Texts of one key are still of one sequence of classes; of texts of one
    // sequence, those that go on from other points are measured apart.
    const std::size_t shared = shared_start(text, last_text);
    while (resumes.back().at > shared)
        resumes.pop_back();
    t_resume& from = resumes.back();
    if (from.at > 0 && from.prefix == 0)
        from.prefix = prefixes
                          .try_emplace(last_key.substr(0, from.key_length),
                                       static_cast<std::uint32_t>(prefixes.size() + 1))
                          .first->second;
    const t_resume start = from;
    // The last key holds the classes up to there; a character adds at most
    // one class of two bytes.
    last_key.resize(start.key_length + 2 * (text.size() - start.at));
    if (!classes_from(text, start, last_key))
    {
        // Where the text has no key, the points past the failure are unknown.
        last_text.clear();
        resumes.resize(1);
        return false;
    }
    last_text.replace(shared, std::string::npos, text, shared, std::string::npos);
    key.clear();
    append_number(key, start.prefix, prefix_bytes);
    key.append(last_key, start.key_length, std::string::npos);
    return true;
}

std::size_t& t_line_classes::bytes_classed()
{
    static thread_local std::size_t count = 0;
    return count;
}

bool t_line_classes::classes_from(const std::string& text, const t_resume& from, std::string& classes)
{
    bytes_classed() += text.size() - from.at;
    // Written through a pointer, what the loop reads held where a write
    // through it cannot change them: a table's labels may hold hundreds of
    // characters each, every one classed.
    char* const begin = classes.data();
    char* end = begin + from.key_length;
    const char* const bytes = text.data();
    const std::size_t size = text.size();
    const unsigned char* const trait = traits.data();
    const t_class joining = joiner;
    t_class last = from.last;
    std::size_t next_resume = from.at + resume_spacing;
    for (std::size_t at = from.at; at < size;)
    {
        if (at >= next_resume)
        {
            resumes.push_back({at, static_cast<std::size_t>(end - begin), last});
            next_resume = at + resume_spacing;
        }
        const auto byte = static_cast<unsigned char>(bytes[at]);
        t_class c = on_its_own;
        if (byte < 0x80)
        {
            c = ascii[byte];
            ++at;
        }
        else
        {
            std::size_t next = at;
            char32_t character = 0;
            if (!next_character(text, next, character))
                return false;
            at = next;
            auto& seen = recently_classed[character % recently_classed.size()];
            if (seen.first != character)
            {
                const auto found = others.find(character);
                seen = {character, found != others.end() ? found->second : on_its_own};
            }
            c = seen.second;
        }
        if (c == on_its_own)
            return false;
        // A joiner between two characters that may be emoji joins them into
        // one emoji sequence.
        if (joining != on_its_own &&
            ((c == joining && trait[last] & emoji_part) || (last == joining && trait[c] & emoji_part)))
            return false;
        // Without a branch: whether a class repeats changes at random along
        // a label.
        const unsigned repeat = static_cast<unsigned>(c == last) & trait[c] & counted_once;
        end[0] = static_cast<char>(c & 0xFFu);
        end[1] = static_cast<char>(c >> 8);
        end += 2 - 2 * repeat;
        last = c;
    }
    classes.resize(static_cast<std::size_t>(end - begin));
    return true;
}

// The font the layout library draws the character at `offset` of `text`
// in, as an index into `fonts`, and whether that font holds it (else it
// shows the character as a box of its code); -1 where no font is given.
int t_line_classes::font_of(const std::string& text, std::size_t offset, char32_t c, bool& holds)
{
    GList* items = pango_itemize(context, text.data(), 0, static_cast<int>(text.size()), nullptr, nullptr);
    PangoFont* font = nullptr;
    for (GList* i = items; i; i = i->next)
    {
        const auto* item = static_cast<const PangoItem*>(i->data);
        if (static_cast<std::size_t>(item->offset) <= offset &&
            offset < static_cast<std::size_t>(item->offset + item->length))
            font = item->analysis.font;
    }
    int index = -1;
    if (font)
    {
        holds = pango_font_has_char(font, c);
        for (std::size_t f = 0; f < fonts.size() && index < 0; ++f)
            if (fonts[f] == font)
                index = static_cast<int>(f);
        if (index < 0)
        {
            fonts.push_back(static_cast<PangoFont*>(g_object_ref(font)));
            index = static_cast<int>(fonts.size()) - 1;
        }
    }
    g_list_free_full(items, reinterpret_cast<GDestroyNotify>(pango_item_free));
    return index;
}

t_line_classes::t_class t_line_classes::class_of(char32_t c)
{
    if (measured_on_its_own(c))
        return on_its_own;
    const GUnicodeScript script = g_unichar_get_script(c);
    std::string fonts_of_runs;
    bool missing = false;
    // Blanks and the format characters that take their run pick no font.
    if (!is_blank(c) && !takes_its_run(c))
    {
        // A character of a script is drawn in a run of its script; a weak
        // one (common to scripts, or a mark) in the run of any script the
        // texts hold, or of none.
        std::vector<std::string> probes;
        probes.push_back(std::string());
        if (!real_script(script))
            for (const char32_t r : representatives)
                probes.push_back(utf8(r));
        const std::string own = utf8(c);
        for (const std::string& before : probes)
        {
            bool holds = true;
            const int font = font_of(before + own, before.size(), c, holds);
            if (font < 0)
                return on_its_own;
            append_number(fonts_of_runs, static_cast<std::uint32_t>(font), 2);
            fonts_of_runs += holds ? 'h' : 'm';
            missing = missing || !holds;
        }
    }
    // A box of a character's code is as tall as its font's boxes, whatever
    // the code; its own character keeps it from standing for another.
    const bool once = counts_once(c) && !missing;
    const bool emoji = joins_into_emoji(c);
    std::string what;
    append_number(what, static_cast<std::uint32_t>(script), 2);
    append_number(what, static_cast<std::uint32_t>(fribidi_get_bidi_type(c)), 4);
    what += once ? '1' : '0';
    what += emoji ? 'e' : 'n';
    if (!once)
        append_number(what, c, 4);
    what += fonts_of_runs.empty() ? "b" : fonts_of_runs;
    const auto found = classes.find(what);
    if (found != classes.end())
        return found->second;
    if (classes.size() + 1 >= 0xFFFF)
        return on_its_own;
    const auto made = static_cast<t_class>(classes.size() + 1);
    classes.emplace(what, made);
    traits.push_back(static_cast<unsigned char>((once ? counted_once : 0) | (emoji ? emoji_part : 0)));
    return made;
}

void t_line_classes::classify()
{
    classified = true;
    std::vector<char32_t> all;
    for (char32_t c = 0; c < 128; ++c)
        all.push_back(c);
    all.insert(all.end(), used.begin(), used.end());
    // One character of each script the texts hold stands for its runs.
    std::map<int, char32_t> scripts;
    for (const char32_t c : all)
    {
        const GUnicodeScript script = g_unichar_get_script(c);
        if (real_script(script) && !measured_on_its_own(c))
            scripts.try_emplace(static_cast<int>(script), c);
    }
    for (const auto& script : scripts)
        representatives.push_back(script.second);
    traits.assign(1, 0);
    for (const char32_t c : all)
    {
        const t_class found = class_of(c);
        if (c < 128)
            ascii[c] = found;
        else
            others.emplace(c, found);
        if (c == zero_width_joiner)
            joiner = found;
    }
}
