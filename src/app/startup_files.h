#pragma once
// The files start-up reads and exit writes, free of the toolkit so that the
// rules are tested headless: the settings with their "quil.xml" fallback, the
// stock file and a parts file named on the command line.
//
// A file that exists but does not read is never written over: it is moved
// aside under a time-stamped name before anything could replace it, and the
// user is told where it went.

#include "app/interface_config.h"
#include "app/user_folders.h"
#include "core/file_reading.h"
#include "model/parts_list.h"
#include "model/stock_list.h"
#include "model/technical_parameters.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

// Renames the file at `path` to "<path>.unreadable-<time stamp>" (with a
// counter when that name is taken) and returns the message for the user; a
// folder is left where it is, since no save replaces one.
std::string move_unreadable_file_aside(const std::string& path, const t_file_result& result);

// "interface.xml", else "quil.xml" when it is missing or was moved aside.
void load_interface_file(t_interface_config& config, const t_user_paths& paths,
                         std::vector<std::string>& messages);
// The interface language the settings name ("interface.xml", else
// "quil.xml"), empty when neither reads; nothing is moved aside, for a start
// that will not run the program.
std::string configured_language(const t_user_paths& paths);
// "technical.xml" with the rectangular engine choice set back to 0, else
// "quil.xml" with the choice as read.
void load_technical_file(t_technical_parameters& technical, const t_user_paths& paths,
                         std::vector<std::string>& messages);
// Replaces the stock list when "stock.xml" reads.
void load_stock_file(t_stock_list& stock, const t_user_paths& paths, std::vector<std::string>& messages);

enum class t_parts_file_kind
{
    none,
    delimited_text,
    xml
};

// By the extension of the file name, without regard to case.
t_parts_file_kind parts_file_kind(const std::string& path);

// The parts file named on the command line: `current_parts_file` holds the
// argument as typed when the file read, or nothing for a file of another
// kind or one that does not read. A file that does not read leaves the parts
// as they were and is reported in `messages`; what
// a file that read had changed to be kept goes to `notices`. The form of a
// delimited file that read goes to `form`, when given.
void load_command_line_parts(t_parts_list& parts, const std::string& argument,
                             std::string& current_parts_file, std::vector<std::string>& messages,
                             std::vector<std::string>* notices = nullptr, t_delimited_form* form = nullptr);

// Fonts that the settings did not name take the system's face and size; a
// font the user chose keeps its face and size.
using t_system_font_lookup = std::function<t_font_record()>;
void clear_font_faces(t_interface_settings& settings);
void complete_font_faces(t_interface_settings& settings, const t_system_font_lookup& system_font);

// A settings file that was not written, and why, as its save says it (the
// file named).
struct t_settings_refusal
{
    std::string file;
    std::string failure;
};

// The bytes that this run last wrote into each settings file, by file.
using t_settings_written = std::map<std::string, std::string>;

// "interface.xml" and "technical.xml", each written atomically (a file that
// fails keeps its earlier bytes), but for the files of `left_unsaved`, which
// the user chose at the close to end without, and those that `written`
// records holding their content already; `written` records each file
// written. Each file that could not be written, with why. The close writes
// them while the user can still keep the program open, and the exit writes
// what changed since.
std::vector<t_settings_refusal> write_settings_files(const t_interface_config& config,
                                                     const t_technical_parameters& technical,
                                                     const t_user_paths& paths,
                                                     const std::vector<std::string>& left_unsaved,
                                                     t_settings_written& written);

// Exit: the same, one message per file that could not be written, naming it
// and why after the fixed text of its kind.
std::vector<std::string> save_settings_files(const t_interface_config& config,
                                             const t_technical_parameters& technical,
                                             const t_user_paths& paths,
                                             const std::vector<std::string>& left_unsaved = {},
                                             t_settings_written* written = nullptr);

// The maker's contact address that ends the start-up and exit errors.
extern const char* const contact_address;
