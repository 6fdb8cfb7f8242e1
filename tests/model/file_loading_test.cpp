// The loaders start-up and the file commands use tell a missing file from one
// that is there but does not read, and neither changes what they load into.

#include "core/atomic_file.h"
#include "core/file_reading.h"
#include "model/edge_band.h"
#include "model/extra_component.h"
#include "model/project_file.h"
#include "model/rectangular_material.h"
#include "model/unit_bound.h"
#include "texts/text_format.h"
#include "texts/ui_texts.h"

#include "model_test_files.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <sys/stat.h>

namespace
{
struct loader
{
    const char* what;
    const char* good; // a document the loader reads
    // Loads into records that hold a row labelled "kept" (or a kerf of 7) and
    // says whether they still hold it.
    std::function<t_file_result(const std::string& path, bool& kept)> load;
};

t_stock_list kept_stock()
{
    t_stock_list stock;
    stock.rows.resize(1);
    stock.rows[0].label.assign_text("kept");
    return stock;
}

t_parts_list kept_parts()
{
    t_parts_list parts;
    parts.rows.resize(1);
    parts.rows[0].label.assign_text("kept");
    parts.saved = 0;
    return parts;
}

std::vector<loader> loaders()
{
    return {
        {"stock file", "<data><stock><row/></stock></data>",
         [](const std::string& path, bool& kept)
         {
             t_stock_list stock = kept_stock();
             const t_file_result result = stock.load_file(path);
             kept = stock.count() == 1 && stock.rows[0].label.str() == "kept";
             return result;
         }},
        {"parts file", "<data><parts><row/></parts></data>",
         [](const std::string& path, bool& kept)
         {
             t_parts_list parts = kept_parts();
             const t_file_result result = parts.load_file(path);
             kept = parts.count() == 1 && parts.rows[0].label.str() == "kept" && parts.saved == 0;
             return result;
         }},
        {"technical parameters", "<data><technical_parameters/></data>",
         [](const std::string& path, bool& kept)
         {
             t_technical_parameters technical;
             technical.rectangular.cutter_thickness = t_fractional_number::from_int(7);
             const t_file_result result = technical.load_file(path);
             kept = t_fractional_number::equals_double(technical.rectangular.cutter_thickness, 7);
             return result;
         }},
        {"project", "<data/>",
         [](const std::string& path, bool& kept)
         {
             t_parts_list parts = kept_parts();
             t_stock_list stock = kept_stock();
             t_project_content content;
             content.parts = &parts;
             content.stock = &stock;
             t_project_load_choice choice;
             choice.parts = choice.stock = true;
             const t_file_result result = load_project_file(path, content, choice);
             kept = parts.count() == 1 && parts.rows[0].label.str() == "kept" && stock.count() == 1 &&
                    stock.rows[0].label.str() == "kept";
             return result;
         }},
        {"demand file", "<data/>",
         [](const std::string& path, bool& kept)
         {
             t_parts_list parts = kept_parts();
             t_component_ref_list components;
             const t_file_result result = load_demand_file(path, parts, components);
             kept = parts.count() == 1 && parts.rows[0].label.str() == "kept" && parts.saved == 0;
             return result;
         }},
    };
}
// A whole project's loader into records that hold a row labelled "kept" in
// each list, a sheet and a bar of quantity 7, a nested sheet of quantity 7
// and a kerf of 7.
std::function<t_file_result(const std::string&, bool&)> whole_project(decltype(load_project_file) load)
{
    return [load](const std::string& path, bool& kept)
    {
        t_parts_list parts = kept_parts();
        t_stock_list stock = kept_stock();
        t_technical_parameters technical;
        technical.rectangular.cutter_thickness = t_fractional_number::from_int(7);
        std::vector<t_result_sheet> sheets(1);
        sheets[0].quantity = 7;
        std::vector<t_result_bar> bars(1);
        bars[0].quantity = 7;
        std::vector<t_result_true_shape_sheet> nested(1);
        nested[0].quantity = 7;
        t_project_content content;
        content.parts = &parts;
        content.stock = &stock;
        content.technical = &technical;
        content.result_sheets = &sheets;
        content.cut_bars = &bars;
        content.true_shape_sheets = &nested;
        t_project_load_choice choice;
        choice.parts = choice.stock = choice.technical = choice.rectangular_results = choice.linear_results =
            choice.true_shape_results = true;
        const t_file_result result = load(path, content, choice);
        kept = parts.count() == 1 && parts.rows[0].label.str() == "kept" && stock.count() == 1 &&
               stock.rows[0].label.str() == "kept" && sheets.size() == 1 && sheets[0].quantity == 7 &&
               bars.size() == 1 && bars[0].quantity == 7 && nested.size() == 1 && nested[0].quantity == 7 &&
               t_fractional_number::equals_double(technical.rectangular.cutter_thickness, 7);
        return result;
    };
}

std::vector<loader> loaders_with_projects()
{
    std::vector<loader> all = loaders();
    all.push_back({"project with results", "<data/>", whole_project(load_project_file)});
    all.push_back({"true-shape project", "<data/>", whole_project(load_true_shape_project_file)});
    all.push_back({"bar project", "<data/>", whole_project(load_linear_project_file)});
    return all;
}

const loader* loader_named(const std::vector<loader>& all, const char* what)
{
    const auto l =
        std::find_if(all.begin(), all.end(), [&](const loader& l) { return l.what == std::string(what); });
    return l == all.end() ? nullptr : &*l;
}

// Loads `document` with its "@" replaced by `text`, written to `path`.
t_file_result load_with_text(const loader& l, const std::string& path, std::string document,
                             const std::string& text, bool& kept)
{
    document.replace(document.find('@'), 1, text);
    write_whole_file(path, document);
    return l.load(path, kept);
}
} // namespace

TEST(FileLoading, MissingIsToldFromUnreadableAndNeitherChangesTheRecords)
{
    model_temp_folder folder;
    ASSERT_EQ(mkdir(folder.file("folder.xml").c_str(), 0700), 0);
    ASSERT_EQ(mkfifo(folder.file("pipe.xml").c_str(), 0600), 0);
    const struct
    {
        const char* name;
        const char* bytes; // nullptr: nothing is written at the name
        t_file_status status;
    } files[] = {
        {"missing.xml", nullptr, t_file_status::missing},
        {"folder.xml", nullptr, t_file_status::unreadable},
        {"pipe.xml", nullptr, t_file_status::unreadable},
        {"empty.xml", "", t_file_status::unreadable},
        {"cut_short.xml", "<data><stock><row><length>1", t_file_status::unreadable},
        {"not_xml.xml", "length;width\n", t_file_status::unreadable},
        {"other_root.xml", "<settings><stock/><parts/><technical_parameters/></settings>",
         t_file_status::unreadable},
    };
    for (const loader& l : loaders())
    {
        SCOPED_TRACE(l.what);
        for (const auto& f : files)
        {
            SCOPED_TRACE(f.name);
            const std::string path = folder.file(f.name);
            if (f.bytes)
                write_whole_file(path, f.bytes);
            bool kept = false;
            const t_file_result result = l.load(path, kept);
            EXPECT_EQ(result.status, f.status);
            EXPECT_FALSE(result);
            EXPECT_NE(result.message.find(path), std::string::npos) << result.message;
            EXPECT_TRUE(kept);
        }
        const std::string path = folder.file("good.xml");
        write_whole_file(path, l.good);
        bool kept = true;
        const t_file_result result = l.load(path, kept);
        EXPECT_TRUE(result) << result.message;
        EXPECT_EQ(result.status, t_file_status::read);
        EXPECT_TRUE(result.message.empty());
    }

    // Of the lists, a file of the other list does not read either.
    write_whole_file(folder.file("parts.xml"), "<data><parts><row/></parts></data>");
    t_stock_list stock = kept_stock();
    EXPECT_EQ(stock.load_file(folder.file("parts.xml")).status, t_file_status::unreadable);
    write_whole_file(folder.file("stock.xml"), "<data><stock><row/></stock></data>");
    t_parts_list parts = kept_parts();
    EXPECT_EQ(parts.load_file(folder.file("stock.xml")).status, t_file_status::unreadable);
}

// The file commands tell the user why a save failed: each writer says it,
// naming the file, and a save into a folder (where no file can stand) leaves
// the folder alone. A full disk, which stops a writer part-way, is told in
// the system's words.
TEST(FileSaving, AFailedSaveSaysWhyNamingTheFile)
{
    model_temp_folder folder;
    const std::string blocked = folder.file("blocked.xml");
    ASSERT_EQ(mkdir(blocked.c_str(), 0700), 0);
    t_parts_list parts = kept_parts();
    t_stock_list stock = kept_stock();
    const struct
    {
        const char* what;
        std::function<bool(const std::string&, std::string*)> save;
    } savers[] = {
        {"parts file", [&](const std::string& p, std::string* f) { return parts.save_file(p, f); }},
        {"parts csv", [&](const std::string& p, std::string* f) { return parts.write_csv(p, ';', '.', f); }},
        {"stock file", [&](const std::string& p, std::string* f) { return stock.save_file(p, f); }},
        // The library lists' CSV exports, with their caption line.
        {"stock csv with captions",
         [&](const std::string& p, std::string* f) { return stock.write_text(p, ';', '.', {}, f); }},
        {"edge band csv", [&](const std::string& p, std::string* f)
         { return t_edge_band_list().write_csv(p, ';', '.', {}, f); }},
        {"extra component csv", [&](const std::string& p, std::string* f)
         { return t_extra_component_list().write_csv(p, ';', '.', {}, f); }},
        {"material csv", [&](const std::string& p, std::string* f)
         { return t_rectangular_material_list().write_csv(p, ';', '.', {}, f); }},
        {"project",
         [&](const std::string& p, std::string* f) {
             return save_project_file(p, t_project_content{&parts, nullptr, &stock}, f);
         }},
    };
    const std::string disk_full = std::string(txt_writing_failed) + " " + std::strerror(ENOSPC);
    for (const auto& s : savers)
    {
        for (const std::string& path : {blocked, folder.file("no_such_folder/file.xml")})
        {
            std::string failure;
            EXPECT_FALSE(s.save(path, &failure)) << s.what;
            EXPECT_NE(failure.find(path), std::string::npos) << s.what << ": " << failure;
        }
        std::string failure = "untouched";
        EXPECT_TRUE(s.save(folder.file("good.xml"), &failure)) << s.what;
        EXPECT_EQ(failure, "untouched") << s.what;
        const std::string written = read_whole_file(folder.file("good.xml"));
        // On a full disk the system's reason is told, and the file kept.
        {
            const t_simulated_disk_room full(folder.path, 0);
            EXPECT_FALSE(s.save(folder.file("good.xml"), &failure)) << s.what;
        }
        EXPECT_EQ(failure, fill_text(txt_was_not_saved, {quoted_text(folder.file("good.xml")), disk_full}))
            << s.what;
        EXPECT_EQ(read_whole_file(folder.file("good.xml")), written) << s.what;
    }
    struct stat status;
    ASSERT_EQ(stat(blocked.c_str(), &status), 0);
    EXPECT_TRUE(S_ISDIR(status.st_mode));
    rmdir(blocked.c_str());
}

// A length is read whole or the file is refused: a text the strict parse
// refuses is never taken half-way ("1 2 3/4" as 1 1/2). The refusal names the
// file, the record and the field, as the delimited readers do, and nothing the
// user holds changes.
TEST(FileLoading, MalformedLengthsAreRefusedNamingTheRecordAndTheField)
{
    fill_ui_texts_english();
    model_temp_folder folder;
    // "/2" to "1.5 1/2" once read as 0, 0, 4 1/2, -4 1/2 and 2, and the last
    // three as +1/2: a fraction without a numerator, a signed fraction beside
    // a whole, a fraction beside a decimal and a negative zero beside a
    // fraction (-1/2 is written "0 -1/2") are no form the program writes.
    const char* const malformed[] = {"1 2 3/4",   "1/2/3",   "3 3/0",  "1 1/18446744073709551616",
                                     "2440 1/-3", "/2",      " /7",    "5 -1/2",
                                     "-5 -1/2",   "1.5 1/2", "-0 1/2", "-0.0 1/2",
                                     "-0e0 1/2"};
    const std::string good_row = "<row><length>600</length><width>400</width></row>";
    const std::string sheet =
        "<results><rectangular><sheet><quantity>1</quantity><board><length>2440</length>"
        "<width>1220</width></board><pieces><piece><top_x>0</top_x></piece><piece>"
        "<top_x>@</top_x></piece></pieces></sheet></rectangular></results>";
    const std::string bar = "<results><linear><bar><quantity>1</quantity><length>6000</length><pieces>"
                            "<piece><length>@</length></piece></pieces></bar></linear></results>";
    // "@" stands for the malformed text.
    const struct
    {
        const char* loader; // of loaders() above
        std::string document;
        const char* where;
    } placements[] = {
        {"stock file", "<data><stock>" + good_row + "<row><length>@</length></row></stock></data>",
         "stock > row 2: the \"length\""},
        {"stock file", "<data><stock><row><trim><left_thick>@</left_thick></trim></row></stock></data>",
         "stock > row 1 > trim: the \"left_thick\""},
        {"parts file", "<data><parts>" + good_row + good_row + "<row><width>@</width></row></parts></data>",
         "parts > row 3: the \"width\""},
        {"parts file", "<data><parts><row><grinding><top_thick>@</top_thick></grinding></row></parts></data>",
         "parts > row 1 > grinding: the \"top_thick\""},
        {"project", "<data><parts>" + good_row + "<row><height>@</height></row></parts></data>",
         "parts > row 2: the \"height\""},
        {"project", "<data><stock><row><trim_top>@</trim_top></row></stock></data>",
         "stock > row 1: the \"trim_top\""},
        {"demand file", "<data><parts><row><length>@</length></row></parts></data>",
         "parts > row 1: the \"length\""},
        {"project with results", "<data>" + sheet + "</data>",
         "results > rectangular > sheet > pieces > piece 2: the \"top_x\""},
        {"project with results",
         "<data><technical_parameters><cutter_thickness>@</cutter_thickness></technical_parameters></data>",
         "technical_parameters: the \"cutter_thickness\""},
        {"true-shape project", "<data>" + sheet + "</data>",
         "results > rectangular > sheet > pieces > piece 2: the \"top_x\""},
        {"bar project", "<data>" + bar + "</data>",
         "results > linear > bar > pieces > piece: the \"length\""},
    };
    const std::vector<loader> all = loaders_with_projects();
    const std::string path = folder.file("lengths.xml");
    for (const auto& p : placements)
    {
        const loader* l = loader_named(all, p.loader);
        ASSERT_NE(l, nullptr) << p.loader;
        for (const char* text : malformed)
        {
            SCOPED_TRACE(std::string(p.loader) + ": " + p.where + " " + text);
            bool kept = false;
            const t_file_result result = load_with_text(*l, path, p.document, text, kept);
            EXPECT_EQ(result.status, t_file_status::unreadable);
            EXPECT_NE(result.message.find(path), std::string::npos) << result.message;
            EXPECT_NE(result.message.find(std::string(p.where) + " \"" + text + "\" is not a number"),
                      std::string::npos)
                << result.message;
            EXPECT_TRUE(kept);
        }
        // The same place holding a length as the program writes it reads.
        for (const char* text : {"3 3/4", "-1/2", "0 -1/2", "-3 1/2", "7/8", "0 5/4", "2440.5", "1e3"})
        {
            bool kept = false;
            const t_file_result result = load_with_text(*l, path, p.document, text, kept);
            EXPECT_TRUE(result) << p.where << " " << text << ": " << result.message;
        }
    }
}

// A quantity is read by the rule a grid's cell takes a count by, never by its
// leading digits ("1,000" once read as 1, "2e3" as 2, a sheet's "1e9" as 1,
// "100000.9" as 100000, "0x7fffffff" as 0; "-5" and "-2147483648" were
// taken, and the smallest integer then wrapped round when a sheet was booked
// from its row). A file holding another text is refused, naming the record
// and the field and saying what is wrong with the text, and nothing the user
// holds changes.
TEST(FileLoading, QuantitiesAreCountsRefusedNamingTheRecordAndTheField)
{
    fill_ui_texts_english();
    model_temp_folder folder;
    enum t_wrong
    {
        not_whole,
        too_large,
        invalid
    };
    const struct
    {
        const char* text;
        t_wrong wrong;
    } malformed[] = {{"1,000", not_whole},      {"2e3", not_whole},
                     {"1e9", not_whole},        {"100000.9", not_whole},
                     {"0x7fffffff", not_whole}, {"-5", invalid},
                     {"-2147483648", invalid},  {"+5", not_whole},
                     {"07", invalid},           {"", not_whole},
                     {"abc", not_whole},        {"1 000", not_whole},
                     {"2147483648", too_large}, {"99999999999999999999", too_large}};
    const auto reason = [](const std::string& text, t_wrong wrong)
    {
        const std::string field = "\"quantity\"", shown = "\"" + text + "\"";
        if (wrong == not_whole)
            return fill_text(txt_the_column_is_not_a_whole, {field, shown});
        if (wrong == too_large)
            return fill_text(txt_the_column_is_too_large, {field, shown});
        return std::string(txt_invalid_number) + ": " + field + " " + shown;
    };
    const std::string good_row = "<row><length>600</length><width>400</width></row>";
    const std::string sheet =
        "<results><rectangular><sheet><quantity>@</quantity><board><length>2440</length>"
        "<width>1220</width></board></sheet></rectangular></results>";
    const std::string bar =
        "<results><linear><bar><quantity>@</quantity><length>6000</length></bar></linear></results>";
    const std::string nested = "<results><true_shape><sheet_true_shape><quantity>@</quantity>"
                               "</sheet_true_shape></true_shape></results>";
    const struct
    {
        const char* loader; // of loaders_with_projects()
        std::string document;
        const char* where;
        std::vector<const char*> read; // texts that read
    } placements[] = {
        {"stock file",
         "<data><stock>" + good_row + "<row><quantity>@</quantity></row></stock></data>",
         "stock > row 2: ",
         {"0", "1", "2147483647", "\n\t\t150000\n\t"}},
        {"parts file",
         "<data><parts>" + good_row + good_row + "<row><quantity>@</quantity></row></parts></data>",
         "parts > row 3: ",
         {"0", "1", "2147483647", " 150000 "}},
        {"project",
         "<data><parts>" + good_row + "<row><quantity>@</quantity></row></parts></data>",
         "parts > row 2: ",
         {"0", "2147483647"}},
        {"project",
         "<data><stock><row><quantity>@</quantity></row></stock></data>",
         "stock > row 1: ",
         {"0", "2147483647"}},
        {"demand file",
         "<data><parts><row><quantity>@</quantity></row></parts></data>",
         "parts > row 1: ",
         {"0", "2147483647"}},
        // A result stands for at least one sheet or bar, and for no more than a run makes.
        {"project with results",
         "<data>" + sheet + "</data>",
         "results > rectangular > sheet: ",
         {"1", "100000"}},
        {"bar project", "<data>" + bar + "</data>", "results > linear > bar: ", {"1", " 100000 "}},
        {"true-shape project",
         "<data>" + nested + "</data>",
         "results > true_shape > sheet_true_shape: ",
         {"1", "100000"}},
    };
    const std::vector<loader> all = loaders_with_projects();
    const std::string path = folder.file("quantities.xml");
    for (const auto& p : placements)
    {
        const loader* l = loader_named(all, p.loader);
        ASSERT_NE(l, nullptr) << p.loader;
        for (const auto& m : malformed)
        {
            SCOPED_TRACE(std::string(p.loader) + ": " + p.where + m.text);
            bool kept = false;
            const t_file_result result = load_with_text(*l, path, p.document, m.text, kept);
            EXPECT_EQ(result.status, t_file_status::unreadable);
            EXPECT_EQ(result.message, quoted_text(path) + ": " + p.where + reason(m.text, m.wrong));
            EXPECT_TRUE(kept);
        }
        for (const char* text : p.read)
        {
            bool kept = false;
            const t_file_result result = load_with_text(*l, path, p.document, text, kept);
            EXPECT_TRUE(result) << p.where << text << ": " << result.message;
        }
        // A result stands for at least one sheet or bar: one of none, or one
        // that does not say how many, is refused naming it like any other.
        if (std::string(p.where).rfind("results", 0) != 0)
            continue;
        bool kept = false;
        t_file_result result = load_with_text(*l, path, p.document, "0", kept);
        EXPECT_EQ(result.message,
                  quoted_text(path) + ": " + p.where + txt_invalid_number + ": \"quantity\" \"0\"");
        EXPECT_TRUE(kept);
        std::string without = p.document;
        without.erase(without.find("<quantity>@</quantity>"), std::string("<quantity>@</quantity>").size());
        write_whole_file(path, without);
        result = l->load(path, kept);
        EXPECT_EQ(result.message,
                  quoted_text(path) + ": " + p.where + fill_text(txt_it_holds_no, {"\"quantity\""}));
        EXPECT_TRUE(kept);
    }

    // What the lists hold is each text's count.
    for (const auto& [text, count] : std::vector<std::pair<std::string, int32_t>>{
             {"0", 0}, {"7", 7}, {"\n\t\t\t150000\n\t\t", 150000}, {"2147483647", 2147483647}})
    {
        write_whole_file(path, "<data><stock><row><quantity>" + text +
                                   "</quantity></row></stock><parts><row>"
                                   "<quantity>" +
                                   text + "</quantity></row></parts></data>");
        t_stock_list stock;
        ASSERT_TRUE(stock.load_file(path));
        EXPECT_EQ(stock.rows[0].quantity, count);
        t_parts_list parts;
        ASSERT_TRUE(parts.load_file(path));
        EXPECT_EQ(parts.rows[0].quantity, count);
    }
}

// Every length the program holds is written in a form the strict reader
// takes back, with its value: texts typed into a grid in forms a file
// refuses ("5 -1/2", a decimal beside a fraction) and sums of a decimal and a
// fraction included, so that no stock file the program writes is refused at
// the next start.
TEST(FileLoading, EveryLengthTheProgramHoldsReadsBackFromItsFile)
{
    model_temp_folder folder;
    const std::string path = folder.file("stock.xml");
    const auto typed = [](const char* text)
    {
        t_fractional_number value;
        value.parse(text, '.');
        return value;
    };
    const struct
    {
        t_fractional_number value;
        const char* written; // nullptr: whatever reads back
    } cases[] = {
        {typed("3 3/8"), "3 3/8"},
        {typed("3.375"), "3.375"},
        {typed("-3 1/2"), "-3 1/2"},
        {typed("-1/2"), "0 -1/2"},
        {typed("5/4"), "0 5/4"},
        {typed("/2"), "0"},
        {typed("5 -1/2"), "4 1/2"},
        {typed("-5 -1/2"), "-4 1/2"},
        {typed("1 -3/2"), "0 -1/2"},
        {typed("1.5 1/2"), "2"},
        {typed("2.5 1/3"), nullptr},
        // Wholes of a hundred digits and more are written whole.
        {typed("1e100"), nullptr},
        {typed("-1e300"), nullptr},
        {typed("1.7976931348623157e308"), nullptr},
        {typed("1e99 1/2"), nullptr},
        {t_fractional_number::sum(typed("0.1"), typed("3 1/2")), "3.6"},
        {t_fractional_number::sum(typed("-0.25"), typed("100 3/16")), nullptr},
    };
    for (const auto& c : cases)
    {
        const std::string typed_text = c.value.to_text('.');
        SCOPED_TRACE(typed_text);
        t_stock_list stock;
        stock.rows.resize(1);
        stock.rows[0].length = c.value;
        stock.rows[0].trims.left = c.value;
        ASSERT_TRUE(stock.save_file(path));
        if (c.written)
        {
            EXPECT_NE(read_whole_file(path).find("<length>" + std::string(c.written) + "</length>"),
                      std::string::npos)
                << read_whole_file(path);
        }
        t_stock_list read;
        const t_file_result result = read.load_file(path);
        ASSERT_TRUE(result) << result.message;
        ASSERT_EQ(read.count(), 1);
        EXPECT_NEAR(read.rows[0].length.to_double(), c.value.to_double(), 1e-6);
        EXPECT_NEAR(read.rows[0].trims.left.to_double(), c.value.to_double(), 1e-6);
    }
}

// Drawn rows cost memory by their outline points: a parts, stock, demand or
// project file with more points than max_file_outline_points is refused
// before its document is built (20 000 drawn sheets of 100 points took 1.5 GB
// at start-up; a project of a million points 608 MB), naming the count and
// the bound and changing nothing; one within it loads.
TEST(FileLoading, OutlinePointsPastTheBoundRefuseAListBeforeItIsParsed)
{
    fill_ui_texts_english();
    model_temp_folder folder;
    const auto drawn_rows = [](const char* list, int64_t rows, int points)
    {
        std::string polygon = "<polygon><num_vertices>" + std::to_string(points) + "</num_vertices>";
        for (int i = 0; i < points; ++i)
            polygon += "<vertex><x>" + std::to_string(100 + (i % 2) * 50) + "</x><y>" + std::to_string(i) +
                       "</y><is_arc>0</is_arc></vertex>";
        polygon += "</polygon>";
        const std::string row = "<row><filename>f.dxf</filename><shape><main_shape>" + polygon +
                                "</main_shape></shape><quantity>1</quantity></row>";
        std::string document = std::string("<data><") + list + ">";
        for (int64_t r = 0; r < rows; ++r)
            document += row;
        return document + "</" + list + "></data>";
    };
    const int points = 100;
    const int64_t over = max_file_outline_points / points + 1;
    const struct
    {
        int64_t rows;
        bool refused;
    } cases[] = {{3, false}, {over, true}};
    for (const loader& l : loaders())
    {
        const std::string what = l.what;
        if (what == "technical parameters")
            continue;
        for (const auto& c : cases)
        {
            SCOPED_TRACE(what + " of " + std::to_string(c.rows) + " drawn rows");
            const std::string path = folder.file("drawn.xml");
            write_whole_file(path, drawn_rows(what == "stock file" ? "stock" : "parts", c.rows, points));
            bool kept = false;
            const t_file_result result = l.load(path, kept);
            EXPECT_EQ(static_cast<bool>(result), !c.refused) << result.message;
            EXPECT_EQ(kept, c.refused);
            if (c.refused)
            {
                EXPECT_NE(result.message.find(fill_text(txt_the_file_holds_more_elements, {"\"vertex\""}) +
                                              " (" + std::to_string(max_file_outline_points + 1) + " > " +
                                              std::to_string(max_file_outline_points) + ")"),
                          std::string::npos)
                    << result.message;
            }
        }
    }
}

namespace
{
// The text in UTF-16 (unit 2) or UTF-32 (unit 4) of either byte order, with
// or without a byte order mark; each character of the text is one code point.
std::string encoded(const std::string& text, int unit, bool big_endian, bool mark)
{
    std::string bytes;
    const auto put = [&](uint32_t code)
    {
        for (int k = 0; k < unit; ++k)
            bytes += static_cast<char>(code >> (8 * (big_endian ? unit - 1 - k : k)) & 0xff);
    };
    if (mark)
        put(0xfeff);
    for (const unsigned char c : text)
        put(c);
    return bytes;
}

struct t_encoding_case
{
    const char* name;
    std::function<std::string(const std::string&)> encode;
};

const t_encoding_case encodings[] = {
    {"UTF-8", [](const std::string& t) { return t; }},
    {"UTF-8 with a mark", [](const std::string& t) { return "\xEF\xBB\xBF" + t; }},
    {"UTF-16LE with a mark", [](const std::string& t) { return encoded(t, 2, false, true); }},
    {"UTF-16LE", [](const std::string& t) { return encoded(t, 2, false, false); }},
    {"UTF-16BE with a mark", [](const std::string& t) { return encoded(t, 2, true, true); }},
    {"UTF-16BE", [](const std::string& t) { return encoded(t, 2, true, false); }},
    {"UTF-32LE", [](const std::string& t) { return encoded(t, 4, false, false); }},
    {"UTF-32BE with a mark", [](const std::string& t) { return encoded(t, 4, true, true); }},
    {"ISO-8859-1 declared",
     [](const std::string& t) { return "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><!--\xE9-->" + t; }},
};

// The "piece" elements of the document the parser builds; -1 when it refuses
// the file.
int parsed_pieces(const std::string& path)
{
    pugi::xml_document document;
    if (!load_xml_file(path, document))
        return -1;
    return static_cast<int>(document.select_nodes("//piece").size());
}
} // namespace

// The element counts before a parse count what the parser will make: the
// pieces of a file in any encoding it reads (a UTF-16 file once counted none
// and took two million pieces), and none inside comments, CDATA sections or
// processing instructions (a file of one piece was refused); what only looks
// like one of those (in an attribute's value, in a declaration) hides nothing.
TEST(FileLoading, ElementCountsCountWhatTheParserMakes)
{
    model_temp_folder folder;
    const std::string path = folder.file("counted.xml");
    const std::string three = "<piece/><piece>1</piece>\n<piece\t/>";
    const struct
    {
        const char* name;
        std::string text;
        int pieces;
    } documents[] = {
        {"three pieces", "<data>" + three + "</data>", 3},
        {"two pieces", "<data><piece/><piece></piece></data>", 2},
        {"elements that only begin with the name", "<data><pieces/><piece_list/><piece/></data>", 1},
        {"pieces in a comment", "<data><piece/><!-- " + three + " --></data>", 1},
        {"pieces in a comment that begins with >", "<data><piece/><!-->" + three + "--></data>", 1},
        {"pieces in CDATA", "<data><piece/><![CDATA[" + three + "]]></data>", 1},
        {"pieces in an instruction", "<data><piece/><?keep " + three + " ?></data>", 1},
        {"pieces after a closed comment", "<data><!-- -- --><![CDATA[]]>" + three + "</data>", 3},
        {"a comment opening in a value", "<data a=\"<!--\" b='<![CDATA['>" + three + "<c d='-->'/></data>",
         3},
        {"a closing mark in a value", "<data a=\"x>y\">" + three + "</data>", 3},
        {"a comment opening in an instruction", "<?keep <!-- ?><data>" + three + "<!-- --></data>", 3},
        {"a comment opening in a document type",
         "<!DOCTYPE data [<!ENTITY e \"<!--\">]><data>" + three + "<!-- --></data>", 3},
    };
    for (const t_encoding_case& encoding : encodings)
        for (const auto& d : documents)
        {
            SCOPED_TRACE(std::string(encoding.name) + ", " + d.name);
            write_whole_file(path, encoding.encode(d.text));
            ASSERT_EQ(parsed_pieces(path), d.pieces);
            const t_file_result counted = check_xml_file_element_counts(path, {{"row", 5}, {"piece", 2}});
            EXPECT_EQ(static_cast<bool>(counted), d.pieces <= 2) << counted.message;
        }
}

// A project in UTF-16 with more pieces than a plan holds is refused before
// its document is built, and nothing the user holds changes; one within the
// bound still reads.
TEST(FileLoading, AProjectInUtf16PastThePieceBoundIsRefused)
{
    fill_ui_texts_english();
    model_temp_folder folder;
    const std::string path = folder.file("utf16.xml");
    const auto project = [](int64_t pieces)
    {
        std::string text =
            "<data><results><rectangular><sheet><quantity>1</quantity><board><length>2440</length>"
            "<width>1220</width></board><pieces>";
        for (int64_t i = 0; i < pieces; ++i)
            text += "<piece/>";
        return encoded(text + "</pieces></sheet></rectangular></results></data>", 2, false, true);
    };
    for (const int64_t pieces : {int64_t(3), max_file_units + 1})
    {
        SCOPED_TRACE(pieces);
        write_whole_file(path, project(pieces));
        std::vector<t_result_sheet> sheets(2);
        t_project_content content;
        content.result_sheets = &sheets;
        t_project_load_choice choice;
        choice.rectangular_results = true;
        const t_file_result result = load_project_file(path, content, choice);
        if (pieces > max_file_units)
        {
            EXPECT_EQ(result.status, t_file_status::unreadable);
            EXPECT_NE(result.message.find("(" + std::to_string(max_file_units + 1) + " > " +
                                          std::to_string(max_file_units) + ")"),
                      std::string::npos)
                << result.message;
            EXPECT_EQ(sheets.size(), 2u);
        }
        else
        {
            ASSERT_TRUE(result) << result.message;
            ASSERT_EQ(sheets.size(), 1u);
            EXPECT_EQ(sheets[0].num_pieces(), 3);
        }
    }
}

// The tests' temporary folder: when it cannot be made the test fails, and
// nothing outside a folder the test made is ever emptied (the helper once
// fell back to /tmp itself and deleted every file in it on the way out).
TEST(ModelTempFolder, AFolderThatCannotBeMadeFailsTheTestAndDeletesNothing)
{
    model_temp_folder outside;
    const std::string kept = outside.file("kept.txt");
    write_whole_file(kept, "kept");
    const char* before = std::getenv("TEST_TMPDIR");
    const std::string restore = before ? before : "";
    setenv("TEST_TMPDIR", (outside.path + "/missing/").c_str(), 1);
    EXPECT_NONFATAL_FAILURE({ model_temp_folder unmade; }, "no temporary folder could be made");
    if (before)
        setenv("TEST_TMPDIR", restore.c_str(), 1);
    else
        unsetenv("TEST_TMPDIR");
    EXPECT_EQ(read_whole_file(kept), "kept");
}

// What a user typed or pasted into a label, a customer or a material comes
// back from every file the lists are saved in as it was: a carriage return
// stays one, and a text of blanks or of a tab is kept.
TEST(FileSaving, EveryTextOfTheListsReadsBackFromItsFile)
{
    std::string crlf_lines;
    for (int i = 0; i < 10000; ++i)
        crlf_lines += "x\r\n";
    const std::string cases[] = {"a\rb",  "x\r\ny",   "a\nb",         "\t", " ",      "   ",
                                 "  w  ", "\xc2\xa0", "\xe3\x80\x80", "",   "\r\n\t", crlf_lines};
    model_temp_folder folder;
    for (const std::string& text : cases)
    {
        SCOPED_TRACE(::testing::PrintToString(text.substr(0, 20)));
        const t_cstring typed(text.c_str());
        t_parts_list parts;
        parts.rows.resize(1);
        parts.rows[0].length = parts.rows[0].width = t_fractional_number::from_int(10);
        parts.rows[0].label = parts.rows[0].customer = parts.rows[0].material = typed;
        t_stock_list stock;
        stock.rows.resize(1);
        stock.rows[0].length = stock.rows[0].width = t_fractional_number::from_int(100);
        stock.rows[0].label = stock.rows[0].material = typed;
        std::vector<t_result_sheet> sheets(1);
        t_result_sheet& sheet = sheets[0];
        sheet.quantity = 1;
        sheet.board.length = sheet.board.width = t_fractional_number::from_int(100);
        sheet.board.label = sheet.board.material = typed;
        sheet.pieces.resize(1);
        sheet.pieces[0].length = sheet.pieces[0].width = t_fractional_number::from_int(10);
        sheet.pieces[0].bottom_x = sheet.pieces[0].bottom_y = t_fractional_number::from_int(10);
        sheet.pieces[0].label = sheet.pieces[0].customer = typed;

        const auto expect_part = [&](const t_parts_list& read)
        {
            ASSERT_EQ(read.count(), 1);
            EXPECT_EQ(read.rows[0].label.str(), text);
            EXPECT_EQ(read.rows[0].customer.str(), text);
            EXPECT_EQ(read.rows[0].material.str(), text);
        };
        const auto expect_stock = [&](const t_stock_list& read)
        {
            ASSERT_EQ(read.count(), 1);
            EXPECT_EQ(read.rows[0].label.str(), text);
            EXPECT_EQ(read.rows[0].material.str(), text);
        };

        const std::string parts_path = folder.file("parts.xml");
        ASSERT_TRUE(parts.save_file(parts_path));
        t_parts_list parts_read;
        ASSERT_TRUE(parts_read.load_file(parts_path));
        expect_part(parts_read);

        const std::string stock_path = folder.file("stock.xml");
        ASSERT_TRUE(stock.save_file(stock_path));
        t_stock_list stock_read;
        ASSERT_TRUE(stock_read.load_file(stock_path));
        expect_stock(stock_read);

        const std::string project_path = folder.file("project.xml");
        t_project_content content;
        content.parts = &parts;
        content.stock = &stock;
        content.result_sheets = &sheets;
        ASSERT_TRUE(save_project_file(project_path, content));
        t_parts_list project_parts;
        t_stock_list project_stock;
        std::vector<t_result_sheet> project_sheets;
        t_project_content read_content;
        read_content.parts = &project_parts;
        read_content.stock = &project_stock;
        read_content.result_sheets = &project_sheets;
        t_project_load_choice choice;
        choice.parts = choice.stock = choice.rectangular_results = true;
        const t_file_result result = load_project_file(project_path, read_content, choice);
        ASSERT_TRUE(result) << result.message;
        expect_part(project_parts);
        expect_stock(project_stock);
        ASSERT_EQ(project_sheets.size(), 1u);
        EXPECT_EQ(project_sheets[0].board.label.str(), text);
        EXPECT_EQ(project_sheets[0].board.material.str(), text);
        ASSERT_EQ(project_sheets[0].pieces.size(), 1u);
        EXPECT_EQ(project_sheets[0].pieces[0].label.str(), text);
        EXPECT_EQ(project_sheets[0].pieces[0].customer.str(), text);
    }
}
