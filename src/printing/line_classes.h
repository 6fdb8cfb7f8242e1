#pragma once
// Which texts of one line a font draws at one height, found without laying
// each one out. The toolkit measures a line with the text layout library
// (Pango), where a line is as tall as the runs it is cut into: each run drawn
// in one font, the font that holds its characters (fallback fonts
// included, picked for the language of the run's script), and each run set
// on the baseline that the line's first run takes from its script (the
// ideographic one for Chinese, the hanging one for Devanagari). So the
// height follows the fonts, the scripts, the directions and the order of
// the runs, not the characters: "橡木 1" in DejaVu Sans 9 is a pixel taller
// than both "橡木" and "1", "Tür 橡木" is not.
//
// Characters are classed by all that decides the runs: their script, their
// bidirectional type, and the font that draws them in each script whose run
// they may fall in, as the library picks it (asked once a character). A
// text's key is the sequence of its characters' classes, a repeat of a
// letter, mark, digit or blank of the same class counting once; texts of one
// key are cut into the same runs of the same fonts, only longer or shorter,
// and so are as tall. Punctuation keeps its own character in its class and
// is never counted once for two: brackets pair across the text, and a single
// separator between two numbers reads differently from two.
//
// A class also names how the library draws its characters where that is
// not in a font's glyphs: an emoji in the font it picks from the emoji fonts
// (a colour font's glyphs stand taller than the line), a character no font
// holds as a box of its code in the font it picks (as tall as that font's
// boxes, not its letters). The joiners and the soft hyphen take no font of
// their own, as blanks do, and change only the shapes of the letters beside
// them (a Devanagari conjunct split, a Persian word's parts kept apart).
//
// Where more decides the height, there is no key and the text is to be
// measured on its own: controls and the other format characters, line and
// paragraph separators, what makes an emoji sequence of the characters
// beside it (the variation selectors, the keycap, tags, skin tones, regional
// indicators, a joiner between two characters that may be emoji), private
// and unassigned characters, text that is not UTF-8.

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

class wxDC;
class wxFont;
typedef struct _PangoContext PangoContext;
typedef struct _PangoFont PangoFont;

class t_line_classes
{
  public:
    // Drawn through the device context in the font; without the text layout
    // library behind the context no text has a key.
    t_line_classes(wxDC& dc, const wxFont& font);
    ~t_line_classes();
    t_line_classes(const t_line_classes&) = delete;
    t_line_classes& operator=(const t_line_classes&) = delete;

    // Every text to be keyed is noted before the first key is asked: the
    // scripts they hold decide what a weak character (a digit, a blank, a
    // mark) may be drawn with.
    void note(const std::string& text);
    // The key of a text of one line; false where it must be measured on its
    // own. Keys are compared with keys of the same classes only.
    bool key(const std::string& text, std::string& key);

    // The bytes of texts classed for their keys on this thread: tests count
    // them to see that a long text is classed from near where it parts from
    // the text keyed before.
    static std::size_t& bytes_classed();

  private:
    typedef std::uint16_t t_class;
    // Where the classing of a text stood at a character of it: the bytes
    // read, the key's length and the last class.
    struct t_resume
    {
        std::size_t at = 0;
        std::size_t key_length = 0;
        t_class last = 0;
        // The number the classes up to here are named by; 0 where not named
        // yet (and at the start, where there are none).
        std::uint32_t prefix = 0;
    };
    // A text is classed whole below this length, where comparing it with
    // the text before costs more than it spares.
    static constexpr std::size_t classed_whole_below = 64;
    // Labels often differ only in their last few bytes (a row's number):
    // they are classed on from at most this many bytes before.
    static constexpr std::size_t resume_spacing = 16;
    // Classes the text on from `from` into `classes`, sized for them, noting
    // points to resume from; false where it has no key.
    bool classes_from(const std::string& text, const t_resume& from, std::string& classes);
    void classify();
    t_class class_of(char32_t c);
    int font_of(const std::string& text, std::size_t offset, char32_t c, bool& holds);

    PangoContext* context = nullptr;
    std::vector<PangoFont*> fonts;
    bool classified = false;
    std::unordered_set<char32_t> used;
    std::vector<char32_t> representatives;
    t_class ascii[128] = {};
    std::unordered_map<char32_t, t_class> others;
    // The characters past ASCII last met, by their lowest bits: the labels
    // of a table repeat them from row to row.
    std::array<char32_t, 256> recently_noted{};
    std::array<std::pair<char32_t, t_class>, 256> recently_classed{};
    // The text last keyed, its key and points along it to resume from.
    std::string last_text;
    std::string last_key;
    std::vector<t_resume> resumes = {t_resume()};
    std::unordered_map<std::string, std::uint32_t> prefixes;
    std::unordered_map<std::string, t_class> classes;
    // What each class is besides its runs: a repeat of it changes only their
    // lengths; it may join an emoji sequence.
    static constexpr unsigned char counted_once = 1;
    static constexpr unsigned char emoji_part = 2;
    std::vector<unsigned char> traits;
    // The zero-width joiner's class, where the texts hold one.
    t_class joiner = 0;
};
