// The parts CSV as the parts commands save it: the columns its open reads,
// so a file opened and saved again keeps every column, and what those
// columns cannot hold found before anything is written.

#include "model/parts_csv_losses.h"

#include "model/delimited_text.h"
#include "model/parts_list.h"
#include "texts/text_format.h"
#include "texts/ui_texts.h"

#include "model_test_files.h"
#include "unshown_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Every column the CSV carries, as text.
std::vector<std::string> columns_of(const t_part& part)
{
    return part_csv_fields(part, '.');
}

t_parts_list opened(const std::string& path)
{
    t_parts_list list;
    const t_file_result result = list.import_text(path, text_file_separator, text_file_decimal_character);
    EXPECT_TRUE(result) << result.message;
    return list;
}

// A file a user's spreadsheet wrote, opened, saved by the parts commands
// and opened again: the saved bytes, and every column read back the same. A
// row of fifteen fields keeps fifteen; a shorter one is written with all
// fifteen, a separator after each.
TEST(PartsCsv, OpenedAndSavedAgainKeepsEveryColumn)
{
    const struct
    {
        const char* what;
        const char* file;
        const char* saved;
    } cases[] = {
        {"fractions, an empty material, a customer", "23 5/8;35 3/16;4;;1;Kitchen W1;;;;;;;;;Smith\n",
         "23 5/8;35 3/16;4;;1;Kitchen W1;;;;;0;0;0;0;Smith\n"},
        {"decimals, accents, bands and grinding",
         "24.375;36;2;oak;0;Küche W2;b1;b2;b3;b4;1;2;0.5;1/4;Müller\n",
         "24.375;36;2;oak;0;Küche W2;b1;b2;b3;b4;1;2;0.5;0 1/4;Müller\n"},
        {"CJK texts", "600;300;1;橡木;1;厨房 西2;封边A;;封边B;;;;;;山田 太郎\n",
         "600;300;1;橡木;1;厨房 西2;封边A;;封边B;;0;0;0;0;山田 太郎\n"},
        // Without a rotation column the part has no rule at all, which the
        // XML form too reads back as a permission to turn.
        {"sizes and quantity only", "100;50;3\n", "100;50;3;;1;;;;;;0;0;0;0;;\n"},
        {"rotation above 1 and below 0, empty quantity", "10;5;;Oak;7\n10;5;1;Oak;-1\n",
         "10;5;0;Oak;1;;;;;;0;0;0;0;;\n10;5;1;Oak;0;;;;;;0;0;0;0;;\n"},
        {"blanks around texts and a tab inside", "10;5;1; oak ;1;  door \t;;;;;;;;; Smith \n",
         "10;5;1; oak ;1;  door \t;;;;;0;0;0;0; Smith \n"},
        {"large sizes, fine fractions and decimals", "9999999 1023/1024;1234567.000125;2147483647;;1\n",
         "9999999 1023/1024;1234567.000125;2147483647;;1;;;;;;0;0;0;0;;\n"},
        {"CR LF line ends and a caption line", "Length;Width;Quantity\r\n1200;600;2;Oak;1;Door\r\n",
         "1200;600;2;Oak;1;Door;;;;;0;0;0;0;;\n"},
    };
    model_temp_folder folder;
    const std::string file = folder.file("order.csv");
    const std::string again = folder.file("again.csv");
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        write_whole_file(file, c.file);
        const t_parts_list first = opened(file);
        std::string failure;
        ASSERT_TRUE(
            first.write_columns_csv(again, text_file_separator, text_file_decimal_character, &failure))
            << failure;
        EXPECT_EQ(read_whole_file(again), c.saved);
        const t_parts_list second = opened(again);
        ASSERT_EQ(second.count(), first.count());
        for (int i = 0; i < first.count(); ++i)
        {
            EXPECT_EQ(columns_of(second.rows[i]), columns_of(first.rows[i])) << "row " << i;
            EXPECT_EQ(second.rows[i].grain, 255);
        }
        EXPECT_TRUE(parts_csv_losses(second.rows, std::vector<int>(second.rows.size(), 1)).empty())
            << "what a CSV held loses nothing when saved as CSV again";
    }
}

// The first three columns stay those of the short export, so a reader of
// sizes and quantities reads the saved file as before.
TEST(PartsCsv, SavedColumnsBeginWithTheShortExport)
{
    t_parts_list parts;
    parts.rows.resize(2);
    parts.rows[0].length.parse("100 1/2", '.');
    parts.rows[0].width.parse("50", '.');
    parts.rows[0].quantity = 3;
    parts.rows[0].label.assign_text("Door");
    parts.rows[0].allow_rotation = 0;
    parts.rows[1].length.parse("12.5", '.');
    parts.rows[1].width.parse("7.25", '.');
    // A row typed in the grid: no texture direction, so it may be turned.
    parts.rows[1].grain = 0;
    model_temp_folder folder;
    ASSERT_TRUE(parts.write_columns_csv(folder.file("parts.csv"), ';', '.'));
    EXPECT_EQ(read_whole_file(folder.file("parts.csv")),
              "100 1/2;50;3;;0;Door;;;;;0;0;0;0;;\n12.5;7.25;1;;1;;;;;;0;0;0;0;;\n");
    ASSERT_TRUE(parts.write_csv(folder.file("short.csv"), ';', '.'));
    EXPECT_EQ(read_whole_file(folder.file("short.csv")), "100 1/2;50;3;\n12.5;7.25;1;\n");
}

t_part imported_part()
{
    t_part part;
    part.length.parse("600", '.');
    part.width.parse("300", '.');
    part.allow_rotation = 1;
    part.label.assign_text("Door");
    return part;
}

// A label that makes the row's line exactly `size` characters long.
std::string label_for_line_of(std::size_t size)
{
    t_part part = imported_part();
    part.label.assign_text("");
    std::string line;
    for (const std::string& field : part_csv_fields(part, '.'))
        line += field + ';';
    return std::string(size - line.size(), 'x');
}

TEST(PartsCsv, LossesAreFoundPerKindWithTheRowsThatHoldThem)
{
    using k = t_csv_loss_kind;
    const struct
    {
        const char* what;
        void (*change)(t_part&);
        std::vector<k> kinds;
    } cases[] = {
        {"an imported row", [](t_part&) {}, {}},
        {"a typed row without texture direction",
         [](t_part& p)
         {
             p.grain = 0;
             p.allow_rotation = 255;
         },
         {}},
        {"a typed row with a texture direction",
         [](t_part& p)
         {
             p.grain = 1;
             p.allow_rotation = 255;
         },
         {k::texture_direction}},
        {"a grain beside a rotation permission", [](t_part& p) { p.grain = 2; }, {k::texture_direction}},
        {"a colour", [](t_part& p) { p.color = 0x0000FF; }, {k::colour}},
        {"black is a colour too", [](t_part& p) { p.color = 0; }, {k::colour}},
        {"use it unticked", [](t_part& p) { p.use_it = 0; }, {k::not_used}},
        {"a first mitre angle", [](t_part& p) { p.angle_1 = 45; }, {k::hidden_values}},
        {"mitre angles", [](t_part& p) { p.angle_2 = 45; }, {k::hidden_values}},
        {"a rotation step", [](t_part& p) { p.rotation_step = 90; }, {k::hidden_values}},
        {"a rotation table",
         [](t_part& p) {
             p.rotation_table = {0, 180};
         },
         {k::hidden_values}},
        {"mirroring", [](t_part& p) { p.allow_mirror = 1; }, {k::hidden_values}},
        {"an edge band thickness",
         [](t_part& p) { p.edge_bands.right_thick.parse("2", '.'); },
         {k::hidden_values}},
        {"a top edge band thickness",
         [](t_part& p) { p.edge_bands.top_thick.parse("2", '.'); },
         {k::hidden_values}},
        {"a left edge band thickness",
         [](t_part& p) { p.edge_bands.left_thick.parse("0.5", '.'); },
         {k::hidden_values}},
        {"a bottom edge band thickness",
         [](t_part& p) { p.edge_bands.bottom_thick.parse("1/8", '.'); },
         {k::hidden_values}},
        {"an identifier", [](t_part& p) { p.id = 7; }, {k::hidden_values}},
        {"a run's mark", [](t_part& p) { p.utilized_in_optimization = 1; }, {k::hidden_values}},
        // Quoted, they read back as they were.
        {"the separator in a label", [](t_part& p) { p.label.assign_text("A;B"); }, {}},
        {"a line feed in a customer", [](t_part& p) { p.customer.assign_text("x\ny"); }, {}},
        {"a carriage return in a material", [](t_part& p) { p.material.assign_text("a\rb"); }, {}},
        {"CR LF in an edge band", [](t_part& p) { p.edge_bands.left_name.assign_text("a\r\n"); }, {}},
        {"a double quote first", [](t_part& p) { p.label.assign_text("\"A\";\"B"); }, {}},
        {"a control character the open replaces",
         [](t_part& p)
         {
             p.label.assign_text("a\x01"
                                 "b");
         },
         {k::changed_text}},
        {"bytes that are not UTF-8", [](t_part& p) { p.label.assign_text("caf\xE9"); }, {k::changed_text}},
        {"blanks around texts, a tab, accents, CJK",
         [](t_part& p)
         {
             p.label.assign_text("  Küche \t W2 ");
             p.customer.assign_text("山田");
         },
         {}},
        {"the longest line the open reads",
         [](t_part& p) { p.label.assign_text(label_for_line_of(9998).c_str()); },
         {}},
        // How long a line the open takes is judged on the whole file a save
        // writes, in its code page and with its mark (parts_csv_reopen_refusal).
        {"a line one character longer",
         [](t_part& p) { p.label.assign_text(label_for_line_of(9999).c_str()); },
         {}},
        {"everything at once",
         [](t_part& p)
         {
             p.grain = 1;
             p.allow_rotation = 255;
             p.color = 0xFF00;
             p.use_it = 0;
             p.id = 3;
             p.customer.assign_text("a\x02;b");
         },
         {k::texture_direction, k::colour, k::not_used, k::hidden_values, k::changed_text}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::vector<t_part> rows(3, imported_part());
        c.change(rows[1]);
        const std::vector<t_csv_loss> losses = parts_csv_losses(rows, {1, 4, 5});
        std::vector<k> kinds;
        for (const t_csv_loss& loss : losses)
        {
            kinds.push_back(loss.kind);
            EXPECT_EQ(loss.rows, std::vector<int>{4}) << "named by the grid's row number";
            EXPECT_EQ(loss.unshown, 0);
        }
        EXPECT_EQ(kinds, c.kinds);
    }
}

// Rows the grid does not show are counted, not numbered; a bar piece with
// square ends comes back whole, as one with mitred ends does not.
TEST(PartsCsv, RowsTheGridDoesNotShowAreCounted)
{
    t_part square_bar = mitred_bar();
    square_bar.angle_1 = square_bar.angle_2 = 90;
    const std::vector<t_part> rows = {imported_part(), drawn_part(), mitred_bar(), square_bar};
    const std::vector<t_csv_loss> losses = parts_csv_losses(rows, {1, 0, 0, 0});
    ASSERT_EQ(losses.size(), 1u);
    EXPECT_EQ(losses[0].kind, t_csv_loss_kind::hidden_values);
    EXPECT_TRUE(losses[0].rows.empty());
    EXPECT_EQ(losses[0].unshown, 2);
}

TEST(PartsCsv, TheQuestionNamesEachLossAndBoundsItsRows)
{
    fill_ui_texts_english();
    std::vector<t_csv_loss> losses(3);
    losses[0].kind = t_csv_loss_kind::texture_direction;
    losses[0].rows = {2, 7};
    losses[1].kind = t_csv_loss_kind::not_used;
    for (int row = 1; row <= 20; ++row)
        losses[1].rows.push_back(row);
    losses[2].kind = t_csv_loss_kind::hidden_values;
    losses[2].rows = {3};
    losses[2].unshown = 2;
    EXPECT_EQ(csv_loss_question(losses),
              "Saved as CSV, the parts of these rows would lose what that format cannot keep:\n"
              "\n"
              "Texture direction: 2, 7\n"
              "\"Use it\" not ticked: 1, 2, 3, 4, 5, 6, 7, 8, …\n"
              "Values without a CSV column (outline, mitre angles, rotation step, mirroring, edge band "
              "thickness, identifier): 3; 2 parts the grid does not show\n"
              "\n"
              "Save the parts as an XML file instead? No saves them as CSV all the same.");
    losses.assign(1, t_csv_loss());
    losses[0].kind = t_csv_loss_kind::changed_text;
    losses[0].rows = {9};
    EXPECT_NE(
        csv_loss_question(losses).find(
            "A text that would read back otherwise (a control character, or bytes that are not UTF-8): 9\n"),
        std::string::npos);
}
} // namespace
