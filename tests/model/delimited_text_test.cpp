#include "model/delimited_text.h"

#include "core/text_helpers.h"
#include "model/parts_list.h"
#include "model/stock_list.h"
#include "model/unit_bound.h"
#include "texts/ui_texts.h"

#include "model_test_files.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace
{
t_fractional_number frac(const char* text)
{
    t_fractional_number f;
    f.parse(text, '.');
    return f;
}

std::string describe(const t_part& p)
{
    const t_part_edge_bands& b = p.edge_bands;
    const t_grinding& g = p.grinding;
    return p.length.to_text('.') + "|" + p.width.to_text('.') + "|" + std::to_string(p.quantity) + "|" +
           p.material.str() + "|" + std::to_string(p.allow_rotation) + "|" + p.label.str() + "|" +
           b.top_name.str() + "," + b.left_name.str() + "," + b.bottom_name.str() + "," + b.right_name.str() +
           "|" + g.top.to_text('.') + "," + g.left.to_text('.') + "," + g.bottom.to_text('.') + "," +
           g.right.to_text('.') + "|" + p.customer.str() + "|" + std::to_string(p.grain);
}

std::string repeated(int times, const std::string& line)
{
    std::string bytes;
    for (int i = 0; i < times; ++i)
        bytes += line;
    return bytes;
}

struct import_case
{
    const char* what;
    std::string bytes;
    char decimal_character;
    std::vector<std::string> rows;
    // The first line whose control characters became spaces; 0 for none.
    int replaced_line = 0;
};

t_parts_list imported(const model_temp_folder& folder, const std::string& bytes, char decimal_character,
                      std::string* notice = nullptr)
{
    const std::string path = folder.file("parts.csv");
    write_whole_file(path, bytes);
    t_parts_list list;
    list.rows.resize(2);
    list.saved = 1;
    const t_file_result result = list.import_text(path, ';', decimal_character);
    EXPECT_TRUE(result) << result.message;
    EXPECT_EQ(list.saved, 1);
    if (notice)
        *notice = result.notice;
    return list;
}

// Lists of two rows and their flags, to see that a refused import leaves them.
struct untouched_lists
{
    t_parts_list parts;
    t_stock_list stock;
    untouched_lists()
    {
        parts.rows.resize(2);
        parts.rows[0].label.assign_text("kept");
        parts.saved = 1;
        stock.rows.resize(2);
        stock.rows[0].label.assign_text("kept");
        stock.saved = 1;
    }
    void expect_untouched() const
    {
        ASSERT_EQ(parts.count(), 2);
        EXPECT_EQ(parts.rows[0].label.str(), "kept");
        EXPECT_EQ(parts.saved, 1);
        ASSERT_EQ(stock.count(), 2);
        EXPECT_EQ(stock.rows[0].label.str(), "kept");
        EXPECT_EQ(stock.saved, 1);
    }
};
} // namespace

TEST(DelimitedText, PartsImport)
{
    const import_case cases[] = {
        {"example line", "1200;600;2;Oak;1;Door\n", '.', {"1200|600|2|Oak|1|Door|,,,|0,0,0,0||255"}},
        {"decimal comma", "3 1/2;2,5;1\n", ',', {"3 1/2|2.5|1||255||,,,|0,0,0,0||255"}},
        {"decimal point", "3 1/2;2.5;1\n", '.', {"3 1/2|2.5|1||255||,,,|0,0,0,0||255"}},
        {"short and blank lines", "ab\n;;;;;\n10;5\n \t; ;\n\n", '.', {"10|5|1||255||,,,|0,0,0,0||255"}},
        {"all columns and one too many",
         "10;5;3;Oak;0;Door;T;L;B;R;1/8;0.5;0;1;Smith;extra\n",
         '.',
         {"10|5|3|Oak|0|Door|T,L,B,R|0 1/8,0.5,0,1|Smith|255"}},
        {"empty quantity, rotation above 1", "10;5;;Oak;7\n", '.', {"10|5|0|Oak|1||,,,|0,0,0,0||255"}},
        {"blanks around numbers", " 10 ; 5 1/2 ; 3 ;Oak; 1 \n", '.', {"10|5 1/2|3|Oak|1||,,,|0,0,0,0||255"}},
        // A caption line names the columns; it is not a part.
        {"caption line", "Length;Width;Quantity\n1;2;3\n", '.', {"1|2|3||255||,,,|0,0,0,0||255"}},
        {"the full export's marks and captions",
         "\xEF\xBB\xBF\xEF\xBB\xBFLength;Width;Quantity;Material;Texture\n600,5;300 1/4;2;Oak;-1\n",
         ',',
         {"600.5|300 1/4|2|Oak|0||,,,|0,0,0,0||255"}},
        {"marked first row",
         "\xEF\xBB\xBF"
         "1;2;3\n",
         '.',
         {"1|2|3||255||,,,|0,0,0,0||255"}},
        // The last line keeps its last field without a final line feed...
        {"no final line feed", "100;50;3", '.', {"100|50|3||255||,,,|0,0,0,0||255"}},
        // ...and a line of CR LF keeps no carriage return in its last field.
        {"CR LF",
         "100;50;3;Oak;1;Door\r\n10;5;3;;0;;;;;;;;;;Smith\r\n",
         '.',
         {"100|50|3|Oak|1|Door|,,,|0,0,0,0||255", "10|5|3||0||,,,|0,0,0,0|Smith|255"}},
        {"CR LF without a final line feed",
         "100;50;3;Oak;1;Door\r\n7;7;7;;0;Lid",
         '.',
         {"100|50|3|Oak|1|Door|,,,|0,0,0,0||255", "7|7|7||0|Lid|,,,|0,0,0,0||255"}},
        // A file that is not UTF-8 is read in Windows-1252, field by field as
        // any other, and so is a line of it that happens to be valid UTF-8,
        // as a spreadsheet shows it.
        {"Windows-1252 beside UTF-8",
         "500;700;2;m\xE9lamine;1;Ti\xE8re\xFF \x80\n300;200;1;\xC3\xA9t\xC3\xA9;0;\xE2\x82\xAC 12\n",
         '.',
         {"500|700|2|m\xC3\xA9lamine|1|Ti\xC3\xA8re\xC3\xBF \xE2\x82\xAC|,,,|0,0,0,0||255",
          "300|200|1|\xC3\x83\xC2\xA9t\xC3\x83\xC2\xA9|0|\xC3\xA2\xE2\x80\x9A\xC2\xAC 12|,,,|0,0,0,0||255"}},
        // Every carriage return right before a line feed ends the line, in a
        // file of CR LF lines as in one of line feeds; any other stays in its
        // field.
        {"CR CR LF, a number last",
         "600;400;2\r\r\n500;300;1\r\r\n",
         '.',
         {"600|400|2||255||,,,|0,0,0,0||255", "500|300|1||255||,,,|0,0,0,0||255"}},
        {"CR CR LF, a text last",
         "600;400;2;Eiche\r\r\n500;300;1;Eiche\r\n",
         '.',
         {"600|400|2|Eiche|255||,,,|0,0,0,0||255", "500|300|1|Eiche|255||,,,|0,0,0,0||255"}},
        {"a CR inside a field of a CR LF file",
         "600;400;2;Ei\rche\r\n",
         '.',
         {"600|400|2|Ei\rche|255||,,,|0,0,0,0||255"}},
        // Quoted fields, as spreadsheets write them.
        {"a quoted caption",
         "\"Longueur\";\"Largeur\";\"Quantit\xC3\xA9\"\r\n600;400;2\r\n",
         '.',
         {"600|400|2||255||,,,|0,0,0,0||255"}},
        {"the separator inside quotes",
         "500;400;1;;1;\"Porte haute; vitr\xC3\xA9"
         "e\";;;;;0;0;0;0;Mme Roux;note\n",
         '.',
         {"500|400|1||1|Porte haute; vitr\xC3\xA9"
          "e|,,,|0,0,0,0|Mme Roux|255"}},
        {"a doubled quote inside quotes",
         "600;400;1;;1;\"T\xC3\xBCr 12\"\" breit\"\n",
         '.',
         {"600|400|1||1|T\xC3\xBCr 12\" breit|,,,|0,0,0,0||255"}},
        {"quoted numbers and an empty quoted text",
         "\"600\";\"400,5\";\"2\";\"\";1\n",
         ',',
         {"600|400.5|2||1||,,,|0,0,0,0||255"}},
        {"a quoted line feed in a file of line feeds",
         "716;596;2;;0;\"Porte gauche\nsous \xC3\xA9vier\";;;;;0;0;0;0;Roux\n500;300;1\n",
         '.',
         {"716|596|2||0|Porte gauche\nsous \xC3\xA9vier|,,,|0,0,0,0|Roux|255",
          "500|300|1||255||,,,|0,0,0,0||255"}},
        {"a quoted CR LF in a file of CR LF lines",
         "716;596;2;;0;\"Porte\r\ngauche\";;;;;0;0;0;0;Roux\r\n",
         '.',
         {"716|596|2||0|Porte\r\ngauche|,,,|0,0,0,0|Roux|255"}},
        // A doubled quote right before the separator or a line break is one
        // quote of the field, which goes on.
        {"a doubled quote before the separator inside quotes",
         "600;400;2;\"12\"\";b\";1;x\n",
         '.',
         {"600|400|2|12\";b|1|x|,,,|0,0,0,0||255"}},
        {"a doubled quote before a line feed inside quotes",
         "716;596;2;;0;\"Porte 12\"\"\ngauche\";;;;;0;0;0;0;Roux\n500;300;1\n",
         '.',
         {"716|596|2||0|Porte 12\"\ngauche|,,,|0,0,0,0|Roux|255", "500|300|1||255||,,,|0,0,0,0||255"}},
        {"a quoted line feed in a file of CR lines",
         "716;596;2;;0;\"Porte\ngauche\"\r500;300;1\r",
         '.',
         {"716|596|2||0|Porte\ngauche|,,,|0,0,0,0||255", "500|300|1||255||,,,|0,0,0,0||255"}},
        // A quote that does not open a field, or opens one that no quote
        // closes, is a character.
        {"quotes that are characters",
         "600;400;1;;1;12\" door;\"left;;;;0;0;0;0;\"Roux\n",
         '.',
         {"600|400|1||1|12\" door|\"left,,,|0,0,0,0|\"Roux|255"}},
        // A database's line break in a field (a vertical tab) is a character no
        // XML file may hold: a space each, and the first such line is named.
        {"control characters",
         "1;2;3;;0;\xC2\x81 \xC2\x85\n10;5;1;Oak\x0C;0;top\vshelf;;;;;;;;;A\x01\x1F"
         "B\n",
         '.',
         {"1|2|3||0|\xC2\x81 \xC2\x85|,,,|0,0,0,0||255", "10|5|1|Oak |0|top shelf|,,,|0,0,0,0|A  B|255"},
         2},
        // About 1 MB of quotes that nothing closes: the search for a closing
        // quote goes through the file once, not once for every quote, which
        // takes minutes, past the time CTest gives a test.
        {"a megabyte of unclosed quotes",
         repeated(24000, "600;400;1;\"a;1;\"b;\"c;\"d;\"e;\"f;0;0;0;0;\"g;\"h;\"i;\"j;\"k\n"), '.',
         std::vector<std::string>(24000, "600|400|1|\"a|1|\"b|\"c,\"d,\"e,\"f|0,0,0,0|\"g|255")},
    };
    model_temp_folder folder;
    for (const import_case& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::string notice;
        const t_parts_list list = imported(folder, c.bytes, c.decimal_character, &notice);
        std::vector<std::string> rows;
        for (const t_part& p : list.rows)
            rows.push_back(describe(p));
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(notice, c.replaced_line == 0
                              ? std::string()
                              : fill_text(txt_line_of_file, {quoted_text(folder.file("parts.csv")),
                                                             std::to_string(c.replaced_line)}) +
                                    ": " + txt_control_characters_were_replaced);
    }
}

// A file the imports cannot take changes nothing and says which line failed
// (0 for the file as a whole).
TEST(DelimitedText, ImportsRefuseWhatDoesNotReadAndChangeNothing)
{
    model_temp_folder folder;
    ASSERT_EQ(mkdir(folder.file("folder.csv").c_str(), 0700), 0);
    const std::string long_line = "100;50;2;" + std::string(9990, 'x') + "\n";
    const struct
    {
        const char* what;
        const char* name;
        std::string bytes; // written unless nothing or a folder stands at the name
        char decimal_character;
        t_file_status status;
        int line;
        // What the message says is wrong with the line, where the case is about that;
        std::string says = "";
        // what the imports of sizes alone say, where they say otherwise.
        std::string sizes_say = "";
    } cases[] = {
        {"missing file", "missing.csv", "", '.', t_file_status::missing, 0},
        {"folder", "folder.csv", "", '.', t_file_status::unreadable, 0},
        {"empty file", "empty.csv", "", '.', t_file_status::unreadable, 0},
        {"only short and blank lines", "blank.csv", "ab\n;;;;\n\n", '.', t_file_status::unreadable, 0},
        {"only a caption", "caption.csv", "Length;Width;Quantity\n", '.', t_file_status::unreadable, 0},
        // The separator is right: the number is told, not the separator.
        {"decimal comma read with a point", "comma.csv", "100;50;3\n12,5;600;2\n", '.',
         t_file_status::unreadable, 2,
         "line 2: the Length \"12,5\" is not a number written with \".\" as decimal character"},
        {"decimal point read with a comma", "point.csv", "100;50,5;3\n\n12;1.200;2\n", ',',
         t_file_status::unreadable, 3},
        {"no width", "nowidth.csv", "100;50;3\n1200\n", '.', t_file_status::unreadable, 2,
         "line 2: the width is missing", "line 2: 3 fields expected (Length, Width, Quantity), 1 found"},
        {"no width after a decimal comma", "nowidth_comma.csv", "100;50;3\n12,5\n", ',',
         t_file_status::unreadable, 2, "line 2: the width is missing",
         "line 2: 3 fields expected (Length, Width, Quantity), 1 found"},
        // A spreadsheet's export with commas or tabs between its fields.
        {"fields separated by commas", "commas.csv", "Length,Width,Quantity\n720,560,8\n", '.',
         t_file_status::unreadable, 2,
         "line 2: the fields are not separated by \";\", the separator this import expects"},
        {"fields separated by commas, read with a decimal comma", "commas_decimal.csv", "720,560,8\n", ',',
         t_file_status::unreadable, 1,
         "line 1: the fields are not separated by \";\", the separator this import expects"},
        {"fields separated by tabs", "tabs.csv", "100;50;3\n720\t560\t8\n", '.', t_file_status::unreadable, 2,
         "line 2: the fields are not separated by \";\", the separator this import expects"},
        {"empty length", "nolength.csv", "100;50;3\n;50;3\n", '.', t_file_status::unreadable, 2},
        {"a text where a number stands", "text.csv", "100;50;3\n100;fifty;3\n", '.',
         t_file_status::unreadable, 2},
        {"a caption below the first row", "late.csv", "100;50;3\nLength;Width;Quantity\n", '.',
         t_file_status::unreadable, 2},
        {"fractional quantity", "quantity.csv", "100;50;2.5\n", '.', t_file_status::unreadable, 1},
        {"quantity beyond 32 bits", "huge.csv", "100;50;99999999999\n", '.', t_file_status::unreadable, 1},
        // Quantities by the rule a grid's cell takes a count by.
        {"negative quantity", "negative.csv", "100;50;3\n100;50;-5\n", '.', t_file_status::unreadable, 2},
        {"quantity of the smallest integer", "smallest.csv", "100;50;-2147483648\n", '.',
         t_file_status::unreadable, 1},
        {"signed quantity", "plus.csv", "100;50;+5\n", '.', t_file_status::unreadable, 1},
        {"quantity with a leading zero", "zero.csv", "100;50;07\n", '.', t_file_status::unreadable, 1},
        {"quantity in exponent form", "exponent.csv", "100;50;2e3\n", '.', t_file_status::unreadable, 1},
        {"infinite length", "inf.csv", "1e999;50;3\n", '.', t_file_status::unreadable, 1},
        {"a line too long for the buffer", "long.csv", "1;2;3\n" + long_line, '.', t_file_status::unreadable,
         2},
        // Byte order marks are the file's only before its first caption or row.
        {"a byte order mark at the start of a later line", "late_mark.csv",
         "100;50;3\n\xEF\xBB\xBF"
         "200;50;1\n",
         '.', t_file_status::unreadable, 2},
        // The open measures a last line as any other, so that every file it
        // takes can be saved back.
        {"a last line of 9,999 bytes without a line end", "last.csv",
         "1;2;3\n100;50;2;" + std::string(9990, 'x'), '.', t_file_status::unreadable, 2,
         "line 2: the line is longer than 9,998 characters"},
        // A line of a marked file that is not UTF-8 is read, and written
        // back, in UTF-8: so measured, it must fit as any line.
        {"a marked file's Windows-1252 caption, too long in UTF-8", "marked.csv",
         "\xEF\xBB\xBFL" + std::string(5000, '\xE4') + ";Breite\r\n1;2;3\r\n", '.', t_file_status::unreadable,
         1, "line 1: the line is longer than 9,998 characters"},
        // A row is named by the line an editor shows it starting on.
        {"a row after a caption over two lines", "quoted.csv",
         "\"Long\r\nueur\";\"Largeur\";\"Quantit\xC3\xA9\"\r\n100;fifty;3\r\n", '.',
         t_file_status::unreadable, 3,
         "line 3: the Width \"fifty\" is not a number written with \".\" as decimal character"},
        {"a row over two lines", "two_lines.csv", "1;2;3\n100;50;3;;0;\"Porte\ngauche\";;;;;x\n", '.',
         t_file_status::unreadable, 2},
        // In a file of line feeds a lone CR is a character of its line, which
        // ends no line: the line named is the one an editor shows.
        {"lone CRs in a file of line feeds", "cr_characters.csv", "100;50;3\n\r\r\n100;fifty;3\n", '.',
         t_file_status::unreadable, 3,
         "line 3: the Width \"fifty\" is not a number written with \".\" as decimal character"},
        // A save writes a field that would not read back as it stood quoted
        // anew, its quotes doubled: a line that makes too long could never be
        // saved back, and the open refuses it, naming the line.
        {"an unclosed quote its quotes would take past the limit", "unclosed.csv",
         "1;2;3\n600;300;1;;1;\"" + std::string(9968, 'x') + ";;;;;0;0;0;0;;\n", '.',
         t_file_status::unreadable, 2, "line 2: the line is longer than 9,998 characters"},
        {"a lone quote in a quoted field over two lines, doubled past the limit", "lone_quote.csv",
         "1;2;3\n600;400;1;;1;\"left\n12\" " + std::string(9979, 'x') + "\";;;;;0;0;0;0;;\n", '.',
         t_file_status::unreadable, 3, "line 3: the line is longer than 9,998 characters"},
        {"an unclosed quote in a caption its quotes would take past the limit", "unclosed_caption.csv",
         "Length;\"" + std::string(9988, 'x') + "\n1;2;3\n", '.', t_file_status::unreadable, 1,
         "line 1: the line is longer than 9,998 characters"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        const std::string path = folder.file(c.name);
        if (c.status != t_file_status::missing && std::string(c.name) != "folder.csv")
            write_whole_file(path, c.bytes);
        untouched_lists lists;
        const t_file_result parts = lists.parts.import_text(path, ';', c.decimal_character);
        EXPECT_EQ(parts.status, c.status);
        EXPECT_EQ(parts.line, c.line) << parts.message;
        EXPECT_NE(parts.message.find(path), std::string::npos) << parts.message;
        const std::string file = "\"" + path + "\", ";
        if (!c.says.empty())
        {
            EXPECT_EQ(parts.message, file + c.says);
        }
        const std::string sizes_say = c.sizes_say.empty() ? c.says : c.sizes_say;
        const t_file_result stock = lists.stock.import_sizes(path, ';', c.decimal_character);
        const t_file_result part_sizes = lists.parts.import_sizes(path, ';', c.decimal_character);
        for (const t_file_result* sizes : {&stock, &part_sizes})
        {
            EXPECT_EQ(sizes->status, c.status);
            EXPECT_EQ(sizes->line, c.line) << sizes->message;
            if (!sizes_say.empty())
            {
                EXPECT_EQ(sizes->message, file + sizes_say);
            }
        }
        lists.expect_untouched();
    }

    // The columns only the parts import reads.
    for (const char* bytes : {"100;50;3;Oak;yes\n", "100;50;3;Oak;1;;;;;;0,5\n"})
    {
        SCOPED_TRACE(bytes);
        write_whole_file(folder.file("columns.csv"), bytes);
        untouched_lists lists;
        EXPECT_EQ(lists.parts.import_text(folder.file("columns.csv"), ';', '.').line, 1);
        lists.expect_untouched();
    }

    // What the user is told names the line and the field.
    untouched_lists lists;
    EXPECT_EQ(lists.parts.import_text(folder.file("comma.csv"), ';', '.').message,
              "\"" + folder.file("comma.csv") +
                  "\", line 2: the Length \"12,5\" is not a number written with \".\" as decimal character");
    // A long field by its start, which a message box shows whole.
    write_whole_file(folder.file("field.csv"), "100;50;3\n" + std::string(5000, '9') + "x;600;2\n");
    EXPECT_EQ(lists.parts.import_text(folder.file("field.csv"), ';', '.').message,
              "\"" + folder.file("field.csv") + "\", line 2: the Length \"" + std::string(60, '9') +
                  "...\" is not a number written with \".\" as decimal character");
    EXPECT_EQ(lists.stock.import_sizes(folder.file("negative.csv"), ';', '.').message,
              "\"" + folder.file("negative.csv") + "\", line 2: Invalid number: Quantity \"-5\"");
    EXPECT_EQ(lists.stock.import_sizes(folder.file("exponent.csv"), ';', '.').message,
              "\"" + folder.file("exponent.csv") + "\", line 1: the Quantity \"2e3\" is not a whole number");
}

// A file of binary junk: the refusal quotes the field as the line reads in
// the single-byte code page it is taken to be in (0xFF 0xFE is "\u00FF\u00FE"),
// so the message box never shows an empty text.
TEST(DelimitedText, BytesThatAreNotUtf8AreQuotedReadable)
{
    const std::string path = model_fixture("hostile/empty_error_message_badutf8.csv");
    untouched_lists lists;
    const t_file_result parts = lists.parts.import_text(path, ';', '.');
    EXPECT_EQ(parts.line, 1);
    EXPECT_NE(parts.message.find("\"\xC3\xBF\xC3\xBE\""), std::string::npos) << parts.message;
    EXPECT_EQ(escape_invalid_utf8(parts.message), parts.message);
    const t_file_result stock = lists.stock.import_sizes(path, ';', '.');
    EXPECT_NE(stock.message.find("\"\xC3\xBF\xC3\xBE\""), std::string::npos) << stock.message;
    lists.expect_untouched();
}

TEST(DelimitedText, ShortCsvExportBytesAndItsRoundTrip)
{
    model_temp_folder folder;
    t_parts_list list;
    list.rows.resize(2);
    list.rows[0].length = frac("100 1/2");
    list.rows[0].width = frac("50");
    list.rows[0].quantity = 3;
    list.rows[1].length = frac("100.5");
    list.rows[1].width = frac("12.5");
    list.rows[1].quantity = 1;
    list.saved = 0;
    const std::string path = folder.file("parts.csv");
    ASSERT_TRUE(list.write_csv(path, ';', ','));
    EXPECT_EQ(read_whole_file(path), "100 1/2;50;3;\n100,5;12,5;1;\n");
    EXPECT_EQ(list.saved, 0);

    // Written with the characters the import reads, 12.5 is still 12.5.
    ASSERT_TRUE(list.write_csv(path, text_file_separator, text_file_decimal_character));
    EXPECT_EQ(read_whole_file(path), "100 1/2;50;3;\n100.5;12.5;1;\n");
    t_parts_list back;
    ASSERT_TRUE(back.import_text(path, text_file_separator, text_file_decimal_character));
    ASSERT_EQ(back.count(), 2);
    EXPECT_EQ(back.rows[1].width.to_text('.'), "12.5");
    EXPECT_EQ(back.rows[0].length.to_text('.'), "100 1/2");
    ASSERT_TRUE(back.import_sizes(path, text_file_separator, text_file_decimal_character));
    EXPECT_EQ(back.rows[1].length.to_text('.'), "100.5");

    t_stock_list stock;
    stock.rows.resize(1);
    stock.rows[0].length = frac("2800");
    stock.rows[0].width = frac("2070 1/4");
    stock.rows[0].quantity = 4;
    ASSERT_TRUE(stock.write_csv(path, ',', '.'));
    EXPECT_EQ(read_whole_file(path), "2800,2070 1/4,4,\n");
    EXPECT_FALSE(stock.write_csv(folder.file("missing/stock.csv"), ';', '.'));
}

TEST(DelimitedText, FullExportsWithCaptions)
{
    model_temp_folder folder;
    const std::string path = folder.file("export.csv");
    const std::string bom = "\xEF\xBB\xBF\xEF\xBB\xBF";
    t_parts_list parts;
    ASSERT_TRUE(parts.write_text(path, ';', ','));
    EXPECT_EQ(read_whole_file(path),
              bom + "Length;Width;Quantity;Material;Texture;Label;Edge bands;Edge bands;"
                    "Edge bands;Edge bands;Grinding;Grinding;Grinding;Grinding;Customer\n");

    t_part p;
    p.length = frac("600.5");
    p.width = frac("300 1/4");
    p.quantity = 2;
    p.material.assign_text("Oak");
    p.label.assign_text("Door");
    p.edge_bands.init_named("ABS", "", "PVC", "");
    p.grinding.left = frac("0.5");
    p.customer.assign_text("Smith");
    parts.rows = {p, t_part()};
    parts.rows[1].grain = 1;
    t_csv_captions german;
    german.txt_length = "Länge";
    german.txt_customer = "Kunde";
    ASSERT_TRUE(parts.write_text(path, ';', ',', german));
    EXPECT_EQ(read_whole_file(path), bom +
                                         "Länge;Width;Quantity;Material;Texture;Label;Edge bands;Edge bands;"
                                         "Edge bands;Edge bands;Grinding;Grinding;Grinding;Grinding;Kunde\n"
                                         "600,5;300 1/4;2;Oak;-1;Door;ABS;;PVC;;0;0,5;0;0;Smith\n"
                                         "0;0;1;;1;;;;;;0;0;0;0;\n");

    // The import reads the full export back past its marks and captions; the
    // fifth column, the grain there, reads as the rotation permission.
    ASSERT_TRUE(parts.write_text(path, ';', '.'));
    t_parts_list back;
    ASSERT_TRUE(back.import_text(path, ';', '.'));
    ASSERT_EQ(back.count(), 2);
    EXPECT_EQ(describe(back.rows[0]), "600.5|300 1/4|2|Oak|0|Door|ABS,,PVC,|0,0.5,0,0|Smith|255");
    EXPECT_EQ(describe(back.rows[1]), "0|0|1||1||,,,|0,0,0,0||255");

    t_stock_list stock;
    t_stock_item s;
    s.length = frac("2800");
    s.width = frac("2070.5");
    s.quantity = 3;
    s.material.assign_text("Birch");
    s.grain = 2;
    s.label.assign_text("Board");
    s.price = 45.75;
    s.trims.left = frac("5 1/2");
    s.priority = 1;
    stock.rows = {s};
    ASSERT_TRUE(stock.write_text(path, ';', ','));
    EXPECT_EQ(read_whole_file(path),
              bom + "Length;Width;Quantity;Material;Texture;Label;Price;Trim;Trim;Trim;Trim;"
                    "Priority\n2800;2070,5;3;Birch;2;Board;45,750000;0;5 1/2;0;0;1\n");
}

TEST(DelimitedText, BarAndTrueShapeExports)
{
    model_temp_folder folder;
    const std::string path = folder.file("export.csv");
    t_part p;
    p.length = frac("600.5");
    p.width = frac("40");
    p.quantity = 2;
    p.material.assign_text("Alu");
    p.label.assign_text("Rail");
    p.customer.assign_text("Smith");
    p.rotation_step = 22.5;
    p.allow_mirror = 255;
    p.color = 255;
    p.angle_1 = 45;
    p.angle_2 = 90;
    t_parts_list parts;
    parts.rows = {p};
    ASSERT_TRUE(parts.write_text_true_shape(path, ';', ','));
    EXPECT_EQ(read_whole_file(path), "600,5;40;2;Alu;22.500000;-1;Rail;Smith;255;\n");
    ASSERT_TRUE(parts.write_text_linear(path, ';', ','));
    EXPECT_EQ(read_whole_file(path), "600,5;2;40;Alu;Rail;45,000000;90,000000;Smith;\n");

    t_stock_item s;
    s.length = frac("6000");
    s.quantity = 4;
    s.material.assign_text("Alu");
    s.label.assign_text("Bar");
    s.price = 12.5;
    s.priority = 2;
    t_stock_list stock;
    stock.rows = {s};
    ASSERT_TRUE(stock.write_text_true_shape(path, ';', '.'));
    EXPECT_EQ(read_whole_file(path), "6000;0;4;Alu;Bar;12.500000;2;\n");
    ASSERT_TRUE(stock.write_text_linear(path, ';', '.'));
    EXPECT_EQ(read_whole_file(path), "6000;4;0;Alu;12.500000;Bar;2;\n");
}

TEST(DelimitedText, ThreeColumnImportsRefuseOtherShapesAndKeepTheList)
{
    model_temp_folder folder;
    const std::string path = folder.file("sizes.csv");
    const struct
    {
        const char* bytes;
        bool accepted;
        const char* first; // length x width x quantity of the first row
        int rows;
    } cases[] = {
        {"100;50;3\n200 1/2;80;1\n", true, "100x50x3", 2},
        {"100;50;3;\n", true, "100x50x3", 1},
        {"100;50;3\r\n200;80;1", true, "100x50x3", 2},
        {"1,5;2;3\n", true, "1.5x2x3", 1},
        // An empty quantity, or one of blanks only, still reads as 0.
        {"100;50;\n7;8; \t\n", true, "100x50x0", 2},
        {"ab\n100;50;3\n", true, "100x50x3", 1},
        {"100;50;3\n200;80\n", false, "", 0},
        {"100;50;3;4\n", false, "", 0},
        {"100;50;3;;\n", false, "", 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.bytes);
        write_whole_file(path, c.bytes);
        t_stock_list stock;
        stock.rows.resize(3);
        stock.saved = 1;
        EXPECT_EQ(static_cast<bool>(stock.import_sizes(path, ';', ',')), c.accepted);
        EXPECT_EQ(stock.saved, 1);
        t_parts_list parts;
        parts.rows.resize(3);
        EXPECT_EQ(static_cast<bool>(parts.import_sizes(path, ';', ',')), c.accepted);
        if (!c.accepted)
        {
            EXPECT_EQ(stock.count(), 3);
            EXPECT_EQ(parts.count(), 3);
            continue;
        }
        ASSERT_EQ(stock.count(), c.rows);
        ASSERT_EQ(parts.count(), c.rows);
        const t_stock_item& s = stock.rows[0];
        EXPECT_EQ(s.length.to_text('.') + "x" + s.width.to_text('.') + "x" + std::to_string(s.quantity),
                  c.first);
        EXPECT_EQ(parts.rows[0].quantity, s.quantity);
        EXPECT_EQ(s.grain, 255);
    }
    t_stock_list stock;
    EXPECT_FALSE(stock.import_sizes(folder.file("missing.csv"), ';', '.'));
}

TEST(DelimitedText, OverlongLinesComeInPieces)
{
    model_temp_folder folder;
    const std::string path = folder.file("long.csv");
    // 9,999 characters fill the line buffer; the rest is read as a line of its own.
    const std::string first = "100;50;2;" + std::string(9990, 'x');
    write_whole_file(path, first + "abcdef;7\n");
    std::vector<std::string> lines;
    ASSERT_TRUE(read_text_lines(path, lines));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], first);
    EXPECT_EQ(lines[1], "abcdef;7");
    // The tail of the line would be a row of its own: the import refuses the line.
    t_parts_list list;
    EXPECT_EQ(list.import_text(path, ';', '.').line, 1);
    EXPECT_EQ(list.count(), 0);
    // One character less and the line is read whole.
    write_whole_file(path, "10;50;2;" + std::string(9990, 'x') + "\n7;7;1\n");
    ASSERT_TRUE(list.import_text(path, ';', '.'));
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list.rows[0].material.length(), 9990);
    EXPECT_EQ(list.rows[1].width.to_text('.'), "7");
}

// A parts or stock file of more rows than one run takes is refused before it
// fills a list. Its quantities build nothing and are not bounded: the lists
// the grids and Accept hold past a run's units (which Start refuses) are
// written and read back whole.
TEST(DelimitedText, FilesPastTheRunsUnitsAreRefused)
{
    fill_ui_texts_english();
    model_temp_folder folder;
    const auto rows_of = [](int64_t count, const char* line)
    {
        std::string bytes = "Length;Width;Quantity\n";
        for (int64_t i = 0; i < count; ++i)
            bytes += line;
        return bytes;
    };
    const struct
    {
        const char* what;
        std::string csv;
        bool loads;
        int rows;
    } cases[] = {
        {"as many rows as a run takes", rows_of(max_file_units, "10;20;1\n"), true, int(max_file_units)},
        {"one row more", rows_of(max_file_units + 1, "10;20;1\n"), false, 0},
        {"rows of quantity 0 still count", rows_of(max_file_units + 1, "10;20;0\n"), false, 0},
        {"quantities at the bound", "10;20;50000\n10;20;49999\n10;20;1\n", true, 3},
        {"quantities past it", "10;20;50000\n10;20;50000\n10;20;1\n", true, 3},
        {"one quantity of 2^31 - 1", "10;20;2147483647\n", true, 1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        const std::string path = folder.file("rows.csv");
        write_whole_file(path, c.csv);
        untouched_lists lists;
        const t_file_result parts = lists.parts.import_text(path, ';', '.');
        const t_file_result stock = lists.stock.import_sizes(path, ';', '.');
        EXPECT_EQ(static_cast<bool>(parts), c.loads) << parts.message;
        EXPECT_EQ(static_cast<bool>(stock), c.loads) << stock.message;
        if (c.loads)
        {
            EXPECT_EQ(lists.parts.count(), c.rows);
            EXPECT_EQ(lists.stock.count(), c.rows);
            continue;
        }
        EXPECT_NE(parts.message.find(txt_the_file_holds_more_rows), std::string::npos) << parts.message;
        EXPECT_NE(parts.message.find(path), std::string::npos) << parts.message;
        lists.expect_untouched();
    }

    // The XML lists the same way; a negative quantity is no count at all.
    for (const auto& [quantities, loads] :
         std::vector<std::pair<std::vector<int64_t>, bool>>{{{60000, 40000}, true},
                                                            {{60000, 40001}, true},
                                                            {{2147483647, 2147483647}, true},
                                                            {{-5, 0, 99998}, false},
                                                            {{0, 99998}, true}})
    {
        t_parts_list parts;
        t_stock_list stock;
        for (const int64_t quantity : quantities)
        {
            parts.rows.emplace_back();
            parts.rows.back().quantity = static_cast<int32_t>(quantity);
            stock.rows.emplace_back();
            stock.rows.back().quantity = static_cast<int32_t>(quantity);
        }
        ASSERT_TRUE(parts.save_file(folder.file("parts.xml")));
        ASSERT_TRUE(stock.save_file(folder.file("stock.xml")));
        untouched_lists lists;
        EXPECT_EQ(static_cast<bool>(lists.parts.load_file(folder.file("parts.xml"))), loads);
        EXPECT_EQ(static_cast<bool>(lists.stock.load_file(folder.file("stock.xml"))), loads);
        if (loads)
        {
            ASSERT_EQ(lists.parts.count(), static_cast<int>(quantities.size()));
            ASSERT_EQ(lists.stock.count(), static_cast<int>(quantities.size()));
            for (std::size_t k = 0; k < quantities.size(); ++k)
            {
                EXPECT_EQ(lists.parts.rows[k].quantity, quantities[k]);
                EXPECT_EQ(lists.stock.rows[k].quantity, quantities[k]);
            }
        }
        else
        {
            lists.expect_untouched();
        }
    }

    // Rows past the bound are counted before the document is built, rows of
    // quantity 0 or without one included.
    for (const auto& [row, loads] : std::vector<std::pair<std::string, bool>>{
             {"<row/>", false}, {"<row><quantity>0</quantity></row>", false}, {"<rows/>", true}})
    {
        std::string bytes = "<data><parts>";
        for (int64_t i = 0; i <= max_file_units; ++i)
            bytes += row;
        write_whole_file(folder.file("rows.xml"), bytes + "</parts></data>");
        untouched_lists lists;
        const t_file_result result = lists.parts.load_file(folder.file("rows.xml"));
        EXPECT_EQ(static_cast<bool>(result), loads) << row;
        if (!loads)
        {
            EXPECT_NE(result.message.find(txt_the_file_holds_more_rows), std::string::npos) << result.message;
            lists.expect_untouched();
        }
    }
}
