#include "printing/line_classes.h"

#include <wx/dc.h>
#include <wx/font.h>
#include <wx/fontutil.h>
#include <wx/graphics.h>

#include <fribidi.h>
#include <pango/pangocairo.h>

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
// but "#", "*" and the digits (emoji only before the keycap or a variation
// selector), and the joiner, the variation selectors, the keycap and the
// tags. The layout library draws an emoji sequence from the emoji fonts.
bool may_be_emoji(char32_t c)
{
    return c == 0xA9 || c == 0xAE || c == 0x200D || c == 0x203C || c == 0x2049 || c == 0x20E0 ||
           c == 0x20E3 || c == 0x2122 || c == 0x2139 || (c >= 0x2190 && c <= 0x21FF) ||
           (c >= 0x2300 && c <= 0x23FF) || c == 0x24C2 || (c >= 0x25A0 && c <= 0x27BF) ||
           (c >= 0x2900 && c <= 0x297F) || (c >= 0x2B00 && c <= 0x2BFF) || c == 0x3030 || c == 0x303D ||
           c == 0x3297 || c == 0x3299 || (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0x1F000 && c <= 0x1FFFF) ||
           (c >= 0xE0000 && c <= 0xE01EF);
}

// What the layout library does more with than draw it in a font: breaks a
// line or an item at it, draws it from the emoji fonts, or shows it as a
// box of its code.
bool measured_on_its_own(char32_t c)
{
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
        return may_be_emoji(c) || g_unichar_get_script(c) == G_UNICODE_SCRIPT_UNKNOWN;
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
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte < 0x80)
        {
            ascii_used[byte / 64] |= std::uint64_t{1} << (byte % 64);
            ++at;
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
    key.clear();
    t_class last = on_its_own;
    for (std::size_t at = 0; at < text.size();)
    {
        const auto byte = static_cast<unsigned char>(text[at]);
        t_class c = on_its_own;
        if (byte < 0x80)
        {
            c = ascii[byte];
            ++at;
        }
        else
        {
            char32_t character = 0;
            if (!next_character(text, at, character))
                return false;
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
        if (c == last && counted_once[c])
            continue;
        append_number(key, c, 2);
        last = c;
    }
    return true;
}

// The font the layout library draws the character at `offset` of `text`
// in, as an index into `fonts`; -1 where the font does not hold it.
int t_line_classes::font_of(const std::string& text, std::size_t offset, char32_t c)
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
    if (font && pango_font_has_char(font, c))
    {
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
    const bool once = counts_once(c);
    std::string what;
    append_number(what, static_cast<std::uint32_t>(script), 2);
    append_number(what, static_cast<std::uint32_t>(fribidi_get_bidi_type(c)), 4);
    what += once ? '1' : '0';
    if (!once)
        append_number(what, c, 4);
    if (is_blank(c))
        what += 'b';
    else
    {
        // A character of a script is drawn in a run of its script; a weak
        // one (common to scripts, or a mark) in the run of any script the
        // texts hold, or of none.
        std::vector<std::string> probes;
        if (real_script(script))
            probes.push_back(std::string());
        else
        {
            probes.push_back(std::string());
            for (const char32_t r : representatives)
                probes.push_back(utf8(r));
        }
        const std::string own = utf8(c);
        for (const std::string& before : probes)
        {
            const int font = font_of(before + own, before.size(), c);
            if (font < 0)
                return on_its_own;
            append_number(what, static_cast<std::uint32_t>(font), 2);
        }
    }
    const auto found = classes.find(what);
    if (found != classes.end())
        return found->second;
    if (classes.size() + 1 >= 0xFFFF)
        return on_its_own;
    const auto made = static_cast<t_class>(classes.size() + 1);
    classes.emplace(what, made);
    counted_once.push_back(once);
    return made;
}

void t_line_classes::classify()
{
    classified = true;
    std::vector<char32_t> all;
    for (char32_t c = 0; c < 128; ++c)
        if (ascii_used[c / 64] >> (c % 64) & 1u)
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
    counted_once.assign(1, 0);
    for (const char32_t c : all)
    {
        const t_class found = class_of(c);
        if (c < 128)
            ascii[c] = found;
        else
            others.emplace(c, found);
    }
}
