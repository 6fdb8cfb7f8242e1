/*
 * Collects drawing entities in memory and renders them as one complete ASCII DXF text. The add
 * methods only append to vectors; to_text then makes two passes, first counting entities and
 * gathering layer names, then writing header, tables, blocks, entities and objects in that order
 * through a t_group_text buffer. The first pass is needed because the header states the next free
 * handle and the layer table precedes the entities that use it. The fixed frame refers to itself
 * by literal handles, so a handle changed in one helper must be changed in the others that name
 * it.
 */
#include "drawing/dxf_writer.h"

#include "core/atomic_file.h"
#include "core/edge.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace
{
// Arc vertices closer than this to a straight edge keep the bulge 0.
constexpr double smallest_sweep = 1e-6;

// One group: the code on its line, the value on the next (AC1015 ASCII DXF).
class t_group_text
{
  public:
    // The growing file. write_objects appends its last lines here directly, and to_text moves the
    // string out at the end.
    std::string text;

    // The value must hold no line break: a group is exactly two lines, and one more would shift
    // every code and value after it. Free text therefore goes through dxf_text_value first.
    void add(int code, const char* value)
    {
        add_code(code);
        text += value;
        text += '\n';
    }
    void add(int code, const std::string& value) { add(code, value.c_str()); }
    void add_int(int code, long long value) { add(code, std::to_string(value)); }
    // Handles are upper-case hexadecimal without a prefix, so 0x292 is written as 292.
    void add_handle(int code, uint32_t handle)
    {
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "%X", static_cast<unsigned>(handle));
        add(code, buffer);
    }
    // Six decimals like "%lf", independent of the process locale. A value
    // that is not finite would make the file unreadable; it is written as 0.
    void add_real(int code, double value)
    {
        if (!std::isfinite(value))
            value = 0.0;
        // The longest finite double has 309 digits before the point; with a sign, the point and
        // six decimals that is 317 characters, so the conversion cannot run out of room.
        char buffer[400];
        // to_chars writes no terminator, so one byte of the buffer is held back for it.
        const std::to_chars_result r =
            std::to_chars(buffer, buffer + sizeof buffer - 1, value, std::chars_format::fixed, 6);
        *r.ptr = '\0';
        add(code, buffer);
    }
    // The drawing is flat, so z is always written as 0.0.
    void add_point(double x, double y)
    {
        add_real(10, x);
        add_real(20, y);
        add(30, "0.0");
    }
    // Group lines given as "code value" pairs separated by "|".
    void add_pairs(const char* pairs)
    {
        // Only for literals known to hold no "|" within a value. Names and texts from outside go
        // through add, where that character does not split the group.
        const char* p = pairs;
        while (*p)
        {
            const char* end = std::strchr(p, '|');
            const std::string pair = end ? std::string(p, end) : std::string(p);
            // Only the first blank separates, so "3 Solid line" gives code 3 with the value "Solid
            // line". A pair such as "1 " gives an empty value, which still takes up its own line.
            const size_t blank = pair.find(' ');
            add(std::atoi(pair.substr(0, blank).c_str()),
                blank == std::string::npos ? "" : pair.substr(blank + 1));
            // Without a further separator p moves to the terminator, which ends the loop.
            p = end ? end + 1 : p + std::strlen(p);
        }
    }

  private:
    void add_code(int code)
    {
        text += std::to_string(code);
        text += '\n';
    }
};

void append_escaped_code_point(std::string& out, uint32_t code_point)
{
    // At least four digits are written, padded with zeros: U+00E9 becomes \U+00E9.
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "\\U+%04X", static_cast<unsigned>(code_point));
    out += buffer;
}

// The length of the UTF-8 sequence starting at text[i] and its code point;
// 0 when the bytes there are no well-formed sequence.
size_t decode_utf8(const std::string& text, size_t i, uint32_t& code_point)
{
    // Plain char may be signed; without the cast, bytes from 0x80 on would be negative and miss
    // the range tests below.
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    size_t length = 0;
    uint32_t smallest = 0;
    // The lead byte gives the length and the top bits. 0x80 to 0xC1 are continuation bytes or
    // leads of overlong two-byte forms, and from 0xF5 on the value would exceed U+10FFFF, so these
    // are refused.
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2, smallest = 0x80, code_point = lead & 0x1F;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3, smallest = 0x800, code_point = lead & 0x0F;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4, smallest = 0x10000, code_point = lead & 0x07;
    else
        return 0;
    // A sequence cut off by the end of the text is refused before its missing bytes are read.
    if (i + length > text.size())
        return 0;
    // Each continuation byte adds six bits. For C3 A9 the lead leaves 3, and 3 shifted by six plus
    // 0x29 gives 0xE9.
    for (size_t k = 1; k < length; ++k)
    {
        if ((byte(i + k) & 0xC0) != 0x80)
            return 0;
        code_point = (code_point << 6) | (byte(i + k) & 0x3F);
    }
    // Catches what the lead byte alone cannot: overlong forms such as E0 80 80, which decodes to 0
    // instead of at least 0x800, surrogates such as ED A0 80, and values above U+10FFFF.
    if (code_point < smallest || code_point > 0x10FFFF || (code_point >= 0xD800 && code_point <= 0xDFFF))
        return 0;
    return length;
}

// A layer name compared as DXF readers do, without regard to case.
std::string layer_key(const std::string& name)
{
    // Folds ASCII letters only, without the locale. Names arrive already escaped, so an accented
    // letter is a \U+ code here, and its upper and lower case stay two different layers.
    std::string key = name;
    for (char& c : key)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return key;
}

// Writes the HEADER and the empty CLASSES section and leaves the TABLES section open, so the table
// writers must follow directly. The handle seed has to be known by now, although the entities it
// counts come much later.
void write_header(t_group_text& out, int32_t units, uint32_t handle_seed)
{
    out.add_pairs("0 SECTION|2 HEADER|9 $ACADVER|1 AC1015|9 $ACADMAINTVER|70 6|9 $DWGCODEPAGE|3 ANSI_1250|"
                  "9 $INSBASE|10 0.0|20 0.0|30 0.0|9 $EXTMIN|10 0.0|20 0.0|30 0.0|"
                  "9 $EXTMAX|10 420.0|20 297.0|30 0.0|9 $LIMMIN|10 0.0|20 0.0|9 $LIMMAX|10 420.0|20 297.0|"
                  "9 $ORTHOMODE|70 0|9 $LTSCALE|40 1.0|9 $TEXTSIZE|40 2.5|9 $CLAYER|8 0|9 $CELTYPE|6 ByLayer|"
                  "9 $CECOLOR|62 256|9 $DIMSTYLE|2 ISO-25|9 $LUNITS|70 2|9 $LUPREC|70 4|9 $AUNITS|70 0|"
                  "9 $TEXTSTYLE|7 Standard|9 $MEASUREMENT|70 1|9 $CELWEIGHT|370 -1|9 $LWDISPLAY|290 0");
    out.add(9, "$HANDSEED");
    out.add_handle(5, handle_seed);
    out.add(9, "$INSUNITS");
    out.add_int(70, units);
    out.add_pairs(
        "9 $HYPERLINKBASE|1 |9 $STYLESHEET|1 |9 $XEDIT|290 1|9 $CEPSNTYPE|380 0|9 $PSTYLEMODE|290 1|"
        "9 $EXTNAMES|290 1|9 $PSVPSCALE|40 0.0|9 $OLESTARTUP|290 0|0 ENDSEC|"
        "0 SECTION|2 CLASSES|0 ENDSEC|0 SECTION|2 TABLES");
}

// Sets the view in which the drawing opens, from the extents given to the writer. The record has
// the fixed handle EA and belongs to the table with handle 8.
void write_viewport_table(t_group_text& out, double xmin, double ymin, double xmax, double ymax)
{
    out.add_pairs("0 TABLE|2 VPORT|5 8|330 0|100 AcDbSymbolTable|70 1|0 VPORT|5 EA|330 8|"
                  "100 AcDbSymbolTableRecord|100 AcDbViewportTableRecord|2 *Active|70 0|10 0.0|20 0.0|"
                  "11 1.0|21 1.0|12 0.0|22 0.0|13 0.0|23 0.0|14 10.0|24 10.0|15 10.0|25 10.0|16 0.0|26 0.0|"
                  "36 1.0");
    // The view centre divides by 2.1, not 2, as the program always has: the
    // drawing opens slightly off centre, which readers accept.
    out.add_real(17, (xmin + xmax) / 2.1);
    out.add_real(27, (ymin + ymax) / 2.1);
    out.add(37, "0.0");
    const double height = ymax - ymin;
    // The view is a fifth taller than the extents, leaving a margin: a height of 100 gives 120.
    out.add_real(40, height * 1.2);
    // A drawing without height has no aspect ratio; 1 keeps the record valid.
    out.add_real(41, height > 0 ? (xmax - xmin) / height : 1.0);
    out.add_pairs("42 50.0|43 0.0|44 0.0|50 0.0|51 0.0|71 0|72 1000|73 1|74 3|75 0|76 1|77 0|78 0|281 0|65 1|"
                  "110 0.0|120 0.0|130 0.0|111 1.0|121 0.0|131 0.0|112 0.0|122 1.0|132 0.0|79 0|146 0.0|"
                  "1001 ACAD_NAV_VCDISPLAY|1070 3|0 ENDTAB");
}

// Expects a name already passed through dxf_layer_name. Owner 2 is the handle of the LAYER table
// opened in write_tables_and_blocks.
void write_layer_record(t_group_text& out, uint32_t handle, const std::string& name)
{
    out.add(0, "LAYER");
    out.add_handle(5, handle);
    out.add_pairs("330 2|100 AcDbSymbolTableRecord|100 AcDbLayerTableRecord");
    out.add(2, name);
    out.add_pairs("70 0|62 7|6 Continuous|370 -3|390 F");
}

// LTYPE, LAYER (with the extra layers after "0"), STYLE, VIEW, UCS, APPID,
// DIMSTYLE and BLOCK_RECORD tables, then the BLOCKS section. Handles 1 to 30
// and EA (the viewport record), all below the first entity handle.
void write_tables_and_blocks(t_group_text& out, const std::vector<std::string>& extra_layers,
                             uint32_t first_layer_handle)
{
    // The literal stops inside the LAYER table, because the record count and the extra layers
    // depend on the drawing.
    out.add_pairs(
        "0 TABLE|2 LTYPE|5 5|330 0|100 AcDbSymbolTable|70 3|"
        "0 LTYPE|5 14|330 5|100 AcDbSymbolTableRecord|100 AcDbLinetypeTableRecord|2 ByBlock|70 0|"
        "3 |72 65|73 0|40 0.0|"
        "0 LTYPE|5 15|330 5|100 AcDbSymbolTableRecord|100 AcDbLinetypeTableRecord|2 ByLayer|70 0|"
        "3 |72 65|73 0|40 0.0|"
        "0 LTYPE|5 16|330 5|100 AcDbSymbolTableRecord|100 AcDbLinetypeTableRecord|2 Continuous|70 0|"
        "3 Solid line|72 65|73 0|40 0.0|0 ENDTAB|"
        "0 TABLE|2 LAYER|5 2|330 0|100 AcDbSymbolTable");
    // The count includes layer "0", which is always written with the fixed handle 10.
    out.add_int(70, 1 + static_cast<long long>(extra_layers.size()));
    write_layer_record(out, 0x10, "0");
    // Extra layers take consecutive handles in list order. to_text sets the handle seed on that
    // basis, so one record more or less here would put it out of step.
    for (size_t i = 0; i < extra_layers.size(); ++i)
        write_layer_record(out, first_layer_handle + static_cast<uint32_t>(i), extra_layers[i]);
    // Closes the LAYER table, then writes the remaining tables and the blocks. The dimension
    // styles refer to text style 11, and the block records 1F and 1B refer to the layouts 22 and
    // 1E that write_objects creates.
    out.add_pairs(
        "0 ENDTAB|"
        "0 TABLE|2 STYLE|5 3|330 0|100 AcDbSymbolTable|70 2|"
        "0 STYLE|5 11|330 3|100 AcDbSymbolTableRecord|100 AcDbTextStyleTableRecord|2 Standard|70 0|40 0.0|"
        "41 1.0|50 0.0|71 0|42 2.5|3 ARIAL.TTF|4 |"
        "0 STYLE|5 13|330 3|100 AcDbSymbolTableRecord|100 AcDbTextStyleTableRecord|2 Annotative|70 0|40 0.0|"
        "41 1.0|50 0.0|71 0|42 2.5|3 ARIAL.TTF|4 |0 ENDTAB|"
        "0 TABLE|2 VIEW|5 6|330 0|100 AcDbSymbolTable|70 0|0 ENDTAB|"
        "0 TABLE|2 UCS|5 7|330 0|100 AcDbSymbolTable|70 0|0 ENDTAB|"
        "0 TABLE|2 APPID|5 9|330 0|100 AcDbSymbolTable|70 9|"
        "0 APPID|5 12|330 9|100 AcDbSymbolTableRecord|100 AcDbRegAppTableRecord|2 ACAD|70 0|"
        "0 APPID|5 29|330 9|100 AcDbSymbolTableRecord|100 AcDbRegAppTableRecord|2 ACAD_PSEXT|70 0|"
        "0 APPID|5 2A|330 9|100 AcDbSymbolTableRecord|100 AcDbRegAppTableRecord|2 AcadAnnoPO|70 0|"
        "0 APPID|5 2B|330 9|100 AcDbSymbolTableRecord|100 AcDbRegAppTableRecord|2 AcadAnnotative|70 0|"
        "0 APPID|5 2C|330 9|100 AcDbSymbolTableRecord|100 AcDbRegAppTableRecord|2 ACAD_DSTYLE_DIMJAG|70 0|"
        "0 APPID|5 2D|330 9|100 AcDbSymbolTableRecord|100 AcDbRegAppTableRecord|2 ACAD_DSTYLE_DIMTALN|70 0|"
        "0 APPID|5 2E|330 9|100 AcDbSymbolTableRecord|100 AcDbRegAppTableRecord|2 ACAD_MLEADERVER|70 0|"
        "0 APPID|5 2F|330 9|100 AcDbSymbolTableRecord|100 AcDbRegAppTableRecord|2 ACAD_NAV_VCDISPLAY|70 0|"
        "0 APPID|5 30|330 9|100 AcDbSymbolTableRecord|100 AcDbRegAppTableRecord|"
        "2 ACAD_EXEMPT_FROM_CAD_STANDARDS|70 0|0 ENDTAB|"
        "0 TABLE|2 DIMSTYLE|5 A|330 0|100 AcDbSymbolTable|70 2|100 AcDbDimStyleTable|71 0|"
        "0 DIMSTYLE|105 27|330 A|100 AcDbSymbolTableRecord|100 AcDbDimStyleTableRecord|2 Standard|70 0|340 "
        "11|"
        "0 DIMSTYLE|105 28|330 A|100 AcDbSymbolTableRecord|100 AcDbDimStyleTableRecord|2 ISO-25|70 0|"
        "41 2.5|42 0.625|43 3.75|44 1.25|140 2.5|141 2.5|147 0.625|340 11|0 ENDTAB|"
        "0 TABLE|2 BLOCK_RECORD|5 1|330 0|100 AcDbSymbolTable|70 2|"
        "0 BLOCK_RECORD|5 1F|330 1|100 AcDbSymbolTableRecord|100 AcDbBlockTableRecord|2 *Model_Space|340 22|"
        "0 BLOCK_RECORD|5 1B|330 1|100 AcDbSymbolTableRecord|100 AcDbBlockTableRecord|2 *Paper_Space|340 1E|"
        "0 ENDTAB|0 ENDSEC|"
        "0 SECTION|2 BLOCKS|"
        "0 BLOCK|5 20|330 1F|100 AcDbEntity|8 0|100 AcDbBlockBegin|2 *Model_Space|70 0|10 0.0|20 0.0|30 0.0|"
        "3 *Model_Space|1 |"
        "0 ENDBLK|5 21|330 1F|100 AcDbEntity|8 0|100 AcDbBlockEnd|"
        "0 BLOCK|5 1C|330 1B|100 AcDbEntity|67 1|8 0|100 AcDbBlockBegin|2 *Paper_Space|70 0|10 0.0|20 0.0|"
        "30 0.0|3 *Paper_Space|1 |"
        "0 ENDBLK|5 1D|330 1B|100 AcDbEntity|67 1|8 0|100 AcDbBlockEnd|0 ENDSEC");
}

// The handle must be the one listed in the layout dictionary 1A and in the block record given
// here: layout and block record point at each other.
void write_layout(t_group_text& out, const char* handle, const char* name, const char* flags, int tab_order,
                  const char* block_record)
{
    out.add(0, "LAYOUT");
    out.add(5, handle);
    out.add_pairs("102 {ACAD_REACTORS|330 1A|102 }|330 1A|100 AcDbPlotSettings|1 |2 none_device|4 |6 |"
                  "40 0.0|41 0.0|42 0.0|43 0.0|44 0.0|45 0.0|46 0.0|47 0.0|48 0.0|49 0.0|"
                  "140 0.0|141 0.0|142 1.0|143 1.0");
    out.add(70, flags);
    out.add_pairs("72 0|73 0|74 5|7 |75 16|147 1.0|148 0.0|149 0.0|100 AcDbLayout");
    out.add(1, name);
    out.add_pairs("70 1");
    out.add_int(71, tab_order);
    out.add_pairs("10 0.0|20 0.0|11 420.0|21 297.0|12 0.0|22 0.0|32 0.0|14 0.0|24 0.0|34 0.0|15 0.0|25 0.0|"
                  "35 0.0|146 0.0|13 0.0|23 0.0|33 0.0|16 1.0|26 0.0|36 0.0|17 0.0|27 1.0|37 0.0|76 0");
    out.add(330, block_record);
}

// The root dictionary with the group, layout, multiline style, plot settings
// and plot style dictionaries and the objects they name; ends the file.
void write_objects(t_group_text& out)
{
    // In each dictionary a name is followed by the handle of its object, and that object names the
    // dictionary as its owner, so an entry and its object must be changed together.
    out.add_pairs("0 SECTION|2 OBJECTS|"
                  "0 DICTIONARY|5 C|330 0|100 AcDbDictionary|281 1|3 ACAD_GROUP|350 D|3 ACAD_LAYOUT|350 1A|"
                  "3 ACAD_MLINESTYLE|350 17|3 ACAD_PLOTSETTINGS|350 19|3 ACAD_PLOTSTYLENAME|350 E|"
                  "0 DICTIONARY|5 D|102 {ACAD_REACTORS|330 C|102 }|330 C|100 AcDbDictionary|281 1|"
                  "0 DICTIONARY|5 1A|102 {ACAD_REACTORS|330 C|102 }|330 C|100 AcDbDictionary|281 1|"
                  "3 Layout1|350 1E|3 Model|350 22|"
                  "0 DICTIONARY|5 17|102 {ACAD_REACTORS|330 C|102 }|330 C|100 AcDbDictionary|281 1|"
                  "3 Standard|350 18|"
                  "0 DICTIONARY|5 19|102 {ACAD_REACTORS|330 C|102 }|330 C|100 AcDbDictionary|281 1|"
                  "0 ACDBDICTIONARYWDFLT|5 E|102 {ACAD_REACTORS|330 C|102 }|330 C|100 AcDbDictionary|281 1|"
                  "3 Normal|350 F|100 AcDbDictionaryWithDefault|340 F|"
                  "0 ACDBPLACEHOLDER|5 F|102 {ACAD_REACTORS|330 E|102 }|330 E|"
                  "0 MLINESTYLE|5 18|102 {ACAD_REACTORS|330 17|102 }|330 17|100 AcDbMlineStyle|2 Standard|"
                  "70 0|3 |62 256|51 90.0|52 90.0|71 2|49 0.5|62 256|6 BYLAYER|49 -0.5|62 256|6 BYLAYER");
    // Model space is tab 0 on block record 1F and paper space tab 1 on 1B, matching the
    // BLOCK_RECORD table.
    write_layout(out, "22", "Model", "1712", 0, "1F");
    write_layout(out, "1E", "Layout1", "688", 1, "1B");
    // The file ends with EOF and no line feed after it.
    out.add_pairs("0 ENDSEC");
    out.text += "0\nEOF";
}
} // namespace

std::string dxf_text_value(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size())
    {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // Control characters move up by 0x40, so a line feed (0x0A) becomes "^J". This keeps a
        // text of several lines within its single value line.
        if (c < 0x20)
        {
            out += '^';
            out += static_cast<char>(c + 0x40);
            ++i;
        }
        else if (c == '^')
        {
            out += "^ ";
            ++i;
        }
        else if (c == '\\' && (text.compare(i + 1, 2, "U+") == 0 || text.compare(i + 1, 2, "M+") == 0))
        {
            // Only the backslash is escaped; the rest follows as plain characters, so a literal
            // \U+0041 is written as \U+005CU+0041 and reads back as typed. Other backslashes pass
            // through unchanged. At the end of the text compare starts at its size, which is
            // allowed and finds nothing.
            append_escaped_code_point(out, '\\');
            ++i;
        }
        else if (c < 0x7F)
        {
            out += static_cast<char>(c);
            ++i;
        }
        else
        {
            uint32_t code_point = 0;
            // 0x7F is a valid single byte that decode_utf8 would refuse, so its code point and
            // length are set here.
            const size_t length = c == 0x7F ? (code_point = 0x7F, 1) : decode_utf8(text, i, code_point);
            // Both cases give U+FFFD but advance differently: a malformed byte is skipped alone,
            // so decoding resumes at the next one, while a well-formed four-byte character is
            // consumed whole and gives one replacement.
            if (length == 0 || code_point > 0xFFFF)
                code_point = 0xFFFD;
            append_escaped_code_point(out, code_point);
            i += length == 0 ? 1 : length;
        }
    }
    return out;
}

std::string dxf_layer_name(const std::string& name)
{
    if (name.empty())
        return "0";
    // Cleaning has to come before escaping: the escapes contain backslashes, which would otherwise
    // turn into underscores. "A/é" becomes "A_\U+00E9".
    std::string cleaned = name;
    // strchr also finds the terminator of its list, so a zero byte is excluded here and left to
    // dxf_text_value, which writes it as "^@".
    for (char& c : cleaned)
        if (std::strchr("<>/\\\":;?*|=`", c) && c != '\0')
            c = '_';
    return dxf_text_value(cleaned);
}

// Goes further than clear by resetting the units; the extents keep their values until set_extents
// is called.
void t_dxf_writer::init()
{
    clear();
    units = 0;
}

void t_dxf_writer::clear()
{
    lines.clear();
    circles.clear();
    polylines.clear();
    texts.clear();
}

// The extents are taken as given, not derived from the entities; to_text uses them for the opening
// view.
void t_dxf_writer::set_extents(double x_min, double y_min, double x_max, double y_max)
{
    xmin = x_min;
    ymin = y_min;
    xmax = x_max;
    ymax = y_max;
}

void t_dxf_writer::add_rectangle(const char* layer, double x1, double y1, double x2, double y2)
{
    // Four vertices are enough, because to_text marks each polyline as closed and the reader draws
    // the last side.
    add_polyline(layer, 0);
    add_vertex(false, false, x1, y1, 0, 0);
    add_vertex(false, false, x1, y2, 0, 0);
    add_vertex(false, false, x2, y2, 0, 0);
    add_vertex(false, false, x2, y1, 0, 0);
}

void t_dxf_writer::add_polyline(const char* layer, int32_t colour)
{
    // Starts an empty polyline that receives the following add_vertex calls until the next
    // add_polyline or add_rectangle.
    polylines.push_back({{}, layer, colour});
}

void t_dxf_writer::add_vertex(bool is_arc, bool clockwise, double x, double y, double start_angle,
                              double end_angle)
{
    if (polylines.empty())
        return;
    t_dxf_vertex vertex;
    vertex.is_arc = is_arc;
    vertex.x = x;
    vertex.y = y;
    if (is_arc)
    {
        vertex.start_angle = start_angle;
        vertex.end_angle = end_angle;
        vertex.clockwise = clockwise;
        // Direction 1 stands for clockwise, as in the polygon edges the true-shape export passes
        // on.
        vertex.sweep = sweep_between(clockwise ? 1 : 0, start_angle, end_angle, smallest_sweep);
        // The bulge is the tangent of a quarter of the included angle,
        // negative for a clockwise arc.
        if (std::fabs(vertex.sweep) > smallest_sweep)
        {
            // A sweep of 90 degrees gives tan(22.5°), about 0.414, and a half circle gives 1;
            // clockwise they become -0.414 and -1.
            vertex.bulge = std::tan(vertex.sweep * M_PI / 180.0 / 4.0);
            if (clockwise)
                vertex.bulge = -vertex.bulge;
        }
    }
    // The bulge belongs to the edge leaving this vertex, so the last vertex carries that of the
    // closing edge.
    polylines.back().vertices.push_back(vertex);
}

void t_dxf_writer::add_circle(const char* layer, int32_t colour, double centre_x, double centre_y,
                              double radius)
{
    t_dxf_circle circle;
    circle.circle.init_at(centre_x, centre_y, radius);
    circle.layer = layer;
    circle.colour = colour;
    circles.push_back(std::move(circle));
}

void t_dxf_writer::add_text(const char* layer, const char* text, int32_t colour, double x, double y,
                            double height, double box_width, double rotation)
{
    // The values follow the field order of t_dxf_text, where the colour comes last, unlike in the
    // parameters. The box width is stored but to_text does not write it.
    texts.push_back({layer, text, x, y, height, box_width, rotation, colour});
}

void t_dxf_writer::add_line(const char* layer, double x1, double y1, double x2, double y2)
{
    lines.push_back({x1, y1, x2, y2, layer, 0});
}

// Works from the stored entities without changing them, so it can be called repeatedly and between
// additions. Names and texts are kept as given and encoded only here.
std::string t_dxf_writer::to_text() const
{
    // A polyline without vertices is no valid entity; it is left out.
    size_t polyline_count = 0;
    // Empty polylines are skipped here, in the layer pass and in the writing loop alike. If the
    // three differed, entity handles would run into the layer handles or a layer record would be
    // missing.
    for (const t_dxf_polyline& p : polylines)
        polyline_count += p.vertices.empty() ? 0 : 1;
    const uint32_t entity_count = static_cast<uint32_t>(polyline_count + circles.size() + texts.size());

    // Every layer an entity names needs its table record.
    std::vector<std::string> extra_layers;
    // Layer "0" counts as known from the start, because its record is part of the fixed tables.
    std::vector<std::string> keys = {"0"};
    // Adds a layer at its first appearance, in that spelling. "Parts" followed by "PARTS" gives
    // one record named Parts, since two records differing only in case would name the same layer.
    const auto note_layer = [&](const t_cstring& layer)
    {
        const std::string name = dxf_layer_name(layer.str());
        const std::string key = layer_key(name);
        for (const std::string& k : keys)
            if (k == key)
                return;
        keys.push_back(key);
        extra_layers.push_back(name);
    };
    for (const t_dxf_polyline& p : polylines)
        if (!p.vertices.empty())
            note_layer(p.layer);
    for (const t_dxf_circle& c : circles)
        note_layer(c.layer);
    for (const t_dxf_text& t : texts)
        note_layer(t.layer);
    // With three entities the handles 292 to 294 are taken and layers start at 295; two extra
    // layers then make the seed 297.
    const uint32_t first_layer_handle = first_entity_handle + entity_count;
    const uint32_t handle_seed = first_layer_handle + static_cast<uint32_t>(extra_layers.size());

    t_group_text out;
    // Only an estimate to save reallocations; a longer file simply grows the string.
    out.text.reserve(4096 + 256 * static_cast<size_t>(entity_count));
    write_header(out, units, handle_seed);
    write_viewport_table(out, xmin, ymin, xmax, ymax);
    write_tables_and_blocks(out, extra_layers, first_layer_handle);
    out.add_pairs("0 SECTION|2 ENTITIES");

    // Increases by one for each entity written, in the order used for the count, and ends at
    // first_layer_handle.
    uint32_t handle = first_entity_handle;
    for (const t_dxf_polyline& p : polylines)
    {
        if (p.vertices.empty())
            continue;
        out.add(0, "LWPOLYLINE");
        out.add_handle(5, handle++);
        out.add(8, dxf_layer_name(p.layer.str()));
        out.add_int(62, p.colour);
        out.add_pairs("370 -1|6 BYLAYER|100 AcDbEntity|100 AcDbPolyline");
        out.add_int(90, static_cast<long long>(p.vertices.size()));
        // Flag 1 closes the polyline, so its last vertex joins the first.
        out.add_int(70, 1);
        // Group 10 begins a new vertex for the reader, so the bulge has to follow the coordinates
        // it belongs to.
        for (const t_dxf_vertex& v : p.vertices)
        {
            out.add_real(10, v.x);
            out.add_real(20, v.y);
            out.add_real(30, 0.0);
            out.add_real(42, v.bulge);
        }
    }
    for (const t_dxf_circle& c : circles)
    {
        out.add(0, "CIRCLE");
        out.add_handle(5, handle++);
        out.add_pairs("100 AcDbEntity|100 AcDbCircle");
        out.add(8, dxf_layer_name(c.layer.str()));
        out.add_int(62, c.colour);
        out.add_pairs("370 -1|6 BYLAYER");
        out.add_point(c.circle.center.x, c.circle.center.y);
        out.add_real(40, c.circle.radius);
    }
    for (const t_dxf_text& t : texts)
    {
        out.add(0, "TEXT");
        out.add_handle(5, handle++);
        out.add(100, "AcDbEntity");
        out.add(8, dxf_layer_name(t.layer.str()));
        out.add(100, "AcDbText");
        out.add_point(t.x, t.y);
        out.add_real(40, t.height);
        // Encoded at this point, so get_texts still returns the text as it was added.
        out.add(1, dxf_text_value(t.text.str()));
        out.add_real(50, t.rotation);
        out.add(100, "AcDbText");
    }
    out.add_pairs("0 ENDSEC");
    // Must come last, as it also writes the end-of-file marker.
    write_objects(out);
    // out.text is a member, not a local variable, so without the move the whole file would be
    // copied.
    return std::move(out.text);
}

bool t_dxf_writer::write_file(const std::string& path, std::string* failure) const
{
    // The complete text is built in memory before the file is touched.
    return write_file_atomically(path, to_text(), failure);
}
