#pragma once
// The program-wide objects that start-up creates and exit releases. They live
// here, free of the toolkit, so that the main window and the tests reach them
// without the application object.

#include "app/interface_config.h"
#include "app/user_folders.h"
#include "editor/layout_editor.h"
#include "model/delimited_text.h"
#include "run/analyzer.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

extern std::unique_ptr<t_analyzer> analyzer;
extern std::unique_ptr<t_layout_editor> layout_editor;
extern t_interface_config interface_config;
// Held in interface_config.interface_layout while the program runs.
extern std::unique_ptr<t_interface_layout> window_layout;
// The folders and files under the Documents folder, set by start-up.
extern t_user_paths user_paths;
// The parts file in use; empty when none.
extern std::string current_parts_file;
// The form of that file when the parts were read from delimited text, which
// their saves as delimited text keep; the program's own form otherwise.
extern t_delimited_form current_parts_form;
// The settings files the user chose at the close to end without, when they
// could not be written; the exit leaves them as they are.
extern std::vector<std::string> settings_left_unsaved;
// The bytes the close wrote into each settings file: the exit writes only
// what changed since (t_settings_written).
extern std::map<std::string, std::string> settings_written;
// The program's version, as the About window and the update check show it.
extern const char* const program_version;
