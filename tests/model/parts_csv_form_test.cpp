// A spreadsheet's parts file opened and saved back as CSV keeps its form: its
// caption line, byte order mark, line ends, code page and the fields after the
// columns the program reads; what it cannot keep is found before a save.

#include "core/text_helpers.h"
#include "model/delimited_text.h"
#include "model/parts_csv_losses.h"
#include "model/parts_list.h"
#include "texts/text_format.h"
#include "texts/ui_texts.h"

#include "model_test_files.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
t_parts_list opened(const std::string& path, t_delimited_form& form)
{
    t_parts_list list;
    const t_file_result result =
        list.import_text(path, text_file_separator, text_file_decimal_character, &form);
    EXPECT_TRUE(result) << result.message;
    return list;
}

std::vector<std::string> lines_of(const t_parts_list& list)
{
    std::vector<std::string> lines;
    for (const t_part& part : list.rows)
        lines.push_back(part_csv_line(part, text_file_separator, text_file_decimal_character));
    return lines;
}

// What the rows hold, column by column, the fields after the fifteenth too.
std::vector<std::string> values_of(const t_parts_list& list)
{
    std::vector<std::string> values;
    for (const t_part& part : list.rows)
    {
        for (const std::string& field : part_csv_fields(part, text_file_decimal_character))
            values.push_back(field);
        values.push_back(part.csv_unread_fields);
    }
    return values;
}

void expect_same_form(const t_delimited_form& a, const t_delimited_form& b)
{
    EXPECT_EQ(a.byte_order_marks, b.byte_order_marks);
    EXPECT_EQ(a.marks_on_their_own_line, b.marks_on_their_own_line);
    EXPECT_EQ(a.line_end, b.line_end);
    EXPECT_EQ(a.quoted_texts, b.quoted_texts);
    EXPECT_EQ(a.rows_end_at_the_last_column, b.rows_end_at_the_last_column);
    EXPECT_EQ(a.windows_1252, b.windows_1252);
    EXPECT_EQ(a.has_caption, b.has_caption);
    EXPECT_EQ(a.caption, b.caption);
    EXPECT_EQ(a.skipped_lines, b.skipped_lines);
}

const char* const caption = "Length;Width;Quantity;Material;Rotation;Label;Top;Left;Bottom;Right;"
                            "Grinding top;Grinding left;Grinding bottom;Grinding right;Customer";

// A part's line as the saves write it, with the label given.
std::string row(const std::string& length, const std::string& label)
{
    return length + ";300;1;;1;" + label + ";;;;;0;0;0;0;;";
}

// A line of `bytes` bytes: `head`, then `filler` up to `tail`.
std::string filled(std::size_t bytes, const std::string& head, char filler, const std::string& tail)
{
    return head + std::string(bytes - head.size() - tail.size(), filler) + tail;
}

// A part's line of `bytes` bytes as the saves write it, its label filled
// with `filler`.
std::string row_of_bytes(std::size_t bytes, const std::string& length, char filler)
{
    return filled(bytes, length + ";300;1;;1;", filler, ";;;;;0;0;0;0;;");
}

// The first row's quantity made 7, as a user edits an order.
void seven_pieces(t_parts_list& list)
{
    list.rows[0].quantity = 7;
}

// Files in the form the saves write their rows in, each opened and saved:
// the same bytes (a marked file of another program's line aside), and the
// same rows and form read back; a second save writes the same bytes again,
// and a save after one cell is edited changes only that cell.
// The code page is the file's, as a spreadsheet takes it: a Windows-1252
// file reads every line in that code page, even one that happens to be valid
// UTF-8, and a file with a UTF-8 byte order mark reads as UTF-8, a line of
// another program's in it read as Windows-1252 and named. Lone carriage
// returns end lines as the others do.
TEST(PartsCsvForm, ASpreadsheetsFileSavedBackKeepsItsBytes)
{
    const std::string german = "L\xE4nge;Breite;Anzahl";
    const struct
    {
        const char* what;
        std::string bytes;
        int marks;
        t_line_end line_end;
        bool windows_1252;
        std::vector<std::string> lines = {}; // the rows as read, in UTF-8; unchecked when none
        int foreign_line = 0;                // named by the notice; 0 for none
        std::string saved = {};              // empty: the bytes read
        std::string edited = {};             // saved after `edit`; unchecked when empty
        void (*edit)(t_parts_list&) = seven_pieces;
        bool quoted_texts = false;
        bool rows_end_at_the_last_column = false;
    } cases[] = {
        {"caption, byte order mark, CR LF, UTF-8",
         "\xEF\xBB\xBF" + std::string(caption) +
             "\r\n600;300;2;Oak;1;K\xC3\xBC"
             "che;;;;;0;0;0;0;M\xC3\xBCller;\r\n",
         1, t_line_end::crlf, false},
        {"caption, CR LF, Windows-1252",
         "L\xE4nge;Breite;Menge\r\n600;300;2;Eiche;1;K\xFC"
         "che;;;;;0;0;0;0;M\xFCller;\r\n"
         "100;50;1;;0;Preis 5 \x80;;;;;0;0;0;0;;\r\n",
         0, t_line_end::crlf, true},
        {"no caption, LF, UTF-8 beyond Windows-1252",
         "600;300;1;;1;\xE5\x8E\xA8\xE6\x88\xBF;;;;;0;0;0;0;\xE5\xB1\xB1\xE7\x94\xB0;\n", 0, t_line_end::lf,
         false},
        {"caption, LF, Windows-1252", "Ma\xDF;B\n100;50;1;;1;T\xFCr;;;;;0;0;0;0;;\n", 0, t_line_end::lf,
         true},
        {"two marks, as the full export writes them",
         "\xEF\xBB\xBF\xEF\xBB\xBF"
         "100;50;1;;1;;;;;;0;0;0;0;;\n",
         2, t_line_end::lf, false},
        {"fields after the fifteenth, CR LF",
         std::string(caption) + ";Notes;Bay\r\n600;300;2;;1;Door;;;;;0;0;0;0;Jones;deliver Friday;bay 4\r\n"
                                "600;300;1;;1;Side;;;;;0;0;0;0;Smith;;\r\n"
                                "500;300;1;;1;Top;;;;;0;0;0;0;Brown;;bay 2;\r\n",
         0, t_line_end::crlf, false},
        {"Windows-1252 in the fields after the fifteenth", "100;50;1;;1;;;;;;0;0;0;0;;M\xFCller bringt;\n", 0,
         t_line_end::lf, true},
        {"Windows-1252 with a no-break space after a sharp s or a slashed O, which form UTF-8",
         german + "\r\n" + row("600", "Fu\xDF\xA0links") + "\r\n" +
             row("500", "Bohrung \xD8\xA0"
                        "35") +
             "\r\n" + row("400", "T\xFCr") + "\r\n",
         0,
         t_line_end::crlf,
         true,
         {row("600", "Fu\xC3\x9F\xC2\xA0links"),
          row("500", "Bohrung \xC3\x98\xC2\xA0"
                     "35"),
          row("400", "T\xC3\xBCr")}},
        {"Windows-1252 holding the bytes of a UTF-8 letter",
         german + "\n" + row("600", "\xC3\xBC") + "\n" + row("500", "\xDF\x93") + "\n",
         0,
         t_line_end::lf,
         true,
         {row("600", "\xC3\x83\xC2\xBC"), row("500", "\xC3\x9F\xE2\x80\x9C")}},
        {"UTF-8 without a mark and one Windows-1252 line: Windows-1252 throughout",
         row("600", "T\xC3\xBCr") + "\n" + row("500", "T\xFCr") + "\n" + row("400", "\xE6\x9C\xA8") + "\n",
         0,
         t_line_end::lf,
         true,
         {row("600", "T\xC3\x83\xC2\xBCr"), row("500", "T\xC3\xBCr"),
          row("400", "\xC3\xA6\xC5\x93\xC2\xA8")}},
        {"UTF-8 with a mark and one Windows-1252 line: written in UTF-8",
         "\xEF\xBB\xBFL\xC3\xA4nge;Breite\r\n" + row("600", "T\xC3\xBCr") + "\r\n" + row("500", "M\xFCller") +
             "\r\n" + row("400", "\xE6\x9C\xA8") + "\r\n",
         1,
         t_line_end::crlf,
         false,
         {row("600", "T\xC3\xBCr"), row("500", "M\xC3\xBCller"), row("400", "\xE6\x9C\xA8")},
         3,
         "\xEF\xBB\xBFL\xC3\xA4nge;Breite\r\n" + row("600", "T\xC3\xBCr") + "\r\n" +
             row("500", "M\xC3\xBCller") + "\r\n" + row("400", "\xE6\x9C\xA8") + "\r\n"},
        // Blank lines are not written back: the marks after them come first.
        // (So are skipped lines: see SkippedLinesAreNamedAndNulBytesReplaced.)
        {"marks after blank lines",
         "\r\n \r\n\xEF\xBB\xBFL\xC3\xA4nge;Breite\r\n" + row("600", "Door") + "\r\n",
         1,
         t_line_end::crlf,
         false,
         {row("600", "Door")},
         0,
         "\xEF\xBB\xBFL\xC3\xA4nge;Breite\r\n" + row("600", "Door") + "\r\n"},
        // The code page is decided on the whole file, whatever stands before
        // its first caption or row.
        {"marks after a blank line, and one Windows-1252 row",
         "\r\n\xEF\xBB\xBFL\xC3\xA4nge;Breite\r\n" + row("600", "T\xC3\xBCr") + "\r\n" +
             row("500", "M\xFCller") + "\r\n",
         1,
         t_line_end::crlf,
         false,
         {row("600", "T\xC3\xBCr"), row("500", "M\xC3\xBCller")},
         4,
         "\xEF\xBB\xBFL\xC3\xA4nge;Breite\r\n" + row("600", "T\xC3\xBCr") + "\r\n" +
             row("500", "M\xC3\xBCller") + "\r\n"},
        {"CR line ends and a caption",
         german + "\r" + row("600", "T\xFCr") + "\r" + row("300", "Boden") + "\r",
         0,
         t_line_end::cr,
         true,
         {row("600", "T\xC3\xBCr"), row("300", "Boden")}},
        {"CR line ends, no caption, no last line end",
         row("600", "Door") + "\r" + row("300", "Side"),
         0,
         t_line_end::cr,
         false,
         {row("600", "Door"), row("300", "Side")},
         0,
         row("600", "Door") + "\r" + row("300", "Side") + "\r"},
        // A file that holds a line feed ends its lines with it: a lone CR is
        // a character of its field, as a spreadsheet writes a line break in a
        // cell, and lines are numbered as an editor numbers them.
        {"a lone CR inside a field of an LF file",
         "Laenge;Breite;Anzahl\n600;400;2;Eiche;1;Tisch;;;;;0;0;0;0;K;Ma\xDF"
         "e siehe Blatt\r12;8\n500;300;1;Eiche;1;Regal;;;;;0;0;0;0;K;ok\n",
         0,
         t_line_end::lf,
         true,
         {"600;400;2;Eiche;1;Tisch;;;;;0;0;0;0;K;Ma\xC3\x9F"
          "e siehe Blatt\r12;8",
          "500;300;1;Eiche;1;Regal;;;;;0;0;0;0;K;ok"}},
        // Every carriage return right before a line feed belongs to the line
        // end: a file of CR CR LF lines reads as its CR LF form, and is
        // written back with its own line ends.
        {"CR CR LF, as a converter run twice writes lines",
         german + "\r\r\n" + row("600", "T\xFCr") + "\r\r\n" + row("300", "Boden") + "\r\r\n",
         0,
         t_line_end::crcrlf,
         true,
         {row("600", "T\xC3\xBCr"), row("300", "Boden")},
         0,
         {},
         german + "\r\r\n600;300;7;;1;T\xFCr;;;;;0;0;0;0;;\r\r\n" + row("300", "Boden") + "\r\r\n"},
        {"CR CR LF, a number last, as a script writes CR LF through a text-mode file",
         "600;400;2\r\r\n500;300;1\r\r\n",
         0,
         t_line_end::crcrlf,
         false,
         {"600;400;2;;1;;;;;;0;0;0;0;;", "500;300;1;;1;;;;;;0;0;0;0;;"},
         0,
         "600;400;2;;1;;;;;;0;0;0;0;;\r\r\n500;300;1;;1;;;;;;0;0;0;0;;\r\r\n",
         "600;400;7;;1;;;;;;0;0;0;0;;\r\r\n500;300;1;;1;;;;;;0;0;0;0;;\r\r\n"},
        {"CR CR LF, a text last",
         "600;400;2;Eiche\r\r\n500;300;1;Eiche\r\r\n",
         0,
         t_line_end::crcrlf,
         false,
         {"600;400;2;Eiche;1;;;;;;0;0;0;0;;", "500;300;1;Eiche;1;;;;;;0;0;0;0;;"},
         0,
         "600;400;2;Eiche;1;;;;;;0;0;0;0;;\r\r\n500;300;1;Eiche;1;;;;;;0;0;0;0;;\r\r\n"},
        // A spreadsheet's quoted fields: the separator, a double quote and a
        // line break inside them, whatever line ends the file has, and every
        // text quoted where the spreadsheet quotes all text cells. A field
        // not edited is written back as it stood; one written anew is quoted
        // as the file quotes.
        {"a quoted caption and texts, as a spreadsheet quotes every text",
         "\"Longueur\";\"Largeur\";\"Quantit\xC3\xA9\";\"Mat\xC3\xA9riau\"\r\n"
         "600;400;2;\"Ch\xC3\xAAne\";1;\"Porte\";;;;;0;0;0;0;\"Mme Roux\";\r\n"
         "500;300;1;\"Ch\xC3\xAAne\";1;;;;;;0;0;0;0;12;\r\n",
         0,
         t_line_end::crlf,
         false,
         {"600;400;2;\"Ch\xC3\xAAne\";1;\"Porte\";;;;;0;0;0;0;\"Mme Roux\";",
          "500;300;1;\"Ch\xC3\xAAne\";1;;;;;;0;0;0;0;12;"},
         0,
         {},
         "\"Longueur\";\"Largeur\";\"Quantit\xC3\xA9\";\"Mat\xC3\xA9riau\"\r\n"
         "600;400;2;\"Ch\xC3\xAAne\";1;\"Porte\";;;;;0;0;0;0;\"Mme Roux\";\r\n"
         "500;300;1;\"Ch\xC3\xAAne\";1;\"Tiroir\";;;;;0;0;0;0;12;\r\n",
         [](t_parts_list& list) { list.rows[1].label.assign_text("Tiroir"); },
         true},
        {"the separator and a doubled quote inside quotes, fields after the fifteenth",
         "500;400;1;;1;\"Porte haute; vitr\xC3\xA9"
         "e\";;;;;0;0;0;0;Mme Roux;note;\"a;b\"\n"
         "600;400;1;;1;\"T\xC3\xBCr 12\"\" breit\";;;;;0;0;0;0;;\n",
         0,
         t_line_end::lf,
         false,
         {},
         0,
         {},
         "500;400;7;;1;\"Porte haute; vitr\xC3\xA9"
         "e\";;;;;0;0;0;0;Mme Roux;note;\"a;b\"\n"
         "600;400;1;;1;\"T\xC3\xBCr 12\"\" breit\";;;;;0;0;0;0;;\n"},
        {"texts written anew: quoted where they hold the separator, a line break or begin with a quote",
         "500;400;1;;1;Door;;;;;0;0;0;0;;\n",
         0,
         t_line_end::lf,
         false,
         {},
         0,
         {},
         "500;400;1;\"a;b\";1;\"\"\"x\"\" 12\"\" door\";;;;;0;0;0;0;\"1\r\n2\";\n",
         [](t_parts_list& list)
         {
             list.rows[0].material.assign_text("a;b");
             list.rows[0].label.assign_text("\"x\" 12\" door");
             list.rows[0].customer.assign_text("1\r\n2");
         }},
        {"a quoted line feed in a file of line feeds",
         "716;596;2;;0;\"Porte gauche\nsous \xC3\xA9vier\";;;;;0;0;0;0;;\n" + row("500", "Side") + "\n",
         0,
         t_line_end::lf,
         false,
         {"716;596;2;;0;\"Porte gauche\nsous \xC3\xA9vier\";;;;;0;0;0;0;;", row("500", "Side")},
         0,
         {},
         "716;596;7;;0;\"Porte gauche\nsous \xC3\xA9vier\";;;;;0;0;0;0;;\n" + row("500", "Side") + "\n"},
        {"a quoted line feed in a file of CR LF lines",
         "Ma\xDF;B\r\n716;596;2;;0;\"T\xFCr\nlinks\";;;;;0;0;0;0;;\r\n" + row("500", "Side") + "\r\n",
         0,
         t_line_end::crlf,
         true,
         {"716;596;2;;0;\"T\xC3\xBCr\nlinks\";;;;;0;0;0;0;;", row("500", "Side")},
         0,
         {},
         "Ma\xDF;B\r\n716;596;7;;0;\"T\xFCr\nlinks\";;;;;0;0;0;0;;\r\n" + row("500", "Side") + "\r\n"},
        // An older spreadsheet's file of CR lines keeps a cell's line feed
        // inside its cell: line ends are judged outside quoted fields.
        {"a quoted line feed in a file of CR lines",
         "716;596;2;;0;\"Porte\ngauche\";;;;;0;0;0;0;;\r" + row("500", "Side") + "\r",
         0,
         t_line_end::cr,
         false,
         {"716;596;2;;0;\"Porte\ngauche\";;;;;0;0;0;0;;", row("500", "Side")},
         0,
         {},
         "716;596;7;;0;\"Porte\ngauche\";;;;;0;0;0;0;;\r" + row("500", "Side") + "\r"},
        // An opening quote never closed is a character, as older files of
        // the program may hold a text that begins with one. Such a text is
        // written back quoted: as it stood, a quote of another row could
        // close it.
        {"an unclosed quote",
         row("600", "\"T\xC3\xBCr 12") + "\n" + row("500", "a 12\" door") + "\n",
         0,
         t_line_end::lf,
         false,
         {row("600", "\"\"\"T\xC3\xBCr 12\""), row("500", "a 12\" door")},
         0,
         row("600", "\"\"\"T\xC3\xBCr 12\"") + "\n" + row("500", "a 12\" door") + "\n",
         "600;300;7;;1;\"\"\"T\xC3\xBCr 12\";;;;;0;0;0;0;;\n" + row("500", "a 12\" door") + "\n"},
        // Another program's CR LF lines in a file of LF lines: their carriage
        // returns end the line, as the file is written back.
        {"CR LF and CR CR LF lines in a file of LF lines",
         "Length;Width\n" + row("600", "Door") + "\r\n" + row("500", "Side") + "\r\r\n",
         0,
         t_line_end::lf,
         false,
         {row("600", "Door"), row("500", "Side")},
         0,
         "Length;Width\n" + row("600", "Door") + "\n" + row("500", "Side") + "\n"},
        // At the longest line the open takes, a byte order mark counted.
        {"a marked row of 9,998 bytes", "\xEF\xBB\xBF" + row_of_bytes(9995, "600", 'x') + "\r\n", 1,
         t_line_end::crlf, false},
        {"a Windows-1252 row of 9,998 bytes, longer in UTF-8", row_of_bytes(9998, "600", '\xE4') + "\n", 0,
         t_line_end::lf, true},
        // A line is measured alike whether a line end follows it or not, so
        // a last line the open takes gets its line end at a save.
        {"a last row of 9,998 bytes without a line end",
         row("500", "Side") + "\n" + row_of_bytes(9998, "600", 'x'),
         0,
         t_line_end::lf,
         false,
         {},
         0,
         row("500", "Side") + "\n" + row_of_bytes(9998, "600", 'x') + "\n"},
        // A mark alone on the first line stays there: on the row, it would
        // make that longer than the open takes.
        {"a mark alone on a blank first line, a row of 9,998 bytes after it",
         "\xEF\xBB\xBF\r\n" + row_of_bytes(9998, "600", 'x') + "\r\n", 1, t_line_end::crlf, false},
        // A spreadsheet writes a sheet of fifteen columns without a separator
        // after the last: its rows are written so, and so is a row typed in.
        {"fifteen fields, as a spreadsheet writes a sheet of fifteen columns",
         std::string(caption) + "\r\n600;400;2;Ch\xC3\xAAne;1;Porte;;;;;0;0;0;0;Mme Roux\r\n"
                                "500;300;1;Ch\xC3\xAAne;1;Tiroir;;;;;0;0;0;0;Mme Roux\r\n",
         0,
         t_line_end::crlf,
         false,
         {},
         0,
         {},
         std::string(caption) + "\r\n600;400;7;Ch\xC3\xAAne;1;Porte;;;;;0;0;0;0;Mme Roux\r\n"
                                "500;300;1;Ch\xC3\xAAne;1;Tiroir;;;;;0;0;0;0;Mme Roux\r\n"
                                "100;50;2;;1;Neu;;;;;0;0;0;0;Mme Roux\r\n",
         [](t_parts_list& list)
         {
             seven_pieces(list);
             t_part typed;
             typed.length.parse("100", '.');
             typed.width.parse("50", '.');
             typed.quantity = 2;
             typed.label.assign_text("Neu");
             typed.customer.assign_text("Mme Roux");
             list.rows.push_back(typed);
         },
         false,
         true},
        {"a row of fifteen fields at the limit, its quantity edited",
         filled(9998, "600;300;1;;1;", 'x', ";;;;;0;0;0;0;Mme Roux") + "\n" +
             "500;300;1;;1;Side;;;;;0;0;0;0;Mme Roux\n",
         0,
         t_line_end::lf,
         false,
         {},
         0,
         {},
         filled(9998, "600;300;7;;1;", 'x', ";;;;;0;0;0;0;Mme Roux") + "\n" +
             "500;300;1;;1;Side;;;;;0;0;0;0;Mme Roux\n",
         seven_pieces,
         false,
         true},
        // A field quoted anew grows by its quotes: the open measured it so.
        {"an unclosed quote that its quotes take to the limit",
         filled(9995, "600;300;1;;1;\"", 'x', ";;;;;0;0;0;0;;") + "\n" + row("500", "Side") + "\n",
         0,
         t_line_end::lf,
         false,
         {},
         0,
         filled(9998, "600;300;1;;1;\"\"\"", 'x', "\";;;;;0;0;0;0;;") + "\n" + row("500", "Side") + "\n",
         filled(9998, "600;300;7;;1;\"\"\"", 'x', "\";;;;;0;0;0;0;;") + "\n" + row("500", "Side") + "\n"},
        {"a lone quote in a quoted field over two lines, doubled to the limit",
         "600;400;1;;1;\"left\n" + filled(9997, "12\" ", 'x', "\";;;;;0;0;0;0;;") + "\n" +
             row("500", "Side") + "\n",
         0,
         t_line_end::lf,
         false,
         {},
         0,
         "600;400;1;;1;\"left\n" + filled(9998, "12\"\" ", 'x', "\";;;;;0;0;0;0;;") + "\n" +
             row("500", "Side") + "\n"},
        // The program's form would write the empty quantity as 0, one byte
        // past the limit: the row is written as it stood, but for its quotes.
        {"an empty quantity and an unclosed quote, the quotes taking the row to the limit",
         filled(9995, "600;300;;;1;\"", 'x', ";;;;;0;0;0;0;;") + "\n" + row("500", "Side") + "\n",
         0,
         t_line_end::lf,
         false,
         {},
         0,
         filled(9998, "600;300;;;1;\"\"\"", 'x', "\";;;;;0;0;0;0;;") + "\n" + row("500", "Side") + "\n"},
    };
    model_temp_folder folder;
    const std::string file = folder.file("order.csv");
    const std::string again = folder.file("again.csv");
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        write_whole_file(file, c.bytes);
        t_parts_list first;
        t_delimited_form form;
        const t_file_result result =
            first.import_text(file, text_file_separator, text_file_decimal_character, &form);
        ASSERT_TRUE(result) << result.message;
        if (!c.lines.empty())
        {
            EXPECT_EQ(lines_of(first), c.lines);
        }
        EXPECT_EQ(result.notice,
                  c.foreign_line == 0
                      ? std::string()
                      : fill_text(txt_line_of_file, {quoted_text(file), std::to_string(c.foreign_line)}) +
                            ": " + fill_text(txt_the_line_is_not_utf8, {"UTF-8", "Windows-1252"}));
        EXPECT_EQ(form.byte_order_marks, c.marks);
        EXPECT_EQ(form.line_end, c.line_end);
        EXPECT_EQ(form.windows_1252, c.windows_1252);
        EXPECT_EQ(form.quoted_texts, c.quoted_texts);
        EXPECT_EQ(form.rows_end_at_the_last_column, c.rows_end_at_the_last_column);
        EXPECT_TRUE(form.skipped_lines.empty());
        std::string failure;
        ASSERT_TRUE(
            first.write_columns_csv(again, text_file_separator, text_file_decimal_character, &failure, form))
            << failure;
        const std::string saved = read_whole_file(again);
        EXPECT_EQ(escape_invalid_utf8(saved), escape_invalid_utf8(c.saved.empty() ? c.bytes : c.saved));
        t_delimited_form read_again;
        const t_parts_list second = opened(again, read_again);
        EXPECT_EQ(lines_of(second), lines_of(first));
        expect_same_form(read_again, form);
        ASSERT_TRUE(second.write_columns_csv(again, text_file_separator, text_file_decimal_character,
                                             &failure, read_again))
            << failure;
        EXPECT_EQ(read_whole_file(again), saved) << "a second save writes the same bytes";
        EXPECT_TRUE(parts_csv_losses(first.rows, std::vector<int>(first.rows.size(), 1)).empty());
        if (c.edited.empty())
            continue;
        t_parts_list edited = first;
        c.edit(edited);
        ASSERT_TRUE(
            edited.write_columns_csv(again, text_file_separator, text_file_decimal_character, &failure, form))
            << failure;
        EXPECT_EQ(escape_invalid_utf8(read_whole_file(again)), escape_invalid_utf8(c.edited));
        t_delimited_form edited_form;
        EXPECT_EQ(values_of(opened(again, edited_form)), values_of(edited)) << "the edited file reads back";
    }
}

// Rows that change keep their own form and their own fields after the
// fifteenth, wherever a sort puts them.
TEST(PartsCsvForm, FieldsAfterTheFifteenthTravelWithTheirRow)
{
    model_temp_folder folder;
    const std::string file = folder.file("order.csv");
    write_whole_file(file, "Length;Width;Quantity\r\n"
                           "600;300;2;;1;C door;;;;;;;;;Jones;deliver Friday;bay 4\r\n"
                           "500;300;1;;1;A side;;;;;;;;;Smith\r\n"
                           "400;300;3;;1;B top;;;;;;;;;Brown;call first\r\n");
    t_delimited_form form;
    t_parts_list list = opened(file, form);
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list.rows[0].csv_unread_fields, "deliver Friday;bay 4");
    EXPECT_EQ(list.rows[1].csv_unread_fields, "");
    EXPECT_EQ(list.rows[2].csv_unread_fields, "call first");
    list.sort_by_label_ascending();
    list.rows.erase(list.rows.begin());
    list.rows[0].quantity = 5;
    ASSERT_TRUE(list.write_columns_csv(file, ';', '.', nullptr, form));
    EXPECT_EQ(read_whole_file(file), "Length;Width;Quantity\r\n"
                                     "400;300;5;;1;B top;;;;;0;0;0;0;Brown;call first\r\n"
                                     "600;300;2;;1;C door;;;;;0;0;0;0;Jones;deliver Friday;bay 4\r\n");
}

// A character Windows-1252 has no byte for is found by its row before the
// save; written in that code page all the same, the file stays as it was.
TEST(PartsCsvForm, ACharacterOutsideTheCodePageIsFoundAndWritesNothing)
{
    model_temp_folder folder;
    const std::string file = folder.file("order.csv");
    const std::string bytes = "Ma\xDF;B\r\n100;50;1;;1;T\xFCr;;;;;0;0;0;0;M\xFCller;\r\n"
                              "200;50;1;;1;Side;;;;;0;0;0;0;;\r\n";
    write_whole_file(file, bytes);
    t_delimited_form form;
    t_parts_list list = opened(file, form);
    ASSERT_TRUE(form.windows_1252);
    EXPECT_TRUE(parts_outside_windows_1252(list.rows, {1, 2}, ';', '.').rows.empty());
    // Whatever column of a row holds it, the row is named.
    const std::string kitchen = "\xE5\x8E\xA8";
    const std::function<void(t_part&)> columns[] = {
        [&](t_part& part) { part.customer.assign_text(kitchen.c_str()); },
        [&](t_part& part) { part.material.assign_text(kitchen.c_str()); },
        [&](t_part& part) { part.edge_bands.right_name.assign_text(kitchen.c_str()); },
        [&](t_part& part) { part.csv_unread_fields = "note;" + kitchen; },
    };
    for (const auto& put : columns)
    {
        std::vector<t_part> rows = list.rows;
        put(rows[1]);
        EXPECT_EQ(parts_outside_windows_1252(rows, {1, 2}, ';', '.').rows, std::vector<int>{2});
    }
    list.rows[1].label.assign_text("\xE5\x8E\xA8\xE6\x88\xBF"); // typed in Chinese
    list.rows[0].customer.assign_text("M\xC3\xBCller \xE2\x82\xAC");

    const t_csv_loss outside = parts_outside_windows_1252(list.rows, {1, 2}, ';', '.');
    EXPECT_EQ(outside.rows, std::vector<int>{2});
    const std::string question = code_page_question(outside, file);
    EXPECT_NE(
        question.find(fill_text(txt_the_code_page_has_no_byte_for, {"Windows-1252", quoted_text(file)})),
        std::string::npos)
        << question;
    EXPECT_NE(question.find(std::string(txt_rows) + ": 2"), std::string::npos) << question;
    EXPECT_NE(question.find(fill_text(txt_save_it_in_utf8_instead, {"UTF-8"})), std::string::npos);

    std::string failure;
    EXPECT_FALSE(list.write_columns_csv(file, ';', '.', &failure, form));
    EXPECT_FALSE(failure.empty());
    EXPECT_EQ(read_whole_file(file), bytes) << "the file stays byte for byte";

    // Yes to the question: UTF-8 with a byte order mark, its caption and line ends kept.
    form.windows_1252 = false;
    form.byte_order_marks = 1;
    ASSERT_TRUE(list.write_columns_csv(file, ';', '.', &failure, form)) << failure;
    EXPECT_EQ(read_whole_file(file), "\xEF\xBB\xBFMa\xC3\x9F;B\r\n"
                                     "100;50;1;;1;T\xC3\xBCr;;;;;0;0;0;0;M\xC3\xBCller \xE2\x82\xAC;\r\n"
                                     "200;50;1;;1;\xE5\x8E\xA8\xE6\x88\xBF;;;;;0;0;0;0;;\r\n");
    t_delimited_form read_again;
    EXPECT_EQ(lines_of(opened(file, read_again)), lines_of(list));
    EXPECT_FALSE(read_again.windows_1252);
    EXPECT_EQ(read_again.byte_order_marks, 1);
}

// Every line a save writes is measured as it is written, in the file's code
// page and with its byte order mark: a file the open would refuse is never
// written, and the one it would replace stays byte for byte.
TEST(PartsCsvForm, ASaveNeverWritesAFileTheOpenWouldRefuse)
{
    const std::string mark = "\xEF\xBB\xBF";
    const std::string second = row("500", "Side");
    // A row of 9,998 characters whose empty quantity is written as 0.
    const std::string lengthened = "600;300;;;1;" + std::string(9998 - 12 - 14, 'x') + ";;;;;0;0;0;0;;";
    const struct
    {
        const char* what;
        std::string bytes;
        std::function<void(t_parts_list&)> change;
        int refused_line;       // 0: written, and it opens
        std::string saved = {}; // what is written; empty: the bytes read
    } cases[] = {
        {"a marked row at the limit, saved as it is",
         mark + row_of_bytes(9995, "600", 'x') + "\r\n" + second + "\r\n", [](t_parts_list&) {}, 0},
        {"a marked row at the limit, its quantity made longer",
         mark + row_of_bytes(9995, "600", 'x') + "\r\n" + second + "\r\n",
         [](t_parts_list& list) { list.rows[0].quantity = 1234567; }, 1},
        // One byte more: only the mark takes the line past the limit.
        {"a marked row at the limit, its quantity one character longer",
         mark + row_of_bytes(9995, "600", 'x') + "\r\n" + second + "\r\n",
         [](t_parts_list& list) { list.rows[0].quantity = 10; }, 1},
        // Only what the user typed makes a line too long: a line no one
        // edited that the program's form would lengthen past the limit is
        // written as it was read.
        {"a row the writer would make longer by one character, a caption before it",
         "Length;Width\n" + lengthened + "\n" + second + "\n", [](t_parts_list&) {}, 0},
        {"a row of four columns at the limit, the other row edited",
         "600;300;1;" + std::string(9988, 'x') + "\n" + second + "\n",
         [](t_parts_list& list) { list.rows[1].quantity = 5; }, 0,
         "600;300;1;" + std::string(9988, 'x') + "\n500;300;5;;1;Side;;;;;0;0;0;0;;\n"},
        {"that row edited", "Length;Width\n" + lengthened + "\n" + second + "\n",
         [](t_parts_list& list) { list.rows[0].quantity = 2; }, 2},
    };
    model_temp_folder folder;
    const std::string file = folder.file("order.csv");
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        write_whole_file(file, c.bytes);
        t_delimited_form form;
        t_parts_list list = opened(file, form);
        c.change(list);
        std::string bytes;
        ASSERT_TRUE(list.columns_csv_bytes(';', '.', form, bytes));
        const std::string refusal = parts_csv_reopen_refusal(bytes, file, ';', '.');
        std::string failure;
        const bool written = list.write_columns_csv(file, ';', '.', &failure, form);
        if (c.refused_line == 0)
        {
            EXPECT_TRUE(written) << failure;
            EXPECT_EQ(refusal, "");
            EXPECT_EQ(read_whole_file(file), c.saved.empty() ? c.bytes : c.saved);
            t_delimited_form read_again;
            EXPECT_EQ(lines_of(opened(file, read_again)), lines_of(list));
            continue;
        }
        EXPECT_FALSE(written);
        EXPECT_EQ(refusal, fill_text(txt_line_of_file, {quoted_text(file), std::to_string(c.refused_line)}) +
                               ": " + fill_text(txt_the_line_is_longer_than, {"9,998"}));
        EXPECT_EQ(failure, refusal);
        EXPECT_EQ(read_whole_file(file), c.bytes) << "the file stays byte for byte";
    }
}

// An empty list is written as its caption alone, or as nothing, and opens
// again as an empty list; a file whose lines the open skipped does not.
TEST(PartsCsvForm, AnEmptyListsFileOpensAgainEmpty)
{
    model_temp_folder folder;
    const std::string file = folder.file("empty.csv");
    t_delimited_form with_caption;
    with_caption.has_caption = true;
    with_caption.caption = "Length;Width;Quantity";
    with_caption.line_end = t_line_end::crlf;
    with_caption.byte_order_marks = 1;
    for (const t_delimited_form& form : {t_delimited_form(), with_caption})
    {
        SCOPED_TRACE(form.caption);
        ASSERT_TRUE(t_parts_list().write_columns_csv(file, ';', '.', nullptr, form));
        t_parts_list list;
        list.rows.resize(1);
        t_delimited_form read;
        const t_file_result result = list.import_text(file, ';', '.', &read);
        EXPECT_TRUE(result) << result.message;
        EXPECT_EQ(list.count(), 0);
        expect_same_form(read, form);
    }
    const struct
    {
        const char* what;
        const char* bytes;
        bool opens;
    } cases[] = {
        {"blank lines", "\n  \r\n;;;;\n", true},
        {"a caption alone", "Length;Width\n", true},
        {"a short line", "Length;Width\n9;9\n", false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        write_whole_file(file, c.bytes);
        t_parts_list list;
        t_delimited_form read;
        EXPECT_EQ(static_cast<bool>(list.import_text(file, ';', '.', &read)), c.opens);
        // The other imports still refuse a file without a row.
        EXPECT_FALSE(list.import_text(file, ';', '.'));
    }
}

// Lines the open skipped are named by their line numbers before a save
// over their file; a NUL byte is replaced as the other control characters
// are, and the rest of its line is read.
TEST(PartsCsvForm, SkippedLinesAreNamedAndNulBytesReplaced)
{
    model_temp_folder folder;
    const std::string file = folder.file("order.csv");
    const char bytes[] = "Length;Width\n9;9\n600;300;1\n\n7\n"
                         "10;5;1;;1;x\0y;;;;;;;;;Jones\n\0"
                         "20;5;1\n";
    write_whole_file(file, std::string(bytes, sizeof bytes - 1));
    t_parts_list list;
    t_delimited_form form;
    const t_file_result result = list.import_text(file, ';', '.', &form);
    ASSERT_TRUE(result) << result.message;
    EXPECT_EQ(form.skipped_lines, (std::vector<int>{2, 5}));
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list.rows[1].label.str(), "x y");
    EXPECT_EQ(list.rows[1].customer.str(), "Jones");
    EXPECT_EQ(list.rows[2].length.to_text('.'), "20");
    EXPECT_EQ(result.notice, fill_text(txt_line_of_file, {quoted_text(file), "6"}) + ": " +
                                 txt_control_characters_were_replaced);

    const std::vector<t_csv_loss> losses = parts_csv_losses(list.rows, {1, 2, 3}, form.skipped_lines);
    ASSERT_EQ(losses.size(), 1u);
    EXPECT_EQ(losses[0].kind, t_csv_loss_kind::skipped_lines);
    const std::string question = csv_loss_question(losses);
    EXPECT_NE(question.find(std::string(txt_lines_that_did_not_read_as_parts) + ": 2, 5"), std::string::npos)
        << question;

    // A skipped line is not written back: a mark after it is the file's, and
    // not the caption's, which a save writes first.
    write_whole_file(file, "9;9\n\xEF\xBB\xBFLength;Width\n600;300;1\n");
    ASSERT_TRUE(list.import_text(file, ';', '.', &form));
    EXPECT_EQ(form.byte_order_marks, 1);
    EXPECT_EQ(form.caption, "Length;Width");
    EXPECT_EQ(form.skipped_lines, std::vector<int>{1});
}
} // namespace
