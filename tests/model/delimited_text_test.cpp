#include "model/delimited_text.h"
#include "model/parts_list.h"
#include "model/stock_list.h"

#include "model_test_files.h"

#include <gtest/gtest.h>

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

struct import_case
{
    const char* what;
    const char* bytes;
    char decimal_character;
    std::vector<std::string> rows;
};

t_parts_list imported(const model_temp_folder& folder, const std::string& bytes, char decimal_character)
{
    const std::string path = folder.file("parts.csv");
    write_whole_file(path, bytes);
    t_parts_list list;
    list.rows.resize(2);
    list.saved = 1;
    EXPECT_TRUE(list.import_text(path, ';', decimal_character));
    EXPECT_EQ(list.saved, 1);
    return list;
}
} // namespace

TEST(DelimitedText, PartsImport)
{
    const import_case cases[] = {
        {"example line", "1200;600;2;Oak;1;Door\n", '.', {"1200|600|2|Oak|1|Door|,,,|0,0,0,0||255"}},
        {"decimal comma", "3 1/2;2,5;1\n", ',', {"3 1/2|2.5|1||255||,,,|0,0,0,0||255"}},
        {"decimal point", "3 1/2;2.5;1\n", '.', {"3 1/2|2.5|1||255||,,,|0,0,0,0||255"}},
        {"short lines", "ab\nabcd\n\n", '.', {"0|0|1||255||,,,|0,0,0,0||255"}},
        {"all columns and one too many",
         "10;5;3;Oak;0;Door;T;L;B;R;1/8;0.5;0;1;Smith;extra\n",
         '.',
         {"10|5|3|Oak|0|Door|T,L,B,R|0 1/8,0.5,0,1|Smith|255"}},
        {"empty quantity, rotation above 1", "10;5;;Oak;7\n", '.', {"10|5|0|Oak|1||,,,|0,0,0,0||255"}},
        {"header line is a row",
         "Length;Width;Quantity\n1;2;3\n",
         '.',
         {"0|0|0||255||,,,|0,0,0,0||255", "1|2|3||255||,,,|0,0,0,0||255"}},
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
        {"empty file", "", '.', {}},
    };
    model_temp_folder folder;
    for (const import_case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const t_parts_list list = imported(folder, c.bytes, c.decimal_character);
        std::vector<std::string> rows;
        for (const t_part& p : list.rows)
            rows.push_back(describe(p));
        EXPECT_EQ(rows, c.rows);
    }

    t_parts_list untouched;
    untouched.rows.resize(1);
    untouched.saved = 1;
    EXPECT_FALSE(untouched.import_text(folder.file("missing.csv"), ';', '.'));
    EXPECT_EQ(untouched.count(), 1);
    EXPECT_EQ(untouched.saved, 1);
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
        EXPECT_EQ(stock.import_sizes(path, ';', ','), c.accepted);
        EXPECT_EQ(stock.saved, 1);
        t_parts_list parts;
        parts.rows.resize(3);
        EXPECT_EQ(parts.import_sizes(path, ';', ','), c.accepted);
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
    t_parts_list list;
    ASSERT_TRUE(list.import_text(path, ';', '.'));
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list.rows[0].material.length(), 9990);
    EXPECT_EQ(list.rows[1].width.to_text('.'), "7");
}
