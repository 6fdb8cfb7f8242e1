// The files start-up reads and exit writes: folders, the settings with their
// fallback, unreadable files moved aside, the command-line parts file and
// the fonts.

#include "temporary_folder.h"

#include "app/startup_files.h"
#include "core/atomic_file.h"
#include "texts/text_format.h"
#include "texts/ui_texts.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace
{
namespace fs = std::filesystem;

// The open tags make the parser fail. The same text is compared later with the file moved aside,
// to show that its bytes were kept.
const std::string not_xml = "<data><interface_settings>never closed";

// Gives each test a temporary documents folder with the user folders already made in it. The test
// framework builds a new object per test, so files and messages do not carry over from one to the
// next.
class startup_files_test : public testing::Test
{
  protected:
    void SetUp() override
    {
        // create_user_folders returns what went wrong, so an empty list means success. A fatal
        // failure in SetUp keeps the test body from running on folders that are not there.
        ASSERT_TRUE(create_user_folders(documents.path).empty());
        paths = make_user_paths(documents.path);
    }

    // The one file beside `path` that an unreadable file was moved to.
    std::string moved_aside(const std::string& path) const
    {
        // Only the start of the new name is fixed: the old name followed by ".unreadable-". rfind
        // with position 0 tests for that prefix. If several files match, the one returned depends
        // on the directory order, so tests with two such files count them instead.
        const fs::path original(path);
        for (const auto& entry : fs::directory_iterator(original.parent_path()))
            if (entry.path().filename().string().rfind(original.filename().string() + ".unreadable-", 0) == 0)
                return entry.path().string();
        // Empty text means that nothing was moved; callers check for it before reading the file.
        return std::string();
    }

    // Declared first, so it is built before the members below and removed after them.
    t_temporary_folder documents;
    // Filled by SetUp, as the paths depend on where the temporary folder ended up.
    t_user_paths paths;
    std::vector<std::string> messages;
};

// Besides the folders this fixes the exact paths, since the loaders and savers find their files
// through them.
TEST_F(startup_files_test, the_folders_are_made_under_the_documents_folder)
{
    EXPECT_TRUE(fs::is_directory(documents / "tarsel/quillon/settings"));
    EXPECT_TRUE(fs::is_directory(documents / "tarsel/quillon/backup"));
    EXPECT_EQ(paths.stock_file, documents / "tarsel/quillon/stock.xml");
    // The settings folder ends with a slash, so a file name can be appended to it directly.
    EXPECT_EQ(paths.settings_folder, documents / "tarsel/quillon/settings/");
    EXPECT_EQ(paths.interface_file, documents / "tarsel/quillon/settings/interface.xml");
    EXPECT_TRUE(create_user_folders(documents.path).empty()) << "existing folders are kept";

    std::tm time{};
    time.tm_year = 126;
    time.tm_mon = 11;
    time.tm_mday = 14;
    time.tm_hour = 9;
    time.tm_min = 5;
    time.tm_sec = 7;
    // Hour, minute and second stand without leading zeros: 9, 5 and 7 give "9_5_7".
    EXPECT_EQ(stock_backup_path(paths, time), paths.backup_folder + "stock_2026_11_14_9_5_7.xml");

    // A plain file now holds the name of the first folder level. The result has four entries, so
    // the first failure does not end the work with a single message.
    write_text_file(documents / "blocked/tarsel", "a file where a folder belongs");
    EXPECT_EQ(create_user_folders(documents / "blocked").size(), 4u) << "no level below a blocked one";
}

// Builds a fallback file with values unlike the defaults, loads from it while the own files are
// missing, then writes the own files and loads again.
TEST_F(startup_files_test, settings_fall_back_to_quil_xml_only_when_their_own_file_is_missing)
{
    t_interface_config fallback;
    fallback.first_start = false;
    fallback.interface_settings.language = "German";
    ASSERT_TRUE(fallback.save(paths.fallback_file, false, true, true));
    t_technical_parameters fallback_technical;
    fallback_technical.rectangular.which_optimization_engine = 2;
    // Saved under a name of its own because a second save to the fallback path would replace the
    // interface settings just written there.
    ASSERT_TRUE(fallback_technical.save_file(paths.fallback_file + ".t", false, true, true));
    // One file holds both records, as "quil.xml" does.
    pugi::xml_document both;
    // The interface record is written into a new document, then the technical_parameters element
    // is copied from the other file under the same <data>. append_copy makes a deep copy, so the
    // combined document does not depend on the one it came from.
    fallback.write_xml(both, false, true, true);
    pugi::xml_document technical_document;
    technical_document.load_file((paths.fallback_file + ".t").c_str());
    both.child("data").append_copy(technical_document.child("data").child("technical_parameters"));
    ASSERT_TRUE(both.save_file(paths.fallback_file.c_str()));

    // New records, so that German and engine 2 can have come only from the file.
    t_interface_config config;
    t_technical_parameters technical;
    load_interface_file(config, paths, messages);
    load_technical_file(technical, paths, messages);
    EXPECT_FALSE(config.first_start);
    EXPECT_EQ(config.interface_settings.language.str(), "German");
    EXPECT_EQ(technical.rectangular.which_optimization_engine, 2) << "kept as read from quil.xml";

    // Its own file wins, and the engine choice goes back to 0.
    t_interface_config own;
    // French here against German in the fallback tells which of the two files was read.
    own.first_start = false;
    own.interface_settings.language = "French";
    ASSERT_TRUE(own.save(paths.interface_file, false, true, true));
    // The saved record still has engine 2, yet it reads back as 0: the choice is dropped from the
    // own file and kept from the fallback.
    ASSERT_TRUE(fallback_technical.save_file(paths.technical_file, false, true, true));
    t_interface_config config2;
    t_technical_parameters technical2;
    load_interface_file(config2, paths, messages);
    load_technical_file(technical2, paths, messages);
    EXPECT_EQ(config2.interface_settings.language.str(), "French");
    EXPECT_EQ(technical2.rectangular.which_optimization_engine, 0);
    // Using the fallback is a normal start, so neither round may leave a message for the user.
    EXPECT_TRUE(messages.empty());
}

// The three loaders share one rule, so a table runs them through the same steps. What must hold
// for the loaded record differs and is checked inside the row's function.
TEST_F(startup_files_test, a_file_that_does_not_read_is_moved_aside_byte_for_byte_and_the_user_told)
{
    const struct
    {
        const char* name;
        std::string path;
        std::function<void()> load;
    } cases[] = {
        {"interface.xml", paths.interface_file,
         [&]
         {
             t_interface_config config;
             load_interface_file(config, paths, messages);
             EXPECT_TRUE(config.first_start);
         }},
        {"technical.xml", paths.technical_file,
         [&]
         {
             t_technical_parameters technical;
             load_technical_file(technical, paths, messages);
         }},
        {"stock.xml", paths.stock_file,
         [&]
         {
             t_stock_list stock;
             // Two rows put in beforehand: a loader that emptied the list before parsing would
             // leave 0.
             stock.rows.resize(2);
             load_stock_file(stock, paths, messages);
             EXPECT_EQ(stock.count(), 2) << "the list stays as it was";
         }},
    };
    for (const auto& c : cases)
    {
        // The messages belong to the fixture and would otherwise add up over the cases, breaking
        // the count of one below.
        messages.clear();
        write_text_file(c.path, not_xml);
        c.load();
        // The original name must be free again, so that a later save does not write over the
        // user's data.
        EXPECT_FALSE(fs::exists(c.path)) << c.name;
        const std::string aside = moved_aside(c.path);
        // Fatal, because the lines below read this file and search for its name.
        ASSERT_FALSE(aside.empty()) << c.name;
        EXPECT_EQ(read_text_file(aside), not_xml) << c.name;
        // Also fatal: messages[0] would be out of range on an empty list.
        ASSERT_EQ(messages.size(), 1u) << c.name;
        EXPECT_NE(messages[0].find(aside), std::string::npos) << messages[0];

        // A second unreadable file of the same second gets a name of its own.
        write_text_file(c.path, "second");
        // Both moves may fall within the same second, so a name built from the time alone could
        // repeat. Two files afterwards show that the first was not overwritten.
        c.load();
        EXPECT_EQ(count_files_starting_with(fs::path(c.path).parent_path().string(),
                                            fs::path(c.path).filename().string() + ".unreadable-"),
                  2)
            << c.name;
    }
}

// A missing file differs from an unreadable one: there is nothing to move aside and nothing to
// tell, and the three rows already in the list stay.
TEST_F(startup_files_test, a_missing_stock_file_changes_nothing_and_says_nothing)
{
    t_stock_list stock;
    stock.rows.resize(3);
    load_stock_file(stock, paths, messages);
    EXPECT_EQ(stock.count(), 3);
    EXPECT_TRUE(messages.empty());
}

// Only the last extension of the file name counts. "folder.csv/parts" has its dot in the folder,
// and "parts.csv.bak" ends in something else, so both are of no kind.
TEST_F(startup_files_test, the_parts_file_kind_goes_by_the_extension_without_regard_to_case)
{
    const std::pair<const char*, t_parts_file_kind> cases[] = {
        {"parts.csv", t_parts_file_kind::delimited_text},
        {"PARTS.CSV", t_parts_file_kind::delimited_text},
        {"a/b.Csv", t_parts_file_kind::delimited_text},
        {"parts.xml", t_parts_file_kind::xml},
        {"parts.Xml", t_parts_file_kind::xml},
        {"PARTS.XML", t_parts_file_kind::xml},
        {"parts.txt", t_parts_file_kind::none},
        {"parts", t_parts_file_kind::none},
        {"folder.csv/parts", t_parts_file_kind::none},
        {"parts.csv.bak", t_parts_file_kind::none},
    };
    for (const auto& [path, kind] : cases)
        EXPECT_EQ(parts_file_kind(path), kind) << path;
}

// Runs good, broken, absent and unsupported files through the loader and checks four results
// together: the rows, the file in use, the messages and the notices.
TEST_F(startup_files_test, the_command_line_parts_file_is_loaded_by_its_kind)
{
    t_parts_list saved;
    saved.rows.resize(3);
    // The rows get a length and a width before saving; "." is passed as the decimal separator.
    for (t_part& part : saved.rows)
        part.length.parse("600", '.'), part.width.parse("400", '.');
    ASSERT_TRUE(saved.save_file(documents / "PARTS.XML"));
    write_text_file(documents / "parts.CSV", "600;400;2;\n300;200;1;\n");
    write_text_file(documents / "broken.csv", "600;x;2;\n");
    // \v is a control character within a text field. The row is still read, but with a notice
    // instead of a message.
    write_text_file(documents / "database.csv", "600;400;2;;0;top\vshelf\n");
    // `rows` is the count after loading: 5 means the list was left as it was. `current` is the
    // file in use afterwards, empty after a failure. `told` expects an error message and `noted` a
    // notice; no row expects both.
    const struct
    {
        std::string argument;
        int rows;
        std::string current;
        bool told;
        // Read, with a control character made a space.
        bool noted = false;
    } cases[] = {
        {documents / "PARTS.XML", 3, documents / "PARTS.XML", false},
        {documents / "parts.CSV", 2, documents / "parts.CSV", false},
        // A file that did not open is not in use, so no save writes over it.
        {documents / "broken.csv", 5, "", true},
        {documents / "absent.xml", 5, "", true},
        {documents / "parts.txt", 5, "", true},
        {documents / "database.csv", 1, documents / "database.csv", false, true},
    };
    for (const auto& c : cases)
    {
        // Five rows, a count that none of the files has, so loaded and untouched lists cannot be
        // confused.
        t_parts_list parts;
        parts.rows.resize(5);
        // Neither outcome keeps "old": success must store the path and failure must clear it.
        std::string current = "old";
        messages.clear();
        std::vector<std::string> notices;
        load_command_line_parts(parts, c.argument, current, messages, &notices);
        EXPECT_EQ(parts.count(), c.rows) << c.argument;
        EXPECT_EQ(current, c.current) << c.argument;
        EXPECT_EQ(messages.size(), c.told ? 1u : 0u) << c.argument;
        EXPECT_EQ(notices.size(), c.noted ? 1u : 0u) << c.argument;
    }
}

// The grid font comes from a file with a face chosen, the general font is left without one, so one
// call shows both outcomes.
TEST_F(startup_files_test, only_fonts_without_a_face_are_completed_with_the_system_font)
{
    t_interface_settings chosen;
    chosen.font_grid = t_font_record("DejaVu Serif", 14, true, false);
    t_interface_config config;
    config.interface_settings = chosen;
    ASSERT_TRUE(config.save(paths.interface_file, false, true, true));

    t_interface_config loaded;
    // The constructor gives fonts a face. Clearing it before the load matters because a missing
    // name keeps the earlier one: a face found afterwards then comes from the file.
    clear_font_faces(loaded.interface_settings);
    load_interface_file(loaded, paths, messages);
    // Files written without a font leave its face empty.
    loaded.interface_settings.font.name.clear();
    // The system font is passed as a function, so the test can supply a fixed one. Completing
    // takes the size along with the face: the general font ends at 9, while the grid font keeps
    // its 14 and italic.
    complete_font_faces(loaded.interface_settings,
                        [] { return t_font_record("System Sans", 9, false, false); });
    EXPECT_EQ(loaded.interface_settings.font_grid.name, "DejaVu Serif");
    EXPECT_EQ(loaded.interface_settings.font_grid.size, 14);
    EXPECT_TRUE(loaded.interface_settings.font_grid.italic);
    EXPECT_EQ(loaded.interface_settings.font.name, "System Sans");
    EXPECT_EQ(loaded.interface_settings.font.size, 9);
}

// The sheet program's settings hold no bar section, but one the file was
// read with (an older program's quil.xml among them) is written back: left
// out, the next start would read its defaults instead.
TEST_F(startup_files_test, a_bar_section_the_technical_file_was_read_with_is_written_back)
{
    // The first round reads the program's own file, the second the fallback.
    for (const std::string& source : {paths.technical_file, paths.fallback_file})
    {
        SCOPED_TRACE(source);
        // Needed for the second round: the file saved by the first would be found and the fallback
        // never read.
        std::filesystem::remove(paths.technical_file);
        t_technical_parameters from_file;
        // A fraction must come back as the text "3 1/2", so the check below compares text and not
        // a rounded number.
        from_file.linear.cutter_thickness.parse("3 1/2", '.');
        from_file.linear.max_pieces_per_bar = 7;
        ASSERT_TRUE(from_file.save_file(source, true, true, true));
        t_technical_parameters technical;
        load_technical_file(technical, paths, messages);
        ASSERT_TRUE(save_settings_files(t_interface_config(), technical, paths).empty());
        // Read into a new record, so the values are those in the saved file and not those still
        // held in memory.
        t_technical_parameters again;
        ASSERT_TRUE(again.load_file(paths.technical_file));
        EXPECT_EQ(again.linear.cutter_thickness.to_text('.'), "3 1/2");
        EXPECT_EQ(again.linear.max_pieces_per_bar, 7);
        // Leaves no fallback behind once its round is done.
        std::filesystem::remove(paths.fallback_file);
    }
    // This record was never read from a file, so there is no bar section to keep, and the saved
    // text must not contain one.
    ASSERT_TRUE(save_settings_files(t_interface_config(), t_technical_parameters(), paths).empty());
    EXPECT_EQ(read_text_file(paths.technical_file).find("<linear>"), std::string::npos)
        << "settings without one are written as before";
}

// Written once the window is gone: each message names its file and why, as
// a save that fails for what no check foresaw (a full disk) says it. The
// files the user chose at the close to end without are left, and not told
// of again.
TEST_F(startup_files_test, settings_that_cannot_be_written_are_reported_one_by_one)
{
    t_interface_config config;
    t_technical_parameters technical;
    // Saving works at first, so the failures below come from the removed folder and not from the
    // records.
    EXPECT_TRUE(save_settings_files(config, technical, paths).empty());
    // With the folder gone no temporary file can be created beside the target, and the system
    // reports ENOENT, the reason expected in the messages.
    fs::remove_all(paths.settings_folder);
    const std::vector<std::string> failures = save_settings_files(config, technical, paths);
    // Fatal, because both entries are indexed below. The interface file comes first, then the
    // technical one.
    ASSERT_EQ(failures.size(), 2u);
    const std::string reason = std::string(txt_no_temporary_file_beside_it) + " " + std::strerror(ENOENT);
    // Searched for rather than compared whole, since a message can have more text around the part
    // that names the file and the reason.
    for (std::size_t i = 0; i < 2; ++i)
        EXPECT_NE(failures[i].find(
                      fill_text(txt_was_not_saved,
                                {quoted_text(i == 0 ? paths.interface_file : paths.technical_file), reason})),
                  std::string::npos)
            << failures[i];
    // Skipping the technical file must leave the interface failure unchanged, so the skip list
    // affects only the files it names.
    EXPECT_EQ(save_settings_files(config, technical, paths, {paths.technical_file}),
              std::vector<std::string>{failures[0]});
    EXPECT_TRUE(
        save_settings_files(config, technical, paths, {paths.interface_file, paths.technical_file}).empty());
}

// The close writes the settings while the user can still keep the program
// open: on a full disk each file keeps its earlier bytes and is named with
// the system's reason. The exit then writes only what changed since the
// close wrote it, so a file written is neither written nor told of again.
TEST_F(startup_files_test, the_exit_writes_only_the_settings_that_changed_since_the_close)
{
    // `written` links the calls: a successful write is recorded there, and later calls compare
    // against it to decide whether a file has to be written again.
    t_interface_config config;
    t_technical_parameters technical;
    t_settings_written written;
    EXPECT_TRUE(write_settings_files(config, technical, paths, {}, written).empty());
    // One entry for each of the two settings files.
    EXPECT_EQ(written.size(), 2u);
    // The bytes are kept to compare after the failed writes and after the final one.
    const std::string interface_bytes = read_text_file(paths.interface_file);
    const std::string technical_bytes = read_text_file(paths.technical_file);
    const std::string disk_full = std::string(txt_writing_failed) + " " + std::strerror(ENOSPC);
    const auto full_disk_failure = [&](const std::string& file) {
        return fill_text(txt_was_not_saved, {quoted_text(file), disk_full});
    };
    {
        // Simulates a disk with no room left for the settings folder. It ends with this block, so
        // the writes after it succeed again.
        const t_simulated_disk_room full(paths.settings_folder, 0);
        // With no room, any attempt to write would fail, so an empty result proves that none was
        // made.
        EXPECT_TRUE(write_settings_files(config, technical, paths, {}, written).empty())
            << "nothing changed, nothing written";
        // Changes the interface settings only; the technical file still matches its record in
        // `written` and must not appear among the failures.
        config.first_start = !config.first_start;
        const std::vector<t_settings_refusal> failed =
            write_settings_files(config, technical, paths, {}, written);
        ASSERT_EQ(failed.size(), 1u);
        EXPECT_EQ(failed[0].file, paths.interface_file);
        EXPECT_EQ(failed[0].failure, full_disk_failure(paths.interface_file));
        // An empty record means nothing counts as written yet, so both files are tried and both
        // fail.
        t_settings_written none;
        const std::vector<t_settings_refusal> both = write_settings_files(config, technical, paths, {}, none);
        ASSERT_EQ(both.size(), 2u);
        EXPECT_EQ(both[1].failure, full_disk_failure(paths.technical_file));
        // The failed write above was not recorded as done, so the interface file is tried again
        // here. This function returns finished messages for the user, with a heading before the
        // same failure text.
        EXPECT_EQ(save_settings_files(config, technical, paths, {}, &written),
                  std::vector<std::string>{"Cannot save interface settings! Please contact us at " +
                                           std::string(contact_address) + "\n" +
                                           full_disk_failure(paths.interface_file)});
    }
    // A failed write must leave the earlier file whole, neither shortened nor emptied.
    EXPECT_EQ(read_text_file(paths.interface_file), interface_bytes);
    EXPECT_EQ(read_text_file(paths.technical_file), technical_bytes);
    // The same records and the same `written` as before: the pending change goes through now that
    // there is room.
    EXPECT_TRUE(save_settings_files(config, technical, paths, {}, &written).empty());
    EXPECT_NE(read_text_file(paths.interface_file), interface_bytes)
        << "the change written once there is room";
}
} // namespace

namespace
{
// The tests' own temporary folder: when it cannot be made the test fails,
// and nothing outside a folder it made is written into or removed.
TEST(temporary_folder, a_folder_that_cannot_be_made_fails_the_test_and_touches_nothing_else)
{
    // A working folder made before TMPDIR is changed; it holds the file that must survive and the
    // name of the folder that does not exist.
    t_temporary_folder outside;
    const std::string kept = outside / "kept.txt";
    write_text_file(kept, "kept");
    const char* before = std::getenv("TMPDIR");
    // Copied at once, because the setenv call below may invalidate the pointer that getenv
    // returned. Afterwards `before` serves only to tell whether the variable was set.
    const std::string restore = before ? before : "";
    // The variable names a folder that does not exist, so no temporary folder can be made in it.
    setenv("TMPDIR", (outside / "missing").c_str(), 1);
    std::string unmade_file;
    // Takes the expected failure out of this test's result and checks its text. The object is also
    // destroyed inside the statement, so a destructor that removed too much would be noticed
    // below. The file name is stored outside to outlive it.
    EXPECT_NONFATAL_FAILURE(
        {
            t_temporary_folder unmade;
            unmade_file = unmade / "kept.txt";
        },
        "no temporary folder could be made");
    // The variable is restored before the remaining checks, as later tests in this process make
    // temporary folders too. One that was unset is unset again rather than left empty.
    if (before)
        setenv("TMPDIR", restore.c_str(), 1);
    else
        unsetenv("TMPDIR");
    EXPECT_EQ(read_text_file(kept), "kept");
    // Even without a folder the name must be absolute: a relative one would make a test write into
    // the working folder. Its parent must not exist, so such a write has nowhere to go.
    EXPECT_TRUE(fs::path(unmade_file).is_absolute()) << "never a name in the working folder: " << unmade_file;
    EXPECT_FALSE(fs::exists(fs::path(unmade_file).parent_path()));
}
} // namespace
